// The notice lines: add, clear, the tick that scrolls them away and their drawing.
#include "hero/chat/notices.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "hero/auto_entry.h"
#include "core/text_split.h"
#include "platform/gl_api.h"
#include "platform/text_dc.h"
#include "receive/upcalls.h"
#include "ui/windows/upcalls.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"

NoticeLine g_NoticeLines[NOTICE_LINE_COUNT];
int g_iNoticeLineCount = 0;
int g_iNoticeTimer = NOTICE_CLEAR_TICKS;
int g_iNoticeBlinkFrame = 0;

namespace {

// room: the size of the buffer text stands in, when known (a split half), so the scan stays inside it.
void WriteNoticeLine(const char* text, int type, size_t room = SIZE_MAX) {
    ScrollNoticeLines();
    NoticeLine& line = g_NoticeLines[g_iNoticeLineCount];
    line.type = type;
    const size_t length = strnlen(text, std::min(room, sizeof(line.text)) - 1);
    std::memcpy(line.text, text, length);
    line.text[length] = '\0';
    ++g_iNoticeLineCount;
}

int NoticeWidth(const char* text) {
    const CLanguageHelper* helper = GetLanguageHelper();
    if (!helper) return 0;
    CUIRenderText* renderText = CUIRenderText::GetInstance();
    renderText->SetFont(g_hFontBold);
    platform::TextSize size{0, 0};
    helper->GetTextExtent(renderText->GetFontDC(), text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

}  // namespace

void ScrollNoticeLines() {
    if (g_iNoticeLineCount <= NOTICE_LINE_COUNT - 1) return;
    g_iNoticeLineCount = NOTICE_LINE_COUNT - 1;
    std::memmove(&g_NoticeLines[0], &g_NoticeLines[1], sizeof(NoticeLine) * (NOTICE_LINE_COUNT - 1));
}

void AddNoticeLine(const char* text, int type) {
    if (!text) text = "";
    // Only the server's own notices announce an entry closing: a guild notice a player wrote must
    // not spend the hero's ticket.
    if (type == 0) RunAutoEntryHooks(text);
    if (NoticeWidth(text) < NOTICE_SPLIT_WIDTH) {
        WriteNoticeLine(text, type);
    } else {
        char first[TEXT_SPLIT_BUFFER], second[TEXT_SPLIT_BUFFER];
        SplitTextLine(text, second, first, static_cast<int>(std::strlen(text)));
        WriteNoticeLine(first, type, sizeof(first));
        WriteNoticeLine(second, type, sizeof(second));
    }
    g_iNoticeTimer = NOTICE_CLEAR_TICKS;
}

void ClearNoticeLines() {
    for (NoticeLine& line : g_NoticeLines) line = NoticeLine{};
}

void UpdateNoticeTimer() {
    if (g_iNoticeTimer-- > 0) return;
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
        if (line.type == 0)
            text->SetTextColorRGBA(255, 200, 80, dim ? 128 : 255);
        else
            text->SetTextColorRGBA(100, 255, 200, 255);
        text->RenderText(320, 300 + 13 * i, line.text, 0, 0, 8);
    }
    // Later texts of the frame draw without this box.
    text->SetBgColor(0);
    ++g_iNoticeBlinkFrame;
}
