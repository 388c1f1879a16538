// The in-game shop window (interface 66): tabs, the package grid and its pages, cash, banner, storage list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/classic/shop_list_boxes.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_radio_button.h"
#include "ui/framework/window_image_set.h"

constexpr int SHOP_WINDOW_WIDTH = 640;
constexpr int SHOP_WINDOW_HEIGHT = 429;

class CNewUIInGameShop : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUIInGameShop();
    ~CNewUIInGameShop() override;
    int GetInterfaceId() const override { return 66; }
    float GetLayerDepth() override { return 10.08f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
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
    // The shown packages' items, each in its slot of the grid, over the window.
    void RenderItems();

    void SetBanner(const char* imagePath, const char* link);
    void ReleaseBanner();
    bool IsBannerShown() const { return m_bBannerShown; }
    bool IsBannerClickable() const { return m_bBannerClickable; }

    // Storage list: the header of the page that follows, then its rows.
    void SetStorageListInfo(int kind, int rowCount, int pageCount, int currentPage);
    void AddStorageItem(int32_t v1, int32_t v2, int32_t v3, int32_t package, int32_t product, int32_t cash,
                        uint8_t kind, const char* sender, const char* message);
    uint8_t GetStorageKindCode() const;
    // After a use: the page again, or the one before when its only row went.
    void SendRequestStorageList();
    void PrevStoragePage();
    void NextStoragePage();
    void ClearStorageList();
    void SelectStorageTab(int tab);
    CUIInGameShopListBox& GetStorageListBox() { return m_StorageListBox; }
    int GetStoragePage() const { return m_iStorageCurrentPage; }
    int GetStoragePageCount() const { return m_iStoragePageCount; }
    // The page announced more rows than arrived.
    bool IsStoragePageIncomplete() const { return m_iStorageReceived < m_iStorageRowCount; }
    // The use button: the chosen row's box.
    void UseSelectedStorageItem();

    // Presses of the player, as the buttons do them.
    void CloseByPlayer();

private:
    void SetButtonInfo();
    void RebuildCategoryTabs();
    void RebuildSubCategoryTabs();
    bool ProcessButtons();
    bool ProcessBannerClick();

    VORN3B::CNewUIRadioGroupButton m_CategoryTab, m_SubCategoryTab, m_StorageTab;
    VORN3B::CNewUIButton m_PackageButton[9];
    VORN3B::CNewUIButton m_BtnGift, m_BtnCash, m_BtnRefresh, m_BtnUseStorage, m_BtnPrevPage, m_BtnNextPage,
        m_BtnClose, m_BtnStoragePrev, m_BtnStorageNext;
    int m_iStorageTab = 0;
    VORN3B::CWindowImageSet m_Images;
    bool m_bBannerShown = false;
    bool m_bBannerClickable = false;
    char m_szBannerLink[2084] = "";
    void RequestStoragePage(int page);
    void CountStorageRow();
    int m_iStorageKind = 0;
    int m_iStorageRowCount = 0;
    int m_iStoragePageCount = 0;
    int m_iStorageCurrentPage = 0;
    int m_iStorageSelectLine = 0;
    int m_iStorageReceived = 0;
    bool m_bStorageReload = false;
    CUIInGameShopListBox m_StorageListBox;
    // The window's models in the 3D pass (a window's own IsVisible is another one).
    class ItemModels : public VORN3B::INewUI3DRenderObj {
    public:
        explicit ItemModels(CNewUIInGameShop* shop) : m_pShop(shop) {}
        void Render3D() override { m_pShop->RenderItems(); }
        bool IsVisible() override { return m_pShop->IsShopVisible(); }

    private:
        CNewUIInGameShop* m_pShop;
    };
    ItemModels m_ItemModels{this};
    VORN3B::CWindowModelPlace m_ModelPlace;
};

// Registers the window's step with the window system (start-up).
void RegisterInGameShopWindow();
// The shop button or hot key: asks, loads the lists, then opens (or closes) the shop; false when the
// shop may not open or its lists did not load. A list file that did not open yet takes the press and
// leaves the opening to ProcessInGameShop.
bool ToggleInGameShop();
// The shop's step of the game's tick: a list file that did not open is tried again when due; once the
// lists load, the opening the player asked for goes on.
void ProcessInGameShop();
