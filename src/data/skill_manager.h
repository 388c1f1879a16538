// The skill manager: questions about skills and the hero's cool-downs.
#pragma once
#include <cstdint>

struct CHARACTER;


class CSkillManager {
public:
    virtual ~CSkillManager() = default;

    // Each output is optional (null skips it); name takes the skill's 32-byte name.
    static void GetSkillInfo(int skill, char* name, int* manaCost, int* distance, int* abilityCost);
    static void GetSkillRequiredEnergy(int skill, int* out);
    static void GetRequiredCommand(int skill, int* out);
    static void GetSkillDamage(int skill, int* out);
    static int GetSkillSetOptionKind(int skill);
    // Reach in tiles; + 2 for a character riding model 7797.
    static float GetSkillDistance(int skill, const CHARACTER* character);
    // The cool-down check of a skill-list entry: false while it cools down or the hero may not use it.
    static bool TryStartSkillCooldown(int slot);
    // Lowers the first (skills in the list + 2) counters, at most 650, by elapsed milliseconds,
    // none below 0.
    static void TickSkillCooldowns(int32_t elapsed);
    static bool IsSkillRequirementMet(int skill);
    // The skill whose requirements a master skill uses; the skill itself for every other number.
    static int GetRequirementSkill(int skill);
};

extern CSkillManager g_SkillManager;
