// The notice lines: add, clear, the tick that scrolls them away and their drawing.
#include "hero/notices.h"

#include <cstring>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "receive/upcalls.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"

// A fixed array serves as a scrolling list: AddNoticeLine shifts it up and writes the last slot,
// UpdateNoticeTimer pushes blanks through the same path, and RenderNoticeLines draws what is not
// empty.
NoticeLine g_NoticeLines[NOTICE_LINE_COUNT];
int g_iNoticeBlinkFrame = 0;

namespace {
int s_iNoticeTicks = 0;
}

// The source and target ranges overlap, hence memmove. Text is cut at 255 bytes and the cleared
// buffer keeps it terminated; null gives an empty line.
void AddNoticeLine(const char* text, int colour) {
    std::memmove(&g_NoticeLines[0], &g_NoticeLines[1], sizeof(NoticeLine) * (NOTICE_LINE_COUNT - 1));
    NoticeLine& line = g_NoticeLines[NOTICE_LINE_COUNT - 1];
    std::memset(line.text, 0, sizeof(line.text));
    if (text) std::strncpy(line.text, text, sizeof(line.text) - 1);
    line.colour = colour;
}

void ClearNoticeLines() {
    std::memset(g_NoticeLines, 0, sizeof(g_NoticeLines));
    s_iNoticeTicks = 0;
}

// New notices do not restart the count. A line leaves on the sixth push, so with no other notices
// it lasts between 1501 and 1800 ticks.
void UpdateNoticeTimer() {
    if (++s_iNoticeTicks < NOTICE_CLEAR_TICKS) return;
    s_iNoticeTicks = 0;
    AddNoticeLine("", 0);
}

void RenderNoticeLines() {
    constexpr int kInGameShopId = 66;
    if (CNewUISystem::GetInstance()->IsVisible(kInGameShopId)) return;
    EnableAlphaBlend(true);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const bool dim = g_iNoticeBlinkFrame % 10 < 5;
    for (int i = 0; i < NOTICE_LINE_COUNT; ++i) {
        const NoticeLine& line = g_NoticeLines[i];
        if (line.text[0] == '\0') continue;
        text->SetBgColorRGBA(0, 0, 0, 128);
        if (line.colour == 0)
            text->SetTextColorRGBA(255, 200, 80, dim ? 128 : 255);
        else
            text->SetTextColorRGBA(100, 255, 200, 255);
        // Rows are 13 apart, from y 300 to 365. An empty line keeps its row, so the others do not
        // jump.
        text->RenderText(320, 300 + 13 * i, line.text, 0, 0, 8);
    }
    // Later texts of the frame draw without this box.
    text->SetBgColor(0);
    ++g_iNoticeBlinkFrame;
}
