// The notice lines: add, clear, and the tick that scrolls them away.
#include "hero/notices.h"

#include <cstring>

NoticeLine g_NoticeLines[NOTICE_LINE_COUNT];

namespace {
int s_iNoticeTicks = 0;
}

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

void UpdateNoticeTimer() {
    if (++s_iNoticeTicks < NOTICE_CLEAR_TICKS) return;
    s_iNoticeTicks = 0;
    AddNoticeLine("", 0);
}
