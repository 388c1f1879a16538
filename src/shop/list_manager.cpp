// List sets: the version folder, the presence test, the download on a worker thread with a time limit.
#include "shop/list_manager.h"
#include "shop/timed_worker.h"

#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

// Keeps a versioned set of list files on disk and downloads it when needed. LoadScriptList first
// runs FetchScriptList, which skips a complete folder or calls DownloadList, and then the derived
// class's LoadScript. DownloadList runs DownloadWorker directly or under a time limit; the worker
// publishes its loader in m_pLoader under m_LoaderLock, which is how the time limit reaches the
// transfer through Break. SetListManagerInfo has to run before these, since it sets the server,
// paths and version. That version names both the local and the remote folder: 1, 2, 3 gives
// "001.0002.003".
std::string FormatListVersion(const uint16_t version[3]) {
    char text[32];
    std::snprintf(text, sizeof(text), "%03d.%04d.%03d", version[0], version[1], version[2]);
    return text;
}

CFTPFileDownLoader::~CFTPFileDownLoader() {
    std::lock_guard<std::mutex> lock(m_Lock);
    delete m_pDownloader;
    m_pDownloader = nullptr;
}

// The flag is set under the lock that also guards publishing a downloader, so either this call
// finds the current downloader or DownloadFiles finds the flag when it publishes the next. The
// flag is not cleared again, which is why DownloadWorker makes a new loader for each run.
void CFTPFileDownLoader::Break() {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_bBreak = 1;
    if (m_pDownloader) m_pDownloader->Break();
}

FileDownloader* CFTPFileDownLoader::GetDownloader() {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_pDownloader;
}

// Stops at the first file that fails and returns that file's result; an empty file list returns
// the default success. The folders are built by plain joining, so both paths in the info must
// already end in their separator: remote path "shop/" and file "a.txt" give
// "shop/001.0002.003/a.txt".
ResultInfo CFTPFileDownLoader::DownloadFiles(const DownloadListInfo& info) {
    ResultInfo result;
    ConnectionInfo connection;
    connection.SetPassive(info.m_bPassive);
    connection.SetOverwrite(true);
    connection.SetProtocol(info.m_iProtocol == DOWNLOAD_PROTOCOL_HTTP ? DOWNLOAD_PROTOCOL_HTTP : 0);
    connection.SetConnectTimeout(3000);
    connection.SetServerInfo(info.m_strServer.c_str(), info.m_wPort, info.m_strUser.c_str(),
                             info.m_strPassword.c_str());
    const std::string version = FormatListVersion(info.m_wVersion);
    const std::string remoteFolder = info.m_strRemotePath + version + "/";
    const std::string localFolder = info.m_strLocalPath + version + "\\";
    for (const std::string& name : info.m_vecFileName) {
        DownloadFileInfo file;
        file.Set(name.c_str(), (localFolder + name).c_str(), (remoteFolder + name).c_str());
        auto* downloader = new FileDownloader(nullptr, &connection, &file);
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_pDownloader = downloader;
            // A break that came between two files reaches this one too.
            if (m_bBreak.load()) downloader->Break();
        }
        // Runs without the lock; otherwise Break would wait for the whole transfer before it could
        // stop it.
        result = downloader->Download();
        {
            // The pointer is withdrawn before the delete, so Break cannot call into a freed
            // downloader.
            std::lock_guard<std::mutex> lock(m_Lock);
            m_pDownloader = nullptr;
        }
        delete downloader;
        // A break outranks the file's own result: even a file that finished just before it is
        // reported as code 1.
        if (m_bBreak.load()) {
            result.SetResult(1, 0, "Time Out Break");
            break;
        }
        if (!result.IsSuccess()) break;
    }
    return result;
}

CListManager::~CListManager() { delete m_pLoader; }

void CListManager::SetListManagerInfo(int32_t protocol, const char* server, const char* user, const char* password,
                                      const char* remotePath, const char* localPath, uint16_t version1,
                                      uint16_t version2, uint16_t version3, uint32_t timeout) {
    m_wPort = protocol == 0 ? 21 : 80;
    m_iPassive = 0;
    m_iProtocol = protocol;
    m_strLocalPath = localPath ? localPath : "";
    m_strRemotePath = remotePath ? remotePath : "";
    m_strPassword = password ? password : "";
    m_strServer = server ? server : "";
    m_strUser = user ? user : "";
    m_wVersion[0] = version1;
    m_wVersion[1] = version2;
    m_wVersion[2] = version3;
    m_dwTimeout = timeout;
    // Runs while the path is still as the caller gave it, before the separator is added. mkdir
    // makes one level only, so the parent folder must exist.
    const std::string onDisk = platform::ResolvePath(m_strLocalPath.c_str());
    struct stat st;
    if (!onDisk.empty() && ::stat(onDisk.c_str(), &st) != 0) ::mkdir(onDisk.c_str(), 0755);
    // Other methods append the version and file names directly, so both paths must end in a
    // separator. "data" becomes "data\", and an empty path becomes the separator alone.
    if (m_strLocalPath.empty() || m_strLocalPath.back() != '\\') m_strLocalPath += '\\';
    if (m_strRemotePath.empty() || m_strRemotePath.back() != '/') m_strRemotePath += '/';
}

std::string CListManager::GetVersionFolder() const {
    return m_strLocalPath + FormatListVersion(m_wVersion) + "\\";
}

// Asks only whether each named file exists; a set without file names counts as complete.
bool CListManager::IsLocalComplete() const {
    const std::string folder = GetVersionFolder();
    for (const std::string& name : m_vecFileName) {
        if (!platform::FileExists((folder + name).c_str())) return false;
    }
    return true;
}

// Removes the named files but leaves the folder. A file that is already missing is no obstacle,
// since the result of unlink is not looked at.
void CListManager::DeleteLocalFiles() const {
    const std::string folder = GetVersionFolder();
    for (const std::string& name : m_vecFileName) ::unlink(platform::ResolvePath((folder + name).c_str()).c_str());
}

bool CListManager::FetchScriptList(bool force) {
    // This way out leaves m_Result untouched, so GetResult still gives the outcome of an earlier
    // step.
    if (!force && IsLocalComplete()) return true;
    m_Result = DownloadList();
    // A download that reports success must also have left its files on disk; if one is absent, the
    // result becomes code 2.
    if (m_Result.IsSuccess() && !IsLocalComplete()) m_Result.SetResult(2, 0, "File Size Zero");
    if (m_Result.IsSuccess()) return true;
    // Without this, files left by a broken download could pass IsLocalComplete next time and be
    // loaded. After a forced fetch it also removes copies that were there before.
    DeleteLocalFiles();
    return false;
}

ResultInfo CListManager::LoadScriptList(bool force) {
    if (!FetchScriptList(force)) return m_Result;
    m_Result = LoadScript(force);
    // Files that do not load are removed, so the next call finds the set incomplete and downloads
    // it again.
    if (!m_Result.IsSuccess()) DeleteLocalFiles();
    return m_Result;
}

ResultInfo CListManager::DownloadWorker() {
    CFTPFileDownLoader* loader = new CFTPFileDownLoader;
    {
        std::lock_guard<std::mutex> lock(m_LoaderLock);
        // A loader outlives its own download and is freed by the next run, by a timeout or by the
        // destructor. The swap happens under the lock because the timeout callback reads the same
        // pointer.
        delete m_pLoader;
        m_pLoader = loader;
    }
    DownloadListInfo info;
    info.m_iProtocol = m_iProtocol;
    info.m_strServer = m_strServer;
    info.m_wPort = m_wPort;
    info.m_strUser = m_strUser;
    info.m_strPassword = m_strPassword;
    info.m_strRemotePath = m_strRemotePath;
    info.m_strLocalPath = m_strLocalPath;
    info.m_bPassive = m_iPassive == 1;
    for (int i = 0; i < 3; ++i) info.m_wVersion[i] = m_wVersion[i];
    info.m_vecFileName = m_vecFileName;
    return loader->DownloadFiles(info);
}

ResultInfo CListManager::DownloadList() {
    // A limit of 0 means no limit: the download runs on the calling thread and blocks it until
    // done.
    if (m_dwTimeout == 0) {
        m_Result = DownloadWorker();
        return m_Result;
    }
    ResultInfo workerResult;
    uint32_t startError = 0;
    // The worker writes to a local result, and m_Result takes it over only in the branch where the
    // worker finished. The second callback breaks the loader when time runs out; it tests for null
    // because the worker may not have published one yet.
    const WorkerWait wait = RunWorkerWithin(
        m_dwTimeout, [this, &workerResult] { workerResult = DownloadWorker(); },
        [this] {
            std::lock_guard<std::mutex> lock(m_LoaderLock);
            if (m_pLoader) m_pLoader->Break();
        },
        &startError);
    if (wait == WorkerWait::NotStarted) {
        m_Result.SetResult(8, startError, "Fail : _beginthreadex");
    } else if (wait == WorkerWait::TimedOut) {
        std::lock_guard<std::mutex> lock(m_LoaderLock);
        delete m_pLoader;
        m_pLoader = nullptr;
        m_Result.SetResult(1, 0, "Time Out!");
    } else {
        m_Result = workerResult;
    }
    return m_Result;
}
