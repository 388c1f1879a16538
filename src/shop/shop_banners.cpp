// Banner lines, their images and the banner list set.
#include "shop/shop_banners.h"
#include "shop/list_file_lines.h"
#include "shop/web_pages.h"

#include "core/date_text.h"

#include "platform/download.h"
#include "platform/paths.h"

#include <cstdio>
#include <vector>

// Loads the banner file into a map by banner id and fetches the pictures. LoadScript calls
// LoadFile, which parses each line and inserts what parses; Parse also downloads the picture, so
// loading can wait on the network. The name check guards the join of folder and file name: "a.png"
// passes, while an empty name or "a..png" does not. After a load the cursor stands at the end, so
// SetFirst must come before GetNext, which then goes in ascending id order.
bool IsPlainBannerFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("\\:/") == std::string::npos && name.find("..") == std::string::npos;
}

bool CBannerInfo::Parse(const std::string& line, const std::string& folder, bool force) {
    if (line.empty()) return false;
    ListLineFields f(line);
    if (!f.HasFields()) return false;
    // Each read takes the next column, so these statements must keep the order of the file's
    // columns.
    m_iBannerSeq = f.Int();
    f.Text(m_szBannerName, sizeof(m_szBannerName));
    f.Text(m_szImageUrl, sizeof(m_szImageUrl));
    m_iBannerValue1 = f.Int();
    m_iBannerValue2 = f.Int();
    ParseDateTimeText(&m_tmStartDate, f.Raw().c_str());
    ParseDateTimeText(&m_tmEndDate, f.Raw().c_str());
    f.Text(m_szLinkUrl, sizeof(m_szLinkUrl));

    const std::string image = m_szImageUrl;
    const size_t slash = image.rfind('/');
    // The file name is what follows the last slash: "img/a.png" gives "a.png". Without a slash, or
    // with a refused name, the banner is still kept, with an empty image path.
    if (slash == std::string::npos) return true;
    const std::string fileName = image.substr(slash + 1);
    if (!IsPlainBannerFileName(fileName)) return true;
    std::snprintf(m_szImagePath, sizeof(m_szImagePath), "%s%s", folder.c_str(), fileName.c_str());
    if (!force && platform::FileExists(m_szImagePath)) return true;
    // A failed fetch leaves the banner without its picture; nothing more to report.
    platform::DownloadUrlToFile(m_szImageUrl, platform::ResolvePath(m_szImagePath).c_str());
    return true;
}

void CBannerInfoList::Insert(CBannerInfo banner) {
    // The key is copied first because the next line moves the banner away.
    const int32_t key = banner.m_iBannerSeq;
    m_mapBanner.emplace(key, std::move(banner));  // the first banner of an id stays
}

ResultInfo CBannerInfoList::LoadFile(ResultInfo& result, const std::string& folder, const std::string& name,
                                     bool force) {
    const std::string path = folder + name;
    std::vector<std::string> lines;
    uint32_t error = 0;
    if (!ReadListFileLines(path.c_str(), false, lines, &error)) {
        result.SetResult(6, error, "Banner file open fail");
        return result;
    }
    // Clearing only after the file has opened keeps the earlier banners when it does not.
    Clear();
    for (const std::string& line : lines) {
        CBannerInfo banner;
        if (banner.Parse(line, folder, force)) Insert(banner);
    }
    result.SetSuccess();
    return result;
}

void CBannerInfoList::Clear() {
    m_mapBanner.clear();
    // Clearing the map invalidates the cursor, so it is set to the end, where GetNext returns
    // false.
    m_itCurrent = m_mapBanner.end();
}

bool CBannerInfoList::GetNext(CBannerInfo* out) {
    if (m_itCurrent == m_mapBanner.end()) return false;
    *out = m_itCurrent->second;
    ++m_itCurrent;
    return true;
}

CBannerListManager::CBannerListManager() : m_pBannerInfoList(new CBannerInfoList) {
    m_vecFileName.push_back("IBSBanner.txt");
}

CBannerListManager::~CBannerListManager() { delete m_pBannerInfoList; }

ResultInfo CBannerListManager::LoadScript(bool force) {
    m_pBannerInfoList->LoadFile(m_Result, GetVersionFolder(), "IBSBanner.txt", force);
    return m_Result;
}

bool OpenBannerLink(const CBannerInfo& banner) {
    if (banner.m_szLinkUrl[0] == '#') return false;
    return OpenUrlInBrowser(banner.m_szLinkUrl);
}
