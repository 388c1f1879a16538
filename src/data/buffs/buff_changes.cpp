// Buff changes on characters and the hero: replacement rules, timers and attribute updates.
#include "data/buffs/buff_changes.h"

#include <string>
#include <vector>

#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/buffs/buff_time_control.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"

namespace {

// Every buff is hidden (kind 2) while there is no description table.
uint8_t BuffKind(int32_t buff) {
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    return loader ? loader->GetBuffKind(buff) : BUFF_KIND_HIDDEN;
}

bool IsSubstituteModel(const OBJECT* o) {
    return o->Type >= BUFF_SUBSTITUTE_MODEL_FIRST && o->Type <= BUFF_SUBSTITUTE_MODEL_LAST;
}
bool IsHero(const OBJECT* o) { return o && g_pHero && o == &g_pHero->Object; }

}  // namespace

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
    for (int i = 0; i < object->Buffs.GetBuffCount(); ++i) numbers.push_back(object->Buffs.GetBuffAt(i));
    for (int32_t n : numbers)
        if (object->Buffs.IsBuffed(n)) UnregisterBuff(n, object);
}

bool ApplyBuffExclusions(int32_t buff, OBJECT* object, bool removing) {
    if (!object) return false;
    Buff& set = object->Buffs;
    const bool substitute = IsSubstituteModel(object);
    if (removing) {
        if (buff == 11 && substitute) {
            set.UnregisterBuff(21);
            return false;
        }
        if (buff == 12) set.UnregisterBuffs({55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25});
        return true;
    }
    switch (buff) {
    case 11:
    case 12:
    case 13:
        if (!substitute) return true;
        set.RegisterBuff(buff == 11 ? 21 : buff == 12 ? 25 : 22);
        return false;
    case 14:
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
        set.UnregisterBuff(14);
        return true;
    case 16:
    case 17: set.UnregisterBuff(14); return true;
    default: return true;
    }
}

namespace {

// The attribute recalculations a buff triggers, the same on both paths unless noted.
void RecalculateForBuff(int32_t buff, bool removing) {
    HeroAttributes* h = g_HeroAttributes;
    if (!h) return;
    switch (buff) {
    case 36:
        if (removing) {
            // The class code as it stands, grade bits included.
            const int c = h->classCode;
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
        if (buff >= 50 && buff <= 54) RecalculateHeroAttributes();
        break;
    }
}

bool IsTimedHeroBuff(int32_t b) {
    return (b >= 29 && b <= 31) || (b >= 40 && b <= 43) || b == 87 || b == 88 || (b >= 99 && b <= 103) ||
           (b >= 112 && b <= 114) || b == 119 || (b >= 35 && b <= 39) || (b >= 44 && b <= 49) || b == 89 ||
           b == 90 || b == 121 || (b >= 50 && b <= 54) || (b >= 78 && b <= 80) || b == 82 || b == 138 ||
           b == 139 || (b >= 91 && b <= 97);
}

// The duel-watch windows stand in for the bottom frame and the buff window while buff 98 lasts.
void SwapDuelWatchWindows(bool watching) {
    if (watching) {
        HideAllWindows();
        HideWindow(54);
        HideWindow(57);
        ShowWindow(64);
        ShowWindow(65);
    } else {
        HideWindow(64);
        HideWindow(65);
        ShowWindow(54);
        ShowWindow(57);
    }
}

// The system-log line of the scroll and elixir buffs 91 to 97 as they start.
void LogHeroBuffStart(int32_t buff) {
    static const struct {
        int text;
        int value;  // -1: the text stands unformatted
    } kLines[] = {{2591, -1}, {2592, 500}, {2593, 500}, {2594, 30}, {2595, 100}, {2598, 15}, {2599, 10}};
    if (buff < 91 || buff > 97) return;
    const auto& line = kLines[buff - 91];
    const char* format = g_TextTable.GetText(line.text);
    std::string text = line.value < 0 ? std::string(format) : FormatTextNumber(format, line.value);
    if (text.size() > 63) text.resize(63);  // the 64-byte line buffer
    AddSystemLogLine(text.c_str(), 3);
}

}  // namespace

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
