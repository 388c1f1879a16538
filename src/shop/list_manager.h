// A downloadable list set: a few text files of one version, kept in a folder per version on disk and
// fetched from the shop's file server on a worker thread when the version is not complete.
#pragma once
#include "shop/file_downloader.h"
#include "shop/result_info.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// What the worker needs of a set: a copy, so that the worker never reads the set itself.
struct DownloadListInfo {
    int32_t m_iProtocol = 0;
    std::string m_strServer;
    uint16_t m_wPort = 21;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strRemotePath;
    std::string m_strLocalPath;
    bool m_bPassive = false;
    uint16_t m_wVersion[3] = {};
    std::vector<std::string> m_vecFileName;
};

// Fetches the files of one version, one after another.
class CFTPFileDownLoader {
public:
    virtual ~CFTPFileDownLoader();
    ResultInfo DownloadFiles(const DownloadListInfo& info);
    // From the waiting thread: the download in progress stops, the next file is not fetched.
    void Break();
    FileDownloader* GetDownloader();

private:
    std::atomic<int32_t> m_bBreak{0};
    // Guards publishing, withdrawing and breaking the current downloader across the two threads.
    std::mutex m_Lock;
    FileDownloader* m_pDownloader = nullptr;
};

// "%03d.%04d.%03d" of a version.
std::string FormatListVersion(const uint16_t version[3]);

class CListManager {
public:
    CListManager() = default;
    virtual ~CListManager();
    CListManager(const CListManager&) = delete;
    CListManager& operator=(const CListManager&) = delete;

    virtual ResultInfo LoadScript(bool force) = 0;

    void SetListManagerInfo(int32_t protocol, const char* server, const char* user, const char* password,
                            const char* remotePath, const char* localPath, uint16_t version1, uint16_t version2,
                            uint16_t version3, uint32_t timeout);
    ResultInfo LoadScriptList(bool force);
    // The download step of LoadScriptList: fetches the version's files when forced or incomplete; false
    // (the result kept, the files deleted) when that fails.
    bool FetchScriptList(bool force);
    std::string GetVersionFolder() const;
    bool IsLocalComplete() const;
    void DeleteLocalFiles() const;
    ResultInfo DownloadList();
    const ResultInfo& GetResult() const { return m_Result; }
    // The file server's port, after SetListManagerInfo has set its protocol's own.
    void SetPort(uint16_t port) { m_wPort = port; }

protected:
    ResultInfo DownloadWorker();

    int32_t m_iProtocol = 0;
    std::string m_strServer;
    uint16_t m_wPort = 21;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strRemotePath;
    int32_t m_iPassive = 0;
    std::string m_strLocalPath;
    uint32_t m_dwTimeout = 0;
    uint16_t m_wVersion[3] = {};
    std::vector<std::string> m_vecFileName;
    ResultInfo m_Result;
    CFTPFileDownLoader* m_pLoader = nullptr;
    std::mutex m_LoaderLock;
};
