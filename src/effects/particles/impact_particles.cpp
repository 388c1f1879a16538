// Flares that circle, rise or pulse, impact sparks and glows, explosion sheets, the burst strip and rings.
#include <algorithm>
#include <cmath>

#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Factor from degrees to radians; the size curves below are written in degrees while std::sin
// takes radians.
constexpr float kDegrees = 3.14159265f / 180.0f;

// (rand() % 100) / 100 x k + base, a real division.
float Percent(float k, float base) { return RandomFloat(100) / 100.0f * k + base; }

// Writes x and y afresh from StartPosition, so sideways moves made earlier in the tick are lost
// and shifting StartPosition carries the whole orbit with it. Height is left to the caller. At t =
// 0 the particle sits radius units towards -y.
void Circle(Particle& p, float t, float radius) {
    p.Position[0] = p.StartPosition[0] + std::sin(t) * radius;
    p.Position[1] = p.StartPosition[1] - std::cos(t) * radius;
}

void HoldOnStart(Particle& p) {
    p.Position[0] = p.StartPosition[0];
    p.Position[1] = p.StartPosition[1];
}

// Velocity[0] is a phase offset here, not a speed: it spreads particles born together around the
// orbit. The angle shrinks as LifeTime runs down; life 60 with offset -10 and k 0.1 gives 5
// radians, and 4.9 a tick later.
float Phase(const Particle& p, float k) { return (static_cast<float>(p.LifeTime) + p.Velocity[0]) * k; }

// Freezes a flare by recasting it as subtype 1, which UpdateFlare does not move. Capping the life
// at 20 puts it straight into the fade branch there, while a flare with 12 ticks left keeps 12.
void StartStill(Particle& p) {
    p.SubType = 1;
    p.LifeTime = std::min(p.LifeTime, 20);
    for (int c = 0; c < 3; ++c) {
        p.Velocity[c] = 0.0f;
        p.StartPosition[c] = p.Position[c];
    }
}

// Attacks and skills that leave the circling flare standing where it is.
bool StopsTheFlare(int action) {
    return (action >= 15 && action <= 37) || (action >= 60 && action <= 64) || action == 259 || action == 260;
}

void CreateFlare(Particle& p, float scale) {
    p.LifeTime = 60;
    // Gravity is the height gained per tick; Percent(4, 1) yields 1.0 to 4.96. Subtypes not listed
    // keep the Gravity they arrived with, unless the second switch sets it.
    switch (p.SubType) {
    case 0: case 3: case 6: case 10: p.Gravity = Percent(4.0f, 1.0f); break;
    case 2: p.Gravity = Percent(5.0f, 5.0f); break;
    case 4: case 5: p.LifeTime = 40; p.Gravity = Percent(5.0f, 1.0f); break;
    default: break;
    }
    // Phase offset from -150 to 149; at the 0.1 used in UpdateFlare that is up to 15 radians
    // either way, more than two full turns.
    p.Velocity[0] = RandomFloat(300) - 150.0f;
    p.Scale = RandomFloat(6) * 0.01f + scale;
    p.Rotation = RandomFloat(360);
    for (int c = 0; c < 3; ++c) {
        p.Angle[c] = 0.0f;
        p.StartPosition[c] = p.Position[c];
    }
    switch (p.SubType) {
    case 10: {
        // Needs the life and offset set above and StartPosition already copied. It moves the start
        // to a point on the 40-unit circle, and HoldOnStart then pulls the flare there at its
        // first update, so a group rises in scattered straight columns.
        const float t = Phase(p, 0.1f);
        p.StartPosition[0] += std::sin(t) * 40.0f;
        p.StartPosition[1] -= std::cos(t) * 40.0f;
        break;
    }
    case 11:
        p.LifeTime = Random() % 2 + 26;
        p.Gravity = 0.0f;
        p.Velocity[0] = 0.0f;
        p.Scale = RandomFloat(6) * 0.1f + scale;
        p.Rotation = RandomFloat(360);
        break;
    case 12:
        p.LifeTime = 80;
        p.Gravity = Percent(4.0f, 1.0f);
        SetParticleLight(p, 0.2f, 0.6f, 1.0f);
        break;
    default: break;
    }
}

// The switch moves the flare, then the chain below fades it and also moves subtypes 4 and 12. The
// chain's order matters: subtype 4 is tested first so that it can fade from life 30, and subtype
// 12 drops into the plain fade at life 20, where it stops circling and climbing.
void UpdateFlare(Particle& p) {
    const float t = Phase(p, 0.1f);
    switch (p.SubType) {
    case 0: case 3: case 6: Circle(p, t, 40.0f); p.Position[2] += p.Gravity; p.Scale -= 0.002f; break;
    case 10: HoldOnStart(p); p.Position[2] += p.Gravity; p.Scale -= 0.002f; break;
    case 2:
        HoldOnStart(p);
        // Integer division makes the climb go in stages: lives 60 to 51 add nothing, 50 to 41 add
        // one Gravity a tick, and life 10 adds five.
        p.Position[2] += static_cast<float>((60 - p.LifeTime) / 10) * p.Gravity;
        p.Scale -= 0.002f;
        break;
    case 5:
        Circle(p, t, 40.0f);
        p.Position[2] -= p.Gravity;
        p.Scale -= 0.002f;
        // Drifts the centre of the orbit, so the circle becomes a sinking loop that travels along
        // +x.
        p.StartPosition[0] += 2.5f;
        break;
    default: break;
    }
    if (p.SubType == 4) {
        Circle(p, t, 40.0f);
        p.Position[2] += p.Gravity;
        p.Scale -= 0.004f;
        if (p.LifeTime <= 30) DivideParticleLight(p, 1.1f);
    } else if (p.LifeTime <= 20) {
        DivideParticleLight(p, 1.1f);
    } else if (p.SubType == 11) {
        DivideParticleLight(p, 1.1f);
        // Reached just while life is above 20, since the branch before it takes over from there;
        // the flare then keeps its size and fades.
        p.Scale += 1.5f;
    } else if (p.SubType == 12) {
        Circle(p, t, 110.0f);
        p.Position[2] += p.Gravity + 0.1f;
        p.Scale -= 0.002f;
        if (p.LifeTime <= 35) DivideParticleLight(p, 1.1f);
    }
    // Comes last so that StartStill records the position of this tick. LiveFollowed has to pass
    // before Target is read, and the change to subtype 1 keeps this from running again.
    if (p.SubType == 0 && LiveFollowed(p.Target) && StopsTheFlare(p.Target->CurrentAction)) StartStill(p);
}

void CreateSpiralFlare(Particle& p, float scale) {
    if (p.SubType != 0) return;
    p.LifeTime = Random() % 10 + 110;
    p.Gravity = Percent(2.0f, 1.0f);
    p.Velocity[0] = RandomFloat(100) - 50.0f;
    p.Scale = RandomFloat(2) * 0.01f + scale;
    p.Rotation = RandomFloat(360);
    for (int c = 0; c < 3; ++c) {
        p.Angle[c] = 0.0f;
        p.StartPosition[c] = p.Position[c];
    }
}

void UpdateSpiralFlare(Particle& p) {
    if (p.SubType != 0) return;
    // The radius grows as the flare shrinks: scale 0.3 gives 30, and each 0.0008 taken off below
    // widens it by 0.2. Above scale 0.42 the radius is negative, which puts the flare on the
    // opposite side of the circle.
    Circle(p, Phase(p, 0.05f), 105.0f - 250.0f * p.Scale);
    p.Position[2] += p.Gravity;
    p.Scale -= 0.0008f;
}

void CreateBlueFlare(Particle& p, float scale) {
    if (p.SubType == 0) {
        p.LifeTime = Random() % 10 + 30;
        SetParticleLight(p, 1.0f, 1.0f, 1.0f);
        p.Velocity[0] = p.Velocity[1] = 0.0f;
        p.Velocity[2] = RandomFloat(100) / 50.0f;
    } else if (p.SubType == 1) {
        p.LifeTime = Random() % 2 + 26;
        p.Gravity = 0.0f;
        p.Velocity[0] = 0.0f;
        p.Scale = RandomFloat(6) * 0.1f + scale;
        p.Rotation = RandomFloat(360);
    }
}

void UpdateBlueFlare(Particle& p) {
    if (p.SubType == 0) {
        // Overrides the size on each tick, so the scale given at creation has no lasting effect on
        // this subtype.
        p.Scale = 0.2f;
        // Builds up the upward speed by 0.4 a tick to a ceiling of 8, which takes twenty ticks
        // from rest; the position itself is not changed here.
        p.Velocity[2] = std::min(p.Velocity[2] + 0.4f, 8.0f);
        if (p.LifeTime < 5) DivideParticleLight(p, 1.2f);
    } else if (p.SubType == 1) {
        DivideParticleLight(p, 1.1f);
        p.Scale += 1.5f;
    }
}

void CreateImpactSpark(Particle& p) {
    // The default life of 20 to 27 is drawn even for subtypes that replace it, so each spark uses
    // up that random draw.
    p.LifeTime = Random() % 8 + 20;
    switch (p.SubType) {
    case 1: p.LifeTime = 5; break;
    case 2: p.LifeTime = 19; p.Position[1] += RandomFloat(60) - 30.0f; break;
    case 3: p.LifeTime = 7; p.TexType = 32114; break;
    case 4: p.LifeTime = 4; p.Rotation = RandomFloat(180) - 360.0f; p.TexType = 32114; break;
    case 5: p.LifeTime = 3; break;
    default: break;
    }
}

void UpdateImpactSpark(Particle& p) {
    switch (p.SubType) {
    case 2: p.Scale *= 0.92f; break;
    case 3: p.Scale *= 1.3f; ScaleParticleLight(p, 0.9f); break;
    case 4: break;
    // Its callers make two a frame: it lives its three ticks and is not held alive, or the pool fills.
    case 5: ScaleParticleLight(p, 0.7f); break;
    default:
        // Falls by the current speed before raising it: from rest the first three ticks drop 0, 1
        // and 2 units.
        p.Position[2] -= p.Gravity;
        p.Position[1] -= 1.0f;
        p.Gravity += 1.0f;
        p.Scale *= 0.95f;
        break;
    }
}

void CreateImpactGlow(Particle& p, float scale) {
    if (p.SubType == 0) {
        p.LifeTime = Random() % 10 + 140;
        p.Gravity = RandomFloat(10) + 5.0f;
        p.Scale = (RandomFloat(20) + 20.0f) / 100.0f * scale;
        p.Position[0] += RandomFloat(100) - 50.0f;
        p.Position[1] += RandomFloat(100) - 50.0f;
    } else if (p.SubType == 1) {
        p.Scale = 0.1f;
        p.LifeTime = Random() % 10 + 20;
        for (float& c : p.Position) c += RandomFloat(50) - 25.0f;
        p.Gravity = 1.0f;
        for (float& c : p.Angle) c = RandomFloat(360);
        SetTurnedVelocity(p, p.Angle, 0.4f, 0.4f, 0.4f);
        p.Rotation = RandomFloat(20) - 10.0f;
    }
}

void UpdateImpactGlow(Particle& p) {
    if (p.SubType == 0) {
        Circle(p, Phase(p, 0.1f), 35.0f);
        // A tenth of the 5 to 14 drawn at creation, so the glow climbs 0.5 to 1.4 a tick.
        p.Position[2] += p.Gravity * 0.1f;
        p.Scale -= 0.001f;
    } else if (p.SubType == 1) {
        // The size follows the life alone and replaces the 0.1 set at creation: life 29 gives
        // about 0.85, life 20 about 0.64, and it nears zero as the life runs out.
        p.Scale = std::sin(2.0f * static_cast<float>(p.LifeTime) * kDegrees);
    }
}

constexpr int kSceneLogin = 2;
constexpr int kSoundExplosion = 64;
constexpr int kSoundFestiveExplosion = 751;

void CreateExplosion(Particle& p, float scale) {
    p.LifeTime = p.SubType == 2 ? 30 : 20;
    p.Scale = scale;
    // Subtype 10 is tested first, so its sound plays in the login scene too, where the ordinary
    // one is muted.
    if (p.SubType == 10) PlaySoundEffect(kSoundFestiveExplosion);
    else if (g_iSceneState != kSceneLogin) PlaySoundEffect(kSoundExplosion);
}

// The large explosion's ring: 18 red smoke puffs and 18 small explosions around it.
void ThrowRing(const Particle& p, float radius, float brightness) {
    const float light[3] = {brightness, brightness, brightness};
    for (int i = 0; i < 18; ++i) {
        // Eighteen steps of 20 degrees close the full circle.
        const float turn[3] = {0.0f, 0.0f, 20.0f * static_cast<float>(i)};
        mat34_t m;
        EulerToMatrix(turn, m);
        const vec3_t out = {0.0f, radius, 0.0f};
        vec3_t at;
        RotateVector(out, m, at);
        for (int c = 0; c < 3; ++c) at[c] += p.Position[c];
        SpawnParticle(32101, at, p.Angle, light, 35, 2.5f, nullptr);
        // Subtype 1 matters: UpdateExplosion neither throws rings nor lights the ground for it, so
        // a ring cannot set off further rings.
        SpawnParticle(32095, at, p.Angle, light, 1, 1.0f, nullptr);
    }
}

void UpdateExplosion(Particle& p) {
    // Two ticks per frame: life 20 shows frame 0 and life 1 shows frame 9.
    p.Frame = (20 - p.LifeTime) / 2;
    if (p.SubType == 2) {
        // The long explosion plays the same ten frames over lives 30 to 11, then k stays at 1 and
        // frame 9 is held while the two outer rings go out.
        const int k = p.LifeTime > 10 ? p.LifeTime - 10 : 1;
        p.Frame = (20 - k) / 2;
        if (p.LifeTime == 20) ThrowRing(p, 200.0f, 1.0f);
        else if (p.LifeTime == 10) ThrowRing(p, 400.0f, 0.6f);
        else if (p.LifeTime == 1) ThrowRing(p, 600.0f, 0.3f);
    }
    if (p.SubType != 1) {
        // Falls in step with the life; subtype 2 starts at 30 and so opens with 1.5 times the
        // ground light it gives at life 20.
        const float b = static_cast<float>(p.LifeTime) / 20.0f;
        const float rgb[3] = {0.5f * b, 0.3f * b, 0.1f * b};
        AddTerrainLight(p.Position[0], p.Position[1], rgb, 4, g_TerrainFrameLight);
    }
}

void CreateRing(Particle& p) {
    switch (p.SubType) {
    case 1: p.LifeTime = 15; p.Gravity = 0.0f; p.Rotation = RandomFloat(360); break;
    case 2: p.LifeTime = 8; break;
    default: p.LifeTime = 20; break;
    }
}

void UpdateRing(Particle& p) {
    switch (p.SubType) {
    case 0: {
        // Swells and shrinks on a sine of the life: about 0.97 at life 20, 5 at life 9 and back
        // towards 2 at the end.
        p.Scale = 3.0f * std::sin(10.0f * static_cast<float>(p.LifeTime) * kDegrees) + 2.0f;
        // Stays at 1 or more down to life 5, so the dimming below full brightness falls in the
        // last ticks.
        const float b = static_cast<float>(p.LifeTime) / 5.0f;
        SetParticleLight(p, b, b, b);
        break;
    }
    case 1:
        p.Scale = 3.0f * std::sin(p.Gravity * kDegrees) + 1.5f;
        // Gravity is an angle in degrees here. Steps of 6, 12, 18, 24 and 30 at lives 14 to 10 add
        // up to exactly 90, where the size rests at 4.5. The size is taken before the step, so it
        // lags by one tick.
        p.Gravity = std::min(p.Gravity + static_cast<float>(15 - p.LifeTime) * 6.0f, 90.0f);
        if (p.LifeTime < 6) ScaleParticleLight(p, 0.5f);
        break;
    case 2: p.Scale *= 1.1f; ScaleParticleLight(p, 0.9f); break;
    default: break;
    }
}

}  // namespace

// Returns false, with the particle untouched, for a type it does not own; an owned type returns
// true even when its subtype has no case. The types must match those of UpdateImpactParticle, or a
// particle would be opened here and then not animated.
bool CreateImpactParticle(Particle& p, float scale, const float light[3]) {
    (void)light;
    switch (p.Type) {
    case 32131: CreateFlare(p, scale); return true;
    case 32132: CreateSpiralFlare(p, scale); return true;
    case 32229: CreateBlueFlare(p, scale); return true;
    // Eighteen ticks fit the half sine of the update, which starts and ends near size 0 and peaks
    // at 3 at life 9. The bone position is taken at once so that the particle starts on its bone.
    case 32231: p.LifeTime = 18; UpdateParticleBonePosition(p); return true;
    case 32003: CreateImpactSpark(p); return true;
    case 32005: CreateImpactGlow(p, scale); return true;
    case 32095: case 32356: CreateExplosion(p, scale); return true;
    case 32096:
        p.LifeTime = 12;
        p.Scale = scale;
        PlaySoundEffect(kSoundExplosion);
        return true;
    case 32117: CreateRing(p); return true;
    default: return false;
    }
}

bool UpdateImpactParticle(Particle& p) {
    switch (p.Type) {
    case 32131: UpdateFlare(p); return true;
    case 32132: UpdateSpiralFlare(p); return true;
    case 32229: UpdateBlueFlare(p); return true;
    case 32231:
        p.Scale = 3.0f * std::sin(10.0f * static_cast<float>(p.LifeTime) * kDegrees);
        UpdateParticleBonePosition(p);
        return true;
    case 32003: UpdateImpactSpark(p); return true;
    case 32005: UpdateImpactGlow(p); return true;
    case 32095: case 32356: UpdateExplosion(p); return true;
    // Four frames of three ticks: lives 12 to 10 show frame 0 and lives 3 to 1 show frame 3.
    case 32096: p.Frame = (12 - p.LifeTime) / 3; return true;
    case 32117: UpdateRing(p); return true;
    default: return false;
    }
}
