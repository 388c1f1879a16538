// One file copied from the shop's file server to a local file, over HTTP or FTP, in fixed steps that
// stop at the first failure; the protocol's own calls sit in a connecter.
#pragma once
#include "shop/result_info.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace platform {
struct DownloadSession;
struct DownloadConnection;
struct RemoteFile;
}  // namespace platform

constexpr int32_t DOWNLOAD_PROTOCOL_HTTP = 1;

struct ConnectionInfo {
    char m_szServer[2084] = "";
    char m_szUser[128] = "";
    char m_szPassword[128] = "";
    uint16_t m_wPort = 21;
    int32_t m_iProtocol = 0;
    int32_t m_iChunkSize = 4096;
    int32_t m_bOverwrite = 1;
    int32_t m_bPassive = 0;
    int32_t m_dwConnectTimeout = 0;

    // A server given with a scheme prefix ("http://host") is kept as the bare host name.
    void SetServerInfo(const char* server, uint16_t port, const char* user, const char* password);
    void SetPort(uint16_t port) { m_wPort = port; }
    void SetProtocol(int32_t protocol) { m_iProtocol = protocol; }
    void SetChunkSize(int32_t size) { m_iChunkSize = size; }
    void SetOverwrite(bool overwrite) { m_bOverwrite = overwrite ? 1 : 0; }
    void SetPassive(bool passive) { m_bPassive = passive ? 1 : 0; }
    void SetConnectTimeout(int32_t ms) { m_dwConnectTimeout = ms; }
    const char* GetServer() const { return m_szServer; }
    uint16_t GetPort() const { return m_wPort; }
    int32_t GetProtocol() const { return m_iProtocol; }
    int32_t GetChunkSize() const { return m_iChunkSize; }
    bool GetOverwrite() const { return m_bOverwrite != 0; }
    bool GetPassive() const { return m_bPassive != 0; }
    int32_t GetConnectTimeout() const { return m_dwConnectTimeout; }
};

struct DownloadFileInfo {
    char m_szFileName[260] = "";
    char m_szLocalPath[260] = "";
    char m_szRemotePath[2084] = "";
    char m_szExtra[260] = "";
    int64_t m_llRemoteSize = 0;

    void Set(const char* name, const char* localPath, const char* remotePath, const char* extra = nullptr);
};

// Told of a download's start, of each chunk written and of its end.
class IDownloadObserver {
public:
    virtual ~IDownloadObserver() = default;
    virtual void OnStartDownload(const DownloadFileInfo& file, int64_t remoteSize) = 0;
    virtual void OnProgressDownload(const DownloadFileInfo& file, int64_t received) = 0;
    virtual void OnEndDownload(const DownloadFileInfo& file, const ResultInfo& result) = 0;
};

class IConnecter {
public:
    IConnecter(ConnectionInfo* connection, DownloadFileInfo* file) : m_pConnectionInfo(connection), m_pFileInfo(file) {}
    virtual ~IConnecter() = default;
    virtual ResultInfo CreateSession(platform::DownloadSession** session) = 0;
    virtual ResultInfo CreateConnection(platform::DownloadSession* session, platform::DownloadConnection** connection) = 0;
    virtual ResultInfo OpenRemoteFile(platform::DownloadConnection* connection, platform::RemoteFile** file,
                                      int64_t* remoteSize) = 0;
    virtual ResultInfo ReadRemoteFile(platform::RemoteFile* file, uint8_t* buffer, int32_t* bytesRead) = 0;

protected:
    ResultInfo m_Result;
    ConnectionInfo* m_pConnectionInfo;
    DownloadFileInfo* m_pFileInfo;
};

class FTPConnecter : public IConnecter {
public:
    using IConnecter::IConnecter;
    ResultInfo CreateSession(platform::DownloadSession** session) override;
    ResultInfo CreateConnection(platform::DownloadSession* session, platform::DownloadConnection** connection) override;
    ResultInfo OpenRemoteFile(platform::DownloadConnection* connection, platform::RemoteFile** file,
                              int64_t* remoteSize) override;
    ResultInfo ReadRemoteFile(platform::RemoteFile* file, uint8_t* buffer, int32_t* bytesRead) override;
};

class HTTPConnecter : public IConnecter {
public:
    using IConnecter::IConnecter;
    ResultInfo CreateSession(platform::DownloadSession** session) override;
    ResultInfo CreateConnection(platform::DownloadSession* session, platform::DownloadConnection** connection) override;
    ResultInfo OpenRemoteFile(platform::DownloadConnection* connection, platform::RemoteFile** file,
                              int64_t* remoteSize) override;
    ResultInfo ReadRemoteFile(platform::RemoteFile* file, uint8_t* buffer, int32_t* bytesRead) override;
};

class FileDownloader {
public:
    FileDownloader(IDownloadObserver* observer, ConnectionInfo* connection, DownloadFileInfo* file);
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

    ResultInfo Download();
    // From any thread: the download in progress stops at its next check, and a transfer that waits on
    // the server gives up.
    void Break();

    ResultInfo CreateConnection();
    ResultInfo CreateLocalFile();
    ResultInfo TransferRemoteFile();
    ResultInfo ReadRemoteFile(uint8_t* buffer, int32_t* bytesRead);
    ResultInfo WriteLocalFile(const uint8_t* buffer, int32_t count);

private:
    bool CanContinue();
    void Close();
    // The local file is written beside its place and moved there only when it arrived whole.
    std::string PartPath() const;

    void SetSession(platform::DownloadSession* session);

    std::atomic<int32_t> m_bBreak{0};
    bool m_bRan = false;
    std::mutex m_SessionLock;  // Break may cancel the session while the download replaces or closes it
    ResultInfo m_Result;
    IDownloadObserver* m_pObserver;
    ConnectionInfo* m_pConnectionInfo;
    DownloadFileInfo* m_pFileInfo;
    IConnecter* m_pConnecter = nullptr;
    platform::DownloadSession* m_hSession = nullptr;
    platform::DownloadConnection* m_hConnect = nullptr;
    platform::RemoteFile* m_hRemoteFile = nullptr;
    int m_hLocalFile = -1;
    int64_t m_llRemoteSize = 0;
};
