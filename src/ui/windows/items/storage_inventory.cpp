// The storage inventory: its frame, texts, charge and buttons, the page requests and their loading
// wait, the moves between the warehouse and the bag, and the server's lock answers.
#include "ui/windows/items/storage_inventory.h"

#include "ui/windows/upcalls.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/debug_console.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/master_level.h"
#include "data/items/money_color.h"
#include "data/text_table.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/items/storage_msgbox_layouts.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_frame.h"

namespace {
// Draws the warehouse window and turns mouse input into page, item and lock requests; the zen
// boxes and PIN pads are opened from here but answer elsewhere. Items change place only by server
// answers, which come back through InsertMovedItem, RemoveAutoMovedItem and ProcessLockResult. A
// locked warehouse holds back one outgoing action, a zen amount or an item's target slot, until
// lock result 12 sends it. A page request sets a loading state that blocks grid drops until the
// list arrives, the wait runs out or the window closes. Create must succeed before the grid
// exists, so most methods check the grid pointer first.
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31350,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_DEPOSIT = 31422,
    TEX_WITHDRAW = 31423,
    TEX_UNLOCKED = 31424,
    TEX_LOCKED = 31425,
    TEX_PAGE_LEFT = 31426,
    TEX_PAGE_RIGHT = 31427,
    TEX_MONEY = 31428,
};
// Create loads this list and VisitPictures announces the same one, so a picture added here reaches
// the read-ahead too.
const WindowImage kStorageImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
    {TEX_TOP, "Interface\\newui_item_back01.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},
    {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
    {TEX_DEPOSIT, "Interface\\newui_Bt_money01.tga"},
    {TEX_WITHDRAW, "Interface\\newui_Bt_money02.tga"},
    {TEX_UNLOCKED, "Interface\\newui_Bt_lock02.tga"},
    {TEX_LOCKED, "Interface\\newui_Bt_lock.tga"},
    {TEX_PAGE_LEFT, "Interface\\InGameShop\\IGS_Storage_Page_Left.tga"},
    {TEX_PAGE_RIGHT, "Interface\\InGameShop\\IGS_Storage_Page_Right.tga"},
    {TEX_MONEY, "Interface\\newui_item_money3.tga"},
};
// Must equal GetInterfaceId, because the window is looked up, hidden and closed on Escape by this
// number.
constexpr int kStorageWindow = 8;
constexpr int kWidth = 190, kHeight = 429;
// The window numbers an item move request carries for its source and its target: 2 is the
// warehouse, 0 the bag together with the equipment.
constexpr int kStorageWireWindow = 2, kInventoryWireWindow = 0;
// These index m_Buttons, and the button table in Create follows the same order; a change to one
// needs the other.
enum : int { BTN_DEPOSIT, BTN_WITHDRAW, BTN_LOCK, BTN_PREV, BTN_NEXT };

}  // namespace

// The charge is 4% of the squared sum of both levels, plus twice the plain level when locked,
// rounded down to a round number. Level 220 with master level 10 gives 230 x 230 x 0.04 = 2116;
// the lock adds 440, making 2556, and the result is 2500.
int ComputeStorageCharge(int level, int masterLevel, bool locked) {
    const double v = static_cast<double>(level + masterLevel);
    int charge = static_cast<int>(v * v * 0.04);
    if (locked) charge += 2 * level;
    // Low levels truncate to 0, as level 2 does with 0.16, so the least charge is 1.
    if (charge < 1) charge = 1;
    // From 1000 up the last two digits are dropped, from 100 up only the last one: 605 becomes
    // 600, while 99 stays as it is.
    if (charge >= 1000) charge -= charge % 100;
    else if (charge >= 100) charge -= charge % 10;
    return charge;
}

void SendRequestStoragePage(int page) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xFF);
    e.AddByte(0);
    // Only the low byte of the page number goes out, though the field is 32 bits wide; the debug
    // line below prints the number unmasked.
    e.AddDword(static_cast<uint32_t>(page & 0xFF));
    e.Send(false, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0xFF 0 [SendRequestStoragePage(%d)]", page);
}

void SendRequestStorageExit() {
    SendByteRequest(0x82, {});
}

CNewUIStorageInventory* GetNewUIStorageInventory() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The cast gives null both when no window has the number and when the window is of another
    // class, so callers need just one null check.
    return ui ? dynamic_cast<CNewUIStorageInventory*>(ui->GetNewUIWindow(kStorageWindow)) : nullptr;
}

// Inside a destructor the virtual call resolves to this class's own Release, so the pictures and
// the grid are given up here too.
CNewUIStorageInventory::~CNewUIStorageInventory() { Release(); }

// Fails without a manager or the item manager, which is checked before anything is built. On
// success the window starts hidden, unlocked and with no action waiting.
bool CNewUIStorageInventory::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    // The same offset of 15 and 36 stands in SetPos; the two must agree, or the grid shifts on the
    // first move.
    m_pNewInventoryCtrl = MakeInventoryCtrl(this, x + 15, y + 36, COLUMNS, ROWS);
    if (!m_pNewInventoryCtrl) return false;
    m_Images.Load(kStorageImages);
    const struct {
        int image;
        bool threeRows;
        int tooltip;
    } buttons[] = {{TEX_DEPOSIT, false, 235}, {TEX_WITHDRAW, false, 236}, {TEX_UNLOCKED, false, 242},
                   {TEX_PAGE_LEFT, true, 804}, {TEX_PAGE_RIGHT, true, 805}};
    // The lock button starts with the unlocked picture, which matches the lock state of 0 set
    // below; SetLockImage swaps it later.
    for (int i = 0; i < 5; ++i) {
        m_Buttons[i].SetImageStates(true, buttons[i].image, buttons[i].threeRows, false, false);
        m_Buttons[i].SetToolTipText(g_TextTable.GetText(buttons[i].tooltip), true);
    }
    // The buttons have no rectangles until this call places them.
    SetPos(x, y);
    m_iLockState = 0;
    m_bLockOpened = false;
    ClearPendingAction();
    Show(false);
    return true;
}

void CNewUIStorageInventory::Release() {
    m_Images.Unload();
    ReleaseInventoryCtrl(m_pNewInventoryCtrl);
    CNewUIEmptyWindow::Release();
}

// The grid and the buttons hold screen positions of their own, so each must be moved along with
// the window.
void CNewUIStorageInventory::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->SetPos(x + 15, y + 36);
    m_Buttons[BTN_DEPOSIT].SetButtonRect(x + 13, y + 390, 36, 29, 36, 29, 0);
    m_Buttons[BTN_WITHDRAW].SetButtonRect(x + 50, y + 390, 36, 29, 36, 29, 0);
    m_Buttons[BTN_LOCK].SetButtonRect(x + 87, y + 390, 36, 29, 36, 29, 0);
    m_Buttons[BTN_PREV].SetButtonRect(x + 122, y + 393, 20, 22, 20, 22, 0);
    m_Buttons[BTN_NEXT].SetButtonRect(x + 162, y + 393, 20, 22, 20, 22, 0);
}

void CNewUIStorageInventory::SetLockImage() {
    // The old picture states are cleared first, so that the button carries just the set for the
    // present lock state.
    m_Buttons[BTN_LOCK].ClearImageStates();
    m_Buttons[BTN_LOCK].SetImageStates(true, IsLocked() ? TEX_LOCKED : TEX_UNLOCKED, false, false, false);
}

bool CNewUIStorageInventory::InsertItem(int slot, const uint8_t* bytes) {
    return m_pNewInventoryCtrl && m_pNewInventoryCtrl->AddItem(slot, bytes);
}

void CNewUIStorageInventory::InsertMovedItem(int slot, const uint8_t* bytes) {
    // The held item goes even when the slot turns out to be invalid: the server has answered the
    // move, so the cursor must not keep it.
    CNewUIInventoryCtrl::DeletePickedItem();
    // Valid slots are 0 to 119, from 8 columns by 15 rows.
    if (slot < 0 || slot >= COLUMNS * ROWS || !m_pNewInventoryCtrl) return;
    // After a right-click move nothing was on the cursor; the item still lies in the bag and has
    // to be taken out there before it appears here.
    m_pNewInventoryCtrl->RemoveAutoMovedBagItem();
    InsertItem(slot, bytes);
}

bool CNewUIStorageInventory::IsAutoMoving() const { return m_pNewInventoryCtrl && m_pNewInventoryCtrl->IsAutoMoving(); }

void CNewUIStorageInventory::StopAutoMove() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->CancelAutoMove();
}

void CNewUIStorageInventory::AutoMoveFromInventory() {
    if (!m_pNewInventoryCtrl) return;
    constexpr int kNeverStored = 6676;
    // Items of this one type are filtered out before a move starts. The rest still pass the
    // restriction check in SendRequestItemToStorage.
    m_pNewInventoryCtrl->AutoMoveFromBag([](const ITEM* item) { return item->type != kNeverStored; },
                                         [this](const ITEM* item, int from, int to) {
                                             SendRequestItemToStorage(item, from, to);
                                         });
}

void CNewUIStorageInventory::AutoMoveToInventory() {
    if (!m_pNewInventoryCtrl) return;
    // The request goes through the lock check, so a right-click on a locked warehouse opens the
    // PIN pad instead of moving the item at once.
    m_pNewInventoryCtrl->AutoMoveToBag(
        [this](const ITEM* item, int from, int to) { SendRequestItemToInventory(item, from, to); });
}

void CNewUIStorageInventory::RemoveAutoMovedItem() {
    // With the window hidden the answer is ignored; ClosingProcess has already emptied the grid
    // and stopped the move.
    if (CNewUIObj::IsVisible() && m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAutoMovedItem();
}

// Drops the waiting action as well as the right-click move, whereas StopAutoMove ends just the
// move. A hidden window is left alone.
void CNewUIStorageInventory::CancelAutoMove() {
    if (!CNewUIObj::IsVisible()) return;
    ClearPendingAction();
    StopAutoMove();
}

void CNewUIStorageInventory::RemoveAllItems() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAllItems();
}

// Also serves as the end of a wait without a list: Update calls it on a timeout and ClosingProcess
// when the window closes. It checks both page buttons, since it isn't told which one RequestPage
// locked.
void CNewUIStorageInventory::OnPageLoaded() {
    m_bLoading = false;
    m_iLoadingTicks = 0;
    for (int b : {BTN_PREV, BTN_NEXT})
        if (m_Buttons[b].IsLocked()) m_Buttons[b].Unlock();
}

void CNewUIStorageInventory::SetPageInfo(uint8_t page, uint8_t count) {
    // The page counts from 0: page 0 of 2 is shown as "1/2", and the next button works because 0
    // is less than 2 - 1.
    m_byLockValues[0] = page;
    m_byLockValues[1] = count;
}

int CNewUIStorageInventory::GetPointedSlot() const {
    return m_pNewInventoryCtrl ? m_pNewInventoryCtrl->GetPointedSquareIndex() : -1;
}

// Starts the wait before sending. Just the pressed button is locked, and OnPageLoaded unlocks it.
void CNewUIStorageInventory::RequestPage(int page, VORN3B::CNewUIButton& button) {
    m_bLoading = true;
    m_iLoadingTicks = 0;
    button.Lock();
    // A held item may come from the page being left, so it goes back to its place before another
    // page is asked for.
    CNewUIInventoryCtrl::ReturnPickedItem();
    SendRequestStoragePage(page);
}

void CNewUIStorageInventory::FormatTitle(char* out, size_t size) const {
    if (m_bLoading) {
        std::snprintf(out, size, "Loading...");
        return;
    }
    std::snprintf(out, size, "%s (%s)", g_TextTable.GetText(234), g_TextTable.GetText(IsLocked() ? 241 : 240));
}

bool CNewUIStorageInventory::ClosingProcess() {
    // While an item move is still unanswered the window refuses to close, and nothing below has
    // run yet.
    if (g_bItemMovePending) return false;
    // The held item must return before the grid is emptied; one taken from the warehouse then
    // leaves with the rest.
    CNewUIInventoryCtrl::ReturnPickedItem();
    RemoveAllItems();
    SendRequestStorageExit();
    // A page, a right-click move or an action waiting for the PIN belongs to this visit only.
    OnPageLoaded();
    StopAutoMove();
    ClearPendingAction();
    return true;
}

bool CNewUIStorageInventory::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(fx, fy, TEX_TOP);
    RenderImage(TEX_MONEY, fx + 10, fy + 342, 170, 46);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColor(0);
    char line[256];
    FormatTitle(line, sizeof line);
    // Red marks a locked warehouse, but not while the title reads "Loading...". An opened lock
    // still counts as locked here.
    if (IsLocked() && !m_bLoading) text->SetTextColorRGBA(240, 32, 32, 255);
    else text->SetTextColorRGBA(216, 216, 216, 255);
    text->RenderText(x, y + 11, line, kWidth, 0, 3);
    // The unsigned cast keeps amounts above 2147483647 from showing as negative; without hero data
    // the sum is 0.
    const uint32_t zen = g_HeroAttributes ? static_cast<uint32_t>(g_HeroAttributes->storageMoney) : 0u;
    FormatNumber64(zen, line, sizeof line);
    text->SetTextColor(GetMoneyColor(zen));
    text->RenderText(x + 168, y + 350, line, 0, 0, 7);
    text->SetTextColorRGBA(240, 64, 64, 255);
    text->RenderText(x + 25, y + 371, g_TextTable.GetText(266), 0, 0, 1);
    const int level = g_HeroAttributes ? g_HeroAttributes->level : 0;
    // The charge is worked out anew on each draw, so a change of level or lock shows at once.
    // Without hero data the level counts as 0.
    FormatDecimalNumber(ComputeStorageCharge(level, static_cast<int16_t>(g_wMasterLevel), IsLocked()), line,
                        sizeof line, 0);
    text->SetTextColorRGBA(255, 220, 150, 255);
    text->RenderText(x + 168, y + 371, line, 0, 0, 7);
    text->SetFont(g_hFontLarge);
    std::snprintf(line, sizeof line, "%d/%d", GetCurrentPage() + 1, GetPageCount());
    text->RenderText(x + 162, y + 395, line, 0, 0, 7);
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Render(true);
    for (VORN3B::CNewUIButton& button : m_Buttons) button.Render();
    DisableAlphaBlend();
    return true;
}


bool CNewUIStorageInventory::Update() {
    // A page list that never comes would hold the window and the bag's mouse for good.
    if (m_bLoading && ++m_iLoadingTicks >= LOADING_TIMEOUT_TICKS) OnPageLoaded();
    // Without a grid there is nothing to update and the result is true.
    return !m_pNewInventoryCtrl || m_pNewInventoryCtrl->Update();
}

void CNewUIStorageInventory::SendRequestItemToStorage(const ITEM* item, int wireSlot, int slot) {
    // A restricted item never reaches the server: the player gets text 667 in a box and in the
    // chat, and both ways of moving, held or right-clicked, are undone.
    if (IsStorageRestrictedItem(item)) {
        OpenShopCommonBox(3028, 667);
        AddChatLogText(g_TextTable.GetText(667));
        CNewUIInventoryCtrl::ReturnPickedItem();
        StopAutoMove();
        return;
    }
    SendRequestEquipmentItem(kInventoryWireWindow, wireSlot, item, kStorageWireWindow, slot);
}

void CNewUIStorageInventory::SendRequestItemToInventory(const ITEM* item, int slot, int wireSlot) {
    // An unlocked warehouse, or a locked one already opened by PIN, lets the item go at once.
    if (!IsLocked() || IsLockOpened()) {
        SendRequestEquipmentItem(kStorageWireWindow, slot, item, kInventoryWireWindow, wireSlot);
        return;
    }
    // Nothing leaves a locked warehouse before its PIN: the move waits for the lock to open.
    m_bWithdrawPending = false;
    // Only the target is kept. The source slot is read again from the item itself when
    // PerformPendingAction runs.
    m_iPendingTargetSlot = wireSlot;
    // A held item is hidden while the pad is up, and CancelOpenLock shows it again. A right-click
    // move has nothing on the cursor to hide.
    if (!IsAutoMoving())
        if (CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem()) held->HidePickedItem();
    OpenLayoutMsgBox<CPasswordKeyPadMsgBoxLayout>();
}

void CNewUIStorageInventory::SetPendingWithdraw(int amount) {
    m_bWithdrawPending = true;
    m_iPendingAmount = amount;
}

void CNewUIStorageInventory::ClearPendingAction() {
    m_bWithdrawPending = false;
    m_iPendingAmount = 0;
    // The empty mark is -1 because 0 is a real target, the first equipment slot.
    m_iPendingTargetSlot = -1;
}

// Sends the one action that waited for the PIN. A withdrawal comes first, which is why an item
// move clears that flag when it starts to wait.
void CNewUIStorageInventory::PerformPendingAction() {
    if (m_bWithdrawPending) {
        SendRequestStorageGold(1, static_cast<uint32_t>(m_iPendingAmount));
        return;
    }
    const ITEM* item = nullptr;
    int slot = -1;
    if (IsAutoMoving()) {
        item = m_pNewInventoryCtrl->GetAutoMovedItem();
        // The slot is the item's row times 8 plus its column: column 3 in row 2 gives 19.
        if (item) slot = item->posY * COLUMNS + item->posX;
    } else if (CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem()) {
        item = held->GetItem();
        slot = held->GetSourceSlot();
    }
    // If the item is gone by now, or no target was set, nothing is sent.
    if (item && m_iPendingTargetSlot != -1)
        SendRequestEquipmentItem(kStorageWireWindow, slot, item, kInventoryWireWindow, m_iPendingTargetSlot);
}

void CNewUIStorageInventory::ProcessGridDrop() {
    // Drops are ignored during loading, when the grid may not yet show the requested page.
    if (!m_pNewInventoryCtrl || m_bLoading || !IsKeyPressed(platform::VK_LBUTTON)) return;
    // The first callback takes items coming from the bag and checks restrictions. The second moves
    // items inside the warehouse and needs no lock check, since nothing leaves it.
    m_pNewInventoryCtrl->DropPickedItem(
        [this](const ITEM* item, int from, int to) { SendRequestItemToStorage(item, from, to); },
        [](const ITEM* item, int from, int to) {
            SendRequestEquipmentItem(kStorageWireWindow, from, item, kStorageWireWindow, to);
        });
}

// Returns true when a click was used, and UpdateMouseEvent then passes it no further.
bool CNewUIStorageInventory::UpdateButtons() {
    if (m_Buttons[BTN_DEPOSIT].UpdateMouseEvent()) {
        OpenLayoutMsgBox<CZenReceiptMsgBoxLayout>();
        return true;
    }
    if (m_Buttons[BTN_WITHDRAW].UpdateMouseEvent()) {
        OpenLayoutMsgBox<CZenPaymentMsgBoxLayout>();
        return true;
    }
    if (m_Buttons[BTN_LOCK].UpdateMouseEvent()) {
        // A locked warehouse is offered the removal of its lock by password; an unlocked one
        // starts the chain that sets a new PIN.
        if (IsLocked()) OpenLayoutMsgBox<CStorageUnlockMsgBoxLayout>();
        else OpenLayoutMsgBox<CStorageLockKeyPadMsgBoxLayout>();
        return true;
    }
    if (m_Buttons[BTN_PREV].UpdateMouseEvent()) {
        // On the first page the click is used up but no request goes out; the next button does the
        // same on the last page.
        if (GetCurrentPage() > 0) RequestPage(GetCurrentPage() - 1, m_Buttons[BTN_PREV]);
        return true;
    }
    if (m_Buttons[BTN_NEXT].UpdateMouseEvent()) {
        if (GetCurrentPage() < GetPageCount() - 1) RequestPage(GetCurrentPage() + 1, m_Buttons[BTN_NEXT]);
        return true;
    }
    if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(GetX() + 169, GetY() + 7, 13, 12)) {
        CNewUISystem::GetInstance()->Hide(kStorageWindow);
        return true;
    }
    return false;
}

bool CNewUIStorageInventory::UpdateMouseEvent() {
    // The grid sees the mouse first and the buttons last. If the grid returns false, the drop, the
    // right-click and the buttons are all skipped.
    if (m_pNewInventoryCtrl && !m_pNewInventoryCtrl->UpdateMouseEvent()) return false;
    ProcessGridDrop();
    // A right-click starts a move only with an empty cursor, so it can't run beside a held item.
    if (!CNewUIInventoryCtrl::GetPickedItem() && IsKeyPressed(platform::VK_RBUTTON)) AutoMoveToInventory();
    if (UpdateButtons()) return false;
    return CNewUIMyInventory::FinishWindowMouseEvent(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUIStorageInventory::UpdateKeyEvent() {
    return HideWindowOnEscape(kStorageWindow, true);
}

void CNewUIStorageInventory::ProcessLockResult(int result) {
    switch (result) {
    case 0:
    case 1:
        m_iLockState = result;
        // A plain lock state, 0 or 1, also ends an earlier opening, so the next withdrawal asks
        // for the PIN again.
        m_bLockOpened = false;
        SetLockImage();
        break;
    case 10:
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(440));
        // This refusal also gives up what was waiting: the held item goes back and the pending
        // action is cleared.
        CNewUIInventoryCtrl::ReturnPickedItem();
        CancelAutoMove();
        break;
    case 11: VORN3B::CreateOkMessageBox(g_TextTable.GetText(441)); break;
    case 12:
        // The action must be sent before the flags below change, because this test passes only
        // while the lock is unopened. A repeated 12 therefore sends nothing twice.
        if (IsLocked() && !IsLockOpened()) {
            PerformPendingAction();
            ClearPendingAction();
        }
        // An opened warehouse remains locked in state; IsLockOpened alone lets items and zen out.
        m_iLockState = 1;
        m_bLockOpened = true;
        SetLockImage();
        break;
    case 13: VORN3B::CreateOkMessageBox(g_TextTable.GetText(401)); break;
    default: break;
    }
}

void CNewUIStorageInventory::VisitPictures(AssetLoadVisitor& visitor) {
    CNewUIInventoryCtrl::VisitPictures(visitor);
    VisitWindowImages(visitor, kStorageImages);
}
