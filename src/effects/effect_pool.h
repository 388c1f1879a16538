// The effect pool and the effect creator.
#pragma once
#include "data/object_records.h"
#include "effects/effect_queries.h"

constexpr int MAX_EFFECTS = 200;

extern OBJECT g_EffectPool[MAX_EFFECTS];

// Takes the first free slot (the hero pool's for the hero's own skill effects), fills the shared
// defaults and runs the type's set-up; a full pool creates nothing. A scale of 0 or less means 0.9.
void SpawnEffect(int type, const float position[3], const float angle[3], const float light[3], int subType = 0,
                 OBJECT* owner = nullptr, int targetKey = -1, int skill = 0, int hitFlag = 0, int extraByte = 0,
                 float scale = 0.0f, int extraWord = -1);
// The same, answering the effect made (null when none), for a creator that holds on to it.
OBJECT* SpawnHeldEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        OBJECT* owner, int targetKey, int skill, int hitFlag, int extraByte, float scale,
                        int extraWord);
// The scale argument as the creator was given it, before 0 became 0.9: read by a type's set-up.
float SpawnScaleArgument();
// A record of the character table or of the two effect pools: handed from one object to the next and
// never freed, so a follower may always read it (an object of its own allocation may be gone).
bool IsPoolRecord(const OBJECT* o);
