// The effect pool and its creator (least form: the slot search and the shared fields; the types'
// own set-up comes with the effect behaviour).
#pragma once
#include "data/object_records.h"

constexpr int MAX_EFFECTS = 200;

extern OBJECT g_EffectPool[MAX_EFFECTS];

// Takes the first free slot; a full pool creates nothing. A scale of 0 or less means 0.9.
void SpawnEffect(int type, const float position[3], const float angle[3], const float light[3], int subType = 0,
                 OBJECT* owner = nullptr, int targetKey = -1, int skill = 0, int hitFlag = 0, int flagByte = 0,
                 float scale = 0.0f, int extra = -1);
// Frees the live effects of the type, owner and sub-type (-1: any sub-type); whether any was found.
bool RemoveEffectsOf(int type, const OBJECT* owner, int subType);
