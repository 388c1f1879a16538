// The chain of class code 5 after the default path: the summons, the queue, the casts on the hero or a
// selected character and the point requests of 230 and 456.
#include "hero/skills/class035_skill_cases.h"

#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/path_finder.h"
#include "core/constants/maker_word.h"
#include "core/one_of.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_casts.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_permission.h"
#include "net/game_session.h"
#include "pets/summon_system.h"
#include "world/upcalls.h"
#include "world_behaviours/duel_manager.h"

namespace {

// Sends a class-5 skill down one of several routes: cast on the hero, at the selected character,
// or as a request at the target point. The entry function first fills the queue globals, because
// this tile helper and CastClass035Skill read from them and not from arguments. Routes aimed at a
// character copy its tile into g_TargetX and g_TargetY, then cast if it is in reach and in sight,
// or lay a path when the reach test fails.
void TargetTileFromQueue() {
    const CHARACTER& t = g_Characters[g_QueuedSkillTarget];
    g_TargetX = t.PositionX;
    g_TargetY = t.PositionY;
}

// The path leads to g_TargetX and g_TargetY, so the target's tile must be copied there first; when
// no path is found Moving keeps its value.
void WalkToTarget(CHARACTER* hero, float range) {
    if (FindPathTo(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY, &hero->Path, range, 2)) hero->Moving = 1;
}

// A hero in a safe zone fails this even beside its target, so the callers send it walking instead
// of casting.
bool InReachOutside(CHARACTER* hero, float range) {
    return IsWithinRange(hero, g_TargetX, g_TargetY, range) && hero->SafeZone == 0;
}

// A player under the cursor gets it, else the hero itself with its cast pose.
void UseSkill217(CHARACTER* hero, float range) {
    const CHARACTER* selected = g_SelectedCharacter != -1 ? &g_Characters[g_SelectedCharacter] : nullptr;
    if (selected && selected->Object.Kind == 1) {
        if (selected->Dying != 0) return;
        TargetTileFromQueue();
        if (InReachOutside(hero, range)) {
            // In reach but without sight the use ends here, with no cast and no walk.
            if (HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY))
                CastClass035Skill(hero, &hero->Object);
            return;
        }
        WalkToTarget(hero, range);
        return;
    }
    // Sent directly, since CastClass035Skill would aim 217 at the queued character, which here is
    // a non-player or none.
    SetAction(&hero->Object, Class5CastPose(hero), true);
    SendRequestMagicUnderRules(217, g_HeroKey, MAKER_WORD_LOWER);
}

void RequestAtPoint(CHARACTER* hero, int skill, float range) {
    OBJECT& o = hero->Object;
    FaceHeroTargetPoint(hero, &o);
    // The turn has already happened, so a point out of reach still turns the hero; no walk
    // follows.
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) return;
    const int key = g_QueuedSkillTarget != -1 ? GetAttackableTargetKey(hero, g_QueuedSkillTarget) : 0xFFFF;
    SendRequestAreaSkill(skill, hero->PositionX, hero->PositionY, HeadingByte(o.Angle[2], 255.0f),
                         TargetOffsetByte(hero), BackHeadingByte(o.Angle[2]), key, nullptr);
    UpdateAttackAnimationSpeeds();
    SetAction(&o, 185, true);
    hero->Moving = 0;
}

// Against a player only in the worlds and times where players may fight.
bool MayStrikePlayerHere() {
    const int world = g_MapManager.WorldActive;
    if (CMapManager::IsChaosCastle(world) || g_MapManager.IsCursedTemple()) return true;
    // A siege world with no siege under way falls through to the duel test.
    if (CMapManager::IsSiegeWarfareWorld(world) && IsCastleSiegeInProgress()) return true;
    return g_DuelMgr.IsDuelEnabled();
}

void CastOnSelected(CHARACTER* hero, bool variantA, float range) {
    const CHARACTER& selected = g_Characters[g_SelectedCharacter];
    // Variant A (214, 215, 216, 455, 458, 462) records the target even if it is dying, and skips
    // the player rule that holds for 219, 220 and 454.
    if (variantA) hero->TargetIndex = static_cast<int16_t>(g_SelectedCharacter);
    else if (selected.Object.Kind == 1 && !MayStrikePlayerHere()) return;
    if (selected.Dying != 0) return;
    TargetTileFromQueue();
    if (!CanAttackCharacter()) return;
    if (InReachOutside(hero, range)) {
        if (HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY)) {
            if (variantA) UpdateAttackAnimationSpeeds();
            CastClass035Skill(hero, &hero->Object);
        }
        return;
    }
    WalkToTarget(hero, range);
}

}  // namespace

void UseClass5SkillChain(CHARACTER* hero, int skill, float range, bool targetPointFound) {
    // The class code is taken from the low three bits: a Class of 13 gives 5 and passes.
    if ((hero->Class & 7) != 5 || !targetPointFound) return;
    // The summons serve 223 to 225; the queue and the switches follow for every skill all the same.
    g_SummonSystem.CastSummonSkill(skill, hero, &hero->Object);
    g_QueuedSkillIsSlot = 1;
    // The slot is queued, not the number: skill picks the route below, while the cast looks its
    // number up again through this slot.
    g_QueuedSkill = g_pHero->SkillSlot;
    g_QueuedSkillTarget = g_SelectedCharacter;
    if (skill == 217) {
        UseSkill217(hero, range);
    } else if (IsOneOf(skill, {218, 221, 222, 469, 470})) {
        CastClass035Skill(hero, &hero->Object);
    } else if (skill == 230 || skill == 456) {
        RequestAtPoint(hero, skill, range);
    } else if (g_SelectedCharacter >= 0 && g_SelectedCharacter < MAX_CHARACTERS) {
        if (IsOneOf(skill, {214, 215, 216, 455, 458, 462})) CastOnSelected(hero, true, range);
        else if (IsOneOf(skill, {219, 220, 454})) CastOnSelected(hero, false, range);
    }
}
