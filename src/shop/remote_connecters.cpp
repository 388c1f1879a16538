// The FTP and HTTP connecters: the protocol's own calls of a download, each step's failure named.
#include "shop/file_downloader.h"
#include "shop/shop_paths.h"

#include "platform/download.h"

#include <cstdlib>

using platform::DownloadService;

// Makes the platform's download calls for FTP and HTTP in the order session, connection, remote
// file with its size, then reads. Each step resets the connecter's m_Result, passes its handle out
// through a pointer and returns a copy of the result, whose message names the connecter and the
// remote path on failure. The static helpers hold what both protocols share, while OpenRemoteFile
// differs: FTP asks for the size before opening, HTTP reads status and length from the opened
// request. Nothing here closes a handle, so that is left to the caller.
static ResultInfo OpenSession(ResultInfo& result, const char* connecter, const DownloadFileInfo* file,
                              platform::DownloadSession** session) {
    result.SetSuccess();
    char agent[260];
    GetExeFileName(agent, sizeof(agent));
    *session = platform::OpenDownloadSession(agent);
    // OpenDownloadSession hands back no error number, so a fixed 1 is stored as the system error.
    if (!*session)
        result.SetResult(0x20000009, 1, "[%s::CreateSession] Fail : InternetOpen, FileName = %s", connecter,
                         file->m_szRemotePath);
    return result;
}

// The passive setting is passed on only for FTP; an HTTP connection gets false whatever the
// connection info says. On failure the platform's error number is kept beside the code.
static ResultInfo Connect(ResultInfo& result, const char* connecter, const ConnectionInfo* info,
                          const DownloadFileInfo* file, DownloadService service, platform::DownloadSession* session,
                          platform::DownloadConnection** connection) {
    result.SetSuccess();
    uint32_t error = 0;
    *connection = platform::OpenDownloadConnection(session, info->m_szServer, info->m_wPort, info->m_szUser,
                                                   info->m_szPassword, service,
                                                   service == DownloadService::Ftp && info->m_bPassive, &error);
    if (!*connection)
        result.SetResult(0x2000000a, error, "[%s::CreateConnection] Fail : InternetConnect, FileName = %s", connecter,
                         file->m_szRemotePath);
    return result;
}

// Reads at most one chunk, so the buffer must hold m_iChunkSize bytes. The byte count is written
// on failure too, so the caller has to check the result before using it.
static ResultInfo Read(ResultInfo& result, const char* connecter, const ConnectionInfo* info,
                       const DownloadFileInfo* file, platform::RemoteFile* remote, uint8_t* buffer,
                       int32_t* bytesRead) {
    result.SetSuccess();
    size_t got = 0;
    uint32_t error = 0;
    // A chunk size of zero or less becomes 0. Cast directly, -1 would turn into the largest size_t
    // and let the read run past the buffer.
    const size_t cap = info->m_iChunkSize > 0 ? static_cast<size_t>(info->m_iChunkSize) : 0;
    const bool ok = platform::ReadRemoteFile(remote, buffer, cap, &got, &error);
    *bytesRead = static_cast<int32_t>(got);
    if (!ok)
        result.SetResult(0x2000000d, error, "[%s::ReadRemoteFile] Fail : InternetReadFile, FileName = %s", connecter,
                         file->m_szRemotePath);
    return result;
}

ResultInfo FTPConnecter::CreateSession(platform::DownloadSession** session) {
    return OpenSession(m_Result, "FTPConnecter", m_pFileInfo, session);
}

ResultInfo FTPConnecter::CreateConnection(platform::DownloadSession* session,
                                          platform::DownloadConnection** connection) {
    return Connect(m_Result, "FTPConnecter", m_pConnectionInfo, m_pFileInfo, DownloadService::Ftp, session,
                   connection);
}

ResultInfo FTPConnecter::OpenRemoteFile(platform::DownloadConnection* connection, platform::RemoteFile** file,
                                        int64_t* remoteSize) {
    m_Result.SetSuccess();
    uint32_t error = 0;
    // A file whose size cannot be had fails here with 0x2000000b and is never opened; *file then
    // keeps whatever the caller had in it. A failure to open has its own code, 0x2000000c.
    if (!platform::FtpFileSize(connection, m_pFileInfo->m_szRemotePath, remoteSize, &error)) {
        m_Result.SetResult(0x2000000b, 0, "[FTPConnecter::OpenRemoteFile] Fail : FtpFindFirstFile, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
        return m_Result;
    }
    *file = platform::FtpOpenFile(connection, m_pFileInfo->m_szRemotePath, &error);
    if (!*file)
        m_Result.SetResult(0x2000000c, error, "[FTPConnecter::OpenRemoteFile] Fail : FtpOpenFile, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
    return m_Result;
}

ResultInfo FTPConnecter::ReadRemoteFile(platform::RemoteFile* file, uint8_t* buffer, int32_t* bytesRead) {
    return Read(m_Result, "FTPConnecter", m_pConnectionInfo, m_pFileInfo, file, buffer, bytesRead);
}

ResultInfo HTTPConnecter::CreateSession(platform::DownloadSession** session) {
    return OpenSession(m_Result, "HTTPConnecter", m_pFileInfo, session);
}

ResultInfo HTTPConnecter::CreateConnection(platform::DownloadSession* session,
                                           platform::DownloadConnection** connection) {
    return Connect(m_Result, "HTTPConnecter", m_pConnectionInfo, m_pFileInfo, DownloadService::Http, session,
                   connection);
}

// Status and length belong to the response, so the request must be opened first. If a later check
// fails, *file is still set: a failed result does not mean there is no handle to close.
ResultInfo HTTPConnecter::OpenRemoteFile(platform::DownloadConnection* connection, platform::RemoteFile** file,
                                         int64_t* remoteSize) {
    m_Result.SetSuccess();
    const char* path = m_pFileInfo->m_szRemotePath;
    uint32_t error = 0;
    *file = platform::OpenHttpRequest(connection, path, &error);
    if (!*file) {
        m_Result.SetResult(0x2000000c, error, "[HTTPConnecter::OpenRemoteFile] Fail : HttpOpenRequest, FileName = %s",
                           path);
        return m_Result;
    }
    int64_t status = 0;
    if (!platform::HttpStatusCode(*file, &status, &error)) {
        m_Result.SetResult(0x2000000e, error,
                           "[HTTPConnecter::OpenRemoteFile] Fail : HttpQueryInfo - HTTP_QUERY_STATUS_CODE, FileName = %s",
                           path);
        return m_Result;
    }
    // Only 200 passes; a 404 or a 206 ends here. The request itself worked, so the system error is
    // 0, and the nonzero code alone makes IsSuccess false.
    if (status != 200) {
        m_Result.SetResult(0x2000000f, 0, "[HTTPConnecter::OpenRemoteFile] Fail : Not HTTP_STATUS_OK, FileName = %s",
                           path);
        return m_Result;
    }
    // The size is required: a response with status 200 whose length cannot be read still counts as
    // a failure, with the same code as a failed FTP size query.
    if (!platform::HttpContentLength(*file, remoteSize, &error))
        m_Result.SetResult(
            0x2000000b, error,
            "[HTTPConnecter::OpenRemoteFile] Fail : HttpQueryInfo - HTTP_QUERY_CONTENT_LENGTH, FileName = %s", path);
    return m_Result;
}

ResultInfo HTTPConnecter::ReadRemoteFile(platform::RemoteFile* file, uint8_t* buffer, int32_t* bytesRead) {
    return Read(m_Result, "HTTPConnecter", m_pConnectionInfo, m_pFileInfo, file, buffer, bytesRead);
}
