// The world objects of the two ZozAvuz worlds: their lights, particles and meshes, the weather roll of
// world 34 and the glow that follows the event's gauge.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "characters/upcalls.h"
#include "characters/path_following.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/particle_record.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world_modules/hero_mist.h"
#include "world_modules/screen_overlays.h"
#include "world_modules/upcalls.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

// Counts calls of ZozAvuz34::DrawWorldObjectEffects since the last weather roll.
int g_iZozAvuzWeatherCounter = 0;
// One angle in degrees for all type 41 objects. It advances once per object drawn, so with three
// in view the flares turn three degrees a pass.
float g_fZozAvuzSpriteAngle = 0.0f;

namespace {

// The counter is raised first and must exceed this, so a roll comes on call 70001, after which
// counting restarts at 0.
constexpr int kWeatherRollCalls = 70000;

// True about once in n calls; n must not be 0. Each call uses up a random number, so conditions
// put it last to draw one only when the cheaper tests pass.
bool OneIn(int n) { return Random() % n == 0; }

// Takes position, angle and scale from the object. Effects that need a raised point or a fixed
// scale call SpawnParticle directly instead.
void ObjectParticle(const OBJECT* o, int type, const float light[3], int subType, OBJECT* owner = nullptr) {
    SpawnParticle(type, o->Position, o->Angle, light, subType, o->Scale, owner);
}

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// A flickering fire light: (a, 0.6 a, 0.2 a) with a from 0.3 to 0.6.
void FireLight(const OBJECT* o) {
    // A random 5 gives 5 % 4 + 3 = 4, so a is 0.4 and the light (0.4, 0.24, 0.08). The flicker
    // comes from drawing a new value on each call.
    const float a = static_cast<float>(Random() % 4 + 3) * 0.1f;
    const float light[3] = {a, 0.6f * a, 0.2f * a};
    AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
}

}  // namespace

bool IsZozAvuz35World() { return g_MapManager.WorldActive == 35; }

namespace ZozAvuz35 {

// Changes nothing on the object; the result only tells whether this module's world is active.
bool SetupWorldObject(OBJECT*) { return IsZozAvuz35World(); }

// True means the world is this one, even for types the switch leaves alone.
bool TickWorldObject(OBJECT* o) {
    if (!IsZozAvuz35World()) return false;
    switch (o->Type) {
        // Type 6 must stay out of this list: DrawWorldObjectEffects reads -2 on it as a sign that
        // its particles were already made.
        case 2: case 5: o->HiddenMesh = -2; break;
        case 3:
            FireLight(o);
            o->HiddenMesh = -2;
            break;
        default: break;
    }
    return true;
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!IsZozAvuz35World()) return false;
    switch (o->Type) {
        case 2:
            if (OneIn(3)) ObjectParticle(o, 32101, kWhite, 21);
            break;
        case 3:
            if (OneIn(2)) ObjectParticle(o, 32282, kWhite, 5);
            break;
        case 5: {
            // Both emitters below pass o->Light as their colour, so it is set to white before
            // either runs.
            for (float& c : o->Light) c = 1.0f;
            if (OneIn(2)) {
                // Timer drives two emitters two steps apart: starting from whole numbers, this one
                // fires when Timer is 2, 6, 10 and the next when it is 0, 4, 8. Either roll
                // advances Timer, so from 3 a success here makes it 4 and the second block can
                // fire in the same call. The two never fire together.
                const int n = static_cast<int>(o->Timer + 2.0f);
                o->Timer += 1.0f;
                if (n % 4 == 0) {
                    SpawnParticle(PARTICLE_FI02, o->Position, o->Angle, o->Light, 0, 1.0f, nullptr);
                    SpawnParticle(32263, o->Position, o->Angle, o->Light, 0, 1.0f, nullptr);
                }
            }
            if (OneIn(2)) {
                const int n = static_cast<int>(o->Timer);
                o->Timer += 1.0f;
                if (n % 4 == 0) {
                    SpawnParticle(32146, o->Position, o->Angle, o->Light, 6, 1.0f, nullptr);
                    SpawnParticle(32263, o->Position, o->Angle, o->Light, 1, 1.0f, nullptr);
                }
            }
            break;
        }
        case 6:
            for (float& c : o->Light) c = 0.2f;
            // Made once: the hidden mesh marks that they stand.
            if (o->HiddenMesh != -2)
                for (int subType = 1; subType <= 4; ++subType) ObjectParticle(o, 32146, o->Light, subType, o);
            // Must follow the loop: stored earlier, it would make the test above fail on the first
            // draw and the four particles would never appear.
            o->HiddenMesh = -2;
            break;
        default: break;
    }
    return true;
}

// Claims no object, so this world has no mesh drawing of its own.
bool DrawWorldObjectMesh(OBJECT*, BmdModel*) { return false; }

}  // namespace ZozAvuz35

namespace ZozAvuz34 {

bool SetupWorldObject(OBJECT*) { return IsZozAvuzWorld(); }

bool TickWorldObject(OBJECT* o) {
    if (!IsZozAvuzWorld()) return false;
    switch (o->Type) {
        case 41: {
            const float light[3] = {0.2f, 0.7f, 0.5f};
            AddTerrainLight(o->Position[0], o->Position[1], light, 2, g_TerrainFrameLight);
            break;
        }
        case 57: case 71: FireLight(o); break;
        // DrawWorldObjectMesh passes this alpha on when it draws type 81.
        case 81: o->Alpha = 0.2f; break;
        // Hiding the mesh does not silence type 84: DrawWorldObjectEffects still gives it
        // particles while the occupation is 1.
        case 82: case 83: case 84: o->HiddenMesh = -2; break;
        default: break;
    }
    return true;
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!IsZozAvuzWorld()) return false;
    // Counted per drawn object, not per frame: a crowded view changes the weather sooner.
    if (++g_iZozAvuzWeatherCounter > kWeatherRollCalls) {
        RollZozAvuzWeather();
        g_iZozAvuzWeatherCounter = 0;
    }
    if (o->Type == 41) {
        g_fZozAvuzSpriteAngle += 1.0f;
        if (g_fZozAvuzSpriteAngle >= 360.0f) g_fZozAvuzSpriteAngle = 0.0f;
        // The flare bobs with the object pass's frame count, up 20 units and down again.
        const int pass = g_WorldObjectRenderCounter;
        // A triangle wave for counts 0 to 40: pass 20 gives 20, pass 30 gives 10, pass 40 gives 0.
        // The flare thus stays 350 to 370 units above the object.
        const float w = static_cast<float>(pass <= 20 ? pass : 40 - pass);
        const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 350.0f + w};
        // Two copies of the sprite share one point, the first at a fixed angle and the second
        // turning over it.
        CreateBillboardSprite(32131, p, 1.3f, kWhite, o, 0.0f, 0);
        CreateBillboardSprite(32131, p, 1.3f, kWhite, o, g_fZozAvuzSpriteAngle, 0);
    } else if (o->Type == 84 && g_byZozAvuzOccupation == 1 && OneIn(3)) {
        ObjectParticle(o, 32101, kWhite, 21);
    }
    return true;
}

// Returns true whenever the 1 in 30 roll succeeds, even if no mist is spawned. The hero test comes
// before the work that needs his position.
bool CreateAmbientParticle(Particle* slot) {
    if (!IsZozAvuzWorld() || !g_pHero || !OneIn(30)) return false;
    static const float kNear[5] = {100.0f, 50.0f, 0.0f, 100.0f, 200.0f};
    float q[3] = {0.0f, 0.0f, 400.0f};
    MistPointAroundHero(kNear, q);
    // When the shift reports true the mist is certain and OneIn is not called; otherwise half the
    // tries are dropped, making it about 1 in 60 calls.
    if (ShiftAheadOfWalkingHero(q) || OneIn(2)) {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        const float light[3] = {0.07f, 0.07f, 0.07f};
        SpawnParticle(32146, q, zero, light, 8, 0.4f, nullptr);
    }
    // The mist went through SpawnParticle, so the caller's slot is marked as not live.
    slot->Live = 0;
    return true;
}

// True means the object is dealt with here, even if nothing was drawn: types 57, 71 to 74, 77 and
// 78 only spawn particles or raise a request and show no mesh.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int renderMode) {
    if (!IsZozAvuzWorld() || !m) return false;
    const auto body = [o, m](int flags) {
        m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
    };
    const auto mesh = [o, m](int index, int flags) {
        m->RenderMesh(index, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                      o->BlendMeshScrollV);
    };
    switch (o->Type) {
        case 36:
            m->Light[0] = m->Light[1] = m->Light[2] = 0.4f;
            body(2);
            return true;
        case 41: body(2); return true;
        case 56:
            body(2);
            if (g_byZozAvuzOccupation == 0) {
                // A grey from 0 to 0.9999; a remainder of 2500 gives 0.25. It is drawn before the
                // roll, so a random number is used even when no effect follows.
                const float g = static_cast<float>(Random() % 10000) * 0.0001f;
                const float light[3] = {g, g, g};
                if (OneIn(3))
                    SpawnEffect(EFFECT_MAGIC_GROUND1, o->Position, o->Angle, light, 3, o, 4, 0, 0, 0, 0.0f, -1);
            }
            return true;
        case 57:
            // One roll covers both particles, so they appear together or not at all. The light for
            // this type comes from FireLight in TickWorldObject.
            if (OneIn(3)) {
                ObjectParticle(o, 32282, kWhite, 5);
                ObjectParticle(o, 32101, kWhite, 21);
            }
            return true;
        case 71:
            if (OneIn(3)) ObjectParticle(o, 32282, kWhite, 5);
            return true;
        case 72:
            if (OneIn(10)) {
                const float a = static_cast<float>(Random() % 4 + 3) * 0.1f;
                const float light[3] = {a, 0.6f * a, 0.2f * a};
                // Starts 50 units above the object, hence the direct SpawnParticle call.
                const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 50.0f};
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, light, 33, o->Scale, nullptr);
            }
            return true;
        case 73:
            // The fog layer is drawn in a frame in which one of these is in view.
            if (ZozAvuzWeatherKind() == 0) g_bZozAvuzOverlayRequest = true;
            return true;
        case 74:
            if (g_byZozAvuzOccupation == 1 && OneIn(3)) ObjectParticle(o, 32101, kWhite, 21);
            return true;
        case 77: {
            const float light[3] = {0.02f, 0.03f, 0.02f};
            if (OneIn(6)) ObjectParticle(o, 32146, light, 9, o);
            return true;
        }
        case 78: {
            const float light[3] = {0.03f, 0.06f, 0.05f};
            if (OneIn(6)) ObjectParticle(o, 32146, light, 9, o);
            return true;
        }
        case 81: {
            // Under any other occupation the object counts as handled, so it stays unseen.
            if (g_byZozAvuzOccupation != 2) return true;
            o->Scale = 1.03f;
            const float gauge = static_cast<float>(g_iZozAvuzGauge);
            // Low on strength it pulses hard; the pulse is faint above a tenth.
            const float e = g_iZozAvuzGauge <= 10 ? 1.0f : 0.1f;
            // Red fades and green and blue rise as the gauge fills. At 100, red swings within 0.3
            // of 0, green is 3 and blue 4.5; at 10, red swings from 1.5 to 7.5, green is -0.6 and
            // blue 0.
            m->Light[0] = std::sin(g_fWorldTime * 0.004f) * 3.0f * e + 5.0f - gauge / 20.0f;
            m->Light[1] = gauge / 25.0f - 1.0f;
            m->Light[2] = gauge / 20.0f - 0.5f;
            // Mesh 0 is drawn twice with different flags. ScrollMesh belongs to the model, not the
            // object, so it is set before each pass and put back to -1 afterwards; otherwise later
            // draws of this model would inherit it.
            m->ScrollMesh = 0;
            mesh(0, 68);
            m->ScrollMesh = 1;
            mesh(0, 576);
            m->ScrollMesh = -1;
            return true;
        }
        case 301:
            m->Light[0] = m->Light[1] = 0.0f;
            m->Light[2] = 0.9f;
            body(2);
            return true;
        default:
            // The monsters' own meshes; the site draws the rest itself.
            return DrawMonsterMesh(o, m, renderMode);
    }
}

}  // namespace ZozAvuz34
