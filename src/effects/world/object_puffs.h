// Fire and smoke puffs at a point of an object's own frame, and light objects kicked aside by the hero.
#pragma once

#include "data/object_records.h"

// The kick's speed and spin of a pushed object (world units and degrees a tick).
inline float* ObjectPushVelocity(OBJECT* o) { return o->Motion; }
inline float* ObjectPushSpin(OBJECT* o) { return o->HeadTargetAngle; }

// Kind 0 fire (which also lights the ground), 1 smoke, 2 smoke of sub-type 2; other kinds make nothing.
void SpawnPuffsAtObjectOffset(int kind, OBJECT* object, float x, float y, float z);
// A walking hero within 50 units kicks a resting object away; it then glides to rest before the next kick.
void PushObjectAwayFromHero(OBJECT* object);
