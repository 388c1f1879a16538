// The master skill tree window's tooltip line adder.
#include "ui/windows/master_skill_tree.h"

#include "core/error_report.h"
#include "data/text_format.h"
#include "data/tooltip_lines.h"

int CNewUIMasterSkillTree::AddTooltipLines(const char* text, int mode, int line, int colour, int bold,
                                           bool doublePercent) {
    if (!text) return line;
    const int width = mode == 0 ? 150 : mode == 1 ? 200 : 0;
    if (width == 0) return line;
    char lines[10][256] = {};
    const int count = WrapTextLines(&lines[0][0], 10, 256, text, width, true, '#');
    for (int i = 0; i < count; ++i) {
        // A line prints as a format with no values: only "%%" turns into "%", and doubling first keeps
        // the text as it stands.
        const std::string shown = doublePercent ? std::string(lines[i]) : FormatTextNumbers(lines[i], nullptr, 0);
        PutTooltipLine(&line, shown, colour, bold);
    }
    return line;
}
