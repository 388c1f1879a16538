// The skill manager: questions about skills and the hero's cool-downs.
#include "data/skill_manager.h"

#include <cstring>

#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/upcalls.h"
#include "data/world_number.h"

// Answers questions about skills from the skill table and runs the hero's cool-downs. The manager
// has no data of its own: skill values come through SkillInfoOf, which gives zeros for an unknown
// number, and the hero's stats, skill list and counters lie in g_HeroAttributes, which may be
// null. TryStartSkillCooldown sets a counter, and TickSkillCooldowns must then be called with the
// elapsed time to bring it back to 0, or the skill stays blocked.
CSkillManager g_SkillManager;

namespace {

constexpr int kSkills = 650;

struct RequirementBase {
    int from, to, base;
};

// Both ends of a range are included: 403 and 404 both lead to 16. The last row lies above kSkills,
// so IsSkillRequirementMet turns those numbers away before it looks here.
constexpr RequirementBase kRequirementBases[] = {
    {330, 330, 41}, {332, 332, 41}, {481, 481, 41}, {331, 331, 42}, {333, 333, 42}, {336, 336, 43},
    {342, 342, 43}, {356, 356, 48}, {360, 360, 48}, {363, 363, 48}, {382, 382, 13}, {484, 484, 13},
    {385, 385, 9},  {487, 487, 9},  {388, 388, 40}, {403, 404, 16}, {406, 406, 16}, {413, 413, 26},
    {414, 414, 24}, {418, 418, 24}, {417, 417, 27}, {423, 423, 27}, {420, 420, 28}, {422, 422, 28},
    {454, 454, 219}, {455, 455, 215}, {456, 456, 230}, {458, 458, 214}, {462, 462, 214}, {482, 482, 56},
    {490, 490, 55}, {493, 493, 55}, {508, 508, 61}, {514, 514, 61}, {512, 512, 62}, {516, 516, 62},
    {518, 518, 78}, {520, 520, 78}, {5445, 5449, 39},
};

}  // namespace

// The first matching row wins, and the answer is not looked up again, so a base must itself be the
// final skill.
int CSkillManager::GetRequirementSkill(int skill) {
    for (const RequirementBase& r : kRequirementBases)
        if (skill >= r.from && skill <= r.to) return r.base;
    return skill;
}

// The buffer for name must hold 32 bytes, as the whole field is copied; the last byte is then
// zeroed so that a full name still ends.
void CSkillManager::GetSkillInfo(int skill, char* name, int* manaCost, int* distance, int* abilityCost) {
    const SkillInfo& s = SkillInfoOf(skill);
    if (name) {
        std::memcpy(name, s.name, sizeof s.name);
        name[sizeof s.name - 1] = 0;
    }
    if (manaCost) *manaCost = s.manaCost;
    if (distance) *distance = static_cast<int>(s.distance);
    if (abilityCost) *abilityCost = s.abilityCost;
}

// The product is multiplied before the division so that little is lost to rounding. Level 80 with
// factor 30 gives 2400: 106 for class 1, 92 for skills 223 and 224, 116 otherwise. Without a hero
// the class 1 rule is not used. GetSkillEnergyRequirement holds the same formula for a class
// passed in, so change both together.
void CSkillManager::GetSkillRequiredEnergy(int skill, int* out) {
    if (!out) return;
    const SkillInfo& s = SkillInfoOf(skill);
    if (s.energyFactor == 0) {
        *out = 0;
        return;
    }
    const int64_t f = int64_t{s.requiredLevel} * s.energyFactor;
    if (g_HeroAttributes && (g_HeroAttributes->classCode & 7) == 1)
        *out = static_cast<int>(f * 4 / 100 + 10);
    else
        *out = static_cast<int>(f * ((skill == 223 || skill == 224) ? 3 : 4) / 100 + 20);
}

void CSkillManager::GetRequiredCommand(int skill, int* out) {
    if (out) *out = SkillInfoOf(skill).requiredCommand;
}

void CSkillManager::GetSkillDamage(int skill, int* out) {
    if (out) *out = SkillInfoOf(skill).damage;
}

int CSkillManager::GetSkillSetOptionKind(int skill) { return SkillInfoOf(skill).setOptionKind; }

float CSkillManager::GetSkillDistance(int skill, const CHARACTER* character) {
    float d = static_cast<float>(SkillInfoOf(skill).distance);
    // The hero's pet slot is the one mount slot the client records as an item.
    if (character && character == g_pHero && g_HeroAttributes && g_HeroAttributes->equipment[8].type >= 0 &&
        g_HeroAttributes->equipment[8].type + MODEL_ITEM == MODEL_MOUNT_7797)
        d += 2.0f;
    return d;
}

// The argument is a place in the hero's skill list, not a skill number, and the counters share
// that index. All refusals come before the counter is written, so a refused call changes nothing.
// A true answer has already started the cool-down, and asking again at once gives false.
bool CSkillManager::TryStartSkillCooldown(int slot) {
    HeroAttributes* h = g_HeroAttributes;
    if (!h || slot < 0 || slot >= MAX_HERO_SKILLS) return false;
    const int skill = h->skills[slot];
    const SkillInfo& s = SkillInfoOf(skill);
    const int cool = s.coolDown;
    const bool targetSkill = skill == 262 || skill == 264 || skill == 265 || skill == 270 || skill == 558 ||
                             skill == 560 || skill == 561;
    if (targetSkill && !CanAttackCharacter()) return false;
    // A skill without a cool-down skips the command check too and leaves its counter alone.
    if (cool > 0) {
        if (h->coolDowns[slot] > 0) return false;
        if (StatTotal(h->command, h->addedCommand) < s.requiredCommand) return false;
        h->coolDowns[slot] = cool;
    }
    return true;
}

void CSkillManager::TickSkillCooldowns(int32_t elapsed) {
    if (!g_HeroAttributes) return;
    int count = g_HeroAttributes->skillCount + 2;
    if (count > MAX_HERO_SKILLS) count = MAX_HERO_SKILLS;
    for (int i = 0; i < count; ++i) {
        int32_t& cd = g_HeroAttributes->coolDowns[i];
        if (cd <= 0) continue;
        cd -= elapsed;
        // Zero means ready: 300 left with 500 elapsed ends at 0, not at -200.
        if (cd < 0) cd = 0;
    }
}

bool CSkillManager::IsSkillRequirementMet(int skill) {
    if (skill < 0 || skill >= kSkills) return false;
    if (g_MapManager.IsEmpireGuardian() && (skill == 6 || skill == 15)) return false;
    // This looks at the skill itself, not its base: with a factor of 0 it passes with no stat
    // compared, even when no hero is loaded.
    if (SkillInfoOf(skill).energyFactor == 0) return true;
    const SkillInfo& r = SkillInfoOf(GetRequirementSkill(skill));
    const HeroAttributes* h = g_HeroAttributes;
    if (!h) return false;
    // The order must match have below: strength, agility, vitality, energy, command. Vitality
    // needs 0 and so passes. Energy follows the plain rule for every class: level 80 with factor
    // 30 needs 116.
    const uint16_t need[5] = {
        r.requiredStrength, r.requiredAgility, 0,
        static_cast<uint16_t>(static_cast<int64_t>(r.requiredLevel * static_cast<double>(r.energyFactor) * 0.04 + 20)),
        r.requiredCommand};
    const uint16_t have[5] = {StatTotal(h->strength, h->addedStrength), StatTotal(h->agility, h->addedAgility),
                              StatTotal(h->vitality, h->addedVitality), StatTotal(h->energy, h->addedEnergy),
                              StatTotal(h->command, h->addedCommand)};
    for (int i = 0; i < 5; ++i)
        if (have[i] < need[i]) return false;
    return true;
}
