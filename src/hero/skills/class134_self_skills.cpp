// The self-cast skills of class codes 1, 3 and 4: a magic request on the hero's own key.
#include "hero/class134_skill_cases.h"

#include "characters/character_actions.h"
#include "core/constants/maker_word.h"
#include "core/one_of.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/requests/skill_requests.h"
#include "net/game_session.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/items/my_inventory.h"

namespace {

constexpr int kHolyItem = ITEM_TYPE_HOLY_ITEM;

// In the Durizi Ridazi worlds skill 63 wants the event's holy item, in the bag or on the cursor.
bool HoldsHolyItemWhereNeeded(int skill) {
    if (skill != 63 || !g_MapManager.IsCursedTemple()) return true;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
    return bag && bag->HasItemOfType(kHolyItem, true);
}

}  // namespace

void UseOnHeroSelf(CHARACTER* hero, int skill) {
    if (!HoldsHolyItemWhereNeeded(skill)) return;
    SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD_LOWER);
    if (IsOneOf(skill, {48, 356, 360, 363})) SetAction(&hero->Object, 67, true);
    hero->Moving = 0;
}
