// The weapon skills of class code 2: a skill the hand's weapon carries, shot through the weapon.
#include "hero/skills/class2_weapon_skill.h"

#include "characters/combat_actions.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "core/constants/maker_word.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "hero/skills/ammunition.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_costs.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_dispatch.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_permission.h"

namespace {

// Turns the selected skill into a shot when the item in hand carries it. The loop over the item's
// entries looks for a match, checks mana, AG and cool-down in that order, then hands the skill to
// the shot helper, which checks ammunition and reach before it sends the request and starts the
// attack. The helper's answer steers the loop: stop, try the next entry, or count the skill as
// used.
constexpr int kVolley = 24, kAimed = 54;
constexpr int kSurchargeBuff = 6;

// Stop (no ammunition) ends the search through the item; Missed (out of range) and Fired both let
// it go on to the next entry.
enum class Shot { Stop, Missed, Fired };

Shot FireWeaponSkill(CHARACTER* hero, int skill, float range) {
    if (!CheckHeroAmmunition()) return Shot::Stop;
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) return Shot::Missed;
    OBJECT& o = hero->Object;
    FaceHeroTargetPoint(hero, &o);
    const int key = g_QueuedSkillTarget == -1 ? 0xFFFF : GetAttackableTargetKey(hero, g_QueuedSkillTarget);
    const bool aimed = skill == kAimed;
    // Read after the turn, so the request carries the heading toward the target point; at 90
    // degrees skill 54 sends 63 (scale 255), the others 64 (scale 256).
    const float h = o.Angle[2];
    SendRequestAreaMagic(skill, hero->PositionX, hero->PositionY, HeadingByte(h, aimed ? 255.0f : 256.0f),
                         aimed ? TargetOffsetByte(hero) : 0, aimed ? BackHeadingByte(h) : 0, key, nullptr, MAKER_WORD);
    SetCharacterAttackAction(hero);
    // A hero drawn without the player body shoots at once; the body's animation shoots otherwise.
    const bool shoots = aimed ? o.Type != MODEL_PLAYER : o.Type != MODEL_PLAYER && o.Kind != 1;
    if (shoots) FireArrowVolley(hero, &o, nullptr, FindHeroSkillSlot(hero->Skill), aimed ? 2 : 1, 0);
    return Shot::Fired;
}

}  // namespace

bool UseClass2WeaponSkill(CHARACTER* hero, const ITEM* handItem) {
    if (!hero || !handItem || !g_HeroAttributes || !g_pHero) return false;
    const int selected = HeroCurrentSkill(g_pHero);
    bool used = false;
    const int count = handItem->specialCount < 8 ? handItem->specialCount : 8;
    for (int i = 0; i < count; ++i) {
        int s = handItem->specialId[i];
        // Swapped before the comparison, so with 414 selected an entry of 24 is priced, ranged and
        // requested as 414.
        if (s == kVolley && (selected == 414 || selected == 418)) s = selected;
        if (selected != s) continue;
        int manaCost = 0, abilityCost = 0;
        CSkillManager::GetSkillInfo(s, nullptr, &manaCost, nullptr, &abilityCost);
        if (hero->Object.Buffs.IsBuffed(kSurchargeBuff)) manaCost += g_HeroAttributes->extraSkillCost;
        // Strictly more mana than the cost: an equal amount drinks instead.
        if (g_HeroAttributes->mana <= manaCost) {
            UseManaPotionForSkill();
            continue;
        }
        // An equal amount is enough here, unlike mana: AG of 20 pays a cost of 20.
        if (abilityCost > g_HeroAttributes->ability) return false;
        // Tried after mana and AG, so a skill the hero cannot pay for does not start its
        // cool-down.
        if (!CSkillManager::TryStartSkillCooldown(g_pHero->SkillSlot)) return false;
        const float range = CSkillManager::GetSkillDistance(s, hero);
        if (s != kVolley && s != 414 && s != 418 && s != kAimed) continue;
        const Shot shot = FireWeaponSkill(hero, s, range);
        if (shot == Shot::Stop) return used;
        if (shot == Shot::Fired) used = true;
    }
    return used;
}
