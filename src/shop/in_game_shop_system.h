// The shop's state between the server, the downloaded lists and the window: versions, loads, cash, pages.
#pragma once
#include "shop/shop_banners.h"
#include "shop/shop_list_files.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

// Host of the shop's file server (at most 19 characters) and its port; both sets come from it. The sample
// dev server's by default; config.ini's ShopServer and ShopPort name another.
extern char g_szShopFileServer[20];
extern uint16_t g_wShopFileServerPort;

constexpr int SHOP_PACKAGES_PER_PAGE = 9;
constexpr int LIST_OPEN_RETRIES = 10;
constexpr uint32_t LIST_OPEN_RETRY_MS = 100;

class CInGameShopSystem : public CShopListManager {
public:
    // The client's one shop; another instance is only a scratch copy (tests).
    static CInGameShopSystem* GetInstance();
    CInGameShopSystem();
    ~CInGameShopSystem() override;

    void SetScriptVersion(uint16_t v1, uint16_t v2, uint16_t v3);
    void SetBannerVersion(uint16_t v1, uint16_t v2, uint16_t v3);
    bool IsScriptDownload() const;
    bool IsBannerDownload() const;
    // Loads the script set; false also while a list file that did not open waits for RetryListFiles.
    bool ScriptDownload();
    bool BannerDownload();
    // A list file that did not open is opened again from the shop's tick, LIST_OPEN_RETRIES times at the
    // most, LIST_OPEN_RETRY_MS apart on the game's clock; the game thread never waits for it.
    bool IsListRetryPending() const { return m_bListRetryPending; }
    // One tick: when a retry is due, the files are loaded once more; true when the lists came on this tick.
    // After the last retry the load fails as a load whose file stayed closed.
    bool RetryListFiles();

    bool IsShopAvailable() const { return !m_bShopUnavailable; }
    void SetShopAvailable() { m_bShopUnavailable = false; }
    void SetShopUnavailable() { m_bShopUnavailable = true; }
    void SetOpenRequested(bool requested) { m_bOpenRequested = requested; }
    bool IsOpenRequested() const { return m_bOpenRequested; }

    void SetCashValue1(double v) { m_dCashValue[0] = v; }
    void SetCashValue2(double v) { m_dCashValue[1] = v; }
    void SetCashValue3(double v) { m_dCashValue[2] = v; }
    void SetCashValue4(double v) { m_dCashValue[3] = v; }
    void SetCashValue5(double v) { m_dCashValue[4] = v; }
    double GetCashValue1() const { return m_dCashValue[0]; }
    double GetCashValue2() const { return m_dCashValue[1]; }
    double GetCashValue3() const { return m_dCashValue[2]; }
    double GetCashValue4() const { return m_dCashValue[3]; }
    double GetCashValue5() const { return m_dCashValue[4]; }

    const char* GetBannerImagePath() const { return m_bBannerLoaded ? m_CurrentBanner.m_szImagePath : nullptr; }
    const char* GetBannerLinkUrl() const { return m_bBannerLoaded ? m_CurrentBanner.m_szLinkUrl : nullptr; }
    bool IsBannerLoaded() const { return m_bBannerLoaded; }
    const uint16_t* GetScriptVersion() const { return m_wScriptVer; }
    const uint16_t* GetBannerVersion() const { return m_wBannerVer; }
    const uint16_t* GetLoadedScriptVersion() const { return m_wLoadedScriptVer; }
    const uint16_t* GetLoadedBannerVersion() const { return m_wLoadedBannerVer; }

    void Reset();
    void ClearLists();

    // Main tabs: the main categories in ascending id; their children are the sub-category tabs.
    void BuildCategoryTabs();
    int GetMainTabCount() const { return static_cast<int>(m_mapMainTab.size()); }
    const std::list<std::string>& GetMainTabNames() const { return m_listMainTabName; }
    const std::list<std::string>& GetSubCategoryNames() const { return m_listSubCategoryName; }
    bool SelectCategory(int tab);
    bool SelectSubCategory(int index);
    bool IsServerListMode() const { return m_bServerListMode; }

    // Pages of the current package list, nine packages a page, from 1.
    int GetPageCount() const;
    int GetCurrentPage() const { return m_iCurrentPage; }
    void FirstPage();
    void PrevPage();
    void NextPage();
    int GetDisplayCount() const { return static_cast<int>(m_listDisplayPackage.size()); }
    const CShopPackage* GetDisplayPackage(int index) const;
    // The item drawn for the page's package: its item code read as a number; 0xFFFF past the last.
    uint16_t GetDisplayItemCode(int index) const;

    // A server-listed category: the count announced, then the package numbers as they come.
    void SetServerPackageCount(int count);
    void AddServerPackages(const int32_t* packages, int count);
    bool IsListReady() const { return !m_bServerListPending; }

    // One number and one text of a product or package by kind (1 period, 3 quantity, 4 price, 5 item
    // code, 6 name ...); when nothing answers, -1 and an empty text.
    static bool FormatProductInfo(const CShopProduct& product, int kind, int* number, std::string* text);
    bool GetProductText(int32_t productKey, int kind, int* number, std::string* text);
    bool GetProductTextByOption(int32_t productKey, int32_t option, int kind, int* number, std::string* text);
    bool GetPackageText(int32_t packageKey, int kind, int* number, std::string* text) const;
    void ClearListPending() { m_bServerListPending = false; }

private:
    // A finished script load: the lists and the shop open, or the files forgotten and the failure shown.
    bool FinishScriptLoad(const ResultInfo& result);
    void ShowPage(int page);
    int FindCategoryByTab(int tab) const;

    CBannerListManager m_BannerListManager;
    uint16_t m_wScriptVer[3];
    uint16_t m_wBannerVer[3];
    uint16_t m_wLoadedScriptVer[3];
    uint16_t m_wLoadedBannerVer[3];
    char m_szScriptServer[20] = "";
    char m_szBannerServer[20] = "";
    char m_szScriptRemotePath[255] = "";
    char m_szScriptLocalPath[255] = "";
    char m_szBannerRemotePath[255] = "";
    char m_szBannerLocalPath[255] = "";
    CShopCategory m_SelectedCategory;
    CShopCategory m_SelectedSubCategory;
    CBannerInfo m_CurrentBanner;
    int32_t m_iCurrentPage = 1;
    std::map<int32_t, int32_t> m_mapMainTab;
    std::list<CShopPackage> m_listDisplayPackage;
    std::list<CShopPackage> m_listScriptPackage;
    std::list<CShopPackage> m_listServerPackage;
    std::list<CShopPackage>* m_pCurrentPackageList = &m_listScriptPackage;
    std::list<std::string> m_listMainTabName;
    std::list<std::string> m_listSubCategoryName;
    CShopCategoryList* m_pCategoryList = nullptr;
    CShopPackageList* m_pPackageList = nullptr;
    CShopProductList* m_pProductList = nullptr;
    CBannerInfoList* m_pBannerList = nullptr;
    double m_dCashValue[5] = {};
    bool m_bServerListPending = false;
    bool m_bOpenRequested = false;
    bool m_bServerListMode = false;
    int32_t m_iServerPackageCount = 0;
    int32_t m_iServerPackageReceived = 0;
    bool m_bShopUnavailable = true;
    bool m_bBannerLoaded = false;
    bool m_bScriptDownloadTried = false;
    bool m_bListRetryPending = false;
    int m_iListRetries = 0;
    uint32_t m_dwListRetryFrom = 0;  // the game clock at the last open
    bool m_bBannerDownloadTried = false;
};

// The shop's notice box with a title and a text from the text table.
void OpenShopCommonBox(int titleText, int messageText);
void OpenShopCommonBoxText(int titleText, const char* message);
