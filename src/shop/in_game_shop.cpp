// The in-game shop window: opening check, opening and closing, drawing, clicks and the storage rows.
#include "shop/in_game_shop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <vector>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_purchase_boxes.h"
#include "shop/shop_requests.h"
#include "shop/shop_storage_boxes.h"
#include "items/number_format.h"
#include "shop/web_pages.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

namespace {

// Drives the shop window: package offers with category tabs, and a paged storage list beside them.
// What is on offer comes from the CInGameShopSystem singleton, which click handling and drawing
// both read by display index. UpdateMouseEvent passes clicks to ProcessButtons, which changes the
// shown category or page, opens a box or sends a request. A storage page is filled by
// SetStorageListInfo and then one AddStorageItem per row; the m_iStorage fields carry row count,
// page and wanted selection between these calls, so that order matters.
enum : int {
    TEX_CLOSE = 31367,
    TEX_BACK = 32328,
    TEX_SUB_TAB = 32329,
    TEX_DECO_CENTER = 32330,
    TEX_DECO_DOWN = 32331,
    TEX_STORAGE_TAB = 32332,
    TEX_STORAGE_TAB_ON = 32333,
    TEX_MAIN_TAB = 32334,
    TEX_GIFT = 32335,
    TEX_CASH = 32336,
    TEX_RESET = 32337,
    TEX_BUY = 32338,
    TEX_EMPTY_SLOT = 32339,
    TEX_PAGE_LEFT = 32340,
    TEX_PAGE_RIGHT = 32341,
    TEX_STORAGE_PAGE = 32342,
    TEX_STORAGE_LEFT = 32343,
    TEX_STORAGE_RIGHT = 32344,
    BANNER_TEXTURE_ID = 32349,
};

// Create loads these pictures and VisitPictures reports the same table, so a texture added here is
// covered in both. The banner has an id but no row, since its path is known only when SetBanner
// runs.
const WindowImage kImages[] = {
    {TEX_CLOSE, "Interface\\newui_exit_00.tga"},
    {TEX_BACK, "Interface\\InGameShop\\Ingame_shopback.jpg"},
    {TEX_SUB_TAB, "Interface\\InGameShop\\Ingame_Bt01.tga"},
    {TEX_DECO_CENTER, "Interface\\InGameShop\\Ingame_Deco_Center.tga"},
    {TEX_DECO_DOWN, "Interface\\InGameShop\\Ingame_Deco_Dn.tga"},
    {TEX_STORAGE_TAB, "Interface\\InGameShop\\ingame_Tab01.tga"},
    {TEX_STORAGE_TAB_ON, "Interface\\InGameShop\\ingame_Tab02.tga"},
    {TEX_MAIN_TAB, "Interface\\InGameShop\\Ingame_Tab_Up.tga"},
    {TEX_GIFT, "Interface\\InGameShop\\Ingame_Bt_Gift.tga"},
    {TEX_CASH, "Interface\\InGameShop\\Ingame_Bt_Cash.tga"},
    {TEX_RESET, "Interface\\InGameShop\\Ingame_Bt_Reset.tga"},
    {TEX_BUY, "Interface\\InGameShop\\Ingame_Bt03.tga"},
    {TEX_EMPTY_SLOT, "Interface\\InGameShop\\Ingame_Itembox_logo.tga"},
    {TEX_PAGE_LEFT, "Interface\\InGameShop\\ingame_Bt_page_L.tga"},
    {TEX_PAGE_RIGHT, "Interface\\InGameShop\\ingame_Bt_page_R.tga"},
    {TEX_STORAGE_PAGE, "Interface\\InGameShop\\IGS_Storage_Page.tga"},
    {TEX_STORAGE_LEFT, "Interface\\InGameShop\\IGS_Storage_Page_Left.tga"},
    {TEX_STORAGE_RIGHT, "Interface\\InGameShop\\IGS_Storage_Page_Right.tga"},
};

constexpr int GL_LINEAR_FILTER = 0x2601;
constexpr int GL_CLAMP_EDGE = 0x812F;
constexpr int SHOP_SOUND = 25;

constexpr int MAIN_TAB_X = 95, MAIN_TAB_W = 76, MAIN_TAB_H = 23, MAIN_TAB_GAP = 1;
// Tabs follow each other at height plus gap, 27 + 6 = 33, so the third one starts at y 97. Render
// places its decorations from the same constants, which keeps them in line when the layout moves.
constexpr int SUB_TAB_X = 13, SUB_TAB_Y = 31, SUB_TAB_W = 73, SUB_TAB_H = 27, SUB_TAB_GAP = 6;
constexpr int STORAGE_TAB_X = 486, STORAGE_TAB_Y = 208, STORAGE_TAB_W = 49, STORAGE_TAB_H = 20, STORAGE_TAB_GAP = -2;
constexpr int BANNER_X = 482, BANNER_Y = 133, BANNER_W = 153, BANNER_H = 63;
// Just above the window's own depth, under the message boxes.
constexpr float ITEM_MODEL_DEPTH = 10.09f;

// Caption and tooltip are text table numbers, and 0 leaves that part out.
void SetupButton(VORN3B::CNewUIButton& button, int texture, int x, int y, int w, int h, int caption, int tooltip) {
    button.ClearImageStates();
    button.SetImageStates(true, texture, true, false, false);
    button.SetButtonRect(x, y, w, h, w, h, 0);
    if (caption) {
        button.ChangeText(g_TextTable.GetText(caption));
        button.SetCaptionOffset(0, -1);
    }
    if (tooltip) button.SetToolTipText(g_TextTable.GetText(tooltip), true);
}

std::vector<std::string> Names(const std::list<std::string>& names) { return {names.begin(), names.end()}; }

void DrawText(int x, int y, const char* text, int width, int align, uint32_t colour, bool bold) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    if (!renderer || !text) return;
    renderer->SetFont(bold ? g_hFontBold : g_hFontNormal);
    renderer->SetBgColor(0);
    renderer->SetTextColor(colour);
    renderer->RenderText(x, y, text, width, 0, align);
}

constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t PRICE_COLOUR = 0xFFA1EEFFu;  // (255, 238, 161) in the renderer's ABGR order

}  // namespace

CNewUIInGameShop::CNewUIInGameShop() = default;

CNewUIInGameShop::~CNewUIInGameShop() { Release(); }

bool CNewUIInGameShop::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    SetButtonInfo();
    m_ModelPlace.Take(&m_ItemModels, ITEM_MODEL_DEPTH);
    return true;
}

void CNewUIInGameShop::Release() {
    m_Images.Unload();
    m_ModelPlace.Give(&m_ItemModels);
    ReleaseBanner();
    ClearStorageList();
    CNewUIEmptyWindow::Release();
}

void CNewUIInGameShop::SetButtonInfo() {
    for (int i = 0; i < 9; ++i) {
        // Three columns 122 apart and three rows 121 apart: button 5 is column 2, row 1, at x 406
        // and y 247. Render and RenderItems use the same steps, so the grid has to be changed in
        // all of them together.
        SetupButton(m_PackageButton[i], TEX_BUY, 162 + (i % 3) * 122, 126 + (i / 3) * 121, 52, 26, 2886, 0);
    }
    SetupButton(m_BtnGift, TEX_GIFT, 519, 94, 25, 25, 0, 2939);
    SetupButton(m_BtnCash, TEX_CASH, 546, 94, 25, 25, 0, 2940);
    SetupButton(m_BtnRefresh, TEX_RESET, 573, 94, 25, 25, 0, 2941);
    SetupButton(m_BtnUseStorage, TEX_BUY, 572, 396, 52, 26, 2887, 0);
    SetupButton(m_BtnPrevPage, TEX_PAGE_LEFT, 231, 397, 20, 23, 0, 0);
    SetupButton(m_BtnNextPage, TEX_PAGE_RIGHT, 307, 397, 20, 23, 0, 0);
    SetupButton(m_BtnClose, TEX_CLOSE, 484, 392, 36, 29, 0, 1002);
    SetupButton(m_BtnStoragePrev, TEX_STORAGE_LEFT, 500, 369, 20, 22, 0, 0);
    SetupButton(m_BtnStorageNext, TEX_STORAGE_RIGHT, 596, 369, 20, 22, 0, 0);
    m_StorageTab.CreateButtons(2, TEX_STORAGE_TAB, false);
    m_StorageTab.SetButtonsPos(true, STORAGE_TAB_X, STORAGE_TAB_Y, STORAGE_TAB_W, STORAGE_TAB_H, STORAGE_TAB_GAP);
    m_StorageTab.SetImageOf(0, VORN3B::TEXTURE_FAILED_PICTURE, 0, 0);
    m_StorageTab.SetImageOf(1, VORN3B::TEXTURE_FAILED_PICTURE, 0, 0);
    m_StorageTab.SetImageOf(1, TEX_STORAGE_TAB_ON, 1, 0);
    m_StorageTab.SetButtonTexts({g_TextTable.GetText(2888), g_TextTable.GetText(2889)});
    m_StorageTab.SetFont(g_hFontNormal);
    m_StorageTab.SelectButton(0);
}

// Reads the main tabs from the shop system and goes back to the first one, so the shop's own
// category has to be 0 at this point, as OpeningProcess arranges.
void CNewUIInGameShop::RebuildCategoryTabs() {
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    m_CategoryTab.CreateButtons(shop->GetMainTabCount(), TEX_MAIN_TAB, false);
    m_CategoryTab.SetButtonsPos(true, MAIN_TAB_X, 0, MAIN_TAB_W, MAIN_TAB_H, MAIN_TAB_GAP);
    m_CategoryTab.SetButtonTexts(Names(shop->GetMainTabNames()));
    m_CategoryTab.SetFont(g_hFontBold);
    m_CategoryTab.SelectButton(0);
}

// The names depend on the chosen main category, so SelectCategory has to run first. Count and
// captions come from the same list and therefore agree.
void CNewUIInGameShop::RebuildSubCategoryTabs() {
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    m_SubCategoryTab.CreateButtons(static_cast<int>(shop->GetSubCategoryNames().size()), TEX_SUB_TAB, false);
    m_SubCategoryTab.SetButtonsPos(false, SUB_TAB_X, SUB_TAB_Y, SUB_TAB_W, SUB_TAB_H, SUB_TAB_GAP);
    m_SubCategoryTab.SetButtonTexts(Names(shop->GetSubCategoryNames()));
    m_SubCategoryTab.SetFont(g_hFontBold);
    m_SubCategoryTab.SelectButton(0);
}

// Decides whether the shop may open now. A moving hero is refused without a message; a place that
// is neither a safe zone nor one of the four listed worlds gives text 3051, and a shop that is not
// available gives 3035. With no hero, the world alone decides about the place.
bool CNewUIInGameShop::IsInGameShopOpen() {
    if (g_pHero && g_pHero->Moving) return false;
    const int world = g_MapManager.WorldActive;
    if ((g_pHero && g_pHero->SafeZone) || world == 0 || world == 2 || world == 3 || world == 51) {
        if (CInGameShopSystem::GetInstance()->IsShopAvailable()) return true;
        OpenShopCommonBox(3028, 3035);
        return false;
    }
    OpenShopCommonBox(3028, 3051);
    return false;
}

bool CNewUIInGameShop::IsShopVisible() const {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // 66 is the window id given in RegisterInGameShopWindow; CloseByPlayer hides the window by the
    // same number.
    return ui && ui->IsVisible(66);
}

bool CNewUIInGameShop::IsInShopArea(int x, int y) const {
    return IsShopVisible() && x >= 0 && x < SHOP_WINDOW_WIDTH && y >= 0 && y < SHOP_WINDOW_HEIGHT;
}

void CNewUIInGameShop::OpeningProcess() {
    PlaySoundEffect(SHOP_SOUND);
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    // The order matters: the main category is chosen before its tabs are built, and the sub tabs
    // are built once a category is set, since both rows are filled from the shop's current state.
    shop->Reset();
    shop->SelectCategory(0);
    RebuildCategoryTabs();
    shop->SelectSubCategory(0);
    RebuildSubCategoryTabs();
    shop->ClearListPending();
}

bool CNewUIInGameShop::ClosingProcess() {
    PlaySoundEffect(SHOP_SOUND);
    // m_iStorageTab and the tab control hold the same selection and have to change together,
    // because ProcessButtons compares a click with the field. The list is emptied so that the next
    // opening does not start with old rows.
    m_iStorageTab = 0;
    m_StorageTab.SelectButton(0);
    ClearStorageList();
    return true;
}

void CNewUIInGameShop::CloseByPlayer() {
    SendRequestIGSOpen(1);
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Hide(66);
}

bool CNewUIInGameShop::UpdateKeyEvent() {
    if (IsShopVisible() && IsKeyPressed(platform::VK_ESCAPE)) {
        CloseByPlayer();
        return false;
    }
    return true;
}

bool CNewUIInGameShop::UpdateMouseEvent() {
    if (!IsShopVisible()) return true;
    m_StorageListBox.Update();
    if (ProcessButtons() || ProcessBannerClick()) return false;
    // Inside the window the mouse is kept even when nothing was hit, so false is returned; outside
    // it passes on with true.
    if (!IsMouseInRect(GetX(), GetY(), SHOP_WINDOW_WIDTH, SHOP_WINDOW_HEIGHT)) return true;
    // The right click stays in the shop and never reaches the world.
    if (g_bMouseRightPressed) g_bMouseRightPressed = g_bMouseRightHeld = g_bMouseRightReleased = false;
    return false;
}

// Handles at most one control per call: the first hit does its work and returns true, and the
// controls after it are not polled.
bool CNewUIInGameShop::ProcessButtons() {
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    if (shop->IsListReady()) {
        // The selection is read before UpdateMouseEvent, which may change it, so that a click on
        // the tab already open can be told from a real change and does not select the category
        // again.
        const int main = m_CategoryTab.GetSelectedIndex();
        const int clicked = m_CategoryTab.UpdateMouseEvent();
        if (clicked >= 0 && clicked != main) {
            shop->SelectCategory(clicked);
            RebuildSubCategoryTabs();
            shop->SelectSubCategory(0);
            return true;
        }
        const int sub = m_SubCategoryTab.GetSelectedIndex();
        const int subClicked = m_SubCategoryTab.UpdateMouseEvent();
        if (subClicked >= 0 && subClicked != sub) {
            shop->SelectSubCategory(subClicked);
            return true;
        }
    }
    const int storage = m_StorageTab.UpdateMouseEvent();
    if (storage >= 0 && storage != m_iStorageTab) {
        SelectStorageTab(storage);
        return true;
    }
    // Button i belongs to display package i, and only buttons with a package are polled.
    // SetButtonInfo lays out nine, so GetDisplayCount has to stay at 9 or below.
    for (int i = 0; i < shop->GetDisplayCount(); ++i) {
        if (!m_PackageButton[i].UpdateMouseEvent()) continue;
        OpenShopPurchaseBox(*shop->GetDisplayPackage(i));
        return true;
    }
    if (m_BtnGift.UpdateMouseEvent() || m_BtnCash.UpdateMouseEvent()) {
        OpenShopCommonBox(2937, 2938);
        return true;
    }
    if (m_BtnRefresh.UpdateMouseEvent()) {
        SendRequestIGSCashPoint();
        return true;
    }
    if (m_BtnUseStorage.UpdateMouseEvent()) {
        UseSelectedStorageItem();
        return true;
    }
    if (m_BtnPrevPage.UpdateMouseEvent()) {
        shop->PrevPage();
        return true;
    }
    if (m_BtnNextPage.UpdateMouseEvent()) {
        shop->NextPage();
        return true;
    }
    if (m_BtnStoragePrev.UpdateMouseEvent()) {
        PrevStoragePage();
        return true;
    }
    if (m_BtnStorageNext.UpdateMouseEvent()) {
        NextStoragePage();
        return true;
    }
    if (m_BtnClose.UpdateMouseEvent() && IsShopVisible()) {
        CloseByPlayer();
        return true;
    }
    return false;
}

bool CNewUIInGameShop::ProcessBannerClick() {
    if (!m_bBannerShown || !m_bBannerClickable || !IsKeyPressed(platform::VK_LBUTTON)) return false;
    if (!IsMouseInRect(BANNER_X, BANNER_Y, BANNER_W, BANNER_H)) return false;
    OpenUrlInBrowser(m_szBannerLink);
    return true;
}

void CNewUIInGameShop::SetBanner(const char* imagePath, const char* link) {
    // The old banner goes first, so each early return below leaves the window with none.
    ReleaseBanner();
    if (!imagePath || !*imagePath) return;
    m_bBannerClickable = link && link[0] != '#';
    if (!CGlobalBitmap::ConvertImageFile(imagePath)) return;
    // A banner that does not load is left out; the shop goes on without it.
    if (!LoadBitmap(imagePath, BANNER_TEXTURE_ID, GL_LINEAR_FILTER, GL_CLAMP_EDGE, false, true)) return;
    // Set only after the texture has loaded; ReleaseBanner relies on this to delete just what
    // exists.
    m_bBannerShown = true;
    std::snprintf(m_szBannerLink, sizeof(m_szBannerLink), "%s", link ? link : "");
}

void CNewUIInGameShop::ReleaseBanner() {
    if (!m_bBannerShown) return;
    DeleteBitmap(BANNER_TEXTURE_ID);
    m_bBannerShown = false;
}

bool CNewUIInGameShop::Render() {
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderImage(TEX_BACK, 0, 0, SHOP_WINDOW_WIDTH, SHOP_WINDOW_HEIGHT);
    const int subCount = static_cast<int>(shop->GetSubCategoryNames().size());
    // One connector goes into each gap, so three tabs get two. For i = 0 it starts at y 57 and is
    // 8 high, covering the gap from 58 to 64 with a pixel of overlap on both sides.
    for (int i = 0; i + 1 < subCount; ++i) {
        RenderImage(TEX_DECO_CENTER, SUB_TAB_X + 34, SUB_TAB_Y + i * (SUB_TAB_H + SUB_TAB_GAP) + 26, 4, 8);
    }
    if (subCount > 0) RenderImage(TEX_DECO_DOWN, 0, SUB_TAB_Y + (subCount - 1) * (SUB_TAB_H + SUB_TAB_GAP) - 10, 47, 100);
    // Slots without a package get the empty picture: with 7 packages these are slots 7 and 8, at x
    // 250 and 372 in the bottom row.
    for (int i = shop->GetDisplayCount(); i < 9; ++i) {
        RenderImage(TEX_EMPTY_SLOT, 128 + (i % 3) * 122, 52 + (i / 3) * 121, 57, 57);
    }
    RenderImage(TEX_STORAGE_PAGE, 518, 366, 80, 30);

    m_CategoryTab.Render();
    m_SubCategoryTab.Render();
    m_StorageTab.Render();
    for (int i = 0; i < shop->GetDisplayCount(); ++i) m_PackageButton[i].Render();
    for (VORN3B::CNewUIButton* button : {&m_BtnGift, &m_BtnCash, &m_BtnRefresh, &m_BtnUseStorage, &m_BtnPrevPage,
                                         &m_BtnNextPage, &m_BtnStoragePrev, &m_BtnStorageNext, &m_BtnClose}) {
        button->Render();
    }

    // One buffer serves the formatted texts below, so each has to be drawn before the next is
    // written.
    char text[128];
    if (g_pHero) DrawText(498, 23, g_pHero->Name, 122, 3, WHITE, true);
    for (int i = 0; i < shop->GetDisplayCount(); ++i) {
        const CShopPackage* package = shop->GetDisplayPackage(i);
        DrawText(105 + (i % 3) * 122, 40 + (i / 3) * 121, package->m_szPackageName, 104, 3, WHITE, false);
        char price[64];
        FormatDecimalNumber(package->m_iPrice, price, sizeof(price), 0);
        std::snprintf(text, sizeof(text), "%s %s", price, package->m_szPriceUnit);
        DrawText(105 + (i % 3) * 122, 113 + (i / 3) * 121, text, 104, 3, PRICE_COLOUR, false);
    }
    DrawText(498, 50, g_TextTable.GetText(2883), 130, 1, PRICE_COLOUR, false);
    FormatDecimalNumber(shop->GetCashValue4(), text, sizeof(text), 0);
    DrawText(548, 50, text, 74, 4, PRICE_COLOUR, false);
    DrawText(492, 233, g_TextTable.GetText(2951), 96, 3, WHITE, true);
    DrawText(592, 233, g_TextTable.GetText(2952), 34, 3, WHITE, true);
    DrawText(274, 404, "/", 10, 3, WHITE, false);
    std::snprintf(text, sizeof(text), "%d", shop->GetCurrentPage());
    DrawText(256, 404, text, 15, 4, WHITE, false);
    std::snprintf(text, sizeof(text), "%d", shop->GetPageCount());
    DrawText(287, 404, text, 15, 1, WHITE, false);
    DrawText(553, 376, "/", 10, 3, WHITE, false);
    std::snprintf(text, sizeof(text), "%d", m_iStorageCurrentPage);
    DrawText(530, 376, text, 20, 4, WHITE, false);
    std::snprintf(text, sizeof(text), "%d", m_iStoragePageCount);
    DrawText(566, 376, text, 20, 1, WHITE, false);
    if (m_bBannerShown) RenderImage(BANNER_TEXTURE_ID, BANNER_X, BANNER_Y, BANNER_W, BANNER_H);
    m_StorageListBox.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUIInGameShop::RenderItems() {
    CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
    for (int i = 0; i < shop->GetDisplayCount(); ++i) {
        // The code comes from a downloaded file: only item types have models.
        const uint16_t code = shop->GetDisplayItemCode(i);
        if (code >= MAX_ITEM_TYPES) continue;
        RenderItemInSlot(static_cast<float>(102 + (i % 3) * 122), static_cast<float>(51 + (i / 3) * 121), 108, 58, code,
                         0, 0, 0, true);
    }
}

// Starts a new storage page: the old rows are dropped, the announced counts are stored, and
// CountStorageRow later compares the rows that come in with rowCount.
void CNewUIInGameShop::SetStorageListInfo(int kind, int rowCount, int pageCount, int currentPage) {
    ClearStorageList();
    m_iStorageKind = kind;
    m_iStorageRowCount = rowCount;
    m_iStoragePageCount = pageCount;
    // Without pages the current page becomes 0, so the window shows 0 / 0 and the page buttons
    // send nothing.
    m_iStorageCurrentPage = pageCount > 0 ? currentPage : 0;
    // A wanted line survives only if a request set it together with m_bStorageReload; otherwise
    // the line equal to the row count is used. The flag is cleared after one use, so a later page
    // does not inherit the line.
    if (m_iStorageSelectLine == 0 || !m_bStorageReload) m_iStorageSelectLine = rowCount;
    m_bStorageReload = false;
}

// Builds one row from its kind letter: C is an amount of cash, P a product looked up in the shop
// system, and another letter adds no row. Each path calls CountStorageRow once, even without a
// row, because the page would otherwise stay short of its count and get no selection.
void CNewUIInGameShop::AddStorageItem(int32_t v1, int32_t v2, int32_t v3, int32_t package, int32_t product,
                                      int32_t cash, uint8_t kind, const char* sender, const char* message) {
    IGS_StorageItem row{};
    row.StorageValue1 = v1;
    row.StorageValue2 = v2;
    row.StorageValue3 = v3;
    row.PackageId = package;
    row.ProductId = product;
    row.Amount = cash;
    row.Count = 1;
    // 0xFFFF marks a row without a product code; cash rows keep it, and product rows replace it
    // when the lookup finds one.
    row.ProductCode = static_cast<int16_t>(0xFFFF);
    row.KindLetter = static_cast<char>(kind);
    std::snprintf(row.SenderName, sizeof(row.SenderName), "%s", sender ? sender : "");
    std::snprintf(row.Message, sizeof(row.Message), "%s", message ? message : "");
    if (kind == 'C' || kind == 'c') {
        char amount[64];
        FormatDecimalNumber(cash, amount, sizeof(amount), 0);
        std::snprintf(row.Name, sizeof(row.Name), "%s", FormatTextName(g_TextTable.GetText(3050), amount).c_str());
        std::snprintf(row.QuantityText, sizeof(row.QuantityText), "%s",
                      FormatTextName(g_TextTable.GetText(3043), amount).c_str());
        row.Count = cash;
        std::snprintf(row.PeriodText, sizeof(row.PeriodText), "-");
    } else if (kind == 'P' || kind == 'p') {
        CInGameShopSystem* shop = CInGameShopSystem::GetInstance();
        // A product number below 1 means the package alone identifies the text; otherwise the
        // option is searched as well. The first argument picks the property: 6 the name, 3 the
        // quantity, 1 the period, 5 the product code.
        auto lookUp = [&](int what, int* number, std::string* text) {
            return product < 1 ? shop->GetProductText(package, what, number, text)
                               : shop->GetProductTextByOption(package, product, what, number, text);
        };
        int number = -1;
        std::string text;
        if (!lookUp(6, &number, &text)) {
            // A product the script does not hold: still counted, so the page completes.
            if (product < 1) return CountStorageRow();
            text = "aaa";
        }
        std::snprintf(row.Name, sizeof(row.Name), "%s", text.c_str());
        if (lookUp(3, &number, &text) && number >= 1) {
            std::snprintf(row.QuantityText, sizeof(row.QuantityText), "%d %s", number, text.c_str());
            row.Count = number;
        } else {
            std::snprintf(row.QuantityText, sizeof(row.QuantityText), "-");
        }
        if (lookUp(1, &number, &text) && number >= 1) {
            std::snprintf(row.PeriodText, sizeof(row.PeriodText), "%d %s", number, text.c_str());
        } else {
            std::snprintf(row.PeriodText, sizeof(row.PeriodText), "-");
        }
        // The field is signed 16 bit, so a code of 40000 is held as -25536; UseSelectedStorageItem
        // casts it back to uint16_t and gets 40000 again.
        if (lookUp(5, &number, &text)) row.ProductCode = static_cast<int16_t>(number);
    } else {
        return CountStorageRow();
    }
    m_StorageListBox.AddText(&row);
    CountStorageRow();
}

void CNewUIInGameShop::CountStorageRow() {
    ++m_iStorageReceived;
    if (m_iStorageReceived == m_iStorageRowCount) {
        m_StorageListBox.SetSelectLine(std::min(m_iStorageRowCount, m_iStorageSelectLine));
    }
}

void CNewUIInGameShop::UseSelectedStorageItem() {
    if (m_StorageListBox.GetRowCount() == 0) {
        OpenShopCommonBox(3028, 3033);
        return;
    }
    auto row = m_StorageListBox.GetSelectedRow();
    // Rows can be present with none selected; the click then opens no box.
    if (row == m_StorageListBox.GetRows().end()) return;
    const uint16_t code = static_cast<uint16_t>(row->ProductCode);
    const uint8_t kind = static_cast<uint8_t>(row->KindLetter);
    if (m_iStorageTab == 0) {
        if (auto* box = OpenShopBox<CMsgBoxIGSStorageItemInfo>()) {
            box->Initialize(row->StorageValue1, row->StorageValue2, code, kind, row->Name, row->QuantityText,
                            row->PeriodText);
        }
    } else if (m_iStorageTab == 1) {
        if (auto* box = OpenShopBox<CMsgBoxIGSGiftStorageItemInfo>()) {
            box->Initialize(row->StorageValue1, row->StorageValue2, code, kind, row->SenderName, row->Message, row->Name,
                            row->QuantityText, row->PeriodText);
        }
    }
}

// The letter follows m_iStorageTab, so the tab has to be set before a request is sent. Tabs other
// than 0 and 1 give Z.
uint8_t CNewUIInGameShop::GetStorageKindCode() const {
    if (m_iStorageTab == 0) return 'S';
    if (m_iStorageTab == 1) return 'G';
    return 'Z';
}

void CNewUIInGameShop::RequestStoragePage(int page) {
    m_iStorageSelectLine = 0;
    m_bStorageReload = true;
    SendRequestIGSStorageList(page, GetStorageKindCode());
}

void CNewUIInGameShop::SendRequestStorageList() {
    const int selected = m_StorageListBox.GetSelectLine();
    m_bStorageReload = true;
    int page = m_iStorageCurrentPage;
    if (m_iStorageRowCount == 1 && m_iStoragePageCount > 1) {
        m_iStorageSelectLine = 1;
        page = m_iStorageCurrentPage - 1;
    } else if (selected == 1) {
        m_iStorageSelectLine = 1;
    } else if (m_iStorageRowCount > 8) {
        m_iStorageSelectLine = selected;
    } else {
        m_iStorageSelectLine = selected - 1;
    }
    SendRequestIGSStorageList(page, GetStorageKindCode());
}

void CNewUIInGameShop::PrevStoragePage() {
    // Pages count from 1; this also stops at 0, the value of an empty storage.
    if (m_iStorageCurrentPage < 2) return;
    RequestStoragePage(m_iStorageCurrentPage - 1);
}

void CNewUIInGameShop::NextStoragePage() {
    if (m_iStorageCurrentPage >= m_iStoragePageCount) return;
    RequestStoragePage(m_iStorageCurrentPage + 1);
}

void CNewUIInGameShop::SelectStorageTab(int tab) {
    // Set first, because RequestStoragePage derives the kind letter from it; the rows of the old
    // tab are cleared so they do not show while the new page is awaited.
    m_iStorageTab = tab;
    m_StorageTab.SelectButton(tab);
    ClearStorageList();
    RequestStoragePage(1);
}

// Leaves m_iStorageSelectLine and m_bStorageReload alone: they carry a request's wish over to
// SetStorageListInfo, which calls this before it reads them.
void CNewUIInGameShop::ClearStorageList() {
    m_StorageListBox.Clear();
    m_iStorageKind = 0;
    m_iStorageRowCount = 0;
    m_iStoragePageCount = 0;
    m_iStorageCurrentPage = 0;
    m_iStorageReceived = 0;
}

void RegisterInGameShopWindow() {
    // Ties the window to id 66, by which it is looked up and hidden above, and places it at 0, 0,
    // which IsInShopArea takes for granted when it compares coordinates with the bare width and
    // height.
    RegisterNewUIWindowStep(59, 66, [](NewUIMainSceneWindows&, VORN3B::CNewUIManager* m,
                                       VORN3B::CNewUI3DRenderMng*) {
        return VORN3B::MakeNewUIWindow<CNewUIInGameShop>(m, 0, 0);
    }, true, &CNewUIInGameShop::VisitPictures);
}

void CNewUIInGameShop::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
