// The castle-siege world's creatures: the castle gate's open and closed states and bounds, the sparks of
// blows on the gate and the guard stones, the catapults' rest after a shot, and the guards' shared alert.
#pragma once

struct CHARACTER;
struct OBJECT;
class BmdModel;

namespace CastleSiegeWorld {
// By model, whatever the world: the gate's and the attacking catapult's bounds; true for the gate.
bool SetMonsterEquipment(CHARACTER* character, int model);
// A siege creature's action ended (world 30): the gate open (buff 13, action 2, not pickable) or closed
// (action 0, pickable), the catapults back at rest; true when it chose the action.
bool SetMonsterAttackAction(CHARACTER* character, OBJECT* object);
// A blow landed on the object (world 30): a closed gate throws its sparks (the big one only when the hero
// carries neither buff 10 nor 11), a guard stone its chips.
void OnTargetHit(OBJECT* object);
// The siege creature of a server type in world 30 with its model, name and set-up; null for any other
// type or world.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// A guard (models 686, 687, whatever the world) starts its attack: action 5.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// A guard's per-tick step (world 30): a player in front of it, or any guard's alert, raises it for 300
// ticks; with nobody in front when they run out it stands down and the alert ends.
void UpdateGuard(CHARACTER* character, OBJECT* object);
// A visible player (object kind 1, the player model) near the object: mode 0 west of it by less than
// the range and less than a tile north; mode 1 in its column south of it within the range; mode 2
// within the range in the plane.
bool IsPlayerNear(const OBJECT* object, int mode, float range);
// A crown stand's resting height, kept at its creation.
float& CrownStandBaseHeight(OBJECT& object);
// Each logic tick (world 30): the creatures' headings, the guard stones' glow on the ground; the crown
// hidden in a battle without its shield (never reported handled).
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
// Each drawn frame (world 30): the pulsing light at the feet of the guard stones, of model 689 and of
// the grown siege objects; the sparks of model 689 and of the young siege objects; the crown stands
// raised and pickable only in a battle.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// While an attack runs (world 30): type 104's shot on its fifth tick, type 288's effect on every tick.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
}  // namespace CastleSiegeWorld
