// The score boards' picture and drawing frame.
#include "ui/windows/events/score_board_window.h"

#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/windows/window_images.h"

namespace {
constexpr int TEX_BOARD = 31590;
const WindowImage kImages[] = {{TEX_BOARD, "Interface\\newui_Figure_ground.tga"}};
}  // namespace

// Release runs here as well as on an outright call, so it has to bear a second run after the
// first.
CNewUIScoreBoardWindow::~CNewUIScoreBoardWindow() { Release(); }

bool CNewUIScoreBoardWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    // Pictures load after the base window is set up, so a null manager or a failed base Create
    // returns before any are loaded.
    m_Images.Load(kImages);
    Show(false);
    return true;
}

void CNewUIScoreBoardWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

bool CNewUIScoreBoardWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_BOARD, static_cast<float>(GetX()), static_cast<float>(GetY()), 131, 70);
    // The derived board draws its lines after the picture, so they lie on top, and with alpha
    // blending still on.
    RenderContents();
    DisableAlphaBlend();
    return true;
}

void CNewUIScoreBoardWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
