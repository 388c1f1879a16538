// The master skill tree window, interface 58 (least form: the tooltip line adder other tooltips share).
#pragma once

class CNewUIMasterSkillTree {
public:
    // Wraps the text at "#" into at most 10 lines, 150 pixels wide (mode 0) or 200 (mode 1), each
    // with a leading blank, and writes them into the tooltip line buffer from line on with the colour
    // and bold flag. With doublePercent the text shows as it stands; without, "%%" shows as "%".
    // Answers the next free line.
    static int AddTooltipLines(const char* text, int mode, int line, int colour, int bold, bool doublePercent);
};
