// The steps of one download: session, connection, remote file, local file, transfer.
#include "shop/file_downloader.h"
#include "shop/shop_paths.h"
#include "shop/timed_worker.h"

#include "platform/download.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

// Copies one remote file to disk through a chain of handles: a connecter chosen by protocol opens
// a session, a connection and the remote file, and chunks flow from there into a part file that is
// renamed at the end. Download runs the steps in that order, storing each outcome in m_Result, and
// CanContinue decides whether the next may start. The session pointer is shared with Break, which
// may run on another thread, so its changes are made under m_SessionLock.
static void CopyText(char* to, size_t size, const char* from) { std::snprintf(to, size, "%s", from ? from : ""); }

void ConnectionInfo::SetServerInfo(const char* server, uint16_t port, const char* user, const char* password) {
    const char* host = server ? server : "";
    const char* colon = std::strchr(host, ':');
    if (colon && colon[1] == '/' && colon[2] == '/') host = colon + 3;
    CopyText(m_szServer, sizeof(m_szServer), host);
    m_wPort = port;
    CopyText(m_szUser, sizeof(m_szUser), user);
    CopyText(m_szPassword, sizeof(m_szPassword), password);
}

void DownloadFileInfo::Set(const char* name, const char* localPath, const char* remotePath, const char* extra) {
    CopyText(m_szFileName, sizeof(m_szFileName), name);
    CopyText(m_szLocalPath, sizeof(m_szLocalPath), localPath);
    CopyText(m_szRemotePath, sizeof(m_szRemotePath), remotePath);
    if (extra) CopyText(m_szExtra, sizeof(m_szExtra), extra);
}

FileDownloader::FileDownloader(IDownloadObserver* observer, ConnectionInfo* connection, DownloadFileInfo* file)
    : m_pObserver(observer), m_pConnectionInfo(connection), m_pFileInfo(file) {}

FileDownloader::~FileDownloader() { Close(); }

// The flag and the cancel share one lock with SetSession, so a break cannot fall between them:
// either the session is already stored and is cancelled here, or SetSession finds the flag when it
// stores one.
void FileDownloader::Break() {
    std::lock_guard<std::mutex> lock(m_SessionLock);
    m_bBreak = 1;
    if (m_hSession) platform::CancelDownloadSession(m_hSession);
}

void FileDownloader::SetSession(platform::DownloadSession* session) {
    std::lock_guard<std::mutex> lock(m_SessionLock);
    platform::CloseDownloadSession(m_hSession);
    m_hSession = session;
    if (m_hSession && m_bBreak.load()) platform::CancelDownloadSession(m_hSession);
}

std::string FileDownloader::PartPath() const {
    return platform::ResolvePath(m_pFileInfo->m_szLocalPath) + ".part";
}

void FileDownloader::Close() {
    // TransferRemoteFile resets this handle to -1, so one still open here belongs to a download
    // that stopped after CreateLocalFile and before the transfer.
    if (m_hLocalFile >= 0) {
        // A transfer that did not end well leaves nothing that could pass for the file.
        ::close(m_hLocalFile);
        ::unlink(PartPath().c_str());
        m_hLocalFile = -1;
    }
    platform::CloseRemoteFile(m_hRemoteFile);
    m_hRemoteFile = nullptr;
    platform::CloseDownloadConnection(m_hConnect);
    m_hConnect = nullptr;
    SetSession(nullptr);
    delete m_pConnecter;
    m_pConnecter = nullptr;
}

// A break replaces whatever result the step left, so a read or connect that failed because it was
// cancelled is reported as code 1 and not as its own error.
bool FileDownloader::CanContinue() {
    if (m_bBreak.load()) m_Result.SetResult(1, 0, "[FileDownloader] User Break");
    return m_Result.IsSuccess();
}

ResultInfo FileDownloader::Download() {
    m_llRemoteSize = 0;
    Close();
    // A break that reached a new downloader before its first run still counts.
    if (m_bRan) m_bBreak = 0;
    m_bRan = true;
    m_Result.SetSuccess();
    if (m_pConnectionInfo->m_iProtocol == DOWNLOAD_PROTOCOL_HTTP) {
        m_pConnecter = new HTTPConnecter(m_pConnectionInfo, m_pFileInfo);
    } else {
        m_pConnecter = new FTPConnecter(m_pConnectionInfo, m_pFileInfo);
    }
    platform::DownloadSession* session = nullptr;
    m_Result = m_pConnecter->CreateSession(&session);
    // Stored before the result is checked, so that Break can reach the session and Close releases
    // it on the failure path too.
    SetSession(session);
    if (!CanContinue()) return m_Result;
    m_Result = CreateConnection();
    if (!CanContinue()) return m_Result;
    m_Result = m_pConnecter->OpenRemoteFile(m_hConnect, &m_hRemoteFile, &m_llRemoteSize);
    if (!CanContinue()) return m_Result;
    m_Result = CreateLocalFile();
    if (!CanContinue()) return m_Result;
    m_pFileInfo->m_llRemoteSize = m_llRemoteSize;
    m_Result = TransferRemoteFile();
    // The remote handles stay open after the return until the next Download or the destructor
    // calls Close.
    return m_Result;
}

ResultInfo FileDownloader::CreateConnection() {
    // A timeout of 0 connects on the calling thread; any other value hands the call to a worker
    // with that limit in milliseconds, and the second lambda cancels the session.
    if (m_pConnectionInfo->m_dwConnectTimeout == 0) {
        m_Result = m_pConnecter->CreateConnection(m_hSession, &m_hConnect);
        return m_Result;
    }
    uint32_t startError = 0;
    const WorkerWait wait = RunWorkerWithin(
        static_cast<uint32_t>(m_pConnectionInfo->m_dwConnectTimeout),
        [this] { m_Result = m_pConnecter->CreateConnection(m_hSession, &m_hConnect); },
        [this] {
            std::lock_guard<std::mutex> lock(m_SessionLock);
            platform::CancelDownloadSession(m_hSession);
        },
        &startError);
    if (wait == WorkerWait::NotStarted) {
        m_Result.SetResult(0x20000003, startError, "[FileDownloader::CreateConnection] Fail : _beginthreadex, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
    } else if (wait == WorkerWait::TimedOut) {
        SetSession(nullptr);
        m_Result.SetResult(0x20000004, 0, "[FileDownloader::CreateConnection] Fail : WAIT_TIMEOUT, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
    }
    return m_Result;
}

ResultInfo FileDownloader::CreateLocalFile() {
    m_Result.SetSuccess();
    const std::string path = platform::ResolvePath(m_pFileInfo->m_szLocalPath);
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !m_pConnectionInfo->m_bOverwrite) {
        m_Result.SetResult(0x20000005, 0, "[FileDownloader::CreateLocalFile] Fail : Local File Exists, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
        return m_Result;
    }
    MakeDirectories(m_pFileInfo->m_szLocalPath, true);
    if (exists && !(st.st_mode & S_IWUSR)) ::chmod(path.c_str(), st.st_mode | S_IWUSR);
    // O_TRUNC drops what an earlier attempt left in the part file; a file under the real name
    // keeps its contents until the rename.
    m_hLocalFile = ::open(PartPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_hLocalFile < 0)
        m_Result.SetResult(0x20000006, static_cast<uint32_t>(errno),
                           "[FileDownloader::CreateLocalFile] Fail : CreateFile, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
    return m_Result;
}

ResultInfo FileDownloader::ReadRemoteFile(uint8_t* buffer, int32_t* bytesRead) {
    *bytesRead = 0;
    if (!m_hRemoteFile) {
        m_Result.SetResult(0x2000000d, 0, "[FileDownloader::ReadRemoteFile] Fail : ReadRemoteFile, FileName = %s",
                           m_pFileInfo->m_szRemotePath);
        return m_Result;
    }
    m_Result = m_pConnecter->ReadRemoteFile(m_hRemoteFile, buffer, bytesRead);
    return m_Result;
}

ResultInfo FileDownloader::WriteLocalFile(const uint8_t* buffer, int32_t count) {
    m_Result.SetSuccess();
    size_t done = 0;
    // write may take fewer bytes than asked: if 1000 of 4096 go out, the next call starts at
    // offset 1000 with 3096 left. The count must not be negative, as it is compared as size_t.
    while (done < static_cast<size_t>(count)) {
        const ssize_t n = ::write(m_hLocalFile, buffer + done, static_cast<size_t>(count) - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_Result.SetResult(0x20000008, static_cast<uint32_t>(n < 0 ? errno : EIO),
                               "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s",
                               m_pFileInfo->m_szRemotePath);
            return m_Result;
        }
        done += static_cast<size_t>(n);
    }
    return m_Result;
}

ResultInfo FileDownloader::TransferRemoteFile() {
    // A zero-length buffer could only read 0 bytes, which the loop takes as the end of the file,
    // so the smallest chunk is 1.
    const int32_t chunk = m_pConnectionInfo->m_iChunkSize > 0 ? m_pConnectionInfo->m_iChunkSize : 1;
    std::vector<uint8_t> buffer(static_cast<size_t>(chunk));
    int64_t received = 0;
    if (m_pObserver) m_pObserver->OnStartDownload(*m_pFileInfo, m_llRemoteSize);
    for (;;) {
        int32_t n = 0;
        m_Result = ReadRemoteFile(buffer.data(), &n);
        if (!CanContinue()) break;
        if (n > 0) {
            m_Result = WriteLocalFile(buffer.data(), n);
            if (!CanContinue()) break;
            received += n;
            if (m_pObserver) m_pObserver->OnProgressDownload(*m_pFileInfo, received);
        }
        // A read of 0 bytes ends the file. With 10000 bytes announced and 8192 received this fails
        // as a size mismatch; an announced size of 0 passes any length.
        if (n == 0 || m_bBreak.load()) {
            if (CanContinue() && received < m_llRemoteSize)
                m_Result.SetResult(0x20000007, 0,
                                   "[FileDownloader::TransferRemoteFile] Fail : Different Down File Size, FileName = %s",
                                   m_pFileInfo->m_szRemotePath);
            break;
        }
    }
    if (m_Result.IsSuccess()) {
        // Whole: the file takes its place in one step.
        const int fd = m_hLocalFile;
        // Given up before close, so that Close cannot close the same descriptor again.
        m_hLocalFile = -1;
        const std::string part = PartPath();
        const std::string path = platform::ResolvePath(m_pFileInfo->m_szLocalPath);
        // close comes first because it can report a late write error; in that case the rename is
        // skipped and an older file keeps its place.
        if (::close(fd) != 0 || std::rename(part.c_str(), path.c_str()) != 0) {
            m_Result.SetResult(0x20000008, static_cast<uint32_t>(errno),
                               "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s",
                               m_pFileInfo->m_szRemotePath);
            ::unlink(part.c_str());
        }
    } else if (m_hLocalFile >= 0) {
        ::close(m_hLocalFile);
        ::unlink(PartPath().c_str());
        m_hLocalFile = -1;
    }
    // The observer hears of the end on success and failure alike, but a download that stops before
    // the transfer calls none of its methods.
    if (m_pObserver) m_pObserver->OnEndDownload(*m_pFileInfo, m_Result);
    return m_Result;
}
