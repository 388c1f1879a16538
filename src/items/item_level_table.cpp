// The per-level value table of the item explanation window and the boxes that draw its columns.
#include "items/item_level_table.h"

#include <cstdio>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/tooltip_box.h"
#include "ui/classic/ui_render_text.h"

// Works out what an item type's damage, defence, magic and requirements become at each level, and
// draws the result column by column as tooltips. BuildItemLevelTable must run first: it fills the
// shared table, from which RenderTableTooltip reads one column per call. Column 0 holds the level
// and column 1 whether the hero meets that row's requirements. Both drawing functions pass their
// text through the shared tooltip line buffer.
int g_ItemLevelTable[ITEM_LEVEL_ROWS][ITEM_LEVEL_COLUMNS];
int g_iItemLevelTableType = -1;

namespace {

constexpr int T(int group, int index) { return group * 512 + index; }

bool IsGroupTwoSetItem(int t) { return (t >= T(2, 8) && t <= T(2, 15)) || t == T(2, 17) || t == T(2, 18); }
bool IsStaffOfTheSecondKind(int t) { return t >= T(5, 21) && t <= T(5, 29); }

// What a level adds: 3 a level up to 9, then one more a level.
int LevelAdd(int level) { return 3 * (level < 9 ? level : 9) + (level >= 10 ? level - 6 : 0); }

// A base of zero or less gives 0, so a value the item lacks does not appear at higher levels.
int Grown(int base, int add) { return base > 0 ? base + add : 0; }
// Zero means no requirement and skips the flat 20. With r 100, base 50, level 5 and percent 3 the
// result is 100 * 65 * 3 / 100 + 20 = 215.
int Requirement(int r, int base, int level, int percent) { return r ? r * (base + 3 * level) * percent / 100 + 20 : 0; }

void FillRow(int* row, int type, const ItemInfo& k, int level) {
    const int add = LevelAdd(level);
    const int base = k.itemLevel;
    // Columns a kind does not write start at 0, not at the previous kind's value.
    for (int c = 0; c < ITEM_LEVEL_COLUMNS; ++c) row[c] = 0;
    row[0] = level;
    row[2] = Grown(k.minDamage, add);
    row[3] = Grown(k.maxDamage, add);
    int magic = 0;
    // Magic power 40 at level 5 (add 15) gives 55 / 2 = 27, plus 10 for the level, so 37; a
    // group-two set item stays at 27.
    if (k.magicPower > 0) magic = (k.magicPower + add) / 2 + (IsGroupTwoSetItem(type) ? 0 : 2 * level);
    row[IsStaffOfTheSecondKind(type) ? 5 : 4] = magic;
    row[6] = IsGroupTwoSetItem(type) ? magic : 0;
    // Magic was first stored in column 4 for these items too, so it is cleared once column 6 has
    // it.
    if (IsGroupTwoSetItem(type)) row[4] = 0;
    // Shields grow their defence by one a level.
    row[7] = k.defense > 0 ? k.defense + (type >= T(6, 0) && type <= T(6, 511) ? level : add) : 0;
    row[8] = Grown(k.defenseRate, add);
    row[9] = Requirement(k.requiredStrength, base, level, 3);
    row[10] = Requirement(k.requiredAgility, base, level, 3);
    row[15] = Requirement(k.requiredVitality, base, level, 3);
    row[14] = Requirement(k.requiredCommand, base, level, 3);
    const int energy = k.requiredEnergy;
    // An unset energy need stays 0. The second staff kind counts one per level instead of three.
    // Types from group 15 up with a required level use that in place of the row's level, so their
    // need is the same on each row.
    if (!energy)
        row[11] = 0;
    else if (IsStaffOfTheSecondKind(type))
        row[11] = energy * (base + level) * 3 / 100 + 20;
    else if (type >= T(15, 0) && k.requiredLevel > 0)
        row[11] = energy * k.requiredLevel * 4 / 100 + 20;
    else
        row[11] = Requirement(energy, base, level, 4);
    row[16] = k.requiredLevel;
}

bool HeroMeets(const int* row) {
    if (!g_HeroAttributes) return false;
    const StatTotals s = GetStatTotals(*g_HeroAttributes);
    return row[9] <= s.strength && row[10] <= s.agility && row[11] <= s.energy && row[15] <= s.vitality &&
           row[14] <= s.command && row[16] <= g_HeroAttributes->level;
}

int HeaderText(int kind) {
    switch (kind) {
        case 0: return 161;
        case 2: case 3: return 162;
        case 4: return 163;
        case 5: return 1144;
        case 6: return 1239;
        case 7: return 164;
        case 8: return 165;
        case 9: return 166;
        case 10: return 167;
        case 11: return 168;
        case 14: return 1900;
        case 15: return 169;
        case 16: return 1931;
        default: return 3028;
    }
}

void PutLine(const char* text, int colour) {
    // A full buffer drops the line and leaves the count as it was, which RenderTableTooltip relies
    // on when it counts its lines.
    if (g_TooltipLineCount < 0 || g_TooltipLineCount >= MAX_TOOLTIP_LINES) return;
    std::snprintf(g_TooltipText[g_TooltipLineCount], TOOLTIP_LINE_LENGTH, "%s", text);
    g_TooltipColor[g_TooltipLineCount] = colour;
    g_TooltipBold[g_TooltipLineCount] = 0;
    ++g_TooltipLineCount;
}

int SampleWidth(const char* sample) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    const CLanguageHelper* helper = GetLanguageHelper();
    platform::TextSize size{0, 0};
    if (helper && renderer->GetFontDC()) helper->GetTextExtent(renderer->GetFontDC(), sample, 0, &size);
    return static_cast<int>(size.cx / g_fScreenRateX);
}

}  // namespace

void BuildItemLevelTable(int type) {
    if (type == g_iItemLevelTableType) return;
    g_iItemLevelTableType = type;
    if (!g_ItemInfo || type < 0 || type >= MAX_ITEM_TYPES) return;
    const ItemInfo& k = g_ItemInfo[type];
    for (int level = 0; level < ITEM_LEVEL_ROWS; ++level) {
        int* row = g_ItemLevelTable[level];
        FillRow(row, type, k, level);
        // Needs the filled row: FillRow clears column 1 and writes the requirements compared here.
        row[1] = HeroMeets(row) ? 1 : 0;
    }
}

void RenderInfoTooltip(int kind, int x, int y) {
    PutLine(g_TextTable.GetText(HeaderText(kind)), 1);
    RenderTooltipBox(x, y, g_TooltipLineCount, 0, 4, 0, 1);
    g_TooltipLineCount = 0;
}

void RenderTableTooltip(int column, const char* format, int* x, const char* sample, int y, int kind) {
    if (column < 0 || column >= ITEM_LEVEL_COLUMNS || !format || !x) return;
    const int rows = kind == 5 ? 1 : ITEM_LEVEL_ROWS;
    int written = 0;
    for (int i = 0; i < rows; ++i) {
        char line[TOOLTIP_LINE_LENGTH];
        std::snprintf(line, sizeof line, format, g_ItemLevelTable[i][column]);
        const int before = g_TooltipLineCount;
        PutLine(line, g_ItemLevelTable[i][1] == 1 ? 0 : 2);
        written += g_TooltipLineCount - before;
    }
    RenderTooltipBox(*x, y, g_TooltipLineCount, 0, 3, 0, 1);
    *x += SampleWidth(sample ? sample : "") + (kind == 6 ? 5 : 0);
    // Takes back only the lines stored by this call, so lines put in earlier stay in the buffer:
    // with 2 before and 10 added, the count returns to 2.
    g_TooltipLineCount -= written;
}
