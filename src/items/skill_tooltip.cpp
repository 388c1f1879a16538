// The skill tooltip.
#include "items/skill_tooltip.h"

#include <cstring>
#include <string>

#include "data/hero_attributes.h"
#include "data/skill_table.h"
#include "data/tooltip_lines.h"
#include "items/tooltip_box.h"
#include "items/upcalls.h"

// STAND-IN (item texts): the skill's name alone; its costs, range and requirements come with the skill
// tooltip's own texts.
void RenderSkillTooltip(int x, int y, int skillSlot, int /*kind*/, int /*flag*/) {
    if (BuildPetCommandTooltip(x, y, skillSlot)) return;
    if (!g_HeroAttributes || !g_SkillInfo || skillSlot < 0 || skillSlot >= MAX_HERO_SKILLS) return;
    const int skill = g_HeroAttributes->skills[skillSlot];
    if (skill <= 0 || skill >= MAX_HERO_SKILLS) return;
    const SkillInfo& info = g_SkillInfo[skill];
    ClearTooltipLines();
    int line = 0;
    PutTooltipLine(&line, std::string(info.name, strnlen(info.name, sizeof info.name)), 1, 1);
    RenderTooltipBox(x, y, line, 0, 3, 0, 1);
}
