// The hooks of the per-world modules, asked by the world passes' chains (module_hooks.cpp) and, for the
// module-specific ones, by the sites that call them by name; the other modules' headers come in with it.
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
struct Particle;
class BmdModel;

// Each hook acts only in its own worlds and answers true when it handled the call.

// The Korvath, Edrin and third-class-change worlds' hooks are in their own headers.

namespace CastleSiegeWorld {
// The texture laid on the terrain at (x, y) twice, turning both ways; mode 64 adds it and scales
// light in place by the pulse, mode 128 subtracts it.
void RenderPulsingLight(int texture, int mode, float x, float y, float width, float height, float light[3]);
// Linear fog of that colour over the siege camera area; DisableFog switches GL_FOG off again.
void EnableFog(const float colour[3]);
void DisableFog();
}  // namespace CastleSiegeWorld

// The current world is 31, the hunting ground.
bool IsHuntingGroundWorld();

namespace HuntingGroundWorld {
// The hero's ground mist is made only inside this rectangle.
bool IsInMistArea(const float position[3]);
bool SetupWorldObject(OBJECT* object);
// World 31: butterflies, bobbing, fire lights and the rare ambience; true for every object there.
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// The bodies of the cursed knights' family, in every world.
bool DrawMonsterMesh(OBJECT* object, BmdModel* model, int renderPass);
// The family and the cursed knight himself, in every world; null for other types.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The fire giant's glow on the ground; never reports the call handled.
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// Eye glows, sprays, fires and the latched sounds; never reports the call handled.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// World 31: the family's attack ticks are its own (no site step for them).
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// World 31: type 291 attacks by its skill.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// World 31, in the mist area: mist near the hero now and then, the slot given back.
bool CreateAmbientParticle(Particle* slot);
}  // namespace HuntingGroundWorld

namespace ZozAvuz35 {
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// Its own monsters in its own world; null otherwise.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The glows of models 705 to 707 in world 35; never reports the call handled.
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
// The trails of models 705 and 707, in any world.
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// The attack effects of models 701 and 706 at their attack tick, in world 35.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// Does nothing: the skill visuals of its models are world 34's module's.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
}  // namespace ZozAvuz35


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
// The mesh passes of its monster models; the object mesh hook hands them on in world 34.
bool DrawMonsterMesh(OBJECT* object, BmdModel* model, int renderMode);
// The bone effects and dust of its models, in any world; handled only when the tank fires.
bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// The weapon trails of its models, in any world.
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// Action sounds, glows and the altars' rings in worlds 34 and 9.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// The attack effects at their attack tick in worlds 34 and 9.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
}  // namespace ZozAvuz34

// The current world is 37, the first Zedivez world; 40 shares its object numbers.
bool IsZedivez1stWorld();
bool IsWorld40();

namespace Zedivez1stWorld {
bool SetupWorldObject(OBJECT* object);
// Worlds 37 and 40: speeds, scrolls, lights and sounds; true for every object there.
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// The bodies of its monster models, in every world.
bool DrawMonsterMesh(OBJECT* object, BmdModel* model);
// Its monsters by type, in every world; null for other types.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// World 37 only: the attack action by the monster's type and skill.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// World 37 only: the attack-tick glows and shots.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// Does nothing: its models have no per-tick visuals.
bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// Every world: the weapon trails inside each model's swing window.
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// Every world: action sounds, glows and smoke of its models.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
}  // namespace Zedivez1stWorld

// The current world is 38, the second Zedivez world (event_world_state.h), or the tower, 39.
bool IsZedivez2ndOr3rdWorld();

namespace Zedivez2ndWorld {
// World 38 only: object 3 casts light; true for every object there.
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// The bodies of its monsters, the entrance device and the beam NPC, in every world.
bool DrawMonsterMesh(OBJECT* object, BmdModel* model);
// The beam NPC's model, loaded with world 38.
void LoadEntranceNpcModel();
// Its monsters, the entrance device (367) and the beam NPC (105), in every world; null for other types.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// Worlds 38 and 39: types 358 to 360 attack by their monster skill.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// The beam NPC's beam at its target while it attacks; true for its models.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// The twin tail's splash at its target; never reports the call handled.
bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// Sounds and glows of its monsters (true), the entrance device's run and the beam NPC's rest glow (false).
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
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

// The current world is the new town (51) or one of the fortress's town worlds (73, 74).
bool IsNewTownWorld();
bool IsWorld73Or74();
// The key of a scenery character in its record: never one the server sends.
int SceneryCharacterKey(int record);

namespace GMNewTown {
// World 51: object 103 casts light; worlds 73/74: the fortress's set-up, its scenery pieces hidden.
bool SetupWorldObject(OBJECT* object);
bool TickWorldObject(OBJECT* object);
// World 51's emitters and its scenery townsfolk and monsters, made once an object; 73/74 the fortress's.
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Its NPCs and monsters by type, in every world; null for other types.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// The werewolf's claw trail, in every world.
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// Worlds 51, 73, 74: the NPCs' glows, the lich's fire and the golem's fall; never reports handled.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// These three do nothing and never report handled, in every world.
bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// Worlds 51, 73, 74: its monsters' sounds; silent beyond 500 units of the hero.
bool EmitMonsterSound(OBJECT* object);
}  // namespace GMNewTown

// The current world is 56, the swamp.
bool IsSwampOfQuietWorld();

namespace GMSwampOfQuiet {
bool SetupWorldObject(OBJECT* object);
// World 56: its emitters are hidden and give off their particles and light; true for every object there.
bool TickWorldObject(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
bool DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
// Its monsters by type, in every world; null for other types.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
// World 56: the Naipin's and Medusa's attack bursts; never reports the call handled.
bool DrawMonsterEffects(OBJECT* object, BmdModel* model);
// The Sorvi claw trails, in every world.
void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
// World 56: glows, auras and the Shadow pieces' break-apart; never reports the call handled.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// Does nothing: the site's own attack-tick step runs for its monsters.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// World 56: Medusa by its skill, the queen, ice Naipin and master by their monster skill.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// World 56: its monsters' sounds; silent beyond 500 units of the hero.
bool EmitMonsterSound(OBJECT* object);
}  // namespace GMSwampOfQuiet


