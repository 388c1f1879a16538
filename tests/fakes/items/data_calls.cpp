// The item texts' definitions of the data code's upward calls, for programs that do not link them.
#include "fakes/items/data_calls.h"

#include <algorithm>
#include <cstdio>

#include "data/items/item_record.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Stands in for the item texts when tooltips are built. Each box drawn is kept with a copy of the
// shared line buffer as it stood at that moment, so a test can check the lines after the buffer is
// filled again. The other functions answer from the lists and the height set here, or write plain
// predictable text.
std::vector<TooltipBox> g_TooltipBoxes;
std::vector<std::vector<TooltipLine>> g_TooltipBoxLines;
int g_iTooltipLineHeight = 0;
std::vector<int> g_TypesWithoutClassLines;
std::vector<int> g_ShopRestrictedTypes;

namespace {
const ResetHook s_Reset([] {
    g_TooltipBoxes.clear();
    g_TooltipBoxLines.clear();
    g_iTooltipLineHeight = 0;
    g_TypesWithoutClassLines.clear();
    g_ShopRestrictedTypes.clear();
});

bool Holds(const std::vector<int>& types, int type) { return std::find(types.begin(), types.end(), type) != types.end(); }
}  // namespace

}  // namespace fakes

void RenderTooltipBox(int x, int y, int lineCount, int fixedWidth, int align, int anchor, int drawFrame) {
    fakes::Record("RenderTooltipBox", std::to_string(x) + "," + std::to_string(y) + " lines " + std::to_string(lineCount));
    fakes::g_TooltipBoxes.push_back({x, y, lineCount, fixedWidth, align, anchor, drawFrame});
    std::vector<fakes::TooltipLine> drawn;
    // Stops at the buffer's end even if more lines are asked for; the box entry keeps the count as
    // passed.
    for (int i = 0; i < lineCount && i < MAX_TOOLTIP_LINES; ++i)
        drawn.push_back({g_TooltipText[i], g_TooltipColor[i], g_TooltipBold[i]});
    // Added even when no line was drawn, so both lists stay in step: box i drew the lines at index
    // i.
    fakes::g_TooltipBoxLines.push_back(drawn);
}

int GetTooltipLineHeight() { return fakes::g_iTooltipLineHeight; }

// The option and its two values, in place of the option's own text.
void FormatSkillDescription(int type, char* line, int option, int value, int callerValue) {
    fakes::Record("FormatSkillDescription", std::to_string(type) + " option " + std::to_string(option) + " value " +
                                                std::to_string(value) + " " + std::to_string(callerValue));
    // Writes up to 100 bytes with the terminator, so the caller's line must have that room. A null
    // line is skipped, though the call is still noted.
    if (line) std::snprintf(line, 100, "Option %d: %d %d", option, value, callerValue);
}

// The list names the exceptions: while it is empty, every type shows its class lines.
bool ShowsClassRequirement(int type) { return !fakes::Holds(fakes::g_TypesWithoutClassLines, type); }

bool IsPersonalShopRestrictedItem(const ITEM* item) { return item && fakes::Holds(fakes::g_ShopRestrictedTypes, item->type); }

// Plain numbers, without separators.
void FormatDecimalNumber(double value, char* out, size_t size, int /*decimals*/) {
    // The cast drops the fraction, so 1234.9 becomes "1234"; the value must not be negative or
    // exceed the unsigned range.
    if (out && size) std::snprintf(out, size, "%u", static_cast<unsigned>(value));
}

// Writes the price as given, with no tax added, so 500 reads "500".
void FormatPriceWithTax(uint32_t price, char* out, size_t size) {
    if (out && size) std::snprintf(out, size, "%u", price);
}

// Hands the line index back unchanged, so a ticket adds no lines: 4 in, 4 out.
int BuildKorvathTicketTooltip(const ITEM* /*item*/, int line) {
    fakes::Record("BuildKorvathTicketTooltip", std::to_string(line));
    return line;
}
