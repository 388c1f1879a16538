// The NPC shop window: its frame, texts and buttons, buying, selling and repairing, the tax rate, and
// the gamble and high-value boxes it opens.
#include "ui/windows/shops/npc_shop.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/debug_console.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/money_color.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "items/upcalls.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/gamble_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/items/repair_cost.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/window_frame.h"

namespace {
// Each mouse event goes first to the stock grid, then to a sale of the item on the cursor, then to
// a purchase, and last to the buttons and the frame. Sales, purchases and repairs leave as
// requests to the server, and no money is changed here. Gamble purchases and guarded sales take a
// detour through a message box, whose OK handler looks up the slot again and sends the request. A
// sent sale sets a pending flag that blocks a second sale and keeps the window open until the flag
// is cleared. Closing resets the state of the visit.
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31351,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_REPAIR = 31368,
    TEX_MONEY = 31402,
};
// Create loads this list and VisitPictures announces the same one, so a picture added here reaches
// both.
const WindowImage kShopImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},    {TEX_TOP, "Interface\\newui_item_back04.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"},  {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},  {TEX_REPAIR, "Interface\\newui_repair_00.tga"},
    {TEX_MONEY, "Interface\\newui_item_money2.tga"},
};
constexpr int kShopWindow = 12;
constexpr int kWidth = 190, kHeight = 429;
// Goes out in place of a slot number, from the repair-all button and from Shift+L alike.
constexpr int kRepairEverything = 255;
constexpr int kEscape = 0x1B, kShift = 0x10;

CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }

// Reacts to the press, not the release. The box spans x + 169 to x + 182, inside the frame's width
// of 190.
bool CloseBoxHit(int x, int y) {
    return IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12);
}

}  // namespace

// Only the low byte of the slot is sent, so -1 would go out as 255; callers must rule out -1
// first.
void SendRequestSell(int wireSlot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x33);
    e.AddByte(static_cast<uint8_t>(wireSlot));
    e.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0x33 [SendRequestSell(%d)]", wireSlot);
}

// The cast also yields null when the window under this number is missing or of another type, so
// callers need just one null test.
CNewUINPCShop* GetNewUINPCShop() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUINPCShop*>(ui->GetNewUIWindow(kShopWindow)) : nullptr;
}

int GetNPCShopTaxRate() {
    const CNewUINPCShop* shop = GetNewUINPCShop();
    return shop ? shop->GetTaxRate() : 0;
}

bool IsNPCRepairShop() {
    const CNewUINPCShop* shop = GetNewUINPCShop();
    return shop && shop->IsRepairShop();
}

// The bag is tested first because its items have an owner grid too, and would otherwise be taken
// for another window's. ToBagSlot joins the grid slot and its page into one bag slot; bag slot 5
// then becomes wire slot 17, as the shift by 12 leaves 0 to 11 to the equipment. An item without
// an owner grid came from the equipment and keeps its source slot.
int GetPickedItemSellSlot(bool keepOtherSource) {
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (!held || !held->GetItem()) return -1;
    CNewUIMyInventory* bag = Inventory();
    const int page = bag ? bag->GetInventoryCtrlIndex(held->GetOwnerInventory()) : -1;
    if (page != -1) return CNewUIMyInventory::ToBagSlot(held->GetSourceSlot(), page) + 12;
    if (held->GetOwnerInventory() && !keepOtherSource) return -1;
    return held->GetSourceSlot();
}

CNewUINPCShop::~CNewUINPCShop() { Release(); }

bool CNewUINPCShop::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_pNewInventoryCtrl = MakeInventoryCtrl(this, x + 15, y + 50, COLUMNS, ROWS);
    if (!m_pNewInventoryCtrl) return false;
    // The stock is never taken onto the cursor; its tooltips carry the shop's price lines.
    m_pNewInventoryCtrl->LockInventory();
    m_pNewInventoryCtrl->SetToolTipType(3);
    SetPos(x, y);
    m_Images.Load(kShopImages);
    SetButtonInfo();
    Show(false);
    return true;
}

// Runs from the destructor as well, so it may come after an earlier Release or without a
// successful Create.
void CNewUINPCShop::Release() {
    m_Images.Unload();
    ReleaseInventoryCtrl(m_pNewInventoryCtrl);
    CNewUIEmptyWindow::Release();
}

// Both buttons share one picture and differ only in their tooltips, texts 233 and 237. The closing
// SetPos gives them their rectangles.
void CNewUINPCShop::SetButtonInfo() {
    m_BtnRepair.SetImageStates(true, TEX_REPAIR, false, false, false);
    m_BtnRepair.SetToolTipText(g_TextTable.GetText(233), true);
    m_BtnRepairAll.SetImageStates(true, TEX_REPAIR, false, false, false);
    m_BtnRepairAll.SetToolTipText(g_TextTable.GetText(237), true);
    SetPos(GetX(), GetY());
}

// The grid and the buttons hold absolute positions, so each move of the window has to place them
// again. The grid's offset of 15 and 50 is the one Create uses.
void CNewUINPCShop::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->SetPos(x + 15, y + 50);
    m_BtnRepair.SetButtonRect(x + 54, y + 390, 36, 29, 36, 29, 0);
    m_BtnRepairAll.SetButtonRect(x + 98, y + 390, 36, 29, 36, 29, 0);
}

bool CNewUINPCShop::InsertItem(int stockSlot, const uint8_t* bytes) {
    return m_pNewInventoryCtrl && m_pNewInventoryCtrl->AddItem(stockSlot, bytes);
}

// Changes the shop's state and the inventory's repair mode together, unlike SetRepairState. The
// states are 1 and 2, so neither can be tested as a plain true or false.
void CNewUINPCShop::ToggleRepairMode() {
    CNewUIMyInventory* bag = Inventory();
    if (m_iRepairState == REPAIR_OFF) {
        m_iRepairState = REPAIR_ON;
        if (bag) bag->SetRepairMode(true);
    } else {
        m_iRepairState = REPAIR_OFF;
        if (bag) bag->SetRepairMode(false);
    }
}

int CNewUINPCShop::GetPointedSlot() const {
    return m_pNewInventoryCtrl ? m_pNewInventoryCtrl->GetPointedSquareIndex() : -1;
}

// The choice is kept as a key and looked up at each call, so an item that has left the stock gives
// null rather than a stale pointer.
ITEM* CNewUINPCShop::GetSelectedItem() const {
    return m_pNewInventoryCtrl ? m_pNewInventoryCtrl->FindItemByKey(m_dwSelectedItemKey) : nullptr;
}

// With the button still down at opening, the first release over the stock only arms buying, and
// the next one over an item buys.
void CNewUINPCShop::OpeningProcess() {
    // The click that opened the shop cannot buy.
    m_bBuyArmed = !IsKeyHeld(platform::VK_LBUTTON);
}

// Tells the server first, then clears what belongs to this visit, so that the next shop does not
// start with the old stock, tax rate or a pending sale.
bool CNewUINPCShop::ClosingProcess() {
    SendByteRequest(0x31, {});
    m_iRepairState = REPAIR_OFF;
    m_iTaxRate = 0;
    m_bRepairShop = false;
    m_dwSelectedItemKey = 0;
    m_bBuyArmed = false;
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAllItems();
    GetGambleSystem()->Reset();
    m_bSellPending = false;
    return true;
}

bool CNewUINPCShop::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(fx, fy, TEX_TOP);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    text->RenderText(x, y + 11, g_TextTable.GetText(230), kWidth, 0, 3);
    char line[256];
    // The formatted string lives only until the end of this statement, so it is copied into the
    // buffer, cut to 255 characters if longer.
    std::snprintf(line, sizeof line, "%s", FormatTextNumber(g_TextTable.GetText(1623), m_iTaxRate).c_str());
    text->RenderText(x, y + 28, line, kWidth, 0, 3);
    if (m_bRepairShop) {
        m_BtnRepair.Render();
        m_BtnRepairAll.Render();
        RenderImage(TEX_MONEY, fx + 10, fy + 355, 170, 24);
        text->SetFont(g_hFontBold);
        text->SetBgColor(0);
        text->SetTextColorRGBA(255, 220, 150, 255);
        text->RenderText(x + 20, y + 362, g_TextTable.GetText(239), 0, 0, 1);
        char cost[64];
        FormatDecimalNumber(g_TotalRepairCost, cost, sizeof cost, 0);
        // The total is the one Update recomputes while a repair shop is open; its size also
        // chooses the colour.
        text->SetTextColor(GetMoneyColor(static_cast<uint64_t>(g_TotalRepairCost)));
        text->RenderText(x + 100, y + 362, cost, 0, 0, 1);
    }
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Render(true);
    DisableAlphaBlend();
    return true;
}


bool CNewUINPCShop::Update() {
    if (m_bRepairShop) ComputeEquipmentRepairCost();
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Update();
    return true;
}

// The slot counts along the rows of 8: an item at row 2, column 3 has slot 2 * 8 + 3 = 19.
void CNewUINPCShop::BuyItem(const ITEM* item) {
    const int slot = item->posY * COLUMNS + item->posX;
    const int price = static_cast<int>(ComputeItemPrice(item, PRICE_BUY));
    GambleSystem* gamble = GetGambleSystem();
    if (gamble->IsGambleShop()) {
        gamble->SetBuyItemInfo(slot, price);
        // The key must be set before the box opens, because the box's layout finds its item
        // through GetSelectedItem and fails without one.
        SetSelectedItemKey(item->key);
        CLayoutHolder<VORN3B::CGambleBuyMsgBoxLayout> box;
        OpenMsgBox(&box);
        return;
    }
    // A price other than zero means a purchase is still pending, and a further click sends
    // nothing.
    if (g_iBuyPendingPrice == 0) SendRequestBuy(slot, price);
}

// Returning true ends the mouse event even when the sale is refused. The refusals come before the
// slot is looked up, so a refused item never reaches the server.
bool CNewUINPCShop::SellPickedItem() {
    CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (!m_pNewInventoryCtrl || !held || !held->GetItem() || !IsKeyReleased(platform::VK_LBUTTON) ||
        !m_pNewInventoryCtrl->CheckPtInRect(g_iMouseX, g_iMouseY) || m_bSellPending)
        return false;
    const ITEM* item = held->GetItem();
    const uint32_t zen = g_HeroAttributes ? static_cast<uint32_t>(g_HeroAttributes->money) : 0u;
    // The limit itself may be reached: with 1,999,999,000 zen a price of 1,000 passes and 1,001 is
    // refused. The item stays on the cursor.
    if (ComputeItemPrice(item, PRICE_SELL) + zen > NPC_SHOP_ZEN_LIMIT) {
        GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(3148), 3);
        return true;
    }
    if (item->harmonyKind != 0) {
        AddChatLogText(g_TextTable.GetText(2211));
        return true;
    }
    // Unlike the two refusals above, this one puts the item back where it came from.
    if (IsUnsellableItem(item)) {
        AddChatLogText(g_TextTable.GetText(668));
        CNewUIInventoryCtrl::ReturnPickedItem();
        return true;
    }
    if (IsUndroppableItem(item)) {
        CLayoutHolder<VORN3B::CHighValueItemCheckMsgBoxLayout> box;
        OpenMsgBox(&box);
        // The item is only hidden, not given back, since the box's OK and Cancel handlers still
        // work on the picked item.
        held->HidePickedItem();
        return true;
    }
    // An item from another window's grid gives -1 here, and the drop counts as not handled.
    const int slot = GetPickedItemSellSlot(false);
    if (slot == -1) return false;
    SendRequestSell(slot);
    // Holds back further sales and both ways of closing the window until SetSellPending(false) or
    // ClosingProcess clears it.
    m_bSellPending = true;
    return true;
}

bool CNewUINPCShop::UpdateButtons() {
    if (CloseBoxHit(GetX(), GetY()) && !m_bSellPending) {
        CNewUISystem::GetInstance()->Hide(kShopWindow);
        return true;
    }
    // Render draws the repair buttons only in a repair shop, so they must not take clicks
    // elsewhere.
    if (!m_bRepairShop) return false;
    if (m_BtnRepair.UpdateMouseEvent()) {
        ToggleRepairMode();
        return true;
    }
    if (m_BtnRepairAll.UpdateMouseEvent()) {
        SendRequestRepair(kRepairEverything, 0);
        return true;
    }
    return false;
}

// False means the event was used up here, true lets it go on.
bool CNewUINPCShop::UpdateMouseEvent() {
    if (m_pNewInventoryCtrl) {
        if (!m_pNewInventoryCtrl->UpdateMouseEvent()) return false;
        // Selling and buying both act on a release over the grid. Selling goes first, so an item
        // dropped onto a stock item is sold and does not buy the one beneath it.
        if (SellPickedItem()) return false;
        if (m_pNewInventoryCtrl->CheckPtInRect(g_iMouseX, g_iMouseY)) {
            const ITEM* item = m_pNewInventoryCtrl->FindItemAtPt(g_iMouseX, g_iMouseY);
            if (m_bBuyArmed && item && IsKeyReleased(platform::VK_LBUTTON)) {
                BuyItem(item);
                return false;
            }
            // A release that bought nothing arms the next one.
            if (IsKeyReleased(platform::VK_LBUTTON)) {
                m_bBuyArmed = true;
                return false;
            }
            if (IsKeyPressed(platform::VK_LBUTTON)) return false;
        }
    }
    if (UpdateButtons()) return false;
    return CNewUIMyInventory::FinishWindowMouseEvent(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUINPCShop::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kShopWindow)) return true;
    // Must stand before the plain L test, which would also match Shift+L and toggle the repair
    // mode instead.
    if (IsKeyHeld(kShift) && IsKeyPressed('L')) {
        SendRequestRepair(kRepairEverything, 0);
        return false;
    }
    // With an item on the cursor the key does nothing, so repair mode is not switched in the
    // middle of a move.
    if (IsKeyPressed('L') && m_bRepairShop && !CNewUIInventoryCtrl::GetPickedItem()) {
        ToggleRepairMode();
        return false;
    }
    if (IsKeyPressed(kEscape) && !m_bSellPending) {
        ui->Hide(kShopWindow);
        PlaySoundEffect(25);
        return false;
    }
    return true;
}

namespace VORN3B {

// Gives up with false when the chosen item is no longer in the stock, so no box asks about a
// missing item.
bool CGambleBuyMsgBoxLayout::SetLayout() {
    CNewUI3DItemCommonMsgBox* box = GetMsgBox();
    if (!box || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const CNewUINPCShop* shop = GetNewUINPCShop();
    const ITEM* item = shop ? shop->GetSelectedItem() : nullptr;
    if (!item) return false;
    box->SetItem(item);
    box->AddText(g_TextTable.GetText(1612));
    // The handler captures nothing; it reads the slot and price that BuyItem stored, and sends
    // only while the shop is still a gamble shop.
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        const GambleSystem* gamble = GetGambleSystem();
        if (gamble->IsGambleShop()) SendRequestBuy(gamble->GetBuySlot(), gamble->GetBuyPrice());
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

bool CHighValueItemCheckMsgBoxLayout::SetLayout() {
    CNewUI3DItemCommonMsgBox* box = GetMsgBox();
    if (!box || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    if (const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem()) box->SetItem(held->GetItem());
    box->AddText(g_TextTable.GetText(536), 0xFF0000FFu, true);
    box->AddText(g_TextTable.GetText(537), 0xFF00B2FFu, true);
    box->AddText(g_TextTable.GetText(538), 0xFF00B2FFu, true);
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // The slot is worked out when OK is pressed, not when the box opens. Passing true accepts
        // the source slot of another window's grid, which the direct sale refuses.
        const int slot = GetPickedItemSellSlot(true);
        if (slot != -1) {
            SendRequestSell(slot);
            // The shop is looked up anew because the box does not hold it; the flag then guards
            // this sale like a direct one.
            if (CNewUINPCShop* shop = GetNewUINPCShop()) shop->SetSellPending(true);
        }
        return CloseMsgBoxWithSound(b);
    });
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        CNewUIInventoryCtrl::ReturnPickedItem();
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

}  // namespace VORN3B

// Static, so the pictures can be listed before any shop window exists; the grid's own pictures
// come along.
void CNewUINPCShop::VisitPictures(AssetLoadVisitor& visitor) {
    CNewUIInventoryCtrl::VisitPictures(visitor);
    VisitWindowImages(visitor, kShopImages);
}
