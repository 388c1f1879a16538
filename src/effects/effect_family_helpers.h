// Small steps the effect-type families share: lights, jittered points, companions and sprite pairs.
#pragma once
#include <cstdint>

struct OBJECT;

// The effect's tile is one that is not drawn (attribute bit 0x08): nothing lands on it.
bool OverVoidTile(const OBJECT* effect);
// A frame light of the colour at the effect's x and y, radius in tiles.
void LightTerrainAt(const OBJECT* effect, float r, float g, float b, int radius);
// point += offset turned by the angle.
void AddTurned(const float angle[3], const float offset[3], float point[3]);
// out = the effect's position + (r(2 hx) - hx, r(2 hy) - hy, r(2 hz) - hz).
void JitteredPoint(const OBJECT* effect, int hx, int hy, int hz, float out[3]);
// A companion effect at the point with the given light and the creators' usual defaults.
void SpawnCompanion(int type, const float point[3], const float angle[3], const float light[3], int subType,
                    OBJECT* owner = nullptr, int targetKey = -1, float scale = 0.0f);
// A ribbon that rides on the effect, from its position to the same position; a null light is white.
void SpawnRidingRibbon(int type, OBJECT* effect, int subType, float width, int value = 40,
                       const float* light = nullptr, const float* from = nullptr);
// Two additive sprites on the effect turning opposite ways by the world clock.
void SpinningSpritePair(OBJECT* effect, int texture, float scaleA, float scaleB, const float light[3],
                        float degreesPerMs = 0.1f);
// A random angle 0..359 degrees.
float RandomHeading();
// The effect was made by the hero's own body.
bool OwnedByHero(const OBJECT* effect);
// The hero's current attack serial, which the hero's area attacks carry (0 without a hero record).
uint8_t HeroAttackSerial();
// The hero's current attack serial, then the serial advanced by one (0 and nothing advanced without a record).
uint8_t TakeHeroAttackSerial();
// The hero's area attack of the effect's skill at its position with its serial and target key.
void RequestEffectAreaAttack(OBJECT* effect, float range);
// The ground height under the effect.
float GroundUnder(const OBJECT* effect);
// Bone i of the object: its model posed there (the body origin set to the object's position), the bone's
// place from the object's bone matrices, at the local offset when one is given; false when the model lacks
// the bone.
bool BoneOf(OBJECT* object, int bone, float out[3], const float* offset = nullptr);
// out = the effect's position + (0, r(radius), 0) turned by the heading r(360).
void RandomPointWithin(const OBJECT* effect, int radius, float out[3]);
// The play speed of the action in the model of the type; 0 for a model or action the table lacks.
float ActionPlaySpeed(int modelType, int action);
// Sets the play speed of the action in the model of the type; a model or action the table lacks is left.
void SetActionPlaySpeed(int modelType, int action, float speed);
// The play speed of the action in the model of the effect's owner; 0 without an owner.
float OwnerActionSpeed(const OBJECT* effect, int action);
// Whole ticks a span of animation frames lasts at the speed; a model without the action plays one tick.
int TicksForFrames(float frames, float speed);
// Bone i of the object (at the local offset when given), else its position.
void BoneOrPosition(OBJECT* object, int bone, float out[3], const float* offset = nullptr);
// One of the three fire particles (32390, 32369, 32391) picked at random, with the sub-type given for each.
void SpawnFireTriple(const float at[3], const float angle[3], const float light[3], const int subTypes[3],
                     float scale);
// The body OBJECT of the character a caster's body attacks: its extra word indexes the character table,
// and only an index inside the table counts (null for none).
OBJECT* AttackTargetOf(const OBJECT* body);
// Ends the effect at once, its life cleared too; false, for a body that ends the tick's run with it.
bool EndEffect(OBJECT* effect);
// Stops the sound, rewound, and plays it again without a source.
void RestartSound(int sound);
