// The Korvath worlds' monsters and their boss: models, names, weapons, attacks and their visuals.
#pragma once

#include <cstdint>

#include "data/object_records.h"

class BmdModel;

namespace KorvathWorld {
// The object's counter: the boss's sequence state (100 from its creation, 100 to 103 through its attacks,
// 90 once dying, 10 after it burst); the portal's frames since its last hole particle.
inline int32_t& KorvathCounter(OBJECT* o) { return o->UserInt3; }
// The two counters of the boss's roar flare.
inline int32_t& RoarFlare(OBJECT* o) { return o->StepCounter; }
inline int32_t& RoarFlash(OBJECT* o) { return o->UserInt1; }
// 33 after buff 4 ended, 34 after buff 2 ended, 0 when the look has caught up.
inline uint8_t& BuffEndMark(OBJECT* o) { return o->UserByte6; }

// The monster of a Korvath type made at the tile; null for any other type.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The weapon attachment bones of the Korvath models 674 and 676 to 679.
bool SetMonsterEquipment(CHARACTER* character, int model);
// The attack action of the Korvath fighters by their skill.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// The attack visuals timed by the attack tick counter; target may be null.
bool TickMonsterEffects(CHARACTER* character, CHARACTER* target, OBJECT* object, OBJECT* targetObject,
                        BmdModel* model);
// Blend pulses and smoke of the models 673 to 679 (and the portal 232).
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
// Glows, the boss's roar and attacks (and the portal 232).
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// The mesh passes of the models 673 to 679, the boss's pieces 336 to 340 and 343, and 344 and 346.
bool DrawMonsterMesh(OBJECT* object, BmdModel* model);
// The mesh effect that shows an ended shield, once (models 677 of skin 9 and 679).
void ApplyBuffEndLook(OBJECT* object, BmdModel* model);
}  // namespace KorvathWorld
