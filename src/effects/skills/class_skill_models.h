// The model effects of the character classes' skills: the mana rune, javelins, the arrow impact, the
// sword force, the guild emblem, the wave of force, the iron bolt and the blade tornado's arrow fan.
#pragma once

// Gives the class skill model types their set-ups and per-tick steps.
void RegisterClassSkillModels();

struct OBJECT;

// One tick of the sword force as sub-type 0 or 2 (growing with echoes, then fading with sparks) or 1 or 3
// (an echo fading); the falling blade shares it.
void SwordForceStep(OBJECT* effect, int subType);
