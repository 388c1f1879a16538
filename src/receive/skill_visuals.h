// Skill visuals shared by the skill messages: the mount rule of the charged attacks and two skills' effects.
#pragma once

struct CHARACTER;
struct OBJECT;

// The action of the charged attacks by mount: 82 on 7795 to 7797, 92 on 7830, else 80.
int ChargedAttackAction(const CHARACTER* caster);
// The strike of skill 234 on an object: ribbons over it, its bursts and two sparks at random bones.
void PlaySkill234Strike(OBJECT* object);
// Skill 238 on its caster: the action, five glows and eight ribbons aimed at the caster.
void PlaySkill238Cast(CHARACTER* caster);
