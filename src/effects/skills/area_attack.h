// The hits of flying effects on characters and the area-attack request they send for the hero.
#pragma once
#include <cstdint>

struct OBJECT;

constexpr int AREA_ATTACK_OPCODE = 0xDB;
constexpr int AREA_ATTACK_MAX_TARGETS = 5;
// The slots of the hero's skill list that an effect's skill may name.
constexpr int AREA_ATTACK_SKILL_SLOTS = 150;

// True as soon as a live, visible, not dying character other than the owner is within range of the
// effect in the ground plane; excludedKind (1 player, 2 monster) skips that kind; only an excluded
// kind of 2 lets the hero be touched.
bool EffectHitsCharacter(OBJECT* effect, float range, int excludedKind);
// Adds the server keys of the targets around the point (monsters, and the player of targetKey) that
// the list lacks; false at once when the list already holds maximum keys.
bool CollectCharactersInRange(const float point[3], float range, int targetKey, int16_t* keys, int* count,
                              int maximum);
// Collects up to five targets around the point and sends C1 0xDB for the skill in the hero's skill
// slot; true when a target was found, false when none was, the slot is not one of the list's, or the
// point is protected during a castle siege. serial receives the request's serial.
bool RequestAreaAttack(int skillSlot, const float point[3], float range, uint8_t* serial, int targetKey,
                       uint8_t finalByte);
// What a projectile does this tick when it touches something.
void ProcessEffectHit(OBJECT* effect);
