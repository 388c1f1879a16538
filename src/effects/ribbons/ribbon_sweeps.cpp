// The sweep and surge ribbons (type 32215): weapon sweeps that hit along their arc, surges and a riding band.
#include "data/effect_type_numbers.h"
#include "effects/ribbons/ribbon_sweeps.h"

#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Bit tested in the terrain attribute under a strike point. SiegeProtects reads it solely while a
// castle siege is in progress.
constexpr uint16_t kSiegeProtectedTile = 0x100;
// Crosses laid per update. At SWEEP_STEP degrees each, a full update turns the arc by 8 x 11 = 88
// degrees.
constexpr int kSweepSteps = 8;

bool IsSweep(int s) { return s == 0 || s == 8 || s == 10; }
bool IsSurge(int s) { return s == 2 || s == 3 || s == 4 || s == 6; }
// Ground surges share the table and StartSurge with the other surges, but save no anchor and are
// pinned to the terrain after every update.
bool IsGroundSurge(int s) { return s == 7 || s == 20; }

// Start values of one surge. gain and acceleration end up in the ribbon's Direction, which for
// surges stores speed numbers instead of a heading.
struct SurgeStart {
    int subType, lifeTime, maxTails;
    float velocity, gain, acceleration;
    int fadeBelow, texture;
};

// Looks a sub-type up in the table. Null means it is no surge, and CreateSweepRibbon then sets
// nothing beyond the width.
const SurgeStart* SurgeOf(int subType) {
    static const SurgeStart kSurges[] = {
        {2, 15, 12, 8.0f, 5.0f, 5.0f, 5, 32237},    {3, 20, 12, 10.0f, 10.5f, 2.0f, 10, 32131},
        {4, 20, 13, 8.0f, 15.5f, 3.0f, 10, 32266},  {6, 16, 12, 20.0f, 3.5f, 1.0f, 5, 32238},
        {7, 20, 13, 10.0f, 3.5f, 1.0f, 5, 32237},   {20, 20, 15, 10.0f, 3.5f, 1.0f, 5, 32237},
    };
    for (const SurgeStart& s : kSurges)
        if (s.subType == subType) return &s;
    return nullptr;
}

// Keeps the spawn point as the pivot in TargetPosition before moving Position 180 out, so the
// order of these steps matters. Direction takes the angle after its 30 degree turn and becomes the
// arm that Sweep rotates.
void StartSweep(RibbonTrail& r) {
    SetRibbonRun(r, 0.0f, 20, 18);
    r.TailEnabled = 0;
    // With -1 the first push brings the count to 0 and writes segment 0 without shifting anything.
    r.NumTails = -1;
    VectorCopy(r.Position, r.TargetPosition);
    r.Angle[2] += 30.0f;
    VectorCopy(r.Angle, r.Direction);
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    const vec3_t out = {0.0f, -180.0f, 0.0f};
    vec3_t moved;
    RotateVector(out, m, moved);
    VectorAdd(r.Position, moved, r.Position);
}

// Stores gain in Direction[0], acceleration in Direction[2] and the fade threshold in Counter,
// where Surge reads them back.
void StartSurge(RibbonTrail& r, const SurgeStart& s) {
    if (r.SubType == 2) r.Position[2] += 10.0f;
    SetRibbonRun(r, s.velocity, s.lifeTime, s.maxTails);
    r.Direction[0] = s.gain;
    r.Direction[1] = 0.0f;
    r.Direction[2] = s.acceleration;
    r.Counter = s.fadeBelow;
    r.TexType = s.texture;
    r.NumTails = -1;
    // Keeps the start point and the yaw alone, so that SurgeWake can keep spawning at the origin
    // after the head has moved on. The lift of sub-type 2 is already included.
    if (IsSurge(r.SubType)) {
        r.TurningForce[0] = r.TurningForce[1] = 0.0f;
        r.TurningForce[2] = r.Angle[2];
        VectorCopy(r.Position, r.StartPosition);
    }
}

// Needs a target to ride on. Without one the ribbon is marked not live and the answer is false.
bool StartRide(RibbonTrail& r) {
    SetRibbonRun(r, 0.0f, 30, 15);
    r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
    r.RenderBand = 1;
    r.SkillCounter = 0;
    SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    VectorCopy(r.Target->Position, r.Position);
    VectorCopy(r.Target->Angle, r.Angle);
    return true;
}

bool SiegeProtects(const float point[3]) {
    return IsCastleSiegeInProgress() && (GetTerrainAttributeAt(point[0], point[1]) & kSiegeProtectedTile);
}

// Draws two streaks from the given start to the head, with separately drawn widths of 5 to 14 and
// 4 to 11.
void Sparks(const RibbonTrail& r, const float start[3]) {
    const float w1 = static_cast<float>(Random() % 10 + 5);
    SpawnRibbon(32134, start, r.Position, r.Angle, 3, nullptr, w1, 5, 10, 0, -1, nullptr, -1);
    const float w2 = static_cast<float>(Random() % 8 + 4);
    SpawnRibbon(32134, start, r.Position, r.Angle, 3, nullptr, w2, 5, 10, 0, -1, nullptr, -1);
}

// Swings the arm in Direction around the pivot and lays a cross at its tip on each step. Angle
// stays fixed and orients the crosses, while Direction[2] carries the progress of the arc from one
// update to the next.
void Sweep(RibbonTrail& r) {
    // The attack is requested just for the local hero's own sweep. Sub-type 8 is for show.
    const bool hits = r.SubType != 8 && g_pHero && r.Target == &g_pHero->Object;
    for (int k = 0; k < kSweepSteps; ++k) {
        // From -1 up to 17 this admits 18 crosses for MaxTails 18: 8, 8 and 2 over three updates,
        // spanning 17 x 11 = 187 degrees. Later updates add none and go on to the fade.
        if (r.NumTails < r.MaxTails - 1) {
            float previous[3];
            VectorCopy(r.Position, previous);
            mat34_t m;
            EulerToMatrix(r.Direction, m);
            const vec3_t out = {0.0f, -SWEEP_RADIUS, 0.0f};
            vec3_t arm;
            RotateVector(out, m, arm);
            VectorAdd(r.TargetPosition, arm, r.Position);
            mat34_t along;
            EulerToMatrix(r.Angle, along);
            BuildRibbonTail(&r, along, false);
            r.Direction[2] -= SWEEP_STEP;
            if (r.SubType != 8 && Random() % 2 == 0) SpawnParticle(32071, r.Position, r.Angle, r.Light, 0, 1.0f);
            // Sub-type 8 gets streaks that start and end at the same point, the others streaks
            // along the chord from the previous cross.
            Sparks(r, r.SubType == 8 ? r.Position : previous);
        }
        // With a run of 20 this admits LifeTime 20 and 19. While crosses are still being laid,
        // steps 0 and 5 strike at points 55 degrees apart on the arc.
        if (hits && r.LifeTime > 18 && (k == 0 || k == 5)) {
            // A protected tile cancels the request and cuts the run short: 20 / 5 leaves 4, which
            // also fails the LifeTime test above from then on.
            if (SiegeProtects(r.Position)) {
                r.Velocity = 0.0f;
                r.LifeTime /= 5;
                break;
            }
            // The request gets a local copy of the counter, and its value is written back so that
            // the next request continues from it.
            uint8_t serial = r.SkillCounter;
            RequestAreaAttack(r.SkillIndex, r.Position, r.SubType == 0 ? 150.0f : 225.0f, &serial, r.TargetKey, 0);
            r.SkillCounter = serial;
        }
    }
    if (r.SubType == 0 || (r.SubType == 10 && r.Serial == 0)) {
        // Grey that follows the life, 20 giving 0.67 and 10 giving 0.33. Below 10 each update
        // divides the last value by 1.5. Sub-type 10 with a nonzero Serial keeps its colour and is
        // merely dimmed.
        const float w = r.LifeTime >= 10 ? static_cast<float>(r.LifeTime) / 30.0f : r.Light[0] / 1.5f;
        SetRibbonLight(r, w, w, w);
    } else if (r.SubType == 10 && r.LifeTime < 10) {
        DimRibbonLight(r, 1.5f);
    }
}

// Speeds the surge up by a growing amount. Sub-type 2 at LifeTime 15 goes from velocity 8 to 13
// and its acceleration from 5 to 10; at 14 the velocity becomes 23 and the acceleration grows by
// just 0.5.
void Surge(RibbonTrail& r, int boostWhileAbove) {
    r.Velocity += r.Direction[2];
    r.Direction[2] += r.LifeTime > boostWhileAbove ? r.Direction[0] : 0.5f;
    // Stops the tail once it is full, at count 11 for a MaxTails of 12. Sub-type 4 is exempt.
    if (r.SubType != 4 && r.NumTails >= r.MaxTails - 1) r.TailEnabled = 0;
    if (r.LifeTime < r.Counter) DimRibbonLight(r, 1.3f);
}

// Runs after Surge, so the light it hands on is already dimmed. Sub-type 2 leaves effects at its
// saved origin whenever LifeTime is a multiple of 5, and sub-type 4 decorates its moving head.
void SurgeWake(RibbonTrail& r) {
    if (r.SubType == 2 && r.LifeTime % 5 == 0)
        SpawnEffect(EFFECT_INFERNO, r.StartPosition, r.TurningForce, r.Light, 6, nullptr, 20, 0, 0, 0, 0.0f, -1);
    if (r.SubType != 4) return;
    SpawnRibbon(32229, r.Position, r.Position, r.Angle, 6, nullptr, 30.0f, -1, 0, 0, -1, nullptr, -1);
    const float blue[3] = {0.1f, 0.6f, 1.0f};
    RibbonSprite(32002, r.Position, 1.6f, blue, nullptr, 0.0f);
    RibbonSprite(32114, r.Position, 1.5f, blue, nullptr, 0.1f * g_fWorldTime);
}

// False when the band lost its target.
bool Ride(RibbonTrail& r) {
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    // The band takes over the target's live state, so it ends together with it.
    r.Live = r.Target->Live;
    VectorCopy(r.Target->Position, r.Position);
    // Position was just reset from the target, so this lift does not add up over the updates.
    r.Position[2] += 100.0f;
    r.Width -= 1.0f;
    if (r.LifeTime < 15) DimRibbonLight(r, 1.3f);
    return true;
}

}  // namespace

void CreateSweepRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.Width = args.Width;
    if (IsSweep(r.SubType))
        StartSweep(r);
    else if (r.SubType == 1)
        StartRide(r);
    else if (const SurgeStart* s = SurgeOf(r.SubType))
        StartSurge(r, *s);
}

// Dispatches with the same sub-type tests as the creator. Just the riding band can answer false.
bool UpdateSweepRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (IsSweep(r.SubType)) {
        Sweep(r);
    } else if (IsSurge(r.SubType)) {
        Surge(r, 14);
        SurgeWake(r);
    } else if (IsGroundSurge(r.SubType)) {
        // A threshold of 19 with a run of 20 gives ground surges the large gain at LifeTime 20
        // alone.
        Surge(r, 19);
        // Comes after the speed update and replaces the height, so the head follows the terrain 3
        // units above it.
        r.Position[2] = GetTerrainHeight(r.Position[0], r.Position[1]) + 3.0f;
    } else if (r.SubType == 1) {
        return Ride(r);
    }
    return true;
}
