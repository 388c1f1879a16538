// Falling sheets, spray, droplets, foam, vapour and drops of water (32286 to 32290, 32300, 32214).
#include <cmath>

#include "assets/sound_effects.h"
#include "core/scene_state.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

void Rot(Particle& p) { p.Rotation = RandomFloat(360); }
void Grey(Particle& p, float l) { SetParticleLight(p, l, l, l); }

// x and y each take one draw of rand() % n − n / 2, then z one of rand() % zn + zLow.
void JitterXY(Particle& p, int n) {
    p.Position[0] += RandomFloat(n) - static_cast<float>(n / 2);
    p.Position[1] += RandomFloat(n) - static_cast<float>(n / 2);
}

void JitterZ(Particle& p, int n, float low) { p.Position[2] += RandomFloat(n) + low; }

void Falling(Particle& p, float scale, int extra) {
    p.Velocity[2] = -(RandomFloat(5) + static_cast<float>(extra));
    p.Scale = scale;
}

void CreateSheet(Particle& p, float scale) {
    p.LifeTime = 30;
    Rot(p);
    p.Velocity[2] = -(RandomFloat(5) + 7.0f);
    Grey(p, 0.2f);
    switch (p.SubType) {
    case 0: p.Scale = 1.6f; break;
    case 1:
        p.Scale = (RandomFloat(20) + 80.0f) * 0.01f;
        p.TexType = 32148;
        break;
    case 2: p.Scale = 1.6f + scale; break;
    default: break;
    }
}

// Brightens by 1.1 while more than 20 ticks are left, dims by 1.2 below the given threshold.
void BrightenThenDim(Particle& p, int dimBelow) {
    // From the threshold up to 20 neither branch applies and the light holds still: with dimBelow
    // 5, a LifeTime of 5 to 20 is steady and 4 dims.
    if (p.LifeTime < dimBelow) DivideParticleLight(p, 1.2f);
    else if (p.LifeTime > 20) ScaleParticleLight(p, 1.1f);
}

void UpdateSheet(Particle& p) {
    p.Scale -= 0.005f;
    BrightenThenDim(p, 5);
    p.Velocity[2] += 0.1f;
    // The corrections outweigh the common steps above: sub-type 1 grows by a net 0.005 and falls
    // faster by a net 0.3 per tick, where the other sheets shrink and slow down.
    if (p.SubType == 1) {
        p.Rotation += 1.0f;
        p.Scale += 0.01f;
        p.Velocity[2] -= 0.4f;
    }
}

// Works in two passes: life, size, speed, light and a jittered place for all, then a second switch
// that overrides part of them. Sub-types 2 and 6 are settled in the first pass, since the switch
// has no case for them.
void CreateSpray(Particle& p, float scale, const float light[3]) {
    p.LifeTime = 30;
    Rot(p);
    if (p.SubType == 2) {
        p.LifeTime = 40;
        p.Scale = (RandomFloat(6) + 6.0f) * 0.1f + scale;
    } else if (p.SubType == 6) {
        p.LifeTime = Random() % 50 + 20;
        p.Gravity = RandomFloat(20) + 10.0f;
        p.Scale = scale * 0.2f;
        // Taken before the jitter below. UpdateSpray puts sub-type 6 back on this point, so its x
        // and y stay at the exact spawn point from the first update on.
        for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
    } else {
        p.Scale = (RandomFloat(6) + 6.0f) * 0.1f;
    }
    p.Velocity[2] = -(RandomFloat(3) + 3.0f);
    Grey(p, g_iSceneState == 4 ? 0.25f : 0.4f);
    JitterXY(p, 20);
    p.Position[2] += RandomFloat(40) - 20.0f;
    switch (p.SubType) {
    case 1:
        SetParticleLight(p, 0.0f, 0.4f, 0.4f);
        p.LifeTime = 50;
        p.Velocity[2] = -(RandomFloat(3) + 3.0f);
        break;
    case 3:
        p.TexType = 32004;
        for (int c = 0; c < 3; ++c) p.Light[c] = light[c];
        p.LifeTime = 12;
        Rot(p);
        p.Scale = (RandomFloat(3) + 3.0f) * 0.18f;
        p.Velocity[2] = 2.0f;
        JitterXY(p, 20);
        p.Position[2] += RandomFloat(40) - 20.0f;
        break;
    case 4:
        p.LifeTime = 70;
        p.Scale = (RandomFloat(6) + 6.0f) * 0.1f + scale;
        break;
    case 5:
        p.LifeTime = 40;
        Rot(p);
        p.Gravity = RandomFloat(2) + 2.0f;
        p.Scale = (RandomFloat(6) + 6.0f) * 0.1f + scale;
        p.Velocity[0] = -(RandomFloat(2) + 2.0f);
        p.Velocity[1] = -(RandomFloat(2) + 2.0f);
        p.Velocity[2] = RandomFloat(2) + 1.0f;
        JitterXY(p, 60);
        JitterZ(p, 10, 0.0f);
        break;
    case 11:
        p.LifeTime = 30;
        p.Velocity[2] = RandomFloat(5) + 5.0f;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.05f * scale;
        break;
    default: break;
    }
}

void UpdateSpray(Particle& p) {
    // Leaves early because the common path redraws the sideways velocity on each tick, which would
    // wipe out the drift chosen at creation.
    if (p.SubType == 5) {
        p.Scale += 0.03f;
        p.Velocity[2] += 0.1f;
        p.Position[0] += p.Velocity[0];
        p.Position[1] += p.Velocity[1];
        p.Position[2] += p.Gravity + p.Velocity[2];
        DivideParticleLight(p, 1.1f);
        return;
    }
    p.Scale += 0.03f;
    p.Velocity[0] = (RandomFloat(20) - 10.0f) * 0.1f;
    p.Velocity[1] = (RandomFloat(20) - 10.0f) * 0.1f;
    p.Velocity[2] += 0.1f;
    if (p.LifeTime < 10) DivideParticleLight(p, 1.1f);
    switch (p.SubType) {
    case 1: DivideParticleLight(p, 1.05f); break;
    case 3: p.Scale -= 0.038f; p.Velocity[2] -= 0.02f; DivideParticleLight(p, 1.02f); break;
    case 4: p.Rotation -= 1.1f; break;
    case 6:
        // The division is whole, so the push falls in steps: 15 plus the draw at LifeTime 50, 1.5
        // at 5, nothing but the draw below 5.
        p.Gravity += RandomFloat(5) + static_cast<float>(p.LifeTime / 5) * 1.5f;
        p.Rotation += 50.0f;
        // Zero life would divide by zero. The growth speeds up towards the end: 0.1 at LifeTime
        // 20, 1.0 at 2.
        if (p.LifeTime > 0) p.Scale += 2.0f / static_cast<float>(p.LifeTime);
        p.Light[0] *= 0.8f, p.Light[1] *= 0.77f, p.Light[2] *= 0.77f;
        // Position is rebuilt from StartPosition on each tick, which discards any other movement.
        // The start climbs by 10 to 14 and Gravity, itself growing, is added on top as a height
        // offset rather than a speed.
        for (int c = 0; c < 3; ++c) p.Position[c] = p.StartPosition[c];
        p.StartPosition[2] += RandomFloat(5) + 10.0f;
        p.Position[2] = p.StartPosition[2] + p.Gravity;
        break;
    default: break;
    }
}

// Sub-types 5, 6 and 15 open alike: a fall speed and a place 50 below the spawn point.
void OpenSinking(Particle& p, float scale) {
    p.LifeTime = 20;
    // Gravity is 0 to 1.98 here; UpdateDroplet subtracts it from the height for 5 and 15 and adds
    // it for 6, so the same opening sinks or rises.
    p.Gravity = RandomFloat(100) / 100.0f * 2.0f;
    p.Scale = (RandomFloat(10) + 10.0f) * 0.02f + scale;
    Rot(p);
    JitterXY(p, 40);
    p.Position[2] -= 50.0f;
}

// Returns whether the droplet still takes the common spread of step 3.
bool OpenDroplet(Particle& p, float scale) {
    Rot(p);
    p.Scale = (RandomFloat(10) + 10.0f) * 0.02f;
    switch (p.SubType) {
    case 4:
        p.LifeTime = 20;
        p.Velocity[2] = RandomFloat(5) + 2.0f;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.02f + scale;
        return true;
    case 5: case 6: case 15: OpenSinking(p, scale); return false;
    case 7:
        p.LifeTime = 60;
        p.Velocity[2] = RandomFloat(4) * 0.1f + 0.8f;
        // Multiplies the default of 0.2 to 0.38 set ahead of the switch by 0.3 to 0.48, which
        // gives about 0.06 to 0.18; the caller's scale has no part in it.
        p.Scale = (RandomFloat(10) + 15.0f) * p.Scale * 0.02f;
        Rot(p);
        p.Position[0] += RandomFloat(18) - 9.0f;
        p.Position[2] += RandomFloat(18) - 9.0f;
        return false;
    case 8:
        p.LifeTime = 30;
        p.Velocity[2] = RandomFloat(5) + 5.0f;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.05f;
        return true;
    case 9:
        p.LifeTime = 30;
        p.Velocity[2] = RandomFloat(5) + 2.0f;
        p.Scale = (RandomFloat(5) + 5.0f) * 0.05f + scale;
        return true;
    case 10:
        p.LifeTime = 20;
        p.Gravity = RandomFloat(200) / 100.0f + 2.0f;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.02f + scale;
        Rot(p);
        p.Velocity[0] = -(RandomFloat(2) + 1.0f);
        p.Velocity[1] = -(RandomFloat(2) + 2.0f);
        return true;
    case 11: {
        p.LifeTime = 20;
        p.Scale = (RandomFloat(10) - 5.0f) * 0.05f + scale;
        Rot(p);
        // A heading in degrees, 105 to 194 past the spawn angle, with a speed of 5 along it. Dash
        // reads the same Angle[2] as radians, so a sub-type cannot move from one routine to the
        // other without converting its angle.
        const float yaw[3] = {0.0f, 0.0f, p.Angle[2] + 150.0f + RandomFloat(90) - 45.0f};
        SetTurnedVelocity(p, yaw, 0.0f, 5.0f, 0.0f);
        return false;
    }
    case 13:
        p.LifeTime = 30;
        p.Scale = scale;
        Rot(p);
        p.Gravity = RandomFloat(10) * 0.1f + 2.5f;
        return false;
    case 14:
        p.LifeTime = 30;
        p.Velocity[2] = RandomFloat(5) + 5.0f;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.05f * scale;
        return true;
    default: return true;
    }
}

// 2 (and 32290's 4): a short dash along the stored angle taken as radians, climbing.
void OpenDash(Particle& p, float scale, float scaleStep) {
    p.LifeTime = 6;
    // The first stored angle is not a rotation here but extra climb: an Angle[0] of 10 adds 12 to
    // the draw of 0 to 3.96.
    p.Gravity = RandomFloat(100) / 100.0f * 4.0f + p.Angle[0] * 1.2f;
    p.Scale = RandomFloat(6) * scaleStep + scale;
    Rot(p);
    for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
}

void Dash(Particle& p) {
    // std::cos and std::sin take radians, so a degree value in Angle[2] would send the dash in an
    // unrelated direction. Each tick covers 20 units on the ground, some 120 over a life of 6.
    p.Position[0] += std::cos(p.Angle[2]) * 20.0f;
    p.Position[1] += std::sin(p.Angle[2]) * 20.0f;
    p.Position[2] += p.Gravity;
    p.Rotation += 1.0f;
}

// Sub-types 2, 3 and 12 are complete here and return. The others go on to OpenDroplet; 0 and 1
// need their life and speed set first, because its default case sets neither.
void CreateDroplet(Particle& p, float scale) {
    switch (p.SubType) {
    case 0: case 1:
        p.LifeTime = p.SubType == 0 ? 20 : 10;
        p.Velocity[2] = p.SubType == 0 ? RandomFloat(5) + 2.0f : RandomFloat(2) + 2.0f;
        break;
    case 2: OpenDash(p, scale, 0.1f); return;
    case 3:
        p.LifeTime = 60;
        p.Velocity[2] = -1.0f;
        p.Scale = (RandomFloat(10) + 15.0f) * scale * 0.02f;
        Rot(p);
        p.Position[0] += RandomFloat(40) - 20.0f;
        p.Position[2] += RandomFloat(25) - 10.0f;
        return;
    case 12:
        Rot(p);
        p.LifeTime = Random() % 2 + 4;
        p.Scale += (RandomFloat(20) - 10.0f) * scale * 0.075f;
        for (float& c : p.Position) c += RandomFloat(20) - 10.0f;
        return;
    default: break;
    }
    if (!OpenDroplet(p, scale)) return;
    JitterXY(p, 40);
    p.Position[2] += RandomFloat(20) - 10.0f;
}

void DropletTail(Particle& p) {
    p.Scale += 0.005f;
    p.Velocity[2] -= 2.5f;
    DivideParticleLight(p, 1.1f);
}

void UpdateDroplet(Particle& p) {
    switch (p.SubType) {
    case 2: Dash(p); DivideParticleLight(p, 1.1f); break;
    case 3: p.Scale += 0.005f; p.Velocity[2] -= 0.05f; ScaleParticleLight(p, 0.97f); break;
    // Gravity is a sinking speed that runs down by 0.05 and may cross zero: from 0.5 the droplet
    // sinks for ten ticks and then starts to rise. Sub-type 15 follows the same rule; 10 starts at
    // 2 or more and does not get there in its 20 ticks.
    case 5: p.Position[2] -= p.Gravity; p.Gravity -= 0.05f; DivideParticleLight(p, 1.1f); break;
    case 6: p.Position[2] += p.Gravity; p.Gravity += 0.05f; DivideParticleLight(p, 1.1f); break;
    case 7: p.Velocity[2] += 0.01f; ScaleParticleLight(p, 0.97f); break;
    case 8: p.Scale += 0.05f; p.Velocity[2] -= 0.6f; DivideParticleLight(p, 1.1f); break;
    case 10:
        p.Position[0] += p.Velocity[0];
        p.Position[1] += p.Velocity[1];
        p.Position[2] -= p.Gravity;
        p.Gravity -= 0.05f;
        DivideParticleLight(p, 1.1f);
        break;
    case 11: AddVelocityOnWorldAxes(p); p.Scale += 0.01f; DivideParticleLight(p, 1.1f); break;
    case 12:
        p.Rotation += static_cast<float>(WorldTimeInt() % 360) * 0.01f;
        p.Scale *= 0.92f;
        ScaleParticleLight(p, 0.92f);
        break;
    case 13: p.Position[2] -= p.Gravity; p.Scale += 0.001f; DivideParticleLight(p, 1.1f); break;
    case 14:
        p.Scale += 0.05f;
        p.Velocity[2] -= 0.6f;
        DivideParticleLight(p, 1.1f);
        // Runs the common tail on top of its own steps, so the light is divided by 1.1 twice, 1.21
        // in all, and the fall gains 3.1 per tick.
        DropletTail(p);
        break;
    case 15:
        p.Position[2] -= p.Gravity;
        p.Gravity -= 0.05f;
        p.Scale -= 0.05f;
        DivideParticleLight(p, 1.1f);
        break;
    default: DropletTail(p); break;
    }
}

// The sub-types that open at grey 0.2 have a life of 30 and are brightened by the update. Those
// with a life of 20 or less never meet that rule and can only lose light from what they came with.
void CreateFoam(Particle& p, float scale) {
    switch (p.SubType) {
    case 0: p.LifeTime = 30; Rot(p); Falling(p, 1.6f, 7); Grey(p, 0.2f); break;
    case 1: case 2:
        p.LifeTime = 20;
        Rot(p);
        p.Scale = p.SubType == 1 ? 1.0f : 0.5f;
        p.Position[2] += 50.0f;
        if (p.SubType == 2) p.Velocity[2] = RandomFloat(5) + 10.0f;
        break;
    case 3: p.LifeTime = 20; Rot(p); Falling(p, 1.6f, 7); break;
    // With a life of 6 the dash starts below the dimming limit of 8, so UpdateFoam darkens it from
    // the first tick.
    case 4: OpenDash(p, scale, 0.2f); break;
    case 5: p.LifeTime = 30; Rot(p); Falling(p, 1.6f * scale, 10); Grey(p, 0.2f); break;
    case 6: p.LifeTime = 30; Rot(p); p.Scale = scale + 0.6f; p.Velocity[2] = -(RandomFloat(5) + 12.0f); Grey(p, 0.2f); break;
    case 7:
        // Only the texture is swapped; Type stays 32290, so UpdateFoam keeps handling the
        // particle.
        p.TexType = Random() % 2 == 0 ? 32289 : 32290;
        p.LifeTime = 30;
        Rot(p);
        p.Scale = RandomFloat(50) * 0.05f + scale;
        p.Velocity[0] = -(RandomFloat(2) + 1.0f);
        p.Velocity[1] = -(RandomFloat(2) + 3.0f);
        p.Velocity[2] = RandomFloat(3) + 3.0f;
        break;
    case 8:
        p.LifeTime = 30;
        p.Velocity[2] = RandomFloat(3) + 1.0f;
        p.Scale = (RandomFloat(5) + 5.0f) * 0.05f + scale;
        break;
    case 9: p.LifeTime = 30; Rot(p); p.Scale = 0.6f + scale; p.Velocity[2] = -(RandomFloat(5) + 7.0f); Grey(p, 0.2f); break;
    default: break;
    }
}

void UpdateFoam(Particle& p) {
    switch (p.SubType) {
    case 0: case 5: case 9: p.Scale -= 0.005f; p.Velocity[2] += 0.1f; break;
    case 1: case 2:
        if (p.SubType == 1) p.Scale += 0.1f;
        else if (p.Scale < 1.0f) p.Scale += 0.1f;
        p.Position[0] += RandomFloat(10) - 5.0f;
        p.Position[1] += RandomFloat(10) - 5.0f;
        if (p.SubType == 2) p.Velocity[2] -= 1.0f;
        break;
    case 3: p.Scale -= 0.005f; p.Rotation += 4.0f; p.Velocity[2] += 0.1f; break;
    case 4: Dash(p); break;
    case 7:
        p.Scale -= 0.005f;
        p.Rotation += 1.0f;
        AddVelocityOnWorldAxes(p);
        // While more than 20 ticks are left this cancels the brightening below, so the light
        // holds; afterwards it fades by 1.1 and under 8 by 1.32.
        DivideParticleLight(p, 1.1f);
        break;
    case 8:
        p.Scale += 0.05f;
        p.Velocity[2] -= 0.6f;
        DivideParticleLight(p, 1.1f);
        return;  // the only sub-type without the light rule
    default: break;
    }
    BrightenThenDim(p, 8);
}

void CreateVapour(Particle& p) {
    switch (p.SubType) {
    case 0:
        p.LifeTime = Random() % 10 + 50;
        p.Scale = (RandomFloat(32) + 140.0f) * 0.01f;
        p.Position[0] += RandomFloat(120) - 60.0f;
        p.Position[1] += RandomFloat(100) - 50.0f;
        JitterZ(p, 100, 0.0f);
        break;
    case 1:
        p.LifeTime = Random() % 10 + 20;
        p.Scale = (RandomFloat(32) + 50.0f) * 0.01f;
        JitterXY(p, 80);
        JitterZ(p, 80, 0.0f);
        break;
    case 2:
        p.LifeTime = Random() % 10 + 60;
        p.Scale = (RandomFloat(32) + 50.0f) * 0.02f;
        JitterXY(p, 40);
        JitterZ(p, 40, 0.0f);
        break;
    default: break;
    }
    // These angles and the climb of 2.0 to 2.9 apply to an unknown sub-type as well, though it
    // gets no life, size or jitter above.
    p.Angle[0] = RandomFloat(360);
    p.Angle[2] = RandomFloat(360);
    p.Gravity = (RandomFloat(10) + 20.0f) * 0.1f;
}

void UpdateVapour(Particle& p) {
    if (p.SubType == 0 || p.SubType == 1) p.Scale -= 0.013f;
    else if (p.SubType == 2) p.Scale -= 0.026f;
    p.Position[2] += p.Gravity;
    DivideParticleLight(p, 1.02f);
}

void CreateDrop(Particle& p, float scale) {
    // Leaves an unlisted sub-type untouched, yet CreateWaterParticle still reports the type as
    // handled.
    if (p.SubType < 0 || p.SubType > 5) return;
    p.LifeTime = Random() % 10 + 30;
    if (p.SubType == 3) {
        p.Scale = (RandomFloat(6) + 4.0f) * 0.03f + scale;
        // Scatter takes this as its strength for sub-type 3, so the caller's scale enlarges the
        // drop without widening its flight.
        p.Gravity = (RandomFloat(6) + 4.0f) * 0.03f;
    } else {
        p.Scale = (RandomFloat(6) + 4.0f) * (p.SubType == 5 ? 0.04f : 0.03f);
    }
    Grey(p, 1.0f);
    if (p.SubType == 2) PlaySoundEffect(472, nullptr, 0);
}

// The scattering step of 0, 3 and 5: k is the Scale, or for 3 the Gravity.
void Scatter(Particle& p, float k) {
    ++p.Frame;
    p.Position[0] += (RandomFloat(20) - 10.0f) * 2.5f * k;
    p.Position[1] += (RandomFloat(20) - 10.0f) * 2.5f * k;
    // The plus sign makes z rise on each step: with k = 0.2 it gains 5 to 14.5, while x and y
    // wander from -5 to 4.5.
    p.Position[2] += (RandomFloat(20) + 10.0f) * 2.5f * k;
}

void RiseSlowly(Particle& p) {
    p.Position[2] += (RandomFloat(20) + 10.0f) * 0.3f;
    p.Scale += 0.005f;
}

void UpdateDrop(Particle& p) {
    switch (p.SubType) {
    case 0: Scatter(p, p.Scale); break;
    case 1:
        ++p.Frame;
        p.Position[0] += (RandomFloat(30) - 15.0f) * p.Scale;
        p.Position[1] += (RandomFloat(30) - 15.0f) * p.Scale;
        p.Position[2] += (RandomFloat(20) + 10.0f) * 0.3f * p.Scale;
        p.Scale += 0.002f;
        break;
    case 2: RiseSlowly(p); break;
    case 3: Scatter(p, p.Gravity); break;
    case 4:
        RiseSlowly(p);
        // The limit is a world height, not a distance risen. The drop is held at exactly 350 and
        // its life set to 0, while sub-type 5 ends through EndParticle and is not held at 550.
        if (p.Position[2] > 350.0f) {
            p.Position[2] = 350.0f;
            p.LifeTime = 0;
        }
        break;
    case 5:
        Scatter(p, p.Scale);
        if (p.Position[2] > 550.0f) EndParticle(p);
        break;
    default: break;
    }
}

}  // namespace

bool CreateWaterParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32286: CreateSheet(p, scale); return true;
    case 32287: CreateSpray(p, scale, light); return true;
    case 32288: case 32289: CreateDroplet(p, scale); return true;
    case 32290: CreateFoam(p, scale); return true;
    case 32300: CreateVapour(p); return true;
    case 32214: CreateDrop(p, scale); return true;
    default: return false;
    }
}

bool UpdateWaterParticle(Particle& p) {
    switch (p.Type) {
    case 32286: UpdateSheet(p); return true;
    case 32287: UpdateSpray(p); return true;
    case 32288: case 32289: UpdateDroplet(p); return true;
    case 32290: UpdateFoam(p); return true;
    case 32300: UpdateVapour(p); return true;
    case 32214: UpdateDrop(p); return true;
    default: return false;
    }
}
