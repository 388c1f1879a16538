// The event NPC entry windows' frame, buttons, model and closing.
#include "ui/windows/events/event_npc_window.h"

#include "data/items/item_record.h"
#include "data/text_table.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"

namespace {
// Holds what the event NPC entry windows share: pictures, two buttons, the item model and the ways
// to close. A derived class passes its positions and model type in the Layout, draws its texts in
// Render after RenderFrame, and acts in OnEnter. Create takes a place with the 3D renderer and
// loads the pictures; Release undoes both, and the destructor calls it too.
constexpr int TEX_BUTTON = 31329, TEX_LINE = 31410;
const WindowImage kImages[] = {
    {NPC_FRAME_BACK, "Interface\\newui_msgbox_back.jpg"},     {NPC_FRAME_TOP, "Interface\\newui_item_back01.tga"},
    {NPC_FRAME_LEFT, "Interface\\newui_item_back02-L.tga"},   {NPC_FRAME_RIGHT, "Interface\\newui_item_back02-R.tga"},
    {NPC_FRAME_BOTTOM, "Interface\\newui_item_back03.tga"},   {TEX_BUTTON, "Interface\\newui_btn_empty_very_small.tga"},
    {TEX_LINE, "Interface\\newui_myquest_Line.tga"},
};
constexpr float kModelDepth = 5.5f;
}  // namespace

CEventNpcWindow::~CEventNpcWindow() { Release(); }

bool CEventNpcWindow::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng, int x, int y) {
    // These checks come before the base Create, so a refusal here has set nothing up.
    if (!manager || !renderMng || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_ModelPlace.Take(this, kModelDepth, renderMng);
    m_Images.Load(kImages);
    SetPos(x, y);
    Show(false);
    return true;
}

void CEventNpcWindow::Release() {
    m_ModelPlace.Give(this);
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CEventNpcWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    // Captions and rectangles are set together at each move, so Create must call SetPos before the
    // buttons can be used.
    SetNpcCaptionButton(m_EnterButton, TEX_BUTTON, x + 68, y + 190, 53, 23, g_TextTable.GetText(1593));
    SetNpcCaptionButton(m_CloseButton, TEX_BUTTON, x + 68, y + m_Layout.closeButtonTop, 53, 23,
                        g_TextTable.GetText(1002));
}

bool CEventNpcWindow::UpdateMouseEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const int x = GetX(), y = GetY();
    if (IsNpcCloseMarkPressed(x, y)) ui->Hide(GetInterfaceId());
    // An enter click does not hide the window here; it stays open unless OnEnter closes it. The
    // early return also skips the close button for that update.
    if (m_EnterButton.UpdateMouseEvent()) {
        OnEnter();
        return false;
    }
    if (m_CloseButton.UpdateMouseEvent()) ui->Hide(GetInterfaceId());
    return !IsMouseInRect(x, y, WIDTH, HEIGHT);
}

bool CEventNpcWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

void CEventNpcWindow::Render3D() {
    // The model is drawn apart from Render, so it needs its own check or it would show without its
    // window.
    if (!CNewUIObj::IsVisible()) return;
    // Left edge 85 plus half of the width 20 gives 95, the middle of the 190 wide window; only the
    // top differs between windows.
    RenderItemInSlot(static_cast<float>(GetX() + 85), static_cast<float>(GetY() + m_Layout.modelTop), 20, 27,
                     m_Layout.modelType, 0, 0, 0, false);
}

void CEventNpcWindow::RenderFrame() const { RenderNpcWindowFrame(GetX(), GetY()); }

void CEventNpcWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
