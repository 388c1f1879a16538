// File transfers over HTTP and FTP in the steps the shop's downloader takes: a session, a connection, a
// remote file opened and read in chunks; and one-shot fetches of a web address into a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum class DownloadService { Ftp, Http };

struct DownloadSession;
struct DownloadConnection;
struct RemoteFile;

// Error numbers of this layer (besides errno values): the transfer library's code plus this base.
constexpr uint32_t DOWNLOAD_ERROR_BASE = 12000;
constexpr uint32_t DOWNLOAD_ERROR_CANCELLED = DOWNLOAD_ERROR_BASE + 42;

// A session for the agent name; null when the transfer library cannot start.
DownloadSession* OpenDownloadSession(const char* agent);
// Every operation of the session in progress, on any thread, returns soon with a failure (within about
// a second), and every later one fails at once. Safe from any thread while the session is open.
void CancelDownloadSession(DownloadSession* session);
void CloseDownloadSession(DownloadSession* session);

// Reaches the server: for FTP the greeting and the log-in (empty user: anonymous), for HTTP the TCP
// connection. Null on failure, with the error in *error. While the loopback guard holds, any address
// outside 127.0.0.0/8 fails as refused.
DownloadConnection* OpenDownloadConnection(DownloadSession* session, const char* host, uint16_t port, const char* user,
                                           const char* password, DownloadService service, bool passive,
                                           uint32_t* error);
void CloseDownloadConnection(DownloadConnection* connection);

// HTTP/1.0 GET of the object; null when no request could be made. The status and the announced length
// are asked for separately: either may be missing (false, with the error).
RemoteFile* OpenHttpRequest(DownloadConnection* connection, const char* object, uint32_t* error);
bool HttpStatusCode(RemoteFile* file, int64_t* status, uint32_t* error);
bool HttpContentLength(RemoteFile* file, int64_t* length, uint32_t* error);
// FTP: the size of the remote file (false when it is not there), then the file opened for a binary read.
bool FtpFileSize(DownloadConnection* connection, const char* path, int64_t* size, uint32_t* error);
RemoteFile* FtpOpenFile(DownloadConnection* connection, const char* path, uint32_t* error);
// Up to cap bytes of the body into buffer; *got = 0 at its end. False on failure.
bool ReadRemoteFile(RemoteFile* file, void* buffer, size_t cap, size_t* got, uint32_t* error);
void CloseRemoteFile(RemoteFile* file);

// Letters, digits, "-_.~" and the bytes of alsoKept stay; every other byte becomes %XX (upper-case hex).
std::string PercentEncode(const std::string& text, const char* alsoKept);

// Fetches an http or https address into a file, replacing it only when the whole body arrived (a
// temporary file, then a rename). False on any failure; other schemes are refused.
bool DownloadUrlToFile(const char* url, const char* path);

}  // namespace platform
