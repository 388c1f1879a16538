// The calls the character code makes up into the folders above it, grouped by the folder that defines each.
// The weapon swing points and the object puffs it shares with the world code are declared there
// (world/upcalls.h).
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;
struct PetInfoRecord;
class BmdModel;

// --- effects/
// Blood drops at the model's blood bone.
void SpawnBloodAtBone(OBJECT* object);
// Ages the swing trails once a tick, after every character moved.
void UpdateSwingTrails();
// Sparks where a blow lands on the character.
void SpawnHitSparkBurst(int first, CHARACTER* character, const float hitPoint[3], const float angle[3]);
// An explosion burst of particles with a terrain light at the point, the flash first.
void SpawnExplosion(const float point[3], bool flash, int kind);
// A small particle (the slot with the least life is reused when full).
void SpawnSmallParticle(int type, const float position[3], float angleZ, const float light[3], float scale);
// Three energy ribbons start far out and fly to the point.
void SpawnEnergyRibbonsAt(OBJECT* target, const float point[3]);

// --- world_modules/
// The per-world modules, asked in this order at set-up of a model outside the link-bone table;
// true: the module set the equipment and link bones itself.
namespace KorvathWorld {
bool SetMonsterEquipment(CHARACTER* character, int model);
}  // namespace KorvathWorld
namespace CastleSiegeWorld {
bool SetMonsterEquipment(CHARACTER* character, int model);
}  // namespace CastleSiegeWorld
// In a Zivad Ivodov world the event weapons of the character's class group, no wings and no pet.
void SetChaosCastleWeapons(CHARACTER* character);
// A monster attacks: every world module's monster-action hook in its fixed order, then the world
// behaviour registry; true when one of them set the attack action.
bool PickMonsterAction(CHARACTER* character, OBJECT* object);
// A monster's action ended: true when the siege world chose its next action.
namespace CastleSiegeWorld {
bool SetMonsterAttackAction(CHARACTER* character, OBJECT* object);
}  // namespace CastleSiegeWorld
// The action sounds of the worlds with their own creatures (the world modules of their worlds,
// else the world behaviour registry); true when the call was handled.
bool EmitMonsterSound(OBJECT* body);
// The world-39 tower state carried by a monster skill.
void SetZedivez3rdState(uint8_t state);
// The server's Zedivez event state and its detail state (0 when no event runs).
int GetZedivezEventState();
int GetZedivezDetailState();
// True while the character carries the cursed-temple event's holy item.
bool IsHolyItemHolder(CHARACTER* character);
// True during the ZozAvuz battle in its worlds.
bool IsZozAvuzWarState();
// The siege world: its reaction to a struck body (the gate's and the guard stones' sparks) and its
// per-tick effect of model 696.
namespace CastleSiegeWorld {
void OnTargetHit(OBJECT* object);
}  // namespace CastleSiegeWorld
void UpdateType696Effect(OBJECT* object);
// The duel the hero sees: 0 or 1 for the two duellists, -1 for anyone else or no duel.
int GetDuelistIndex(CHARACTER* character);
// The weapon-trail hooks of the world modules, each in its fixed order.
void DrawWeaponTrail(CHARACTER* character, OBJECT* body, BmdModel* model);
// A drawn model with no effects of its own: the world modules' monster drawing hooks in their fixed
// order until one reports the call handled, then the world behaviour registry.
void DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
// The world handlers of monster creation in their fixed order: the first record made, else null.
CHARACTER* SpawnWorldMonster(int type, int tileX, int tileY, int key);
// A model without visuals of its own: the world modules' monster effect hooks in their fixed order,
// then the world behaviour registry; true when one handled it.
bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
// An attack tick of a monster: the world handlers in their fixed order; true when one handled it.
bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
namespace KorvathWorld {
// Draws the text above the point in the next 2D pass (at most 63 bytes are kept).
void QueuePortalLabel(const char* text, const float position[3]);
}  // namespace KorvathWorld

// --- pets/
// Deletes the character's dark-spirit pet object and clears Pet.
void DeletePetDarkSpirit(CHARACTER* character);
// Deletes any old pet object and, outside the Zivad Ivodov worlds, makes a new one.
void CreatePetDarkSpirit(CHARACTER* character);
// Deletes any old pet object and makes a new one in whatever world.
void RemakePetDarkSpirit(CHARACTER* character);
// Gives the character's pet object the record it shows and uses.
void SetPetInfo(CHARACTER* character, const PetInfoRecord* info);
// The dark-spirit pet's tick and its drawing.
void MovePetDarkSpirit(CHARACTER* character);
void RenderPetDarkSpirit(CHARACTER* character);
// Makes the pet of a pet item for the owner unless it already has one.
void CreatePet(int itemType, int helperModel, const float position[3], CHARACTER* owner);
// Deletes every pet of the owner.
void DeletePets(CHARACTER* owner);
// The summoner's weapon effect of the left weapon type, level and first option.
void UpdateSummonEquipmentEffect(CHARACTER* character, int type, int level, int option);

// --- ui/windows/
// True when the hero has learned the master skill.
bool HasMasterSkill(int skill);

// --- items/
// Writes the mark of that guild-cache slot into the guild-mark texture (index 0 clear when transparent).
void CreateGuildMarkTexture(int guildIndex, bool transparent);

// --- receive/
// The hero's three timed-effect counters.
uint16_t* HeroEffectTimers();

// --- hero/
// The record index the hero's pending talk aims at, -1 for none.
int GetTalkNpc();
// The server key of g_Characters[index] when the attacker is the hero and may aim a skill at it, else -1.
int GetAttackableTargetKey(CHARACTER* attacker, int index);
// The character under the cursor, -1 for none.
int GetSelectedCharacter();
// True for the record under the cursor as a character or as an NPC.
bool IsCharacterHighlighted(int index);
// The character's speech balloon shows the text.
void SetSpeechBalloon(CHARACTER* character, const char* text);
// The first slot of the skill in the hero's skill list, -1 when absent.
int FindHeroSkillSlot(int skill);

// --- app/
// The tray balloon that the hero has been killed.
void ShowKilledNotice();

// ---- the model and skill passes

// --- effects/
// Whether a live effect, or ribbon, of the type, owner (target) and sub-type (-1 any) exists.
bool HasEffect(int type, const OBJECT* owner, int subType);
bool HasRibbon(int type, const OBJECT* target, int subType);
// Frees the live effects of the type owned by owner with the sub-type (-1 any); whether any was.
bool RemoveEffectsOf(int type, const OBJECT* owner, int subType);
// Frees the live ribbons of the type and sub-type (-1 any) that follow the target.
void RemoveRibbons(int type, const OBJECT* target, int subType);
// Frees the first live particle of the texture type; whether there was one.
bool RemoveParticleOfType(int type);
// Appends a pair of points to the object's swing trail (a new trail lives life when 0 or more).
void AddObjectSwingPoint(const void* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key, int life);
// A number rising (or waiting) above the point.
void CreateDamageNumber(const float position[3], int value, const float colour[3], float size, uint8_t rising,
                        uint8_t waiting);

// --- world_modules/
// A ripple on the Korvath water at the cell (x, y), of the radius and strength; nothing without the water.
void AddWaterRipple(int x, int y, int radius, int strength);
// The world hooks of the object mesh passes, asked in this order until one answers that it drew the
// object for its world. The third argument is 0, whether the passes' extra value is set, or that value.
namespace KorvathWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model);
}  // namespace KorvathWorld
namespace CastleSiegeWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model);
}  // namespace CastleSiegeWorld
namespace HuntingGroundWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
}  // namespace HuntingGroundWorld
namespace ZozAvuz35 {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model);
}  // namespace ZozAvuz35
namespace EdrinWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
}  // namespace EdrinWorld
namespace ZozAvuz34 {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extra);
}  // namespace ZozAvuz34
namespace Zedivez1stWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int value);
}  // namespace Zedivez1stWorld
namespace Zedivez2ndWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int value);
}  // namespace Zedivez2ndWorld
namespace Zedivez3rdWorld {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
}  // namespace Zedivez3rdWorld
// The third class change's hook, on its instance.
bool DrawGM3rdChangeUpWorldObjectMesh(OBJECT* object, BmdModel* model, int value);
// The Durizi Ridazi hook, on its instance.
bool DrawCursedTempleWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
namespace GMNewTown {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
}  // namespace GMNewTown
namespace GMSwampOfQuiet {
bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int extraSet);
}  // namespace GMSwampOfQuiet
// The world behaviour registry's hook, last.
bool DrawMapProcessWorldObjectMesh(OBJECT* object, BmdModel* model, int value);
namespace CastleSiegeWorld {
// The siege creatures' per-tick position step (the gate seen, the marker's place).
void UpdateMonsterPosition(CHARACTER* character, OBJECT* object);
// A drawn player on a siege point sparkles; after the pass the marker is forgotten and unseen gates freed.
void DrawCharacterZoneEffect(CHARACTER* character, OBJECT* object);
void EndCharacterPass();
// Every character each tick: a siege object (model 696) below level 5 queues its level gauge.
void QueueLevelGauge(OBJECT* object);
// A light laid on the terrain at (x, y); mode 64 scales light in place by the pulse.
void RenderPulsingLight(int texture, int mode, float x, float y, float width, float height, float light[3]);
}  // namespace CastleSiegeWorld

// --- pets/
// The summoner's lasting effect of the skill on the object, made once and taken away.
void AddSummonTargetEffect(int skill, OBJECT* object);
void RemoveSummonTargetEffect(int skill, OBJECT* object);

// --- ui/windows/
// The effect quality setting of the option window, 0 to 4.
int GetRenderLevel();

// --- hero/
// The hero may attack the character under the attack rules.
bool IsAttackableCharacter(CHARACTER* character);
// The hero counts as staff (the staff skin, the staff mark or an authority bit).
bool IsHeroStaffCharacter();
// The hero's request rules and senders of the dual-weapon class's skills.
bool IsSkillAllowedOnMap(int skill);
// The spacing of magic requests; true (and the time renewed) when one may go now.
bool CheckSkillRequestGap(int skill);
void SendRequestMagic(int skill, int targetKey);
void SendRequestTilePosition(int tileX, int tileY);
