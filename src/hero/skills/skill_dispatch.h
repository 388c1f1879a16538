// The per-tick skill dispatcher of the hero: the trigger, the rules of every class, then the per-hand
// step and the class skill functions; and the lookup of the hero's skill slots.
#pragma once

struct CHARACTER;

// Not 0 while the charge of skill 40 runs: the ticks since it began.
extern int g_SkillChargeTicks;
// The clock of unbroken skill triggering: its start (ms) and the seconds it has run.
extern float g_SkillTriggerStart;
extern float g_SkillTriggerSeconds;

// Once per logic tick with the hero, after hero control's own steps.
void UseHeroSkill(CHARACTER* hero);
// Clears the right button's pressed, held and released states and the charge.
void CancelSkillTrigger();
// The first slot of the skill in the hero's skill list, -1 when the hero has no such skill.
int FindHeroSkillSlot(int skill);
