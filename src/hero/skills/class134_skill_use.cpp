// The skill use of class codes 1, 3 and 4: the weapon, party, duel and world rules, the costs, then the
// case of the skill.
#include "hero/skills/class134_skill_use.h"

#include "core/one_of.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/items/set_item_options.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "hero/class134_skill_cases.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_costs.h"
#include "hero/skills/skill76_use.h"
#include "hero/skills/skill_cast_common.h"
#include "world/world_predicates.h"
#include "world_behaviours/duel_manager.h"

namespace {

bool IsStaffGroup(int type) { return type >= 2560 && type <= 3071; }

// With an empty right hand or a staff-group item in either hand only these skills go on.
bool IsBareHandSkill(int s) {
    return IsOneOf(s, {41, 48, 62, 63, 64, 65, 75, 76, 78, 237, 238, 330, 332, 356, 360, 363, 481, 511, 512, 515,
                       516, 517, 518, 520}) ||
           (s >= 5465 && s <= 5469);
}

bool PassesWeaponRule(int skill) {
    const ITEM* hands = g_HeroAttributes->equipment;
    const bool bare = hands[0].type < 0 || IsStaffGroup(hands[0].type) || IsStaffGroup(hands[1].type);
    return !bare || IsBareHandSkill(skill);
}

bool InDoppelGangerWorld() {
    return IsDoppelGanger1World() || IsDoppelGanger2World() || IsDoppelGanger3World() || IsDoppelGanger4World();
}

// Gates 2 to 7: the party, option, duel, world and mount rules of single skills.
bool PassesSkillRules(int skill) {
    if (skill == 63 && (g_iPartyCount <= 0 || g_DuelMgr.IsDuelEnabled() || InDoppelGangerWorld())) return false;
    if ((skill == 56 || skill == 482) && !CSItemOption::GetInstance()->FindHandItemOption(0)) return false;
    if (IsOneOf(skill, {62, 512, 516}) && g_HeroAttributes->equipment[8].durability == 0) return false;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) &&
        IsOneOf(skill, {49, 62, 76, 150, 151, 152, 153, 512, 516}))
        return false;
    return true;
}

// The costs in their order. The mana gate runs whatever the rules said, so a refused skill still drinks;
// the cool-down, once started, stays started when the energy or command gate then refuses.
bool PassesCosts(int skill, int code, bool allowed) {
    const HeroAttributes& h = *g_HeroAttributes;
    int manaCost = 0, agCost = 0;
    CSkillManager::GetSkillInfo(skill, nullptr, &manaCost, nullptr, &agCost);
    if (manaCost > h.mana) {
        UseManaPotionForSkill();
        allowed = false;
    }
    if (allowed && agCost > h.ability) allowed = false;
    if (allowed && !CSkillManager::TryStartSkillCooldown(g_pHero->SkillSlot)) allowed = false;
    int energy = 0;
    CSkillManager::GetSkillRequiredEnergy(skill, &energy);
    if (energy > HeroEnergy()) allowed = false;
    if (code == 4) {
        int command = 0;
        CSkillManager::GetRequiredCommand(skill, &command);
        if (command > h.command + h.addedCommand) allowed = false;
    }
    return allowed;
}

}  // namespace

void UseClass134Skill(CHARACTER* hero, int skill, float range) {
    if (!hero || !g_HeroAttributes || !g_pHero) return;
    // Only the 650 records of the skill table are skills; the weapon rule's 5465 to 5469 never reach a
    // look-up.
    if (skill < 0 || skill >= MAX_SKILLS) return;
    if (!PassesWeaponRule(skill)) return;
    if (!PassesCosts(skill, hero->Class & 7, PassesSkillRules(skill))) return;
    switch (skill) {
        case 41: case 330: case 332: case 481:
        case 55: case 490: case 493:
        case 56: case 482:
        case 236: case 237: StrikeFromHeroTile(hero, skill, range); break;
        case 238: StrikeAround(hero, range); break;
        case 78: case 518: case 520:
        case 62: case 65: case 512: case 516:
        case 42: case 331: case 333:
        case 232: case 337: StrikeAtPoint(hero, skill, range); break;
        case 63: case 64: case 511: case 515: case 517: case 75:
        case 48: case 356: case 360: case 363: UseOnHeroSelf(hero, skill); break;
        case 76: UseSkill76(hero, range); break;
        default: break;
    }
}
