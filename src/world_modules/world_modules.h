// The hooks of the per-world modules that world loading and the world-object passes ask (least form).
#pragma once

#include "world_modules/edrin_world.h"
#include "world_modules/korvath_monsters.h"
#include "world_modules/castle_siege_monsters.h"
#include "world_modules/castle_siege_objects.h"
#include "world_modules/castle_siege_state.h"
#include "world_modules/korvath_world.h"
#include "world_modules/third_class_worlds.h"
#include "world_modules/zedivez_tower_state.h"

struct CHARACTER;
struct OBJECT;
class BmdModel;

// Each hook acts only in its own worlds and answers true when it handled the call.

// The Korvath, Edrin and third-class-change worlds' hooks are in their own headers.

namespace CastleSiegeWorld {
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// The texture laid on the terrain at (x, y) twice, turning both ways; mode 64 adds it and scales
// light in place by the pulse, mode 128 subtracts it.
void RenderPulsingLight(int texture, int mode, float x, float y, float width, float height, float light[3]);
// Linear fog of that colour over the siege camera area; DisableFog switches GL_FOG off again.
void EnableFog(const float colour[3]);
void DisableFog();
}  // namespace CastleSiegeWorld

namespace HuntingGroundWorld {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// Its own monsters in its own worlds; null otherwise (least form: none yet).
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
}  // namespace HuntingGroundWorld

namespace ZozAvuz35 {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// Its own monsters in its own world; null otherwise.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
}  // namespace ZozAvuz35


struct Particle;

namespace ZozAvuz34 {
bool SetupWorldObject(OBJECT* object);
// A free ambient slot in the mist weather: now and then mist near the hero, the slot given back.
bool CreateAmbientParticle(Particle* slot);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// Its own monsters in worlds 34 and 9; null otherwise.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The attack of its skilled monsters follows their monster skill (worlds 34 and 9).
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
}  // namespace ZozAvuz34

namespace Zedivez1stWorld {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Its own monsters in its own worlds; null otherwise (least form: none yet).
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
}  // namespace Zedivez1stWorld

namespace Zedivez2ndWorld {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
void LoadEntranceNpcModel();
// Its own monsters in its own worlds; null otherwise (least form: none yet).
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
}  // namespace Zedivez2ndWorld

// World 39, the Zedivez tower: its objects and boss body, and the tower's bosses.
namespace Zedivez3rdWorld {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Nightmare, the two hands and the body's hidden stand-in in world 39; null otherwise.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The tower bosses' mesh passes, and those of the effect models 404 and 405, in every world.
bool DrawZedivezMonsterMesh(OBJECT* object, BmdModel* model, int flag);
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// The tower monsters attack by their monster skill; the body's attacks set the boss body's action.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
}  // namespace Zedivez3rdWorld

namespace GMNewTown {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Its own monsters in its own worlds; null otherwise (least form: none yet).
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
}  // namespace GMNewTown

namespace GMSwampOfQuiet {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Its own monsters in its own worlds; null otherwise (least form: none yet).
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
}  // namespace GMSwampOfQuiet


