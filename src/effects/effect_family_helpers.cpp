// Small steps the effect-type families share: lights, jittered points, companions and sprite pairs.
#include "effects/effect_family_helpers.h"

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

// Gives the effect families their shared small steps: reading terrain and model data around an
// effect, picking random points, and spawning lights, sprites, particles, ribbons and further
// effects. The functions keep no state of their own; they work on the OBJECT passed in and on
// globals such as the terrain light, the hero record and the shared models. Some build on others:
// RandomPointWithin turns its arm with AddTurned, and BoneOrPosition falls back when BoneOf fails.
// Lookups that can miss answer with false, null or a neutral number.
bool OverVoidTile(const OBJECT* o) { return (GetTerrainAttributeAt(o->Position[0], o->Position[1]) & 0x08) != 0; }

void LightTerrainAt(const OBJECT* o, float r, float g, float b, int radius) {
    const float rgb[3] = {r, g, b};
    AddTerrainLight(o->Position[0], o->Position[1], rgb, radius, g_TerrainFrameLight);
}

void AddTurned(const float angle[3], const float offset[3], float point[3]) {
    mat34_t m;
    EulerToMatrix(angle, m);
    vec3_t step;
    RotateVector(offset, m, step);
    for (int c = 0; c < 3; ++c) point[c] += step[c];
}

void JitteredPoint(const OBJECT* o, int hx, int hy, int hz, float out[3]) {
    const int half[3] = {hx, hy, hz};
    // A half-range of 10 gives whole offsets from -10 to 9, so the upper end is not reached. A
    // half-range of 0 skips the modulo, which would divide by zero, and leaves that axis exact.
    for (int c = 0; c < 3; ++c)
        out[c] = o->Position[c] + static_cast<float>(half[c] ? Random() % (2 * half[c]) - half[c] : 0);
}

void SpawnCompanion(int type, const float point[3], const float angle[3], const float light[3], int subType,
                    OBJECT* owner, int targetKey, float scale) {
    SpawnEffect(type, point, angle, light, subType, owner, targetKey, 0, 0, 0, scale, -1);
}

void SpawnRidingRibbon(int type, OBJECT* o, int subType, float width, int value, const float* light,
                       const float* from) {
    const float* at = from ? from : o->Position;
    SpawnRibbon(type, at, at, o->Angle, subType, o, width, static_cast<int16_t>(value), 0, 0, -1, light, -1);
}

void SpinningSpritePair(OBJECT* o, int texture, float scaleA, float scaleB, const float light[3],
                        float degreesPerMs) {
    // The turn comes from the clock, not from a stored angle, so the effect needs no counter. At
    // 0.1 degrees per millisecond a full turn takes 3600 ms.
    const float turn = static_cast<float>(WorldTimeInt()) * degreesPerMs;
    CreateBillboardSprite(texture, o->Position, scaleA, light, o, turn, 0);
    CreateBillboardSprite(texture, o->Position, scaleB, light, o, -turn, 0);
}

float RandomHeading() { return static_cast<float>(Random() % 360); }

bool OwnedByHero(const OBJECT* o) { return g_pHero && o->Owner == &g_pHero->Object; }

uint8_t HeroAttackSerial() { return g_HeroAttributes ? g_HeroAttributes->releaseCounter : 0; }

uint8_t TakeHeroAttackSerial() {
    if (!g_HeroAttributes) return 0;
    return g_HeroAttributes->releaseCounter++;
}

void RequestEffectAreaAttack(OBJECT* o, float range) {
    // The serial is copied to a local byte and passed by address, so a write through that pointer
    // would not reach the effect.
    uint8_t serial = static_cast<uint8_t>(EffectMagicSerial(o));
    RequestAreaAttack(EffectSkill(o), o->Position, range, &serial, EffectTargetKey(o), 0);
}

float GroundUnder(const OBJECT* o) { return GetTerrainHeight(o->Position[0], o->Position[1]); }

void RandomPointWithin(const OBJECT* o, int radius, float out[3]) {
    // The radius must not be 0, since it is the divisor. A radius of 100 gives an arm of 0 to 99
    // along y; because the length is picked evenly, points crowd towards the centre.
    const float arm[3] = {0.0f, static_cast<float>(Random() % radius), 0.0f};
    const float turn[3] = {0.0f, 0.0f, RandomHeading()};
    for (int c = 0; c < 3; ++c) out[c] = o->Position[c];
    AddTurned(turn, arm, out);
}

bool BoneOf(OBJECT* object, int bone, float out[3], const float* offset) {
    BmdModel* model = object ? GetModel(object->Type) : nullptr;
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return false;
    // The origin is written into the model that GetModel returns for the type and is not put back,
    // so a later user of that model has to set its own.
    VectorCopy(object->Position, model->Origin);
    return model->TransformByObjectBone(out, object, bone, offset);
}

float ActionPlaySpeed(int modelType, int action) {
    const BmdModel* model = GetModel(modelType);
    return model && model->Actions && action >= 0 && action < model->ActionCount ? model->Actions[action].PlaySpeed
                                                                                  : 0.0f;
}

void SetActionPlaySpeed(int modelType, int action, float speed) {
    BmdModel* model = GetModel(modelType);
    if (model && model->Actions && action >= 0 && action < model->ActionCount) model->Actions[action].PlaySpeed = speed;
}

float OwnerActionSpeed(const OBJECT* o, int action) {
    return o->Owner ? ActionPlaySpeed(o->Owner->Type, action) : 0.0f;
}

int TicksForFrames(float frames, float speed) {
    if (speed <= 0.0f) return 1;
    const float ticks = frames / speed;
    // For example, 10 frames at speed 0.3 give 33 ticks, the fraction being dropped. The cap is
    // applied before the cast, so a tiny speed cannot overflow the int. A span shorter than one
    // step, such as 0.2 frames at 0.5, gives 0.
    return ticks > 10000.0f ? 10000 : static_cast<int>(ticks);
}

void BoneOrPosition(OBJECT* object, int bone, float out[3], const float* offset) {
    if (!BoneOf(object, bone, out, offset)) VectorCopy(object->Position, out);
}

void SpawnFireTriple(const float at[3], const float angle[3], const float light[3], const int subTypes[3],
                     float scale) {
    static const int kTypes[3] = {32390, 32369, 32391};
    // One pick indexes both arrays, so each sub-type stays paired with its particle type.
    const int pick = Random() % 3;
    SpawnParticle(kTypes[pick], at, angle, light, subTypes[pick], scale);
}

OBJECT* AttackTargetOf(const OBJECT* body) {
    if (!body || body->SkillTarget < 0) return nullptr;
    CHARACTER* c = GetCharacterByIndex(body->SkillTarget);
    return c ? &c->Object : nullptr;
}

bool EndEffect(OBJECT* o) {
    // The fixed false result lets a per-tick body finish with a single return of this call.
    EffectLifeTime(o) = 0;
    RemoveEffect(o);
    return false;
}

void RestartSound(int sound) {
    StopSoundEffect(sound, true);
    PlaySoundEffect(sound, nullptr);
}
