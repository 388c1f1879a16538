// The orbit ribbons (type 322) bound to a target, and the character bolts (type 390).
#include "effects/ribbons/ribbon_orbits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "characters/action_inputs.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "effects/ribbons/ribbon_thunder_joints.h"
#include "effects/wave_noise.h"

namespace {

// Orbits that follow a character switch height with its mount, and fall back in a safe zone: 7830 lifts
// sub-type 4 into 9; it and the three others lift 10 into 11.
void SwitchByMount(RibbonTrail& r) {
    // TargetIndex is -1 when no character was named. The index MAX_CHARACTERS itself is accepted,
    // as the table has a spare record there.
    if (r.TargetIndex < 0 || r.TargetIndex > MAX_CHARACTERS) return;
    const CHARACTER* c = &g_Characters[r.TargetIndex];
    const bool high = RidesMount(c, MODEL_MOUNT_7830), mounted = RidesAnyMount(c);
    // At most one switch happens per update. It changes the SubType that RemoveRibbons and
    // HasRibbon compare, so a ribbon made as 4 is not found under 4 while it is 9.
    if (r.SubType == 4 && high)
        r.SubType = 9;
    else if (r.SubType == 9 && !high)
        r.SubType = 4;
    else if (r.SubType == 10 && mounted)
        r.SubType = 11;
    else if (r.SubType == 11 && !mounted)
        r.SubType = 10;
}

void ClosingIn(RibbonTrail& r, int slotIndex) {
    // When the target is gone the ribbon lets go of it and stays where it is, with its last width,
    // for the rest of its life.
    if (!r.Target || !r.Target->Live) {
        r.Target = nullptr;
        return;
    }
    r.Width = 3.0f * static_cast<float>(r.LifeTime);
    // The blend runs from the noisy start point to the target over the first ten ticks of a life
    // of 20: life 20 gives 1, 15 gives 0.5, and 10 or less gives 0, which sits on the target's
    // point.
    const float t = std::clamp((static_cast<float>(r.LifeTime) - 10.0f) / 10.0f, 0.0f, 1.0f);
    float n[3];
    // The slot number seeds the noise, so ribbons spawned together scatter differently.
    GetWaveNoiseVector(slotIndex * 17721, n, 1.4f);
    const float* point = EffectThirdPosition(r.Target);
    for (int c = 0; c < 3; ++c) r.Position[c] = (1.0f - t) * point[c] + t * (r.TargetPosition[c] + 300.0f * n[c]);
}

// False when the column ended with its target.
bool Column(RibbonTrail& r) {
    // The target is read without a null test; UpdateOrbitRibbon has already ended a sub-type 3
    // ribbon that has none.
    if (!r.Target->Live) {
        r.LifeTime = 0;
        r.Live = 0;
        return false;
    }
    // Life serves as the clock of the sway below. These random jumps, on average 0.6 down per
    // update, make the sway uneven.
    if (Random() % 5 == 0)
        r.LifeTime -= 5;
    else if (Random() % 2 == 0)
        r.LifeTime += 1;
    // Direction[1] is no direction here but the random phase set at creation, which keeps
    // neighbouring columns out of step. The sideways step stays within 3 either way.
    r.Direction[0] = 3.0f * std::sin((static_cast<float>(r.LifeTime) - r.Direction[1]) * 0.05f);
    r.Position[0] += r.Direction[0];
    const float life = static_cast<float>(EffectLifeTime(r.Target));
    // Brightness follows the life of the target effect: it rises from 0 at life 100 through 0.5 at
    // 80 to full at 60, then falls again below 10, with 0.5 at life 5.
    const float k = std::min(life > 50.0f ? (100.0f - life) / 40.0f : life / 10.0f, 1.0f);
    for (int c = 0; c < 3; ++c) r.Light[c] = r.Target->Light[c] * k;
    return true;
}

void Spiral(RibbonTrail& r) {
    // Three segments per update keep the curve smooth. Direction[1] is the radius and SkillCounter
    // the phase: 0 closes in, 1 to 19 holds a tight wide band, from 20 the centre rises, and past
    // 40 the spiral opens again.
    for (int pass = 0; pass < 3; ++pass) {
        r.Angle[2] += 10.0f;
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        float out[3];
        RotateVector(r.Direction, m, out);
        VectorAdd(r.StartPosition, out, r.Position);
        BuildRibbonTail(&r, m, false);
        if (r.SkillCounter == 0) {
            r.Direction[1] *= 0.95f;
            // Closing in from 800 at 5 percent a pass takes 86 passes to get below 10. The
            // negative radius then starts the counter further down in the same pass, and also puts
            // the head on the other side of the centre.
            if (r.Direction[1] < 10.0f) r.Direction[1] = -10.0f;
        }
        if (r.SkillCounter > 40) {
            r.Direction[1] -= 20.0f;
            // Half of the turn is taken back, so the opening spiral turns by 5 a pass instead of
            // 10.
            r.Angle[2] -= 5.0f;
            r.Width += 15.0f;
        }
        if (r.Direction[1] < 0.0f) {
            // The counter leaves 40 in this same pass, so the shock wave appears once per ribbon.
            if (r.SkillCounter == 40 && (r.SubType == 5 || r.SubType == 6))
                SpawnEffect(EFFECT_SHOCK_WAVE, r.StartPosition, r.Angle, r.Light, 3, nullptr, -1, 0, 0, 0, 0.0f, -1);
            // A life of 60 gives about 180 passes, so this 8-bit counter does not wrap to 0, which
            // would start the closing phase again.
            ++r.SkillCounter;
            if (r.SkillCounter < 20) {
                r.Direction[1] = -30.0f;
                r.Width = 40.0f;
            } else {
                r.StartPosition[2] += 5.0f;
            }
        }
    }
    if (r.LifeTime < 10) DimRibbonLight(r, 1.2f);
    r.Width -= 5.0f;
}

void Ring(RibbonTrail& r) {
    r.Angle[2] += 25.0f;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    float out[3];
    RotateVector(r.Direction, m, out);
    VectorAdd(r.StartPosition, out, r.Position);
    BuildRibbonTail(&r, m, false);
    // The centre rises after the segment is laid, which makes the circle a helix: one turn takes
    // 14.4 updates and climbs 216.
    r.StartPosition[2] += 15.0f;
}

// Moves every stored corner by the sign times the vector.
void ShiftTail(RibbonTrail& r, const float by[3], float sign) {
    // With no segments, or the -1 of a tail not yet begun, nothing moves. The upper bound keeps
    // the loop inside Tails.
    const int n = std::min(r.NumTails, MAX_RIBBON_TAILS);
    for (int j = 0; j < n; ++j)
        for (auto& corner : r.Tails[j])
            for (int c = 0; c < 3; ++c) corner[c] += sign * by[c];
}

// These sub-types keep their tail's shape around the moving target. Sub-type 1 leaves its tail
// where it was laid, and 15 and 17 carry theirs with the owner instead.
bool CarriesTail(int sub) { return sub == 0 || sub == 4 || sub == 9 || sub == 10 || sub == 11 || sub == 14 || sub == 16; }

// The smooth pseudo-random direction of an orbit; neighbouring slots turn opposite ways.
void OrbitWave(const RibbonTrail& r, int slotIndex, float w[3], float& a3) {
    // The tick count is widened before it is negated, so the sign change and the sum with the slot
    // offset are done in signed 64 bits.
    const int64_t n = slotIndex % 2 == 1 ? g_iLogicTickCount : -static_cast<int64_t>(g_iLogicTickCount);
    const double t = static_cast<double>(static_cast<int64_t>(slotIndex) * 53731 + n);
    const double half = r.SubType == 1 ? 0.5 : 1.0;
    const double a1 = (t + 55555.0) * 0.048 * half;
    const double a2 = t * 0.0613 * half;
    // Handed back because PlaceOnOrbit pulses the blue of sub-type 1 with the same angle.
    a3 = static_cast<float>((t + 11111.0) * 0.1113 * half);
    const double p = std::sin(a1) * std::cos(a2);
    const double q = std::sin(a1) * std::sin(a2);
    const double s = std::cos(a1);
    // The result has length 1: p, q and s form a unit vector, and turning q and s by a3 keeps it
    // so. PlaceOnOrbit can therefore treat radius and lift as exact reaches.
    w[0] = static_cast<float>(q * std::cos(a3) - s * std::sin(a3));
    w[1] = static_cast<float>(q * std::sin(a3) + s * std::cos(a3));
    w[2] = static_cast<float>(p);
}

void PlaceOnOrbit(RibbonTrail& r, int slotIndex) {
    float w[3], a3 = 0.0f;
    OrbitWave(r, slotIndex, w, a3);
    // The path lies on an ellipsoid: radius is its reach in x and y, lift its reach in z, and
    // height raises its centre over the anchor. Sub-type 0 thus moves between 10 below the anchor
    // and 230 above it.
    float radius = 0.0f, height = 0.0f, lift = 0.0f;
    switch (r.SubType) {
    case 0: case 4: radius = 80.0f, height = 110.0f, lift = 120.0f; break;
    case 9: radius = 80.0f, height = 140.0f, lift = 120.0f; break;
    case 10: radius = 60.0f, height = 50.0f, lift = 60.0f; break;
    case 11: radius = 60.0f, height = 100.0f, lift = 60.0f; break;
    case 1:
        radius = 70.0f, lift = 140.0f;
        SetRibbonLight(r, 0.2f, 0.2f, 0.2f * std::sin(a3) + 0.4f);
        break;
    case 14: radius = 15.0f, lift = 15.0f; break;
    case 16: radius = 20.0f, height = 100.0f, lift = 40.0f; break;
    default: break;  // 15 and 17 sit on their anchor
    }
    r.Position[0] = r.TargetPosition[0] + radius * w[0];
    r.Position[1] = r.TargetPosition[1] + radius * w[1];
    r.Position[2] = r.TargetPosition[2] + height + lift * w[2];
    if (r.SubType == 15 || r.SubType == 17) {
        // Renewed in each update, so these end when Orbit drops them for a lost target or owner,
        // not by age.
        r.LifeTime = 100;
        if (r.SubType == 15) SetRibbonLight(r, r.Target->Alpha, r.Target->Alpha, r.Target->Alpha);
    }
}

// False when the orbit ended this tick.
bool Orbit(RibbonTrail& r, int slotIndex) {
    OBJECT* t = r.Target;
    if (!t || !t->Live) {
        r.LifeTime = 0;
        r.Live = 0;
        return false;
    }
    const int sub = r.SubType;
    if (sub == 10 || sub == 11) {
        // A new random strength from 0.4 to 0.7 in each update makes the light flicker.
        const float s = static_cast<float>(Random() % 4 + 4) * 0.1f;
        LightGroundUnder(r.Position, 1.5f * s, 0.6f * s, 0.6f * s, 1);
        if (Random() % 10 == 0) {
            const float spark[3] = {0.9f + 0.2f * s, 0.5f + 0.2f * s, 0.5f + 0.2f * s};
            SpawnParticle(32049, r.Position, r.Angle, spark, 19, 1.0f, nullptr);
        }
    }
    if (sub == 4 || sub == 9) {
        // Sub-types 4 and 9 last as long as the target has buff 2 or buff 3; their life is renewed
        // until both are gone.
        if (!t->Buffs.IsBuffed(2) && !t->Buffs.IsBuffed(3)) {
            r.LifeTime = 0;
            r.Live = 0;
            return false;
        }
        r.LifeTime = 100;
    }
    // The tail is taken off the old anchor before TargetPosition changes and put on the new one
    // afterwards. Moved past the anchor update, this would subtract the wrong point and the tail
    // would tear away from the head.
    if (CarriesTail(sub)) ShiftTail(r, r.TargetPosition, -1.0f);
    if (sub == 14) {
        const float origin[3] = {0.0f, 0.0f, 0.0f};
        float bone[3] = {0.0f, 0.0f, 0.0f};
        RibbonBonePoint(t, t->Type, 37, origin, false, bone);
        // The bone's point is scaled and placed here. It starts as zero, which stands for the
        // target's own position.
        for (int c = 0; c < 3; ++c) r.TargetPosition[c] = t->Position[c] + t->Scale * bone[c];
    } else if (sub == 15 || sub == 17) {
        if (!t->Owner) {
            r.Live = 0;
            return false;
        }
        // StartPosition holds the owner's place from the last update. The tail moves with the
        // owner while the head sits on the target, so the trail shows the target's path relative
        // to its owner.
        ShiftTail(r, r.StartPosition, -1.0f);
        VectorCopy(t->Owner->Position, r.StartPosition);
        VectorCopy(t->Position, r.TargetPosition);
        ShiftTail(r, r.StartPosition, 1.0f);
    } else {
        TargetPointAbove(r, 10.0f, r.TargetPosition);
    }
    if (CarriesTail(sub)) ShiftTail(r, r.TargetPosition, 1.0f);
    PlaceOnOrbit(r, slotIndex);
    return true;
}

const BoltWalkLook kCharacterBoltLook = {false, {0.4f, 0.4f, 0.4f}, false};

}  // namespace

void CreateOrbitRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // Every orbit is bound to a target; one made without is dropped.
    if (!r.Target) {
        r.Live = 0;
        return;
    }
    // The first update moves the tail from this point to the anchor, so it must already lie at the
    // target; from zero, the tail would jump by the target's whole position.
    VectorCopy(r.Target->Position, r.TargetPosition);
    r.MaxTails = 30;
    switch (r.SubType) {
    case 0: r.TexType = 32229, r.LifeTime = 999999; break;
    case 1:
        r.TexType = 32220, r.LifeTime = 999999;
        SetRibbonLight(r, 0.2f, 0.2f, 0.2f);
        break;
    case 2:
        r.TexType = 32230, r.LifeTime = 20, r.MaxTails = 5;
        SetRibbonLight(r, 1.0f, 0.3f, 0.3f);
        VectorCopy(args.TargetPosition, r.TargetPosition);
        break;
    case 3:
        r.TexType = 32220, r.LifeTime = 999999;
        VectorCopy(r.Target->Light, r.Light);
        // The pitch of -90 sets the local y axis upright, so the column grows vertically.
        r.Angle[0] = -90.0f, r.Angle[1] = r.Angle[2] = 0.0f;
        r.Direction[0] = r.Direction[2] = 0.0f;
        r.Direction[1] = static_cast<float>(Random() % 500);
        r.Velocity = static_cast<float>(Random() % 5 + 5);
        break;
    case 4:
        r.TexType = 32229, r.LifeTime = 10000;
        SetRibbonLight(r, 0.4f, 0.8f, 0.2f);
        break;
    case 5:
    case 6:
    case 7: {
        r.TexType = 32132, r.LifeTime = 60;
        if (r.SubType == 5) SetRibbonLight(r, 1.0f, 1.0f, 0.8f);
        if (r.SubType == 6) SetRibbonLight(r, 1.0f, 0.8f, 1.0f);
        if (r.SubType == 7) SetRibbonLight(r, 0.8f, 1.0f, 1.0f);
        r.FaceMask = 1, r.SkillCounter = 0, r.TailEnabled = 0;
        r.Direction[0] = r.Direction[2] = 0.0f;
        r.Direction[1] = 800.0f;
        VectorCopy(args.TargetPosition, r.StartPosition);
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        float out[3];
        RotateVector(r.Direction, m, out);
        VectorAdd(r.StartPosition, out, r.Position);
        // The pool has laid no segment for these sub-types. With -1 the build below lays segment 0
        // at the head, 800 out from the centre, so Position has to be set first.
        r.NumTails = -1;
        BuildRibbonTail(&r, m, false);
        break;
    }
    case 8: {
        r.TexType = 32002, r.LifeTime = 40;
        SetRibbonLight(r, 0.5f, 0.5f, 0.5f);
        r.FaceMask = 1, r.TailEnabled = 0;
        r.Direction[0] = r.Direction[2] = 0.0f;
        r.Direction[1] = -40.0f;
        VectorCopy(args.TargetPosition, r.StartPosition);
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        float out[3];
        RotateVector(r.Direction, m, out);
        VectorAdd(r.StartPosition, out, r.Position);
        break;
    }
    case 10:
        r.TexType = 32324, r.LifeTime = 10000;
        SetRibbonLight(r, 1.0f, 0.6f, 0.6f);
        break;
    case 14: r.TexType = 32002, r.LifeTime = 100; break;
    case 15:
    case 17:
        r.TexType = 32220, r.LifeTime = 100, r.MaxTails = 20;
        if (r.SubType == 15)
            SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        else
            SetRibbonLight(r, 0.7f, 0.2f, 1.0f);
        // Orbit subtracts this point in the first update, so it must be the owner's place at
        // creation.
        if (r.Target->Owner) VectorCopy(r.Target->Owner->Position, r.StartPosition);
        break;
    case 16:
        r.TexType = 32002, r.LifeTime = 100;
        SetRibbonLight(r, 1.0f, 1.0f, 0.0f);
        break;
    // Sub-types 9 and 11 have no values of their own; SwitchByMount turns 4 and 10 into them, and
    // these keep what they were created with.
    default: break;
    }
    r.Width = args.Width;
}

bool UpdateOrbitRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    // Runs before the dispatch, so a change of mount affects the height in this same update.
    SwitchByMount(r);
    // The others cope with a missing target themselves: 2 stays in place, 4 is ended by Orbit, and
    // 5 to 8 move around StartPosition without reading it.
    const bool boundToTarget = r.SubType == 3 || r.SubType < 2 || r.SubType > 8;
    if (boundToTarget && !r.Target) {
        r.Live = 0;
        return false;
    }
    switch (r.SubType) {
    case 2: ClosingIn(r, slotIndex); return true;
    case 3: return Column(r);
    case 5:
    case 6:
    case 7: Spiral(r); return true;
    case 8: Ring(r); return true;
    default: return Orbit(r, slotIndex);
    }
}

void CreateCharacterBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs&) {
    RibbonTrail& r = *ribbon;
    SetRibbonRun(r, 50.0f, 20, 50);
    r.TexScroll = 1;
    static const float kColours[8][3] = {{0.7f, 1.0f, 0.7f}, {1.0f, 0.6f, 0.6f}, {0.7f, 0.7f, 1.0f},
                                         {0.9f, 0.9f, 0.3f}, {0.1f, 0.8f, 0.1f}, {1.0f, 0.3f, 0.2f},
                                         {0.2f, 0.3f, 1.0f}, {0.8f, 0.8f, 0.1f}};
    // Leaves before the colour table is indexed. Such a bolt keeps the light it was given and its
    // type number as texture.
    if (r.SubType < 0 || r.SubType > 7) return;
    r.TexType = r.SubType < 4 ? 32134 : 32236;
    VectorCopy(kColours[r.SubType], r.Light);
}

bool UpdateCharacterBoltRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    WalkBolt(*ribbon, 0, kCharacterBoltLook);
    return true;
}
