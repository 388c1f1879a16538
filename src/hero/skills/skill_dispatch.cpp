// The per-tick skill dispatcher of the hero: the trigger, the rules of every class, then the per-hand
// step and the class skill functions; and the lookup of the hero's skill slots.
#include "hero/skills/skill_dispatch.h"
#include "data/model_numbers.h"
#include "pets/upcalls.h"

#include "core/mouse_state.h"
#include "core/one_of.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "hero/skills/any_class_skill_use.h"
#include "hero/skills/attack_permission.h"
#include "hero/skills/charge_release.h"
#include "hero/skills/class035_skill_use.h"
#include "hero/skills/class134_skill_use.h"
#include "hero/skills/class2_skill_use.h"
#include "hero/skills/class2_weapon_skill.h"
#include "hero/skills/class6_skill_use.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_point.h"
#include "hero/skills/targeted_skill_use.h"
#include "pets/dark_spirit_pet.h"
#include "platform/clock.h"
#include "receive/upcalls.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/hud/option_window.h"
#include "world_behaviours/world_hooks.h"

// Decides once per tick whether the hero's current skill is used and which function gets it. Mouse
// buttons, a running charge or the automatic attack give a trigger; the skill then has to pass the
// pet, world, requirement, safe zone and animation rules in that order. A hand may take it first,
// and otherwise the functions of the hero's class run. The charge count, the trigger clock and
// g_HeldAttackMode carry over from one tick to the next, so an early return also decides what the
// next tick sees.
int g_SkillChargeTicks = 0;
float g_SkillTriggerStart = 0.0f;
float g_SkillTriggerSeconds = 0.0f;

namespace {

constexpr int kCharge = 40, kChargeStart = 58;
constexpr int kPlayAreaHeight = 429;
constexpr float kTriggerLimitSeconds = 3600.0f;

// The player body actions a skill may interrupt. During any other action PassesAnimationGate
// refuses the skill and drops a running charge.
bool MayStartSkill(int action) {
    return (action >= 1 && action <= 14) ||
           IsOneOf(action, {72, 76, 78, 122, 123, 124, 125, 142, 261, 274, 275, 276, 277, 283});
}

// Consulted only in a safe zone of a Blood Castle or Chaos Castle world; in other safe zones every
// skill is refused before this list matters.
bool IsSafeZoneSkill(int s) {
    return IsOneOf(s, {16, 26, 27, 28, 48, 53, 63, 64, 67, 68, 69, 70, 71, 72, 75, 77, 218, 233, 234, 356, 360,
                       363, 380, 383, 403, 404, 406, 413, 417, 420, 422, 423, 441, 469, 470, 511, 515, 517});
}

// Skills used once per click, never repeated by the automatic attack.
bool IsNeverRepeated(int code, int s) {
    if ((s >= 67 && s <= 72) || s == 75 || (s >= 217 && s <= 222) || (s >= 266 && s <= 268) ||
        IsOneOf(s, {454, 469, 470, 569, 572}))
        return true;
    switch (code) {
        // For code 2 the list is turned round: it names the skills that may repeat. Skill 24 gives
        // false and repeats, skill 26 gives true and does not.
        case 2: return !IsOneOf(s, {24, 25, 51, 52, 54, 76, 235, 414, 418, 424});
        case 1: return IsOneOf(s, {48, 356, 360, 363});
        case 4: return IsOneOf(s, {63, 64, 511, 515, 517});
        case 0: return s == kCharge || s == kChargeStart;
        default: return false;
    }
}

// The skills the classes with a per-hand step use per hand while riding.
bool IsMountedHandSkill(int s) {
    return IsOneOf(s, {41, 43, 47, 49, 60, 61, 62, 65, 74, 76, 78, 238, 330, 332, 336, 342, 481, 508, 509, 512,
                       514, 516, 518, 520});
}

bool AutoAttackOutsideChaosCastle() {
    const CNewUIOptionWindow* option = GetNewUIOptionWindow();
    // A missing option window counts as automatic attack switched off.
    return option && option->IsAutoAttack() && !CMapManager::IsChaosCastle(g_MapManager.WorldActive);
}

bool LeftClickOffThePlayArea() {
    const bool off = g_bMouseOverInterface || !IsMouseInRect(0, 0, GetFreeScreenWidth(), kPlayAreaHeight);
    return off && g_bMouseLeftPressed;
}

void FadeTeleport(OBJECT& o) {
    if (o.TeleportState != 1) return;
    // Each tick takes off 0.1, so a fully opaque hero needs about ten ticks to reach state 2.
    // State 1 is the only one that fades.
    o.Alpha -= 0.1f;
    if (o.Alpha < 0.1f) o.TeleportState = 2;
}

// The trigger of this tick; *skill may become 58 as a charge starts, *stop ends the tick.
bool TakeTrigger(CHARACTER* hero, int* skill, bool* stop) {
    bool trigger = false;
    if (g_SkillChargeTicks != 0) {
        // The charge is released by the right button's release, or by a left click with 40 in the slot.
        if (g_bMouseRightReleased || IsChargingSkill(*skill)) {
            // Clears the charge count as well as the buttons, so the release fires once and the
            // next press starts afresh.
            CancelSkillTrigger();
            trigger = true;
        } else {
            ++g_SkillChargeTicks;
        }
    } else if ((g_bMouseRightPressed || g_bMouseRightHeld) && !g_bMouseLeftPressed && !g_bMouseLeftHeld &&
               !hero->Moving) {
        if (*skill == kCharge) {
            OBJECT& o = hero->Object;
            int energy = 0;
            CSkillManager::GetSkillRequiredEnergy(*skill, &energy);
            // Teleport states other than 0 and 3, or too little energy, end the whole tick through
            // *stop, before the trigger clock is touched.
            if ((o.TeleportState != 0 && o.TeleportState != 3) || HeroEnergy() < energy) {
                *stop = true;
                return false;
            }
            // Any count but 0 sends the next tick into the charge branch above, so the charge must
            // start at 1.
            g_SkillChargeTicks = 1;
            o.PowerLevel = 0;
            *skill = kChargeStart;
        }
        CNewUIInventoryCtrl::ReturnPickedItem();
        // The press is used up here, but the held state stays, so a button kept down triggers
        // again on later ticks.
        g_bMouseRightPressed = false;
        trigger = true;
    }
    // Mode 2 is set by UseHeroSkill after an earlier use of a repeatable skill; with a character
    // selected it stands in for the button.
    if (AutoAttackOutsideChaosCastle() && g_HeldAttackMode == 2 && g_SelectedCharacter != -1) trigger = true;
    const float now = static_cast<float>(platform::GetTickCount());
    if (!trigger) {
        // Each tick without a trigger moves the start to now, so the clock measures only an
        // unbroken run: start 10000 and now 12500 give 2.5 seconds.
        g_SkillTriggerStart = now;
        g_SkillTriggerSeconds = 0.0f;
        return false;
    }
    g_SkillTriggerSeconds = (now - g_SkillTriggerStart) / 1000.0f;
    // After an hour of unbroken triggering the button is treated as let go. The clock restarts
    // only after a tick without a trigger.
    if (g_SkillTriggerSeconds >= kTriggerLimitSeconds) {
        g_bMouseRightPressed = false;
        g_bMouseRightHeld = false;
        return false;
    }
    return true;
}

int SkillTypeOf(int skill) { return SkillInfoOf(skill).skillType; }

// The event worlds' party rule and the usability test; *event: the event skill is to be used.
bool PassesWorldRules(CHARACTER* hero, int skill, bool* event) {
    if (g_MapManager.IsCursedTemple()) {
        if (CNewUICursedTempleSystem::IsEventSkillMode()) {
            *event = true;
            return true;
        }
        const int type = SkillTypeOf(skill);
        const bool onAlly = type == 1 || type == 3;
        // The index test comes first, so IsPartyMember is not asked about -1.
        const bool member = g_SelectedCharacter >= 0 && CursedTemple::GetInstance()->IsPartyMember(g_SelectedCharacter);
        if (member && !onAlly) return false;
        // With nobody selected a type 1 or 3 skill passes; only a selected character outside the
        // party refuses it.
        if (!member && onAlly && g_SelectedCharacter >= 0) return false;
    }
    return IsSkillUsable(&hero->Object, skill);
}

bool PassesAnimationGate(const OBJECT& o) {
    if (o.Type == MODEL_PLAYER) {
        if (MayStartSkill(o.CurrentAction)) return true;
        // Without this a charge would go on counting through an action that cannot release it.
        g_SkillChargeTicks = 0;
        return false;
    }
    // Other bodies have their own action numbers, and only 0 and 1 let a skill start.
    return o.CurrentAction == 0 || o.CurrentAction == 1;
}

void ClearQueuedSkill() {
    g_QueuedSkillIsSlot = 0;
    g_QueuedSkill = 0;
    g_QueuedSkillTarget = -1;
}

// The per-hand step; true when a hand took the skill and the class functions are not to run.
bool UseHandSkill(CHARACTER* hero, int code, int slot, int skill) {
    if (code == 0 || skill == 270) return false;
    // The result is not used: when the ground pick misses, g_TargetX and g_TargetY keep their
    // earlier values and the line of sight is tested against those.
    GetSkillTargetPoint(hero);
    if (!HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY)) {
        // Nothing stays queued behind a wall, but false still lets the class functions run.
        ClearQueuedSkill();
        return false;
    }
    const bool perHand = code == 1 || code == 3 || code == 4 || code == 6;
    for (int hand = 0; hand < 2; ++hand) {
        const ITEM* item = &g_HeroAttributes->equipment[hand];
        if (perHand && (!IsMountModel(hero->Helper.Type) || IsMountedHandSkill(skill))) {
            g_QueuedSkillIsSlot = 1;
            // Queued anew for each hand, because UseSkillOnTarget overwrites the slot with a skill
            // number. UseTargetedSkill reads this value as a slot, so a number left by the first
            // hand would pick the wrong skill.
            g_QueuedSkill = slot;
            g_QueuedSkillTarget = CanAttackCharacter() ? g_SelectedCharacter : -1;
            if (UseTargetedSkill(hero, item)) return true;
        } else if (code == 2 && UseClass2WeaponSkill(hero, item)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CancelSkillTrigger() {
    g_bMouseRightReleased = false;
    g_bMouseRightPressed = false;
    g_bMouseRightHeld = false;
    g_SkillChargeTicks = 0;
}

void UseHeroSkill(CHARACTER* hero) {
    if (!hero || !g_HeroAttributes || !g_pHero) return;
    if (LeftClickOffThePlayArea()) {
        CancelSkillTrigger();
        return;
    }
    OBJECT& o = hero->Object;
    if (o.Buffs.IsBuffed(61) || o.Buffs.IsBuffed(72) || g_pHero->Object.Buffs.IsBuffed(98)) return;
    FadeTeleport(o);
    const int slot = g_pHero->SkillSlot;
    int skill = HeroCurrentSkill(g_pHero);
    // Only the 650 records of the skill table are skills; a larger entry is never looked up or used.
    const bool listed = skill < MAX_SKILLS;
    // Read before TakeTrigger, so a charge that starts as 58 still carries the range of 40.
    const float range = listed ? CSkillManager::GetSkillDistance(skill, hero) : 0.0f;
    bool stop = false;
    if (!TakeTrigger(hero, &skill, &stop) || stop) return;
    g_FollowTarget = -1;
    if (!g_pHero->Object.Buffs.IsBuffed(18) && SendPetCommand(hero, slot)) return;
    // These slots go no further even when no pet command was sent, so they never reach the skill
    // rules.
    if (slot >= 150 && slot <= 153) return;
    bool event = false;
    if (!PassesWorldRules(hero, skill, &event)) return;
    if (skill >= 223 && skill <= 225) {
        GetSkillTargetPoint(hero);
        if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) return;
    }
    // The listed test must come first, as it keeps a number of 650 or more out of the lookup.
    if (!listed || !CSkillManager::IsSkillRequirementMet(skill)) return;
    if (hero->Dying != 0) return;
    if (!hero->SafeZone && event) {
        CNewUICursedTempleSystem::UseEventSkill(hero, &o, g_SelectedCharacter);
        return;
    }
    const int world = g_MapManager.WorldActive;
    if (hero->SafeZone) {
        const bool exempt = CMapManager::IsBloodCastle(world) || CMapManager::IsChaosCastle(world);
        // Skill 26 passes in a Blood Castle safe zone; skill 19 does not, and neither passes in an
        // ordinary safe zone.
        if (!exempt || !IsSafeZoneSkill(skill)) return;
    }
    // The low three bits hold the class code: a Class of 9 gives 1.
    const int code = hero->Class & 7;
    // TakeTrigger reads this on the next tick. It is set before the animation gate, so a skill
    // held back by a running action is still tried again.
    if (AutoAttackOutsideChaosCastle()) g_HeldAttackMode = IsNeverRepeated(code, skill) ? -1 : 2;
    if (!PassesAnimationGate(o)) return;
    if (UseHandSkill(hero, code, slot, skill)) return;
    if (code == 2) UseClass2Skill(hero, skill, range);
    if (code == 1 || code == 3 || code == 4) UseClass134Skill(hero, skill, range);
    if (code == 6) UseClass6Skill(hero, skill, range);
    // Code 3 is in this test and in the one for 134, so both functions run for it, in this order.
    if (code == 0 || code == 3 || code == 5) UseClass035Skill(hero, skill, range);
    if (skill >= 67 && skill <= 72) UseAnyClassSkill(hero, skill, range);
}

// A miss is -1, never slot 0: an effect of a skill the hero lacks must not act for the skill in slot 0.
int FindHeroSkillSlot(int skill) { return FindSkillInHeroList(skill); }
