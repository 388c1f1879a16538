// Smoke, haze and glow puffs (32101): rising and drifting puffs, bursts, wisps and the special sub-types.
#include <algorithm>
#include <cmath>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"
#include "world/terrain_queries.h"

namespace {

// Runs the many variants of one smoke particle Type, each chosen by SubType. CreateSmoke sets the
// opening values, and UpdateSmoke advances the puff each tick, passing sub-types it has no case
// for to UpdateSpecialSmoke. General fields are reused to carry state between the two stages:
// Gravity is often the climb speed, while TurningForce and StartPosition may hold a saved colour,
// a heading or an offset. A field's meaning therefore depends on the SubType, and its create and
// update cases must agree on it. Many fades are computed from LifeTime, so changing a starting
// life also changes brightness.
int ClockDegrees() { return WorldTimeInt() % 360; }
// The clock is taken as radians and is common to all puffs, so those that sway do so in step, each
// scaled by its own Gravity.
float ClockSine() { return std::sin(g_fWorldTime); }

void Rot(Particle& p) { p.Rotation = RandomFloat(360); }
void ClockRotation(Particle& p) { p.Rotation = static_cast<float>(ClockDegrees()); }
void S64(Particle& p) { p.Scale = (RandomFloat(64) + 64.0f) * 0.01f; }
// Half the size of S64 at a scale of 1, and equal to it at 2.
void S64Times(Particle& p, float scale) { p.Scale = (RandomFloat(64) + 64.0f) * scale * 0.005f; }
void G60(Particle& p) { p.Gravity = (RandomFloat(32) + 60.0f) * 0.1f; }

void Spread(Particle& p) {
    p.Position[0] += RandomFloat(64) - 32.0f;
    p.Position[1] += RandomFloat(64) - 32.0f;
    p.Position[2] += RandomFloat(64) + 32.0f;
}

void Tilt(Particle& p) {
    p.Angle[0] = RandomFloat(90) - 45.0f;
    p.Angle[2] = RandomFloat(360);
}

// The kick points along negative y, and k is its base strength: with k = 40 a draw of 4 gives -44.
void Kick(Particle& p, int k) {
    p.Velocity[0] = p.Velocity[2] = 0.0f;
    p.Velocity[1] = -(RandomFloat(8) + static_cast<float>(k));
}

void SaveColour(float to[3], const float light[3]) {
    for (int c = 0; c < 3; ++c) to[c] = light[c];
}

// L × (r, g, b) with L = LifeTime / n.
void LifeLight(Particle& p, float n, float r, float g, float b) {
    // An n below the starting life opens above full brightness: 16 / 8 gives a factor of 2, which
    // comes down to 1 when 8 ticks of life remain.
    const float l = static_cast<float>(p.LifeTime) / n;
    SetParticleLight(p, l * r, l * g, l * b);
}

void LifeLightOf(Particle& p, float n, const float colour[3]) { LifeLight(p, n, colour[0], colour[1], colour[2]); }

void Rise(Particle& p, float g) {
    // The speed is raised before it is used. From a Gravity of 0 with g = 0.2, three ticks climb
    // 0.2, 0.4 and 0.6.
    p.Gravity += g;
    p.Position[2] += p.Gravity;
}

void Lean(Particle& p) {
    // Takes 0.1 off the climb each tick, so a Gravity of 6.0 reaches zero after 60 ticks. A puff
    // that lives 80 ticks can then sink and drift back in x; one that lives 50 does not get that
    // far.
    p.Gravity -= 0.1f;
    p.Position[0] -= p.Gravity * 0.2f;
    p.Position[2] += p.Gravity;
}

// The drift of 22, 60 and 65 after their light: slowing, swaying in x with the clock.
void Sway(Particle& p, float step) {
    p.Gravity -= step;
    p.Position[0] += ClockSine() * p.Gravity * 0.05f;
    p.Position[2] += p.Gravity;
}

void Wander(Particle& p) {
    p.Gravity += RandomFloat(20) / 500.0f;
    // Subtracting 20 from a draw out of 100 makes the drift lean towards positive x and y.
    p.Position[0] += (RandomFloat(100) - 20.0f) / 100.0f;
    p.Position[1] += (RandomFloat(100) - 20.0f) / 100.0f;
    p.Position[2] += p.Gravity;
    p.Scale += RandomFloat(10) / 1000.0f;
    // Replaces the rotation set at creation, so the puff turns only as slowly as it grows.
    p.Rotation = p.Scale;
}

// A k above 1 speeds the puff up instead, as sub-type 68 does with 1.03, and 0 stops it.
void SlowVelocity(Particle& p, float k) {
    for (float& c : p.Velocity) c *= k;
}

// After a burst's light: its kick decays, it swells, and 41 also rises.
void Burst(Particle& p) {
    SlowVelocity(p, 0.4f);
    p.Scale += 0.05f;
    if (p.SubType == 41) Rise(p, 0.2f);
}

void StandardBurst(Particle& p) {
    p.LifeTime = 50;
    p.Scale = (RandomFloat(32) + 80.0f) * 0.01f;
    Spread(p);
    Tilt(p);
    Kick(p, 40);
}

// 28 and 29: a ground burst that rises 33 a tick from 15 above the terrain.
void OpenGroundBurst(Particle& p) {
    p.LifeTime = 12;
    p.Scale = 2.3f;
    Rot(p);
    p.Gravity = 33.0f;
    // Overrides the height it was spawned at with one measured from the ground below it.
    p.Position[2] = GetTerrainHeight(p.Position[0], p.Position[1]) + 15.0f;
}

void GroundBurstScale(Particle& p) {
    // Shrinks first, then swells. At most four shrinking steps, at lives 12 to 9, take 2.3 down to
    // 0.7, which leaves a positive size for the growth to multiply.
    if (p.LifeTime < 9) p.Scale *= 1.2f;
    else p.Scale -= 0.4f;
}

// 46, 54 and 66 fade until their red is gone.
void FadeOut(Particle& p, float divisor, float limit) {
    DivideParticleLight(p, divisor);
    // Only red is tested, so a colour without red ends on its first update. A red of 1 divided by
    // 1.02 a tick needs 152 ticks to reach 0.05, so a shorter life ends the puff first.
    if (p.Light[0] <= limit) p.LifeTime = 0;
}

void OpenRisingFade(Particle& p, int life) {
    p.LifeTime = life;
    p.Scale += RandomFloat(50) * 0.01f;
    Rot(p);
}

bool CreateSmoke(Particle& p, float scale, const float light[3]) {
    switch (p.SubType) {
    case 0: case 4: case 9: case 23: case 61:
        p.LifeTime = 16;
        p.Scale = (RandomFloat(32) + 48.0f) * 0.01f;
        ClockRotation(p);
        break;
    case 42:
        p.LifeTime = 16;
        p.Scale = (RandomFloat(32) + 48.0f) * 0.006f;
        ClockRotation(p);
        break;
    case 17:
        p.LifeTime = 12;
        SaveColour(p.TurningForce, light);
        p.Scale = (RandomFloat(32) + 8.0f) * scale * 0.01f;
        ClockRotation(p);
        break;
    case 24: case 57: case 55:
        p.LifeTime = p.SubType == 55 ? 30 : 32;
        // Equals scale * (1 + (draw + 48) / 100): a scale of 1 and a draw of 16 give 1.64.
        p.Scale = (RandomFloat(32) + 48.0f) * 0.01f * scale + scale;
        ClockRotation(p);
        break;
    case 2: case 16: case 21:
        p.LifeTime = p.SubType == 21 ? 80 : 50;
        if (p.SubType == 21) S64Times(p, scale);
        else S64(p);
        Rot(p);
        G60(p);
        break;
    case 5:
        p.LifeTime = 20;
        p.Scale = (RandomFloat(64) + 98.0f) * 0.01f;
        Rot(p);
        G60(p);
        break;
    case 22: case 60:
        p.LifeTime = 60;
        if (p.SubType == 60) SetParticleLight(p, 0.4f, 0.4f, 0.4f);
        S64Times(p, scale);
        Rot(p);
        G60(p);
        break;
    case 65:
        p.LifeTime = 45;
        S64Times(p, scale);
        Rot(p);
        p.Gravity = (RandomFloat(10) + 18.0f) * 0.1f;
        break;
    case 64:
        p.LifeTime = 30;
        p.Scale *= 0.3f;
        p.Velocity[0] = p.Velocity[2] = 0.0f, p.Velocity[1] = 10.0f;
        p.Angle[0] += RandomFloat(20) + 10.0f;
        break;
    case 10: p.LifeTime = 16; break;
    case 12: case 13: case 18: case 25: case 26: case 48: case 59: case 51:
        // The tests rely on which numbers share this case: 12, 13 and 18 get 20 ticks, 48 and 59
        // get 40, and 25, 26 and 51 get 25.
        p.LifeTime = p.SubType <= 18 ? 20 : p.SubType == 48 || p.SubType == 59 ? 40 : 25;
        S64(p);
        Rot(p);
        if (p.SubType == 51) SaveColour(p.TurningForce, light);
        break;
    case 67:
        p.LifeTime = 45;
        p.Alpha = 1.0f;
        Rot(p);
        break;
    case 15: p.LifeTime = 80; ClockRotation(p); break;
    case 19: case 20:
        p.LifeTime = 40;
        p.Scale = (RandomFloat(32) + 8.0f) * scale * 0.01f;
        ClockRotation(p);
        break;
    case 1: case 53: case 56: case 40: StandardBurst(p); break;
    case 41:
        StandardBurst(p);
        p.Gravity = (RandomFloat(100) - 50.0f) * 0.1f;
        break;
    case 58:
        StandardBurst(p);
        // Here StartPosition carries the colour that the update fades; sub-type 36 uses the same
        // field for an offset from its owner.
        SaveColour(p.StartPosition, light);
        break;
    case 11: case 14:
        p.LifeTime = 50;
        Spread(p);
        Tilt(p);
        Rot(p);
        SaveColour(p.TurningForce, light);
        Kick(p, 40);
        break;
    case 3: case 32:
        p.LifeTime = 10;
        p.Scale = (RandomFloat(32) + 80.0f) * 0.01f;
        Tilt(p);
        Kick(p, 40);
        break;
    case 33:
        p.LifeTime = Random() % 150;
        p.Scale = scale + 0.1f;
        Tilt(p);
        Kick(p, 0);
        break;
    case 62:
        p.LifeTime = 50;
        p.Position[0] += RandomFloat(64) - 32.0f;
        p.Position[1] += RandomFloat(64) - 32.0f;
        Tilt(p);
        Kick(p, 0);
        break;
    case 8:
        p.LifeTime = 24;
        p.Velocity[0] = p.Velocity[2] = 0.0f;
        p.Velocity[1] = (RandomFloat(8) + 32.0f) * -0.3f;
        p.Scale *= 0.8f;
        Rot(p);
        break;
    case 7:
        p.LifeTime = 30;
        p.Velocity[0] = p.Velocity[2] = 0.0f;
        p.Velocity[1] = (RandomFloat(4) + 6.0f) * scale;
        p.Gravity = RandomFloat(200) / 200.0f;
        p.Scale *= (RandomFloat(20) + 120.0f) * 0.01f;
        Rot(p);
        break;
    case 68:
        p.LifeTime = 45;
        S64Times(p, scale);
        Rot(p);
        SetTurnedVelocity(p, p.Angle, 0.0f, 0.0f, 0.6f);
        break;
    case 52: {
        p.LifeTime = 40;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.05f + scale;
        Rot(p);
        // A separate yaw leaves the particle's own Angle untouched. The heading is spread around
        // Angle[2] + 150 degrees.
        const float yaw[3] = {0.0f, 0.0f, RandomFloat(100) - 50.0f + p.Angle[2] + 150.0f};
        SetTurnedVelocity(p, yaw, 0.0f, 10.0f, 0.0f);
        break;
    }
    // Only the texture changes. Type stays the smoke number, so UpdateSmokeParticle still accepts
    // the puff.
    case 27: p.LifeTime = 30; Rot(p); p.TexType = 32267; break;
    case 28: case 29:
        OpenGroundBurst(p);
        if (p.SubType == 28) p.TexType = 32265;
        break;
    case 30: {
        p.LifeTime = 4;
        p.Scale = 1.8f;
        p.Gravity = 15.0f;
        Rot(p);
        p.Position[2] = GetTerrainHeight(p.Position[0], p.Position[1]) + 15.0f;
        // The same offset goes to x and y, which shifts the puff along a diagonal. Its height was
        // read before the shift.
        const float offset = 5.0f * ClockSine();
        p.Position[0] += offset;
        p.Position[1] += offset;
        break;
    }
    case 38: p.LifeTime = 35; p.TexType = 32287; Rot(p); break;
    case 43: case 63:
        p.LifeTime = p.SubType == 43 ? 40 : 10;
        p.TexType = 32260;
        Rot(p);
        p.Angle[0] = 90.0f;
        if (p.SubType == 43) p.Velocity[0] = RandomFloat(20) / 10.0f - 1.0f, p.Velocity[1] = 2.0f;
        else p.Velocity[0] = 0.0f, p.Velocity[1] = 30.0f;
        p.Velocity[2] = 15.0f;
        break;
    case 45:
        p.LifeTime = 15;
        p.TexType = 32004;
        p.Scale += RandomFloat(10) / 20.0f;
        for (float& c : p.Position) c += RandomFloat(40) - 20.0f;
        break;
    case 47:
        p.LifeTime = 5;
        p.TexType = 32141;
        p.Scale += RandomFloat(50) * 0.01f;
        Rot(p);
        break;
    case 49:
        p.LifeTime = Random() % 50 + 100;
        p.TexType = 32146;
        Rot(p);
        p.Scale = scale * 0.4f;
        // Angle[0] holds the direction of spin, and the update multiplies the turn by it.
        p.Angle[0] = Random() % 2 == 1 ? -1.0f : 1.0f;
        break;
    case 34: case 35:
        p.LifeTime = 30;
        SetParticleLight(p, 1.0f, 0.2f, 0.2f);
        Rot(p);
        if (p.SubType == 35) p.Velocity[1] = -5.0f;
        break;
    case 36:
        p.LifeTime = 25;
        SetParticleLight(p, 1.0f, 0.3f, 0.0f);
        Rot(p);
        p.StartPosition[0] = RandomFloat(50) - 25.0f;
        p.StartPosition[1] = RandomFloat(50) - 25.0f;
        p.StartPosition[2] = -RandomFloat(50);
        break;
    case 37:
        p.LifeTime = 25;
        // The caller's light acts as a direction here, not a colour. The puff is set back along
        // it, the update keeps moving it the same way, and its own light is set to white.
        SaveColour(p.TurningForce, light);
        p.Position[2] -= 15.0f * p.TurningForce[2];
        p.Position[1] -= 15.0f * p.TurningForce[1];
        SetParticleLight(p, 1.0f, 1.0f, 1.0f);
        Rot(p);
        break;
    case 31: p.LifeTime = 15; Rot(p); break;
    case 6:
        p.LifeTime = 30;
        // Not a speed but an offset into the clock, so that puffs made together bob and pulse out
        // of step.
        p.Gravity = RandomFloat(1000);
        p.Scale = (RandomFloat(20) + 180.0f) * 0.01f;
        p.Position[0] += (RandomFloat(200) - 100.0f) * scale;
        p.Position[1] += (RandomFloat(200) - 100.0f) * scale;
        p.Position[2] += RandomFloat(20) + 20.0f;
        // Stores the base height, after the random lift has been added; the update swings the puff
        // around this value.
        p.Rotation = p.Position[2];
        break;
    case 44:
        p.LifeTime = 60;
        p.Scale += RandomFloat(10) / 2.0f;
        p.Position[0] += RandomFloat(500) - 250.0f;
        p.Position[1] += RandomFloat(700) - 350.0f;
        p.Position[2] += RandomFloat(100) + 150.0f;
        Rot(p);
        // Used as spin: the update turns the puff by a fiftieth of this each tick.
        p.Gravity = RandomFloat(50) - 25.0f;
        SetParticleLight(p, 0.1f, 0.2f, 0.3f);
        break;
    case 46: case 54:
        // The fraction is cut off. With a scale of 2, sub-type 46 lives 20 + 60 = 80 ticks and 54
        // lives 16.
        OpenRisingFade(p, static_cast<int>(scale * (p.SubType == 46 ? 10.0f : 8.0f)) + (p.SubType == 46 ? 60 : 0));
        p.Gravity = (RandomFloat(30) + 50.0f) * 0.05f;
        break;
    case 66: {
        OpenRisingFade(p, static_cast<int>(scale * 30.0f));
        p.Gravity = (RandomFloat(30) + 50.0f) * 0.01f;
        // Turned into radians so that sine and cosine give a heading of length 1, which the update
        // follows in x and y.
        const float a = RandomFloat(360) * 3.14159265f / 180.0f;
        p.TurningForce[0] = std::sin(a);
        p.TurningForce[1] = std::cos(a);
        break;
    }
    case 50:
        p.LifeTime = 20;
        p.Scale = (RandomFloat(32) + 32.0f) * 0.01f * scale;
        Rot(p);
        p.Gravity = (RandomFloat(16) + 16.0f) * 0.1f;
        p.Alpha = 0.0f;
        // Keeps the colour before the light is blacked out below, since the update rebuilds the
        // light from this copy.
        SaveColour(p.TurningForce, light);
        SetParticleLight(p, 0.0f, 0.0f, 0.0f);
        break;
    default: break;  // 39 and values outside 0..68: a plain two-tick puff
    }
    return true;
}

// Reached only through the default of UpdateSmoke, so a sub-type with a case there never arrives
// here. One with no case in either, such as 39, keeps its values.
void UpdateSpecialSmoke(Particle& p) {
    switch (p.SubType) {
    case 27: ScaleParticleLight(p, 0.92f); p.Scale -= 0.05f; break;
    case 28: case 29:
        p.Position[2] += p.Gravity;
        GroundBurstScale(p);
        if (p.SubType == 28) ScaleParticleLight(p, 0.92f);
        else SetParticleLight(p, 1.0f, 1.0f, 1.0f);
        break;
    case 30:
        p.Scale += 0.15f;
        p.Position[2] += p.Gravity;
        SetParticleLight(p, 1.0f, 3.0f, 1.0f);
        break;
    case 38: p.Scale += 0.09f; DivideParticleLight(p, 1.04f); break;
    case 43: DivideParticleLight(p, 1.02f); p.Scale += 0.08f; break;
    case 63: DivideParticleLight(p, 1.1f); p.Scale += 0.5f; p.Velocity[1] += 1.5f; break;
    case 45: DivideParticleLight(p, 1.1f); break;
    case 47:
        FadeOut(p, 1.02f, 0.05f);
        p.Scale += 1.0f;
        break;
    case 49:
        // Life starts at 100 or more, so the puff brightens by 3% a tick until 99 and dims by 3% a
        // tick from then on.
        ScaleParticleLight(p, p.LifeTime > 99 ? 1.03f : 0.97f);
        if (p.Light[0] <= 0.01f) p.LifeTime = 0;
        SlowVelocity(p, 0.001f);
        p.Scale += (RandomFloat(15) + 4.0f) * 0.001f;
        p.Position[2] += p.Scale * 6.0f;
        p.Rotation += (RandomFloat(10) + 10.0f) * 0.1f * p.Angle[0];
        break;
    case 34: case 35: DivideParticleLight(p, 1.04f); p.Scale += 0.06f; break;
    case 36:
        // For the first ticks of its 25 the puff is pinned to its owner at the offset drawn at
        // creation; below 23 it lets go and speeds up in both y and z while shrinking.
        if (p.LifeTime >= 23) {
            // Without an owner the puff stays where it was spawned.
            if (LiveFollowed(p.Target))
                for (int c = 0; c < 3; ++c) p.Position[c] = p.Target->Position[c] + p.StartPosition[c];
        } else {
            p.Gravity += 0.1f * p.Scale;
            p.Position[2] += p.Gravity;
            p.Position[1] += p.Gravity;
            p.Scale -= 0.08f;
        }
        p.Rotation += 0.01f;
        break;
    case 37:
        p.Position[2] -= p.TurningForce[2] * 0.8f;
        p.Position[1] -= p.TurningForce[1] * 0.8f;
        p.Scale += 0.08f;
        p.Rotation += 0.01f;
        DivideParticleLight(p, 1.03f);
        break;
    case 31:
        p.Scale -= 0.05f;
        DivideParticleLight(p, 1.1f);
        if (p.Scale <= 0.0f && p.Light[2] <= 0.0f) EndParticle(p);
        break;
    case 6: {
        // Refilled on each update, so this puff does not run out of life by itself.
        p.LifeTime = 10;
        p.Position[2] = p.Rotation + 20.0f * std::sin((g_fWorldTime + p.Gravity) / 5000.0f);
        const int phase = WorldTimeInt(p.Gravity) % 1800;
        // The phase covers half a sine wave: 0 gives a scale of 1.8, 900 stands for 90 degrees and
        // gives 2.3, and 1799 is almost back at 1.8.
        p.Scale = 1.8f + 0.5f * std::sin(static_cast<float>(phase) * 0.1f * 0.017453292f);
        SetParticleLight(p, 0.36f, 0.3f, 0.24f);
        break;
    }
    case 44:
        // The two halves of a 60-tick life mirror each other, so the light swells and then returns
        // to about where it began.
        if (p.LifeTime >= 30) ScaleParticleLight(p, 1.07f);
        else DivideParticleLight(p, 1.07f);
        p.Scale += 0.02f;
        p.Position[2] += 0.8f;
        p.Rotation += p.Gravity / 50.0f;
        break;
    case 46: case 54:
        FadeOut(p, 1.02f, 0.05f);
        p.Gravity -= 0.05f;
        p.Position[2] += (p.Scale + p.Gravity) * 1.5f;
        p.Scale += p.Scale / 100.0f;
        break;
    case 66:
        FadeOut(p, 1.02f, 0.05f);
        p.Gravity -= 0.05f;
        // The heading is flat, so unlike 46 and 54 this puff spreads over the ground without
        // climbing.
        p.Position[0] += (p.Scale + p.Gravity) * p.TurningForce[0];
        p.Position[1] += (p.Scale + p.Gravity) * p.TurningForce[1];
        p.Scale += p.Scale / 100.0f;
        break;
    case 50:
        if (p.LifeTime > 9) {
            // Even a draw of 0 adds 0.2, which lifts the first tick's alpha over the 0.1 limit
            // below; a smaller step would end the puff at once.
            if (p.Alpha < 0.5f) p.Alpha += (RandomFloat(3) + 2.0f) * 0.1f;
            else p.Alpha = 0.5f;
        } else {
            p.Alpha -= 0.1f;
        }
        if (p.Alpha < 0.1f) EndParticle(p);
        for (int c = 0; c < 3; ++c) p.Light[c] = p.Alpha * p.TurningForce[c];
        p.Scale += 0.02f;
        p.Position[2] += p.Gravity;
        break;
    default: break;
    }
}

void UpdateSmoke(Particle& p) {
    switch (p.SubType) {
    case 0: LifeLight(p, 8.0f, 1.0f, 1.0f, 1.0f); Rise(p, 0.2f); p.Scale += 0.05f; break;
    case 4: LifeLight(p, 8.0f, 120.0f / 255, 100.7f / 255, 80.0f / 255); Rise(p, 0.2f); p.Scale += 0.05f; break;
    case 9: LifeLight(p, 10.0f, 250.0f / 255, 156.7f / 255, 0.0f); Rise(p, 0.5f); p.Scale += 0.1f; break;
    case 23: LifeLight(p, 8.0f, 0.1f, 1.0f, 0.6f); Rise(p, 0.2f); p.Scale += 0.05f; break;
    case 61: Rise(p, 0.2f); p.Scale += 0.05f; break;
    case 42: LifeLight(p, 8.0f, 127.0f / 255, 1.0f, 200.0f / 255); Rise(p, 0.2f); p.Scale += 0.05f; break;
    case 17: {
        // Its first three ticks would be brighter than the caller's colour: they show that colour.
        const float l = std::min(static_cast<float>(p.LifeTime) / 8.0f, 1.0f);
        for (int c = 0; c < 3; ++c) p.Light[c] = l * p.TurningForce[c];
        Rise(p, 0.2f);
        p.Scale += 0.05f;
        break;
    }
    case 24: LifeLight(p, 32.0f, 0.2f, 0.5f, 0.35f); Rise(p, 0.1f); p.Scale += 0.05f; break;
    case 57: LifeLight(p, 32.0f, 0.5f, 0.1f, 0.8f); Rise(p, 0.1f); p.Scale += 0.05f; break;
    case 55: Rise(p, 0.1f); p.Scale += 0.05f; DivideParticleLight(p, 1.08f); break;
    case 2: case 16: case 21: LifeLight(p, 50.0f, 1.0f, 1.0f, 1.0f); Lean(p); p.Scale -= 0.01f; break;
    case 5:
        LifeLight(p, 10.0f, 1.0f, 1.0f, 1.0f);
        p.Gravity -= 0.1f;
        p.Position[0] -= (RandomFloat(2) + 1.0f) * 0.2f * p.Gravity;
        p.Position[2] += p.Gravity;
        p.Scale -= 0.01f;
        break;
    case 22: LifeLight(p, 50.0f, 0.9f, 0.5f, 0.5f); Sway(p, 0.1f); p.Scale += 0.04f; break;
    case 60: LifeLight(p, 50.0f, 0.4f, 0.4f, 0.4f); Sway(p, 0.1f); p.Scale += 0.04f; break;
    case 65: LifeLight(p, 40.0f, 0.4f, 0.4f, 0.4f); Sway(p, 0.05f); break;
    case 64:
        LifeLight(p, 24.0f, 0.1f, 0.7f, 0.4f);
        MoveByAngle(p.Position, p.Angle, p.Velocity);
        p.Rotation += 0.05f;
        Sway(p, 0.1f);
        p.Scale += (RandomFloat(15) + 15.0f) * 0.01f;
        break;
    case 10: LifeLight(p, 16.0f, 1.0f, 0.1f, 0.1f); p.Scale += 0.05f; break;
    case 12: LifeLight(p, 40.0f, 1.0f, 1.0f, 1.0f); p.Scale += 0.05f; break;
    case 13: LifeLight(p, 20.0f, 1.0f, 0.5f, 0.1f); p.Scale += 0.09f; break;
    case 18: case 25: LifeLight(p, 20.0f, 1.0f, 1.0f, 1.0f); p.Scale += 0.09f; break;
    // Multiplies the current light instead of setting it, so the fade compounds: above 20 ticks of
    // life it still brightens, and at 10 a single tick halves it.
    case 26: ScaleParticleLight(p, static_cast<float>(p.LifeTime) / 20.0f); p.Scale += 0.15f; break;
    case 48: LifeLight(p, 40.0f, 0.4f, 0.4f, 0.4f); p.Scale += 0.09f; break;
    case 59: LifeLight(p, 40.0f, 0.9f, 0.9f, 0.9f); p.Scale += 0.09f; break;
    case 51: LifeLightOf(p, 20.0f, p.TurningForce); p.Scale += 0.09f; break;
    case 67:
        p.Alpha -= 0.01f;
        ScaleParticleLight(p, p.Alpha);
        p.Scale += 0.05f;
        p.Rotation += 0.01f;
        break;
    case 15: case 19: LifeLight(p, 40.0f, 0.5f, 0.5f, 0.5f); Wander(p); break;
    case 20: LifeLight(p, 40.0f, 1.0f, 1.0f, 1.0f); Wander(p); break;
    case 1: case 41: LifeLight(p, 50.0f, 0.5f, 1.0f, 0.8f); Burst(p); break;
    case 53: LifeLight(p, 50.0f, 1.0f, 1.0f, 1.0f); Burst(p); break;
    case 56: LifeLight(p, 50.0f, 0.5f, 0.1f, 0.8f); Burst(p); break;
    case 40: LifeLight(p, 50.0f, 0.5f, 0.5f, 1.0f); Burst(p); break;
    case 58: LifeLightOf(p, 50.0f, p.StartPosition); Burst(p); break;
    case 11: case 14:
        LifeLightOf(p, 50.0f, p.TurningForce);
        Burst(p);
        // Takes these two down by 1 a tick, a motion the other bursts lack.
        p.Position[2] -= 1.0f;
        break;
    case 3: case 32: LifeLight(p, 8.0f, 0.8f, 0.8f, 1.0f); SlowVelocity(p, 0.4f); p.Scale += 0.1f; break;
    case 33:
        LifeLight(p, 8.0f, 0.4f, 0.4f, 1.0f);
        SlowVelocity(p, 0.001f);
        p.Scale += 0.02f;
        p.Position[2] += p.Scale;
        break;
    case 62: LifeLight(p, 50.0f, 0.9f, 0.9f, 0.9f); SlowVelocity(p, 0.001f); p.Scale += 0.03f; break;
    case 8:
        p.Gravity += 0.02f;
        if (p.LifeTime > 5) {
            p.Scale += p.Gravity;
            p.Position[2] += p.Gravity * 20.0f;
            // Together with the 0.4 below, the velocity keeps 1.05 * 0.4 = 0.42 of itself each
            // tick.
            SlowVelocity(p, 1.05f);
            LifeLight(p, 24.0f, 1.0f, 1.0f, 1.0f);
            SlowVelocity(p, 0.4f);
        } else {
            // The last five ticks halve the light each time and stop the puff, in place of the
            // growth above.
            DivideParticleLight(p, 2.0f);
            SlowVelocity(p, 0.0f);
        }
        break;
    case 7: {
        float l = 1.0f;
        p.Scale += 0.03f;
        // Subtracted from the height below, so the puff falls faster by 1 each tick.
        p.Gravity += 1.0f;
        p.Velocity[1] -= 0.1f;
        p.Position[2] -= p.Gravity;
        if (p.LifeTime < 5) {
            // Light drops from full to 4 / 8 = 0.5 at life 4, and the size now loses a net 0.07 a
            // tick.
            l = static_cast<float>(p.LifeTime) / 8.0f;
            p.Scale -= 0.1f;
        }
        SetParticleLight(p, l * 0.725f, l * 0.572f, l * 0.333f);
        break;
    }
    case 68:
        LifeLight(p, 40.0f, 0.4f, 0.4f, 0.4f);
        // Sped up before the move, so this tick's step already uses the higher velocity.
        SlowVelocity(p, 1.03f);
        MoveByAngle(p.Position, p.Angle, p.Velocity);
        break;
    case 52: AddVelocityOnWorldAxes(p); p.Scale += 0.06f; DivideParticleLight(p, 1.07f); break;
    default: UpdateSpecialSmoke(p); break;
    }
}

}  // namespace

bool CreateSmokeParticle(Particle& p, float scale, const float light[3]) {
    // False tells the caller that the particle is of another Type and has been left untouched.
    if (p.Type != PARTICLE_SMOKE01) return false;
    return CreateSmoke(p, scale, light);
}

bool UpdateSmokeParticle(Particle& p) {
    if (p.Type != PARTICLE_SMOKE01) return false;
    UpdateSmoke(p);
    return true;
}
