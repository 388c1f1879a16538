// The in-game shop window (interface 66): tabs, the package grid and its pages, cash, banner, storage list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"

// One row of the storage or gift list.
struct IGS_StorageItem {
    int32_t m_iStorageSeq = 0;
    int32_t m_iStorageItemSeq = 0;
    int32_t m_iStorageGroupCode = 0;
    int32_t m_iPackageSeq = 0;
    int32_t m_iProductSeq = 0;
    int32_t m_iCashPoint = 0;
    uint8_t m_byItemType = 0;
    std::string m_strName;
    std::string m_strPrice;
    std::string m_strPeriod;
    std::string m_strSender;
    std::string m_strMessage;
};

constexpr int SHOP_WINDOW_WIDTH = 640;
constexpr int SHOP_WINDOW_HEIGHT = 429;

class CNewUIInGameShop : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUIInGameShop();
    ~CNewUIInGameShop() override;
    int GetInterfaceId() const override { return 66; }
    float GetLayerDepth() override { return 10.08f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    void Release() override;

    // Whether the shop may open now: not while moving, only in a safe zone or a town.
    static bool IsInGameShopOpen();
    bool IsShopVisible() const;
    bool IsInShopArea(int x, int y) const;

    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    void SetBanner(const char* imagePath, const char* link);
    void ReleaseBanner();
    bool IsBannerShown() const { return m_bBannerShown; }
    bool IsBannerClickable() const { return m_bBannerClickable; }

    // Storage list: the header of the page that follows, then its rows.
    void SetStorageListInfo(int first, int rowCount, int pageCount, int currentPage);
    void AddStorageItem(int32_t v1, int32_t v2, int32_t v3, int32_t package, int32_t product, int32_t cash,
                        uint8_t kind, const char* sender, const char* message);
    uint8_t GetStorageKindCode() const;
    void SendRequestStorageList();
    void PrevStoragePage();
    void NextStoragePage();
    void ClearStorageList();
    void SelectStorageTab(int tab);
    const std::vector<IGS_StorageItem>& GetStorageRows() const { return m_StorageRows; }
    int GetStoragePage() const { return m_iStorageCurrentPage; }
    int GetStoragePageCount() const { return m_iStoragePageCount; }
    // The page announced more rows than arrived.
    bool IsStoragePageIncomplete() const { return static_cast<int>(m_StorageRows.size()) < m_iStorageRowCount; }

    // Presses of the player, as the buttons do them.
    void CloseByPlayer();

private:
    void SetButtonInfo();
    bool ProcessButtons();
    bool ProcessBannerClick();

    VORN3B::CNewUIButton m_PackageButton[9];
    VORN3B::CNewUIButton m_BtnGift, m_BtnCash, m_BtnRefresh, m_BtnUseStorage, m_BtnPrevPage, m_BtnNextPage,
        m_BtnClose, m_BtnStoragePrev, m_BtnStorageNext;
    int m_iMainTab = 0;
    int m_iSubTab = 0;
    int m_iStorageTab = 0;
    bool m_bImagesLoaded = false;
    bool m_bBannerShown = false;
    bool m_bBannerClickable = false;
    char m_szBannerLink[2084] = "";
    int m_iStorageFirst = 0;
    int m_iStorageRowCount = 0;
    int m_iStoragePageCount = 0;
    int m_iStorageCurrentPage = 0;
    std::vector<IGS_StorageItem> m_StorageRows;
};

// Registers the window's step with the window system (start-up).
void RegisterInGameShopWindow();
// The shop button or hot key: asks, loads the lists, then opens (or closes) the shop; false when the
// shop may not open or its lists did not load.
bool ToggleInGameShop(bool handBanner);
