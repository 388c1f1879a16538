// Skill visuals shared by the skill messages: two skills' effects.
#pragma once

struct CHARACTER;
struct OBJECT;

// The strike of skill 234 on an object: ribbons over it, its bursts and two sparks at random bones.
void PlaySkill234Strike(OBJECT* object);
// Skill 238 on its caster: the action, five glows and eight ribbons aimed at the caster.
void PlaySkill238Cast(CHARACTER* caster);
