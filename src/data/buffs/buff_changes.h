// Buff changes on characters and the hero: replacement rules, timers and attributes.
#pragma once
#include <cstdint>

struct OBJECT;

constexpr int BUFF_SUBSTITUTE_MODEL_FIRST = 1072;
constexpr int BUFF_SUBSTITUTE_MODEL_LAST = 1076;

// Removes a buff from a character with its effects (DeleteBuffEffect, above data), replacements and the hero's timer and attributes.
void UnregisterBuff(int32_t buff, OBJECT* object);
// UnregisterBuff on the lowest buff, as many times as the set held buffs.
void ClearBuffs(OBJECT* object);
// The fixed replacement rules; false when the change was absorbed (the caller then leaves the set and
// the hero's attributes alone for this buff).
bool ApplyBuffExclusions(int32_t buff, OBJECT* object, bool removing);
// On the hero's object only: the buff's timer and the attributes it changes.
void ApplyHeroBuffAttributes(int32_t buff, OBJECT* object, int32_t seconds);
void RemoveHeroBuffAttributes(int32_t buff, OBJECT* object);
