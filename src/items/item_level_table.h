// The item explanation window's table of one item kind's values at each of the 16 levels.
#pragma once

constexpr int ITEM_LEVEL_ROWS = 16;
constexpr int ITEM_LEVEL_COLUMNS = 17;

// Columns: 0 level, 1 usable by the hero, 2-3 damage, 4 magic power, 5 magic power of 5:21-5:29,
// 6 magic power of the group-2 set items, 7-8 defence values, 9 strength, 10 agility, 11 energy,
// 14 command, 15 vitality, 16 level required (12 and 13 unused).
extern int g_ItemLevelTable[ITEM_LEVEL_ROWS][ITEM_LEVEL_COLUMNS];
// The kind the table was built for, -1 before the first.
extern int g_iItemLevelTableType;

// Builds the rows for the kind unless the table already holds that kind.
void BuildItemLevelTable(int type);
// The one-line header box of a column kind.
void RenderInfoTooltip(int kind, int x, int y);
// One column of the table as a box of 16 lines (1 for kind 5), unusable rows in red; x moves right by
// the width of the sample text (5 more for kind 6).
void RenderTableTooltip(int column, const char* format, int* x, const char* sample, int y, int kind);
