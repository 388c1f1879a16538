// The spirit joint ribbons (types 32220 and 32284): homing spirits, sparks, flames, columns and whirls.
#include "effects/ribbons/ribbon_spirit_joints.h"

#include <cmath>

#include "assets/sound_effects.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "effects/wave_noise.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Sets up and moves the spirit ribbons, with SubType choosing the behaviour.
// CreateSpiritJointRibbon fills in speed, life, tail length, blending and light;
// UpdateSpiritJointRibbon then hands each call to the matching helper, which steers the ribbon and
// spawns its sprites and particles. State between calls lives in the record, and some fields
// change meaning by subtype: TargetKey can be a swing or a growing radius, StartPosition a spawn
// point or a bolt's step. Creation must therefore run before any update, with the same SubType. An
// update returns false only after a helper has cleared Live.
constexpr uint16_t kSiegeProtectedTile = 0x100;

// Skill index 0 gives blue and 1 gives grey; any other index takes the colour passed in, which
// lets a caller keep the present light by passing it back.
void LightBySkill(RibbonTrail& r, float otherRed, float otherGreen, float otherBlue) {
    if (r.SkillIndex == 0)
        SetRibbonLight(r, 0.3f, 0.3f, 1.0f);
    else if (r.SkillIndex == 1)
        SetRibbonLight(r, 0.5f, 0.5f, 0.5f);
    else
        SetRibbonLight(r, otherRed, otherGreen, otherBlue);
}

// The bolt: nine segments from the creation point toward the target point, laid at once.
void LayBolt(RibbonTrail& r, const float* targetPosition) {
    // StartPosition holds the step here, not a start. With 10 tails and a target 500 units away
    // the step is 50. MaxTails must be set before the call, since it is the divisor.
    VectorCopy(targetPosition, r.TargetPosition);
    for (int c = 0; c < 3; ++c)
        r.StartPosition[c] = (r.TargetPosition[c] - r.Position[c]) / static_cast<float>(r.MaxTails);
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < r.MaxTails - 1; ++i) {
        // Moves before laying, so the crosses stand at 50 to 450 in that example and none is laid
        // at the creation point.
        VectorAdd(r.Position, r.StartPosition, r.Position);
        BuildRibbonTail(&r, m, false);
    }
    // The tenth step is a direct copy, which puts the ribbon exactly on the target without
    // rounding drift.
    VectorCopy(r.TargetPosition, r.Position);
}

// A wide carrier brings the ring effect that it then moves; the effect is held as the ribbon's target.
void StartRing(RibbonTrail& r) {
    const float scale = r.Width / 70.0f;
    // A width of 70 is scale 1, so carriers narrower than 63 get no ring and keep the target they
    // had. RingCarrier frees a ribbon that has no live target.
    if (scale < 0.9f) return;
    const float light[3] = {0.0f, 0.0f, 0.1f};
    // The spawn can yield null; Target is replaced only when there is a ring to hold.
    if (OBJECT* ring = SpawnHeldEffect(EFFECT_SUMMON_STORM, r.Position, r.Angle, light, 1, nullptr, -1, 0, 0, 0, scale, -1)) {
        r.Target = ring;
        NoteRibbonTarget(&r);
    }
}

void Wander(RibbonTrail& r) {
    // Direction acts as a turning speed, not a heading: a random push is added, applied to the
    // angle, then damped. Pushes of at most 3.2 with damping 0.6 keep the pitch change within 8
    // per call once settled; yaw, with 12.8 and 0.8, stays within 64.
    r.Direction[0] += static_cast<float>(Random() % 32 - 16) * 0.2f;
    r.Direction[2] += static_cast<float>(Random() % 32 - 16) * 0.8f;
    r.Angle[0] += r.Direction[0];
    r.Angle[2] += r.Direction[2];
    r.Direction[0] *= 0.6f;
    r.Direction[2] *= 0.8f;
}

// Compares addresses, so it holds only for the local hero's own object. The null test comes first
// because the address is taken through g_pHero.
bool HeroIsTarget(const RibbonTrail& r) { return g_pHero && r.Target == &g_pHero->Object; }

void HomingSpirit(RibbonTrail& r, const RibbonRunStart& start) {
    // The width doubles as a marker: only spirits created with exactly this width carry the beam
    // and strike, the others just fly.
    if (r.Width == SPIRIT_STRIKE_WIDTH) {
        SpawnEffect(EFFECT_BEAM, r.Position, r.Angle, r.Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
        // During a siege a protected tile stops the spirit: its speed drops to zero, a life of 49
        // is cut to 9, and the return skips both the attack and the steering.
        if (IsCastleSiegeInProgress() && (GetTerrainAttributeAt(r.Position[0], r.Position[1]) & kSiegeProtectedTile)) {
            r.Velocity = 0.0f;
            r.LifeTime /= 5;
            return;
        }
        // Strikes on every 15th tick of life, such as 45, 30 and 15, and only when the local hero
        // is the target.
        if (r.LifeTime % 15 == 0 && HeroIsTarget(r)) {
            // The skill counter is the buffer the new magic serial lands in; the caster's serial closes the frame.
            RequestAreaAttack(r.SkillIndex, r.Position, SPIRIT_STRIKE_RANGE, &r.SkillCounter, r.TargetKey, r.Serial);
        }
    }
    TargetPointAbove(r, 80.0f, r.TargetPosition);
    // Aiming comes before Wander, so the random drift is added on top of the turn and the path
    // weaves instead of running straight.
    FaceTarget(r.Position, r.Angle, r.TargetPosition, 10.0f);
    // Set once within two steps of the target, 140 units at a speed of 70, and not cleared here.
    if (!r.Arrived && start.Distance <= 2.0f * r.Velocity) r.Arrived = 1;
    Wander(r);
    const float ground = GetTerrainHeight(r.Position[0], r.Position[1]);
    // Keeps the flight between 100 and 400 units above the ground. Outside that band the pitch is
    // fixed and its drift cleared, overriding both the aim and the wandering.
    if (r.Position[2] < ground + 100.0f) {
        r.Direction[0] = 0.0f;
        r.Angle[0] = -5.0f;
    } else if (r.Position[2] > ground + 400.0f) {
        r.Direction[0] = 0.0f;
        r.Angle[0] = 5.0f;
    }
    // Above 1 for most of the life, so the visible fade falls in the last ten ticks: a LifeTime of
    // 5 gives 0.5.
    const float glow = 0.1f * static_cast<float>(r.LifeTime);
    SetRibbonLight(r, glow, glow, glow);
    // Negative light, from -0.04 to -0.07, darkens the ground under the spirit.
    const float dark = -static_cast<float>(Random() % 4 + 4) * 0.01f;
    LightGroundUnder(r.Position, dark, dark, dark, 4);
}

void Flare(RibbonTrail& r, int slotIndex) {
    float size = 3.0f;
    float light[3] = {r.Light[0], r.Light[1], r.Light[2]};
    // Subtype 3 stays in this branch for its whole life, drifting on wave noise and showing a
    // fixed orange instead of its own light.
    if (r.SubType == 3 || r.LifeTime > 28) {
        float n[3];
        GetWaveNoiseVector(slotIndex, n, 1.0f);
        for (int c = 0; c < 3; ++c) r.Position[c] += 50.0f * n[c];
        light[0] = 1.0f, light[1] = 0.5f, light[2] = 0.1f;
    } else if (r.Target) {
        // On about half the calls the pitch steps 20 toward -90 and overshoots: -60 goes to -80,
        // -100, then back to -80.
        if (Random() % 2 == 0) r.Angle[0] += r.Angle[0] < -90.0f ? 20.0f : -20.0f;
        float aim[3];
        // Aims at a random spot from -70 to +79 around the target, so flares on the same target
        // spread out.
        aim[0] = r.Target->Position[0] + static_cast<float>(Random() % 150 - 70);
        aim[1] = r.Target->Position[1] + static_cast<float>(Random() % 150 - 70);
        aim[2] = r.Target->Position[2] + 50.0f;
        // The limit passed for the turn grows with speed: 20 at a speed of 40, 30 at 50.
        const float d = FaceTarget(r.Position, r.Angle, aim, r.Velocity - 20.0f);
        // Gains 1 per call and is pulled back to 50 once above it, so the speed never settles
        // beyond 51.
        r.Velocity = r.Velocity > 50.0f ? 50.0f : r.Velocity + 1.0f;
        // Costs extra life near the target, so a flare that has arrived burns out sooner.
        if (d < 50.0f) --r.LifeTime;
        if (r.LifeTime < 10) DimRibbonLight(r, 1.2f);
        VectorCopy(r.Light, light);
        // The integer division makes the size drop in steps: 6 at a life of 20, 4 from 19 to 10, 2
        // below 10.
        size = static_cast<float>(r.LifeTime / 10 * 2 + 2);
    }
    RibbonSprite(32002, r.Position, size, light, r.Target, static_cast<float>(Random() % 360));
    RibbonSprite(32114, r.Position, size / 2.0f, light, r.Target, static_cast<float>(Random() % 360));
}

void FlyingFlame(RibbonTrail& r) {
    float light[3] = {1.0f, 1.0f, 1.0f};
    switch (r.SubType) {
    case 2: light[0] = 1.0f, light[1] = 0.5f, light[2] = 0.1f; break;
    case 21: light[0] = 0.1f, light[1] = 0.5f, light[2] = 1.0f; break;
    case 6:
    case 7:
        // Same blue and grey as LightBySkill, applied to the sprites; other skill indices stay
        // white.
        if (r.SkillIndex == 0) light[0] = 0.3f, light[1] = 0.3f;
        if (r.SkillIndex == 1) light[0] = light[1] = light[2] = 0.5f;
        break;
    default: break;
    }
    // In the last ticks the sprites switch from the colours above to the ribbon's own dimming
    // light, so both fade together.
    if (r.LifeTime < 10) {
        DimRibbonLight(r, 1.2f);
        VectorCopy(r.Light, light);
    } else if (r.LifeTime == 19 && (r.SubType == 2 || r.SubType == 21)) {
        const float yaw = static_cast<float>(Random() % 360);
        float p[3];
        // Scatters the extra ribbon up to 100 units around the spawn point, not the current
        // position, and starts it 200 lower. Life passes 19 just once, so it appears a single
        // time.
        p[0] = r.StartPosition[0] + static_cast<float>(Random() % 200 - 100);
        p[1] = r.StartPosition[1] + static_cast<float>(Random() % 200 - 100);
        p[2] = r.StartPosition[2] - 200.0f;
        const float angle[3] = {0.0f, 0.0f, yaw};
        if (r.SubType == 2) SpawnRibbon(32131, p, p, angle, 2, nullptr, 40.0f, -1, 0, 0, -1, nullptr, -1);
    }
    // Integer steps make the sprite grow by 1 every five ticks: 0 at a life of 20, 1 at 15, 3 at
    // 5. Subtypes 22 and 23 add this to the ribbon's width, the others to 4.
    const int grown = (20 - r.LifeTime) / 5;
    const bool flame = r.SubType == 22 || r.SubType == 23;
    const float scale = static_cast<float>(grown) + (flame ? r.Width : 4.0f);
    RibbonSprite(flame ? 32077 : 32002, r.Position, scale, light, r.Target, static_cast<float>(Random() % 360));
    r.Velocity += 5.0f;
}

// Whirl that carries its target along; the heading is fed to sin and cos as it stands.
void Whirl(RibbonTrail& r) {
    // TargetKey is a running counter: 30 more per call makes k grow by 3, so the step of k + 30
    // units gets longer with each call.
    r.TargetKey = static_cast<int16_t>(r.TargetKey + 30);
    const float k = 0.1f * static_cast<float>(r.TargetKey);
    const float s = std::sin(r.Angle[2]);
    const float c = std::cos(r.Angle[2]);
    if (r.LifeTime < 35) {
        const float p0[3] = {r.Position[0], r.Position[1], r.Position[2]};
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnParticle(32071, p0, r.Angle, white, 7, 1.0f, nullptr);
        if (Random() % 2 == 0) {
            // Placed on the side away from the movement while k is below 40 and ahead of it
            // afterwards, at a fixed height of 350.
            const float p[3] = {r.Position[0] - s * (40.0f - k), r.Position[1] + c * (40.0f - k), 350.0f};
            for (int i = 0; i < 2; ++i) {
                const float angle[3] = {0.0f, 0.0f, 3.0f * static_cast<float>(i)};
                SpawnRibbon(32220, p, p, angle, 14, nullptr, 0.9f, -1, 0, 0, -1, nullptr, -1);
            }
        }
        if (OBJECT* t = r.Target) {
            t->Angle[0] = 0.0f;
            // Leaves Alpha alone in the target's last five ticks, so a fade at its end is not
            // overridden.
            if (EffectLifeTime(t) > 5) t->Alpha = 1.0f;
            // Uses the same offset that the ribbon itself moves by below, so target and ribbon
            // stand on the same point when the call ends.
            t->Position[0] = r.Position[0] + s * (k + 30.0f);
            t->Position[1] = r.Position[1] - c * (k + 30.0f);
            t->Position[2] = r.Position[2];
            t->Angle[1] = 0.0f;
        }
    }
    r.Position[0] += s * (k + 30.0f);
    r.Position[1] -= c * (k + 30.0f);
}

void SwingingColumn(RibbonTrail& r) {
    r.Velocity += 3.0f;
    // Reset on each call, so that TargetKey holds the whole swing and the tilt does not pile up.
    r.Angle[0] = -90.0f;
    // Six ticks of +6 and six of -6 cancel out, so over 12 ticks the tilt sweeps 36 and returns to
    // where it was.
    const int swing = r.LifeTime % 12 <= 5 ? 6 : -6;
    r.TargetKey = static_cast<int16_t>(r.TargetKey + swing);
    r.Angle[0] -= static_cast<float>(r.TargetKey);
    r.Angle[2] += 10.0f;
    if (OBJECT* t = r.Target) {
        if (EffectLifeTime(t) > 5) t->Alpha = 1.0f;
        VectorCopy(r.Position, t->Position);
    }
    const float p[3] = {r.Position[0], r.Position[1], r.Position[2]};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(32101, p, r.Angle, white, 19, 7.0f, nullptr);
}

// False when it freed the ribbon.
bool RingCarrier(RibbonTrail& r) {
    // The ribbon exists to move its ring: when that is gone or was never made, the slot is given
    // back.
    if (!r.Target || !r.Target->Live) {
        r.Live = 0;
        return false;
    }
    // Steers by the stored point, because Target is the ring being carried and not something to
    // chase.
    const float aim[3] = {r.TargetPosition[0], r.TargetPosition[1], r.TargetPosition[2] + 80.0f};
    FaceTarget(r.Position, r.Angle, aim, 5.0f);
    Wander(r);
    float v = 1.0f;
    // Fades in over the first 15 ticks and out over the last 30: a life of 160 gives 0, 150 gives
    // 0.67, 145 down to 30 gives 1, and 15 gives 0.5.
    if (r.LifeTime <= 29)
        v = static_cast<float>(r.LifeTime) / 30.0f;
    else if (r.LifeTime >= 145)
        v = static_cast<float>(160 - r.LifeTime) / 15.0f;
    SetRibbonLight(r, 0.7f * v, 0.7f * v, 0.9f * v);
    // Copied last, so the ring takes the angle just steered.
    VectorCopy(r.Position, r.Target->Position);
    VectorCopy(r.Angle, r.Target->Angle);
    return true;
}

// False when it freed the ribbon.
bool Firework(RibbonTrail& r) {
    if (r.LifeTime > 9) {
        // Climbs with a sideways jitter of -8 to 7 and widens by 3 per call.
        r.Position[0] += static_cast<float>(Random() % 16 - 8);
        r.Position[1] += static_cast<float>(Random() % 16 - 8);
        r.Position[2] += r.Velocity;
        r.Width += 3.0f;
    } else {
        DimRibbonLight(r, 1.45f);
        // Frees the ribbon as soon as its red is faint, even if life remains. The return comes
        // before the sprites, so none are drawn for a freed ribbon.
        if (r.Light[0] < 0.2f) {
            r.Live = 0;
            return false;
        }
    }
    RibbonSprite(32002, r.Position, 0.5f, r.Light, r.Target, 0.0f);
    RibbonSprite(32258, r.Position, 0.15f, r.Light, r.Target, 0.0f);
    // The burst moves the rocket to its shock ring, where the fading flare then shows.
    if (r.LifeTime == 10)
        if (OBJECT* burst = SpawnHeldEffect(EFFECT_FIREWORK_BURST, r.Position, r.Angle, r.Light, r.SkillIndex,
                                            nullptr, -1, 0, 0, 0, 0.0f, -1))
            VectorCopy(EffectStartPosition(burst), r.Position);
    return true;
}

}  // namespace

void CreateSpiritJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    const bool second = r.Type == 32284;
    // Subtractive in the renderer's SetBlend; the cases below override it where a ribbon should
    // glow instead.
    r.BlendMode = 3;
    switch (r.SubType) {
    case 0:
        SetRibbonRun(r, 70.0f, 49, 6);
        // Without hero attributes the counter starts at 0.
        r.SkillCounter = g_HeroAttributes ? g_HeroAttributes->releaseCounter : 0;
        break;
    case 1:
        SetRibbonRun(r, 70.0f, 49, 6);
        PlaySoundEffect(62, nullptr, 0);
        break;
    case 2:
    case 21:
        r.BlendMode = 1;
        r.FaceMask = 2;
        SetRibbonRun(r, 50.0f, 20, 3);
        SetRibbonLight(r, 0.5f, 0.5f, 0.5f);
        // FlyingFlame scatters its extra ribbon around this point.
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 3:
        r.BlendMode = second ? 3 : 1;
        SetRibbonRun(r, 140.0f, 49, 10);
        if (second)
            SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        else
            SetRibbonLight(r, 1.0f, 0.5f, 0.1f);
        break;
    case 4:
        r.BlendMode = 1;
        SetRibbonRun(r, 0.0f, 0, 10);
        SetRibbonLight(r, 0.3f, 0.3f, 1.0f);
        r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
        // Runs after the tail length is set and the angles are cleared, because LayBolt uses both.
        LayBolt(r, args.TargetPosition);
        break;
    case 6:
    case 7:
        r.BlendMode = r.SubType == 6 ? 1 : 3;
        // A FaceMask of 0 makes RenderRibbons skip the ribbon, so subtype 7 shows only the sprites
        // that its update makes.
        r.FaceMask = r.SubType == 6 ? 2 : 0;
        SetRibbonRun(r, r.SubType == 6 && r.SkillIndex != 1 ? 50.0f : 10.0f, 20, 5);
        LightBySkill(r, r.Light[0], r.Light[1], r.Light[2]);
        if (r.SubType == 6) {
            // A die from 0 to 4: only one in five of these ribbons keeps its tail, the rest fly as
            // sprites.
            r.TargetKey = static_cast<int16_t>(Random() % 5);
            if (r.TargetKey != 0) r.TailEnabled = 0;
        }
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 8: SetRibbonRun(r, 0.0f, 49, 15); break;
    case 9:
    case 25:
        r.FaceMask = r.SubType == 9 ? 2 : r.FaceMask;
        r.BlendMode = r.SubType == 9 ? 3 : 1;
        if (r.SubType == 9) {
            SetRibbonRun(r, 10.0f, 20, 15);
            SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        } else {
            // A life of 26 gives Firework its climb down to tick 10, where it bursts.
            SetRibbonRun(r, 9.0f, 26, 30);
            SetRibbonLight(r, 0.9f, 0.8f, 1.0f);
            r.TexType = 32113;
        }
        r.Angle[0] = -90.0f, r.Angle[1] = r.Angle[2] = 0.0f;
        r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 12: SetRibbonRun(r, 0.0f, 30, 1); break;
    case 13:
        r.BlendMode = second ? 3 : 1;
        SetRibbonRun(r, 40.0f, 20, 10);
        SetRibbonLight(r, 1.0f, 0.6f, 0.4f);
        break;
    case 14:
        SetRibbonRun(r, 0.0f, 10, 1);
        // The update takes 2 off per call, so the pitch is level after ten calls.
        r.Angle[0] = 20.0f;
        break;
    case 15: SetRibbonRun(r, 0.0f, 20, 1); break;
    case 16: SetRibbonRun(r, 0.0f, 50, 1); break;
    case 18:
        r.BlendMode = second ? 1 : 3;
        SetRibbonRun(r, 50.0f, 39, 15);
        SetRibbonLight(r, 0.7f, 0.7f, 0.7f);
        break;
    case 22:
    case 23:
        r.BlendMode = r.SubType == 22 ? 1 : 3;
        r.FaceMask = r.SubType == 22 ? 2 : 0;
        SetRibbonRun(r, r.SubType == 22 ? 60.0f : 10.0f, 20, 0);
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 24:
        r.BlendMode = 1;
        r.FaceMask = 2;
        // RingCarrier's fade is worked out from this life of 160; a change here must be matched
        // there.
        SetRibbonRun(r, 10.0f, 160, 40);
        // Starts black because the fade-in begins at zero.
        SetRibbonLight(r, 0.0f, 0.0f, 0.0f);
        // Scattered before StartRing, so the ring is created at the shifted position.
        r.Position[0] += static_cast<float>(Random() % 300 - 150);
        r.Position[1] += static_cast<float>(Random() % 300 - 150);
        StartRing(r);
        break;
    default: break;
    }
}

// False tells the caller that the ribbon was freed during the call; only subtypes 24 and 25 can
// return it.
bool UpdateSpiritJointRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t, const RibbonRunStart& start) {
    RibbonTrail& r = *ribbon;
    switch (r.SubType) {
    case 0: HomingSpirit(r, start); break;
    case 1: {
        const float light[3] = {0.8f, 0.4f, 1.0f};
        RibbonSprite(32002, r.Position, 4.0f, light, r.Target, static_cast<float>(Random() % 360));
        break;
    }
    case 3:
    case 13: Flare(r, slotIndex); break;
    case 2:
    case 6:
    case 7:
    case 21:
    case 22:
    case 23: FlyingFlame(r); break;
    case 8:
        // Slow at a fixed pitch until tick 42, then a fast curve: the pitch jumps from 110 to 180
        // and gains 2 to 4 in that same call, continuing until it has passed 360.
        if (r.LifeTime > 41) {
            r.Velocity = 10.0f;
            r.Angle[0] = 110.0f;
        } else {
            r.Velocity = 50.0f;
            if (r.Angle[0] <= 180.0f) r.Angle[0] = 180.0f;
            if (r.Angle[0] <= 360.0f) r.Angle[0] += static_cast<float>(Random() % 3 + 2);
        }
        break;
    case 9:
        r.Position[0] += static_cast<float>(Random() % 10 - 5);
        r.Position[1] += static_cast<float>(Random() % 10 - 5);
        // Moves before speeding up, so from a speed of 10 the climbs are 10, 11, 12 and so on.
        r.Position[2] += r.Velocity;
        r.Velocity += 1.0f;
        if (r.LifeTime <= 9) DimRibbonLight(r, 1.15f);
        break;
    case 12: {
        const float p[3] = {r.Position[0], r.Position[1], r.Position[2]};
        const float ember[3] = {1.0f, 0.2f, 0.1f};
        const float white[3] = {1.0f, 1.0f, 1.0f};
        // Scale from 0.48 to 0.79.
        SpawnParticle(32104, p, r.Angle, ember, 0, static_cast<float>(Random() % 32 + 48) * 0.01f, nullptr);
        SpawnParticle(32072, p, r.Angle, white, 6, 0.6f, nullptr);
        break;
    }
    case 14: {
        r.Angle[0] -= 2.0f;
        const int pick = Random() % 5;
        // One particle in five is 32288, two are 32289 and two are 32290; the first two textures
        // use particle subtype 2, the last uses 4.
        const int texture = pick == 0 ? 32288 : pick <= 2 ? 32289 : 32290;
        SpawnParticle(texture, r.Position, r.Angle, r.Light, pick <= 2 ? 2 : 4, 1.0f, nullptr);
        break;
    }
    case 15: Whirl(r); break;
    case 16:
        // The heading goes to cos and sin as it stands, as for the whirl.
        r.Angle[0] = static_cast<float>(r.LifeTime);
        SpawnParticle(32290, r.Position, r.Angle, r.Light, 4, 1.0f, nullptr);
        r.Position[0] += std::cos(r.Angle[2]) * 30.0f;
        r.Position[1] += std::sin(r.Angle[2]) * 30.0f;
        break;
    case 18: SwingingColumn(r); break;
    case 24: return RingCarrier(r);
    case 25: return Firework(r);
    default: break;
    }
    return true;
}
