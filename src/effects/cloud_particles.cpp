// Clouds and fog banks (32146) and the smaller cloud puffs (32260).
#include <cmath>

#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particle_pool.h"
#include "effects/particle_types.h"

namespace {

// Sets up and ages cloud particles of type 32146 in subtypes 8, 9, 20 and 21. Both functions
// return false for anything else and true once they have dealt with the particle, even when it has
// just died. The lifetime is set at creation and read by the update, which does not count it down
// itself.
float Rf(int n) { return static_cast<float>(Random() % n); }

}  // namespace

bool CreateCloudParticle(Particle& p, float scale, const float light[3]) {
    (void)light;
    if (p.Type != 32146) return false;
    switch (p.SubType) {
    case 8: case 9: case 20: case 21: {
        p.LifeTime = p.SubType == 21 ? 100 : 300;
        p.Gravity = Rf(1000);
        p.Alpha = p.SubType == 21 ? 0.6f : 0.1f;
        const int spread = p.SubType == 21 ? 200 : 500;
        // Centres the scatter: a spread of 500 gives -250 to 249.
        p.Position[0] += Rf(spread) - spread / 2.0f;
        p.Position[1] += Rf(spread) - spread / 2.0f;
        p.Position[2] += Rf(20) - 20.0f;
        p.StartPosition[1] = Rf(100) / 100.0f;
        p.StartPosition[2] = p.Position[2];
        if (p.SubType == 8) {
            // Subtype 8 ignores the scale argument for its size, 1.8 to 1.99, and puts it into the
            // turning force instead. The others multiply by it.
            p.Scale = (Rf(20) + 180.0f) * 0.01f;
            p.TurningForce[0] = Rf(30) / 100.0f + scale;
        } else {
            p.Scale = scale * (Rf(20) + 180.0f) * 0.01f;
            p.TurningForce[0] = Rf(10) / 100.0f;
        }
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        return true;
    }
    default:
        return false;
    }
}

bool UpdateCloudParticle(Particle& p) {
    if (p.Type != 32146) return false;
    switch (p.SubType) {
    case 8: case 9: case 20: case 21: {
        if (p.LifeTime <= 0) {
            p.Live = 0;
            return true;
        }
        const bool late = p.SubType == 21;
        // The first half of the life brightens and rises, the second fades and sinks at half the
        // speed. From 0.1 it takes 23 steps to pass full alpha.
        if (p.LifeTime > (late ? 50 : 150)) {
            if (p.Alpha < 1.0f) p.Alpha += 0.04f;
            p.Position[2] += late ? 2.0f : 1.0f;
        } else {
            if (p.Alpha > 0.1f) p.Alpha -= late ? 0.005f : 0.025f;
            p.Position[2] -= late ? 1.0f : 0.5f;
        }
        return true;
    }
    default:
        return false;
    }
}
