// The calls the character code makes up into the folders above it, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// ---- the model and skill passes

// --- effects/
// Eight bursts with stones on a circle around the point.
void SpawnRingOfBursts(const float point[3], int kind);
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
namespace CastleSiegeWorld {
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
// The slot of the skill in the hero's skill list, 0 when the hero lacks it.
int FindHeroSkillSlot(int skill);
// The hero may attack the character under the attack rules.
bool IsAttackableCharacter(CHARACTER* character);
// True while the hero may not act (an event's waiting time).
bool IsHeroActionLocked();
// The hero's request rules and senders of the dual-weapon class's skills.
bool IsSkillAllowedOnMap(int skill);
// The hero's name carries the word that keeps its skill requests at home.
bool HeroNameHasMakerWord();
// The spacing of magic requests; true (and the time renewed) when one may go now.
bool CheckSkillRequestGap(int skill);
void SendRequestMagic(int skill, int targetKey);
void SendRequestTilePosition(int tileX, int tileY);
