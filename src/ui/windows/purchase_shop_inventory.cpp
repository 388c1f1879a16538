// The viewed personal shop's window: its grid of listed items and its title.
#include "ui/windows/purchase_shop_inventory.h"

#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/item_record.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/inventory_ctrl.h"
#include "ui/windows/window_frame.h"

namespace {
// Shows another player's listed items in a locked grid and draws the models through the shared 3D
// render manager. Create makes the grid and registers the window with that manager. InsertItem,
// DeleteItem and RemoveAllItems then change the grid's contents, while Render draws the frame,
// title and cells and Render3D the models. Release undoes the registration and the grid, and the
// methods that use the grid test for it first.
constexpr int kTopPicture = 31350;
constexpr float kModelDepth = 5.5f;
}  // namespace

CNewUIPurchaseShopInventory::~CNewUIPurchaseShopInventory() { Release(); }

bool CNewUIPurchaseShopInventory::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_pNewInventoryCtrl = new CNewUIInventoryCtrl(COLUMNS, ROWS);
    m_pNewInventoryCtrl->SetPos(x + 15, y + 100);
    // Nothing is taken out of another player's shop by hand: a purchase goes through the server.
    m_pNewInventoryCtrl->LockInventory();
    m_pNewUI3DRenderMng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng();
    if (m_pNewUI3DRenderMng) m_pNewUI3DRenderMng->Add3DRenderObj(this, kModelDepth);
    Show(false);
    return true;
}

void CNewUIPurchaseShopInventory::Release() {
    if (m_pNewUI3DRenderMng) {
        // Unregistered before the grid is deleted, so the manager no longer holds the window while
        // it is taken apart. Both pointers end as null, which lets the destructor call Release
        // again.
        m_pNewUI3DRenderMng->Remove3DRenderObj(this);
        m_pNewUI3DRenderMng = nullptr;
    }
    delete m_pNewInventoryCtrl;
    m_pNewInventoryCtrl = nullptr;
    CNewUIEmptyWindow::Release();
}

bool CNewUIPurchaseShopInventory::InsertItem(int cell, const uint8_t* bytes) {
    if (!m_pNewInventoryCtrl || cell < 0 || cell >= COLUMNS * ROWS) return false;
    return m_pNewInventoryCtrl->AddItem(cell, bytes);
}

void CNewUIPurchaseShopInventory::DeleteItem(int cell) {
    if (!m_pNewInventoryCtrl) return;
    if (ITEM* item = m_pNewInventoryCtrl->FindItem(cell)) m_pNewInventoryCtrl->RemoveItem(item);
}

void CNewUIPurchaseShopInventory::RemoveAllItems() {
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->RemoveAllItems();
    // The selection names a cell of the old list, so it goes with the items; -1 stands for no
    // cell.
    m_iSelectedCell = -1;
}

bool CNewUIPurchaseShopInventory::Update() { return !m_pNewInventoryCtrl || m_pNewInventoryCtrl->Update(); }

void CNewUIPurchaseShopInventory::Render3D() {
    // The registration lasts from Create to Release, also while the window is hidden, so
    // visibility is tested here.
    if (m_pNewInventoryCtrl && CNewUIObj::IsVisible()) m_pNewInventoryCtrl->Render3D();
}

bool CNewUIPurchaseShopInventory::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    // White leaves the frame's textures untinted, whatever colour was set before.
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(x, y, kTopPicture);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 220, 150, 255);
    text->RenderText(GetX(), GetY() + 60, m_strShopTitle.c_str(), 190, 0, 3);
    if (m_pNewInventoryCtrl) m_pNewInventoryCtrl->Render(true);
    DisableAlphaBlend();
    return true;
}
