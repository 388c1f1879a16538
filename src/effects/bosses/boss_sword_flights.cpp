// The boss swords' thrown flights: straight and curved throws, the central sword's fade in the hand,
// the flaming strike before the target and the boomerang.
#include "effects/bosses/boss_sword_flights.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/bosses/boss_sword_keys.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skills/swing_trails.h"

namespace {

// Moves a thrown sword along timed keys: creation sets its life and fills the tracks, then an
// update turns the remaining life into t, samples the tracks into the object and adds trails,
// sparks, light and sounds. The step counter keeps the starting life, so t runs from 0 towards 1
// as life falls. Near the end of its life a sword spawns a copy that takes over: 546 fades and
// starts strike 551, which later brings 546 back as sub-type 11. The object's Light carries the
// target point from copy to copy.
constexpr int kLeft1 = 542, kLeft2 = 543, kRight1 = 544, kRight2 = 545, kMain = 546, kStrike = 551,
              kBoomerang = 552;
// Vector and float tracks are separate arrays that use the same two indices, so kAngles and
// kScales are equal. Passing one to the wrong Add function compiles and fills another property.
constexpr int kAngles = EffectKeys::TRACK_A, kPlaces = EffectKeys::TRACK_B;
constexpr int kScales = EffectKeys::TRACK_A, kAlphas = EffectKeys::TRACK_B;
constexpr int kThunderJoint = 32134;
// Slightly past 1, so the last key still spans t = 1 and a trail that ends here passes the strict
// t < to test.
constexpr float kKeyEnd = 1.01f;

// n must not be 0; LeaveTrail checks sparkOdds before it draws.
int R(int n) { return Random() % n; }

const float kZero[3] = {0.0f, 0.0f, 0.0f};
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// One trail a flight leaves: the window of t, sub-steps, bone pair, kind, key, life and sparks.
struct SwordTrail {
    // Both ends are exclusive.
    float from, to;
    int steps, boneA, boneB, kind, key, life;
    // Odds of n spark about one sub-step in n; 0 turns sparks off and leaves the other three
    // unused.
    int sparkOdds, sparkBone, sparkParticle, sparkSubType;
};

const SwordTrail kLeftTrail = {0.1f, 0.9f, 20, 13, 1, 13, 119, 25, 2, 1, 32071, 5};
const SwordTrail kRightTrail = {0.1f, 0.9f, 20, 3, 12, 13, 113, 25, 2, 12, 32071, 5};
const SwordTrail kStrikeTrail = {0.1f, kKeyEnd, 6, 4, 9, 13, 157, 11, 0, 0, 0, 0};
const SwordTrail kBoomerangTrails[2] = {{0.0f, 0.9f, 20, 4, 2, 10, 113, 20, 10, 1, 32073, 17},
                                        {0.0f, 0.9f, 20, 5, 1, 10, 114, 20, 10, 1, 32073, 17}};

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

float Length(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The unit vector from a to b; (0, 0, 0) when they meet.
void UnitToward(const float a[3], const float b[3], float out[3]) {
    VectorSubtract(b, a, out);
    const float d = Length(out);
    if (d > 0.0f)
        for (int c = 0; c < 3; ++c) out[c] /= d;
}

// Without an owner the sword's own place stands in, so the throw direction runs from the sword
// itself.
const float* OwnerPlace(OBJECT* o) { return o->Owner ? o->Owner->Position : o->Position; }

// Life, trail-free drawing and the unit velocity toward the target point; the distance to it.
float StartFlight(OBJECT* o, int life) {
    // The step counter is stored as a uint8_t, so a life above 255 would wrap there and no longer
    // match the life time that SwordTime divides by it.
    EffectLifeTime(o) = life;
    EffectStepCounter(o) = static_cast<uint8_t>(life);
    o->HiddenMesh = 1;
    o->Alpha = 1.0f;
    EffectRenderVariant(o) = 0;
    // The starting angle is kept as the base: during updates the angle keys are turns added to it.
    VectorCopy(o->Angle, EffectSecondAngle(o));
    VectorCopy(o->Position, EffectStartPosition(o));
    float* v = EffectVelocity(o);
    // Light holds the target point here.
    VectorSubtract(o->Light, o->Position, v);
    const float d = Length(v);
    // A sword already at its target gets zero velocity instead of a division by zero.
    if (d > 0.0f)
        for (int c = 0; c < 3; ++c) v[c] /= d;
    else
        v[0] = v[1] = v[2] = 0.0f;
    return d;
}

void StraightThrow(OBJECT* o, float d) {
    const float* t = o->Light;
    const float* owner = OwnerPlace(o);
    // Base, from and to share the height 100 above the target, so the direction is level. It is
    // taken from the owner to the target but laid off from the sword's own x and y, which keeps a
    // sword held to one side on a parallel path.
    const float base[3] = {o->Position[0], o->Position[1], t[2] + 100.0f};
    const float from[3] = {owner[0], owner[1], t[2] + 100.0f};
    const float to[3] = {t[0], t[1], t[2] + 100.0f};
    float dir[3];
    UnitToward(from, to, dir);
    float p1[3], p2[3];
    for (int c = 0; c < 3; ++c) p1[c] = base[c] + dir[c] * 0.3f * d, p2[c] = base[c] + dir[c] * 1700.0f;
    // The split matches the distance, which keeps the level speed even at about 1700 per unit of
    // t. For d = 1000 the first point lies 300 out and s is 0.176; the second lies 1700 out,
    // however near the target is.
    const float s = 0.3f * d / 1700.0f;
    // The first stretch also brings the sword from its own height to the flight height.
    AddVectorKey(o, kPlaces, 0.0f, s, o->Position, p1);
    AddVectorKey(o, kPlaces, s, kKeyEnd, p1, p2);
    const bool boomerang = o->Type == kBoomerang;
    const float up[3] = {boomerang ? 0.0f : 90.0f, boomerang ? 90.0f : 0.0f, 0.0f};
    // The spin is in degrees about z over the second stretch: 1560 is four and a third turns, 2560
    // just over seven. The left sword turns the other way from the right one.
    const float spin = boomerang ? 2560.0f : (o->Type == kLeft1 ? -1560.0f : 1560.0f);
    const float spun[3] = {up[0], up[1], spin};
    AddVectorKey(o, kAngles, 0.0f, s, kZero, up);
    AddVectorKey(o, kAngles, s, kKeyEnd, up, spun);
}

// The target's direction turned about z, out from the start by the length, then lowered by the drop.
void CurvePoint(const float start[3], const float h[3], float turn, float length, float drop, float out[3]) {
    const float angle[3] = {0.0f, 0.0f, turn};
    // Only the level part of the direction is used, so the height changes by the drop alone.
    const float reach[3] = {h[0] * length, h[1] * length, 0.0f};
    VectorCopy(start, out);
    AddTurned(angle, reach, out);
    out[2] -= drop;
}

void CurvedThrow(OBJECT* o, float d) {
    const bool left = o->Type == kLeft2;
    float h[3] = {o->Light[0] - o->Position[0], o->Light[1] - o->Position[1], 0.0f};
    const float flat = Length(h);
    // With the target straight above or below, h stays zero and both curve points keep the start's
    // x and y.
    if (flat > 0.0f) h[0] /= flat, h[1] /= flat;
    float p1[3], p2[3];
    // The path bows out to one side, then crosses to the other beyond the target. For the left
    // sword with d = 1000, the first point is 400 out at 50 degrees and the second 1700 out at -26
    // degrees.
    CurvePoint(o->Position, h, left ? 50.0f : -40.0f, 0.4f * d, 100.0f, p1);
    CurvePoint(o->Position, h, left ? -26.0f : 24.0f, d + 700.0f, left ? 280.0f : 290.0f, p2);
    const float split = left ? 0.4f : 0.32f;
    const float tilt[3] = {left ? 110.0f : 90.0f, 0.0f, 0.0f};
    const float end[3] = {left ? 60.0f : 90.0f, 0.0f, left ? -300.0f : 340.0f};
    AddVectorKey(o, kAngles, 0.0f, split, kZero, tilt);
    AddVectorKey(o, kAngles, split, kKeyEnd, tilt, end);
    // Place and angle have separate splits: the left sword passes its bend at 0.33 but finishes
    // tilting at 0.4.
    const float bend = left ? 0.33f : 0.32f;
    AddVectorKey(o, kPlaces, 0.0f, bend, o->Position, p1);
    AddVectorKey(o, kPlaces, bend, kKeyEnd, p1, p2);
    AddFloatKey(o, kAlphas, 0.0f, 0.15f, 1.0f, 1.0f);
    AddFloatKey(o, kAlphas, 0.15f, 0.75f, 1.0f, 1.0f);
    // Fades the sword out over the last quarter of the flight.
    AddFloatKey(o, kAlphas, 0.75f, kKeyEnd, 1.0f, 0.0f);
}

void StrikeBeforeTarget(OBJECT* o) {
    StartFlight(o, 36);
    o->Scale = 1.0f;
    EffectSpeed(o) = 0.4f;
    const float* t = o->Light;
    const float* owner = OwnerPlace(o);
    const float target[3] = {t[0], t[1], t[2] + 100.0f};
    const float side[3] = {owner[0], owner[1], t[2] + 100.0f};
    float dir[3];
    // Points from the target back to the owner, so the strike stands 200 units in front of the
    // target on the owner's side. If both share x and y the direction is zero and it stands over
    // the target.
    UnitToward(target, side, dir);
    float q[3];
    for (int c = 0; c < 3; ++c) q[c] = target[c] + 200.0f * dir[c];
    VectorCopy(q, EffectStartPosition(o));
    const float down[3] = {-90.0f, 0.0f, 0.0f};
    const float spun[3] = {-90.0f, 0.0f, 880.0f};
    // Of the 36 ticks the sword stays upright for about ten, tips over in about three and spins
    // about z for the rest.
    AddVectorKey(o, kAngles, 0.0f, 0.28f, kZero, kZero);
    AddVectorKey(o, kAngles, 0.28f, 0.36f, kZero, down);
    AddVectorKey(o, kAngles, 0.36f, kKeyEnd, down, spun);
    // Both ends are q, which holds the sword in place for its whole life.
    AddVectorKey(o, kPlaces, 0.0f, kKeyEnd, q, q);
    AddFloatKey(o, kScales, 0.0f, kKeyEnd, 1.0f, 1.0f);
    AddFloatKey(o, kAlphas, 0.0f, 0.15f, 0.0f, 1.0f);
    AddFloatKey(o, kAlphas, 0.15f, 0.75f, 1.0f, 1.0f);
    AddFloatKey(o, kAlphas, 0.75f, kKeyEnd, 1.0f, 0.0f);
    // Sampled here because CreateSwordFlight returns right after this case; it moves the sword to
    // q before the first update.
    SampleSwordTracks(o, 0.0f, false);
}

// A spark at the bone: a fire particle and a short thunder joint drawn toward it from a random side.
void BoneSpark(OBJECT* o, const SwordTrail& trail, const float at[3]) {
    SpawnParticle(trail.sparkParticle, at, o->Angle, o->Light, trail.sparkSubType, 1.35f);
    // The joint starts 100 units or more from the bone, along y turned at random about x and z,
    // and ends at the bone.
    const float reach = static_cast<float>(100 + R(100));
    const float turnX = static_cast<float>(R(360));
    const float turn[3] = {turnX, 0.0f, static_cast<float>(R(360))};
    const float out[3] = {0.0f, reach, 0.0f};
    float from[3];
    VectorCopy(at, from);
    AddTurned(turn, out, from);
    SpawnRibbon(kThunderJoint, from, at, turn, 3, nullptr, 10.0f, 10, 10, 0, -1, nullptr, -1);
}

// Replays the stretch flown since the tick before last in sub-steps, each a pair of the trail's bones.
void LeaveTrail(OBJECT* o, const SwordTrail& trail, float t) {
    const float step = static_cast<float>(EffectStepCounter(o));
    // b is t one tick ago and a is t two ticks ago. With a step counter of 35 and life 20, t is
    // 0.429, b 0.4 and a 0.371, so the trail follows one tick behind the sword. At the very start
    // b equals t and nothing is left; one tick later a and b both clamp to 0 and the sub-steps all
    // stand at the start.
    const float b = Clamp01(1.0f - (EffectLifeTime(o) + 1) / step);
    if (!(trail.from < t && t < trail.to) || !(b < t)) return;
    const int count = PosableBoneCount(o->Type);
    BmdModel* model = GetModel(o->Type);
    if (!model || count == 0) return;
    const float a = Clamp01(1.0f - (EffectLifeTime(o) + 2) / step);
    std::vector<float> store(static_cast<size_t>(count) * 3, 0.0f);
    float (*bones)[3] = reinterpret_cast<float (*)[3]>(store.data());
    const bool animated = o->Type == kStrike;
    for (int k = 1; k <= trail.steps; ++k) {
        const float tk = a + static_cast<float>(k) * (b - a) / static_cast<float>(trail.steps);
        float angle[3], place[3];
        // Samples the object's tracks into locals, by the same take-off and put-back of the second
        // angle as SampleSwordTracks, so the sword itself is not moved back along its path.
        VectorSubtract(o->Angle, EffectSecondAngle(o), angle);
        VectorCopy(o->Position, place);
        o->Keys.SampleVectorA(angle, tk);
        o->Keys.SampleVectorB(place, tk);
        VectorAdd(angle, EffectSecondAngle(o), angle);
        // Place and scale reach the bone call through the model, which is looked up by type, so
        // they are set again for each sub-step.
        VectorCopy(place, model->Origin);
        model->Scale = o->Scale;
        const float fraction = static_cast<float>(k - 1) / static_cast<float>(trail.steps);
        model->GetBonePositionAtFrame(bones, angle, animated ? o : nullptr, animated ? EffectSpeed(o) : 0.0f,
                                      fraction);
        // A model with fewer bones than the trail names gets no trail instead of a read past the
        // store.
        if (trail.boneA < count && trail.boneB < count)
            AddObjectSwingPoint(o, bones[trail.boneA], bones[trail.boneB], kWhite, trail.kind, false, trail.key,
                                trail.life);
        if (trail.sparkOdds > 0 && trail.sparkBone < count && R(trail.sparkOdds) == 0)
            BoneSpark(o, trail, bones[trail.sparkBone]);
    }
}

// Fire flecks at the first eleven bones of the central sword in the boss's hand, one in twenty.
void MainSwordSparks(OBJECT* o) {
    const int count = PosableBoneCount(o->Type);
    if (count == 0) return;
    std::vector<float> store(static_cast<size_t>(count) * 3, 0.0f);
    float (*bones)[3] = reinterpret_cast<float (*)[3]>(store.data());
    // On failure the store is still all zeros, and going on would put flecks at the world origin.
    if (!HeldSwordBones(o, bones)) return;
    for (int bone = 0; bone <= 10 && bone < count; ++bone)
        if (R(20) == 0)
            SpawnEffect(EFFECT_FIRE_PIECES, bones[bone], o->Angle, kWhite, 12, o, -1, 0, 0, 0, o->Scale, -1);
}

// Fire flecks scattered about every bone of the strike in its current pose, one in ten.
void StrikeSparks(OBJECT* o) {
    const int count = PosableBoneCount(o->Type);
    BmdModel* model = GetModel(o->Type);
    if (count == 0 || !model) return;
    std::vector<float> store(static_cast<size_t>(count) * 3, 0.0f);
    float (*bones)[3] = reinterpret_cast<float (*)[3]>(store.data());
    VectorCopy(o->Position, model->Origin);
    model->Scale = o->Scale;
    model->GetBonePositionAtFrame(bones, o->Angle, o, 0.0f, 0.0f);
    for (int bone = 0; bone < count; ++bone) {
        float p[3];
        // Shifts each axis on its own by -40 to 39.
        for (int c = 0; c < 3; ++c) p[c] = bones[bone][c] + static_cast<float>(R(80) - 40);
        if (R(10) == 0) SpawnEffect(EFFECT_FIRE_PIECES, p, o->Angle, kWhite, 12, o, -1, 0, 0, 0, o->Scale * 1.5f, -1);
    }
}

}  // namespace

void CreateSwordFlight(OBJECT* o) {
    // The Add functions append, so keys left from earlier use would mix with the new ones.
    o->Keys.Clear();
    switch (o->Type) {
        case kMain:
            EffectLifeTime(o) = 10;
            EffectStepCounter(o) = 10;
            EffectRenderVariant(o) = 1;
            // The central sword gets no place or angle keys: it stays where it is and fades over
            // ten ticks.
            AddFloatKey(o, kAlphas, 0.0f, kKeyEnd, 1.0f, 0.0f);
            return;
        case kStrike: StrikeBeforeTarget(o); return;
        case kLeft2:
        // StartFlight runs first as the argument, so the start angle and position are stored
        // before keys are added, and its distance scales the path.
        case kRight2: CurvedThrow(o, StartFlight(o, 30)); break;
        default: StraightThrow(o, StartFlight(o, o->Type == kBoomerang ? 55 : 35)); break;
    }
    SampleSwordTracks(o, 0.0f, false);
}

void UpdateSwordFlight(OBJECT* o) {
    const float t = SwordTime(o);
    // Must come first: the trails, sparks, lights and copies below use the sampled position and
    // angle.
    SampleSwordTracks(o, t, true);
    const int life = EffectLifeTime(o);
    const int type = o->Type;
    if (type == kLeft1) LeaveTrail(o, kLeftTrail, t);
    if (type == kRight1) LeaveTrail(o, kRightTrail, t);
    if (type == kStrike) LeaveTrail(o, kStrikeTrail, t);
    if (type == kBoomerang)
        for (const SwordTrail& trail : kBoomerangTrails) LeaveTrail(o, trail, t);
    // Leaves one afterimage per update from about life 20 of 30 on. Its owner is this sword, not
    // the boss.
    if ((type == kLeft2 || type == kRight2) && 0.3f < t && t < kKeyEnd)
        SpawnEffect(type, o->Position, o->Angle, o->Light, 20, o, -1, 0, 0, 0, o->Scale, -1);
    // Relies on 542 to 545 being consecutive.
    if (type >= kLeft1 && type <= kRight2) LightTerrainAt(o, 0.0f, 0.2f, 0.9f, 2);
    if (type == kMain && 0.0f <= t && t <= 0.6f) {
        MainSwordSparks(o);
        LightTerrainAt(o, 0.9f, 0.4f, 0.1f, 2);
    }
    if (type == kStrike) {
        if (0.0f <= t && t <= 0.5f) StrikeSparks(o);
        LightTerrainAt(o, 0.9f, 0.4f, 0.1f, 2);
    }
    const int initial = EffectStepCounter(o);
    // The copy starts fading in at the hand while the thrown sword still has five ticks to go. It
    // gets the boss as owner, since HeldSwordBones reads the owner's bones. These tests match one
    // exact life value, so each fires once as life counts down by one.
    if ((type == kLeft1 || type == kRight1) && life == 5) SpawnSwordCopy(o, type, 11, o->Owner);
    if ((type == kLeft2 || type == kRight2) && life == 3) SpawnSwordCopy(o, type, 11, o->Owner);
    // Passes on Light with the target point, from which the strike works out its place.
    if (type == kMain && life == 1) SpawnSwordCopy(o, kStrike, 1, o->Owner);
    if (type == kStrike && life == 10) SpawnSwordCopy(o, kMain, 11, o->Owner);
    if ((type == kLeft1 || type == kRight1) && life == initial - 1) PlaySoundEffect(133);
    if ((type == kLeft2 || type == kRight2) && life == initial - 1) PlaySoundEffect(74);
    // Sounds at life 31 of 36, before the sword tips over.
    if (type == kStrike && life == initial - 5) PlaySoundEffect(831);
}
