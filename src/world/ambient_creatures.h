// The flying and ground ambient creatures around the hero: spawning, moving and drawing.
#pragma once
#include "data/object_records.h"

constexpr int MAX_FLYING_CREATURES = 40;
constexpr int MAX_GROUND_CREATURES = 10;

extern OBJECT g_FlyingCreatures[MAX_FLYING_CREATURES];
extern OBJECT g_GroundCreatures[MAX_GROUND_CREATURES];

// Where a creature keeps its own values in the slots of the object record.
inline int32_t& CreatureLifetime(OBJECT* o) { return o->UserInt2; }
inline uint8_t& CreatureState(OBJECT* o) { return o->UserByte3; }
inline uint8_t& CreatureRenderGroup(OBJECT* o) { return o->UserByte4; }
inline float& CreaturePhase(OBJECT* o) { return o->Timer; }
// The flock steering takes its turn limit from FallSpeed.
inline float& CreatureTurnStep(OBJECT* o) { return o->FallSpeed; }
inline float& CreatureSpeed(OBJECT* o) { return o->UserFloat2; }  // the further speed field
// Flyers: the look-ahead point x, y and the vertical speed.
inline float* CreatureHeading(OBJECT* o) { return o->Motion; }
inline float* CreatureTrailAnchor(OBJECT* o) { return o->UserVector2; }
// The heading change per tick of the Korvath worlds' boid.
inline float& BoidTurnRate(OBJECT* o) { return o->UserFloat4; }
// The loop phase (0, 1, 2) of the circling creature.
inline uint8_t& CreatureLoopPhase(OBJECT* o) { return o->UserByte6; }

// One tick each: spawn into free slots, then move every live creature.
void SpawnFlyingCreatures();
void SpawnGroundCreatures();
// One frame each; group 0 the regular pass, 1 the after-pass.
void RenderFlyingCreatures(int group);
void RenderGroundCreatures();
void ClearFlyingCreatures();
void ClearGroundCreatures();

int SetupWorld10Creature(OBJECT* creature, int slot);
int SetupSeaCreature(OBJECT* creature);
void MoveBird(OBJECT* creature);
void MoveButterfly(OBJECT* creature);
void MoveBat(OBJECT* creature);
void MoveRibbonBird(OBJECT* creature, int slot);
void MoveDriftingCreature(OBJECT* creature);
void MoveCirclingCreature(OBJECT* creature);
void MoveFlyingCreature(OBJECT* creature, int slot);
