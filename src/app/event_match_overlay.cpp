// The current match's event state notice at the bottom of the screen and its per-frame step.
#include <string>

#include "platform/clock.h"
#include "core/screen_size.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/upcalls.h"
#include "world_behaviours/match_event.h"

void RenderEventMatchOverlay() {
    if (!g_pCurrentMatch) return;
    const std::string line = g_pCurrentMatch->EventStateNoticeLine(platform::GetTickCount());
    if (!line.empty()) {
        CUIRenderText* text = CUIRenderText::GetInstance();
        text->SetFont(g_hFontNormal);
        text->SetTextColorRGBA(128, 128, 255, 255);
        text->SetBgColorRGBA(0, 0, 0, 128);
        text->RenderText(320, 410, line.c_str(), 0, 0, 8);
    }
    g_pCurrentMatch->Process();
}
