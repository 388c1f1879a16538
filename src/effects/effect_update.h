// The per-tick effect frame, the loop over both effect pools, and the movement steps of effects.
#pragma once

struct OBJECT;

// One logic tick of one live effect: its type's step, animation, movement, the life count-down
// (freeing at 0) and, for two kinds, a second run in the same tick.
void UpdateEffect(OBJECT* effect, int slot);
// One logic tick of every live effect: the effect pool in slot order, then the hero pool.
void UpdateEffects();

// One tick of falling: true on the tick in which the effect hit the ground and bounced.
bool BounceEffectOnGround(OBJECT* effect);
// Position += velocity, turned by the effect's angle when inOwnFrame is set.
void MoveEffectByVelocity(OBJECT* effect, bool inOwnFrame);
// Position += velocity turned by the angle.
void MoveObjectAlongAngle(OBJECT* object, const float angle[3]);
