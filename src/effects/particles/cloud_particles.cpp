// Clouds, fog banks and owner-kept wisps (32146) and the smaller cloud puffs (32260).
#include <cmath>

#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/particle_types.h"

namespace {

// A wisp kept by its owner ends and lets the owner spawn new ones.
void EndKeptWisp(Particle& p) {
    // A wisp whose owner was let go has a null Target and simply ends.
    if (p.Target) p.Target->ParticleMarker = 0;
    p.Live = 0;
}

void SetGrey(Particle& p, float l) { p.Light[0] = p.Light[1] = p.Light[2] = l; }

// Keeps the creation light in TurningForce, from which FadeInSaved brings it back; the particle
// starts black.
void SaveLightAndDarken(Particle& p) {
    for (int c = 0; c < 3; ++c) {
        p.TurningForce[c] = p.Light[c];
        p.Light[c] = 0.0f;
    }
}

// Meaningful only for sub-types that keep their creation point in StartPosition; the wisps store a
// base rotation and a rest height there instead.
float DistanceFromStart(const Particle& p) {
    float d2 = 0.0f;
    for (int c = 0; c < 3; ++c) d2 += (p.Position[c] - p.StartPosition[c]) * (p.Position[c] - p.StartPosition[c]);
    return std::sqrt(d2);
}

void AddVelocity(Particle& p) {
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
}

// The banks, wisps and the default sub-types open alike: a time phase, a spread, a rest height.
void OpenWisp(Particle& p, int spread, float zLow, float zHigh) {
    // Not a fall speed here but a phase of 0 to 999, added to the world time when the wisp bobs.
    p.Gravity = RandomFloat(1000);
    p.Position[0] += RandomFloat(spread) - spread / 2.0f;
    p.Position[1] += RandomFloat(spread) - spread / 2.0f;
    // The whole part of zHigh - zLow must not be 0, as it becomes the divisor of the draw. With
    // -20 and 0 the offset is -20 to -1.
    p.Position[2] += RandomFloat(static_cast<int>(zHigh - zLow)) + zLow;
    p.StartPosition[1] = RandomFloat(100) / 100.0f;
    p.StartPosition[2] = p.Position[2];
}

// The wandering clouds (10, 11, 15, 16): spread around their creation point, drifting in x and y.
void OpenWanderer(Particle& p, int spread) {
    p.LifeTime = 500;
    for (float& c : p.Position) c += RandomFloat(spread) - spread / 2.0f;
    // Taken after the spread, so the fading distance counts from where this cloud really starts,
    // not from the point the spawner gave.
    for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
}

void SetDrift(Particle& p, float v) {
    p.Velocity[0] = p.Velocity[1] = v;
    p.Velocity[2] = 0.0f;
}

// (0, s, 0) turned about z by the given degrees, with s drawn after the angle.
void SetTurnedSpeed(Particle& p, float degrees, float s) {
    // An angle of 0 points along +y and 90 degrees along -x.
    const float r = degrees * 3.14159265f / 180.0f;
    p.Velocity[0] = -std::sin(r) * s;
    p.Velocity[1] = std::cos(r) * s;
    p.Velocity[2] = 0.0f;
}

// The sub-types reuse the same fields for different things: Gravity is a phase or a spin,
// TurningForce a saved light, a spin factor or an orbit, StartPosition a creation point, an offset
// or rest values. UpdateCloud reads them back by the same sub-type, so a change to a case here has
// to be matched there.
void CreateCloud(Particle& p, float scale) {
    switch (p.SubType) {
    case 6: case 14:
        if (p.SubType == 14) SetGrey(p, 0.0f);
        p.LifeTime = Random() % 5 + 25;
        p.Rotation = RandomFloat(360);
        p.Scale = p.SubType == 14 ? scale * 0.2f : 0.2f;
        p.Velocity[0] = (RandomFloat(10) + 5.0f) * 0.4f;
        p.Velocity[1] = 0.0f;
        p.Velocity[2] = (RandomFloat(10) + 5.0f) * 0.2f;
        break;
    case 8: case 9: case 20: case 21: {
        p.LifeTime = p.SubType == 21 ? 100 : 300;
        p.Alpha = p.SubType == 21 ? 0.6f : 0.1f;
        OpenWisp(p, p.SubType == 21 ? 200 : 500, -20.0f, 0.0f);
        if (p.SubType == 8) {
            p.Scale = (RandomFloat(20) + 180.0f) * 0.01f;
            // For sub-type 8 the caller's scale goes into this factor and the size stays 1.80 to
            // 1.99; the others multiply the size by it, so 0.5 gives 0.90 to 0.995.
            p.TurningForce[0] = RandomFloat(30) / 100.0f + scale;
        } else {
            p.Scale = scale * (RandomFloat(20) + 180.0f) * 0.01f;
            p.TurningForce[0] = RandomFloat(10) / 100.0f;
        }
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        break;
    }
    case 22: case 23: {
        p.LifeTime = 80;
        p.Gravity = RandomFloat(1000);
        p.Alpha = 0.1f;
        if (p.SubType == 22) {
            p.Position[0] += RandomFloat(20) - 10.0f;
            p.Position[1] += RandomFloat(20) - 10.0f;
            p.Position[2] += RandomFloat(20) - 20.0f;
            p.Scale = scale * (RandomFloat(20) + 50.0f) * 0.003f;
            p.TurningForce[0] = p.TurningForce[1] = p.TurningForce[2] = 0.0f;
            // Drawn in a statement of its own, because two draws inside one call's arguments could
            // happen in either order.
            const float turn = p.Angle[2] + RandomFloat(360);
            SetTurnedSpeed(p, turn, RandomFloat(10) * 0.1f + 0.2f);
        } else {
            for (float& c : p.Position) c += RandomFloat(6) - 3.0f;
            p.Scale = 0.0f;
            // The direction of the spin: the tick step turns the cloud by 5 times this value.
            p.TurningForce[0] = Random() % 2 == 0 ? 1.0f : -1.0f;
            p.TurningForce[1] = p.TurningForce[2] = 0.0f;
            const float turn = p.Angle[2] + 90.0f + RandomFloat(40) - 20.0f;
            SetTurnedSpeed(p, turn, RandomFloat(10) * 0.2f + 1.0f);
        }
        break;
    }
    case 10: case 11:
        if (p.SubType == 10) SetGrey(p, 0.0f);
        OpenWanderer(p, 400);
        // Adds 0.67 to 1.6 to the caller's scale for sub-type 10, and 0.5 to 0.97 for 11.
        p.Scale = p.SubType == 10 ? (RandomFloat(15) + 10.0f) / 15.0f + scale : (RandomFloat(15) + 15.0f) / 30.0f + scale;
        SetDrift(p, (RandomFloat(10) + 5.0f) * 0.12f);
        break;
    case 15:
        OpenWanderer(p, 400);
        p.Rotation = RandomFloat(360);
        p.Scale = (RandomFloat(15) + 15.0f) / 30.0f + scale;
        SetDrift(p, (RandomFloat(10) + 5.0f) * 0.08f);
        SaveLightAndDarken(p);
        break;
    case 16:
        SetGrey(p, 0.0f);
        OpenWanderer(p, 400);
        p.Rotation = RandomFloat(360);
        p.Scale = (RandomFloat(15) + 10.0f) / 15.0f + scale;
        SetDrift(p, (RandomFloat(10) + 5.0f) * 0.05f);
        break;
    case 17:
        // Only the texture changes; Type stays 32146, so the per-tick dispatch still finds this
        // cloud.
        p.TexType = 31764;
        p.LifeTime = 500;
        p.Position[0] += RandomFloat(900) - 450.0f;
        p.Position[1] += RandomFloat(900) - 450.0f;
        p.Position[2] += RandomFloat(20) + 50.0f;
        for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
        p.Rotation = RandomFloat(360);
        p.Scale = (RandomFloat(20) + 20.0f) / 80.0f + scale / 3.0f;
        SetDrift(p, (RandomFloat(10) + 5.0f) * 0.006f);
        SaveLightAndDarken(p);
        break;
    case 18:
        p.TexType = 32044;
        p.LifeTime = 160;
        SetGrey(p, 0.0f);
        p.Gravity = RandomFloat(1000);
        p.Position[2] += RandomFloat(80);
        p.Rotation = RandomFloat(360);
        // For this sub-type StartPosition is an offset from the owner, -1.0 to 18.9 on each axis.
        p.StartPosition[0] = (RandomFloat(200) - 10.0f) / 10.0f;
        p.StartPosition[1] = (RandomFloat(200) - 10.0f) / 10.0f;
        p.Scale = (RandomFloat(70) + 5.0f) * 0.02f;
        // The orbit: [0] is the angle per unit of world time, [1] the radius of 80 to 199. The
        // radius shrinks by 0.5 a tick, so a radius of 80 closes to 0 over the 160 ticks of life.
        p.TurningForce[0] = (RandomFloat(40) + 10.0f) / 10000.0f;
        p.TurningForce[1] = RandomFloat(120) + 80.0f;
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        break;
    case 19:
        p.TexType = 32044;
        p.LifeTime = 60;
        SetGrey(p, 0.0f);
        p.Gravity = RandomFloat(1000);
        p.Position[0] += RandomFloat(500) - 250.0f;
        p.Position[1] += RandomFloat(500) - 250.0f;
        p.Position[2] += RandomFloat(20) + 20.0f;
        p.Rotation = RandomFloat(360);
        p.StartPosition[1] = RandomFloat(100) / 100.0f;
        p.StartPosition[2] = p.Position[2];
        p.Scale = (RandomFloat(90) + 220.0f) * 0.02f;
        p.TurningForce[0] = RandomFloat(20) / 100.0f + scale;
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        break;
    case 13:
        p.LifeTime = 30;
        p.Rotation = RandomFloat(360);
        // A spin of -2.5 to 2.4, which the tick step multiplies by 1.5.
        p.Gravity = (RandomFloat(50) - 25.0f) / 10.0f;
        break;
    default:
        p.LifeTime = 30;
        OpenWisp(p, 500, 20.0f, 40.0f);
        p.Scale = (RandomFloat(20) + 180.0f) * 0.01f;
        p.TurningForce[0] = RandomFloat(30) / 100.0f + scale;
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        break;
    }
}

// The wanderers brighten near their start, fade beyond it and end far from it.
void FadeInSaved(Particle& p, float perTick) {
    // The 500 must match the LifeTime set at creation, as the difference is the age in ticks. With
    // 0.1 per tick and a saved 0.6, life 495 gives 0.3, and the full light is reached after ten
    // ticks.
    for (int c = 0; c < 3; ++c)
        p.Light[c] = std::fmin(p.TurningForce[c] * perTick * static_cast<float>(500 - p.LifeTime), p.TurningForce[c]);
}

void BrightenTo(Particle& p, float cap) {
    for (float& c : p.Light) c += 0.01f;
    // Testing red alone is enough for sub-types 10 and 16, which start black and so keep all three
    // channels equal.
    if (p.Light[0] >= cap) SetGrey(p, cap);
}

void DivideLight(Particle& p, float k) {
    for (float& c : p.Light) c /= k;
}

// LifeTime is only read and sometimes refilled here, not counted down. Clearing Live does not
// leave a case, so the lines after it still write to the freed slot.
void UpdateCloud(Particle& p) {
    switch (p.SubType) {
    case 6: case 14:
        AddVelocity(p);
        p.Velocity[0] *= 0.95f;
        p.Velocity[1] *= 0.95f;
        p.Velocity[2] += 0.6f;
        p.Position[0] += RandomFloat(4) - 2.0f;
        p.Position[1] += RandomFloat(4) - 2.0f;
        p.Position[2] += (RandomFloat(4) - 2.0f) * 0.8f;
        p.Scale += 0.05f;
        // Follows the life directly, so the spawned light is overwritten: 0.5 at life 25, falling
        // towards 0.
        SetGrey(p, static_cast<float>(p.LifeTime) / 50.0f);
        p.Rotation += RandomFloat(2) + 1.0f;
        break;
    case 8: case 9: case 20: case 21: {
        if (p.LifeTime <= 0) {
            p.Live = 0;
            break;
        }
        const bool late = p.SubType == 21;
        // The turning point is half of the life given at creation, 100 or 300 ticks. Sub-type 21
        // climbs about 100 units and then sinks about 50.
        if (p.LifeTime > (late ? 50 : 150)) {
            if (p.Alpha < 1.0f) p.Alpha += 0.04f;
            p.Position[2] += late ? 2.0f : 1.0f;
        } else {
            if (p.Alpha > 0.1f) p.Alpha -= late ? 0.005f : 0.025f;
            p.Position[2] -= late ? 1.0f : 0.5f;
        }
        break;
    }
    case 22:
        if (p.LifeTime <= 0) {
            p.Live = 0;
        } else if (p.LifeTime > 40) {
            if (p.Alpha < 1.0f) p.Alpha += 0.1f;
            p.Position[2] += 0.5f;
        } else {
            // From full alpha this takes about the 40 ticks that are left, so fade and life end
            // close together.
            if (p.Alpha > 0.0f) p.Alpha -= 0.025f;
            else p.Live = 0;
            p.Position[2] -= 0.5f;
        }
        p.Scale += 0.001f;
        break;
    case 23:
        if (p.LifeTime <= 0) {
            p.Live = 0;
        } else if (p.LifeTime > 40) {
            if (p.Alpha < 1.0f) p.Alpha += 0.2f;
            p.Scale += 0.003f;
        } else {
            p.Velocity[0] *= 0.7f;
            p.Velocity[1] *= 0.7f;
            // Loses 0 to 0.09 a tick, so the end comes at a random moment, usually before the life
            // runs out.
            if (p.Alpha > 0.0f) p.Alpha -= RandomFloat(10) * 0.01f;
            else p.Live = 0;
            p.Position[2] += 0.2f;
        }
        p.Rotation += p.TurningForce[0] * 5.0f;
        break;
    case 10: {
        AddVelocity(p);
        const float d = DistanceFromStart(p);
        // Brightens up to 300 units from the start, dims up to 500 and ends beyond that.
        if (d <= 300.0f) BrightenTo(p, 0.15f);
        else if (d <= 500.0f) DivideLight(p, 1.05f);
        else p.Live = 0;
        break;
    }
    case 11:
        AddVelocity(p);
        p.Rotation += RandomFloat(2) + 0.5f;
        if (DistanceFromStart(p) > 500.0f) p.Live = 0;
        break;
    case 15: case 16: {
        if (p.LifeTime <= 10) p.Live = 0;
        AddVelocity(p);
        p.Rotation += RandomFloat(2) + 0.5f;
        const float d = DistanceFromStart(p);
        // Distance, not age, switches from brightening to dimming, so a faster cloud starts to dim
        // sooner.
        if (d <= 50.0f) {
            if (p.SubType == 15) FadeInSaved(p, 0.1f);
            else BrightenTo(p, 0.2f);
        } else {
            DivideLight(p, p.SubType == 15 ? 1.02f : 1.05f);
            if (p.Light[0] < 0.001f) p.Live = 0;
        }
        // Sub-type 15 may drift 500 units, 16 only 100.
        if (p.SubType == 15 ? d > 500.0f : d >= 100.0f) p.Live = 0;
        break;
    }
    case 17: {
        if (p.LifeTime <= 10) p.Live = 0;
        AddVelocity(p);
        p.Rotation += RandomFloat(2) * 0.15f + 0.08f;
        // The first 100 ticks belong to the fade-in, which is complete after 50; the rest hold the
        // saved light.
        if (p.LifeTime >= 400) {
            FadeInSaved(p, 0.02f);
        } else {
            DivideLight(p, 1.02f);
            // Dividing only nears zero, so this threshold ends the cloud. Red falling from 1.0
            // gets there in about 212 ticks.
            if (p.Light[0] < 0.015f) p.Live = 0;
        }
        if (DistanceFromStart(p) > 500.0f) p.Live = 0;
        break;
    }
    case 18: {
        // Gains about 0.14 in the first 70 ticks, holds, and loses 0.004 a tick in the last 30.
        if (p.LifeTime > 90) {
            p.Light[0] += 0.002f;
            p.Light[1] += 0.002f;
            p.Light[2] += 0.0017f;
        } else if (p.LifeTime < 30) {
            p.Light[0] -= 0.004f;
            p.Light[1] -= 0.004f;
            p.Light[2] -= 0.0033f;
        }
        if (p.Scale > 0.0f) p.Scale -= 0.001f;
        if (p.TurningForce[1] > 0.0f) p.TurningForce[1] -= 0.5f;
        // Rotation does not change for this sub-type, so it serves as a fixed phase that keeps
        // wisps of the same speed apart.
        const float a = (g_fWorldTime + p.Rotation) * p.TurningForce[0];
        const float* owner = LiveFollowed(p.Target) ? p.Target->Position : nullptr;
        // x and y are computed anew from the owner's position, so the orbit goes along with a
        // moving owner; only z builds up from tick to tick.
        p.Position[0] = (owner ? owner[0] : 0.0f) + p.StartPosition[0] + std::cos(a) * p.TurningForce[1];
        p.Position[1] = (owner ? owner[1] : 0.0f) + p.StartPosition[1] + std::sin(a) * p.TurningForce[1];
        p.Position[2] += RandomFloat(10) / 10.0f;
        if (p.LifeTime <= 0) EndKeptWisp(p);
        break;
    }
    case 19:
        // Brightens and grows for the first half of the 60 ticks, then dims at the same rate.
        if (p.LifeTime > 30) {
            for (float& c : p.Light) c += 0.01f;
            p.Scale += 0.01f;
        } else {
            for (float& c : p.Light) c -= 0.01f;
        }
        p.Position[1] += RandomFloat(200) * 0.1f + 8.0f;
        if (p.LifeTime <= 0) EndKeptWisp(p);
        break;
    case 13: p.Rotation += p.Gravity * 1.5f; break;
    default:
        // Has to come before the test for 0: a visible owner refills the life each tick, so the
        // wisp lasts as long as it is seen and at most about 50 ticks more.
        if (LiveFollowed(p.Target) && p.Target->Visible == 1) p.LifeTime = 50;
        if (p.LifeTime <= 0) EndKeptWisp(p);
        // Set from the rest height rather than added, so the bobbing of 20 units either way cannot
        // drift.
        p.Position[2] = p.StartPosition[2] + 20.0f * std::sin((g_fWorldTime + p.Gravity) / 5000.0f);
        // The sign alone differs: 1 and 4 turn one way, 2 and 5 the other, and the remaining
        // default sub-types keep their rotation.
        if (p.SubType == 1 || p.SubType == 4)
            p.Rotation = p.StartPosition[1] + g_fWorldTime * 0.02f * p.TurningForce[0];
        else if (p.SubType == 2 || p.SubType == 5)
            p.Rotation = p.StartPosition[1] - g_fWorldTime * 0.02f * p.TurningForce[0];
        break;
    }
}

void CreatePuff(Particle& p, float scale, const float light[3]) {
    auto smokeOneIn = [&p](int n) {
        // The type's own texture stays in one case out of n; with 4, three puffs in four get
        // 32101.
        if (Random() % n != 0) p.TexType = 32101;
    };
    auto jitterXY = [&p]() {
        p.Position[0] += RandomFloat(20) - 10.0f;
        p.Position[1] += RandomFloat(20) - 10.0f;
    };
    // Null when there is no owner or its slot was freed; StartPosition then keeps the value from
    // the common creation.
    const float* owner = LiveFollowed(p.Target) ? p.Target->Position : nullptr;
    switch (p.SubType) {
    case 0: case 2:
        smokeOneIn(4);
        p.LifeTime = 40;
        p.Scale = (RandomFloat(20) + 250.0f) * 0.01f;
        p.Rotation = RandomFloat(360);
        jitterXY();
        p.Position[2] -= 20.0f;
        p.Gravity = (RandomFloat(10) + 5.0f) * 0.1f;
        break;
    case 1:
        p.LifeTime = 12;
        p.Scale += RandomFloat(30) * 0.01f;
        p.Rotation = RandomFloat(360);
        p.Position[2] += 30.0f;
        break;
    case 3: case 4: case 5:
        smokeOneIn(2);
        // Sub-type 4 has no case in UpdatePuff, so it keeps this look for its 4 ticks.
        p.LifeTime = p.SubType == 4 ? 4 : 50;
        p.Scale = (RandomFloat(10) + 10.0f) * 0.01f + scale;
        p.Rotation = RandomFloat(360);
        jitterXY();
        p.Position[2] -= 20.0f;
        p.Gravity = (RandomFloat(10) + 5.0f) * 0.1f;
        break;
    case 6:
        p.LifeTime = 25;
        p.Scale = (RandomFloat(8) + 50.0f) * 0.01f * scale;
        p.Rotation = RandomFloat(360);
        p.Gravity = (RandomFloat(10) + 35.0f) * 0.1f;
        p.Alpha = 0.0f;
        for (int c = 0; c < 3; ++c) {
            // The saved colour is multiplied by Alpha in each tick, so light must not be null for
            // this sub-type.
            p.TurningForce[c] = light[c];
            p.Light[c] = 0.0f;
            // Here StartPosition is the owner's last known position, which FollowOwner needs to
            // work out how far the owner moved.
            if (owner) p.StartPosition[c] = owner[c];
        }
        break;
    case 7: case 8:
        p.LifeTime = p.SubType == 7 ? 40 : 20;
        p.Velocity[0] = (RandomFloat(20) - 10.0f) * 0.1f;
        p.Velocity[1] = (RandomFloat(20) - 10.0f) * 0.1f;
        p.Position[2] += 80.0f;
        p.Gravity = 0.0f;
        p.Alpha = 0.5f;
        break;
    case 9:
        smokeOneIn(2);
        p.LifeTime = 40;
        p.Alpha = 0.5f;
        p.Scale += (RandomFloat(20) - 10.0f) * scale * 0.025f;
        p.Rotation = RandomFloat(360);
        p.Velocity[0] = (RandomFloat(20) - 10.0f) * 0.03f;
        p.Velocity[1] = (RandomFloat(20) - 10.0f) * 0.03f;
        p.Velocity[2] = -((RandomFloat(20) - 10.0f) * 0.025f + 1.2f);
        p.Gravity = (RandomFloat(20) - 10.0f) * 0.05f + 2.0f;
        break;
    case 10:
        for (float& c : p.Position) c += (RandomFloat(10) - 5.0f) * 0.2f;
        p.LifeTime = Random() % 28 + 4;
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        p.Scale = (RandomFloat(5) + 70.0f) * 0.016f;
        p.Rotation = RandomFloat(360);
        p.Gravity = (RandomFloat(5) + 10.0f) * 0.01f;
        if (owner)
            for (int c = 0; c < 3; ++c) p.StartPosition[c] = owner[c];
        break;
    case 11:
        smokeOneIn(4);
        p.LifeTime = 30;
        p.Scale = scale;
        p.Rotation = RandomFloat(360);
        for (float& c : p.Position) c += RandomFloat(20) - 10.0f;
        // UpdatePuff subtracts Gravity from the height, so a negative value makes this puff rise,
        // a little faster each tick.
        p.Gravity = -1.5f;
        break;
    default: break;
    }
}

// The puff keeps its offset from a moving owner.
void FollowOwner(Particle& p) {
    if (!LiveFollowed(p.Target)) return;
    for (int c = 0; c < 3; ++c) {
        // Adds the owner's movement since the last tick: a puff at 110 whose owner went from 100
        // to 103 moves to 113. The next line must then store 103, or the same step would be added
        // again.
        p.Position[c] = p.Position[c] - p.StartPosition[c] + p.Target->Position[c];
        p.StartPosition[c] = p.Target->Position[c];
    }
}

void UpdatePuff(Particle& p) {
    switch (p.SubType) {
    case 0: case 11:
        // Starts at 4.0 for life 40 and drops below 1 only in the last ten ticks, so the puff
        // stays bright until near its end.
        SetGrey(p, static_cast<float>(p.LifeTime) / 10.0f);
        p.Gravity -= 0.01f;
        p.Position[2] -= p.Gravity;
        p.Scale -= 0.03f;
        break;
    case 1: case 2: case 3: case 5:
        p.Scale += p.SubType <= 2 ? 0.5f : 0.08f;
        DivideLight(p, 1.1f);
        // Red falling from 1.0 reaches this after 32 ticks; sub-type 1, with 12 ticks of life,
        // runs out first.
        if (p.Light[0] <= 0.05f) p.Live = 0;
        break;
    case 6:
        // Alpha climbs by 0.3 or 0.4 a tick, so the first tick already clears the 0.1 limit below.
        // Under life 10 it loses 0.2 a tick and ends the puff about five ticks later.
        if (p.LifeTime < 10) p.Alpha -= 0.2f;
        else if (p.Alpha >= 1.0f) p.Alpha = 1.0f;
        else p.Alpha += (RandomFloat(2) + 3.0f) * 0.1f;
        if (p.Alpha < 0.1f) p.Live = 0;
        for (int c = 0; c < 3; ++c) p.Light[c] = p.TurningForce[c] * p.Alpha;
        if (p.Scale > 0.0f) p.Scale -= (RandomFloat(5) + 55.0f) * 0.001f;
        else p.Live = 0;
        p.Position[2] += p.Gravity;
        FollowOwner(p);
        break;
    case 7: case 8:
        if (p.LifeTime < 10) {
            p.Alpha -= 0.1f;
            for (float& c : p.Light) c *= 0.9f;
        } else if (p.Alpha < 1.0f) {
            p.Alpha += RandomFloat(20) * 0.005f;
        }
        AddVelocity(p);
        p.Scale += RandomFloat(10) * 0.01f;
        break;
    case 9:
        p.Scale *= 0.98f + (RandomFloat(20) - 10.0f) * 0.002f;
        // Each channel draws its own factor, 0.93 to 0.968, so the tint wanders slightly as it
        // dims.
        for (float& c : p.Light) c *= 0.95f + (RandomFloat(20) - 10.0f) * 0.002f;
        p.Alpha *= 0.95f + (RandomFloat(20) - 10.0f) * 0.002f;
        break;
    case 10:
        p.Scale -= (RandomFloat(5) + 15.0f) * 0.0016f;
        p.Position[2] += p.Gravity * 10.0f;
        // Must stand before FollowOwner, which sets a freed Target to null; after that the puff
        // would pass for one without an owner and live on. Sub-type 6 has no such test and carries
        // on alone.
        if (p.Scale < 0.0f || (p.Target && !p.Target->Live)) p.Live = 0;
        FollowOwner(p);
        break;
    default: break;
    }
}

}  // namespace

// True means the type belongs here, even if its sub-type has no case, and stops the dispatcher
// from looking further.
bool CreateCloudParticle(Particle& p, float scale, const float light[3]) {
    if (p.Type == 32146) CreateCloud(p, scale);
    else if (p.Type == 32260) CreatePuff(p, scale, light);
    else return false;
    return true;
}

bool UpdateCloudParticle(Particle& p) {
    if (p.Type == 32146) UpdateCloud(p);
    else if (p.Type == 32260) UpdatePuff(p);
    else return false;
    return true;
}
