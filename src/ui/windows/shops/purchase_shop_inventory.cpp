// The viewed personal shop's window: its grid of listed items, its title and the notes to the buyer.
#include "ui/windows/shops/purchase_shop_inventory.h"

#include "assets/sound_effects.h"
#include "core/error_report.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "data/text_table.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/window_frame.h"

namespace {
// Create loads the ids in this table and Render draws with them, so an id used in a Render call
// here needs an entry in kShopImages as well.
constexpr int kTopPicture = 31350;
constexpr int kTitleFramePicture = 31372;
constexpr int kExitPicture = 31367;
const WindowImage kShopImages[] = {
    {31322, "Interface\\newui_msgbox_back.jpg"},   {kTopPicture, "Interface\\newui_item_back01.tga"},
    {31352, "Interface\\newui_item_back02-L.tga"}, {31353, "Interface\\newui_item_back02-R.tga"},
    {31354, "Interface\\newui_item_back03.tga"},   {kTitleFramePicture, "Interface\\newui_Box_openTitle.tga"},
    {kExitPicture, "Interface\\newui_exit_00.tga"},
};
constexpr int kShopWindow = 15;
constexpr int kWidth = 190, kHeight = 429;
// Wire slots of a personal shop start here, so the 32 grid cells 0-31 travel as 204-235.
// InsertItem, DeleteItem and the selected cell work in grid cells; the offset is added in
// GetPointedSlot and SendPurchase.
constexpr int kFirstWireSlot = 204;
}  // namespace

CNewUIPurchaseShopInventory::~CNewUIPurchaseShopInventory() { Release(); }

// Returns false without a manager or item manager, or when the base window or the grid cannot be
// made. The pictures are loaded before the grid is checked, so after a failure there they stay
// loaded until Release, which the destructor also runs.
bool CNewUIPurchaseShopInventory::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kShopImages);
    m_pNewInventoryCtrl = MakeInventoryCtrl(this, x + 16, y + 90, COLUMNS, ROWS);
    if (!m_pNewInventoryCtrl) return false;
    m_pNewInventoryCtrl->SetToolTipType(5);
    // Nothing is taken out of another player's shop by hand: a purchase goes through the server.
    m_pNewInventoryCtrl->LockInventory();
    m_CloseButton.SetImageStates(true, kExitPicture, false, false, false);
    m_CloseButton.SetButtonRect(x + 13, y + 391, 36, 29, 36, 29, 0);
    Show(false);
    return true;
}

void CNewUIPurchaseShopInventory::Release() {
    ReleaseInventoryCtrl(m_pNewInventoryCtrl);
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

// The range check comes first because the cell is worked out from a wire slot: 204 gives 0, while
// a slot below 204 gives a negative cell and is refused. Otherwise the result is AddItem's.
bool CNewUIPurchaseShopInventory::InsertItem(int cell, const uint8_t* bytes) {
    if (!m_pNewInventoryCtrl || cell < 0 || cell >= COLUMNS * ROWS) return false;
    return m_pNewInventoryCtrl->AddItem(cell, bytes);
}

// A cell with no item over it changes nothing. The selected cell is left as it was; SendPurchase
// looks the item up again and so notices that it has gone.
void CNewUIPurchaseShopInventory::DeleteItem(int cell) {
    if (!m_pNewInventoryCtrl) return;
    if (ITEM* item = m_pNewInventoryCtrl->FindItem(cell)) m_pNewInventoryCtrl->RemoveItem(item);
}

void CNewUIPurchaseShopInventory::RemoveAllItems() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAllItems();
    m_iSelectedCell = -1;
}

// The -1 has to be caught before the offset is added, or "no cell" would turn into slot 203. Cell
// 10 gives 214.
int CNewUIPurchaseShopInventory::GetPointedSlot() const {
    const int cell = m_pNewInventoryCtrl ? m_pNewInventoryCtrl->GetPointedSquareIndex() : -1;
    return cell == -1 ? -1 : kFirstWireSlot + cell;
}

bool CNewUIPurchaseShopInventory::ClosingProcess() {
    if (m_pNewInventoryCtrl) {
        m_pNewInventoryCtrl->RemoveAllItems();
        g_ErrorReport.Write("@ [Notice] CNewUIPurchaseShopInventory::ClosingProcess():m_pNewInventoryCtrl->RemoveAllItems(); )\n");
    }
    // With the owner's index at -1, SendPurchase returns early, so a buy box that is still open
    // can no longer send a request for this shop.
    m_iShopCharacterIndex = -1;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr) bag->SetMyShopButtonOpen();
    return true;
}

// Runs from the buy box's OK, some time after the click that chose the item. Both the item and the
// owner are therefore checked again: DeleteItem may have emptied the cell and ClosingProcess may
// have reset the owner meanwhile. Selected cell 9 is requested as slot 213.
void CNewUIPurchaseShopInventory::SendPurchase() const {
    if (!m_pNewInventoryCtrl || !m_pNewInventoryCtrl->FindItem(m_iSelectedCell)) return;
    if (m_iShopCharacterIndex < 0 || m_iShopCharacterIndex >= MAX_CHARACTERS) return;
    SendRequestPurchase(g_Characters[m_iShopCharacterIndex], kFirstWireSlot + m_iSelectedCell);
}

// False means the event was used here and true lets it pass on. The order matters: closing comes
// first, then the grid, then the choice of an item, and last the common handling of the window's
// area.
bool CNewUIPurchaseShopInventory::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    // The small rectangle in the top right corner closes the window just as the button does, and
    // both end in the same Hide.
    if ((IsKeyReleased(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12)) || m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(kShopWindow);
        return false;
    }
    if (m_pNewInventoryCtrl) {
        if (!m_pNewInventoryCtrl->UpdateMouseEvent()) return false;
        // Every left press is this window's while it is open, on an item or not.
        if (IsKeyPressed(platform::VK_LBUTTON)) {
            if (const ITEM* item = m_pNewInventoryCtrl->FindItemAtPt(g_iMouseX, g_iMouseY)) {
                // The cell comes from the item's own position, not from the square under the
                // mouse, so an item covering several squares gives the same cell wherever it is
                // clicked. Position (3, 2) gives 2 * 8 + 3 = 19. It is stored before the box opens
                // because the box's layout reads it to show the item.
                m_iSelectedCell = item->posY * COLUMNS + item->posX;
                OpenLayoutMsgBox<CPersonalShopItemBuyMsgBoxLayout>();
            }
            return false;
        }
    }
    return CNewUIMyInventory::FinishWindowMouseEvent(x, y, kWidth, kHeight);
}

bool CNewUIPurchaseShopInventory::Update() { return !m_pNewInventoryCtrl || m_pNewInventoryCtrl->Update(); }


void CNewUIPurchaseShopInventory::RenderTexts() const {
    const int x = GetX(), y = GetY();
    const auto line = [](int number, int tx, int ty, int width, uint32_t colour, platform::Font* font, int align) {
        RenderTextColored(g_TextTable.GetText(number), tx, ty, width, 0, font, colour, 0, align);
    };
    constexpr int kLeft = 1, kCentred = 3;
    line(1102, x, y + 15, kWidth, MakeColorRGBA(255, 176, 73, 255), g_hFontNormal, kCentred);
    RenderTextColored(m_strShopTitle.c_str(), x, y + 58, kWidth, 0, g_hFontBold, MakeColorRGBA(0, 255, 0, 255), 0,
                      kCentred);
    const uint32_t red = MakeColorRGBA(255, 45, 47, 255), gold = MakeColorRGBA(247, 206, 77, 255);
    line(370, x + 30, y + 230, 0, red, g_hFontBold, kLeft);
    const int notes[] = {1109, 1111, 1112, 1114, 1115};
    // Five rows, 12 units apart, at y + 250 to y + 298, between the red heading at 230 and the red
    // lines from 320.
    for (int i = 0; i < 5; ++i) line(notes[i], x + 30, y + 250 + 12 * i, 0, gold, g_hFontNormal, kLeft);
    line(1134, x + 30, y + 320, 0, red, g_hFontBold, kLeft);
    line(1135, x + 30, y + 332, 0, red, g_hFontBold, kLeft);
}

bool CNewUIPurchaseShopInventory::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    // The current colour tints textured drawing, so it is set to white before the frame and
    // pictures are drawn.
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(x, y, kTopPicture);
    RenderImage(kTitleFramePicture, x + 12, y + 49, 169, 26);
    RenderTexts();
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Render(true);
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

bool CPersonalShopItemBuyMsgBoxLayout::SetLayout() {
    VORN3B::CNewUI3DItemCommonMsgBox* box = GetMsgBox();
    if (!box || !box->Create(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Each step of this chain may give null, and the box is then still built with its text and
    // buttons but without an item.
    const CNewUIPurchaseShopInventory* shop = ui ? ui->GetNewUIPurchaseShopInventory() : nullptr;
    const CNewUIInventoryCtrl* grid = shop ? shop->GetInventoryCtrl() : nullptr;
    if (grid) box->SetItem(grid->FindItem(shop->GetSelectedCell()));
    box->AddText(g_TextTable.GetText(1100));
    // The handler captures nothing and looks the window up again when OK is pressed, so it holds
    // no pointer from the time the box was made. The box closes whether or not SendPurchase sent
    // anything.
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        if (const CNewUIPurchaseShopInventory* shop = ui ? ui->GetNewUIPurchaseShopInventory() : nullptr)
            shop->SendPurchase();
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        return VORN3B::CloseMsgBoxWithSound(b);
    });
    return true;
}

// Uses the same table as Create, so a picture added there is read ahead too; the grid's own
// pictures are added separately.
void CNewUIPurchaseShopInventory::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kShopImages);
    CNewUIInventoryCtrl::VisitPictures(visitor);
}
