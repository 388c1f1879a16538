// The item texts as the data code's upward calls meet them in a program that does not link them.
#pragma once
#include <string>
#include <vector>

namespace fakes {

// One draw of the tooltip box, and one line of the buffer as it stood then.
struct TooltipBox {
    int x, y, lines, width, align, anchor, frame;
};
struct TooltipLine {
    std::string text;
    int colour, bold;
};

// The boxes drawn with the lines each drew; what GetTooltipLineHeight answers (0); which types
// ShowsClassRequirement denies and which items are shop-restricted (none). All reset before each test.
extern std::vector<TooltipBox> g_TooltipBoxes;
extern std::vector<std::vector<TooltipLine>> g_TooltipBoxLines;
extern int g_iTooltipLineHeight;
extern std::vector<int> g_TypesWithoutClassLines;
extern std::vector<int> g_ShopRestrictedTypes;

}  // namespace fakes
