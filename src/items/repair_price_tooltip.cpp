// The repair price tooltip: what repairing the item under the cursor costs, its name and its durability.
#include "items/repair_price_tooltip.h"

#include <cstring>
#include <string>

#include "core/one_of.h"
#include "core/screen_size.h"
#include "data/items/item_durability.h"
#include "data/items/item_names.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "items/tooltip_box.h"

// Builds and draws the price box for an item about to be repaired. BuildRepairPriceText is the
// path through it: BuildRepairPriceLines fills the shared tooltip buffer and returns its line
// count, PlaceRepairPriceBox turns that count into a top edge, and RenderTooltipBox draws the
// buffer. The buffer is global, so nothing else may write tooltip lines between the filling and
// the drawing. The build also sets this cursor state to 1 or 2 as a side effect, and no code here
// puts it back to 0.
int g_RepairCursorState = 0;

namespace {

// Kinds that are repaired elsewhere or never: they show no price even where the general rule allows one.
bool ShowsNoRepairPrice(int t) {
    return InRange(t, 6274, 6279) || InRange(t, 6759, 6761) || t == 6763 || t == 6777 || InRange(t, 7282, 7292) ||
           InRange(t, 7294, 7307) || InRange(t, 7876, 7886) || InRange(t, 7902, 7908);
}

bool IsMagentaKind(int t) { return t == 19 || t == 1037 || t == 2066 || t == 2570 || t == 2596; }

// The first match wins, so the order is the rule: an excellent item with special options is 4 even
// at level 9, while a wing-like kind or a type from 6686 up is settled before the excellent bits
// are read and becomes 3 at that level.
int NameColour(const ITEM& item, int level) {
    const int t = item.type;
    if (t == 6159 || GetJewelIndex(t, JEWEL_INDEX_NO_SINGLE, 0) != -1) return 3;
    if (IsMagentaKind(t)) return 6;
    if (IsWingLikeKind(t) || t >= 6686) return level >= 7 ? 3 : item.specialCount > 0 ? 1 : 0;
    if (item.specialCount > 0 && (item.excellent & 0x3F)) return 4;
    if (level >= 7) return 3;
    return item.specialCount > 0 ? 1 : 0;
}

std::string NameLine(const ITEM& item, int level) {
    const int t = item.type;
    const ItemInfo& info = g_ItemInfo[t];
    // One byte longer than the table's field and zeroed, so the copy ends in a null even when the
    // name fills the whole field.
    char name[sizeof info.name + 1] = {};
    std::memcpy(name, info.name, sizeof info.name);
    // The scroll of a skill and the transformation ring are named by what they hold, not by their level.
    if (t == 6155 || t == 6666) {
        char own[128] = {};
        GetItemName(t, level, own, sizeof own);
        return own;
    }
    if (t == 6660 || t == 6661) return name;
    std::string line;
    if (IsWingLikeKind(t) || t >= 6686 || !(item.excellent & 0x3F))
        line = name;
    else
        line = std::string(g_TextTable.GetText(620)) + " " + name;
    if (level != 0) line += " +" + std::to_string(level);
    return line;
}

}  // namespace

int BuildRepairPriceLines(const ITEM* item) {
    if (!item || !g_ItemInfo || item->type < 0 || item->type >= MAX_ITEM_TYPES) return -1;
    if (IsUnrepairableItem(item) || ShowsNoRepairPrice(item->type)) return -1;
    g_TooltipLineCount = 0;
    g_TooltipHalfLineCount = 0;
    for (int i = 0; i < 30; ++i) g_TooltipText[i][0] = 0;
    const int level = ItemLevelOf(item);
    const int colour = NameColour(*item, level);
    const bool worn = item->type < 7168;
    const int maximum = GetItemMaxDurability(item, &g_ItemInfo[item->type], level);
    int line = 0;
    if (worn) {
        PutTooltipSpacer(&line);
        char cost[64] = "0";
        if (item->durability < maximum) {
            g_RepairCursorState = 2;
            const uint32_t price = ComputeItemPrice(item, PRICE_REPAIR);
            // The price is unsigned, so all bits set is the answer for no price. By now the buffer
            // is cleared and the cursor state is already 2, although the caller draws nothing.
            if (price == static_cast<uint32_t>(-1)) return -1;
            ComputeRepairCost(static_cast<int>(price), item->durability, maximum, item->type, cost, sizeof cost);
        } else {
            g_RepairCursorState = 1;
        }
        PutTooltipLine(&line, FormatTextName(g_TextTable.GetText(238), cost), colour, 1);
    }
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, NameLine(*item, level), colour, 1);
    PutTooltipSpacer(&line);
    if (worn && !item->periodItem) {
        const int64_t values[2] = {item->durability, maximum};
        PutTooltipLine(&line, FormatTextNumbers(g_TextTable.GetText(71), values, 2), 0, 0);
    }
    PutTooltipSpacer(&line);
    g_TooltipLineCount = line;
    return line;
}

int PlaceRepairPriceBox(int y, int lines, int halfLines, int lineHeight, int itemCellHeight) {
    const int windowHeight = g_iWindowHeight > 0 ? static_cast<int>(g_iWindowHeight) : 480;
    // Half lines take half a line height, and the pixel sum is scaled to a screen 480 units high.
    // With 7 lines, 4 of them half, 14 pixels each and a 960-pixel window: (42 + 28) * 480 / 960 =
    // 35. Then y 100 gives top 65, while y 20 gives -15, which puts the box under a two-cell item
    // at 20 + 40 = 60.
    const int height = ((lines - halfLines) * lineHeight + halfLines * lineHeight / 2) * 480 / windowHeight;
    const int top = y - height;
    return top >= 0 ? top : y + itemCellHeight * 20;
}

void BuildRepairPriceText(int x, int y, const ITEM* item) {
    const int lines = BuildRepairPriceLines(item);
    if (lines < 0) return;
    const int top =
        PlaceRepairPriceBox(y, lines, g_TooltipHalfLineCount, GetTooltipLineHeight(), g_ItemInfo[item->type].height);
    RenderTooltipBox(x, top, lines, 0, 3, 0, 1);
}
