// The steps the boss-sword sub-types share: key tracks, the time base, the held bones and copies.
#include "effects/bosses/boss_sword_keys.h"

#include "assets/bmd_model.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"

namespace {

// Holds what thrown and returning swords both use: keys are appended to an object's tracks,
// SwordTime turns life into t, and sampling at t writes the values back into the object. The bone
// helpers depend on PosableBoneCount, which callers also use to size the array they pass to
// HeldSwordBones.
constexpr int kAngles = EffectKeys::TRACK_A;

}  // namespace

float SwordTime(OBJECT* o) {
    const int step = EffectStepCounter(o);
    return step ? 1.0f - static_cast<float>(EffectLifeTime(o)) / static_cast<float>(step) : 0.0f;
}

void SampleSwordTracks(OBJECT* o, float t, bool addSecondAngle) {
    if (!o->Keys.VectorTracks[kAngles].empty()) {
        float angle[3];
        VectorCopy(o->Angle, angle);
        // Keys are turns relative to the second angle: a key of 90 on a second angle of 30 gives
        // 120. Taking it off first means an angle the sampler leaves alone comes out as it went
        // in.
        if (addSecondAngle) VectorSubtract(angle, EffectSecondAngle(o), angle);
        o->Keys.SampleVectorA(angle, t);
        if (addSecondAngle) VectorAdd(angle, EffectSecondAngle(o), angle);
        VectorCopy(angle, o->Angle);
    }
    o->Keys.SampleVectorB(o->Position, t);
    o->Keys.SampleFloatA(&o->Scale, t);
    o->Keys.SampleFloatB(&o->Alpha, t);
}

void AddVectorKey(OBJECT* o, int track, float t0, float t1, const float from[3], const float to[3]) {
    EffectKeys::VectorKey k{t0, t1, {from[0], from[1], from[2]}, {to[0], to[1], to[2]}};
    o->Keys.VectorTracks[track].push_back(k);
}

void AddFloatKey(OBJECT* o, int track, float t0, float t1, float from, float to) {
    o->Keys.FloatTracks[track].push_back({t0, t1, from, to});
}

int SwordHoldingBone(int type) {
    switch (type) {
        case 542: return 4;
        case 543: return 2;
        case 544: return 8;
        case 545: return 10;
        case 546: return 6;
        // Strike 551 and boomerang 552 end here, so HeldSwordBones returns false for them.
        default: return -1;
    }
}

int PosableBoneCount(int type) {
    const BmdModel* model = GetModel(type);
    return model && model->BoneCount >= 1 && model->BoneCount <= MAX_BONES ? model->BoneCount : 0;
}

bool HeldSwordBones(OBJECT* o, float (*bones)[3]) {
    const int bone = SwordHoldingBone(o->Type);
    BmdModel* model = GetModel(o->Type);
    // On false the bones array is untouched, so callers must not use it.
    if (bone < 0 || !model || !o->Owner || !o->Owner->BoneTransform || PosableBoneCount(o->Type) == 0) return false;
    float held[3];
    model->GetAttachedBonePositions(o->Owner, bone, held, bones);
    return true;
}

void SpawnSwordCopy(OBJECT* o, int type, int subType, OBJECT* owner) {
    // For a flight, Light is the target point, and the copy inherits it.
    SpawnEffect(type, o->Position, o->Angle, o->Light, subType, owner, -1, 0, 0, 0, o->Scale, -1);
}
