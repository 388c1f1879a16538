// The tooltip of the living pet items: name, experience, level, the spirit's damage and speed, life,
// the requirement, the class line and the item's options.
#include "pets/pet_info_tooltip.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/items/tooltip_tables.h"
#include "data/upcalls.h"

namespace {

// Fills the shared tooltip lines from top to bottom, then draws them as one box. ClearTooltipLines
// starts the block, and one line counter passes through the Put calls so that a new text lands
// below the last. The figures come from the record found for the item, while the price and options
// are worked out from g_RequestedPetInfo. Items 6660 and 6661 share this path and differ in texts,
// requirement and extra lines.
constexpr int kHorseItem = 6660;
constexpr int kRequirementMissing = 2;  // colour of a requirement the hero does not meet
constexpr int kNpcShopWindow = 12;

// The values fill the text's number places in order, so their order in a call must match the text.
std::string Numbers(int text, std::initializer_list<int64_t> values) {
    std::vector<int64_t> v(values);
    return FormatTextNumbers(g_TextTable.Get(text).c_str(), v.data(), static_cast<int>(v.size()));
}

}  // namespace

void BuildPetInfoTooltip(int x, int y, const ITEM* item, int slotKind) {
    if (!item || (item->type != 6660 && item->type != 6661)) return;
    const PetInfoRecord* pet = GetPetInfoOfItem(item);
    if (!pet || pet->type == -1) return;
    const bool horse = item->type == kHorseItem;
    const HeroAttributes* h = g_HeroAttributes;
    ClearTooltipLines();
    int line = 0;
    if (IsWindowVisible(kNpcShopWindow)) {
        char price[64] = {};
        // Dividing first rounds whole values down to steps of 100: 1000 gives 3, then 300, and a
        // value below 300 gives 0.
        FormatDecimalNumber(GetPetItemValue(&g_RequestedPetInfo) / 300 * 100, price, sizeof price, 0);
        PutTooltipLine(&line, FormatTextName(g_TextTable.Get(63).c_str(), price), 0, 1);
        PutTooltipLine(&line, "\n", 0);
    } else {
        line = PutPersonalShopPriceLines(item, slotKind, line);
    }
    PutTooltipLine(&line, g_TextTable.Get(horse ? 1187 : 1214), 1, 1);
    PutTooltipSpacer(&line);
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, Numbers(201, {pet->experience, pet->nextExperience}), 0);
    char text[TOOLTIP_LINE_LENGTH];
    std::snprintf(text, sizeof text, "%s : %d", g_TextTable.Get(368).c_str(), pet->level);
    PutTooltipLine(&line, text, 0);
    if (!horse) {
        PutTooltipLine(&line, Numbers(203, {pet->damageMin, pet->damageMax, pet->successRate}), 0);
        PutTooltipLine(&line, Numbers(64, {pet->attackSpeed}), 0);
    }
    PutTooltipLine(&line, Numbers(70, {pet->life}), 0);
    // At pet level 10 the horse needs hero level 238 and the other pet needs 335 command.
    const int64_t required = horse ? pet->level * 2 + 218 : pet->level * 15 + 185;
    // Without hero attributes the hero counts as having 0, so the requirement shows as missing
    // with the full shortfall.
    const int64_t have = !h ? 0 : horse ? h->level : int64_t{h->command} + h->addedCommand;
    PutTooltipLine(&line, Numbers(horse ? 76 : 698, {required}), have < required ? kRequirementMissing : 0);
    if (have < required) PutTooltipLine(&line, Numbers(74, {required - have}), kRequirementMissing);
    PutTooltipSpacer(&line);
    const int base = g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : -1;
    PutTooltipLine(&line, FormatTextName(g_TextTable.Get(61).c_str(), g_TextTable.Get(24).c_str()), base == 4 ? 0 : 5);
    // The options are filled into a copy, as the caller's item is const.
    ITEM shown = *item;
    UpdatePetItemInfo(&shown, &g_RequestedPetInfo);
    const int count = shown.specialCount < 8 ? shown.specialCount : 8;
    for (int i = 0; i < count; ++i) {
        char option[TOOLTIP_LINE_LENGTH] = {};
        FormatSkillDescription(item->type, option, shown.specialId[i], shown.specialValue[i], 0);
        PutTooltipLine(&line, option, 1);
    }
    if (horse) {
        PutTooltipLine(&line, Numbers(744, {(pet->level + 30) / 2}), 1);
        PutTooltipLine(&line, Numbers(1188, {2}), 1);
    }
    // Lifted by its own height when that keeps it on screen.
    const int height = TooltipBlockHeight();
    // A box 120 high asked for at y 300 is drawn from 180; at y 100 it stays at 100.
    RenderTooltipBox(x, y - height >= 0 ? y - height : y, line, 0, 3, 0, 1);
}
