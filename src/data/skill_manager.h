// The skill manager: questions about skills and the hero's cool-downs (least form: the count-down).
#pragma once
#include <cstdint>

class CSkillManager {
public:
    virtual ~CSkillManager() = default;
    // Lowers the first (skills in the list + 2) counters, at most 650, by elapsed milliseconds,
    // none below 0.
    static void TickSkillCooldowns(int32_t elapsed);
};
