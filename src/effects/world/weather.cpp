// The ambient weather pool: the slot count and density per world, the creators, the movers and the drawing.
#include "effects/world/weather.h"

#include <cmath>

#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/upcalls.h"
#include "platform/gl_api.h"
#include "world/terrain_queries.h"

// Keeps a fixed pool of weather particles alive around the hero. Each update eases the rain
// density towards its target, then offers every dead slot it works on to a chain of creators and
// every live one to a chain of movers. A creator or mover returns false, before touching the
// particle, when the active world is not its own, and the first to return true ends the chain.
// Drawing is separate and chooses blending and shape from the same world number, so a new kind of
// weather needs a creator, a mover and a fitting branch in the drawing.
Particle g_AmbientParticles[MAX_AMBIENT_PARTICLES];
int g_AmbientDensityTarget = 0;
int g_AmbientDensity = 0;
int g_AmbientRainSpeed = 30;
int g_AmbientRainTilt = 0;
int g_ZozAvuzWeather = 0;

void RollZozAvuzWeather() { g_ZozAvuzWeather = Random() % 3; }
int ZozAvuzWeatherKind() { return g_ZozAvuzWeather; }

namespace {

// A particle's type is also its texture number: the drawing looks it up and binds it directly.
constexpr int TYPE_RAIN = 30359;
constexpr int TYPE_LEAF = 30357;
constexpr int TYPE_LEAF_LARGE = 30358;
constexpr int TYPE_EMBER = 32239;

int World() { return g_MapManager.WorldActive; }
bool IsCastleRainWorld(int w) { return (w >= 18 && w <= 23) || w == 53; }
bool IsRainWorld(int w) { return w == 9 || (w == 34 && g_ZozAvuzWeather == 1); }
// The hero's position plus (rand()%1600-800, rand()%1400-500, dz), drawn x, y, z.
void PlaceAroundHero(Particle& p, int zRange, int zBase) {
    // Without a hero the particles gather around the world origin.
    const float* hero = g_pHero ? g_pHero->Object.Position : nullptr;
    const float x = RandomFloat(1600) - 800.0f;
    const float y = RandomFloat(1400) - 500.0f;
    const float z = RandomFloat(zRange) + static_cast<float>(zBase);
    p.Position[0] = (hero ? hero[0] : 0.0f) + x;
    p.Position[1] = (hero ? hero[1] : 0.0f) + y;
    p.Position[2] = (hero ? hero[2] : 0.0f) + z;
}

// The angle must be set before this call, since the downward vector is turned by it. At a tilt of
// -30 degrees a speed of 20 becomes about 17.3 down and 10 sideways.
void SetFall(Particle& p, float speed) {
    mat34_t m;
    EulerToMatrix(p.Angle, m);
    const vec3_t v = {0.0f, 0.0f, -speed};
    RotateVector(v, m, p.Velocity);
}

void TiltRain(Particle& p) {
    // Half the streaks lean 20 to 39 degrees; the others lean 30 to 49 plus the shared tilt.
    if (Random() % 2 == 0) p.Angle[0] = -(RandomFloat(20) + 20.0f);
    else p.Angle[0] = -(RandomFloat(20) + static_cast<float>(g_AmbientRainTilt) + 30.0f);
    p.Angle[1] = p.Angle[2] = 0.0f;
}

// Rain falls by its velocity; true when it reached the ground (the streak is then over).
bool FallToGround(Particle& p) {
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (h <= p.Position[2]) return false;
    // Frees the slot for the next tick. The position is still used by the caller, and the lift of
    // 10 puts the splash just above the ground.
    p.Live = 0;
    p.Position[2] = h + 10.0f;
    return true;
}

void Splash(Particle& p) {
    const int type = Random() % 4 == 0 ? 30354 : 30355;
    SpawnParticle(type, p.Position, p.Angle, p.Light, 0, 1.0f, nullptr);
}

// Adds a random step to each axis. With a range of 16 and a step of 0.1 that is -0.8 to 0.7, so
// repeated calls make the velocity itself wander.
void Wander(float v[3], int range, float step) {
    const int half = range / 2;
    v[0] += static_cast<float>(Random() % range - half) * step;
    v[1] += static_cast<float>(Random() % range - half) * step;
    v[2] += static_cast<float>(Random() % range - half) * step;
}

bool IsAdditiveWorld(int w) {
    switch (w) {
    case 2: case 7: case 10: case 30: case 42: case 55: case 57: case 58: case 62: case 63: case 65: case 66:
    case 69: case 70: case 71: case 79:
        return true;
    default: return false;
    }
}

// Worlds whose particles are drawn as sprites sized by Scale instead of quads turned by Angle.
// Each of them is in the additive list too.
bool IsSpriteWorld(int w) { return w == 2 || w == 57 || w == 58 || w == 65 || w == 62; }

}  // namespace

// A byte of 0x15 is kind 1, level 5, and aims at 30; the highest level gives 90. Other kinds leave
// the target alone. In world 10 and the castle rain worlds the update puts 100 over whatever is
// set here.
void SetAmbientWeather(uint8_t kindAndLevel) {
    const int kind = kindAndLevel >> 4;
    const int level = kindAndLevel & 0x0F;
    if (kind == 0) g_AmbientDensityTarget = 0;
    else if (kind == 1) g_AmbientDensityTarget = level * 6;
}

bool CreateAmbientRain(Particle& p) {
    if (!IsRainWorld(World())) return false;
    p.Type = TYPE_RAIN;
    PlaceAroundHero(p, 200, 300);
    TiltRain(p);
    SetFall(p, RandomFloat(40) + static_cast<float>(g_AmbientRainSpeed));
    return true;
}

bool CreateAmbientCastleRain(Particle& p) {
    if (!IsCastleRainWorld(World())) return false;
    p.Type = TYPE_RAIN;
    // Castle rain does not spin: these two fields carry the width and height of its streak, 1 by
    // 30 to 39, to the drawing.
    p.TurningForce[0] = 1.0f;
    p.TurningForce[1] = RandomFloat(10) + 30.0f;
    PlaceAroundHero(p, 200, 300);
    TiltRain(p);
    SetFall(p, RandomFloat(40) + static_cast<float>(g_AmbientRainSpeed) + 20.0f);
    return true;
}

bool CreateAmbientFoliage(Particle& p) {
    const int w = World();
    if (w != 0 && w != 3 && w != 7) return false;
    p.Type = TYPE_LEAF;
    PlaceAroundHero(p, 300, 50);
    // WanderAmbientParticle measures from this point to decide when a leaf has strayed too far.
    for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
    p.Velocity[0] = -(RandomFloat(64) + 64.0f) * 0.1f;
    // Leaves less than 400 beyond the camera in y, or behind it, blow the other way and a little
    // faster: -8 becomes 11.2.
    if (g_vCameraPosition[1] + 400.0f > p.Position[1]) p.Velocity[0] = 3.2f - p.Velocity[0];
    p.Velocity[1] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    p.Velocity[2] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    p.TurningForce[0] = static_cast<float>(Random() % 16 - 8) * 0.1f;
    p.TurningForce[1] = static_cast<float>(Random() % 64 - 32) * 0.1f;
    p.TurningForce[2] = static_cast<float>(Random() % 16 - 8) * 0.1f;
    return true;
}

bool CreateAmbientWeatherRain(Particle& p, int index) {
    if (World() != 10) return false;
    // Density thins the rain by slot number: at 20, slots 0 to 39 rain and the rest stay dead.
    // Returning true all the same keeps later creators off the slot, which is offered again next
    // tick.
    if (index >= 2 * g_AmbientDensity) {
        p.Live = 0;
        return true;
    }
    p.Type = TYPE_RAIN;
    PlaceAroundHero(p, 200, 200);
    p.Angle[0] = -30.0f;
    p.Angle[1] = p.Angle[2] = 0.0f;
    SetFall(p, RandomFloat(24) + 20.0f);
    return true;
}

// One flake in ten is the large kind at twice the scale. None of the movers for rain or leaves
// accepts world 2, so flakes go on to the movers after them.
bool CreateAmbientSnow(Particle& p) {
    if (World() != 2) return false;
    if (Random() % 10 == 0) {
        p.Type = TYPE_LEAF_LARGE;
        p.Scale = 10.0f;
    } else {
        p.Type = TYPE_LEAF;
        p.Scale = 5.0f;
    }
    PlaceAroundHero(p, 200, 200);
    p.Angle[0] = -30.0f;
    p.Angle[1] = p.Angle[2] = 0.0f;
    SetFall(p, RandomFloat(16) + 8.0f);
    return true;
}

bool MoveAmbientRain(Particle& p) {
    if (!IsRainWorld(World())) return false;
    if (FallToGround(p)) Splash(p);
    return true;
}

bool MoveAmbientCastleRain(Particle& p) {
    if (!IsCastleRainWorld(World())) return false;
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    // Over cells with this attribute bit the drop is not stopped; it falls on until it is below
    // the ground of a cell without the bit.
    if (h > p.Position[2] && !(GetTerrainAttributeAt(p.Position[0], p.Position[1]) & 0x0008)) {
        p.Live = 0;
        p.Position[2] = h + 10.0f;
        Splash(p);
    }
    return true;
}

void WanderAmbientParticle(Particle* particle) {
    Particle& p = *particle;
    Wander(p.Velocity, 16, 0.1f);
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
    p.TurningForce[0] += static_cast<float>(Random() % 8 - 4) * 0.02f;
    p.TurningForce[1] += static_cast<float>(Random() % 16 - 8) * 0.02f;
    p.TurningForce[2] += static_cast<float>(Random() % 8 - 4) * 0.02f;
    float d2 = 0.0f;
    for (int c = 0; c < 3; ++c) {
        p.Angle[c] += p.TurningForce[c];
        d2 += (p.StartPosition[c] - p.Position[c]) * (p.StartPosition[c] - p.Position[c]);
    }
    // The limit is a squared distance, about 447 units from the start, which saves a square root.
    if (d2 >= 200000.0f) p.Live = 0;
}

bool MoveAmbientFoliage(Particle& p) {
    const int w = World();
    if (w != 0 && w != 10) return false;
    if (p.Type == TYPE_RAIN) {
        // The result is dropped on purpose of the flow here: rain of world 10 ends on the ground
        // without a splash.
        FallToGround(p);
        return true;
    }
    WanderAmbientParticle(&p);
    return true;
}

void MoveAmbientDefault(Particle& p) {
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (h >= p.Position[2]) {
        p.Position[2] = h;
        // A particle that has landed lies still and dims; from full light it takes about 20 ticks
        // to go out and free its slot.
        for (float& c : p.Light) c -= 0.05f;
        if (p.Light[0] <= 0.0f) p.Live = 0;
        return;
    }
    Wander(p.Velocity, 16, 0.1f);
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
}

void UpdateAmbientParticles() {
    const int w = World();
    // The number of slots worked this tick. It must not pass MAX_AMBIENT_PARTICLES, which the 200
    // of world 9 just reaches.
    int n = w == 9 ? 200 : 80;
    if (w == 10) {
        g_AmbientDensityTarget = 100;
    } else if (IsCastleRainWorld(w)) {
        g_AmbientDensityTarget = 100;
        n = 80;
    } else if (w == 30) {
        n = 40;
    } else if (w == 55) {
        n = 80;
    } else if (w == 34) {
        n = g_ZozAvuzWeather == 1 ? 60 : g_ZozAvuzWeather == 2 ? 50 : 80;
    }
    // One step a tick makes rain build up and die away gradually: from 0 to 100 takes 100 ticks.
    if (g_AmbientDensity > g_AmbientDensityTarget) g_AmbientDensity -= 1;
    else if (g_AmbientDensity < g_AmbientDensityTarget) g_AmbientDensity += 1;

    const double t = g_fWorldTime;
    g_AmbientRainSpeed = 30 + 10 * static_cast<int>(std::sin(0.001 * t));
    g_AmbientRainTilt = 20 * static_cast<int>(std::sin(0.0005 * t + 50.0));

    for (int i = 0; i < n; ++i) {
        Particle& p = g_AmbientParticles[i];
        if (!p.Live) {
            // Set before the creators run, so that one of them can still change the light or give
            // the slot back by clearing Live.
            p.Light[0] = p.Light[1] = p.Light[2] = 1.0f;
            p.Live = 1;
            const bool taken = CreateAmbientRain(p) || CreateAmbientCastleRain(p) || CreateAmbientFoliage(p) ||
                               CreateAmbientWeatherRain(p, i) || CreateAmbientSnow(p) ||
                               CreateModuleAmbientParticle(&p) || CreateBehaviourAmbientParticle(&p);
            // A slot nobody takes stays live and is moved from the next tick, but keeps nothing an
            // earlier world left in it: no old rain or leaf comes back at its old place.
            if (!taken) {
                p = Particle{};
                p.Light[0] = p.Light[1] = p.Light[2] = 1.0f;
                p.Live = 1;
            }
            continue;
        }
        if (MoveAmbientRain(p) || MoveAmbientCastleRain(p) || MoveAmbientFoliage(p) ||
            MoveBehaviourAmbientParticle(&p))
            continue;
        // Reached by whatever no other mover claimed.
        MoveAmbientDefault(p);
    }
}

void RenderAmbientParticles() {
    const int w = World();
    if (IsAdditiveWorld(w)) EnableAdditiveBlend();
    else EnableAlphaBlend(false);
    gl.Color3f(1.0f, 1.0f, 1.0f);
    for (const Particle& p : g_AmbientParticles) {
        if (!p.Live || !g_GlobalBitmap.FindTexture(static_cast<uint32_t>(p.Type))) continue;
        BindTexture(p.Type);
        if (IsSpriteWorld(w)) {
            RenderSprite(p.Type, p.Position, p.Scale, p.Scale, p.Light, 0.0f);
            continue;
        }
        float qw = 3.0f, qh = 3.0f;
        // Tested before the type, because castle rain shares TYPE_RAIN and would otherwise get the
        // plain 1 by 20 streak.
        if (IsCastleRainWorld(w)) {
            qw = p.TurningForce[0];
            qh = p.TurningForce[1];
        } else if (p.Type == TYPE_RAIN) {
            // Streaks left over from a rainy spell of world 34 are hidden once its weather is no
            // longer rain.
            if (w == 34 && g_ZozAvuzWeather != 1) continue;
            qw = 1.0f;
            qh = 20.0f;
        } else if (p.Type == TYPE_EMBER) {
            qw = 2.0f * p.Scale;
            qh = 4.0f * p.Scale;
        }
        // The angle that turned the fall velocity also turns the quad, so a streak lies along its
        // path.
        mat34_t m;
        EulerToMatrix(p.Angle, m);
        gl.PushMatrix();
        gl.Translatef(p.Position[0], p.Position[1], p.Position[2]);
        RenderQuad3D(qw, qh, m);
        gl.PopMatrix();
    }
}

// Clearing the flag is enough: the next update hands the slots it works on to the creators again.
void ClearAmbientParticles() {
    for (Particle& p : g_AmbientParticles) p.Live = 0;
}
