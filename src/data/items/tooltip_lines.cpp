// The shared tooltip line buffer that tooltip texts are composed into before the box is drawn.
#include "data/items/tooltip_lines.h"

#include <cstdio>
#include <cstring>

#include "core/screen_size.h"
#include "data/upcalls.h"

// Holds one tooltip in parallel arrays of text, colour and bold flag; builders clear them and
// append through the caller's line counter, and the height is then measured from the texts
// themselves.
char g_TooltipText[MAX_TOOLTIP_LINES][TOOLTIP_LINE_LENGTH];
int g_TooltipColor[MAX_TOOLTIP_LINES];
int g_TooltipBold[MAX_TOOLTIP_LINES];
int g_TooltipLineCount = 0;
int g_TooltipHalfLineCount = 0;

void ClearTooltipLines() {
    std::memset(g_TooltipText, 0, sizeof g_TooltipText);
    std::memset(g_TooltipColor, 0, sizeof g_TooltipColor);
    std::memset(g_TooltipBold, 0, sizeof g_TooltipBold);
}

int TooltipBlockHeight() {
    int full = 0, half = 0;
    for (int i = 0; i < MAX_TOOLTIP_LINES && g_TooltipText[i][0]; ++i) (g_TooltipText[i][0] == '\n' ? half : full)++;
    const int h = GetTooltipLineHeight();
    // Two full lines and one spacer at line height 20 make 50, before the division by the scale.
    return static_cast<int>((full * h + half * h / 2.0f) / (g_fScreenRateY / 1.1f));
}

void PutTooltipLine(int* line, const std::string& text, int colour, int bold) {
    if (*line < 0 || *line >= MAX_TOOLTIP_LINES) return;
    std::snprintf(g_TooltipText[*line], TOOLTIP_LINE_LENGTH, "%s", text.c_str());
    g_TooltipColor[*line] = colour;
    g_TooltipBold[*line] = bold;
    ++*line;
}

void PutTooltipSpacer(int* line) {
    const int before = *line;
    PutTooltipLine(line, "\n", 0, 0);
    // A spacer dropped for lack of room isn't counted.
    if (*line != before) ++g_TooltipHalfLineCount;
}
