// The executor of the hero's pending action: once the hero has reached the target of a click it picks
// up, talks, attacks, takes an object pose or casts the queued skill.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// Pending actions: 0 none, 1 pick up, 2 talk, 3 attack, 4 object pose, 5 cast the queued skill.
// The action stays set; the executor never changes it. Another value does nothing.
void ExecuteHeroPendingAction(CHARACTER* hero, OBJECT* object);

// C3 0x22 [index, high byte first]: the pick-up of that ground item, which awaits its answer.
void SendPickupRequest(int index);

// The pose request's action codes.
constexpr uint8_t POSE_SIT = 0x80;
constexpr uint8_t POSE_LEAN = 0x81;
constexpr uint8_t POSE_HEAL = 0x82;

// The pose of a world object of the world, 0 for none; *faces: the hero first turns to the object.
uint8_t FindObjectPose(int world, int objectType, const CHARACTER* hero, bool* faces);
