// HTTP and FTP transfers through libcurl, cut into the steps the shop's downloader takes. A remote file
// is fetched whole when it is opened (the shop's files are small) and handed out in chunks by the reads.
#include "platform/download.h"

#include "platform/socket.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Runs HTTP and FTP transfers through a libcurl that is loaded on first use and reached through
// the function table s_curl. A session carries the agent name and the cancel flag, a connection
// adds the server and login, and a remote file holds a finished transfer's body and outcome.
// Connections and files keep a plain pointer to their session, so it must be closed last; a file
// does not need its connection any more. Opening a file blocks until the transfer ends, and the
// reads then copy from memory. DownloadUrlToFile stands apart, with a session of its own, and
// streams to disk.
struct DownloadSession {
    std::string agent;
    // Atomic so that another thread can set it while a transfer blocks. Nothing clears it again: a
    // cancelled session stays cancelled.
    std::atomic<bool> cancelled{false};
};

struct DownloadConnection {
    DownloadSession* session = nullptr;
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    DownloadService service = DownloadService::Http;
    bool passive = false;
    // Owned here and released by CloseDownloadConnection. The file transfers do not use it; each
    // makes its own handle.
    CURL* control = nullptr;  // the connection made by the connect step, held until the connection closes
};

struct RemoteFile {
    DownloadSession* session = nullptr;
    std::vector<uint8_t> body;
    size_t offset = 0;
    // Stays 0 when no response came, which HttpStatusCode reports as a failure.
    long status = 0;
    // -1 means the server announced no length.
    curl_off_t length = -1;
    // Kept with the body because a failed transfer may still have delivered bytes; ReadRemoteFile
    // hands those out first and reports this code afterwards.
    CURLcode code = CURLE_OK;
};

namespace {

// No body is taken beyond this: a server cannot make the client hold more than it.
constexpr size_t kMaxBody = 64u << 20;

// libcurl and the two dozen TLS, name and directory libraries under it are loaded when the first
// transfer starts: linked in, every start of the program paid for loading them.
struct CurlLibrary {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
};
CurlLibrary s_curl = {};

// F is deduced from the slot, so each symbol is cast to the exact type of the table entry it
// fills.
template <typename F>
bool Resolve(void* library, const char* name, F* slot) {
    *slot = reinterpret_cast<F>(dlsym(library, name));
    return *slot != nullptr;
}

bool LoadCurl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    CurlLibrary c;
    // The initialisation stands last in the chain, so it runs only once all the symbols are found.
    // The table is built in a local and copied to s_curl at the end, which keeps a half-filled
    // table from being seen.
    if (!Resolve(library, "curl_global_init", &c.global_init) || !Resolve(library, "curl_easy_init", &c.easy_init) ||
        !Resolve(library, "curl_easy_setopt", &c.easy_setopt) ||
        !Resolve(library, "curl_easy_perform", &c.easy_perform) ||
        !Resolve(library, "curl_easy_getinfo", &c.easy_getinfo) ||
        !Resolve(library, "curl_easy_cleanup", &c.easy_cleanup) || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        dlclose(library);
        return false;
    }
    s_curl = c;  // kept loaded for the program's life, as curl's global state wants
    return true;
}

bool CurlReady() {
    static std::once_flag once;
    static bool ready = false;
    // Runs once even when several threads ask together. A failed load is remembered too and is not
    // tried again.
    std::call_once(once, [] { ready = LoadCurl(); });
    return ready;
}

uint32_t CurlError(CURLcode code) { return DOWNLOAD_ERROR_BASE + static_cast<uint32_t>(code); }

// A non-zero answer makes curl abort the transfer; this is how a cancel reaches a blocked
// easy_perform.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<DownloadSession*>(user)->cancelled.load() ? 1 : 0;
}

curl_socket_t OnOpenSocket(void*, curlsocktype, struct curl_sockaddr* address) {
    if (LoopbackOnly()) {
        if (address->family != AF_INET) return CURL_SOCKET_BAD;
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address->addr);
        if ((ntohl(in->sin_addr.s_addr) >> 24) != 127) return CURL_SOCKET_BAD;
    }
    // Close-on-exec keeps the socket from being inherited by programs the process starts.
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* file = static_cast<RemoteFile*>(user);
    const size_t n = size * count;
    // Returning fewer bytes than offered makes curl stop with a write error. What was stored
    // before stays in the body.
    if (file->body.size() + n > kMaxBody) return 0;
    file->body.insert(file->body.end(), data, data + n);
    return n;
}

// Must return the full byte count, or curl would take it as a write error and abort.
size_t OnHeader(char*, size_t size, size_t count, void*) { return size * count; }  // taken, not kept

size_t OnFileBody(char* data, size_t size, size_t count, void* user) {
    // fwrite counts items while curl expects bytes, hence the multiplication. A short write, as on
    // a full disk, ends the transfer.
    return std::fwrite(data, size, count, static_cast<FILE*>(user)) * size;
}

// A host name is a name, never a piece of an address: what could steer the address is refused.
bool PlainHost(const std::string& host) {
    // In a@b, for example, curl would read a as the user name and connect to b. An empty host is
    // refused too.
    return !host.empty() && host.find_first_of("/@?#[]\\ \t\r\n%") == std::string::npos;
}

std::string EscapePath(const char* path) { return PercentEncode(path, "/"); }

std::string ServerAddress(const DownloadConnection& c) {
    return std::string(c.service == DownloadService::Ftp ? "ftp://" : "http://") + c.host + ":" +
           std::to_string(c.port);
}

// The FTP path as the server is to see it: absolute paths stay absolute (%2F), no change of folder.
std::string FtpAddress(const DownloadConnection& c, const char* path) {
    const bool absolute = path[0] == '/';
    // The leading slash is replaced by %2F because the first plain slash only separates server and
    // path. /data/a b.txt becomes %2Fdata/a%20b.txt after that separator, while data/x stays
    // relative to the login folder.
    return ServerAddress(c) + "/" + (absolute ? "%2F" : "") + EscapePath(absolute ? path + 1 : path);
}

// Returns a handle with the settings shared by all transfers, or null; the caller must clean it
// up. curl copies the string options, so address may be a temporary, but session is kept as a
// pointer and must outlive the transfer.
CURL* NewTransfer(DownloadSession* session, const std::string& address, const char* protocols) {
    CURL* e = s_curl.easy_init();
    if (!e) return nullptr;
    s_curl.easy_setopt(e, CURLOPT_URL, address.c_str());
    s_curl.easy_setopt(e, CURLOPT_USERAGENT, session->agent.c_str());
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    s_curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Progress calls are off by default; without this line OnProgress would not run and a cancel
    // would go unnoticed until the transfer ended.
    s_curl.easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    s_curl.easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    s_curl.easy_setopt(e, CURLOPT_XFERINFODATA, session);
    s_curl.easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
    s_curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    // Nothing goes to standard output unless a transfer asks for its body.
    s_curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    // Replaces curl's default of writing the body to standard output; Fetch and DownloadUrlToFile
    // set their own writer afterwards.
    s_curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnHeader);
    // Bounds so that nothing waits for ever even without a cancel.
    s_curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    // Together with the next line: a transfer that stays below 1 byte per second for 60 seconds is
    // ended.
    s_curl.easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    s_curl.easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
    return e;
}

void SetFtpLogin(CURL* e, const DownloadConnection& c) {
    // Without a user name curl logs in anonymously.
    if (!c.user.empty()) {
        s_curl.easy_setopt(e, CURLOPT_USERNAME, c.user.c_str());
        s_curl.easy_setopt(e, CURLOPT_PASSWORD, c.password.c_str());
    }
    // Sends the full path in the file command instead of changing folder step by step, which fits
    // the addresses FtpAddress builds.
    s_curl.easy_setopt(e, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    // Setting a port option switches to active mode, where the server opens the data connection
    // back to the client; left unset, curl uses passive mode.
    if (!c.passive) s_curl.easy_setopt(e, CURLOPT_FTPPORT, "-");
}

bool Cancelled(DownloadSession* s, uint32_t* error) {
    // error is written only when the session is cancelled, so callers can pass it on before they
    // have a result of their own.
    if (!s->cancelled.load()) return false;
    if (error) *error = DOWNLOAD_ERROR_CANCELLED;
    return true;
}

void SetError(uint32_t* error, uint32_t value) {
    if (error) *error = value;
}

}  // namespace

DownloadSession* OpenDownloadSession(const char* agent) {
    // Connections need a session, so this check ensures that s_curl is filled before any of them
    // uses it.
    if (!CurlReady()) return nullptr;
    auto* s = new DownloadSession;
    s->agent = agent ? agent : "";
    return s;
}

void CancelDownloadSession(DownloadSession* session) {
    if (session) session->cancelled = true;
}

void CloseDownloadSession(DownloadSession* session) { delete session; }

DownloadConnection* OpenDownloadConnection(DownloadSession* session, const char* host, uint16_t port, const char* user,
                                           const char* password, DownloadService service, bool passive,
                                           uint32_t* error) {
    if (!session || Cancelled(session, error)) return nullptr;
    auto* c = new DownloadConnection;
    c->session = session;
    c->host = host ? host : "";
    c->port = port;
    c->user = user ? user : "";
    c->password = password ? password : "";
    c->service = service;
    c->passive = passive;
    if (!PlainHost(c->host)) {
        SetError(error, CurlError(CURLE_URL_MALFORMAT));
        delete c;
        return nullptr;
    }
    c->control = NewTransfer(session, ServerAddress(*c) + "/", service == DownloadService::Ftp ? "ftp" : "http");
    if (!c->control) {
        SetError(error, CurlError(CURLE_FAILED_INIT));
        delete c;
        return nullptr;
    }
    // Stops after connecting, with no file requested, so an unreachable server shows up here and
    // not at the first file.
    s_curl.easy_setopt(c->control, CURLOPT_CONNECT_ONLY, 1L);
    if (service == DownloadService::Ftp) SetFtpLogin(c->control, *c);
    const CURLcode code = s_curl.easy_perform(c->control);
    if (code != CURLE_OK) {
        // An abort through OnProgress comes back as an ordinary curl code, so the flag is asked
        // again to report it as a cancel.
        SetError(error, Cancelled(session, nullptr) ? DOWNLOAD_ERROR_CANCELLED : CurlError(code));
        CloseDownloadConnection(c);
        return nullptr;
    }
    return c;
}

void CloseDownloadConnection(DownloadConnection* connection) {
    if (!connection) return;
    if (connection->control) s_curl.easy_cleanup(connection->control);
    delete connection;
}

// Runs one transfer into a new remote file; null when the transfer could not even be set up.
static RemoteFile* Fetch(DownloadConnection* c, const std::string& address, const char* protocols, bool http,
                         uint32_t* error) {
    CURL* e = NewTransfer(c->session, address, protocols);
    if (!e) {
        SetError(error, CurlError(CURLE_FAILED_INIT));
        return nullptr;
    }
    // From here on a file is returned even if the transfer fails; callers must look at code and
    // status. An HTTP error page counts as a completed transfer, with its status and body kept.
    auto* f = new RemoteFile;
    f->session = c->session;
    s_curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    s_curl.easy_setopt(e, CURLOPT_WRITEDATA, f);
    if (http) {
        s_curl.easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
        s_curl.easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    } else {
        SetFtpLogin(e, *c);
    }
    f->code = s_curl.easy_perform(e);
    // Both values live in the handle and must be read before the cleanup.
    s_curl.easy_getinfo(e, CURLINFO_RESPONSE_CODE, &f->status);
    s_curl.easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &f->length);
    s_curl.easy_cleanup(e);
    return f;
}

RemoteFile* OpenHttpRequest(DownloadConnection* connection, const char* object, uint32_t* error) {
    if (!connection || !object || Cancelled(connection->session, error)) return nullptr;
    const std::string path = EscapePath(object);
    // An object without a leading slash gets one, and an empty object asks for the root.
    return Fetch(connection, ServerAddress(*connection) + (path[0] == '/' ? "" : "/") + path, "http", true, error);
}

bool HttpStatusCode(RemoteFile* file, int64_t* status, uint32_t* error) {
    if (!file || file->status <= 0) {
        SetError(error, file ? CurlError(file->code) : CurlError(CURLE_FAILED_INIT));
        return false;
    }
    *status = file->status;
    return true;
}

bool HttpContentLength(RemoteFile* file, int64_t* length, uint32_t* error) {
    if (!file || file->length < 0) {
        // A missing length gives this one error whatever the cause, so the transfer's own code is
        // not passed on here.
        SetError(error, CurlError(CURLE_HTTP_RETURNED_ERROR));
        return false;
    }
    *length = file->length;
    return true;
}

bool FtpFileSize(DownloadConnection* connection, const char* path, int64_t* size, uint32_t* error) {
    if (!connection || !path || Cancelled(connection->session, error)) return false;
    CURL* e = NewTransfer(connection->session, FtpAddress(*connection, path), "ftp");
    if (!e) {
        SetError(error, CurlError(CURLE_FAILED_INIT));
        return false;
    }
    SetFtpLogin(e, *connection);
    // Asks for the file's details without its content; curl reports the size as the content
    // length.
    s_curl.easy_setopt(e, CURLOPT_NOBODY, 1L);
    const CURLcode code = s_curl.easy_perform(e);
    curl_off_t length = -1;
    s_curl.easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    s_curl.easy_cleanup(e);
    if (code != CURLE_OK || length < 0) {
        SetError(error, CurlError(code));
        return false;
    }
    *size = length;
    return true;
}

RemoteFile* FtpOpenFile(DownloadConnection* connection, const char* path, uint32_t* error) {
    if (!connection || !path || Cancelled(connection->session, error)) return nullptr;
    RemoteFile* f = Fetch(connection, FtpAddress(*connection, path), "ftp", false, error);
    // Nothing arrived and the server refused: the file did not open.
    if (f && f->code != CURLE_OK && f->code != CURLE_PARTIAL_FILE && f->body.empty()) {
        SetError(error, CurlError(f->code));
        delete f;
        return nullptr;
    }
    return f;
}

bool ReadRemoteFile(RemoteFile* file, void* buffer, size_t cap, size_t* got, uint32_t* error) {
    *got = 0;
    if (!file || Cancelled(file->session, error)) return false;
    const size_t left = file->body.size() - file->offset;
    // The end of the body is reported as true with 0 bytes. A body of 10 bytes read with cap 4
    // gives 4, 4, 2 and then 0. A cap of 0 would look like the end, so callers need a larger one.
    if (left == 0) {
        // A body cut short ends like a whole one; the caller compares what came with what was announced.
        if (file->code == CURLE_OK || file->code == CURLE_PARTIAL_FILE) return true;
        SetError(error, CurlError(file->code));
        return false;
    }
    const size_t n = left < cap ? left : cap;
    std::memcpy(buffer, file->body.data() + file->offset, n);
    file->offset += n;
    *got = n;
    return true;
}

void CloseRemoteFile(RemoteFile* file) { delete file; }

std::string PercentEncode(const std::string& text, const char* alsoKept) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned so that bytes from 0x80 up index kHex correctly: 0xE9 becomes %E9.
    for (unsigned char c : text) {
        // strchr also finds the terminating zero of its string, so c is tested first; otherwise a
        // zero byte would be kept as it is.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            (c && (std::strchr("-_.~", c) || std::strchr(alsoKept, c)))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool DownloadUrlToFile(const char* url, const char* path) {
    if (!url || !path || !CurlReady()) return false;
    if (strncasecmp(url, "http://", 7) != 0 && strncasecmp(url, "https://", 8) != 0) return false;
    // A local session that nobody can cancel; it is there because NewTransfer needs an agent and a
    // flag for OnProgress.
    DownloadSession session;
    CURL* e = NewTransfer(&session, url, "http,https");
    if (!e) return false;
    // The body goes to a side file that takes the final name only when complete, so a failed
    // download leaves an existing file at path untouched.
    const std::string part = std::string(path) + ".part";
    FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) {
        s_curl.easy_cleanup(e);
        return false;
    }
    s_curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnFileBody);
    s_curl.easy_setopt(e, CURLOPT_WRITEDATA, out);
    // Makes a status of 400 or above a failure; otherwise the server's error page would be saved
    // as the file.
    s_curl.easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    s_curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    s_curl.easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Redirects have a protocol list of their own, so the limit is set for them too.
    s_curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    s_curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBody));
    const CURLcode code = s_curl.easy_perform(e);
    s_curl.easy_cleanup(e);
    // Closing flushes the last buffered bytes, so a full disk may show only here. It must come
    // before the rename.
    const bool written = std::fclose(out) == 0;
    if (code != CURLE_OK || !written || std::rename(part.c_str(), path) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
