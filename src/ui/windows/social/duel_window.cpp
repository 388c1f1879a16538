// The duel score board's two duellist lines.
#include "ui/windows/social/duel_window.h"

#include <string>

#include "core/screen_size.h"
#include "ui/classic/ui_render_text.h"
#include "world_behaviours/duel_manager.h"

// Draws one line per duellist, the first in blue at y + 33 and the second in red at y + 56, with
// the score left of the name. Both are read from g_DuelMgr on each call, so nothing is kept
// between frames.
void CNewUIDuelWindow::RenderContents() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColor(0);
    const struct {
        uint8_t r, g, b;
        int y;
    } lines[2] = {{0, 150, 255, 33}, {255, 25, 25, 56}};
    for (int i = 0; i < 2; ++i) {
        text->SetTextColorRGBA(lines[i].r, lines[i].g, lines[i].b, 255);
        text->RenderText(GetX() + 55, GetY() + lines[i].y, g_DuelMgr.GetDuelPlayerName(i), 0, 0, 1);
        text->RenderText(GetX() + 31, GetY() + lines[i].y, std::to_string(g_DuelMgr.GetScore(i)).c_str(), 0, 0, 1);
    }
}
