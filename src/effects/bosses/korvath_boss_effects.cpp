// The Korvath worlds' boss and water effects: the water spout, the homing skull, the pieces of the broken
// boss that fall into the water, the dragon heads and phoenixes of its skills and the vanishing figure.
#include "data/effect_type_numbers.h"
#include "effects/bosses/korvath_boss_effects.h"

#include <cmath>

#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/upcalls.h"

namespace {

// Registers a create and an update step for these effect types; creation sets the life and
// starting state, the update runs per tick, and Skin picks the variant. The general effect fields
// change meaning with the type: the target key is a sinking depth handed to a piece, a tick
// counter in the driver's dragon head variant and a release flag in its vanishing variant. The
// driver is the starting point for the boss's skills: it spawns phoenixes, dragon heads or the
// vanishing figure. That figure stands still until its driver's key turns non-zero, then acts on
// its own.
constexpr int kSpout = 333, kSkull = 334, kPieceFirst = 336, kPieceLast = 343, kBossBody = 674;
constexpr int kDragonHead = 344, kPhoenix = 345, kVanishing = 346, kDriver = 347;
constexpr int kWaterfall5 = 32290, kFire01 = 32071, kBubble = 32104, kDrop01 = 32214, kSmoke01 = 32101;
constexpr int kJointLaser = 32223, kJointSpirit2 = 32284, kJointSpirit1 = 32220;
// The height of the Korvath water surface.
constexpr float kWaterLevel = 350.0f;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kHalf[3] = {0.5f, 0.5f, 0.5f};

// A ribbon that no effect carries, with the zero small integers the boss's trails use.
void LooseRibbon(int type, const float at[3], const float angle[3], int subType, OBJECT* target, float width,
                 const float* to = nullptr) {
    // Without a separate end point both ends start at the same place.
    SpawnRibbon(type, at, to ? to : at, angle, subType, target, width, 0, 0, 0, -1, nullptr, -1);
}

// A point at a random distance in a direction given by a random integer read as radians.
void ScatteredPoint(const float centre[3], int dLow, int dSpan, float z, float out[3]) {
    // Whole radians from 0 to 359 wrap round the circle many times, so the directions still spread
    // out; the distance runs from dLow to dLow + dSpan.
    const float r = static_cast<float>(Random() % 360);
    const float d = RandomFloat(dSpan, dLow);
    SetVector(out, centre[0] + std::sin(r) * d, centre[1] + std::cos(r) * d, z);
}

void CreateSpout(OBJECT* o) {
    o->BlendMesh = -2;
    o->BlendMeshLight = 0.2f;
    o->Scale = 0.4f;
    EffectLifeTime(o) = 20;
    // Serves as a height above the start point, not as an acceleration. UpdateSpout uses 120, 100
    // and 80 on the first three ticks and then stays at 60.
    EffectGravity(o) = 120.0f;
    EffectSpeed(o) = -40.0f;
    SetVector(EffectVelocity(o), 0.0f, -40.0f, 0.0f);
    VectorCopy(kWhite, o->Light);
    VectorCopy(o->Position, EffectStartPosition(o));
}

bool UpdateSpout(OBJECT* o, int, const EffectTickLights& lights) {
    o->Scale += 0.02f;
    // Built from the saved start height, not the current one, so the offsets of successive ticks
    // do not add up.
    o->Position[2] = EffectStartPosition(o)[2] + EffectGravity(o);
    EffectSpeed(o) -= 10.0f;
    EffectGravity(o) = std::fmax(EffectGravity(o) - 20.0f, 60.0f);
    SetVector(EffectVelocity(o), 0.0f, EffectSpeed(o), 0.0f);
    // One flicker value scales both the spray and the ground light, so they brighten and dim
    // together.
    const float b = lights.Flicker, spray[3] = {0.1f * b, 0.3f * b, 0.6f * b};
    for (int i = 0; i < 4; ++i) SpawnParticle(kWaterfall5, o->Position, o->Angle, spray, 1, 1.0f);
    LightTerrainAt(o, spray[0], spray[1], spray[2], 3);
    return true;
}

// Sub-type 0 is a still skull with a life of one tick; sub-type 1 is the homing one, with two
// ribbons tied to it.
void CreateSkull(OBJECT* o) {
    if (o->Skin == 0) {
        EffectLifeTime(o) = 1;
        o->Scale = 2.3f;
        return;
    }
    if (o->Skin != 1) return;
    EffectLifeTime(o) = 49;
    o->Scale = 2.0f;
    o->BlendMesh = -2;
    o->BlendMeshLight = 0.5f;
    SetVector(EffectSecondAngle(o), 0.0f, 0.0f, 0.0f);
    SetVector(EffectVelocity(o), 0.0f, -45.0f, 0.0f);
    VectorCopy(o->Position, EffectStartPosition(o));
    for (int sub : {10, 11}) SpawnRibbon(kJointLaser, o->Position, o->Position, o->Angle, sub, o, 30.0f, -1, 0, 0, -1, nullptr, -1);
}

bool UpdateSkull(OBJECT* o, int, const EffectTickLights& lights) {
    // A homing skull without an owner has nothing to steer by, so turning, fading and fire are all
    // skipped.
    if (o->Skin != 1 || !o->Owner) return true;
    float* home = EffectStartPosition(o);
    // The start position field is reused as the moving goal and rewritten at each tick, 200 units
    // above the owner's origin.
    SetVector(home, o->Owner->Position[0], o->Owner->Position[1], o->Owner->Position[2] + 200.0f);
    FaceTarget(o->Position, o->Angle, home, 10.0f);
    float* wobble = EffectSecondAngle(o);
    // The wobble is added after FaceTarget has turned the skull, so it disturbs the aim instead of
    // being corrected away in the same tick.
    wobble[0] += RandomFloat(32, -16) * 0.2f;
    wobble[2] += RandomFloat(32, -16) * 0.8f;
    o->Angle[0] += wobble[0];
    o->Angle[2] += wobble[2];
    // The damping keeps the random pushes bounded. A pitch push of at most 3.2 with 0.6 kept
    // cannot build past 8 degrees a tick, and a heading push of at most 12.8 with 0.8 kept cannot
    // pass 64.
    wobble[0] *= 0.6f, wobble[2] *= 0.8f;
    const float ground = GroundUnder(o);
    if (EffectLifeTime(o) >= 10) {
        // Keeps the flight between 100 and 400 units above the ground by overriding the pitch. The
        // wobble is cleared as well, or its remainder would tilt the skull again on the next tick.
        if (ground + 100.0f > o->Position[2]) wobble[0] = 0.0f, o->Angle[0] = -5.0f;
        if (ground + 400.0f < o->Position[2]) wobble[0] = 0.0f, o->Angle[0] = 5.0f;
    } else {
        // In the last ticks the height band no longer applies: the skull fades and its pitch grows
        // by 5 a tick, to 85 at most.
        o->Alpha /= 1.1f;
        o->BlendMeshLight /= 1.2f;
        if (o->Angle[0] <= 80.0f) o->Angle[0] += 5.0f;
    }
    SpawnParticle(kFire01, o->Position, o->Angle, kWhite, 5, 1.2f);
    const float b = lights.Flicker;
    LightTerrainAt(o, b, 0.3f * b, 0.1f * b, 4);
    return true;
}

void CreatePiece(OBJECT* o) {
    // The spawner passes the sinking depth in the target key. It has to be read here, since the
    // end of this function overwrites the key with -1.
    const float depth = static_cast<float>(EffectTargetKey(o));
    float* rest = EffectStartPosition(o);
    switch (o->Skin) {
    case 1:
        EffectLifeTime(o) = 100;
        o->Scale = 2.0f;
        break;
    case 2:
    case 3:
        SetVector(rest, o->Position[0], o->Position[1], GroundUnder(o) - depth - 80.0f);
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        EffectLifeTime(o) = 500;
        o->Scale = 2.0f;
        // Chooses which way PieceFalls rocks the piece first: 0 lowers the pitch, 1 raises it.
        // Sub-type 2 starts with 0, sub-type 3 with either.
        EffectSecondAngle(o)[0] = o->Skin == 3 ? static_cast<float>(Random() % 2) : 0.0f;
        break;
    case 4:
        // The rest height at which UpdatePiece stops the fall of sub-type 4, the given depth below
        // the ground.
        SetVector(rest, o->Position[0], o->Position[1], GroundUnder(o) - depth);
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        [[fallthrough]];
    case 5:
        o->CurrentAction = 0;
        EffectLifeTime(o) = 170;
        o->Scale = 2.0f;
        break;
    default: break;
    }
    SetEffectTargetKey(o, -1);
}

void PieceWaits(OBJECT* o) {
    // Sub-type 3 gives off ribbons and bubbles while its life is 386 or more. A piece with a long
    // delay therefore goes quiet before it falls.
    if (o->Skin != 3 || EffectLifeTime(o) < 386) return;
    // Two even draws in a row, so a ribbon appears on about one tick in four.
    if (Random() % 2 == 0) {
        const float angle[3] = {0.0f, 0.0f, RandomHeading()};
        if (Random() % 2 == 0) LooseRibbon(kJointSpirit2, o->Position, angle, 8, nullptr, 50.0f);
    }
    if (Random() % 3 == 0) SpawnParticle(kBubble, o->Position, o->Angle, kHalf, 2, RandomFloat(32, 48) * 0.02f);
}

void PieceSplashes(OBJECT* o) {
    // Dividing by 100 turns a world position into a terrain cell: x 12350 falls in cell 123.
    AddWaterRipple(static_cast<int>(o->Position[0] / 100.0f), static_cast<int>(o->Position[1] / 100.0f), 2, -1000);
    const float grey[3] = {0.3f, 0.3f, 0.3f};
    for (int i = 0; i < 100; ++i) {
        float p[3];
        // Puts the spray in a ring 30 to 60 units from the centre and 30 below the piece.
        ScatteredPoint(o->Position, 30, 30, o->Position[2] - 30.0f, p);
        const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + RandomFloat(180)};
        SpawnParticle(kWaterfall5, p, angle, grey, 2, 1.0f);
    }
}

void PieceFalls(OBJECT* o) {
    float* velocity = EffectVelocity(o);
    if (o->Position[2] > kWaterLevel) {
        // A velocity of exactly zero means the fall has not begun. The sideways push of -2 or 0
        // per axis is given once, because the pull below makes the velocity non-zero in the same
        // tick.
        if (velocity[0] == 0.0f && velocity[1] == 0.0f && velocity[2] == 0.0f) {
            velocity[0] = 2.0f * static_cast<float>(Random() % 2) - 2.0f;
            velocity[1] = 2.0f * static_cast<float>(Random() % 2) - 2.0f;
        }
        velocity[2] -= 6.0f;
        return;
    }
    // The sinking speed of -3 doubles as the mark that the splash has been made. Falling speeds
    // built up from zero are multiples of 6, so they never equal it, and the splash comes once, on
    // the first tick at or below the water level.
    if (velocity[2] != -3.0f) PieceSplashes(o);
    const float drop[3] = {o->Position[0] + RandomFloat(40, -20), o->Position[1] + RandomFloat(40, -20), o->Position[2] - 50.0f};
    SpawnParticle(kDrop01, drop, o->Angle, o->Light, 4, 1.0f);
    SetVector(velocity, 0.0f, 0.0f, -3.0f);
    // Remembers the rocking direction between ticks: the pitch falls to -30, the flag flips, and
    // it rises to 30 before flipping back. At 1 to 4 degrees a tick a full swing takes 15 to 60
    // ticks.
    float& rocking = EffectSecondAngle(o)[0];
    if (rocking == 0.0f) {
        o->Angle[0] -= RandomFloat(3, 1);
        if (o->Angle[0] <= -30.0f) rocking = 1.0f;
    } else {
        o->Angle[0] += RandomFloat(3, 1);
        if (o->Angle[0] >= 30.0f) rocking = 0.0f;
    }
    if (EffectLifeTime(o) < 100) o->Alpha -= 0.1f;
}

bool UpdatePiece(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    switch (o->Skin) {
    case 1: o->Alpha -= 0.01f; break;
    case 4:
        // The piece holds its first frame until its life drops below 140, then fades and falls
        // together.
        if (life >= 140) {
            o->AnimationFrame = 0.0f;
            break;
        }
        o->Alpha -= 0.01f;
        // The pull grows by 3.5 a tick and stops once the piece is at or below its rest height, so
        // it may end up to one step lower.
        if (o->Position[2] > EffectStartPosition(o)[2])
            EffectVelocity(o)[2] -= 3.5f;
        else
            SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        break;
    case 5:
        if (life >= 150)
            o->AnimationFrame = 0.0f;
        else
            o->Alpha -= 0.01f;
        break;
    case 2:
    case 3:
        // The skill value is a delay in steps of 5 ticks: 0 begins the fall below life 470, 10
        // below life 420. Different values make the pieces drop one after another.
        if (life >= 470 - 5 * static_cast<int>(EffectSkill(o)))
            PieceWaits(o);
        else
            PieceFalls(o);
        break;
    default: break;
    }
    return true;
}

void CreateDragonHead(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->BlendMesh = -2;
    o->Scale = 1.0f;
    VectorCopy(kHalf, o->Light);
    o->Alpha = 0.0f;
    // Raised before the ribbon is made, since the ribbon ends at this position. It starts at
    // height 0, from 200 to 800 units away.
    o->Position[2] += 100.0f;
    float from[3];
    ScatteredPoint(o->Position, 200, 600, 0.0f, from);
    LooseRibbon(kJointSpirit2, from, o->Angle, 18, o, 100.0f, o->Position);
    // Set after the ribbon, which still takes the angle given by the spawner.
    SetVector(o->Angle, -30.0f, 0.0f, RandomHeading());
}

bool UpdateDragonHead(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[2] += RandomFloat(10, 10);
    // While the head passes through heights 300 to 600, half of the ticks leave a ribbon at 350,
    // the height of the water surface.
    if (o->Position[2] > 300.0f && o->Position[2] < 600.0f && Random() % 2 == 0) {
        const float at[3] = {o->Position[0], o->Position[1], 350.0f};
        const float angle[3] = {0.0f, 0.0f, 30.0f * static_cast<float>(Random() % 24)};
        LooseRibbon(kJointSpirit2, at, angle, 14, nullptr, 100.0f);
    }
    return true;
}

void CreatePhoenix(OBJECT* o) {
    EffectSpeed(o) = 0.34f;
    EffectLifeTime(o) = 20;
    o->BlendMesh = -2;
    o->Scale = 0.7f;
    VectorCopy(kHalf, o->Light);
    o->Alpha = 0.0f;
    const float heading[3] = {0.0f, 0.0f, o->Angle[2] * 3.1415927f / 180.0f};
    LooseRibbon(kJointSpirit1, o->Position, heading, 15, o, 100.0f);
    // A random first frame from 0 to 4 keeps phoenixes spawned together from moving in step.
    o->AnimationFrame = static_cast<float>(Random() % 5);
}

bool UpdatePhoenix(OBJECT* o, int, const EffectTickLights&) {
    // Fades out over the last ticks: life 4 gives 0.8 and life 1 gives 0.2.
    if (EffectLifeTime(o) < 5) o->Alpha = static_cast<float>(EffectLifeTime(o)) * 0.2f;
    return true;
}

void CreateVanishing(OBJECT* o) {
    EffectSpeed(o) = 0.08f;
    EffectLifeTime(o) = 200;
    o->BlendMesh = -2;
    o->Scale = 1.8f;
    VectorCopy(kHalf, o->Light);
}

// Toward the point by the step on one axis.
void StepToward(float& at, float to, float step) {
    // Both tests run, so a step that passes the goal is taken back at once: at 10 with goal 10.5
    // and step 1 goes to 11 and returns to 10. The value therefore rests within one step of the
    // goal instead of swinging around it.
    if (to > at) at += step;
    if (to < at) at -= step;
}

bool UpdateVanishing(OBJECT* o, int, const EffectTickLights&) {
    if (o->Owner) {
        // The driver's key is the release signal. Until it is non-zero the figure is pinned to its
        // first frame; then the link is dropped, and the action starts on the next tick.
        if (EffectTargetKey(o->Owner) != 0)
            o->Owner = nullptr;
        else
            o->AnimationFrame = 0.0f;
        return true;
    }
    if (o->AnimationFrame > 6.0f) {
        // Counts the ticks of the final rise, so the climb gains 0.8 units with each tick.
        SetEffectTargetKey(o, EffectTargetKey(o) + 1);
        o->Position[2] += static_cast<float>(EffectTargetKey(o)) * 0.8f;
        const float p[3] = {o->Position[0] + RandomFloat(120, -60), o->Position[1] + RandomFloat(120, -60), o->Position[2] + RandomFloat(60)};
        for (int i = 0; i < 3; ++i) SpawnParticle(kSmoke01, p, o->Angle, kWhite, 20, 10.0f);
        return true;
    }
    // Counts the ticks since release and scales the turn and the approach, so both speed up over
    // time.
    const float c = static_cast<float>(++EffectSkill(o));
    // Turns toward 45 degrees in the manner of StepToward: a turn that overshoots is undone by the
    // second test.
    if (o->Angle[2] < 45.0f) o->Angle[2] += c * 0.3f;
    if (o->Angle[2] > 45.0f) o->Angle[2] -= c * 0.3f;
    if (g_pHero) {
        // The goal is a point beside the hero, 300 units off on each axis, so the figure does not
        // end up on top of the hero.
        StepToward(o->Position[0], g_pHero->Object.Position[0] + 300.0f, c * 0.2f);
        StepToward(o->Position[1], g_pHero->Object.Position[1] - 300.0f, c * 0.2f);
    }
    const float at[3] = {o->Position[0] + RandomFloat(1200, -600), o->Position[1] + RandomFloat(1200, -600), o->Position[2]};
    const float angle[3] = {0.0f, 0.0f, 20.0f * static_cast<float>(Random() % 10)};
    SpawnCompanion(EFFECT_FIRE_BALL, at, angle, kWhite, 0, nullptr, 0);
    o->Scale += 0.02f;
    SetCameraShake(RandomFloat(8, -8) * 0.1f);
    return true;
}

void CreateDriver(OBJECT* o) {
    if (o->Skin == 0 || o->Skin == 1) {
        EffectLifeTime(o) = 30;
    } else if (o->Skin == 2) {
        EffectLifeTime(o) = 40;
        // The key must be 0 before the figure is spawned, because the figure reads it as the
        // signal to hold.
        SetEffectTargetKey(o, 0);
        SpawnCompanion(kVanishing, o->Position, o->Angle, o->Light, 0, o);
    }
}

bool UpdateDriver(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    switch (o->Skin) {
    case 0:
        if (life == 30)
            for (int i = 0; i < 10; ++i) {
                // Spreads the ten phoenixes in a fan of 8 degree steps, from 40 degrees on one
                // side of the heading to 32 on the other.
                const float angle[3] = {0.0f, 0.0f, o->Angle[2] + 320.0f + 8.0f * static_cast<float>(i)};
                SpawnCompanion(kPhoenix, o->Position, angle, o->Light, 0);
            }
        break;
    case 1: {
        const int counter = EffectTargetKey(o);
        // This angle shapes just the head's first ribbon; CreateDragonHead then gives the head a
        // random heading of its own.
        const float angle[3] = {0.0f, 0.0f, 30.0f * static_cast<float>(counter)};
        if (life == 30)
            for (int i = 0; i < 20; ++i) SpawnCompanion(kDragonHead, o->Position, angle, o->Light, 0);
        // Four further heads follow on successive ticks, while the counter runs from 6 to 9.
        if (counter >= 6 && counter <= 9) SpawnCompanion(kDragonHead, o->Position, angle, o->Light, 0);
        SetEffectTargetKey(o, counter + 1);
        break;
    }
    case 2:
        // Releases the figure while the driver still has several ticks to live, so the figure can
        // see the changed key before its owner ends.
        if (EffectTargetKey(o) == 0 && life < 10) SetEffectTargetKey(o, 1);
        break;
    default: break;
    }
    return true;
}

}  // namespace

void RegisterKorvathBossEffects() {
    RegisterEffectTypeBody(kSpout, CreateSpout, UpdateSpout);
    RegisterEffectTypeBody(kSkull, CreateSkull, UpdateSkull);
    // The piece types must stay consecutive, because the loop registers each number from first to
    // last; the boss's body shares their steps.
    for (int type = kPieceFirst; type <= kPieceLast; ++type) RegisterEffectTypeBody(type, CreatePiece, UpdatePiece);
    RegisterEffectTypeBody(kBossBody, CreatePiece, UpdatePiece);
    RegisterEffectTypeBody(kDragonHead, CreateDragonHead, UpdateDragonHead);
    RegisterEffectTypeBody(kPhoenix, CreatePhoenix, UpdatePhoenix);
    RegisterEffectTypeBody(kVanishing, CreateVanishing, UpdateVanishing);
    RegisterEffectTypeBody(kDriver, CreateDriver, UpdateDriver);
}
