// The model effects of the character classes' skills: the mana rune, javelins, the arrow impact, the
// sword force, the guild emblem, the wave of force, the iron bolt and the blade tornado's arrow fan.
#pragma once

// Gives the class skill model types their set-ups and per-tick steps.
void RegisterClassSkillModels();
