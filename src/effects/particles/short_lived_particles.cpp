// Short-lived particle types: growing flashes, animation strips, the shock wave, petals, pin lights and the plus.
#include <cmath>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

// Sets up and then animates a family of brief particles, each picked by its Type number.
// CreateShortLivedParticle gives a new particle its life and opening values, and
// UpdateShortLivedParticle moves it on by one tick; both return false for a Type they do not
// handle. LifeTime is also the clock of the animation: strip frames, fades and sizes are worked
// out from what is left of it, so a life set at creation and the formula that reads it must be
// changed together.
constexpr float kDegrees = 3.14159265f / 180.0f;

void Rot(Particle& p) { p.Rotation = RandomFloat(360); }

void AddToLight(Particle& p, float d) {
    for (float& c : p.Light) c += d;
}

void LifeLight(Particle& p, float n) {
    const float l = static_cast<float>(p.LifeTime) / n;
    SetParticleLight(p, l, l, l);
}

void CreateShockWave(Particle& p) {
    switch (p.SubType) {
    case 0: case 3: p.LifeTime = 7; break;
    case 4: p.LifeTime = 7; p.Gravity = 6.0f; break;
    default: break;
    }
}

void UpdateShockWave(Particle& p) {
    switch (p.SubType) {
    case 0: DivideParticleLight(p, 1.5f); p.Scale += 0.8f; break;
    case 3: DivideParticleLight(p, 1.8f); p.Scale += 0.3f; break;
    case 4:
        p.Light[0] /= 1.01f;
        p.Light[1] /= 1.03f;
        p.Light[2] /= 1.03f;
        // Gravity serves as the growth speed here and is read before it is raised: from 6.0 the
        // first step adds 0.09 to the scale, the next 8.4 * 0.015 = 0.126.
        p.Scale += p.Gravity * 0.015f;
        p.Gravity += 2.4f;
        break;
    default: break;
    }
}

// Grows by a fifth a tick past 6, then shrinks by a fifth until it is below 1.
void UpdateSwordFlash(Particle& p) {
    // SubType doubles as the phase, 0 growing and 1 shrinking. From a scale of 1, the tenth tick
    // reaches 6.19 and flips it, and nine more ticks bring it below 1.
    if (p.SubType == 1) p.Scale *= 0.8f;
    else if (p.SubType == 0) p.Scale *= 1.2f;
    if (p.Scale > 6.0f) p.SubType = 1;
    else if (p.SubType == 1 && p.Scale < 1.0f) EndParticle(p);
    else ScaleParticleLight(p, 0.94f);
}

void CreatePetal(Particle& p) {
    if (p.SubType == 0) {
        p.LifeTime = 30;
        p.Scale = RandomFloat(10) / 20.0f + 0.5f;
        Rot(p);
        for (float& c : p.Angle) c = 0.0f;
        p.Velocity[2] = RandomFloat(8) - 4.0f;
        p.Velocity[1] = RandomFloat(4);
        p.Velocity[0] = RandomFloat(4);
    } else if (p.SubType == 1) {
        p.LifeTime = 70;
        p.Velocity[0] = RandomFloat(6) - 2.0f;
        p.Velocity[1] = RandomFloat(4);
        p.Velocity[2] = RandomFloat(4);
        Rot(p);
    }
}

void UpdatePetal(Particle& p) {
    if (p.SubType == 0) {
        Rot(p);
        // Replaces the scale drawn at creation. The remaining life is read as degrees, so the size
        // falls from sin 30 = 0.5 towards 0 as life runs out.
        p.Scale = std::sin(static_cast<float>(p.LifeTime) * kDegrees);
    } else if (p.SubType == 1) {
        // A one-time push, tied to the single tick on which a life that began at 70 stands at 69.
        if (p.LifeTime == 69)
            for (float& c : p.Velocity) c -= 1.0f;
        DivideParticleLight(p, 1.01f);
    }
}

void CreatePinLight(Particle& p) {
    p.LifeTime = 30;
    for (float& c : p.Position) c += RandomFloat(10) - 5.0f;
    p.Gravity = 10.0f;
    p.Scale += RandomFloat(5) / 10.0f;
    // The update subtracts Gravity from the height, so the default 10 sinks and this -5 rises.
    if (p.SubType == 2 || p.SubType == 3) p.Gravity = -5.0f;
    if (p.SubType == 3) {
        p.TexType = 32119;
        Rot(p);
    }
}

void UpdatePinLight(Particle& p) {
    p.Scale -= 0.02f;
    p.Position[2] -= p.Gravity;
    // One draw is shared by the three channels, so they shift together by the same amount.
    AddToLight(p, RandomFloat(10) / 100.0f - 0.05f);
}

void CreateChrome(Particle& p) {
    p.LifeTime = Random() % 5 + 5;
    Rot(p);
    p.Scale *= RandomFloat(10) * 0.03f + 1.0f;
    // Kept as the owner's place, so that it rides along at the spot it was made at.
    AttachToOwner(p);
}

void UpdateChrome(Particle& p) {
    p.Scale = p.Scale > 0.0f ? p.Scale - 0.1f : 0.0f;
    p.Rotation += 1.0f;
    FollowOwner(p);
}

}  // namespace

bool CreateShortLivedParticle(Particle& p, float scale, const float light[3]) {
    (void)light;
    switch (p.Type) {
    case 32266: p.LifeTime = 30; Rot(p); SetParticleLight(p, 0.1f, 0.1f, 0.1f); return true;
    case 32271:
        p.LifeTime = 8;
        p.Scale = (RandomFloat(64) + 128.0f) * scale * 0.01f;
        Rot(p);
        return true;
    case 32278: CreateShockWave(p); return true;
    case 32280: case 32312: p.LifeTime = 20; return true;
    case 32353: CreatePetal(p); return true;
    case 32372: p.LifeTime = 16; return true;
    case 32374: CreatePinLight(p); return true;
    case 32466: p.LifeTime = 4; return true;
    case 32469: p.LifeTime = 5; return true;
    case 32472:
        p.LifeTime = 15;
        p.Scale = scale * 0.9f + (RandomFloat(2) + 2.0f) * 0.1f;
        p.Position[2] += RandomFloat(20) + 80.0f;
        return true;
    // True means the Type belongs here, even for a SubType that gets no values.
    case 32140: if (p.SubType == 0) p.LifeTime = 10; return true;
    case 32141:
        p.LifeTime = 10;
        p.Scale += (RandomFloat(32) + 48.0f) * 0.001f;
        p.Rotation = static_cast<float>(WorldTimeInt() % 360);
        return true;
    case 32153: p.LifeTime = 32; p.Scale = (RandomFloat(170) + 1.0f) * 0.01f; return true;
    case 32216: CreateChrome(p); return true;
    case 32242:
        p.LifeTime = 20;
        p.Position[0] += RandomFloat(30) - 15.0f;
        p.Position[1] += RandomFloat(30) - 15.0f;
        p.Position[2] += 240.0f;
        return true;
    default: return false;
    }
}

bool UpdateShortLivedParticle(Particle& p) {
    switch (p.Type) {
    case 32266:
        p.Rotation += 5.0f;
        // Brightens from 0.1 while life is 20 or more, then shrinks, and from 9 down also dims.
        if (p.LifeTime >= 20) {
            ScaleParticleLight(p, 1.1f);
        } else {
            p.Scale -= 0.08f;
            if (p.LifeTime <= 9) DivideParticleLight(p, 1.3f);
        }
        return true;
    case 32271:
        p.Scale -= 0.04f;
        p.Rotation += 5.0f;
        // Whole-number division: lives 8 to 6 show frame 2, and 5 and below show frame 3.
        p.Frame = (23 - p.LifeTime) / 6;
        return true;
    case 32278: UpdateShockWave(p); return true;
    case 32280: UpdateSwordFlash(p); return true;
    // The loss shrinks with life: 0.1 a channel at 20, 0.05 at 10.
    case 32312: AddToLight(p, -static_cast<float>(p.LifeTime) / 8.0f * 0.04f); return true;
    case 32353: UpdatePetal(p); return true;
    case 32372: p.Frame = 16 - p.LifeTime; return true;
    case 32374: UpdatePinLight(p); return true;
    case 32466: p.Frame = 4 - p.LifeTime; return true;
    case 32469: p.Scale *= 1.2f; ScaleParticleLight(p, 0.8f); return true;
    case 32472: p.Scale *= 1.2f; ScaleParticleLight(p, 0.55f); return true;
    case 32140:
        if (p.SubType == 0) p.Scale -= 0.05f, AddToLight(p, -0.01f);
        return true;
    case 32141: ScaleParticleLight(p, 0.9f); p.Scale += 0.1f; return true;
    // Each frame lasts four ticks of life: 32 to 29 give frame 0, and 4 to 1 give frame 7.
    case 32153: p.Frame = (32 - p.LifeTime) / 4; return true;
    case 32216: UpdateChrome(p); return true;
    case 32242:
        p.Scale -= 0.01f;
        p.Position[0] += RandomFloat(2) - 1.0f;
        p.Position[1] += RandomFloat(2) - 1.0f;
        p.Position[2] += 2.0f;
        LifeLight(p, 20.0f);
        return true;
    default: return false;
    }
}
