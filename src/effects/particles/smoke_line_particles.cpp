// Smoke-line wisps that fade in, rise and fade out, and the one-shot lightning flashes.
#include "data/world_number.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

// Creates and updates two groups of particles, told apart by ranges of Type: wisps that rise, and
// flashes that only dim. The create and update entry points return false for a Type outside both
// ranges. Within a group SubType picks the motion, and those attached to an owner at creation must
// also follow it in the update.
bool IsSmokeLine(int type) { return type >= 32384 && type <= 32386; }
bool IsFlash(int type) { return type >= 32387 && type <= 32389; }

constexpr int kShortSmokeWorld = 63;

// Draws in the order life (drawn by the caller where random), size, turn, rise.
void OpenLine(Particle& p, int life, int sizeDraw, int sizeBase, float scale, int riseDraw, int riseBase,
              const float light[3]) {
    p.LifeTime = life;
    p.Scale = (RandomFloat(sizeDraw) + static_cast<float>(sizeBase)) * 0.01f * scale;
    p.Rotation = RandomFloat(360);
    // Gravity is the climb per tick: a draw of 8 on a base of 12 gives 2.0.
    p.Gravity = (RandomFloat(riseDraw) + static_cast<float>(riseBase)) * 0.1f;
    OpenFadeIn(p, light);
}

void CreateSmokeLine(Particle& p, float scale, const float light[3]) {
    switch (p.SubType) {
    case 0: case 5:
        OpenLine(p, g_MapManager.WorldActive == kShortSmokeWorld ? 25 : 35, 96, 96, scale, 16, 12, light);
        if (p.SubType == 5) AttachToOwner(p);
        break;
    case 1: OpenLine(p, 25, 50, 55, scale, 4, 35, light); AttachToOwner(p); break;
    case 2: case 3: OpenLine(p, 45, 96, 96, scale, 16, 12, light); break;
    case 4:
        for (float& c : p.Position) c += (RandomFloat(20) - 10.0f) * 2.0f;
        // The change is relative to the present size: a draw of 15 gives 1 + 5 * 0.03 = 1.15 times
        // the scale.
        p.Scale += (RandomFloat(20) - 10.0f) * p.Scale * 0.03f;
        p.LifeTime = 45;
        p.Alpha = 1.0f;
        p.Gravity = 0.2f;
        p.Rotation = RandomFloat(360);
        break;
    default: break;
    }
}

void Waft(Particle& p) {
    FadeInThenOut(p, 9, 0.7f, 5, 2, 0.1f);
    p.Scale += (RandomFloat(3) + 6.0f) * 0.01f;
    p.Position[2] += p.Gravity;
}

void UpdateSmokeLine(Particle& p) {
    switch (p.SubType) {
    case 0: case 2: case 3: Waft(p); break;
    case 5: Waft(p); FollowOwner(p); break;
    case 1:
        FadeInThenOut(p, 9, 1.0f, 5, 2, 0.2f);
        // This wisp shrinks as it climbs and ends once no size is left.
        if (p.Scale > 0.0f) p.Scale -= (RandomFloat(10) + 10.0f) * 0.001f;
        else EndParticle(p);
        p.Position[2] += p.Gravity;
        FollowOwner(p);
        break;
    case 4:
        p.Position[2] += p.Gravity;
        p.Rotation += 0.8f;
        p.Scale += 0.01f;
        p.Alpha -= 0.01f;
        if (p.Alpha < 0.1f) EndParticle(p);
        // Applied to the already dimmed light, so the fade compounds: alphas 0.99, 0.98 and 0.97
        // leave about 0.94 after three ticks.
        ScaleParticleLight(p, p.Alpha);
        break;
    default: break;
    }
}

}  // namespace

bool CreateSmokeLineParticle(Particle& p, float scale, const float light[3]) {
    if (IsSmokeLine(p.Type)) {
        CreateSmokeLine(p, scale, light);
        return true;
    }
    if (!IsFlash(p.Type)) return false;
    if (p.SubType == 0) {
        p.LifeTime = 5;
        p.Rotation = RandomFloat(360);
        p.Gravity = 0.0f;
        OpenFadeIn(p, light);
        // Set after OpenFadeIn, so a flash begins at full alpha whatever that call leaves there.
        p.Alpha = 1.0f;
    }
    return true;
}

bool UpdateSmokeLineParticle(Particle& p) {
    if (IsSmokeLine(p.Type)) {
        UpdateSmokeLine(p);
        return true;
    }
    if (!IsFlash(p.Type)) return false;
    if (p.SubType == 0) {
        p.Alpha -= 0.15f;
        if (p.Alpha < 0.1f) EndParticle(p);
        // Worked out afresh from the colour in TurningForce, so unlike sub-type 4 of the wisps the
        // fade follows Alpha directly: 0.85, then 0.70.
        for (int c = 0; c < 3; ++c) p.Light[c] = p.TurningForce[c] * p.Alpha;
    }
    return true;
}
