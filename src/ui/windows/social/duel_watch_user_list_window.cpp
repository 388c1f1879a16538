// The duel spectator list: its row boxes, the names in the duel manager's order, and its mouse area.
#include "ui/windows/social/duel_watch_user_list_window.h"

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_button.h"
#include "ui/windows/window_images.h"
#include "world_behaviours/duel_manager.h"

namespace {
// Draws a dark box and a name for each watcher, asking g_DuelMgr for the count and the names on
// every pass, so no list is kept here that could grow stale. The rows stack upwards from the
// window's y, which is therefore the bottom of the list and not its top. The mouse area is
// computed from the same count and grows with it.
constexpr int TEX_BOX = 31665;
const WindowImage kImages[] = {{TEX_BOX, "Interface\\Pk_box.tga"}};
}  // namespace

CNewUIDuelWatchUserListWindow::~CNewUIDuelWatchUserListWindow() { Release(); }

bool CNewUIDuelWatchUserListWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    Show(false);
    return true;
}

void CNewUIDuelWatchUserListWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

bool CNewUIDuelWatchUserListWindow::Render() {
    const int n = g_DuelMgr.GetWatcherCount();
    if (n == 0) return true;
    const float x = static_cast<float>(GetX());
    const int y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(0, 0, 0, 0.8f);
    for (int i = 0; i < n; ++i) RenderColorRect(x, static_cast<float>(y - ROW_STEP * (i + 1)), ROW_WIDTH, ROW_HEIGHT);
    EndRenderColor();
    gl.Color4f(1, 1, 1, 1);
    // With y = 400 and three watchers the boxes stand at 382, 364 and 346.
    for (int i = 0; i < n; ++i) RenderImage(TEX_BOX, x, static_cast<float>(y - ROW_STEP * (i + 1)), ROW_WIDTH, ROW_HEIGHT);
    // The names in one fixed font and colour, whatever the renderer held before.
    float width = 0, height = 0;
    VORN3B::GetVirtualTextExtent(g_hFontNormal, "Q", &width, &height);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    // Names run from the top row down, so watcher 0 stands highest. With y = 400, three watchers
    // and a text height of 12, the first is at 400 - 54 + 1 + 2 = 349, the next at 367 and 385.
    const int firstY = y - ROW_STEP * n + 1 + (ROW_HEIGHT - static_cast<int>(height)) / 2;
    // A null name leaves its box empty.
    for (int i = 0; i < n; ++i)
        if (const char* name = g_DuelMgr.GetWatcherName(static_cast<unsigned>(i)))
            text->RenderText(GetX(), firstY + ROW_STEP * i, name, ROW_WIDTH, 0, 3);
    DisableAlphaBlend();
    return true;
}

bool CNewUIDuelWatchUserListWindow::UpdateMouseEvent() {
    const int n = g_DuelMgr.GetWatcherCount();
    // The area starts at the top row and ends 10 pixels below the origin: 346 to 410 for three
    // rows at y = 400.
    return !IsMouseInRect(GetX(), GetY() - ROW_STEP * n, ROW_WIDTH, ROW_STEP * n + 10);
}

void CNewUIDuelWatchUserListWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
