// What the behaviour worlds share: chances, bone positions, the fire emitter and the hero's distance.
#pragma once

struct OBJECT;
class BmdModel;

// True on one draw in n of the game's random source.
bool OneIn(int n);
// The world position of a bone of the shared bone buffer the renderer has just filled, moved by a local
// offset when one is given; false, and out left as it was, for a bone the model does not have.
bool SharedBonePosition(BmdModel* model, int bone, float out[3], const float* offset = nullptr);
// The fire emitter's frame: a flare at the object and one of the three flame particles.
void SpawnFireEmitter(OBJECT* object);
// How far the object stands from the hero in the ground plane (0 without a hero).
float HorizontalDistanceFromHero(const OBJECT* object);
