// The trade window: both offers, their zen and accept states, the watch on swapped valuables, and the
// request, alert and zen boxes.
#include "ui/windows/shops/trade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/guild_mark_cache.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/items/money_color.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/guild_mark.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/window_frame.h"
#include "ui/windows/items/window_item_rules.h"

namespace {

constexpr int kTradeWindow = 7;
// The window numbers in item move requests: an offer goes from 0 to 1, a return from 1 to 0, and a
// move inside the own offer from 1 to 1.
constexpr int kInventoryWireWindow = 0, kTradeWireWindow = 1;
// The sit-down cursor picture, loaded with the basic data.
constexpr int kChangeMarkTexture = 30019;
constexpr int kWidth = 190, kHeight = 429;
constexpr int kEscape = 0x1B;
// Indexes into m_Buttons. The accept button is not among them: UpdateButtons tests its rectangle
// by hand and Render draws it, because its look depends on the accept state and the wait.
enum : int { BTN_EXIT, BTN_ZEN };
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31350,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_LINE = 31410,
    TEX_NAME_BAR = 31576,
    TEX_ZEN_BAR = 31366,
    TEX_ACCEPT = 31577,
    TEX_EXIT = 31367,
    TEX_ZEN = 31422,
};
const WindowImage kTradeImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},    {TEX_TOP, "Interface\\newui_item_back01.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},  {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},  {TEX_LINE, "Interface\\newui_myquest_Line.tga"},
    {TEX_NAME_BAR, "Interface\\newui_Account_title.tga"}, {TEX_ZEN_BAR, "Interface\\newui_item_money.tga"},
    {TEX_ACCEPT, "Interface\\newui_Bt_accept.tga"},    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_ZEN, "Interface\\newui_Bt_money01.tga"},
};

int Answer(VORN3B::CNewUIMessageBoxBase* box, bool accept) {
    SendRequestTradeAnswer(accept);
    return VORN3B::CloseMsgBoxWithSound(box);
}

// What a partner could swap for a lesser copy unnoticed: jewels and their bundles, wings, pets and
// the like, items of level 5 and above, and excellent items.
bool IsValuable(const ITEM& item) {
    // The tests run from fixed type ranges to the item's own qualities, and the first that holds
    // decides. Only the types that pass this function are remembered, so a swap of anything else
    // raises no alert.
    const int t = item.type;
    if ((t >= 6656 && t <= 6660) || t == 7181 || t == 7182 || t == 7184 || t >= 7199) return true;
    if (IsJewelBundle(&item)) return true;
    if ((t >= 6144 && t <= 6150) || t >= 6686 || (t >= 6180 && t <= 6187) || t == 6159 || (t >= 6193 && t <= 6194) ||
        (t >= 6356 && t <= 6362))
        return true;
    // The level counts only for types below 6144. Type 100 at level 5 passes here, while at level
    // 4 it goes on to the excellent bits.
    if (ItemLevelOf(&item) > 4 && t < 6144) return true;
    // Only the low six bits count: 0x41 leaves 1 and passes, 0x40 leaves 0 and does not.
    return (item.excellent & 0x3F) != 0;
}

}  // namespace

void SendRequestTradeAnswer(bool accept) {
    SendByteRequest(0x37, {static_cast<uint8_t>(accept ? 1 : 0)});
}

void SendRequestTradeAccept(int state) { SendByteRequest(0x3C, {static_cast<uint8_t>(state)}, true); }

void SendRequestTradeExit() { SendByteRequest(0x3D, {}, true); }

void SendRequestTradeZen(uint32_t amount) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x3A);
    e.AddByte(0).AddDword(amount);
    e.Send(false, false);
}

// Null before the interface system exists, when window 7 is not registered, or when it is of
// another class. The message boxes use this on every press instead of keeping a pointer, and each
// checks the result.
CNewUITrade* GetNewUITrade() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUITrade*>(ui->GetNewUIWindow(kTradeWindow)) : nullptr;
}

CNewUITrade::~CNewUITrade() { Release(); }

// Both grids have the same size, the partner's above and the own below. The partner's is locked,
// since its content changes only through AddPartnerItem, RemovePartnerItem and the emptying on
// close. When one grid cannot be made the other is left for Release.
bool CNewUITrade::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_pPartnerCtrl = MakeInventoryCtrl(this, x + 16, y + 68, COLUMNS, ROWS);
    m_pMyCtrl = MakeInventoryCtrl(this, x + 16, y + 274, COLUMNS, ROWS);
    if (!m_pPartnerCtrl || !m_pMyCtrl) return false;
    m_pPartnerCtrl->LockInventory();
    m_Images.Load(kTradeImages);
    m_Buttons[BTN_EXIT].SetImageStates(true, TEX_EXIT, false, false, false);
    m_Buttons[BTN_EXIT].SetButtonRect(x + 13, y + 390, 36, 29, 36, 29, 0);
    m_Buttons[BTN_EXIT].SetToolTipText(g_TextTable.GetText(1002), true);
    m_Buttons[BTN_ZEN].SetImageStates(true, TEX_ZEN, false, false, false);
    m_Buttons[BTN_ZEN].SetButtonRect(x + 104, y + 390, 36, 29, 36, 29, 0);
    m_Buttons[BTN_ZEN].SetToolTipText(g_TextTable.GetText(227), true);
    SetPartnerName("");
    m_bAlert = false;
    InitTradeState();
    ClearRememberedItems();
    Show(false);
    return true;
}

void CNewUITrade::Release() {
    // The mark drawing is handed this window's address as a plain number and reads the partner's
    // grid through it, so it has to be taken out before the grids are released.
    if (VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng())
        mng->DeleteUI2DEffect(RenderChangedItemMarks);
    m_Images.Unload();
    ReleaseInventoryCtrl(m_pMyCtrl);
    ReleaseInventoryCtrl(m_pPartnerCtrl);
    CNewUIEmptyWindow::Release();
}

// The grids and buttons keep their places: the inventory's expansion panel moves the grids itself.
void CNewUITrade::SetPos(int x, int y) { CNewUIEmptyWindow::SetPos(x, y); }

// Resets what belongs to a single trade. The partner's name, the alert flag and the remembered
// items are left out on purpose of the comparison between trades: ProcessTradeResult and
// ClosingProcess decide about those.
void CNewUITrade::InitTradeState() {
    m_iPartnerLevel = 0;
    // This equals an empty guild mark's key of -1 once cast to unsigned. RenderGuildMark skips the
    // empty marks first, so with this value no mark is drawn.
    m_dwPartnerGuildKey = 0xFFFFFFFFu;
    m_dwPartnerZen = 0;
    m_dwMyZen = 0;
    m_iAcceptWait = 0;
    m_iMyAccept = 0;
    m_iPartnerAccept = 0;
}

// Type -1 alone marks an entry as free; its other fields keep old values and must not be read.
void CNewUITrade::ClearRememberedItems() {
    for (ITEM& item : m_Remembered) item.type = -1;
}

// strncpy writes no terminator when the name fills the buffer, so the last byte is set by hand. A
// longer name is cut and null becomes an empty name.
void CNewUITrade::SetPartnerName(const char* name) {
    std::strncpy(m_szPartnerName, name ? name : "", sizeof m_szPartnerName - 1);
    m_szPartnerName[sizeof m_szPartnerName - 1] = 0;
}

// While a mix, storage or shop window is open the request is refused at once and no box appears.
// Otherwise the name has to be stored before the box opens, because CTradeMsgBoxLayout reads it
// from this window.
void CNewUITrade::OnTradeRequest(const char* name) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && ui->IsMixStorageOrShopOpen()) {
        SendRequestTradeAnswer(false);
        return;
    }
    SetPartnerName(name);
    CLayoutHolder<CTradeMsgBoxLayout> box;
    OpenMsgBox(&box);
    CNewUIInventoryCtrl::ReturnPickedItem();
}

// Result 1 opens the window and starts a fresh trade; 0 and 2 only write a line to the chat log,
// and other values do nothing.
void CNewUITrade::ProcessTradeResult(int result, const char* name, int level, uint32_t guildKey) {
    switch (result) {
    case 1: {
        if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(kTradeWindow);
        InitTradeState();
        // The cursor leaves the window for the same height left of it.
        const int vx = g_iMouseX * 260 / 640;
        // The mouse is kept in 640 x 480 units and the cursor is set in window pixels. A mouse x
        // of 320 becomes 130, which in a window 1280 wide is pixel 260; y is only scaled.
        platform::SetCursorClientPos(vx * static_cast<int>(g_iWindowWidth) / 640,
                                     g_iMouseY * static_cast<int>(g_iWindowHeight) / 480);
        // The new name is cut to the stored length before the comparison, so a long name still
        // equals its own stored copy. The comparison must come before SetPartnerName overwrites
        // the old name.
        char incoming[sizeof m_szPartnerName] = {};
        std::strncpy(incoming, name ? name : "", sizeof incoming - 1);
        // Another partner's valuables say nothing about this one's.
        if (!m_bAlert && std::strcmp(incoming, m_szPartnerName) != 0) ClearRememberedItems();
        m_bAlert = false;
        SetPartnerName(incoming);
        m_iPartnerLevel = level;
        m_dwPartnerGuildKey = guildKey;
        break;
    }
    case 0: AddChatLogText(g_TextTable.GetText(492)); break;
    case 2: AddChatLogText(g_TextTable.GetText(493)); break;
    default: break;
    }
}

// Keeps the best known copy of each valuable the partner has shown. CompareItems gives 0 for an
// equal entry, -1 when the entry is lesser and 1 when it is better. An equal entry ends the
// search, a lesser one is replaced by the item, and other results let the search go on.
void CNewUITrade::RememberPartnerItem(const ITEM& item) {
    if (item.type < 0 || !IsValuable(item)) return;
    bool betterKnown = false;
    for (ITEM& entry : m_Remembered) {
        if (entry.type == -1) continue;
        const int order = CompareItems(entry, item);
        if (order == 0) return;
        if (order == -1) {
            entry = item;
            return;
        }
        // The search continues after a better entry, since a later one may still be equal or
        // lesser. If none is, the item is not stored, and the better entry remains the measure for
        // CheckChangedPartnerItems.
        if (order == 1) betterKnown = true;
    }
    if (betterKnown) return;
    // The item takes the first free entry; when all are in use it is not remembered.
    for (ITEM& entry : m_Remembered)
        if (entry.type == -1) {
            entry = item;
            return;
        }
}

// Compares the whole partner offer with the remembered items and sets the alert flag and the marks
// anew. The first pass marks each item that has a better remembered entry of its type; the second
// lifts marks where an equal item was found. It has to run after every change to the partner's
// grid.
void CNewUITrade::CheckChangedPartnerItems() {
    m_bAlert = false;
    if (!m_pPartnerCtrl) return;
    // Room for every partner item: each may meet an equal remembered one.
    int16_t equalTypes[COLUMNS * ROWS];
    int equalCount = 0;
    for (int i = 0; i < m_pPartnerCtrl->GetNumberOfItems(); ++i) {
        ITEM* item = m_pPartnerCtrl->GetItem(i);
        if (!item) continue;
        for (const ITEM& entry : m_Remembered) {
            if (entry.type == -1 || entry.type != item->type) continue;
            const int order = CompareItems(entry, *item);
            // A worse item is marked but the search goes on, because another remembered entry of
            // the same type may equal it; the lines below then take the mark off again.
            if (order == 1) {
                m_bAlert = true;
                item->colorState = MARKED_COLOR_STATE;
                continue;
            }
            // The break below leaves at most one entry per item, and the count check keeps the
            // array within its bounds.
            if (order == 0 && equalCount < COLUMNS * ROWS) equalTypes[equalCount++] = item->type;
            item->colorState = 0;
            break;
        }
    }
    if (equalCount == 0) return;
    // An equal item shows that a remembered valuable is on offer again. The alert goes off, and
    // marks are lifted from all items of that type: with one equal and one lesser copy side by
    // side, the lesser is marked in the first pass and cleared here.
    m_bAlert = false;
    for (int i = 0; i < m_pPartnerCtrl->GetNumberOfItems(); ++i) {
        ITEM* item = m_pPartnerCtrl->GetItem(i);
        if (!item) continue;
        for (int k = 0; k < equalCount; ++k)
            if (equalTypes[k] == item->type) item->colorState = 0;
    }
}

void CNewUITrade::RemovePartnerItem(int slot) {
    if (!m_pPartnerCtrl) return;
    if (ITEM* item = m_pPartnerCtrl->FindItem(slot)) {
        // The item is remembered while it is still in the grid, before RemoveItem takes it out.
        // This is what lets a lesser copy put in its place be noticed by AddPartnerItem's check.
        RememberPartnerItem(*item);
        m_pPartnerCtrl->RemoveItem(item);
    }
    CheckChangedPartnerItems();
    PlaySoundEffect(29);
}

// Adding only checks and does not remember: an item is remembered when it leaves the offer or when
// the trade ends with result 0.
void CNewUITrade::AddPartnerItem(int slot, const uint8_t* bytes) {
    if (!m_pPartnerCtrl) return;
    m_pPartnerCtrl->AddItem(slot, bytes);
    CheckChangedPartnerItems();
    PlaySoundEffect(29);
}

// Sends nothing when the accept is already off, unlike SendRequestItemToTrade, which reports it
// every time.
void CNewUITrade::SetMyAcceptOff() {
    if (m_iMyAccept != 1) return;
    m_iMyAccept = 0;
    SendRequestTradeAccept(0);
}

// The amount is the new total of the offer, not an addition, so the limit is the zen carried plus
// the zen already offered: with 1000 carried and 500 offered, up to 1500 passes. The sum is made
// in 64 bits so that it cannot wrap. A refused amount shows a message and leaves the trade as it
// was.
void CNewUITrade::SetMyZen(int amount) {
    const uint32_t carried = g_HeroAttributes ? static_cast<uint32_t>(g_HeroAttributes->money) : 0u;
    if (amount < 0 || static_cast<uint64_t>(amount) > uint64_t(carried) + m_dwMyZen) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(423));
        return;
    }
    SetMyAcceptOff();
    // The wait starts only when an earlier offer is being replaced; a first offer of zen does not
    // hold up the accept button.
    if (m_dwMyZen > 0) m_iAcceptWait = ACCEPT_WAIT_PASSES;
    m_dwRequestedZen = static_cast<uint32_t>(amount);
    SendRequestTradeZen(m_dwRequestedZen);
}

// The answer carries no amount, so the one kept by SetMyZen becomes the offer on success. On
// failure the offer counts as 0, not as the amount before.
void CNewUITrade::ProcessMyZenResult(int result) { m_dwMyZen = result != 0 ? m_dwRequestedZen : 0; }

// 0 and 1 are the partner's own accept. State 2 takes back both accepts and starts the wait, so
// neither side stays accepted on a changed offer. Other values change nothing, though the sound
// plays for them too.
void CNewUITrade::SetPartnerAccept(int state) {
    switch (state) {
    case 0:
    case 1: m_iPartnerAccept = state; break;
    case 2:
        m_iMyAccept = 0;
        m_iPartnerAccept = 0;
        m_iAcceptWait = ACCEPT_WAIT_PASSES;
        break;
    default: break;
    }
    PlaySoundEffect(25);
}

// Relies on m_iMyAccept being 0 or 1. Setting the alert flag has two effects: ClosingProcess will
// forget the remembered items, and a later accept goes through the alert box, unless
// CheckChangedPartnerItems clears the flag first.
void CNewUITrade::ToggleAccept() {
    m_iMyAccept = 1 - m_iMyAccept;
    m_bAlert = true;
    SendRequestTradeAccept(m_iMyAccept);
}

// Does nothing while an item is held. The window stays open here and is hidden in ProcessTradeEnd.
// Clearing the alert flag keeps the remembered items through ClosingProcess, so they can be
// compared if the same partner trades again.
void CNewUITrade::SendRequestTradeCancel() {
    if (CNewUIInventoryCtrl::GetPickedItem()) return;
    m_bAlert = false;
    SendRequestTradeExit();
}

void CNewUITrade::ProcessTradeEnd(int result) {
    // Results without a text here, such as 1, close the window without a chat line.
    const int text = result == 0 ? 492 : result == 2 ? 495 : result == 3 ? 496 : result == 4 ? 2108 : -1;
    if (text != -1) AddChatLogText(g_TextTable.GetText(text));
    // After this result the partner may come back with a lesser copy, so everything still on offer
    // is remembered. It has to happen before the window is hidden, because ClosingProcess empties
    // the grid, and with the flag off so that it does not clear the memory as well.
    if (result == 0) {
        m_bAlert = false;
        if (m_pPartnerCtrl)
            for (int i = 0; i < m_pPartnerCtrl->GetNumberOfItems(); ++i)
                if (const ITEM* item = m_pPartnerCtrl->GetItem(i)) RememberPartnerItem(*item);
    }
    CNewUIInventoryCtrl::DeletePickedItem();
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteFirstMsgBox();
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Hide(kTradeWindow);
}

bool CNewUITrade::ClosingProcess() {
    if (m_pPartnerCtrl) m_pPartnerCtrl->RemoveAllItems();
    if (m_pMyCtrl) m_pMyCtrl->RemoveAllItems();
    // The flag decides whether the remembered items outlive the window: they are dropped after an
    // accept was toggled, and kept when a cancel or result 0 has cleared the flag.
    if (m_bAlert) ClearRememberedItems();
    m_dwPartnerZen = 0;
    m_iPartnerAccept = 0;
    return true;
}

// Common path for items dropped by hand and moved automatically. An item that may not be traded is
// reported and any automatic move is called off, so the grid does not go on waiting for it; no
// request is sent.
void CNewUITrade::SendRequestItemToTrade(const ITEM* item, int wireSlot, int slot) {
    if (IsUntradeableItem(item)) {
        AddChatLogText(g_TextTable.GetText(494));
        if (m_pMyCtrl) m_pMyCtrl->CancelAutoMove();
        return;
    }
    // Even an accept already off is told again: the server takes the new offer unaccepted.
    m_iMyAccept = 0;
    // The accept is withdrawn before the move is requested, so the server does not get the changed
    // offer while the old accept still stands.
    SendRequestTradeAccept(0);
    SendRequestEquipmentItem(kInventoryWireWindow, wireSlot, item, kTradeWireWindow, slot);
}

// The move is requested first and an accept is then withdrawn through ToggleAccept, which also
// sets the alert flag. The wait starts whether or not the offer was accepted.
void CNewUITrade::ReturnItemToInventory(const ITEM* item, int slot, int wireSlot) {
    SendRequestEquipmentItem(kTradeWireWindow, slot, item, kInventoryWireWindow, wireSlot);
    if (m_iMyAccept == 1) ToggleAccept();
    m_iAcceptWait = ACCEPT_WAIT_PASSES;
}

void CNewUITrade::AutoMoveFromInventory() {
    if (!m_pMyCtrl) return;
    // The first function decides whether an item may leave the bag and the second sends the
    // request. The refusal is written to the system log here, so SendRequestItemToTrade does not
    // meet such an item on this path.
    m_pMyCtrl->AutoMoveFromBag(
        [](const ITEM* item) {
            if (!IsUntradeableItem(item)) return true;
            if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(g_TextTable.GetText(494), 3);
            return false;
        },
        [this](const ITEM* item, int from, int to) { SendRequestItemToTrade(item, from, to); });
}

void CNewUITrade::AutoMoveToInventory() {
    if (!m_pMyCtrl) return;
    m_pMyCtrl->AutoMoveToBag([this](const ITEM* item, int from, int to) { ReturnItemToInventory(item, from, to); });
}

bool CNewUITrade::IsAutoMoving() const { return m_pMyCtrl && m_pMyCtrl->IsAutoMoving(); }

// The held item is dropped even when the slot is out of range, since the move has been answered.
// For a valid slot the bag's copy of an automatic move is removed before the item appears in the
// own grid.
void CNewUITrade::InsertMovedItem(int slot, const uint8_t* bytes) {
    CNewUIInventoryCtrl::DeletePickedItem();
    if (slot < 0 || slot >= COLUMNS * ROWS || !m_pMyCtrl) return;
    m_pMyCtrl->RemoveAutoMovedBagItem();
    m_pMyCtrl->AddItem(slot, bytes);
}

void CNewUITrade::RemoveAutoMovedItem() {
    if (CNewUIObj::IsVisible() && m_pMyCtrl) m_pMyCtrl->RemoveAutoMovedItem();
}

void CNewUITrade::CancelAutoMove() {
    if (CNewUIObj::IsVisible() && m_pMyCtrl) m_pMyCtrl->CancelAutoMove();
}

int CNewUITrade::GetPointedMySlot() const { return m_pMyCtrl ? m_pMyCtrl->GetPointedSquareIndex() : -1; }

int CNewUITrade::GetPointedPartnerSlot() const {
    return m_pPartnerCtrl ? m_pPartnerCtrl->GetPointedSquareIndex() : -1;
}

// A left press tries to drop the held item; a right press counts only without a left one in the
// same pass, and sends items back to the bag.
void CNewUITrade::ProcessMyGridDrop() {
    if (!m_pMyCtrl) return;
    if (!IsKeyPressed(platform::VK_LBUTTON)) {
        if (IsKeyPressed(platform::VK_RBUTTON)) AutoMoveToInventory();
        return;
    }
    m_pMyCtrl->DropPickedItem(
        [this](const ITEM* item, int from, int to) { SendRequestItemToTrade(item, from, to); },
        [](const ITEM* item, int from, int to) {
            SendRequestEquipmentItem(kTradeWireWindow, from, item, kTradeWireWindow, to);
        });
}

int CNewUITrade::GetPartnerLevelBand(int level, uint32_t* color) {
    struct Band {
        int from;
        uint8_t r, g, b;
    };
    static const Band kBands[] = {{400, 255, 153, 153}, {300, 255, 153, 255}, {200, 210, 230, 255},
                                  {100, 0, 201, 24},    {50, 255, 150, 0}};
    // The bands run from high to low, so the first one reached is the right one: level 250 passes
    // 400 and 300 and stops at 200. Levels below 50 fall through to 10, in red. A null color asks
    // for the band alone.
    for (const Band& band : kBands)
        if (level >= band.from) {
            if (color) *color = MakeColorRGBA(band.r, band.g, band.b, 255);
            return band.from;
        }
    if (color) *color = MakeColorRGBA(255, 0, 0, 255);
    return 10;
}

bool CNewUITrade::UpdateButtons() {
    // Counts calls of this method, not time. UpdateMouseEvent returns earlier when a grid uses the
    // mouse, so those passes do not shorten the wait.
    if (m_iAcceptWait > 0) --m_iAcceptWait;
    const int x = GetX(), y = GetY();
    if (m_Buttons[BTN_EXIT].UpdateMouseEvent() ||
        (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12))) {
        PlaySoundEffect(25);
        SendRequestTradeCancel();
        return true;
    }
    if (m_Buttons[BTN_ZEN].UpdateMouseEvent()) {
        OpenLayoutMsgBox<CTradeZenMsgBoxLayout>();
        PlaySoundEffect(25);
        return true;
    }
    if (IsKeyReleased(platform::VK_LBUTTON) && IsMouseInRect(x + 144, y + 390, 36, 29)) {
        // Inert during the wait after a change and while an item is held.
        if (m_iAcceptWait == 0 && !CNewUIInventoryCtrl::GetPickedItem()) {
            PlaySoundEffect(25);
            // The alert box stands only before switching the accept on; its OK calls ToggleAccept.
            // Taking the accept back needs no confirmation.
            if (m_bAlert && m_iMyAccept == 0) OpenLayoutMsgBox<CTradeAlertMsgBoxLayout>();
            else ToggleAccept();
        }
        // The click counts as used even when the button is inert, so it does not reach what lies
        // behind.
        return true;
    }
    return false;
}

bool CNewUITrade::UpdateMouseEvent() {
    // A grid returns false when it used the mouse. If the partner's grid did, the own grid is not
    // updated in this pass.
    const bool used = (m_pPartnerCtrl && !m_pPartnerCtrl->UpdateMouseEvent()) ||
                      (m_pMyCtrl && !m_pMyCtrl->UpdateMouseEvent());
    if (used) {
        const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
        // Picking an item up out of the own offer changes the offer, so the accept is withdrawn at
        // once, before the item is dropped anywhere.
        if (IsKeyPressed(platform::VK_LBUTTON) && held && held->GetOwnerInventory() == m_pMyCtrl) SetMyAcceptOff();
        return false;
    }
    ProcessMyGridDrop();
    if (UpdateButtons()) return false;
    return CNewUIMyInventory::FinishWindowMouseEvent(GetX(), GetY(), kWidth, kHeight);
}

// Unlike SendRequestTradeCancel, Escape also works while an item is held and hides the window at
// once instead of leaving that to ProcessTradeEnd. False keeps the key from going further.
bool CNewUITrade::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(kTradeWindow) && IsKeyPressed(kEscape)) {
        SendRequestTradeExit();
        ui->Hide(kTradeWindow);
        PlaySoundEffect(25);
        return false;
    }
    return true;
}

bool CNewUITrade::Update() {
    if (m_pPartnerCtrl && !m_pPartnerCtrl->Update()) return false;
    return !m_pMyCtrl || m_pMyCtrl->Update();
}

void CNewUITrade::RenderGuildMark(CUIRenderText* text, int x, int y) const {
    for (int i = 0; i < MAX_GUILD_MARKS; ++i) {
        const GuildMarkSlot& mark = g_GuildMarks[i];
        // Empty marks have key -1 and are skipped before the comparison, because the cast would
        // make them equal to the "no guild" value set by InitTradeState.
        if (mark.key == -1 || static_cast<uint32_t>(mark.key) != m_dwPartnerGuildKey) continue;
        CreateGuildMarkTexture(i, true);
        RenderBitmap(GUILD_MARK_TEXTURE, static_cast<float>(x + 15), static_cast<float>(y + 42), 16, 16);
        // One byte longer than the mark's name and zeroed, so a name that fills its field is still
        // terminated.
        char name[sizeof mark.guildName + 1] = {};
        std::memcpy(name, mark.guildName, sizeof mark.guildName);
        text->RenderText(x + 16, y + 30, name, 0, 0, 1);
        return;
    }
}

// The text object is shared and keeps its font and colours between calls, so each setting holds
// for all lines after it until the next one. Moving a line changes its look.
void CNewUITrade::RenderTexts() {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(216, 216, 216, 255);
    text->RenderText(x, y + 11, g_TextTable.GetText(226), 190, 0, 3);
    RenderGuildMark(text, x, y);
    text->SetFont(g_hFontLarge);
    text->SetTextColorRGBA(210, 230, 255, 255);
    text->RenderText(x + 32, y + 43, m_szPartnerName, 0, 0, 1);
    text->SetFont(g_hFontBold);
    // Only the band shows: the partner's exact level stays his own.
    uint32_t bandColor = 0;
    const int band = GetPartnerLevelBand(m_iPartnerLevel, &bandColor);
    char line[64];
    // The top band is shown as the bare number; the lower ones go through text 369, which takes
    // the band as its number.
    if (band == 400) std::snprintf(line, sizeof line, "%d", band);
    else std::snprintf(line, sizeof line, "%s", FormatTextNumber(g_TextTable.GetText(369), band).c_str());
    text->SetTextColor(bandColor);
    text->RenderText(x + 134, y + 48, "Lv.", 0, 0, 1);
    text->RenderText(x + 148, y + 48, line, 0, 0, 1);
    for (const auto& zen : {std::make_pair(m_dwPartnerZen, 158), std::make_pair(m_dwMyZen, 364)}) {
        FormatNumber64(zen.first, line, sizeof line);
        text->SetTextColor(GetMoneyColor(zen.first));
        text->RenderText(x + 170, y + zen.second, line, 0, 0, 7);
    }
    text->SetTextColorRGBA(210, 230, 255, 255);
    if (g_pHero) text->RenderText(x + 20, y + 253, g_pHero->Name, 0, 0, 1);
    // The warning pulses with the running time.
    const double pulse = 200.0 * std::sin(g_fWorldTime / 200.0) + 275.0;
    text->SetTextColorRGBA(210, 0, 0, static_cast<uint8_t>(std::min(pulse, 255.0)));
    text->RenderText(x + 20, y + 185, g_TextTable.GetText(370), 0, 0, 1);
    text->SetTextColorRGBA(255, 220, 150, 255);
    text->RenderText(x + 45, y + 185, g_TextTable.GetText(365), 0, 0, 1);
    text->RenderText(x + 20, y + 200, g_TextTable.GetText(366), 0, 0, 1);
    text->RenderText(x + 20, y + 215, g_TextTable.GetText(367), 0, 0, 1);
}

// Drawn over the item models: the bobbing mark and the red label on every partner item swapped for worse.
void CNewUITrade::RenderChangedItemMarks(uintptr_t window, uint32_t, uint32_t) {
    // The number is the window's address as passed by Render, turned back into a pointer; the
    // signature is that of the effect callback.
    const CNewUITrade* trade = reinterpret_cast<const CNewUITrade*>(window);
    const CNewUIInventoryCtrl* grid = trade ? trade->m_pPartnerCtrl : nullptr;
    if (!grid) return;
    EnableAlphaBlend(true);
    CUIRenderText* text = CUIRenderText::GetInstance();
    const float d = std::sin(g_fWorldTime * 0.015f);
    for (int i = 0; i < grid->GetNumberOfItems(); ++i) {
        const ITEM* item = grid->GetItem(i);
        // The marks come from CheckChangedPartnerItems through colorState; nothing is compared
        // while drawing.
        if (!item || item->colorState != MARKED_COLOR_STATE) continue;
        // A grid square is 20 units wide, so an item in column 3 is drawn 60 units from the grid's
        // left edge. The same offset d is added to every mark, so they all bob together by at most
        // one unit.
        const float gx = static_cast<float>(grid->GetX() + 20 * item->posX);
        const float gy = static_cast<float>(grid->GetY() + 20 * item->posY) + d;
        gl.Color3f(0, 1, 1);
        RenderBitmap(kChangeMarkTexture, gx, gy + 5, 24, 24, 0, 0.4f, 1, 1);
        gl.Color3f(1, 1, 1);
        // The label spans the item's width in squares: a width of 2 gives 40 units. Without the
        // item table, or with a type outside it, one square is assumed, so the table is not read
        // out of range.
        const int width = g_ItemInfo && item->type >= 0 && item->type < MAX_ITEM_TYPES ? g_ItemInfo[item->type].width : 1;
        text->SetFont(g_hFontBold);
        text->SetTextColorRGBA(255, 255, 255, 255);
        text->SetBgColorRGBA(210, 0, 0, 255);
        text->RenderText(static_cast<int>(gx), static_cast<int>(gy), g_TextTable.GetText(370), width * 20, 20, 3);
    }
    // Clears the red background from the shared text object, so that text drawn later does not
    // inherit it.
    text->SetBgColor(0);
    DisableAlphaBlend();
}

bool CNewUITrade::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(x, y, TEX_TOP);
    RenderImage(TEX_LINE, x + 1, y + 220, 188, 21);
    RenderImage(TEX_NAME_BAR, x + 11, y + 37, 171, 26);
    RenderImage(TEX_NAME_BAR, x + 11, y + 243, 171, 26);
    RenderImage(TEX_ZEN_BAR, x + 11, y + 150, 170, 26);
    RenderImage(TEX_ZEN_BAR, x + 11, y + 356, 170, 26);
    // The picture holds two states one above the other, 29 units apart; the offset picks the lower
    // one once the side has accepted. The own button below works the same way.
    RenderImageAt(TEX_ACCEPT, x + 146, y + 186, 36, 29, 0, m_iPartnerAccept == 1 ? 29.0f : 0.0f);
    // Red while the wait after a change runs.
    if (m_iAcceptWait > 0) gl.Color4f(1, 0, 0, 1);
    RenderImageAt(TEX_ACCEPT, x + 144, y + 390, 36, 29, 0, m_iMyAccept == 1 ? 29.0f : 0.0f);
    // Back to white, or the red of the wait would tint the drawing that follows.
    gl.Color4f(1, 1, 1, 1);
    RenderTexts();
    if (m_pPartnerCtrl) m_pPartnerCtrl->Render(true);
    if (m_pMyCtrl) m_pMyCtrl->Render(true);
    for (VORN3B::CNewUIButton& button : m_Buttons) button.Render();
    // The marks are handed over with this window's address on every Render, and Release takes the
    // callback out again.
    if (VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng())
        mng->RenderUI2DEffect(VORN3B::UI3D_DEPTH_SIDE_WINDOWS, RenderChangedItemMarks, reinterpret_cast<uintptr_t>(this), 0, 0);
    DisableAlphaBlend();
    return true;
}

bool CTradeMsgBoxLayout::SetLayout() {
    VORN3B::CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const CNewUITrade* trade = GetNewUITrade();
    // The name is the one OnTradeRequest stored just before opening the box. It is kept as the
    // box's requester and read back from there for the first line.
    box->SetRequester(0, trade ? trade->GetPartnerName() : "");
    box->AddText(box->GetRequesterName());
    box->AddText(g_TextTable.GetText(419));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Answer(b, true); });
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Answer(b, false); });
    return true;
}

bool CTradeAlertMsgBoxLayout::SetLayout() {
    VORN3B::CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const uint32_t kOrange = MakeColorRGBA(255, 178, 0, 255), kRed = MakeColorRGBA(255, 32, 32, 255);
    for (int text : {371, 372, 373}) box->AddText(g_TextTable.GetText(text), kOrange, true);
    box->AddText(g_TextTable.GetText(374), kRed, true);
    // The accept is switched on only here, after the warning, since UpdateButtons opens this box
    // in place of calling ToggleAccept.
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        if (CNewUITrade* trade = GetNewUITrade()) trade->ToggleAccept();
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    return true;
}

bool CTradeZenMsgBoxLayout::SetLayout() {
    // SetMyZen checks the amount against the zen available and shows its own message when it is
    // too high; this box closes either way.
    return SetAmountLayout(422, 9, [](VORN3B::CNewUIMessageBoxBase* b, int amount) {
        if (CNewUITrade* trade = GetNewUITrade()) trade->SetMyZen(amount);
        return VORN3B::CloseMsgBoxWithSound(b);
    });
}

// Reads the same table as Create, so both lists stay in step.
void CNewUITrade::VisitPictures(AssetLoadVisitor& visitor) {
    CNewUIInventoryCtrl::VisitPictures(visitor);
    VisitWindowImages(visitor, kTradeImages);
}
