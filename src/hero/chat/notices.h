// The six notice lines on the screen, their timer and their drawing.
#pragma once

constexpr int NOTICE_LINE_COUNT = 6;
constexpr int NOTICE_LINE_LENGTH = 260;
constexpr int NOTICE_CLEAR_TICKS = 300;
// A notice this wide in device pixels or wider goes on two lines.
constexpr int NOTICE_SPLIT_WIDTH = 256;

struct NoticeLine {
    char text[NOTICE_LINE_LENGTH];
    int type;  // 0 a server notice, which blinks; anything else a steady line
};

// Filled from record 0 down; once full, every new line scrolls the others up.
extern NoticeLine g_NoticeLines[NOTICE_LINE_COUNT];
// The record the next line is written to (0 to 6).
extern int g_iNoticeLineCount;
// Ticks left until the next empty line is pushed.
extern int g_iNoticeTimer;

void AddNoticeLine(const char* text, int type);
// Makes room when all six records are taken.
void ScrollNoticeLines();
// Empties the records; the count stays, so the next line goes where it would have gone.
void ClearNoticeLines();
// Per tick: after 301 ticks without a notice an empty line is pushed, so old notices scroll away.
void UpdateNoticeTimer();
// Frames drawn so far; server notices (type 0) blink with it, five frames dim and five bright.
extern int g_iNoticeBlinkFrame;
// Per frame: the six lines centred below the middle of the screen; nothing while the in-game shop is open.
void RenderNoticeLines();
