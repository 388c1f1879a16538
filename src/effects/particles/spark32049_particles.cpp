// The multi-purpose spark (32049): debris flying to its owner, motes, embers that bounce, sprays and dust.
#include <cmath>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"
#include "world/terrain_queries.h"

namespace {

constexpr float kDegree = 3.14159265f / 180.0f;

float Tenths(int n) { return RandomFloat(n) / 10.0f; }

// 2, 4 and 26 aim at where the owner stands; without an owner they stay where they were spawned.
void AimAtOwner(Particle& p, float steps) {
    for (float& c : p.Angle) c = 0.0f;
    for (int c = 0; c < 3; ++c) {
        // StepFromStart counts on from StartPosition, not from Position, so it has to be seeded
        // here.
        p.StartPosition[c] = p.Position[c];
        // The distance is split into equal steps: 100 units over 10 steps give 10 a tick. The aim
        // is taken once, so an owner that moves later is not chased.
        p.Velocity[c] = LiveFollowed(p.Target) ? (p.Target->Position[c] - p.Position[c]) / steps : 0.0f;
    }
}

// One step of exactly Velocity from the last position, in place of the common step.
void StepFromStart(Particle& p) {
    for (int c = 0; c < 3; ++c) {
        // Position is overwritten, so whatever was added to it since the last call is dropped;
        // only StartPosition carries the path forward.
        p.Position[c] = p.StartPosition[c] + p.Velocity[c];
        p.StartPosition[c] = p.Position[c];
    }
}

// Alpha is the slow second life: a fixed step off it every tick, the end at 0.
void AgeAlpha(Particle& p, float step) {
    p.Alpha -= step;
    if (p.Alpha <= 0.0f) EndParticle(p);
}

void SprayVelocity(Particle& p) {
    // The factors make 0.25 together, so draws of 0 and 40 would give -5 and 5. Callers set Angle
    // first, because the result is turned by it.
    const float x = (RandomFloat(40) - 20.0f) * 0.1f * 2.5f;
    const float y = (RandomFloat(40) - 20.0f) * 0.1f * 2.5f;
    SetTurnedVelocity(p, p.Angle, x, y, 0.0f);
}

void BurstVelocity(Particle& p) {
    vec3_t v = {RandomFloat(16) - 8.0f, RandomFloat(16) - 8.0f, RandomFloat(16) - 8.0f};
    // Normalizing first gives the sparks one common speed of 12, whatever the draws were; only the
    // direction is random.
    VectorNormalize(v);
    for (int c = 0; c < 3; ++c) p.Velocity[c] = v[c] * 12.0f;
}

void ThreeSteps(Particle& p, float step) {
    // Draws of 0, 1 and 2 give -step, 0 and step.
    for (float& c : p.Velocity) c = (RandomFloat(3) - 1.0f) * step;
}

void DropAndBounce(Particle& p, float limit) {
    DivideParticleLight(p, 1.02f);
    // Only the red channel is tested. The rest of the function still runs in the tick that ends
    // the particle.
    if (p.Light[0] <= limit) EndParticle(p);
    p.Position[2] += p.Gravity * 0.5f;
    p.Gravity -= 1.5f;
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (h + 3.0f > p.Position[2]) {
        p.Position[2] = h + 3.0f;
        // The rebound keeps 30 percent of the speed, so a fall at -20 comes back at 6. The two
        // ticks of life taken on each contact make resting embers die sooner.
        p.Gravity = -p.Gravity * 0.3f;
        p.LifeTime -= 2;
    }
}

void BounceMote(Particle& p) {
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    // Frame holds the phase of the motion: 77 is the first fall, 88 the rebound and 99 a later
    // fall. Testing the ground first lets a mote in phase 99 bounce again.
    if (h + 2.0f >= p.Position[2]) p.Frame = 88;
    if (p.Frame == 77) {
        // Gravity is a downward speed in the falling phases and an upward one in the rebound, and
        // stays positive throughout. From 3.5, the first falling tick moves the mote down by
        // 3.605.
        p.Gravity *= 1.03f;
        p.Position[2] -= p.Gravity;
    } else if (p.Frame == 88) {
        p.Gravity /= 1.2f;
        // The rebound slows to 0.1 and then hands over to the next fall. The floor keeps a speed
        // that multiplying by 1.2 can build up again: 0.1, 0.12, 0.144.
        if (p.Gravity <= 0.1f) p.Gravity = 0.1f, p.Frame = 99;
        p.Position[2] += p.Gravity;
    } else if (p.Frame == 99) {
        p.Gravity *= 1.2f;
        p.Position[2] -= p.Gravity;
    }
}

// 23 and 24 turn back once, in the first tick with fewer than ten ticks left.
void ReverseOnce(Particle& p) {
    // Rotation serves as the "already turned" flag, which Create sets to 0 for these subtypes.
    // Writing a real angle into it would stop the turn.
    if (p.LifeTime < 10 && p.Rotation == 0.0f) {
        for (float& c : p.Velocity) c = -c;
        p.Rotation = 1.0f;
    }
}

// Each case sets just the fields it cares about; the rest keep the values the particle arrived
// with. Some cases build on the scale argument, others on p.Scale.
void Create(Particle& p, float scale) {
    switch (p.SubType) {
    case 1: {
        const float a[3] = {RandomFloat(360), RandomFloat(360), RandomFloat(360)};
        for (int c = 0; c < 3; ++c) p.Angle[c] = a[c];
        SetTurnedVelocity(p, p.Angle, 0.0f, -50.0f, 0.0f);
        break;
    }
    case 2: p.LifeTime = 15; AimAtOwner(p, 10.0f); break;
    case 3: p.LifeTime = 5; break;
    case 4: p.LifeTime = 10; p.Alpha = 0.1f; AimAtOwner(p, 6.0f); break;
    case 5: {
        p.LifeTime = 10;
        p.Angle[0] = p.Angle[1] = 0.0f;
        SetTurnedVelocity(p, p.Angle, -(RandomFloat(2) + 2.0f), 0.0f, 0.0f);
        break;
    }
    case 6:
        // About one spawn in 50 survives: the others get a lifetime of 0, which Update takes as
        // the signal to end them.
        if (Random() % 50 != 0) {
            p.LifeTime = 0;
        } else {
            p.LifeTime = 50;
            p.Gravity = RandomFloat(20) / 5.0f + 1.0f;
            p.Scale = Tenths(5) + 1.0f;
        }
        break;
    case 7:
        p.Alpha = 1.0f;
        for (float& c : p.Position) c += RandomFloat(60) - 30.0f;
        p.LifeTime = 30;
        p.Gravity = 1.3f;
        p.Scale = Tenths(5) + 1.0f;
        break;
    case 8: p.LifeTime = 10; break;
    case 9: {
        p.LifeTime = 30;
        p.Angle[0] = p.Angle[2] = 0.0f;
        p.Angle[1] = RandomFloat(360);
        mat34_t m;
        EulerToMatrix(p.Angle, m);
        // Only Angle[1] is random, so turning this upright vector puts the particles on a ring, at
        // least 160 from the spawn point, rather than on a sphere.
        const vec3_t up = {0.0f, 0.0f, RandomFloat(10) + 160.0f};
        vec3_t turned;
        RotateVector(up, m, turned);
        for (int c = 0; c < 3; ++c) p.Position[c] += turned[c];
        p.Velocity[0] = 12.0f, p.Velocity[1] = 0.0f, p.Velocity[2] = -2.0f;
        break;
    }
    case 10:
        p.Alpha = 1.0f;
        p.Velocity[0] = RandomFloat(8) - 4.0f;
        p.Velocity[1] = 0.0f;
        p.Velocity[2] = RandomFloat(8) - 4.0f;
        p.LifeTime = 20;
        p.Scale = Tenths(5) + 1.0f;
        break;
    case 11: case 13:
        p.Alpha = 1.0f;
        p.Velocity[0] = RandomFloat(8) - 4.0f;
        p.Velocity[1] = RandomFloat(4);
        p.Velocity[2] = RandomFloat(4);
        p.LifeTime = 30;
        p.Scale = Tenths(5) + 1.0f;
        break;
    case 12: {
        // Only the texture changes. Type must stay 32049, or UpdateSpark32049Particle would no
        // longer accept the particle.
        p.TexType = 32113;
        p.Alpha = 1.0f;
        mat34_t m;
        EulerToMatrix(p.Angle, m);
        const vec3_t ahead = {0.0f, -100.0f, 0.0f};
        vec3_t turned;
        RotateVector(ahead, m, turned);
        for (int c = 0; c < 3; ++c) p.Position[c] += turned[c];
        p.Position[0] += RandomFloat(16) - 8.0f;
        p.Position[1] += RandomFloat(16) - 8.0f;
        // Added after the turn, so the lift is straight up whichever way Angle points.
        p.Position[2] += 150.0f;
        p.Velocity[0] = RandomFloat(20) / 10.0f - 1.0f;
        p.Velocity[1] = RandomFloat(20) / 10.0f - 1.0f;
        p.Velocity[2] = -RandomFloat(3) - 3.0f;
        p.LifeTime = 40;
        p.Scale = scale - RandomFloat(15) / 10.0f;
        break;
    }
    case 14:
        // Spawns that fail the draw are not removed; they go on with the values they arrived with.
        if (Random() % 2 == 0) {
            p.Alpha = 1.0f;
            p.Velocity[0] = RandomFloat(4) - 4.0f;
            p.Velocity[1] = RandomFloat(4);
            p.Velocity[2] = RandomFloat(4);
            p.LifeTime = 30;
            p.Scale = Tenths(5) + 0.4f;
        }
        break;
    case 15:
        if (Random() % 3 == 0) {
            p.Alpha = 1.0f;
            p.LifeTime = 35;
            p.Velocity[2] = -(RandomFloat(5) + 5.0f) * 0.5f;
        }
        break;
    case 16: case 18: {
        p.Alpha = 1.0f;
        p.LifeTime = p.SubType == 18 ? 80 : 100;
        p.Frame = 77;
        p.Scale = scale - RandomFloat(3) / 3.0f + 0.01f;
        p.Velocity[0] = Tenths(50) - 2.5f;
        // Subtype 16 gets a narrow spread of about 0.2 either way on this axis against 2.5 on the
        // others, which makes a flat sheet; 18 spreads evenly.
        p.Velocity[1] = p.SubType == 18 ? Tenths(50) - 2.5f : Tenths(4) - 0.2f;
        p.Velocity[2] = Tenths(50) - 2.5f;
        mat34_t m;
        EulerToMatrix(p.Angle, m);
        // The start is offset by ten times the velocity, as if the mote had already drifted for
        // ten ticks: a component of 2.5 gives 25. The extra 100 is turned along with it.
        const vec3_t out = {10.0f * p.Velocity[0], 10.0f * p.Velocity[1], 10.0f * p.Velocity[2] + 100.0f};
        vec3_t turned;
        RotateVector(out, m, turned);
        for (int c = 0; c < 3; ++c) p.Position[c] += turned[c];
        p.Gravity = 3.5f;
        break;
    }
    case 17:
        p.LifeTime = 200;
        p.Scale += RandomFloat(3) * 0.1f;
        p.Gravity = RandomFloat(5) * 0.3f + 2.0f;
        // Rotation is the sway frequency for Update, not an angle: at 0.002 a full swing takes
        // about 3142 units of world time.
        p.Rotation = RandomFloat(20) * 0.0001f + 0.002f;
        p.Alpha = RandomFloat(10) * 0.1f + 0.5f;
        // Update measures the climb from this height to decide when to start dimming.
        for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
        break;
    case 19:
        p.LifeTime = 50;
        p.Gravity = RandomFloat(20) * 0.1f + 1.0f;
        // Starts below the ground and rises into view: from a speed of 1, growing by 0.1 a tick,
        // it has climbed 6 units after five ticks.
        p.Position[2] = GetTerrainHeight(p.Position[0], p.Position[1]) - 5.0f;
        p.Scale = RandomFloat(10) * 0.08f + 0.8f;
        break;
    case 20:
        p.Scale = scale + RandomFloat(10) * 0.02f;
        p.LifeTime = Random() % 10 + 60;
        p.Angle[2] = RandomFloat(360);
        p.Gravity = RandomFloat(10) + 15.0f;
        SprayVelocity(p);
        break;
    case 21: case 27:
        BurstVelocity(p);
        p.LifeTime = Random() % 10 + (p.SubType == 21 ? 20 : 10);
        p.Scale = RandomFloat(20) / 20.0f + 1.0f;
        break;
    case 22: case 28: case 29:
        p.Scale = RandomFloat(20) / 20.0f + (p.SubType == 29 ? 0.5f : 1.0f);
        p.LifeTime = Random() % 10 + (p.SubType == 29 ? 10 : 20);
        p.Angle[2] = RandomFloat(360);
        // Subtype 29 heads down from the start, while 22 and 28 rise by 10 in their first tick
        // before they fall.
        p.Gravity = p.SubType == 29 ? -20.0f : 20.0f;
        SprayVelocity(p);
        break;
    case 23: case 24:
        p.Alpha = 1.0f;
        ThreeSteps(p, p.SubType == 23 ? 1.5f : 2.0f);
        p.LifeTime = p.SubType == 23 ? 20 : 16;
        // Clears the flag that ReverseOnce tests.
        p.Rotation = 0.0f;
        p.Scale = Tenths(5) + (p.SubType == 23 ? 0.8f : 0.4f);
        break;
    case 25:
        p.Alpha = 1.0f;
        p.Velocity[0] = RandomFloat(6) - 2.0f;
        p.Velocity[1] = RandomFloat(4);
        p.Velocity[2] = RandomFloat(4);
        p.LifeTime = 20;
        break;
    case 26: p.LifeTime = 20; AimAtOwner(p, 20.0f); break;
    case 30:
        p.LifeTime = Random() % 5 + 50;
        p.Scale = Tenths(10) + 0.2f;
        for (float& c : p.Velocity) c = RandomFloat(5) - 2.0f;
        p.Gravity = 0.5f;
        break;
    case 31:
        p.Scale = (RandomFloat(4) + 4.0f) * 0.1f;
        p.LifeTime = Random() % 16 + 24;
        p.Angle[2] = RandomFloat(360);
        p.Gravity = RandomFloat(16) + 6.0f;
        SetTurnedVelocity(p, p.Angle, 0.0f, (RandomFloat(20) + 20.0f) * 0.1f * 3.0f, 0.0f);
        break;
    default: break;  // 0, negative and above 31: the common values
    }
}

void ShrinkUntilSmall(Particle& p, float step) {
    p.Scale -= step;
    // The limit is checked after shrinking: from a scale of 1 with a step of 0.5, the second tick
    // reaches 0 and ends it.
    if (p.Scale < 0.2f) EndParticle(p);
}

// 2 and 4 fly to their owner's old place and fade out fast once the owner is gone.
void FlyToOwner(Particle& p, float grow) {
    if (p.LifeTime <= 0) EndParticle(p);
    // Shortens the life only when more than five ticks remain, so a particle already fading does
    // not get time back.
    if (p.LifeTime > 5 && (!p.Target || !p.Target->Live)) p.LifeTime = 5;
    // Light is above 1 early on (a lifetime of 15 gives 3), reaches 1 at five ticks and then drops
    // by 0.2 a tick.
    const float l = static_cast<float>(p.LifeTime) / 5.0f;
    SetParticleLight(p, l, l, l);
    p.Scale += grow;
    StepFromStart(p);
}

void Update(Particle& p) {
    switch (p.SubType) {
    case 0: case 8: ShrinkUntilSmall(p, 0.5f); break;
    case 1: ShrinkUntilSmall(p, 2.0f); break;
    case 2: FlyToOwner(p, 0.05f); break;
    case 3: p.Scale *= 0.8f; break;
    case 4:
        FlyToOwner(p, 0.08f);
        // The owner's last step rides along for this tick only: StartPosition was saved before it.
        if (LiveFollowed(p.Target))
            for (int c = 0; c < 3; ++c) p.Position[c] += p.Target->Position[c] - p.Target->PriorPosition[c];
        break;
    case 5: p.Scale *= 0.9f; DivideParticleLight(p, 1.03f); break;
    case 6:
        // Also ends the spawns that Create gave a lifetime of 0.
        if (p.LifeTime <= 0) EndParticle(p);
        p.Position[2] -= p.Gravity;
        p.Position[1] -= 1.0f;
        p.Gravity += 0.1f;
        p.Light[1] = RandomFloat(10) / 100.0f + 0.7f;
        break;
    case 7:
        p.Scale -= 0.02f;
        AgeAlpha(p, 0.001f);
        p.Position[2] -= p.Gravity;
        SetParticleLight(p, 0.0f, RandomFloat(50) / 100.0f + 0.2f, 0.0f);
        break;
    case 9:
        // From 12, the sideways speed reaches 0 after ten ticks and then reverses, so the spark
        // curves back.
        p.Velocity[0] -= 1.2f;
        p.Velocity[2] -= 1.0f;
        p.Scale -= 0.08f;
        if (p.LifeTime <= 0 || p.Scale < 0.2f) EndParticle(p);
        break;
    case 10: DivideParticleLight(p, 1.08f); p.Scale -= 0.03f; AgeAlpha(p, 0.001f); break;
    case 11: case 13: DivideParticleLight(p, 1.05f); p.Scale -= 0.04f; AgeAlpha(p, 0.001f); break;
    case 12: {
        const float k = RandomFloat(2);
        SetParticleLight(p, k - 0.6f, k - 0.6f, k - 0.8f);
        p.Scale -= 0.04f;
        AgeAlpha(p, 0.001f);
        break;
    }
    case 14: DivideParticleLight(p, 1.05f); p.Scale -= 0.01f; AgeAlpha(p, 0.001f); break;
    case 15: DivideParticleLight(p, 1.05f); AgeAlpha(p, 0.001f); break;
    // From 1, alpha would last about 143 ticks at this step, longer than the starting lifetimes of
    // 80 and 100.
    case 16: case 18: BounceMote(p); AgeAlpha(p, 0.007f); break;
    case 17:
        // Full light is kept for the first 350 units of climb. From a red of 1, the dimming then
        // needs 62 ticks to reach the limit below.
        if (p.Position[2] >= p.StartPosition[2] + 350.0f) DivideParticleLight(p, 1.05f);
        if (p.Light[0] <= 0.05f) EndParticle(p);
        // Gravity sets both the climb and the width of the sway, so faster motes also swing wider.
        p.Position[0] += std::sin(g_fWorldTime * p.Rotation) * p.Gravity * 0.3f;
        p.Position[2] += p.Gravity;
        break;
    case 19:
        if (p.LifeTime <= 0) EndParticle(p);
        p.Position[2] += p.Gravity;
        p.Gravity += 0.1f;
        DivideParticleLight(p, 1.1f);
        break;
    case 20: case 22: DropAndBounce(p, 0.05f); break;
    case 21: DivideParticleLight(p, 1.02f); break;
    case 23:
        ReverseOnce(p);
        DivideParticleLight(p, 1.05f);
        p.Scale -= 0.02f;
        AgeAlpha(p, 0.0001f);
        break;
    case 24:
        ReverseOnce(p);
        if (p.LifeTime <= 10) {
            p.Alpha -= 0.05f;
            // The falling alpha is multiplied into light that is already dimmed, so the fade
            // speeds up: 0.95, then 0.855, then about 0.727 of the start.
            ScaleParticleLight(p, p.Alpha);
        }
        p.Scale -= 0.02f;
        break;
    case 25:
        // The equality makes this a single shift, just after the starting lifetime of 20.
        if (p.LifeTime == 19)
            for (float& c : p.Velocity) c -= 1.0f;
        DivideParticleLight(p, 1.05f);
        // The factor is pi / 40, so the scale follows a quarter sine wave: 1 at 20 ticks left,
        // 0.707 at 10 and 0 at the end.
        p.Scale = std::sin(static_cast<float>(p.LifeTime) * 0.0785398f);
        AgeAlpha(p, 0.001f);
        break;
    case 26:
        if (p.LifeTime <= 0) EndParticle(p);
        DivideParticleLight(p, 1.1f);
        p.Scale -= 0.05f;
        StepFromStart(p);
        break;
    case 27: DivideParticleLight(p, 1.02f); p.Scale /= 1.03f; break;
    case 28: case 29: p.Scale /= 1.01f; DropAndBounce(p, 0.03f); break;
    case 30:
        // After the first few ticks x and y get separate random kicks of at most 1 each, which add
        // up to a wandering path; z keeps its speed.
        if (p.LifeTime <= 45) {
            const float a = RandomFloat(360) * kDegree;
            const float b = RandomFloat(360) * kDegree;
            p.Velocity[0] += std::sin(a);
            p.Velocity[1] += std::cos(b);
        }
        DivideParticleLight(p, 1.05f);
        p.Scale -= 0.01f;
        // This tick comes on top of the ordinary countdown, so the particle ages faster than its
        // starting lifetime suggests.
        p.LifeTime -= 1;
        if (p.LifeTime <= 0) EndParticle(p);
        break;
    case 31:
        p.Position[2] += p.Gravity;
        // The climb speed falls by 2 a tick, so a start at 6 moves the spark by 6, 4, 2, 0 and
        // then -2. The bounce is handled before the sideways step.
        p.Gravity -= 2.0f;
        BounceOnTerrain(p);
        AddVelocityOnWorldAxes(p);
        break;
    default: break;
    }
}

}  // namespace

bool CreateSpark32049Particle(Particle& p, float scale, const float /*light*/[3]) {
    // False leaves the particle untouched; true means the type was handled, even when its subtype
    // has no case of its own.
    if (p.Type != 32049) return false;
    Create(p, scale);
    return true;
}

bool UpdateSpark32049Particle(Particle& p) {
    if (p.Type != 32049) return false;
    Update(p);
    return true;
}
