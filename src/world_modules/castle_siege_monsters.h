// The castle-siege world's creatures: the castle gate's open and closed states and bounds, the sparks of
// blows on the gate and the guard stones, and the catapults' rest after a shot.
#pragma once

struct CHARACTER;
struct OBJECT;

namespace CastleSiegeWorld {
// By model, whatever the world: the gate's and the attacking catapult's bounds; true for the gate.
bool SetMonsterEquipment(CHARACTER* character, int model);
// A siege creature's action ended (world 30): the gate open (buff 13, action 2, not pickable) or closed
// (action 0, pickable), the catapults back at rest; true when it chose the action.
bool SetMonsterAttackAction(CHARACTER* character, OBJECT* object);
// A blow landed on the object (world 30): a closed gate throws its sparks (the big one only when the hero
// carries neither buff 10 nor 11), a guard stone its chips.
void OnTargetHit(OBJECT* object);
}  // namespace CastleSiegeWorld
