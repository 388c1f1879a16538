// The six notice lines at the top of the screen and their timer.
#pragma once

constexpr int NOTICE_LINE_COUNT = 6;
constexpr int NOTICE_LINE_LENGTH = 256;
constexpr int NOTICE_CLEAR_TICKS = 300;

struct NoticeLine {
    char text[NOTICE_LINE_LENGTH];
    int colour;
};

// Oldest first; a new line pushes the oldest out.
extern NoticeLine g_NoticeLines[NOTICE_LINE_COUNT];

void AddNoticeLine(const char* text, int colour);
void ClearNoticeLines();
// Per tick: every 300 ticks an empty line is pushed, so old notices scroll away.
void UpdateNoticeTimer();
