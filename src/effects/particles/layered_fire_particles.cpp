// The three layers of short flames of burning bodies and their single-channel twins.
#include "core/math_3d.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

// Draws in the order life, size, turn, rise; a life draw of 0 keeps `lifeBase`.
void OpenLayer(Particle& p, int lifeDraw, int lifeBase, int scaleDraw, int scaleBase, float scaleK, int riseDraw,
               int riseBase, float riseK) {
    // The test also keeps the modulo from dividing by zero. A draw of 5 on a base of 12 gives
    // lives of 12 to 16.
    p.LifeTime = lifeDraw > 0 ? Random() % lifeDraw + lifeBase : lifeBase;
    // Whole-number draws are scaled down afterwards: 72 and 72 with a factor of 0.01 give sizes
    // from 0.72 to 1.43.
    p.Scale = (RandomFloat(scaleDraw) + static_cast<float>(scaleBase)) * scaleK;
    p.Rotation = RandomFloat(360);
    p.Gravity = (RandomFloat(riseDraw) + static_cast<float>(riseBase)) * riseK;
}

// The sideways drift of the leaning flames: (2.5 + w, -lean - w) on the world axes.
void OpenDrift(Particle& p, float lean) {
    // One draw serves both axes, so the faster flames also lean further along both. With a lean of
    // 5 the drift runs from (2.5, -5) to (3.97, -6.47).
    const float w = RandomFloat(50) * 0.03f;
    p.Velocity[0] = 2.5f + w;
    p.Velocity[1] = -lean - w;
    p.Velocity[2] = 0.0f;
}

// A layer flame's tick: fade, shrink, the drift of the leaning ones, rise and turn.
void Burn(Particle& p, int threshold, int shrinkDraw, int shrinkBase, bool drifts = false) {
    FadeInThenOut(p, threshold, 1.0f, 2, 2, 0.2f);
    ShrinkOrEnd(p, shrinkDraw, shrinkBase);
    // Velocity holds a drift just for subtypes opened through OpenDrift, so a caller that passes
    // true must pair with such an opening: 6 in the middle layer, 2 in the low and high ones.
    if (drifts) p.Position[0] += p.Velocity[0], p.Position[1] += p.Velocity[1];
    p.Position[2] += p.Gravity;
    p.Rotation += 3.0f;
}

// The flat variant: no turn, and a fifth more rise.
void BurnFlat(Particle& p, int threshold, int shrinkDraw, int shrinkBase) {
    Burn(p, threshold, shrinkDraw, shrinkBase);
    // Cancels the 3 degrees Burn has just added and, at the first tick, the random turn drawn by
    // OpenLayer.
    p.Rotation = 0.0f;
    // Burn has already added Gravity once, so the climb comes to 2.2 times Gravity a tick: 15.4
    // for a Gravity of 7.
    p.Position[2] += p.Gravity * 1.2f;
}

// A flame held on its owner: it grows, and moves 8 a tick along its own -y.
void BurnAttached(Particle& p, int threshold) {
    FadeInThenOut(p, threshold, 1.0f, 2, 2, 0.1f);
    // Grows by 0.08 to 0.10 a tick, and the line below adds a last burst of 0.16 at life 2 and
    // 0.18 at life 1.
    p.Scale += (RandomFloat(3) + 8.0f) * 0.01f;
    if (p.LifeTime < 3) p.Scale += static_cast<float>(10 - p.LifeTime) * 0.02f;
    mat34_t m;
    EulerToMatrix(p.Angle, m);
    const vec3_t back = {0.0f, -1.0f, 0.0f};
    vec3_t d;
    RotateVector(back, m, d);
    for (int c = 0; c < 3; ++c) p.Position[c] += 8.0f * d[c];
    FollowOwner(p);
    p.Rotation += 5.0f;
}

// A life draw of 0 gives exactly 8 ticks and skips that random draw. OpenFadeIn is called here, so
// the layer functions return straight after this instead of going on to their own call of it.
void OpenAttached(Particle& p, float scale, const float light[3]) {
    OpenLayer(p, 0, 8, 42, 12, 0.01f * scale, 14, 44, 0.1f);
    OpenFadeIn(p, light);
    AttachToOwner(p);
}

// 32369 and 32393.
bool CreateMiddleLayer(Particle& p, float scale, const float light[3]) {
    // Subtypes that break go on to OpenFadeIn, the counterpart of the fade in Burn; 0 to 3 return
    // early because UpdateMiddleLayer shrinks them without a fade.
    switch (p.SubType) {
    case 0: OpenLayer(p, 12, 8, 30, 20, 0.01f, 15, 15, 0.01f); return true;
    case 1:
        // Scatters the flame by -1 to 0.8 on each axis before it is attached to the owner.
        for (float& c : p.Position) c += (RandomFloat(10) - 5.0f) * 0.2f;
        OpenLayer(p, 28, 4, 5, 50, 0.016f, 5, 10, 0.01f);
        AttachToOwner(p);
        return true;
    case 2: OpenLayer(p, 12, 8, 30, 20, 0.01f * scale, 15, 15, 0.01f); return true;
    case 3: OpenLayer(p, 12, 16, 30, 20, 0.02f, 15, 15, 0.02f); AttachToOwner(p); return true;
    case 4: case 9: OpenLayer(p, 5, 12, 72, 72, 0.01f * scale, 24, 64, 0.1f); break;
    case 5: OpenLayer(p, 5, 24, 72, 72, 0.01f * scale, 24, 74, 0.1f); break;
    case 6: OpenLayer(p, 5, 24, 72, 72, 0.01f * scale, 24, 100, 0.1f); OpenDrift(p, 5.0f); break;
    case 7: OpenLayer(p, 5, 12, 72, 52, 0.01f * scale, 14, 44, 0.1f); break;
    case 8: OpenAttached(p, scale, light); return true;
    default: return true;
    }
    OpenFadeIn(p, light);
    return true;
}

void UpdateMiddleLayer(Particle& p) {
    switch (p.SubType) {
    case 0:
        p.Scale -= (RandomFloat(20) + 10.0f) * 0.001f;
        p.Position[2] += p.Gravity * 10.0f;
        break;
    case 1:
        p.Scale -= (RandomFloat(5) + 15.0f) * 0.0016f;
        p.Position[2] += p.Gravity * 10.0f;
        // This flame ends with its owner, while subtype 3 burns on without one and just stops
        // following.
        if (p.Scale < 0.0f || !p.Target || !p.Target->Live) EndParticle(p);
        FollowOwner(p);
        break;
    case 2:
        // Shrinks four times as fast as subtype 0 and, for the same Gravity, climbs two and a half
        // times as fast.
        p.Scale -= (RandomFloat(20) + 10.0f) * 0.004f;
        p.Position[2] += p.Gravity * 25.0f;
        break;
    case 3:
        // The smallest opening size, 0.4, drops below zero on the fourteenth tick, before even the
        // shortest life of 16 is over, so the test for a negative size is what ends such a flame.
        p.Scale -= 0.03f;
        p.Position[2] += p.Gravity * 10.0f;
        if (p.Scale < 0.0f) EndParticle(p);
        if (p.Target && p.Target->Live) FollowOwner(p);
        break;
    case 4: Burn(p, 9, 3, 6); break;
    case 9: BurnFlat(p, 9, 3, 6); break;
    case 5: Burn(p, 14, 2, 5); break;
    case 6: Burn(p, 9, 3, 6, true); break;
    case 7: Burn(p, 9, 3, 3); break;
    case 8: BurnAttached(p, 4); break;
    default: break;
    }
}

// 32390 and 32392.
void CreateLowLayer(Particle& p, float scale, const float light[3]) {
    const float big = 0.01f * scale;
    switch (p.SubType) {
    // Subtypes 5 and 6 open exactly as 0 does; 6 differs in its update alone, where BurnFlat holds
    // its turn at zero.
    case 0: case 5: case 6: OpenLayer(p, 5, 27, 72, 72, big, 24, 64, 0.1f); break;
    case 1: OpenLayer(p, 5, 54, 72, 72, big, 24, 74, 0.1f); break;
    case 2: OpenLayer(p, 5, 27, 72, 72, big, 24, 100, 0.1f); OpenDrift(p, 7.0f); break;
    case 3: OpenLayer(p, 5, 27, 72, 52, big, 14, 44, 0.1f); break;
    case 4: OpenAttached(p, scale, light); return;
    case 10: OpenLayer(p, 5, 47, 72, 72, big, 24, 64, 0.1f); break;
    // Leaves an unknown subtype as it arrived; UpdateLowLayer has no case for it either.
    default: return;
    }
    OpenFadeIn(p, light);
}

void UpdateLowLayer(Particle& p) {
    switch (p.SubType) {
    // Subtype 10 burns like 0 and opens with the same size and rise, so its 20 extra ticks of life
    // are the whole difference.
    case 0: case 5: case 10: Burn(p, 14, 3, 5); break;
    case 6: BurnFlat(p, 14, 3, 5); break;
    case 1: Burn(p, 19, 2, 4); break;
    case 2: Burn(p, 9, 3, 7, true); break;
    case 3: Burn(p, 14, 3, 2); break;
    case 4: BurnAttached(p, 4); break;
    default: break;
    }
}

// 32391 and 32394.
void CreateHighLayer(Particle& p, float scale, const float light[3]) {
    const float big = 0.01f * scale;
    switch (p.SubType) {
    case 0: case 6: OpenLayer(p, 5, 17, 72, 72, big, 24, 64, 0.1f); break;
    case 1: OpenLayer(p, 5, 34, 72, 72, big, 24, 74, 0.1f); break;
    case 2: OpenLayer(p, 5, 17, 72, 72, big, 24, 100, 0.1f); OpenDrift(p, 5.0f); break;
    case 3: OpenLayer(p, 5, 17, 72, 52, big, 14, 44, 0.1f); break;
    // Climbs 4.0 to 4.9 a tick, against 6.4 to 8.7 for subtype 0, and opens with twice the base
    // life.
    case 4: OpenLayer(p, 5, 34, 72, 72, big, 10, 40, 0.1f); break;
    case 5: OpenAttached(p, scale, light); return;
    default: return;
    }
    OpenFadeIn(p, light);
}

void UpdateHighLayer(Particle& p) {
    switch (p.SubType) {
    // Subtype 3 shares this tick with 0; its smaller size and slower climb were set at opening.
    case 0: case 3: Burn(p, 9, 3, 7); break;
    case 6: BurnFlat(p, 9, 3, 7); break;
    case 1: Burn(p, 14, 2, 6); break;
    case 2: Burn(p, 9, 3, 7, true); break;
    case 4: Burn(p, 14, 4, 5); break;
    case 5: BurnAttached(p, 3); break;
    default: break;
    }
}

}  // namespace

// Both types of a pair run the same code, and an owned type returns true whatever its subtype.
// UpdateLayeredFireParticle has to send each type to the same layer, because subtype numbers
// differ between layers: 4 is the attached flame in the low layer but a free, slow one in the high
// layer.
bool CreateLayeredFireParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32369: case 32393: return CreateMiddleLayer(p, scale, light);
    case 32390: case 32392: CreateLowLayer(p, scale, light); return true;
    case 32391: case 32394: CreateHighLayer(p, scale, light); return true;
    default: return false;
    }
}

bool UpdateLayeredFireParticle(Particle& p) {
    switch (p.Type) {
    case 32369: case 32393: UpdateMiddleLayer(p); return true;
    case 32390: case 32392: UpdateLowLayer(p); return true;
    case 32391: case 32394: UpdateHighLayer(p); return true;
    default: return false;
    }
}
