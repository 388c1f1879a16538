// Buff changes on characters and the hero: effects, replacement rules, timers and attribute updates.
#include "data/buff_changes.h"

#include <list>
#include <vector>

#include "core/debug_console.h"
#include "assets/sound_effects.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/buff_script_loader.h"
#include "data/buff_state_system.h"
#include "data/buff_time_control.h"
#include "data/hero_attributes.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "effects/effect_pool.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_pool.h"
#include "pets/summon_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/system_log_window.h"

namespace {

// Every buff is hidden (kind 2) while there is no description table.
uint8_t BuffKind(int32_t buff) {
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    return loader ? loader->GetBuffKind(buff) : BUFF_KIND_HIDDEN;
}

bool IsPlayerModel(const OBJECT* o) { return o->Type == PLAYER_MODEL; }
bool IsSubstituteModel(const OBJECT* o) {
    return o->Type >= BUFF_SUBSTITUTE_MODEL_FIRST && o->Type <= BUFF_SUBSTITUTE_MODEL_LAST;
}
// Compares addresses, so only the Object embedded in g_pHero counts as the hero, not a copy of it;
// with no hero yet the answer is false.
bool IsHero(const OBJECT* o) { return o && g_pHero && o == &g_pHero->Object; }

// An effect at the object with its angle and light, owned by it, unless told otherwise.
void Spawn(OBJECT* o, int type, int subType, const float* light = nullptr, float scale = 0.0f,
           const float* angle = nullptr, bool owned = true) {
    // A null angle or light falls back to the object's own, and owned = false passes a null owner.
    SpawnEffect(type, o->Position, angle ? angle : o->Angle, light ? light : o->Light, subType, owned ? o : nullptr, -1,
                0, 0, 0, scale, -1);
}

void SpawnRibbonAt(OBJECT* o, int type, int subType, float width, const float* position, const float* angle,
                   const float* light = nullptr) {
    // The ribbon starts at position and is aimed at the object's own position. Unlike in Spawn, a
    // null light is passed on as null, not replaced by the object's light.
    SpawnRibbon(type, position, o->Position, angle, subType, o, width, -1, 0, 0, -1,
                const_cast<float*>(light), -1);
}

void SpawnEffectSwap(OBJECT* o, int type, int subType, const float* light = nullptr, float scale = 0.0f) {
    // Removing first keeps a buff that is applied again from stacking a second copy of its effect.
    RemoveEffectsOf(type, o, subType);
    Spawn(o, type, subType, light, scale);
}

}  // namespace

// The order matters: DeleteBuffEffect runs while the buff is still in the set, because its cases
// 34 and 65 ask IsBuffed before they remove anything. The hero's attributes are recalculated last,
// with the buff already gone. When ApplyBuffExclusions answers false, the set entry and the
// attributes are left to what it did itself.
void UnregisterBuff(int32_t buff, OBJECT* object) {
    if (!object || BuffKind(buff) == BUFF_KIND_HIDDEN) return;
    DeleteBuffEffect(buff, object);
    if (ApplyBuffExclusions(buff, object, true)) {
        object->Buffs.UnregisterBuff(buff);
        RemoveHeroBuffAttributes(buff, object);
    }
}

void ClearBuffs(OBJECT* object) {
    if (!object) return;
    // Lowest first, each buff once. A buff that stays (hidden kind, or a substitute model's 11 to 15)
    // is stepped over rather than retried, so the buffs above it still go; buffs that an earlier
    // removal took out of the set are not removed again.
    std::vector<int32_t> numbers;
    // The numbers are copied first because UnregisterBuff erases from the set, which would shift
    // the positions GetBuffAt counts by.
    for (int i = 0; i < object->Buffs.GetBuffCount(); ++i) numbers.push_back(object->Buffs.GetBuffAt(i));
    for (int32_t n : numbers)
        if (object->Buffs.IsBuffed(n)) UnregisterBuff(n, object);
}

// Changes the other buffs that this one affects and answers whether the caller should still add or
// erase the buff itself. False means that the set has already been given what it needs here, or
// that there is no object.
bool ApplyBuffExclusions(int32_t buff, OBJECT* object, bool removing) {
    if (!object) return false;
    Buff& set = object->Buffs;
    const bool substitute = IsSubstituteModel(object);
    if (removing) {
        // A substitute model carries 21 in place of 11, so 21 is what goes, and false keeps
        // UnregisterBuff from looking for 11.
        if (buff == 11 && substitute) {
            set.UnregisterBuff(21);
            return false;
        }
        // These leave the set directly, without their own pass through UnregisterBuff; case 12 of
        // DeleteBuffEffect clears the visuals of 2, 4, 7, 8 and 58 for them. 25 is in the list
        // because it stands for 12 on a substitute model.
        if (buff == 12) set.UnregisterBuffs({55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25});
        return true;
    }
    switch (buff) {
    case 11:
    case 12:
    case 13:
        if (!substitute) return true;
        // Substitute models get a number of their own: 11 becomes 21, 12 becomes 25 and 13 becomes
        // 22. The false below stops the caller from adding the original number too.
        set.RegisterBuff(buff == 11 ? 21 : buff == 12 ? 25 : 22);
        return false;
    case 14:
        // Other models have 14 registered here, after 14 to 17 are dropped, so both branches
        // answer false.
        if (substitute)
            set.RegisterBuff(23);
        else
            set.RegisterBuffReplacingGroup(14);
        return false;
    case 15:
        if (substitute) {
            set.RegisterBuff(24);
            return false;
        }
        // 15, 16 and 17 push out only 14, so they can stand side by side, whereas a new 14 clears
        // all three.
        set.UnregisterBuff(14);
        return true;
    case 16:
    case 17: set.UnregisterBuff(14); return true;
    default: return true;
    }
}

// Starts the visuals and sounds of a buff without touching the set; a number with no case has
// none. Where DeleteBuffEffect has a case for the same buff, it finds the effects by type and
// subtype, so a change to either number must be made in both.
void CreateBuffEffect(int32_t buff, OBJECT* o) {
    if (!o) return;
    static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
    switch (buff) {
    case 4:
        if (!IsPlayerModel(o)) break;
        PlaySoundEffect(132);
        // The old ribbons go first, so a renewed buff 4 still shows five and not ten.
        RemoveRibbons(322, o, 0);
        for (int i = 0; i < 5; ++i) SpawnRibbonAt(o, 322, 0, 50.0f, o->Position, o->Angle);
        break;
    case 7: SpawnEffectSwap(o, 32002, 2); break;
    case 8: SpawnEffectSwap(o, 32002, 1); break;
    case 34: {
        if (!IsPlayerModel(o)) break;
        static const float kLight[3] = {0.3f, 0.3f, 0.8f};
        RemoveEffectsOf(418, o, -1);
        RemoveEffectsOf(393, o, -1);
        RemoveEffectsOf(32278, o, -1);
        Spawn(o, 418, 0, kLight);
        Spawn(o, 393, 1, kLight);
        Spawn(o, 32278, 10, kLight);
        break;
    }
    case 57: {
        SpawnEffectSwap(o, 228, 1);
        // The second effect faces the opposite way: an Angle[2] of 30 becomes 210. The turn is
        // made on a copy, so the object keeps its heading.
        const float turned[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + 180.0f};
        Spawn(o, 228, 2, nullptr, 0.0f, turned);
        break;
    }
    case 58:
        SpawnEffectSwap(o, 32226, 0, kWhite);
        PlaySoundEffect(133, o);
        break;
    case 61: {
        RemoveEffectsOf(32226, o, 5);
        // A local copy, since it is lowered in the loop: the ribbons start 0, 10 and 20 below the
        // object at angles of 90, 180 and 270, while the object itself stays put.
        float position[3] = {o->Position[0], o->Position[1], o->Position[2]};
        for (int i = 1; i <= 3; ++i) {
            const float angle[3] = {0.0f, 0.0f, 90.0f * static_cast<float>(i)};
            SpawnRibbonAt(o, 322, 8, 30.0f, position, angle);
            position[2] -= 10.0f;
        }
        break;
    }
    case 71: {
        static const float kLight[3] = {0.9f, 0.6f, 0.1f};
        SpawnRibbonAt(o, 32131, 43, 50.0f, o->Position, o->Angle, kLight);
        break;
    }
    case 72: {
        static const float kLight[3] = {0.7f, 0.1f, 0.9f};
        Spawn(o, 218, 4, kLight);
        break;
    }
    case 73: Spawn(o, 218, 3, kWhite); break;
    // 74 and 75 are handed to the summon system instead of the effect pool, so their removal has
    // to go through it as well.
    case 74: g_SummonSystem.AddTargetEffect(224, o); break;
    case 75: g_SummonSystem.AddTargetEffect(223, o); break;
    case 76:
    case 77: {
        static const float kRed[3] = {1.4f, 0.2f, 0.2f};
        static const float kGreen[3] = {0.25f, 1.0f, 0.7f};
        // The subtype tells the two buffs apart, 1 for 76 and 2 for 77, and DeleteBuffEffect picks
        // it the same way, so ending one leaves the other's effects.
        const int s = buff == 76 ? 1 : 2;
        Spawn(o, 32119, s, buff == 76 ? kRed : kGreen, 0.5f);
        Spawn(o, 32374, s, buff == 76 ? kRed : kGreen, 1.0f);
        break;
    }
    case 81: {
        static const float kLight[3] = {0.9f, 0.0f, 0.1f};
        for (int s = 0; s <= 3; ++s) {
            SpawnEffectSwap(o, 32377, s, kLight);
            // 32050 is used with subtypes 2 and 3 only, so the loop makes four effects of 32377
            // and two of 32050.
            if (s >= 2) SpawnEffectSwap(o, 32050, s, kWhite);
        }
        RemoveEffectsOf(32378, o, -1);
        Spawn(o, 32378, 0, kLight);
        break;
    }
    case 83: Spawn(o, 32369, 2); break;
    case 84: SpawnEffectSwap(o, 32134, 0); break;
    case 85: Spawn(o, 223, 2); break;
    // Spawned with a null owner, so the effect isn't tied to the object.
    case 86: Spawn(o, 228, 0, nullptr, 0.0f, nullptr, false); break;
    case 105:
        PlaySoundEffect(808);
        Spawn(o, 423, 2);
        Spawn(o, 425, 2);
        Spawn(o, 398, 1);
        break;
    case 113:
        // Takes a type and no owner. Clearing first keeps the total at 15, five for each of the
        // subtypes 0 to 2.
        RemoveParticleOfType(32434);
        for (int i = 0; i < 5; ++i)
            for (int s = 0; s <= 2; ++s) SpawnParticle(32434, o->Position, o->Angle, o->Light, s, 1.0f, o);
        break;
    case 114:
        RemoveEffectsOf(554, o, -1);
        Spawn(o, 554, 0);
        break;
    // 129, 130 and 131 share type 32429 and differ only by subtype, 1, 0 and 2, which lets each be
    // removed without the others.
    case 129: SpawnEffectSwap(o, 32429, 1, nullptr, 1.5f); break;
    case 130: SpawnEffectSwap(o, 32429, 0, nullptr, 1.5f); break;
    case 131:
        CvaskConsoleDebug::GetInstance()->Write(3, "CreateEffect eBuff_Def_up_Ourforces");
        RemoveEffectsOf(32429, o, 2);
        RemoveEffectsOf(594, o, 0);
        Spawn(o, 32429, 2, nullptr, 1.5f);
        break;
    default: break;
    }
}

// Removes visuals only and leaves the set alone, so it can be called for a buff with no effect,
// where it does nothing.
void DeleteBuffEffect(int32_t buff, OBJECT* o) {
    if (!o) return;
    switch (buff) {
    case 2:
    case 3:
        RemoveRibbons(322, o, 4);
        RemoveRibbons(322, o, 9);
        break;
    case 4:
        if (IsPlayerModel(o)) RemoveRibbons(322, o, 0);
        break;
    case 7: RemoveEffectsOf(32002, o, 2); break;
    case 8: RemoveEffectsOf(32002, o, 1); break;
    case 12:
        RemoveEffectsOf(32002, o, 2);
        RemoveEffectsOf(32002, o, 1);
        RemoveEffectsOf(32226, o, 0);
        RemoveRibbons(322, o, 4);
        RemoveRibbons(322, o, 9);
        RemoveRibbons(322, o, 0);
        break;
    case 34:
        // Does nothing once 34 has left the set, so this must run before the buff is erased.
        if (o->Buffs.IsBuffed(34)) RemoveEffectsOf(418, o, -1);
        break;
    case 58: RemoveEffectsOf(32226, o, 0); break;
    case 61: RemoveEffectsOf(32226, o, 5); break;
    case 65:
        if (o->Buffs.IsBuffed(65)) RemoveEffectsOf(419, o, -1);
        break;
    case 71: RemoveRibbons(32131, o, 43); break;
    case 72: RemoveEffectsOf(218, o, 4); break;
    case 73: RemoveEffectsOf(218, o, 3); break;
    case 74: g_SummonSystem.RemoveTargetEffect(224, o); break;
    case 75: g_SummonSystem.RemoveTargetEffect(223, o); break;
    case 76:
    case 77: {
        // Must match the subtype choice in CreateBuffEffect.
        const int s = buff == 76 ? 1 : 2;
        RemoveEffectsOf(32119, o, s);
        RemoveEffectsOf(32374, o, s);
        break;
    }
    case 81:
        for (int s = 0; s <= 3; ++s) RemoveEffectsOf(32377, o, s);
        RemoveEffectsOf(32050, o, 2);
        RemoveEffectsOf(32050, o, 3);
        RemoveEffectsOf(32378, o, -1);
        break;
    case 82:
    case 138:
    // The three buffs share one effect, so the end of any of them removes it.
    case 139: RemoveEffectsOf(505, o, 0); break;
    case 113: RemoveParticleOfType(32434); break;
    case 114: RemoveEffectsOf(554, o, -1); break;
    case 129:
        CvaskConsoleDebug::GetInstance()->Write(3, "DeleteEffect eBuff_Att_up_Ourforces");
        RemoveEffectsOf(32429, o, 1);
        break;
    case 130:
        CvaskConsoleDebug::GetInstance()->Write(3, "DeleteEffect eBuff_Hp_up_Ourforces");
        RemoveEffectsOf(32429, o, 0);
        break;
    case 131:
        CvaskConsoleDebug::GetInstance()->Write(3, "DeleteEffect eBuff_Def_up_Ourforces");
        RemoveEffectsOf(32429, o, 2);
        break;
    default: break;
    }
}

namespace {

// The attribute recalculations a buff triggers, the same on both paths unless noted.
void RecalculateForBuff(int32_t buff, bool removing) {
    // Reached only for numbers that IsTimedHeroBuff accepts, so a case added here needs its number
    // there too. Timed buffs without a case, such as 87, change no attribute.
    HeroAttributes* h = g_HeroAttributes;
    if (!h) return;
    switch (buff) {
    case 36:
        // Only buff 36 depends on the direction: its start recalculates attack damage for every
        // class, its end magic damage for base classes 0, 3 and 5 and attack damage for the rest.
        if (removing) {
            const int c = CCharacterManager::GetBaseClass(h->classCode);
            if (c == 0 || c == 3 || c == 5)
                h->CalculateMagicDamage();
            else
                h->CalculateAttackDamage();
        } else {
            h->CalculateAttackDamage();
        }
        break;
    case 37:
    case 45:
    case 95: h->CalculateDefense(); break;
    case 46:
    case 80:
    case 94: h->CalculateAttackDamage(); break;
    case 47:
    case 82:
    case 138:
    case 139: h->CalculateMagicDamage(); break;
    case 91:
        h->CalculateAttackDamage();
        h->CalculateDefense();
        break;
    default:
        // 50 to 54 go through the full recalculation instead of a single value.
        if (buff >= 50 && buff <= 54) RecalculateHeroAttributes();
        break;
    }
}

// Both the start and the end of a hero buff pass this one list, so a timer that was registered is
// also unregistered. 98 is left out because both callers handle it before asking.
bool IsTimedHeroBuff(int32_t b) {
    return (b >= 29 && b <= 31) || (b >= 40 && b <= 43) || b == 87 || b == 88 || (b >= 99 && b <= 103) ||
           (b >= 112 && b <= 114) || b == 119 || (b >= 35 && b <= 39) || (b >= 44 && b <= 49) || b == 89 ||
           b == 90 || b == 121 || (b >= 50 && b <= 54) || (b >= 78 && b <= 80) || b == 82 || b == 138 ||
           b == 139 || (b >= 91 && b <= 97);
}

// The duel-watch windows stand in for the bottom frame and the buff window while buff 98 lasts.
void SwapDuelWatchWindows(bool watching) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (watching) {
        ui->Hide(54);
        ui->Hide(57);
        ui->Show(64);
        ui->Show(65);
    } else {
        ui->Hide(64);
        ui->Hide(65);
        ui->Show(54);
        ui->Show(57);
    }
}

// The system-log line of the scroll and elixir buffs 91 to 97 as they start.
void LogHeroBuffStart(int32_t buff) {
    static const struct {
        int text;
        int value;  // -1: the text stands unformatted
    } kLines[] = {{2591, -1}, {2592, 500}, {2593, 500}, {2594, 30}, {2595, 100}, {2598, 15}, {2599, 10}};
    // Keeps the index below within the seven entries, one for each buff from 91 to 97 in order; a
    // new line needs both this range and the table extended.
    if (buff < 91 || buff > 97) return;
    // Buff 95 gives index 4, which is text 2595 formatted with 100.
    const auto& line = kLines[buff - 91];
    const char* format = g_TextTable.GetText(line.text);
    std::string text = line.value < 0 ? std::string(format) : FormatTextNumber(format, line.value);
    if (text.size() > 63) text.resize(63);  // the 64-byte line buffer
    GetNewUISystemLogWindow()->AddText(text.c_str(), 3);
}

}  // namespace

// Does nothing for objects other than the hero. A missing timer control skips only the timer; the
// log line and the recalculation still follow.
void ApplyHeroBuffAttributes(int32_t buff, OBJECT* object, int32_t seconds) {
    if (!IsHero(object)) return;
    if (buff == 98) {
        SwapDuelWatchWindows(true);
        return;
    }
    if (!IsTimedHeroBuff(buff)) return;
    if (BuffTimeControl* timers = GetBuffTimeControl()) timers->RegisterBuffTime(buff, seconds);
    LogHeroBuffStart(buff);
    RecalculateForBuff(buff, false);
}

// Mirrors ApplyHeroBuffAttributes without a log line. UnregisterBuff calls it after erasing the
// buff, so the recalculation runs on the reduced set.
void RemoveHeroBuffAttributes(int32_t buff, OBJECT* object) {
    if (!IsHero(object)) return;
    if (buff == 98) {
        SwapDuelWatchWindows(false);
        return;
    }
    if (!IsTimedHeroBuff(buff)) return;
    if (BuffTimeControl* timers = GetBuffTimeControl()) timers->UnregisterBuffTime(buff);
    RecalculateForBuff(buff, true);
}
