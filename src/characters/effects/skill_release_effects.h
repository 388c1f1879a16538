// What a released attack or skill creates: the effects at the caster or its target tile, the
// lightning chain, and the effects that reach the target.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The results of the character's Skill that need no target (light is the working light of the
// release: rows that name a light overwrite it, and what follows in the release uses it).
void SpawnSkillReleaseEffects(CHARACTER* character, OBJECT* caster, float light[3]);
// The results that reach the target record; facing is the caster's angle turned toward it.
void SpawnSkillTargetEffects(CHARACTER* character, OBJECT* caster, CHARACTER* target, const float facing[3],
                             float light[3]);
