// The shared tooltip line buffer that tooltip texts are composed into before the box is drawn.
#pragma once
#include <string>

constexpr int MAX_TOOLTIP_LINES = 40;
constexpr int TOOLTIP_LINE_LENGTH = 100;

// A line holding "\n" is a half-height spacer; the first empty line ends the tooltip.
extern char g_TooltipText[MAX_TOOLTIP_LINES][TOOLTIP_LINE_LENGTH];
extern int g_TooltipColor[MAX_TOOLTIP_LINES];
extern int g_TooltipBold[MAX_TOOLTIP_LINES];
// Lines filled so far, and the spacer lines among them, for builders that keep the count.
extern int g_TooltipLineCount;
extern int g_TooltipHalfLineCount;

void ClearTooltipLines();
// The height of the lines in the buffer on screen: full lines at the tooltip line height, spacers at half
// of it, over the interface scale.
int TooltipBlockHeight();
// Writes *line (at most 99 bytes) and steps to the next; lines past the buffer are dropped.
void PutTooltipLine(int* line, const std::string& text, int colour, int bold = 0);
// A half-height spacer line, counted in g_TooltipHalfLineCount.
void PutTooltipSpacer(int* line);
