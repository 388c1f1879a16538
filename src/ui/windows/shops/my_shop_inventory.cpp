// The hero's own personal shop: laying items out with their prices, the title, opening and closing the
// shop on the server, and the price, confirmation and opening boxes.
#include "ui/windows/shops/my_shop_inventory.h"

#include <cstdio>
#include <cstring>

#include "assets/sound_effects.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "items/item_predicates.h"
#include "net/packet_builder.h"
#include "platform/edit_field.h"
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
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_frame.h"
#include "ui/windows/items/window_item_rules.h"

namespace {

// Turns clicks on the hero's shop grid into price, move, open and close requests. ProcessGridClick
// records a source and a target slot and opens the price box, whose answer reaches ApplyPrice
// directly or through the confirmation box. OpenShop checks prices and title, then sends the title
// or asks first. The box handlers capture nothing and find the window through
// GetNewUIMyShopInventory, so the slots and the pending price stored there are what they share.
// Shop cells count from 0 to 31 inside the window; 204 is added for requests and the price table.
constexpr int kMyShopWindow = 14, kInventoryWindow = 13;
constexpr int kWidth = 190, kHeight = 429;
constexpr int kTitleBytes = 36;
constexpr int kInventoryWireWindow = 0, kShopWireWindow = CNewUIMyShopInventory::WIRE_WINDOW;
// These values index m_Buttons and must keep the order of the table in Create; IsOpenButtonLocked
// in the header also relies on the open button being number 1.
enum : int { BTN_EXIT, BTN_OPEN, BTN_CLOSE };
enum : int {
    TEX_BACK = 31322,
    TEX_TOP = 31350,
    TEX_LEFT = 31352,
    TEX_RIGHT = 31353,
    TEX_BOTTOM = 31354,
    TEX_TITLE_FRAME = 31372,
    TEX_EXIT = 31367,
    TEX_OPEN = 31373,
    TEX_CLOSE = 31374,
};
// Create loads this list and VisitPictures walks the same one, so a picture added here reaches
// both.
const WindowImage kShopImages[] = {
    {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},   {TEX_TOP, "Interface\\newui_item_back01.tga"},
    {TEX_LEFT, "Interface\\newui_item_back02-L.tga"}, {TEX_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {TEX_BOTTOM, "Interface\\newui_item_back03.tga"}, {TEX_TITLE_FRAME, "Interface\\newui_Box_openTitle.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},       {TEX_OPEN, "Interface\\newui_Bt_openshop.tga"},
    {TEX_CLOSE, "Interface\\newui_Bt_closeshop.tga"},
};
const uint32_t kGrey = 0xFF646464u, kWhite = 0xFFFFFFFFu;

// Null while there is no window system, so callers test the result.
CNewUIMyInventory* Inventory() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? ui->GetNewUIMyInventory() : nullptr;
}

void HideShopAndInventory() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui) return;
    ui->Hide(kMyShopWindow);
    ui->Hide(kInventoryWindow);
}

void SetButtonColor(VORN3B::CNewUIButton& button, uint32_t color) {
    button.SetStateColor(0, color);
    button.ChangeTextColor(color);
}

}  // namespace

void SendRequestPersonalShopPrice(int wireSlot, int price) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x3F);
    // The slot travels as one byte: the last shop cell is 204 + 31 = 235, which still fits.
    e.AddByte(0x01).AddByte(static_cast<uint8_t>(wireSlot)).AddDword(static_cast<uint32_t>(price));
    e.Send(true, false);
}

void SendRequestCreatePersonalShop(const std::string& title) {
    uint8_t field[kTitleBytes] = {};
    // The field has a fixed size and starts zeroed. A title of 10 bytes is followed by 26 zeros;
    // from 36 bytes on, just the first 36 are copied and no zero ends the field.
    std::memcpy(field, title.data(), title.size() < sizeof field ? title.size() : sizeof field);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x3F);
    e.AddByte(0x02);
    e.AddData(field, sizeof field, true);
    e.Send(true, false);
}

void SendRequestDestroyPersonalShop() { SendByteRequest(0x3F, {0x03}, true); }

CNewUIMyShopInventory* GetNewUIMyShopInventory() {
    // Made on the first call and kept until the program ends, so the message box handlers can
    // fetch it at any time without holding a pointer.
    static CNewUIMyShopInventory s_Window;
    return &s_Window;
}

// The open button stands down in the worlds where no shop may open.
void UpdateShopButtonLock() {
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    const int world = g_MapManager.WorldActive;
    // Both ends belong to the range: 45 and 50 lock the button, 44 and 51 do not. SetShopOpened
    // unlocks the button without looking at the world, so a lock has to be applied after it.
    if (world >= 45 && world <= 50) shop->LockOpenButton();
    else shop->UnlockOpenButton();
}

// A virtual call in a destructor stays in this class, so this runs the Release below and not one
// of a derived class.
CNewUIMyShopInventory::~CNewUIMyShopInventory() { Release(); }

bool CNewUIMyShopInventory::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    // Tested before anything is made, so a failure here leaves nothing to undo.
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kShopImages);
    m_pNewInventoryCtrl = MakeInventoryCtrl(this, x + 16, y + 90, COLUMNS, ROWS);
    if (!m_pNewInventoryCtrl) return false;
    m_pNewInventoryCtrl->SetToolTipType(4);
    // One row for each button in BTN order: picture, offset from the window's left edge, tooltip
    // text. The offsets 13, 53 and 93 leave 4 pixels between buttons 36 wide.
    const struct {
        int picture, x, text;
    } buttons[] = {{TEX_EXIT, 13, 1002}, {TEX_OPEN, 53, 1107}, {TEX_CLOSE, 93, 1108}};
    for (int i = 0; i < 3; ++i) {
        m_Buttons[i].ClearImageStates();
        m_Buttons[i].SetImageStates(true, buttons[i].picture, false, false, false);
        m_Buttons[i].SetButtonRect(x + buttons[i].x, y + 391, 36, 29, 36, 29, 0);
        m_Buttons[i].SetToolTipText(g_TextTable.GetText(buttons[i].text), true);
    }
    // Made here, once the client's window exists: the entry is its child, as every text field is.
    m_TitleBox.Init(platform::NativeMainWindow(), 200, 14, 25, 0);
    m_TitleBox.SetPosition(x + 50, y + 55);
    m_TitleBox.SetTextColor(255, 255, 255, 230);
    m_TitleBox.SetBackColor(25, 0, 0, 0);
    // The entry starts hidden and empty; a click on its place in UpdateMouseEvent shows it with
    // state 0.
    SetTitleBoxState(3);
    // Has to follow the button loop, because it replaces the open button's tooltip and locks or
    // unlocks the close button. Release does not reset the flag, so a window created again shows
    // the state last set.
    SetShopOpened(m_bIsShopOpened);
    Show(false);
    return true;
}

void CNewUIMyShopInventory::Release() {
    ReleaseInventoryCtrl(m_pNewInventoryCtrl);
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

std::string CNewUIMyShopInventory::GetTitle() const {
    if (!m_TitleBox.IsCreated()) return m_Title;
    // Room for 25 characters of up to four UTF-8 bytes each and the ending zero, 101 bytes in all.
    char text[25 * 4 + 1] = {};
    const_cast<CUITextInputBox&>(m_TitleBox).GetText(text, sizeof text);
    return text;
}

void CNewUIMyShopInventory::ClearTitle() {
    // Cleared ahead of the font test, so the fallback title is emptied even when the entry can't
    // be touched yet.
    m_Title.clear();
    // The entry outlives the fonts of a game scene: it measures in the font of this one.
    if (!g_hFontNormal) return;
    m_TitleBox.SetFont(g_hFontNormal);
    m_TitleBox.SetText("");
}

void CNewUIMyShopInventory::SetTitleBoxState(int state) {
    m_TitleBox.SetState(state);
    if (state == 0) m_TitleBox.GiveFocus(1);
    // Runs for every state, so a title still needed must be read before the state is changed.
    ClearTitle();
}

bool CNewUIMyShopInventory::InsertItem(int cell, const uint8_t* bytes) {
    if (!m_pNewInventoryCtrl || !bytes || cell < 0 || cell >= MY_SHOP_SLOTS) return false;
    return m_pNewInventoryCtrl->AddItem(cell, bytes);
}

void CNewUIMyShopInventory::DeleteItem(int cell) {
    // FindItem checks the grid pointer and the range, so a found item also proves that the grid
    // exists.
    if (ITEM* item = FindItem(cell)) m_pNewInventoryCtrl->RemoveItem(item);
}

void CNewUIMyShopInventory::RemoveAllItems() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAllItems();
}

ITEM* CNewUIMyShopInventory::FindItem(int cell) const {
    // The range test also covers the slot value -1, which gives null instead of a lookup.
    if (!m_pNewInventoryCtrl || cell < 0 || cell >= MY_SHOP_SLOTS) return nullptr;
    return m_pNewInventoryCtrl->FindItem(cell);
}

void CNewUIMyShopInventory::SetShopOpened(bool opened) {
    m_bIsShopOpened = opened;
    SetButtonColor(m_Buttons[BTN_OPEN], kWhite);
    // The open button stays usable while the shop is open, since OpenShop then sends a changed
    // title. The close button works only while the shop is open.
    m_Buttons[BTN_OPEN].Unlock();
    m_Buttons[BTN_OPEN].SetToolTipText(g_TextTable.GetText(opened ? 1106 : 1107), true);
    SetButtonColor(m_Buttons[BTN_CLOSE], opened ? kWhite : kGrey);
    if (opened) m_Buttons[BTN_CLOSE].Unlock();
    else m_Buttons[BTN_CLOSE].Lock();
}

void CNewUIMyShopInventory::LockOpenButton() {
    SetButtonColor(m_Buttons[BTN_OPEN], kGrey);
    m_Buttons[BTN_OPEN].Lock();
    m_Buttons[BTN_OPEN].SetToolTipText(g_TextTable.GetText(1107), true);
}

void CNewUIMyShopInventory::UnlockOpenButton() {
    SetButtonColor(m_Buttons[BTN_OPEN], kWhite);
    m_Buttons[BTN_OPEN].Unlock();
    m_Buttons[BTN_OPEN].SetToolTipText(g_TextTable.GetText(1107), true);
}

int CNewUIMyShopInventory::GetPointedSlot() const {
    const int cell = m_pNewInventoryCtrl ? m_pNewInventoryCtrl->GetPointedSquareIndex() : -1;
    // Cell 0 gives 204 and cell 31 gives 235. The -1 is passed on by itself, as adding to it would
    // yield 203, a slot outside the shop.
    return cell == -1 ? -1 : FIRST_WIRE_SLOT + cell;
}

bool CNewUIMyShopInventory::ClosingProcess() {
    // An item still on the cursor goes back before the window disappears, so a drop left half done
    // does not outlive it.
    CNewUIInventoryCtrl::ReturnPickedItem();
    if (CNewUIMyInventory* bag = Inventory()) bag->SetMyShopButtonOpen();
    // Takes the keyboard from the title entry, which would otherwise keep receiving keys behind a
    // closed window.
    platform::SetFocusEditField(nullptr);
    return true;
}

void CNewUIMyShopInventory::OpenPriceBox() {
    // Set before the box opens; the price box's OK and cancel handlers clear it again.
    m_bPriceBoxOpen = true;
    OpenLayoutMsgBox<CPersonalShopItemValueMsgBoxLayout>();
}

bool CNewUIMyShopInventory::ProcessGridClick() {
    // True from this method means the click is used up, and UpdateMouseEvent then stops. Clicks
    // outside the window are left to others.
    if (!m_pNewInventoryCtrl || !IsMouseInRect(GetX(), GetY(), kWidth, kHeight)) return false;
    CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (held && held->GetItem() && IsKeyReleased(platform::VK_LBUTTON)) {
        using Drop = CNewUIInventoryCtrl::PickedItemDrop;
        const Drop drop = m_pNewInventoryCtrl->GetPickedItemDrop();
        // Released inside the window but over no cell: the click is swallowed and the item stays
        // on the cursor.
        if (drop.target == -1) return true;
        if (drop.source == Drop::BAG || drop.source == Drop::EQUIPMENT) {
            if (IsPersonalShopRestrictedItem(drop.item)) {
                AddChatLogText(g_TextTable.GetText(2226));
                return true;
            }
            // An item that does not fit is not placed. The click is used up when it came from the
            // equipment and passed on when it came from the bag.
            if (!drop.fits) return drop.source == Drop::EQUIPMENT;
            // Nothing is sent yet: the item stays on the cursor while the price is typed. The
            // source is a slot of the bag or the equipment, the target a shop cell.
            m_iSourceSlot = drop.from;
            m_iTargetSlot = drop.target;
            OpenPriceBox();
            return true;
        }
        if (drop.source == Drop::OWN) {
            if (!drop.fits) return false;
            // A move inside the shop keeps the price, which follows the item when the server confirms it.
            m_iSourceSlot = drop.from;
            m_iTargetSlot = drop.target;
            // Both ends lie in the shop, so both get the offset: moving from cell 3 to cell 12
            // sends 207 and 216.
            SendRequestEquipmentItem(kShopWireWindow, m_iSourceSlot + FIRST_WIRE_SLOT, drop.item, kShopWireWindow,
                                     drop.target + FIRST_WIRE_SLOT);
            return true;
        }
        return false;
    }
    if (!held && IsKeyPressed(platform::VK_RBUTTON)) {
        const ITEM* item = m_pNewInventoryCtrl->FindItemAtPt(g_iMouseX, g_iMouseY);
        if (!item) return false;
        // The item's own corner and not the cell under the mouse, so a large item gives one slot
        // wherever it is clicked. Column 3 of row 1 gives 1 * 8 + 3 = 11.
        m_iSourceSlot = item->posY * COLUMNS + item->posX;
        m_iTargetSlot = -1;
        OpenPriceBox();
        return true;
    }
    return false;
}

void CNewUIMyShopInventory::ApplyPrice(int price) {
    // A shop's prices change only closed: it must be opened again after.
    if (m_bIsShopOpened) SendRequestDestroyPersonalShop();
    const int kind = GetPersonalShopWindowKind();
    using Drop = CNewUIInventoryCtrl::PickedItemDrop;
    const Drop drop = m_pNewInventoryCtrl ? m_pNewInventoryCtrl->GetPickedItemDrop() : Drop();
    // A held item is being moved in and needs a price and a move; with none held, the box was
    // opened by a right click and just the price changes.
    if (drop.item) {
        // Only an item from the bag, the equipment or this grid was let go here.
        if (drop.source == Drop::NONE) return;
        // Uses the cell recorded by the click that opened the price box, because the mouse has
        // since moved to the boxes.
        const int target = m_iTargetSlot + FIRST_WIRE_SLOT;
        const bool own = drop.source == Drop::OWN;
        // Bag and equipment slots go out as they are, shop cells with the offset added.
        const int source = own ? drop.from + FIRST_WIRE_SLOT : drop.from;
        // The price goes first, under the slot the item still occupies, and the move follows. Bag
        // slot 20 dropped on cell 5 sends a price for 20, then a move from 20 to 209, and the
        // price is stored locally under 209.
        SendRequestPersonalShopPrice(source, price);
        SendRequestEquipmentItem(own ? kShopWireWindow : kInventoryWireWindow, source, drop.item, kShopWireWindow,
                                 target);
        SetPersonalShopItemPrice(target, price, kind);
    } else {
        // With nothing held the source is a shop cell: cell 11 is priced as wire slot 215.
        SendRequestPersonalShopPrice(m_iSourceSlot + FIRST_WIRE_SLOT, price);
        SetPersonalShopItemPrice(m_iSourceSlot + FIRST_WIRE_SLOT, price, kind);
    }
}

void CNewUIMyShopInventory::OpenShop() {
    const std::string title = GetTitle();
    // An unpriced item and an empty title both end here with the same message, and nothing is
    // sent.
    if (HasUnpricedShopItems() || title.empty()) {
        AddChatLogText(g_TextTable.GetText(1119));
        return;
    }
    // An open shop takes the new title at once; a closed one goes through the confirmation box,
    // whose OK handler reads the title again.
    if (m_bIsShopOpened) {
        SendRequestCreatePersonalShop(title);
        HideShopAndInventory();
        return;
    }
    OpenLayoutMsgBox<CPersonalshopCreateMsgBoxLayout>();
}

bool CNewUIMyShopInventory::UpdateMouseEvent() {
    // False means the event has been used. The grid comes first, then the window's own areas, then
    // the buttons.
    if (m_pNewInventoryCtrl && !m_pNewInventoryCtrl->UpdateMouseEvent()) return false;
    const int x = GetX(), y = GetY();
    if (IsMouseInRect(x, y, kWidth, kHeight)) {
        if (ProcessGridClick()) return false;
        // The small closing area in the top right corner reacts to the press, while the title
        // entry below reacts to the release.
        if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12)) {
            CNewUISystem::GetInstance()->Hide(kMyShopWindow);
            return false;
        }
        // Every click into the entry starts a new title.
        if (IsKeyReleased(platform::VK_LBUTTON)) {
            if (IsMouseInRect(x + 50, y + 55, 200, 14))
                SetTitleBoxState(0);
            else
                platform::SetFocusEditField(nullptr);  // the keyboard back to the game
        }
    }
    // Outside the rectangle test, so the entry is also updated while the mouse is elsewhere.
    m_TitleBox.Update();
    if (m_Buttons[BTN_EXIT].UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(kMyShopWindow);
        return false;
    }
    if (m_Buttons[BTN_OPEN].UpdateMouseEvent()) {
        OpenShop();
        return false;
    }
    if (m_Buttons[BTN_CLOSE].UpdateMouseEvent()) {
        // Only the request is sent here; m_bIsShopOpened changes when SetShopOpened is called.
        SendRequestDestroyPersonalShop();
        HideShopAndInventory();
        return false;
    }
    return CNewUIMyInventory::FinishWindowMouseEvent(x, y, kWidth, kHeight);
}

bool CNewUIMyShopInventory::UpdateKeyEvent() {
    return HideWindowOnEscape(kMyShopWindow, true);
}

bool CNewUIMyShopInventory::Update() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Update();
    return true;
}


void CNewUIMyShopInventory::RenderTexts() const {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetBgColor(0);
    const auto line = [&](int number, int tx, int ty, int width, uint32_t color, platform::Font* font, int align) {
        char buffer[100];
        // Copied through "%s", so a percent sign in the text is printed as it stands; anything
        // past 99 bytes is cut.
        std::snprintf(buffer, sizeof buffer, "%s", g_TextTable.GetText(number));
        text->SetFont(font);
        text->SetTextColor(color);
        text->RenderText(tx, ty, buffer, width, 0, align);
    };
    line(1102, x, y + 11, 190, MakeColorRGBA(255, 255, 255, 255), g_hFontNormal, 3);
    if (m_bIsShopOpened) line(1103, x, y + 200, 190, MakeColorRGBA(215, 138, 0, 255), g_hFontBold, 3);
    const uint32_t red = MakeColorRGBA(255, 45, 47, 255), gold = MakeColorRGBA(247, 206, 77, 255);
    line(370, x + 30, y + 230, 0, red, g_hFontBold, 1);
    const int notes[] = {1109, 1111, 1112, 1113, 1115};
    // Five notes 12 pixels apart, from y + 250 to y + 298, which keeps them above the red lines at
    // y + 320.
    for (int i = 0; i < 5; ++i) line(notes[i], x + 30, y + 250 + 12 * i, 0, gold, g_hFontNormal, 1);
    line(1134, x + 30, y + 320, 0, red, g_hFontBold, 1);
    line(1135, x + 30, y + 332, 0, red, g_hFontBold, 1);
}

bool CNewUIMyShopInventory::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(x, y, TEX_TOP);
    RenderImage(TEX_TITLE_FRAME, x + 12, y + 49, 169, 26);
    RenderTexts();
    // Drawn after the title frame, which would otherwise cover the typed text.
    m_TitleBox.Render();
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Render(true);
    for (VORN3B::CNewUIButton& button : m_Buttons) button.Render();
    DisableAlphaBlend();
    return true;
}

bool CPersonalShopItemValueMsgBoxLayout::SetLayout() {
    const bool made = SetAmountLayout(1129, 8, [](VORN3B::CNewUIMessageBoxBase* b, int price) {
        CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
        const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
        // With nothing on the cursor the source slot is a shop cell, so FindItem can look it up;
        // for an item from the bag the held one is taken and the slot is not used.
        const ITEM* item = held && held->GetItem() ? held->GetItem() : shop->FindItem(shop->GetSourceSlot());
        // Stored before the confirmation box opens, because that box reads it while building its
        // layout.
        shop->SetPendingPrice(price);
        // Eight digits reach at most 99999999, below the limit of 999999999, so a typed price for
        // a known item goes to the confirmation box.
        if (item && price < CNewUIMyShopInventory::CONFIRMED_PRICE_LIMIT)
            OpenLayoutMsgBox<CPersonalShopItemValueCheckMsgBoxLayout>();
        else shop->ApplyPrice(price);
        shop->SetPriceBoxOpen(false);
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    if (!made) return false;
    GetMsgBox()->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // Cancelling ends the drop as well: the item held during typing goes back.
        CNewUIInventoryCtrl::ReturnPickedItem();
        GetNewUIMyShopInventory()->SetPriceBoxOpen(false);
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    return true;
}

bool CPersonalShopItemValueCheckMsgBoxLayout::SetLayout() {
    VORN3B::CNewUI3DItemCommonMsgBox* box = GetMsgBox();
    if (!box || !box->Create(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    box->SetItem(held && held->GetItem() ? held->GetItem() : shop->FindItem(shop->GetSourceSlot()));
    // The box keeps its own copy of the price, and OK applies that copy, the same number its red
    // line shows.
    box->SetParam(shop->GetPendingPrice());
    char line[128];
    std::snprintf(line, sizeof line, "%s", FormatTextNumber(g_TextTable.GetText(1132), box->GetParam()).c_str());
    box->AddText(line, MakeColorRGBA(255, 0, 0, 255), true);
    box->AddText(g_TextTable.GetText(1133));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // The handler receives the base type, but the price belongs to the item box, hence the
        // cast. If it fails, no price is applied and the box still closes.
        if (const auto* check = dynamic_cast<const VORN3B::CNewUI3DItemCommonMsgBox*>(b))
            GetNewUIMyShopInventory()->ApplyPrice(check->GetParam());
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        CNewUIInventoryCtrl::ReturnPickedItem();
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    return true;
}

bool CPersonalshopCreateMsgBoxLayout::SetLayout() {
    VORN3B::CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    box->AddText(g_TextTable.GetText(1131));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // The title is read when OK is pressed, not when the box was opened.
        SendRequestCreatePersonalShop(GetNewUIMyShopInventory()->GetTitle());
        HideShopAndInventory();
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // Cancel just closes the box: the shop window stays with its title and items.
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    return true;
}

void CNewUIMyShopInventory::VisitPictures(AssetLoadVisitor& visitor) {
    // Static, so the pictures can be listed before any window exists; the grid adds its own after
    // these.
    VisitWindowImages(visitor, kShopImages);
    CNewUIInventoryCtrl::VisitPictures(visitor);
}
