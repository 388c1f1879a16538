// The inventory expansion panel: its page areas and covers, its frame and exit, and the side windows it
// moves left while it is open.
#include "ui/windows/items/inven_expansion.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/window_images.h"
#include "ui/windows/window_frame.h"

namespace {
// Draws the panel that lies beside the inventory and rearranges the windows that share its place.
// SetPos is the centre of it: it moves the exit button, works out the four page areas and has the
// inventory place the page grids, which the inventory owns. SetExpansionCount sets the opened
// flags from which Render decides on covers. PlaceSideWindow moves the panel and then the open
// side window to its left, and ClosingProcess undoes that. The two free functions at the end reach
// the panel through its interface number.
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31351,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_EXIT = 31367,
    TEX_ADD_TABLE = 31391,
    TEX_LOCK_COVER = 31392,
    TEX_PAGE_NUMBER_1 = 31393,
};
// Create loads from this table and VisitPictures walks the same one, so a picture added here
// reaches both. The four page-number ids must stay consecutive because Render adds the area index
// to the first.
const WindowImage kPanelImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
    {TEX_TOP, "Interface\\newui_item_back04.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
    {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_ADD_TABLE, "Interface\\newui_item_add_table.tga"},
    {TEX_LOCK_COVER, "Interface\\newui_item_add_marking_non.JPG"},
    {TEX_PAGE_NUMBER_1, "Interface\\newui_item_add_marking_no01.tga"},
    {TEX_PAGE_NUMBER_1 + 1, "Interface\\newui_item_add_marking_no02.tga"},
    {TEX_PAGE_NUMBER_1 + 2, "Interface\\newui_item_add_marking_no03.tga"},
    {TEX_PAGE_NUMBER_1 + 3, "Interface\\newui_item_add_marking_no04.tga"},
};
constexpr int kInventory = 13, kExpansion = 84;
// The panel goes to x 260 and a moved side window to x 70, which is 190 to its left.
constexpr int kPanelX = 260, kSideX = 70;
constexpr int kEscape = 0x1B;

CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }

// Ids 16 and 77 are in the side-window list but not here: PlaceSideWindow shows them and leaves
// their position alone. These six are the ones RestoreSideWindows moves back, so the two lists
// have to agree.
bool IsMovedSideWindow(int id) { return id == 7 || id == 8 || id == 9 || id == 12 || id == 14 || id == 15; }
}  // namespace

CNewUIInvenExpansion::CNewUIInvenExpansion() { InitSideWindowTable(); }

CNewUIInvenExpansion::~CNewUIInvenExpansion() { Release(); }

// The order of the list is a priority, since FindOpenSideWindow stops at the first visible id:
// with 14 and 8 both open it answers 14. Each list entry needs a table row too, or PlaceSideWindow
// gives up on it.
void CNewUIInvenExpansion::InitSideWindowTable() {
    m_SideWindows = {14, 16, 8, 7, 9, 12, 15, 77};
    m_SideWindowTable = {
        {14, {16, 90, 0, 0, 14}}, {16, {0, 0, 0, 0, 16}},   {8, {15, 36, 0, 0, 8}},     {7, {16, 274, 16, 68, 7}},
        {9, {15, 110, 0, 0, 9}},  {12, {15, 50, 0, 0, 12}}, {15, {16, 90, 0, 0, 15}}, {77, {15, 110, 0, 0, 77}},
    };
}

bool CNewUIInvenExpansion::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    LoadImages();
    Show(false);
    return true;
}

// The destructor calls this as well, so it can run a second time after an explicit release.
void CNewUIInvenExpansion::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUIInvenExpansion::LoadImages() {
    m_Images.Load(kPanelImages);
}

void CNewUIInvenExpansion::UnloadImages() {
    m_Images.Unload();
}

// The button's rectangle is in absolute coordinates, so it has to be set again after each move;
// SetPos does this once the base class has the new position.
void CNewUIInvenExpansion::SetButtonInfo() {
    m_BtnExit.SetImageStates(true, TEX_EXIT, false, false, false);
    m_BtnExit.SetButtonRect(GetX() + 13, GetY() + 391, 36, 29, 36, 29, 0);
    char tip[256];
    std::snprintf(tip, sizeof tip, "%s", FormatTextName(g_TextTable.GetText(927), "K").c_str());
    m_BtnExit.SetToolTipText(tip, true);
}

// Area k starts at y + 46 + 87 * k, so for y = 0 the four areas begin at 46, 133, 220 and 307.
// They are written before the inventory places its pages, so a GetPagePos call made from there
// already gets the new position.
void CNewUIInvenExpansion::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    SetButtonInfo();
    for (int k = 0; k < 4; ++k) {
        m_PageAreas[k][0] = x + 14;
        m_PageAreas[k][1] = y + 46 + 87 * k;
    }
    CNewUIMyInventory* inventory = Inventory();
    if (!inventory) return;
    inventory->PlaceExpansionPages();
    // A hidden panel only has its positions updated; the grids are unlocked and shown just while
    // the panel itself is visible. Page 0 is passed over because the expansion pages begin at 1.
    if (!CNewUIObj::IsVisible()) return;
    for (int page = 1; page < inventory->GetPageCount(); ++page)
        if (CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(page)) {
            grid->UnlockInventory();
            grid->ShowInventory();
        }
}

bool CNewUIInvenExpansion::SetExpansionCount(int count) {
    // Clearing first lets the count go down: from 4 to 2, areas 2 and 3 get their covers back.
    for (uint8_t& opened : m_byPageOpened) opened = 0;
    // There are four flags, so a larger count would write past the array. A count of 5 or -1
    // becomes 0, not the nearest valid number.
    if (count >= 5 || count < 0) count = 0;
    for (int k = 0; k < count; ++k) m_byPageOpened[k] = 1;
    if (CNewUIMyInventory* inventory = Inventory()) inventory->SetExpansionPageCount(count);
    return count >= 1;
}

int CNewUIInvenExpansion::GetExpansionCount() const {
    int n = 0;
    for (uint8_t opened : m_byPageOpened) n += opened != 0;
    return n;
}

bool CNewUIInvenExpansion::IsMouseOver() {
    return CNewUIObj::IsVisible() && IsMouseInRect(GetX(), GetY(), INVENTORY_WIDTH, INVENTORY_HEIGHT);
}

// An area outside 0 to 3 falls back to area 0, so the caller still gets a real position. Both
// pointers must be valid.
void CNewUIInvenExpansion::GetPagePos(int area, int* x, int* y) const {
    if (area < 0 || area >= 4) area = 0;
    *x = m_PageAreas[area][0];
    *y = m_PageAreas[area][1];
}

int CNewUIInvenExpansion::FindOpenSideWindow(int defaultId) const {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (int id : m_SideWindows)
        if (ui->IsVisible(id)) return id;
    return defaultId;
}

// The result is an offset from the window's position, not a screen point. Id 7 with second set
// gives (16, 68); an id without a table row gives (0, 0).
void CNewUIInvenExpansion::GetSideWindowGridPos(int id, bool second, int* x, int* y) const {
    const auto found = m_SideWindowTable.find(id);
    if (found == m_SideWindowTable.end()) {
        *x = *y = 0;
        return;
    }
    *x = static_cast<int>(second ? found->second.secondX : found->second.x);
    *y = static_cast<int>(second ? found->second.secondY : found->second.y);
}

// The id is only the fallback: if 14 is already visible, a call with 12 places 14. The panel has
// moved even when the answer is false, which happens when no listed window is open and the id has
// no table row.
bool CNewUIInvenExpansion::PlaceSideWindow(int id) {
    SetPos(kPanelX, 0);
    const int b = FindOpenSideWindow(id);
    if (!m_SideWindowTable.count(b)) return false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    VORN3B::CNewUIManager* manager = GetManager();
    if (manager) {
        manager->Show(kInventory, true);
        manager->Show(b, true);
    }
    // The side windows place their own grids from their positions.
    if (IsMovedSideWindow(b))
        if (VORN3B::CNewUIEmptyWindow* window = ui->GetNewUIWindow(b)) window->SetPos(kSideX, 0);
    return true;
}

void CNewUIInvenExpansion::RestoreSideWindows() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (int id : {14, 9, 12, 15, 8, 7})
        if (VORN3B::CNewUIEmptyWindow* window = ui->GetNewUIWindow(id)) window->SetPos(kPanelX, 0);
    SetPos(kPanelX, 0);
}

void CNewUIInvenExpansion::OpeningProcess() {
    if (CNewUIMyInventory* inventory = Inventory()) inventory->ShowExpansionPages();
}

// The side windows go back even when there is no inventory; only the calls to its pages are
// skipped then.
bool CNewUIInvenExpansion::ClosingProcess() {
    CNewUIMyInventory* inventory = Inventory();
    if (inventory) inventory->HideExpansionPages();
    RestoreSideWindows();
    if (inventory) inventory->PlaceExpansionPages();
    return true;
}

bool CNewUIInvenExpansion::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(x, y, TEX_TOP);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    text->RenderText(GetX(), GetY() + 11, g_TextTable.GetText(3323), INVENTORY_WIDTH, 0, 3);
    if (CNewUIMyInventory* inventory = Inventory()) inventory->RenderExpansionPages();
    // An item grid's Render ends by switching blending off, so it is switched on again before the
    // tables and covers.
    EnableAlphaBlend(true);
    for (int k = 0; k < 4; ++k) {
        const float px = static_cast<float>(m_PageAreas[k][0]), py = static_cast<float>(m_PageAreas[k][1]);
        // The table picture is 87 high, the same as the step between areas, so the four stack
        // without a gap.
        RenderImage(TEX_ADD_TABLE, px - 4, py - 3, 173, 87);
        if (m_byPageOpened[k]) continue;
        RenderImage(TEX_LOCK_COVER, px, py, 161, 81);
        // The number sits in the middle of the 161 by 81 cover: (161 - 25) / 2 = 68 and (81 - 28)
        // / 2 = 26, rounded down.
        RenderImage(TEX_PAGE_NUMBER_1 + k, px + 68, py + 26, 25, 28);
    }
    m_BtnExit.Render();
    DisableAlphaBlend();
    return true;
}

// False means the panel has just been closed by this event; in the other cases the answer is true.
bool CNewUIInvenExpansion::UpdateMouseEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // This 13 by 12 spot near the top of the frame closes the panel too, but has no button object,
    // so its rectangle is tested by hand.
    if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12)) {
        CNewUIMyInventory::ClearLButtonState();
        ui->Hide(kExpansion);
        return false;
    }
    if (m_BtnExit.UpdateMouseEvent()) {
        ui->Hide(kExpansion);
        return false;
    }
    if (!IsMouseInRect(GetX(), GetY(), INVENTORY_WIDTH, INVENTORY_HEIGHT)) return true;
    if (IsKeyPressed(platform::VK_RBUTTON)) {
        CNewUIMyInventory::ClearRButtonState();
        return true;
    }
    CNewUIMyInventory* inventory = Inventory();
    // Left-button activity over the panel is cleared here, except in repair mode, where the button
    // state is left as it is.
    if (!IsKeyUp(platform::VK_LBUTTON) && !(inventory && inventory->IsRepairMode()))
        CNewUIMyInventory::ClearLButtonState();
    return true;
}

bool CNewUIInvenExpansion::UpdateKeyEvent() {
    if (!CNewUIObj::IsVisible() || !IsKeyPressed(kEscape)) return true;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const auto* shop = dynamic_cast<const CNewUINPCShop*>(ui->GetNewUIWindow(12));
    // While the shop window has a sale pending, Escape closes neither window. The cast gives null
    // when window 12 is absent, and then the key works as usual.
    if (shop && shop->IsSellPending()) return true;
    ui->Hide(kInventory);
    ui->Hide(kExpansion);
    PlaySoundEffect(25);
    return false;
}

bool ArrangeBesideInventory(int id) {
    auto* panel = dynamic_cast<CNewUIInvenExpansion*>(CNewUISystem::GetInstance()->GetNewUIWindow(kExpansion));
    return panel && panel->PlaceSideWindow(id);
}

// 0 can stand for none because it is not an id in the side-window list.
bool IsBesideWindowOpen() {
    const auto* panel = dynamic_cast<const CNewUIInvenExpansion*>(CNewUISystem::GetInstance()->GetNewUIWindow(kExpansion));
    return panel && panel->FindOpenSideWindow(0) != 0;
}

void CNewUIInvenExpansion::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kPanelImages);
}
