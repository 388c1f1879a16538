// The six notice lines on the screen, their timer and their drawing.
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
// Frames drawn so far; server notices (colour 0) blink with it, five frames dim and five bright.
extern int g_iNoticeBlinkFrame;
// Per frame: the six lines centred below the middle of the screen; nothing while the in-game shop is open.
void RenderNoticeLines();
