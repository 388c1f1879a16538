// The skill tooltip: the name, the damage or effect the hero's class and statistics give, the costs,
// the requirements and the notes of one skill of the hero's list.
#include "items/skill_tooltip.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "core/one_of.h"
#include "core/screen_size.h"
#include "data/class_change_quests.h"
#include "data/class_rules.h"
#include "data/items/harmony_options.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/hero_damage.h"
#include "items/tooltip_box.h"
#include "items/upcalls.h"

namespace {

// Turns one slot of the hero's skill list into tooltip lines and draws them. RenderSkillTooltip
// first offers the slot to the pet command tooltip; if that declines, BuildSkillTooltipLines
// gathers the damage ranges, costs and stat totals and writes title, damage or effect, costs,
// requirements and notes in that order. The small helpers only compute values or text for it. The
// lines land in the global tooltip buffer that RenderTooltipBox reads, so drawing must follow the
// build directly. This constant is the colour code of warning lines, which the box draws on a dark
// red background.
constexpr int kWarning = 5;

std::string Numbers(int text, std::initializer_list<int64_t> values) {
    return FormatTextNumbers(Text(text), values.begin(), static_cast<int>(values.size()));
}

// Gives an empty string for a skill outside the table; the base skill line relies on that when it
// passes 0. The length is bounded by the field because a name that fills it has no terminating
// null.
std::string SkillName(int skill) {
    if (!g_SkillInfo || skill <= 0 || skill >= MAX_SKILLS) return std::string();
    const SkillInfo& s = SkillInfoOf(skill);
    return std::string(s.name, strnlen(s.name, sizeof s.name));
}

// A negative type stands for an empty hand and has no options. The count is capped at 8, so a
// larger one cannot carry the loop further through the option array.
bool HasSpecial(const ITEM& item, int option) {
    if (item.type < 0) return false;
    for (int i = 0; i < item.specialCount && i < 8; ++i)
        if (item.specialId[i] == option) return true;
    return false;
}

// The harmony bonus of the hands: both attack values of the right hand, the first of the left, each
// only while the item's level reaches its harmony level.
int HarmonyBonus(const HeroAttributes& h) {
    if (!g_pJewelHarmonyInfo) return 0;
    int bonus = 0;
    for (int hand = 0; hand < 2; ++hand) {
        const ITEM& item = h.equipment[hand];
        if (item.type < 0 || ItemLevelOf(&item) < item.harmonyLevel) continue;
        HarmonyOptionEffect effect;
        g_pJewelHarmonyInfo->GetItemOption(&effect, &item, HARMONY_USE_ATTACK);
        // With attack values 10 and 12 in the right hand and 5 and 7 in the left, the sum is 10 +
        // 12 + 5 = 27.
        bonus += effect.minAttackDamage + (hand == 0 ? effect.maxAttackDamage : 0);
    }
    return bonus;
}

// The one value of the self-heal line of classes 0 and 5; three later skills of the kind add their own.
int HealValue(int skill, const StatTotals& st) {
    // Each division truncates by itself: agility 120 and energy 450 give 2 + 10 + 2 = 14, which
    // skill 404 raises to 23.
    const int v = st.agility / 50 + 10 + st.energy / 200;
    if (skill == 403) return v + 4;
    if (skill == 404) return v + 9;
    if (skill == 406) return v + 15;
    return v;
}

// The minimum of skill 76 by base class, from the statistics and the skill's value.
int Skill76Minimum(int baseClass, const StatTotals& st, int value) {
    // Only the row of class 4 reads command; classes without a row, 0 and 5 among them, take the
    // default. For class 2 with energy 100, strength 50, agility 300, vitality 70 and value 80 the
    // result is 20 + 10 + 100 + 10 + 80 = 220.
    switch (baseClass) {
    case 1:
    case 3: return st.energy / 7 + st.strength / 3 + st.agility / 5 + st.vitality / 5 + value;
    case 2: return st.energy / 5 + st.strength / 5 + st.agility / 3 + st.vitality / 7 + value;
    case 4: return st.command / 3 + st.strength / 5 + st.agility / 5 + st.vitality / 7 + st.energy / 3 + value;
    case 6: return st.energy / 7 + st.strength / 5 + st.agility / 5 + st.vitality / 3 + value;
    default: return st.strength / 5 + st.agility / 5 + st.vitality / 7 + st.energy / 3 + value;
    }
}

// Skills of the classes 1 to 4 and 6 whose tooltip shows no base damage line.
bool WithoutBaseLine(int s) {
    // Several of these get a line of their own in BuildSkillTooltipLines: 76 for its computed
    // range, and for class 2 also 26 to 28, 234, 413, 417, 420, 422 and 423. Taking one of them
    // out would show the base damage line beside its own.
    return IsOneOf(s, {6,   15,  16,  18,  48,  53,  63,  64,  75,  76,  234, 356, 360, 363, 403, 404, 406, 413,
                     417, 420, 422, 423, 511, 515, 517, 569, 572, 573}) ||
           InRange(s, 26, 28) || InRange(s, 30, 37) || InRange(s, 67, 72) || InRange(s, 266, 268);
}

}  // namespace

// The variable line is both the write position and the result. The early returns of 0 come before
// the buffer is cleared, so they leave the earlier lines in place and the caller has to skip
// drawing.
int BuildSkillTooltipLines(int skillSlot) {
    if (!g_HeroAttributes || !g_SkillInfo || skillSlot < 0 || skillSlot >= MAX_HERO_SKILLS) return 0;
    const HeroAttributes& h = *g_HeroAttributes;
    const int skill = h.skills[skillSlot];
    if (skill <= 0 || skill >= MAX_SKILLS) return 0;
    const SkillInfo& info = SkillInfoOf(skill);
    const StatTotals st = GetStatTotals(h);
    // The live character's class is preferred; the one stored with the attributes serves while
    // there is no hero object.
    const int baseClass = CCharacterManager::GetBaseClass(g_pHero ? g_pHero->Class : h.classCode);

    int minimum = 0, maximum = 0, baseMin = 0, baseMax = 0, heroMin = 0, heroMax = 0;
    // Two ranges are prepared: minimum and maximum serve classes 0 and 5, while the base pair,
    // raised by the hero's own damage, serves the other classes.
    CCharacterManager::GetHeroSkillDamageRange(skill, &minimum, &maximum);
    CCharacterManager::GetSkillBaseDamageRange(skill, &baseMin, &baseMax);
    GetHeroDamageRange(&heroMin, &heroMax);
    baseMin += heroMin;
    baseMax += heroMax;
    char name[32] = {};
    int firstCost = 0, secondCost = 0, thirdCost = 0;
    CSkillManager::GetSkillInfo(skill, name, &firstCost, &secondCost, &thirdCost);
    std::string title(name, strnlen(name, sizeof name));
    if (skill == 60 && HasSpecial(h.equipment[0], 66)) title = Text(1200);

    ClearTooltipLines();
    int line = 0;
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, title, 1, 1);
    PutTooltipSpacer(&line);

    // This skill shows a notice and two costs and nothing else, so it leaves before the class,
    // requirement and note sections.
    if (skill == 77) {
        PutTooltipLine(&line, Text(2040), kWarning);
        PutTooltipLine(&line, Numbers(175, {firstCost}), 0);
        PutTooltipLine(&line, Numbers(360, {thirdCost}), 0);
        return line;
    }

    const int bonus = HarmonyBonus(h);
    if (baseClass == 0 || baseClass == 5) {
        if (skill == 16 || skill == 403 || skill == 404 || skill == 406) {
            PutTooltipLine(&line, Numbers(578, {HealValue(skill, st)}), 0);
            // Widened to 64 bits before the multiplication, so doubling a large mana value cannot
            // overflow; 1234 mana shows 24.
            PutTooltipLine(&line, Numbers(880, {static_cast<int64_t>(h.maxMana) * 2 / 100}), 0);
            PutTooltipLine(&line, Numbers(881, {st.energy / 40 + 60}), 0);
        } else if (!IsOneOf(skill, {6, 15, 233, 454}) && !InRange(skill, 67, 69) && !InRange(skill, 217, 222)) {
            if (InRange(skill, 223, 225)) {
                int c5Min = 0, c5Max = 0;
                CCharacterManager::GetClass5SkillDamageRange(skill, &c5Min, &c5Max);
                PutTooltipLine(&line, Numbers(1692, {c5Min, c5Max}), 0);
            } else {
                PutTooltipLine(&line, Numbers(170, {minimum + bonus, maximum + bonus}), 0);
            }
        }
    } else if (skill == 62 || skill == 512 || skill == 516) {
        PutTooltipLine(&line, Text(1237), kWarning);
    } else if (!WithoutBaseLine(skill)) {
        // Here the harmony bonus raises only the upper value, whereas the line for classes 0 and 5
        // adds it to both ends.
        PutTooltipLine(&line, Numbers(879, {baseMin, baseMax + bonus}), 0);
    }
    if (skill == 76) {
        // The upper value is always 30 plus the harmony bonus above the lower one: a minimum of
        // 220 with a bonus of 27 shows 220 and 277.
        const int least = Skill76Minimum(baseClass, st, info.damage);
        PutTooltipLine(&line, Numbers(879, {least, least + bonus + 30}), 0);
    }
    if (baseClass == 2) {
        const int value = info.damage;
        if (skill == 26) PutTooltipLine(&line, Numbers(171, {st.energy / 5 + 5}), 0);
        if (skill == 27) PutTooltipLine(&line, Numbers(172, {st.energy / 8 + 2}), 0);
        if (skill == 28) PutTooltipLine(&line, Numbers(173, {st.energy / 7 + 3}), 0);
        if (skill == 413) {
            // The skill's value is a percentage on top of the plain effect: energy 200 gives 45,
            // and a value of 30 adds 45 * 30 / 100 = 13, so 58 is shown.
            const int v = st.energy / 5 + 5;
            PutTooltipLine(&line, Numbers(171, {v + v * value / 100}), 0);
        }
        // A value below 10 in the data divides by zero here: such a skill shows the plain value.
        if (skill == 417 || skill == 423 || skill == 420 || skill == 422) {
            const bool shield = skill == 417 || skill == 423;
            // The skill's value sets a divisor, so a larger value adds less. Energy 400 gives 52
            // for the shield kind; a value of 50 makes the divisor 5 and the result 52 + 10 = 62.
            const int v = shield ? st.energy / 8 + 2 : st.energy / 7 + 3;
            const int divisor = value / 10;
            PutTooltipLine(&line, Numbers(shield ? 172 : 173, {v + (divisor ? v / divisor : 0)}), 0);
        }
        if (skill == 234) PutTooltipLine(&line, Numbers(1782, {st.energy / 4 + h.level}), 0);
    }
    // Skill 233 shows no costs at all. For the others the first cost is printed even when it is 0,
    // while the second and third appear only when there is something to pay.
    if (skill != 233) {
        if (secondCost != 0) PutTooltipLine(&line, Numbers(174, {secondCost}), 0);
        PutTooltipLine(&line, Numbers(175, {firstCost}), 0);
        if (thirdCost > 0) PutTooltipLine(&line, Numbers(360, {thirdCost}), 0);
    }
    if (baseClass == 1) {
        if (skill == 47) PutTooltipLine(&line, Text(96), kWarning);
        if (g_csQuest.GetQuestState(3) == 2 && h.level > 219) {
            if (InRange(skill, 19, 23) || InRange(skill, 41, 43) || InRange(skill, 330, 333) || IsOneOf(skill, {336, 342}) ||
                InRange(skill, 5455, 5459))
                PutTooltipLine(&line, Text(99), kWarning);
            if (skill == 232) PutTooltipLine(&line, Text(2115), kWarning);
        }
    }
    // 255 marks a skill without this line; any other kind is an offset into the texts from 1080
    // on.
    if (info.setOptionKind != 255) PutTooltipLine(&line, Text(1080 + info.setOptionKind), 1);
    if (info.useKind == 2) {
        // A base skill outside the table becomes 0, which yields an empty name and a damage of 0
        // instead of a read past the records.
        const int base = info.baseSkill > 0 && info.baseSkill < MAX_SKILLS ? info.baseSkill : 0;
        PutTooltipLine(&line, FormatTextName(Text(1480), SkillName(base).c_str()), kWarning);
        PutTooltipLine(&line, Numbers(1481, {base ? SkillInfoOf(base).damage : 0}), kWarning);
    } else if (info.useKind == 1) {
        PutTooltipLine(&line, Text(1482), kWarning);
        PutTooltipLine(&line, Numbers(1483, {info.requiredCount}), kWarning);
    }
    if (baseClass == 4) {
        if (skill == 63 && g_iPartyCount < 1) PutTooltipLine(&line, Text(1185), kWarning);
        if (skill == 76) {
            PutTooltipLine(&line, Text(1926), kWarning);
            PutTooltipLine(&line, Text(1927), kWarning);
        }
    }
    PutTooltipSpacer(&line);
    if (IsOneOf(skill, {57, 73, 74, 269}) || InRange(skill, 44, 46)) PutTooltipLine(&line, Text(2047), kWarning);
    if (IsOneOf(skill, {67, 68}) || InRange(skill, 70, 72)) PutTooltipLine(&line, Text(2048), kWarning);
    if (skill == 47) PutTooltipLine(&line, Text(2049), kWarning);
    if (skill == 233) PutTooltipLine(&line, Text(2054), 1);
    // Without a hero object the type is -1, so the model test below still gets a defined value.
    const int ride = g_pHero ? g_pHero->Helper.Type : -1;
    if (IsMountModel(ride) && InRange(skill, 19, 23))
        PutTooltipLine(&line, "Not used on ride pet", kWarning);
    return line;
}

void RenderSkillTooltip(int x, int y, int skillSlot, int /*reserved*/, int anchor) {
    if (BuildPetCommandTooltip(x, y, skillSlot)) return;
    const int lines = BuildSkillTooltipLines(skillSlot);
    if (lines == 0) return;
    if (!anchor) {
        // Lines starting with a newline are half high, and dividing by the screen rate turns
        // pixels into interface units. Six lines, two of them half, at 14 pixels and a rate of 2
        // move y up by (56 + 14) / 2 = 35. A set anchor skips this, and the layout then lifts the
        // box itself when the anchor is 8.
        int half = 0;
        for (int i = 0; i < lines; ++i) half += g_TooltipText[i][0] == '\n';
        const float cy = static_cast<float>(GetTooltipLineHeight());
        y -= static_cast<int>(((lines - half) * cy + half * cy / 2) / g_fScreenRateY);
    }
    RenderTooltipBox(x, y, lines, 0, 3, anchor, 1);
}
