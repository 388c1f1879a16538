// The duel score board: its picture and the two duellists' lines.
#include "ui/windows/duel_window.h"

#include <string>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/window_images.h"
#include "world_behaviours/duel_manager.h"

namespace {
// Draws the duel board's picture and, over it, a name and a score for each duellist, read from
// g_DuelMgr at every render. Create loads the picture and leaves the board hidden; Release gives
// the picture back.
constexpr int TEX_BOARD = 31590;
const struct {
    int id;
    const char* file;
} kImages[] = {{TEX_BOARD, "Interface\\newui_Figure_ground.tga"}};
}  // namespace

CNewUIDuelWindow::~CNewUIDuelWindow() { Release(); }

bool CNewUIDuelWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    LoadWindowImages(kImages);
    m_bImagesLoaded = true;
    Show(false);
    return true;
}

void CNewUIDuelWindow::Release() {
    // The flag lets Release run twice, as it does when the destructor follows an explicit call:
    // the images are unloaded once.
    if (m_bImagesLoaded) UnloadWindowImages(kImages);
    m_bImagesLoaded = false;
    CNewUIEmptyWindow::Release();
}

bool CNewUIDuelWindow::Render() {
    // Blending stays on for the picture and the text, and is switched off again before returning.
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_BOARD, static_cast<float>(GetX()), static_cast<float>(GetY()), 131, 70);
    RenderContents();
    DisableAlphaBlend();
    return true;
}

void CNewUIDuelWindow::RenderContents() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColor(0);
    const struct {
        uint8_t r, g, b;
        int y;
    } lines[2] = {{0, 150, 255, 33}, {255, 25, 25, 56}};
    // The index picks both the row and the duellist: player 0 is blue at offset 33, player 1 red
    // at 56, so a board at y 100 has its rows at 133 and 156.
    for (int i = 0; i < 2; ++i) {
        text->SetTextColorRGBA(lines[i].r, lines[i].g, lines[i].b, 255);
        text->RenderText(GetX() + 55, GetY() + lines[i].y, g_DuelMgr.GetDuelPlayerName(i), 0, 0, 1);
        text->RenderText(GetX() + 31, GetY() + lines[i].y, std::to_string(g_DuelMgr.GetScore(i)).c_str(), 0, 0, 1);
    }
}
