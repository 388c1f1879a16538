// The Edrin worlds (33 and 54): their objects' lights, scrolls and emitters, and the Edrin monsters.
#pragma once

struct CHARACTER;
struct OBJECT;
struct Particle;
class BmdModel;

// The current world is 33 or 54.
bool IsEdrinWorld();

namespace EdrinWorld {
bool SetupWorldObject(OBJECT* object);
// Scrolls, lights and hidden emitters, and the world's ambience; true for every object in these worlds.
bool TickWorldObject(OBJECT* object);
// Sprites, particles, effects and extra mesh passes of the objects; true for every object here.
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// Never fills an ambient slot.
bool CreateAmbientParticle(Particle* particle);
// The mesh passes of the monster models 711, 712, 715, 804 and 805, in any world.
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
// The Edrin monster of the type with its named bones; null for other types.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The attack effect on the tick the attack timer reaches 10, in worlds 33 and 54 only.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// The attack action of the types that choose their own, in worlds 33 and 54 only.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// The bone effects and action sounds of the Edrin models; never reports the call handled.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// The weapon trails of the models 712, 713, 714, 803 and 804 in their attacks.
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// The glow some Edrin monsters cast on the ground; never reports the call handled.
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
}  // namespace EdrinWorld
