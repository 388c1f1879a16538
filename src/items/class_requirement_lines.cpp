// The class lines of an item kind in the tooltip line buffer.
#include "items/class_requirement_lines.h"

#include "data/class_rules.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"

namespace {
// The text of a class's name at grade 1-3; 0 where the class has no such grade.
int ClassNameText(int baseClass, int grade) {
    static const int kNames[7][3] = {{20, 25, 1669}, {21, 26, 1668}, {22, 27, 1670}, {23, 0, 1671},
                                     {24, 0, 1672},  {1687, 1688, 1689}, {3150, 0, 3151}};
    if (baseClass < 0 || baseClass > 6 || grade < 1 || grade > 3) return 0;
    return kNames[baseClass][grade - 1];
}
}  // namespace

void AddItemClassRequirementLines(const ItemInfo* info) {
    if (!info) return;
    PutTooltipSpacer(&g_TooltipLineCount);
    bool everyBase = true;
    for (uint8_t c : info->classGrade) everyBase = everyBase && c == 1;
    if (everyBase) return;
    const int heroClass = g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : -1;
    const int heroGrade = g_pHero ? CCharacterManager::GetClassGrade(g_pHero->Class) : 0;
    for (int j = 0; j < 7; ++j) {
        const int grade = info->classGrade[j];
        const int name = ClassNameText(j, grade);
        if (name == 0) continue;
        const bool fits = j == heroClass && heroGrade >= grade;
        PutTooltipLine(&g_TooltipLineCount, FormatTextName(g_TextTable.GetText(61), g_TextTable.GetText(name)),
                       fits ? 0 : 5, 0);
    }
}
