// The hero's inventory window: its bag pages, equipment slots, drawing, keys, buttons and mouse pass;
// and the item requests (move, buy, drop, repair).
#include "ui/windows/items/my_inventory.h"

#include <algorithm>
#include <cstdio>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/debug_console.h"
#include "core/mouse_state.h"
#include "core/picking.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/items/item_record.h"
#include "data/items/money_color.h"
#include "data/pet_info.h"
#include "data/quest_manager.h"
#include "data/items/set_item_options.h"
#include "data/items/socket_items.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inven_expansion.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/jewel_mix.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/items/storage_inventory.h"
#include "world/terrain_render.h"
#include "ui/windows/window_frame.h"

// Keeps the hero's bag pages and worn items on screen and turns clicks, keys and drops into window
// changes and server requests. Update finds the worn slot under the mouse, and UpdateMouseEvent
// offers the mouse to the grids, the worn slots, the bag, the buttons and last the ground,
// stopping at the first that takes it. Drawing is split between Render for the flat parts,
// Render3D for the worn models and a callback for the lists and tooltips. The free functions build
// the packets, and two globals hold back a second move or purchase while one is pending.
int32_t g_iRepairMode = 0;
// Raised by SendRequestEquipmentItem, which refuses every further move while it is set.
bool g_bItemMovePending = false;
// Zero means no purchase is pending; otherwise it holds the price of the one asked for.
int32_t g_iBuyPendingPrice = 0;
ITEM g_EquipMoveItem = {};
EquipMoveSource g_EquipMoveSource = {0, 0, 0};

// Fills twelve bytes, out[0] to out[11], so the buffer must hold at least that many.
void WriteItemWireBytes(const ITEM& item, uint8_t* out) {
    // The 13 bits of the type are spread over three bytes: the low eight in out[0], bit 8 in
    // out[3] and bits 9 to 12 in the high half of out[5]. Type 7196 is 0x1C1C, so out[0] is 0x1C,
    // the bit in out[3] stays clear and out[5] starts from 0xE0.
    const int type = item.type & 0x1FFF;
    out[0] = static_cast<uint8_t>(type);
    out[1] = static_cast<uint8_t>(item.levelOption);
    out[2] = item.durability;
    // The ninth index bit rides on the excellent byte.
    out[3] = static_cast<uint8_t>((item.excellent & 0x7F) | ((type & 0x100) ? 0x80 : 0));
    // Shifting by 5 brings bits 9 to 12 of the type down to bits 4 to 7; the low half is left for
    // the three flags.
    out[4] = item.setOption;
    out[5] = static_cast<uint8_t>(((type >> 5) & 0xF0) | (item.addOption ? 8 : 0) | (item.periodItem ? 2 : 0) |
                                  (item.expired ? 4 : 0));
    // One byte serves two meanings, chosen by the item: the socket bonus, or the harmony kind in
    // the high half and its level in the low half. Kind 3 at level 5 gives 3 * 16 + 5 = 53.
    out[6] = g_SocketItemMgr.IsSocketItem(&item) ? item.socketBonus
                                                  : static_cast<uint8_t>(item.harmonyKind * 16 + item.harmonyLevel);
    // The socket bytes as the server sent them, bytes past the list's end included.
    std::copy(item.socketBytes, item.socketBytes + 5, out + 7);
}

// True means the request was sent, not that the server agreed to the move. On false nothing was
// sent and the pending flag is unchanged.
bool SendRequestEquipmentItem(int srcWindow, int srcSlot, const ITEM* item, int dstWindow, int dstSlot) {
    if (g_bItemMovePending || !item) return false;
    g_bItemMovePending = true;
    uint8_t bytes[ITEM_WIRE_SIZE];
    WriteItemWireBytes(*item, bytes);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x24);
    // The order is fixed: source window and slot, the item's bytes, then target window and slot.
    e.AddByte(static_cast<uint8_t>(srcWindow)).AddByte(static_cast<uint8_t>(srcSlot));
    for (uint8_t b : bytes) e.AddByte(b);
    e.AddByte(static_cast<uint8_t>(dstWindow)).AddByte(static_cast<uint8_t>(dstSlot));
    e.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0x24 [SendRequestEquipmentItem(%d %d %d %d %d %d %d)]", srcSlot, dstSlot,
                                            srcWindow, dstWindow, item->type & 0x1FFF,
                                            static_cast<int>(item->levelOption), item->durability);
    return true;
}

void SendRequestBuy(int stockSlot, int price) {
    // A second purchase is dropped without a message while the price of an earlier one is still
    // held.
    if (g_iBuyPendingPrice != 0) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x32);
    e.AddByte(static_cast<uint8_t>(stockSlot));
    e.Send(true, false);
    // A purchase at price 0 blocks nothing: the guard is the price itself.
    g_iBuyPendingPrice = price;
    CvaskConsoleDebug::GetInstance()->Write(1, "0x32 [SendRequestBuy(%d)]", stockSlot);
}

// The slot counts worn items first: 0 to 11 are the equipment, and the bag starts at 12. The
// caller must already have added that offset.
void SendRequestDropItem(int tileX, int tileY, int wireSlot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x23);
    e.AddByte(static_cast<uint8_t>(tileX)).AddByte(static_cast<uint8_t>(tileY)).AddByte(static_cast<uint8_t>(wireSlot));
    e.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0x23 [SendRequestDropItem(%d %d %d)]", tileX, tileY, wireSlot);
}

void SendRequestRepair(int wireSlot, int kind) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x34);
    e.AddByte(static_cast<uint8_t>(wireSlot)).AddByte(static_cast<uint8_t>(kind));
    e.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0x34 [SendRequestRepair(%d %d)]", wireSlot, kind);
}

void SendRequestInventory() {
    SendByteRequest(0xF3, {0x10}, true);
    CvaskConsoleDebug::GetInstance()->Write(1, "0xF3 [SendRequestInventory]");
}

void ClearAllItems() {
    if (g_HeroAttributes)
        for (ITEM& e : g_HeroAttributes->equipment) {
            // The slot is blanked and then marked empty with type -1; a type below zero is what
            // Render3D skips.
            e = ITEM{};
            e.type = -1;
        }
    // The window may not exist yet, while the equipment above is cleared either way.
    if (CNewUIMyInventory* inventory = CNewUISystem::GetInstance()->GetNewUIMyInventory()) inventory->RemoveAllItems();
    ResetJewelMixState();
}

const ITEM* FindMyInventoryItemBySlot(int slot) {
    CNewUIMyInventory* inventory = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    // Null covers both a missing window and a slot without an item. The pointer is the inventory's
    // own, so callers must not free it.
    return inventory ? inventory->FindItemBySlot(slot, 0) : nullptr;
}

namespace {
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31351,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_MONEY = 31366,
    TEX_EXIT = 31367,
    TEX_REPAIR = 31368,
    TEX_EXPANSION = 31369,
    TEX_OPEN_SHOP = 31373,
    TEX_CLOSE_SHOP = 31374,
};
// Both LoadImages and VisitPictures go through this table, so a picture added here is loaded and
// also read ahead.
const WindowImage kWindowImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
    {TEX_TOP, "Interface\\newui_item_back04.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
    {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
    {31355, "Interface\\newui_item_boots.tga"},
    {31356, "Interface\\newui_item_cap.tga"},
    {31357, "Interface\\newui_item_fairy.tga"},
    {31358, "Interface\\newui_item_wing.tga"},
    {31359, "Interface\\newui_item_weapon(L).tga"},
    {31360, "Interface\\newui_item_weapon(R).tga"},
    {31361, "Interface\\newui_item_upper.tga"},
    {31362, "Interface\\newui_item_gloves.tga"},
    {31363, "Interface\\newui_item_lower.tga"},
    {31364, "Interface\\newui_item_ring.tga"},
    {31365, "Interface\\newui_item_necklace.tga"},
    {TEX_MONEY, "Interface\\newui_item_money.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_REPAIR, "Interface\\newui_repair_00.tga"},
    {TEX_OPEN_SHOP, "Interface\\newui_Bt_openshop.tga"},
    {TEX_CLOSE_SHOP, "Interface\\newui_Bt_closeshop.tga"},
    {TEX_EXPANSION, "Interface\\newui_expansion_btn.tga"},
};
constexpr int kTrade = 7, kStorage = 8, kMix = 9, kNpcShop = 12, kMyShop = 14, kOtherShop = 15;
constexpr int kDevilSquare = 19, kBloodCastle = 20, kExpansion = 84, kInventory = 13;
// The render manager place is taken at this depth and the option lists are queued at the same one,
// so the two must change together.
constexpr float kModelDepth = 5.5f;
constexpr int kEscape = 0x1B, kControl = 0x11;
constexpr uint32_t kReportedQuest = 0x1000F;  // the step the opened inventory reports

// Tells the server the hero has fulfilled the request of the quest step the inventory reports.
void SendRequestQuestStep(uint32_t quest) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF6);
    e.AddByte(0x10).AddDword(quest);
    e.Send(false, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0xF6 0x10 [SendRequestQuestStep(%u)]", quest);
}

// The cast gives null for a missing window as well as for one of another type, so each caller
// checks the result before using it.
CNewUIInvenExpansion* Expansion() {
    return dynamic_cast<CNewUIInvenExpansion*>(CNewUISystem::GetInstance()->GetNewUIWindow(kExpansion));
}
bool Visible(int id) { return CNewUISystem::GetInstance()->IsVisible(id); }
// The repair and shop buttons stand down while a trading or event window is open.
bool TradingButtonsHidden() {
    // The hero's own shop is left out on purpose of this list: its button has to stay usable to
    // close the shop again.
    for (int id : {kNpcShop, kTrade, kDevilSquare, kBloodCastle, kMix, kStorage})
        if (Visible(id)) return true;
    return false;
}
const CNewUINPCShop* NpcShop() {
    return dynamic_cast<const CNewUINPCShop*>(CNewUISystem::GetInstance()->GetNewUIWindow(kNpcShop));
}
}  // namespace

CNewUIMyInventory::CNewUIMyInventory() = default;

CNewUIMyInventory::~CNewUIMyInventory() { Release(); }

bool CNewUIMyInventory::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng, int x, int y) {
    // The render manager may be left out, and the window system's own is used then. A missing
    // window manager or item manager makes the creation fail.
    if (!renderMng) renderMng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    if (!manager || !renderMng || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, renderMng, x, y)) return false;
    m_ModelPlace.Take(this, kModelDepth, renderMng);
    for (int page = 0; page < INVENTORY_PAGES; ++page) {
        // A grid that already exists is kept, so calling again does not make a page twice.
        if (m_pNewInventoryCtrl[page]) continue;
        m_pNewInventoryCtrl[page] =
            MakeInventoryCtrl(this, x + 15, y + 200, INVENTORY_COLUMNS,
                              page == 0 ? INVENTORY_FIRST_PAGE_ROWS : INVENTORY_EXPANSION_ROWS, renderMng);
        if (!m_pNewInventoryCtrl[page]) return false;
    }
    SetPos(x, y);
    LoadImages();
    SetButtonInfo();
    Show(false);
    return true;
}

// Undoes Create, and the destructor runs it again, so each step has to bear a second call. The
// items go first, while the grids still exist.
void CNewUIMyInventory::Release() {
    m_ModelPlace.Give(this, RenderUI2DCallback);
    UnequipAllItems();
    RemoveAllItems();
    UnloadImages();
    // The decrement happens in the test, so the pages are released from the last one down to page
    // 0.
    for (int page = INVENTORY_PAGES; page-- > 0;) ReleaseInventoryCtrl(m_pNewInventoryCtrl[page]);
    m_listPage.clear();
    CNewUIEmptyWindow::Release();
}

void CNewUIMyInventory::LoadImages() {
    // Makes a second call harmless: the set is loaded once until UnloadImages.
    if (m_Images.IsLoaded()) return;
    m_Images.Load(kWindowImages);
}

void CNewUIMyInventory::UnloadImages() {
    if (!m_Images.IsLoaded()) return;
    m_Images.Unload();
}

void CNewUIMyInventory::SetButtonInfo() {
    const struct {
        VORN3B::CNewUIButton* button;
        int picture, tooltip;
    } buttons[] = {{&m_BtnExit, TEX_EXIT, 225}, {&m_BtnRepair, TEX_REPAIR, 233}, {&m_BtnExpansion, TEX_EXPANSION, 3322}};
    // The shop button is not in this list because its picture and tooltip change with its state;
    // SetMyShopButtonOpen fills it below.
    for (const auto& b : buttons) {
        b.button->SetImageStates(true, b.picture, false, false, false);
        b.button->SetToolTipText(g_TextTable.GetText(b.tooltip), true);
    }
    SetMyShopButtonOpen();
    // Moving the window to where it already is gives the buttons their rectangles.
    SetPos(GetX(), GetY());
}

void CNewUIMyInventory::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    SetEquipmentSlotInfo();
    // Only the first page follows the window directly. The expansion pages take their places from
    // the panel, in PlaceExpansionPages.
    if (m_pNewInventoryCtrl[0]) m_pNewInventoryCtrl[0]->SetPos(x + 15, y + 200);
    // The four buttons are 36 wide and stand edge to edge: 8, 44, 80 and 116.
    m_BtnExit.SetButtonRect(x + 8, y + 389, 36, 29, 36, 29, 0);
    m_BtnRepair.SetButtonRect(x + 44, y + 389, 36, 29, 36, 29, 0);
    m_BtnMyShop.SetButtonRect(x + 80, y + 389, 36, 29, 36, 29, 0);
    m_BtnExpansion.SetButtonRect(x + 116, y + 389, 36, 29, 36, 29, 0);
    // The panel stands one window width to the left, so it touches the inventory's left edge.
    if (CNewUIInvenExpansion* panel = Expansion()) panel->SetPos(x - INVENTORY_WIDTH, y);
}

void CNewUIMyInventory::OpeningProcess() {
    SetRepairMode(false);
    m_iMyShopButtonState = 0;
    SetMyShopButtonOpen();
    // Without hero attributes the level counts as 0, which leaves both buttons disabled.
    const int level = g_HeroAttributes ? g_HeroAttributes->level : 0;
    // These two flags are worked out only on opening, so reaching level 50 or 6 with the window
    // open takes effect the next time it is opened.
    m_bRepairEnabled = level >= 50;
    m_bMyShopEnabled = level >= 6;
    // Sent only when the quest is in the list and its request is fulfilled; the result is then
    // cleared so that the next opening does not send it again.
    if (g_QuestMng.IsQuestInList(kReportedQuest) && g_QuestMng.IsQuestRequestDone(kReportedQuest)) {
        SendRequestQuestStep(kReportedQuest);
        g_QuestMng.SetQuestRequestResult(kReportedQuest, 0);  // reported once
    }
    // Each opening starts with the expansion pages placed, locked and hidden.
    PlaceExpansionPages();
}

bool CNewUIMyInventory::ClosingProcess() {
    // Whatever the page count, nothing is left held on the cursor of a closed window.
    CNewUIInventoryCtrl::ReturnPickedItem();
    g_RepairCursorState = 0;
    // Repair mode is also held in a global, so it would outlast the window if it were not turned
    // off here.
    SetRepairMode(false);
    if (CNewUIInvenExpansion* panel = Expansion()) panel->SetPos(GetX() - INVENTORY_WIDTH, GetY());
    return true;
}

void CNewUIMyInventory::SetRepairMode(bool on) {
    bool any = false;
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) {
            m_pNewInventoryCtrl[page]->SetRepairMode(on);
            any = true;
        }
    // The global follows only if at least one grid took the mode; with no grids it keeps its old
    // value.
    if (any) g_iRepairMode = on ? 1 : 0;
}

void CNewUIMyInventory::ToggleRepairMode() { SetRepairMode(g_iRepairMode == 0); }

// The gate for the S key. Any of the four windows refuses the shop, and so does the Cursed Temple
// map.
bool CNewUIMyInventory::CanOpenMyShop() const {
    return !Visible(kNpcShop) && !Visible(kStorage) && !Visible(kMix) && !Visible(kTrade) &&
           !g_MapManager.IsCursedTemple();
}

// State 0 means the next press opens the shop, state 1 that it closes it. The old pictures are
// cleared first because each state registers its own. This changes only the button; the caller
// shows or hides the shop window.
void CNewUIMyInventory::SetMyShopButtonOpen() {
    m_iMyShopButtonState = 0;
    m_BtnMyShop.ClearImageStates();
    m_BtnMyShop.RegisterImageState(0, TEX_OPEN_SHOP, 0);
    m_BtnMyShop.RegisterImageState(1, TEX_OPEN_SHOP, 1);
    m_BtnMyShop.SetImage(TEX_OPEN_SHOP, 0);
    m_BtnMyShop.SetToolTipText(g_TextTable.GetText(1125), true);
}

void CNewUIMyInventory::SetMyShopButtonClose() {
    m_iMyShopButtonState = 1;
    m_BtnMyShop.ClearImageStates();
    m_BtnMyShop.RegisterImageState(0, TEX_CLOSE_SHOP, 0);
    m_BtnMyShop.RegisterImageState(1, TEX_CLOSE_SHOP, 1);
    m_BtnMyShop.SetImage(TEX_CLOSE_SHOP, 0);
    m_BtnMyShop.SetToolTipText(g_TextTable.GetText(1127), true);
}

void CNewUIMyInventory::ShowExpansionPages() {
    m_bExpansionShown = true;
    // Starts at 1 because page 0 belongs to the window itself and is not part of the expansion.
    for (int page = 1; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) {
            m_pNewInventoryCtrl[page]->UnlockInventory();
            m_pNewInventoryCtrl[page]->ShowInventory();
        }
}

// The mirror of ShowExpansionPages: a hidden page is also locked, and showing it must unlock it
// again.
void CNewUIMyInventory::HideExpansionPages() {
    m_bExpansionShown = false;
    for (int page = 1; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) {
            m_pNewInventoryCtrl[page]->LockInventory();
            m_pNewInventoryCtrl[page]->HideInventory();
        }
}

int CNewUIMyInventory::PlaceExpansionPages() {
    const CNewUIInvenExpansion* panel = Expansion();
    for (int page = 1; page < GetPageCount(); ++page) {
        CNewUIInventoryCtrl* grid = m_pNewInventoryCtrl[page];
        if (!grid) continue;
        if (panel) {
            int px = 0, py = 0;
            // The panel counts its pages from 0, so bag page 1 takes the panel's place 0.
            panel->GetPagePos(page - 1, &px, &py);
            grid->SetPos(px, py);
        }
        // Done even when there is no panel; the page then keeps its old position but is still
        // locked and hidden.
        grid->LockInventory();
        grid->HideInventory();
    }
    return GetPageCount();
}

// Render draws page 0 only, so the expansion pages need this separate call.
int CNewUIMyInventory::RenderExpansionPages() {
    for (int page = 1; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) m_pNewInventoryCtrl[page]->Render(false);
    return GetPageCount();
}

// Clears held, released and pressed together, so that code running later in the same pass does not
// act on a click already used.
void CNewUIMyInventory::ClearLButtonState() {
    g_bMouseLeftHeld = g_bMouseLeftReleased = g_bMouseLeftPressed = false;
}

void CNewUIMyInventory::ClearRButtonState() {
    g_bMouseRightHeld = g_bMouseRightReleased = g_bMouseRightPressed = false;
}

// The result follows the windows' mouse rule: true lets the event go on, false keeps it here.
// Outside the rectangle it always goes on. Inside, a right press is used up, and otherwise the
// state of the left button decides.
bool CNewUIMyInventory::FinishWindowMouseEvent(int x, int y, int width, int height) {
    if (!IsMouseInRect(x, y, width, height)) return true;
    if (IsKeyPressed(platform::VK_RBUTTON)) {
        ClearRButtonState();
        return false;
    }
    return IsKeyUp(platform::VK_LBUTTON);
}

bool CNewUIMyInventory::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(x, y, TEX_TOP);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->RenderText(GetX(), GetY() + 11, g_TextTable.GetText(223), INVENTORY_WIDTH, 0, 3);
    RenderImage(TEX_MONEY, x + 11, y + 364, 170, 26);
    char zen[256];
    // Without hero attributes the window shows an amount of 0.
    const uint32_t money = g_HeroAttributes ? static_cast<uint32_t>(g_HeroAttributes->money) : 0u;
    FormatNumber64(money, zen, sizeof zen);
    const uint32_t colour = GetMoneyColor(money);
    // The colour is packed with red in the lowest byte and alpha in the highest, so 0xFF0000FF
    // would be opaque red.
    text->SetTextColorRGBA(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                           static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 24));
    text->RenderText(GetX() + 50, GetY() + 371, zen, 0, 0, 1);
    text->SetFont(g_hFontNormal);
    // Blending is switched on again for the two labels, since the steps in between may have
    // changed it, and off once they are drawn.
    EnableAlphaBlend(true);
    RenderSetOption();
    RenderSocketOption();
    DisableAlphaBlend();
    RenderButtons();
    if (m_pNewInventoryCtrl[0]) m_pNewInventoryCtrl[0]->Render(true);
    RenderEquippedItems();
    DisableAlphaBlend();
    return true;
}

namespace {
constexpr uint8_t kLabelActive[4] = {255, 204, 25, 255};
constexpr uint8_t kLabelIdle[4] = {100, 100, 100, 255};

void RenderLabel(int x, int y, int width, int text, bool active) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(g_hFontBold);
    const uint8_t* c = active ? kLabelActive : kLabelIdle;
    renderer->SetTextColorRGBA(c[0], c[1], c[2], c[3]);
    char label[128];
    // A longer text is cut at 127 bytes, and the closing bracket is then lost.
    std::snprintf(label, sizeof label, "[%s]", g_TextTable.GetText(text));
    renderer->RenderText(x, y, label, width, 0, 3);
}
}  // namespace

void CNewUIMyInventory::RenderSetOption() {
    CSItemOption* options = CSItemOption::GetInstance();
    // The label lights up when at least one normal or extra set option is active.
    RenderLabel(GetX() + 35, GetY() + 28, 57, 989,
                options->GetActiveOptionCount() != 0 || options->GetActiveExtraOptionCount() != 0);
    // The flag comes from the mouse pass, which sets it while the mouse is over the label. The
    // list is not drawn here but handed to the render manager; kind 1 selects it in the callback,
    // and the index of -1 goes unread.
    if (options->IsShowingSetOptions())
        if (VORN3B::CNewUI3DRenderMng* mng = m_ModelPlace.GetMng())
            mng->RenderUI2DEffect(kModelDepth, RenderUI2DCallback, reinterpret_cast<uintptr_t>(this),
                                  static_cast<uint32_t>(-1), 1);
}

void CNewUIMyInventory::RenderSocketOption() {
    RenderLabel(GetX() + 100, GetY() + 28, 60, 2651, g_SocketItemMgr.HasBonusText());
    // The hover area starts 8 above the label's text, at 20 instead of 28, level with the area
    // used for the set options. Kind 2 selects the bonus text in the callback.
    if (IsMouseInRect(GetX() + 100, GetY() + 20, 60, 15))
        if (VORN3B::CNewUI3DRenderMng* mng = m_ModelPlace.GetMng())
            mng->RenderUI2DEffect(kModelDepth, RenderUI2DCallback, reinterpret_cast<uintptr_t>(this),
                                  static_cast<uint32_t>(-1), 2);
}

// The render manager knows the window only as an integer, so it is cast back here. Kinds 1 and 2
// ignore the index; any other kind takes it as the worn slot whose tooltip is drawn.
void CNewUIMyInventory::RenderUI2DCallback(uintptr_t window, uint32_t index, uint32_t kind) {
    auto* self = reinterpret_cast<CNewUIMyInventory*>(window);
    if (!self) return;
    if (kind == 1)
        CSItemOption::GetInstance()->RenderSetOptionList(self->GetX(), self->GetY());
    else if (kind == 2)
        g_SocketItemMgr.RenderBonusText(self->GetX(), self->GetY());
    else
        self->RenderEquipmentToolTip(static_cast<int>(index));
}

void CNewUIMyInventory::RenderButtons() {
    EnableAlphaBlend(true);
    // UpdateButtons makes the same test, so what is drawn and what can be pressed have to change
    // together.
    if (!TradingButtonsHidden()) {
        if (m_bRepairEnabled) m_BtnRepair.Render();
        if (m_bMyShopEnabled) m_BtnMyShop.Render();
    }
    m_BtnExit.Render();
    if (CNewUIObj::IsVisible()) {
        m_BtnExpansion.Unlock();
        m_BtnExpansion.SetStateColor(0, 0xFFFFFFFFu);
        m_BtnExpansion.ChangeTextColor(0xFFFFFFFFu);
    } else {
        m_BtnExpansion.Lock();
        m_BtnExpansion.SetStateColor(0, 0xFF646464u);
        m_BtnExpansion.ChangeTextColor(0xFF646464u);
    }
    m_BtnExpansion.Render();
    DisableAlphaBlend();
}

void CNewUIMyInventory::Render3D() {
    if (g_HeroAttributes)
        for (int slot = 0; slot < 12; ++slot) {
            const ITEM& item = g_HeroAttributes->equipment[slot];
            // Skips empty slots, and the slot whose item is lifted, so that item is not drawn in
            // its place as well.
            if (item.type < 0 || slot == GetLiftedEquipmentSlot()) continue;
            const EquipmentSlotInfo& s = m_EquipmentSlots[slot];
            // The armour stands a little higher in its tall slot.
            const int y = slot == 3 ? s.y - 10 : s.y;
            // The inset of 1 and the 4 taken from width and height match the hit rectangle in
            // Update.
            RenderItemInSlot(static_cast<float>(s.x + 1), static_cast<float>(y), static_cast<float>(s.width - 4),
                             static_cast<float>(s.height - 4), item.type, item.levelOption, item.excellent,
                             item.setOption, false);
        }
}

bool CNewUIMyInventory::Update() {
    // The grids are updated even while the window is hidden, and one that returns false ends the
    // update at once.
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page] && !m_pNewInventoryCtrl[page]->Update()) return false;
    if (!CNewUIObj::IsVisible()) return true;
    // The old slot is kept for the comparison below. The search starts from -1, which stays when
    // the mouse is over no slot, and the first slot hit wins.
    const int before = m_iPointedSlot;
    m_iPointedSlot = -1;
    for (int slot = 0; slot < 12; ++slot) {
        const EquipmentSlotInfo& s = m_EquipmentSlots[slot];
        if (IsMouseInRect(s.x + 1, s.y, s.width - 4, s.height - 4)) {
            m_iPointedSlot = slot;
            break;
        }
    }
    // Another slot under the empty cursor: the next pet tooltip asks for its record again.
    if (m_iPointedSlot != before && !CNewUIInventoryCtrl::GetPickedItem()) ClearPetInfoCache();
    return true;
}

// False means the key was used up here, true that others may still handle it.
bool CNewUIMyInventory::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kInventory)) return true;
    if (IsKeyPressed(kEscape)) {
        const CNewUINPCShop* shop = NpcShop();
        // While a sale awaits its answer the window stays open, but Escape is still used up.
        if (!(shop && shop->IsSellPending())) {
            ui->Hide(kInventory);
            PlaySoundEffect(25);
        }
        return false;
    }
    if (IsKeyPressed('L') && m_bRepairEnabled && !Visible(kNpcShop) && !Visible(kMix)) {
        ToggleRepairMode();
        return false;
    }
    if (CanOpenMyShop() && IsKeyPressed('S')) {
        // Below the required level the key does nothing, yet it is still used up.
        if (m_bMyShopEnabled) {
            // The button's state is flipped together with the window, so its picture keeps telling
            // what the next press does.
            if (m_iMyShopButtonState == 0) SetMyShopButtonClose();
            else SetMyShopButtonOpen();
            ui->Toggle(kMyShop);
            PlaySoundEffect(25);
        }
        return false;
    }
    // From here on only the hot key binding is left. It needs the mouse over the inventory or the
    // expansion panel, with Control held.
    CNewUIInvenExpansion* panel = Expansion();
    if (!IsMouseInRect(GetX(), GetY(), INVENTORY_WIDTH, INVENTORY_HEIGHT) && !(panel && panel->IsMouseOver()))
        return true;
    if (!IsKeyHeld(kControl)) return true;
    int hotKey = -1;
    if (IsKeyPressed('Q')) hotKey = 0;
    else if (IsKeyPressed('W')) hotKey = 1;
    else if (IsKeyPressed('E')) hotKey = 2;
    else if (IsKeyPressed('R')) hotKey = 3;
    if (hotKey < 0) return true;
    const ITEM* item = FindItemAtPt(g_iMouseX, g_iMouseY, nullptr);
    // Control and a hot key letter over an empty place are used up without binding anything, while
    // over an item that cannot be bound the key is passed on.
    if (!item) return false;
    if (!IsHotKeyItem(item->type)) return true;
    // The binding keeps the item's type and level, not this one piece or its slot.
    GetNewUIMainFrameWindow()->BindItemHotKey(hotKey, item->type, ItemLevelOf(item));
    return false;
}

// True means the click was used up, the reverse of UpdateMouseEvent, which turns it into false.
bool CNewUIMyInventory::UpdateButtons() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // A bare rectangle in the frame's top right corner, not a button object, so it is tested by
    // hand.
    if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12)) {
        ui->Hide(kInventory);
        return true;
    }
    if (m_BtnExit.UpdateMouseEvent()) {
        if (ui->IsVisible(kMyShop)) ui->Hide(kMyShop);
        ui->Hide(kInventory);
        return true;
    }
    if (!TradingButtonsHidden()) {
        if (m_bRepairEnabled && m_BtnRepair.UpdateMouseEvent()) {
            ToggleRepairMode();
            return true;
        }
        if (m_bMyShopEnabled && m_BtnMyShop.UpdateMouseEvent()) {
            if (m_iMyShopButtonState == 0) {
                SetMyShopButtonClose();
                ui->Show(kMyShop);
            } else {
                // Closing the own shop also hides another player's shop window.
                SetMyShopButtonOpen();
                ui->Hide(kMyShop);
                ui->Hide(kOtherShop);
            }
            return true;
        }
    } else if (m_bMyShopEnabled && m_BtnMyShop.UpdateMouseEvent()) {
        return false;
    }
    // The button is updated first, so its own state stays current even when a held item then
    // blocks the switch.
    if (m_BtnExpansion.UpdateMouseEvent() && !CNewUIInventoryCtrl::GetPickedItem()) {
        if (m_bExpansionShown) {
            HideExpansionPages();
            ui->Hide(kExpansion);
        } else {
            ShowExpansionPages();
            ui->Show(kExpansion);
        }
    }
    return false;
}

bool CNewUIMyInventory::AnyTradingWindowOpen() const {
    // Wider than TradingButtonsHidden: both shop windows count here too, since a held item must
    // not fall to the ground while one of them is open.
    for (int id : {kNpcShop, kTrade, kDevilSquare, kBloodCastle, kMix, kStorage, kMyShop, kOtherShop})
        if (Visible(id)) return true;
    return false;
}

bool CNewUIMyInventory::DropPickedItemOnGround(bool* noGround) {
    *noGround = false;
    // The caller must have checked that an item is held; the pointer is used at once without a
    // test.
    CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    ITEM* item = held->GetItem();
    if (AnyTradingWindowOpen()) {
        // A refused drop still uses up the click, and the item stays on the cursor.
        ClearLButtonState();
        return false;
    }
    // An item with a harmony option is refused with a chat line but stays held, unlike the
    // undroppable items below, which go back to their place.
    if (item->harmonyKind != 0) {
        AddChatLogText(g_TextTable.GetText(2217));
        ClearLButtonState();
        return false;
    }
    if (IsUndroppableItem(item) || IsDropRestrictedItem(item)) {
        // The undroppable test decides the text, so an item that meets both tests gets text 269.
        AddChatLogText(g_TextTable.GetText(IsUndroppableItem(item) ? 269 : 1915));
        CNewUIInventoryCtrl::ReturnPickedItem();
        ClearLButtonState();
        return false;
    }
    if (item->type == 7196 && g_MapManager.IsCursedTemple()) {
        ClearLButtonState();
        return false;
    }
    // Runs the terrain's picking pass under the mouse; g_TerrainPicked and the collision point
    // below are read from it, so it must come first.
    RenderTerrain(true);
    if (!g_TerrainPicked) {
        *noGround = true;
        // The one path that returns true. With noGround set, the caller ignores the result and
        // carries on with the rest of its mouse pass.
        return true;
    }
    // A tile is 100 units wide and the cast drops the fraction, so a point at 1250 lies in tile
    // 12.
    const int tileX = static_cast<int>(g_vCollisionPoint[0] / 100.0f);
    const int tileY = static_cast<int>(g_vCollisionPoint[1] / 100.0f);
    // Page -1 means the held item does not come from a bag page.
    const int page = GetInventoryCtrlIndex(held->GetOwnerInventory());
    if (page == -1) {
        // An item without an owner grid and with posY 1 was lifted from the equipment, and its
        // posX is the worn slot, sent without an offset.
        if (item->posY == 1 && !held->GetOwnerInventory()) SendRequestDropItem(tileX, tileY, item->posX);
    } else if (g_pHero && g_pHero->Dying == 0) {
        // Bag slots go out after the 12 worn ones, so bag slot 0 is sent as 12. A dying hero sends
        // nothing.
        SendRequestDropItem(tileX, tileY, ToBagSlot(held->GetSourceSlot(), page) + 12);
    }
    // The held button must not walk the hero at once.
    g_iHeroClickRepeat = 0;
    g_iHeroClickDelay = 6;
    ClearLButtonState();
    return false;
}

bool CNewUIMyInventory::UpdateMouseEvent() {
    // The grids come first; one that uses the event returns false and nothing below runs.
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page] && !m_pNewInventoryCtrl[page]->UpdateMouseEvent()) return false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (const auto* storage = dynamic_cast<const CNewUIStorageInventory*>(ui->GetNewUIWindow(kStorage)))
        if (storage->IsLoading()) return false;
    if (ProcessEquipmentMouse()) return false;
    if (ProcessBagMouse()) return false;
    if (UpdateButtons()) return false;
    CNewUIInvenExpansion* panel = Expansion();
    // Keeps a click on the panel in repair mode from going on to the ground drop below.
    if (panel && panel->IsMouseOver() && IsRepairMode()) return false;
    // A drop needs a held item and a left press within the part of the screen that open windows
    // leave free.
    if (CNewUIInventoryCtrl::GetPickedItem() && IsKeyPressed(platform::VK_LBUTTON) &&
        IsMouseInRect(0, 0, GetFreeScreenWidth(), INVENTORY_HEIGHT)) {
        bool noGround = false;
        const bool result = DropPickedItemOnGround(&noGround);
        // If the mouse met no ground the click was not a drop, so the pass goes on as if nothing
        // had been tried.
        if (!noGround) return result;
    }
    // Leaves the hover result for RenderSetOption. It is refreshed only when no step above ended
    // the pass.
    CSItemOption::GetInstance()->SetShowSetOptions(IsMouseInRect(GetX(), GetY() + 20, 95, 15));
    return FinishWindowMouseEvent(GetX(), GetY(), INVENTORY_WIDTH, INVENTORY_HEIGHT);
}

void CNewUIMyInventory::VisitPictures(AssetLoadVisitor& visitor) {
    // The grids have pictures of their own, which this window's table does not list.
    CNewUIInventoryCtrl::VisitPictures(visitor);
    VisitWindowImages(visitor, kWindowImages);
}
