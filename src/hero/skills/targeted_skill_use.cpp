// The per-hand targeted weapon skill use of class codes 1, 3, 4 and 6: the fixed skills on the selected
// character, the skills the hand item carries, and the turn of the charged strikes.
#include "hero/skills/targeted_skill_use.h"

#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/constants/maker_word.h"
#include "core/one_of.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_costs.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"
#include "net/game_session.h"

namespace {

constexpr int kSelfCast = 18;
constexpr int kSelfCastAction = 186;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The hero is still in the stroke of a skill: none starts over it.
bool IsBusy(const OBJECT& o) {
    const int a = o.CurrentAction;
    if (o.Type == MODEL_PLAYER) return a == kSelfCastAction || Within(a, 60, 63) || a == 145;
    return a == 3 || a == 4;
}

bool IsFixedSkill(const CHARACTER* hero, int q) {
    if (IsOneOf(q, {43, 44, 49, 57, 60, 61, 74, 326, 327, 328, 329, 336, 342, 479, 508, 509, 514})) return true;
    return q == 47 && IsMountModel(hero->Helper.Type);
}

// The right-hand weapon decides, whichever hand is being offered.
bool HoldsWeaponFor(const CHARACTER* hero, int q) {
    const int weapon = hero->Weapon[0].Type;
    if (q == 57) return Within(weapon, 1137, 1648);
    if (IsOneOf(q, {43, 336, 342})) return weapon != -1 && !Within(weapon, 3697, 4208);
    if (q == 47) return hero->Object.Type == MODEL_PLAYER && Within(weapon, 2673, 3184);
    return true;
}

int ManaCostOf(int skill) {
    int mana = 0;
    CSkillManager::GetSkillInfo(skill, nullptr, &mana, nullptr, nullptr);
    return mana;
}

bool HasManaFor(int skill) {
    if (g_HeroAttributes->mana >= ManaCostOf(skill)) return true;
    UseManaPotionForSkill();
    return false;
}

int SkillInSlot(int slot) {
    return slot >= 0 && slot < MAX_HERO_SKILLS ? g_HeroAttributes->skills[slot] : 0;
}

// -1: the fixed set answers nothing and the hand item's list is to be read.
int UseFixedSkill(CHARACTER* hero, const ITEM* handItem, int q) {
    if (!HoldsWeaponFor(hero, q) || !HasManaFor(q)) return 0;
    int agCost = 0;
    CSkillManager::GetSkillInfo(q, nullptr, nullptr, nullptr, &agCost);
    if (agCost > g_HeroAttributes->ability) return 0;
    if (!CSkillManager::TryStartSkillCooldown(g_QueuedSkill)) return 0;
    if (!CanAttackCharacter()) return -1;
    return UseSkillOnTarget(hero, &hero->Object, handItem, q) ? 1 : 0;
}

void CastOnSelf(CHARACTER* hero) {
    hero->Moving = 0;
    if (hero->Object.Type == MODEL_PLAYER) SetAction(&hero->Object, kSelfCastAction, true);
    else SetCharacterAttackAction(hero);
    SendRequestMagicUnderRules(kSelfCast, g_HeroKey, MAKER_WORD);
}

bool UseItemSkills(CHARACTER* hero, const ITEM* handItem, int k) {
    bool used = false;
    const int count = handItem->specialCount < 8 ? handItem->specialCount : 8;
    for (int i = 0; i < count; ++i) {
        const int t = handItem->specialId[i];
        if (t != k) continue;
        if (!HasManaFor(t)) continue;
        if (!CSkillManager::TryStartSkillCooldown(hero->SkillSlot)) continue;
        if (t == kSelfCast) {
            CastOnSelf(hero);
            used = true;
        } else if (IsOneOf(t, {19, 20, 21, 22, 23, 49, 326, 327, 328, 329, 479}) && CanAttackCharacter()) {
            used = UseSkillOnTarget(hero, &hero->Object, handItem, t);
        }
    }
    return used;
}

// The charged strikes turn the hero to the target point when it lies in reach.
void FaceChargedStrike(CHARACTER* hero, int k, int q) {
    if (!IsOneOf(k, {78, 518, 520}) && q != 238) return;
    if (!HasManaFor(k)) return;
    if (IsWithinRange(hero, g_TargetX, g_TargetY, CSkillManager::GetSkillDistance(k, hero)))
        FaceHeroTargetPoint(hero, &hero->Object);
}

}  // namespace

bool UseTargetedSkill(CHARACTER* hero, const ITEM* handItem) {
    if (!hero || !handItem || !g_HeroAttributes) return false;
    if (IsBusy(hero->Object)) return false;
    const int q = SkillInSlot(g_QueuedSkill);
    const int k = SkillInSlot(hero->SkillSlot);
    if (IsFixedSkill(hero, q)) {
        const int fixed = UseFixedSkill(hero, handItem, q);
        if (fixed >= 0) return fixed == 1;
    }
    const bool used = UseItemSkills(hero, handItem, k);
    FaceChargedStrike(hero, k, q);
    return used;
}
