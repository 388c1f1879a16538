// The shared tooltip line buffer that tooltip texts are composed into before the box is drawn (least form).
#include "data/tooltip_lines.h"

#include <cstdio>
#include <cstring>

char g_TooltipLines[MAX_TOOLTIP_LINES][TOOLTIP_LINE_LENGTH];
int g_TooltipLineColor[MAX_TOOLTIP_LINES];
int g_TooltipLineBold[MAX_TOOLTIP_LINES];

void ClearTooltipLines() {
    std::memset(g_TooltipLines, 0, sizeof g_TooltipLines);
    std::memset(g_TooltipLineColor, 0, sizeof g_TooltipLineColor);
    std::memset(g_TooltipLineBold, 0, sizeof g_TooltipLineBold);
}

void PutTooltipLine(int* line, const std::string& text, int colour, int bold) {
    if (*line < 0 || *line >= MAX_TOOLTIP_LINES) return;
    std::snprintf(g_TooltipLines[*line], TOOLTIP_LINE_LENGTH, "%s", text.c_str());
    g_TooltipLineColor[*line] = colour;
    g_TooltipLineBold[*line] = bold;
    ++*line;
}
