// What a released attack or skill creates: the effects at the caster or its target tile, the
// lightning chain, and the effects that reach the target.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The services above the character code that the release uses; start-up registers them. A slot
// nobody registered answers slot 0, attacks no player, makes no ripple or burst and keeps every ribbon.
struct SkillReleaseHooks {
    // The slot of the skill in the hero's skill list, 0 when the hero lacks it.
    int (*FindHeroSkillSlot)(int skill);
    // The hero may attack the character under the attack rules.
    bool (*IsAttackableCharacter)(CHARACTER* character);
    // A ring on the water of the tile.
    void (*AddWaterRipple)(int tileX, int tileY, int kind, int strength);
    // Eight bursts on a circle around the point.
    void (*SpawnRingOfBursts)(const float position[3], int kind);
    // The ribbons of the type and sub-type that follow the target: freed, and asked for.
    void (*RemoveRibbons)(int type, const OBJECT* target, int subType);
    bool (*HasRibbon)(int type, const OBJECT* target, int subType);
};

// Null fields keep their defaults.
void RegisterSkillReleaseHooks(const SkillReleaseHooks& hooks);
// Every field is set.
const SkillReleaseHooks& GetSkillReleaseHooks();
// The slot of the skill in the hero's skill list, 0 when absent.
int HeroSkillSlot(int skill);

// The results of the character's Skill that need no target (light is the working light of the
// release: rows that name a light overwrite it, and what follows in the release uses it).
void SpawnSkillReleaseEffects(CHARACTER* character, OBJECT* caster, float light[3]);
// The results that reach the target record; facing is the caster's angle turned toward it.
void SpawnSkillTargetEffects(CHARACTER* character, OBJECT* caster, CHARACTER* target, const float facing[3],
                             float light[3]);
