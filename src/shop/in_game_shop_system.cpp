// The shop's state: versions announced and loaded, the two list loads, availability, cash and pages.
#include "shop/in_game_shop_system.h"

#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "shop/shop_requests.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

// Fetches the script set and the banner set from one file server and turns the loaded lists into
// tabs and pages of packages. A script load ends in FinishScriptLoad, either within ScriptDownload
// or later from RetryListFiles, and a successful one sets the list pointers that the tab and
// package lookups need. BuildCategoryTabs then maps tabs to categories, SelectCategory picks one,
// and SelectSubCategory fills or requests its packages, so they have to run in that order.
// ShowPage copies one page from whichever list m_pCurrentPackageList points at, so script and
// server packages share the same paging.
char g_szShopFileServer[20] = "127.0.0.2";
uint16_t g_wShopFileServerPort = 44480;

namespace {

// A main category and its chosen child must both carry this code for the packages to be asked from
// the server.
constexpr int SERVER_LIST_CATEGORY_CODE = 199;
constexpr uint32_t SCRIPT_TIMEOUT_MS = 10000;
constexpr uint32_t BANNER_TIMEOUT_MS = 4000;

bool SameVersion(const uint16_t a[3], const uint16_t b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

void CopyText(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text); }

// The working folder followed by the set's folder; an overlong working folder leaves the suffix alone.
void MakeLocalPath(char* out, size_t size, const char* suffix) {
    char cwd[256] = "";
    // A failed getcwd leaves the buffer's content undefined, so it is emptied before strlen reads
    // it.
    if (!::getcwd(cwd, sizeof(cwd))) cwd[0] = '\0';
    // The sum must stay below size to leave room for the ending zero. With 255 bytes and the 22
    // characters of the script suffix, a folder of 232 still fits and one of 233 is dropped.
    if (std::strlen(cwd) + std::strlen(suffix) >= size) cwd[0] = '\0';
    std::snprintf(out, size, "%s%s", cwd, suffix);
}

// Text 3029 or 3030 formatted with the three parts of the version and the failing step's message.
void ReportLoadFailure(int text, const uint16_t version[3], const char* message) {
    const int64_t parts[3] = {version[0], version[1], version[2]};
    std::string line = FormatTextNameNumbers(g_TextTable.GetText(text), message ? message : "", parts, 3);
    // The box takes at most 511 bytes of it; a longer text is cut there.
    if (line.size() > 511) line.resize(511);
    OpenShopCommonBoxText(3028, line.c_str());
}

}  // namespace

CInGameShopSystem* CInGameShopSystem::GetInstance() {
    static CInGameShopSystem instance;
    return &instance;
}

// Announced and loaded versions start out equal, so comparing them alone would say that nothing is
// needed; the two tried flags make the first download happen all the same.
CInGameShopSystem::CInGameShopSystem() {
    for (int i = 0; i < 3; ++i) {
        m_wScriptVer[i] = m_wBannerVer[i] = m_wLoadedScriptVer[i] = m_wLoadedBannerVer[i] = 65535;
    }
}

CInGameShopSystem::~CInGameShopSystem() { ClearLists(); }

void CInGameShopSystem::SetScriptVersion(uint16_t v1, uint16_t v2, uint16_t v3) {
    m_wScriptVer[0] = v1;
    m_wScriptVer[1] = v2;
    m_wScriptVer[2] = v3;
}

void CInGameShopSystem::SetBannerVersion(uint16_t v1, uint16_t v2, uint16_t v3) {
    m_wBannerVer[0] = v1;
    m_wBannerVer[1] = v2;
    m_wBannerVer[2] = v3;
}

// True until a load was tried, and afterwards while the announced version differs from the loaded
// one. A failed load does not touch the loaded version, so a newly announced one keeps being asked
// for.
bool CInGameShopSystem::IsScriptDownload() const {
    return !(m_bScriptDownloadTried && SameVersion(m_wLoadedScriptVer, m_wScriptVer));
}

bool CInGameShopSystem::IsBannerDownload() const {
    return !(m_bBannerDownloadTried && SameVersion(m_wLoadedBannerVer, m_wBannerVer));
}

bool CInGameShopSystem::ScriptDownload() {
    m_bScriptDownloadTried = true;
    MakeLocalPath(m_szScriptLocalPath, sizeof(m_szScriptLocalPath), "\\data\\InGameShopScript");
    CopyText(m_szScriptServer, sizeof(m_szScriptServer), g_szShopFileServer);
    CopyText(m_szScriptRemotePath, sizeof(m_szScriptRemotePath), "/Global/Payment/ProductTransfer");
    SetListManagerInfo(1, m_szScriptServer, "", "", m_szScriptRemotePath, m_szScriptLocalPath, m_wScriptVer[0],
                       m_wScriptVer[1], m_wScriptVer[2], SCRIPT_TIMEOUT_MS);
    SetPort(g_wShopFileServerPort);
    // Drops a retry left from an earlier call; otherwise RetryListFiles could go on with it after
    // this fetch has failed.
    m_bListRetryPending = false;
    if (!FetchScriptList(false)) return FinishScriptLoad(GetResult());
    const ResultInfo result = LoadScript(false);
    // A closed file is not yet a failure: no box is shown, and availability and list pointers stay
    // as they were. The clock starts here, so the first retry comes LIST_OPEN_RETRY_MS later at
    // the earliest.
    if (IsListFileClosed()) {
        m_bListRetryPending = true;
        m_iListRetries = 0;
        m_dwListRetryFrom = platform::GetTickCount();
        return false;
    }
    return FinishScriptLoad(result);
}

bool CInGameShopSystem::RetryListFiles() {
    if (!m_bListRetryPending) return false;
    const uint32_t now = platform::GetTickCount();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x54 it gives 100,
    // which is due.
    if (now - m_dwListRetryFrom < LIST_OPEN_RETRY_MS) return false;
    ++m_iListRetries;
    m_dwListRetryFrom = now;
    // Only the loading is repeated; the fetch had already succeeded when the retry was set up.
    const ResultInfo result = LoadScript(false);
    // Retries 1 to 9 keep waiting while the file is closed. The tenth falls through, and
    // FinishScriptLoad then gets the result of that last attempt.
    if (IsListFileClosed() && m_iListRetries < LIST_OPEN_RETRIES) return false;
    m_bListRetryPending = false;
    return FinishScriptLoad(result);
}

bool CInGameShopSystem::FinishScriptLoad(const ResultInfo& result) {
    if (result.IsSuccess()) {
        std::copy(m_wScriptVer, m_wScriptVer + 3, m_wLoadedScriptVer);
        SetShopAvailable();
        // These pointers lead into m_pShopList's lists; this class drops them by setting null and
        // does not delete them.
        m_pCategoryList = m_pShopList->GetCategoryList();
        m_pPackageList = m_pShopList->GetPackageList();
        m_pProductList = m_pShopList->GetProductList();
        return true;
    }
    DeleteLocalFiles();
    // With null pointers, BuildCategoryTabs, SelectCategory and SelectSubCategory stop early
    // instead of reading lists of a failed load.
    m_pCategoryList = nullptr;
    m_pPackageList = nullptr;
    m_pProductList = nullptr;
    SetShopUnavailable();
    ReportLoadFailure(3029, m_wScriptVer, result.GetMessage());
    return false;
}

bool CInGameShopSystem::BannerDownload() {
    m_bBannerDownloadTried = true;
    MakeLocalPath(m_szBannerLocalPath, sizeof(m_szBannerLocalPath), "\\data\\InGameShopBanner");
    CopyText(m_szBannerServer, sizeof(m_szBannerServer), g_szShopFileServer);
    CopyText(m_szBannerRemotePath, sizeof(m_szBannerRemotePath), "/Global/Payment/BannerTransfer");
    m_BannerListManager.SetListManagerInfo(1, m_szBannerServer, "", "", m_szBannerRemotePath, m_szBannerLocalPath,
                                           m_wBannerVer[0], m_wBannerVer[1], m_wBannerVer[2], BANNER_TIMEOUT_MS);
    m_BannerListManager.SetPort(g_wShopFileServerPort);
    const ResultInfo result = m_BannerListManager.LoadScriptList(false);
    if (result.IsSuccess()) {
        std::copy(m_wBannerVer, m_wBannerVer + 3, m_wLoadedBannerVer);
        m_pBannerList = m_BannerListManager.GetBannerInfoList();
        m_pBannerList->SetFirst();
        // The first banner of the list becomes the current one. When there is none, the result is
        // false without a failure box, and the version still counts as loaded.
        m_bBannerLoaded = m_pBannerList->GetNext(&m_CurrentBanner);
        return m_bBannerLoaded;
    }
    m_pBannerList = nullptr;
    m_bBannerLoaded = false;
    ReportLoadFailure(3030, m_wBannerVer, result.GetMessage());
    return false;
}

void CInGameShopSystem::ClearLists() {
    m_listDisplayPackage.clear();
    m_listScriptPackage.clear();
    m_listServerPackage.clear();
    m_listMainTabName.clear();
    m_listSubCategoryName.clear();
    // Must never be null, because GetPageCount and ShowPage use it unchecked.
    m_pCurrentPackageList = &m_listScriptPackage;
    m_pCategoryList = nullptr;
    m_pPackageList = nullptr;
    m_pProductList = nullptr;
}

// Unlike ClearLists, this keeps the pointers to the loaded lists, so the tabs can be rebuilt
// without another download.
void CInGameShopSystem::Reset() {
    m_listDisplayPackage.clear();
    m_listScriptPackage.clear();
    m_listServerPackage.clear();
    m_listMainTabName.clear();
    m_listSubCategoryName.clear();
    m_pCurrentPackageList = &m_listScriptPackage;
    for (double& value : m_dCashValue) value = 0.0;
    m_iCurrentPage = 1;
    m_iServerPackageCount = 0;
    m_bServerListMode = false;
    m_bOpenRequested = false;
    BuildCategoryTabs();
}

void CInGameShopSystem::BuildCategoryTabs() {
    m_mapMainTab.clear();
    m_listMainTabName.clear();
    if (!m_pCategoryList) return;
    m_pCategoryList->SetFirst();
    CShopCategory category;
    int index = 0;
    while (m_pCategoryList->GetNext(&category)) {
        if (category.m_iMainTab != 1) continue;
        // Tabs are numbered without gaps over the main categories, in step with the names. If 10
        // and 12 are main and 11 is not, tab 0 is 10 and tab 1 is 12.
        m_mapMainTab[index++] = category.m_iCategorySeq;
        m_listMainTabName.emplace_back(category.m_szCategoryName);
    }
}

// Gives -1 without categories or tabs and -2 for an unknown tab; SelectCategory refuses both as
// negative.
int CInGameShopSystem::FindCategoryByTab(int tab) const {
    if (!m_pCategoryList || m_mapMainTab.empty()) return -1;
    const auto it = m_mapMainTab.find(tab);
    return it == m_mapMainTab.end() ? -2 : it->second;
}

bool CInGameShopSystem::SelectCategory(int tab) {
    const int id = FindCategoryByTab(tab);
    if (id < 0 || !m_pCategoryList->GetCategory(id, &m_SelectedCategory)) return false;
    m_listSubCategoryName.clear();
    for (int32_t child : m_SelectedCategory.m_vecChildSeq) {
        CShopCategory sub;
        if (m_pCategoryList->GetCategory(child, &sub)) m_listSubCategoryName.emplace_back(sub.m_szCategoryName);
    }
    return true;
}

// The index counts the children of the category that SelectCategory chose last. The shown page is
// emptied first, so a refused index leaves no packages of the previous choice on display.
bool CInGameShopSystem::SelectSubCategory(int index) {
    m_listDisplayPackage.clear();
    if (!m_pCategoryList || index < 0 || index >= static_cast<int>(m_SelectedCategory.m_vecChildSeq.size())) {
        return false;
    }
    if (!m_pCategoryList->GetCategory(m_SelectedCategory.m_vecChildSeq[index], &m_SelectedSubCategory)) return false;
    if (m_SelectedCategory.m_iCategoryCode == SERVER_LIST_CATEGORY_CODE &&
        m_SelectedSubCategory.m_iCategoryCode == SERVER_LIST_CATEGORY_CODE) {
        m_bServerListMode = true;
        m_pCurrentPackageList = &m_listServerPackage;
        // True here means only that the packages were asked for. The page stays empty and
        // IsListReady false until AddServerPackages has counted the last one.
        SendRequestIGSPackageList(m_SelectedSubCategory.m_iCategorySeq);
        m_bServerListPending = true;
        return true;
    }
    m_bServerListMode = false;
    m_pCurrentPackageList = &m_listScriptPackage;
    m_listScriptPackage.clear();
    CShopPackage package;
    for (int32_t seq : m_SelectedSubCategory.m_vecPackageSeq) {
        // The first number that the package list does not know ends the filling.
        if (!m_pPackageList || !m_pPackageList->GetPackage(seq, &package)) break;
        m_listScriptPackage.push_back(package);
    }
    FirstPage();
    return true;
}

int CInGameShopSystem::GetPageCount() const {
    const int size = static_cast<int>(m_pCurrentPackageList->size());
    // Rounds up: 9 packages give 17 / 9 = 1 page and 10 give 18 / 9 = 2. An empty list gives 0,
    // raised to 1 below.
    const int pages = (size + SHOP_PACKAGES_PER_PAGE - 1) / SHOP_PACKAGES_PER_PAGE;
    return pages < 1 ? 1 : pages;
}

void CInGameShopSystem::FirstPage() {
    m_iCurrentPage = 1;
    ShowPage(1);
}

void CInGameShopSystem::NextPage() {
    if (m_iCurrentPage >= GetPageCount()) return;
    ShowPage(++m_iCurrentPage);
}

void CInGameShopSystem::PrevPage() {
    if (m_iCurrentPage < 2) return;
    ShowPage(--m_iCurrentPage);
}

void CInGameShopSystem::ShowPage(int page) {
    m_listDisplayPackage.clear();
    auto it = m_pCurrentPackageList->begin();
    const size_t skip = static_cast<size_t>(page - 1) * SHOP_PACKAGES_PER_PAGE;
    // Keeps std::advance from running past the end, also for an empty list. Page 2 of 12 packages
    // skips 9 and copies the other 3.
    if (skip >= m_pCurrentPackageList->size()) return;
    std::advance(it, skip);
    for (int n = 0; n < SHOP_PACKAGES_PER_PAGE && it != m_pCurrentPackageList->end(); ++n, ++it) {
        m_listDisplayPackage.push_back(*it);
    }
}

// The pointer leads into the shown page and dies when that list is cleared, as each page change
// does.
const CShopPackage* CInGameShopSystem::GetDisplayPackage(int index) const {
    if (index < 0 || index >= GetDisplayCount()) return nullptr;
    auto it = m_listDisplayPackage.begin();
    std::advance(it, index);
    return &*it;
}

uint16_t CInGameShopSystem::GetDisplayItemCode(int index) const {
    const CShopPackage* package = GetDisplayPackage(index);
    return package ? static_cast<uint16_t>(std::atoi(package->m_szItemCode)) : 0xFFFF;
}

void CInGameShopSystem::SetServerPackageCount(int count) {
    m_listServerPackage.clear();
    m_listDisplayPackage.clear();
    m_iServerPackageCount = count;
    m_iServerPackageReceived = 0;
    // With nothing announced, no package would ever end the wait.
    if (count <= 0) m_bServerListPending = false;
}

void CInGameShopSystem::AddServerPackages(const int32_t* packages, int count) {
    CShopPackage package;
    for (int i = 0; i < count; ++i) {
        if (m_pPackageList && m_pPackageList->GetPackage(packages[i], &package)) m_listServerPackage.push_back(package);
        // Unknown numbers count as received too, or the announced total would never be reached.
        // With 3 announced and one unknown, two are listed and the third still ends the wait. The
        // numbers may come over several calls.
        if (++m_iServerPackageReceived == m_iServerPackageCount) {
            FirstPage();
            m_bServerListPending = false;
            return;
        }
    }
}
