// World 68, the fourth Doppelganger arena: what its scenery does each tick and makes each drawn frame.
#include "data/effect_type_numbers.h"
#include "world_behaviours/doppel_ganger_maps.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world/world_predicates.h"
#include "world_behaviours/emitters.h"

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Runs between -1 and 1, and callers shift it into the range they need. A rate of 0.001 takes
// about 6283 time units for one full wave, 0.002 half as long.
float Wave(float rate) { return std::sin(g_fWorldTime * rate); }

// The world time's place in a period of m milliseconds, times k.
float Cycle(int m, float k) { return static_cast<float>(WorldTimeInt() % m) * k; }

// A flickering fire glow on the ground around the object.
void FlickerGround(OBJECT* o, float r, float g, float b) {
    // One of 0.3, 0.4, 0.5 or 0.6, drawn anew on each call; the colour is scaled as a whole, so
    // its hue stays the same.
    const float f = static_cast<float>(Random() % 4 + 3) * 0.1f;
    const float light[3] = {f * r, f * g, f * b};
    AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
}

void Bolt(OBJECT* o, const float from[3], const float to[3], float width) {
    SpawnRibbon(RIBBON_THUNDER_JOINT, from, to, o->Angle, 8, nullptr, width, -1, 0, 0, -1, kWhite, -1);
}

void SparkAtBone(OBJECT* o, BmdModel* model) {
    // Brings the wave into 0 to 1, so the spark and its sprite fade to black and back together.
    const float s = (Wave(0.001f) + 1.0f) * 0.5f;
    const float light[3] = {s, s, s};
    float p[3];
    // Without the bone's position nothing is spawned, and none of the random numbers below are
    // drawn.
    if (!SharedBonePosition(model, 4, p)) return;
    SpawnParticle(PARTICLE_THUNDER01, p, o->Angle, light, 0, 1.5f, nullptr);
    CreateBillboardSprite(32049, p, 10.0f, light, o, 0.0f, 0);
    // Drawn in this order: both ends' x, then both ends' y, then the chance.
    const float fromX = p[0] - 50.0f - static_cast<float>(Random() % 100);
    const float toX = p[0] + static_cast<float>(Random() % 80);
    const float fromY = p[1] - static_cast<float>(Random() % 50);
    const float toY = p[1] + static_cast<float>(Random() % 50);
    // Tested after the four draws, so they are used up on every call, bolt or not. Moving the test
    // up would change the sequence of random numbers.
    if (!OneIn(20)) return;
    const float from[3] = {fromX, fromY, p[2] + 10.0f}, to[3] = {toX, toY, p[2] + 10.0f};
    Bolt(o, from, to, 40.0f);
}

}  // namespace

// True means that the type was dealt with here; outside world 68 and for other types the answer is
// false and the object is left untouched.
bool CGMDoppelGanger4::TickWorldObject(OBJECT* o) {
    if (!IsDoppelGanger4World()) return false;
    switch (o->Type) {
        case 44: ObjectAnimationSpeed(o) = 0.02f; return true;
        case 46:
            ObjectAnimationSpeed(o) = 0.01f;
            // Swings between 0.2 and 1.8, so the mesh dims but never goes fully dark.
            o->BlendMeshLight = Wave(0.0015f) * 0.8f + 1.0f;
            return true;
        case 47: case 48: case 59: case 62: case 81: case 82: case 83: case 107: case 108:
            // These types do nothing else per tick; what they emit comes from
            // DrawWorldObjectEffects.
            o->HiddenMesh = -2;
            return true;
        // The glow is all that type 60 has; type 61 also emits particles in
        // DrawWorldObjectEffects.
        case 60: FlickerGround(o, 0.9f, 0.2f, 0.1f), o->HiddenMesh = -2; return true;
        case 61: FlickerGround(o, 1.0f, 0.6f, 0.2f), o->HiddenMesh = -2; return true;
        case 70: {
            ObjectAnimationSpeed(o) = 0.04f;
            // Between 0.1 and 1.0, at the same rate as the sprites drawn for type 70, so ground
            // light and sprites swell together.
            const float f = Wave(0.002f) * 0.45f + 0.55f;
            const float light[3] = {f * 1.4f, f * 0.7f, f * 0.4f};
            AddTerrainLight(o->Position[0], o->Position[1], light, 4, g_TerrainFrameLight);
            return true;
        }
        case 76: case 96: o->Alpha = 0.5f; return true;
        // Runs from 0 to just short of -2 and jumps back. The jump spans two whole texture
        // lengths, so it does not show on a repeating texture.
        case 77: o->BlendMeshScrollV = -Cycle(10000, 0.0002f); return true;
        case 90: ObjectAnimationSpeed(o) = 0.04f; return true;
        case 97:
            o->HiddenMesh = -2;
            // A cycle of about 100 ticks: the first half is dry, and in the second half each tick
            // spawns a drop.
            o->Timer += 0.1f;
            if (o->Timer > 10.0f) o->Timer = 0.0f;
            if (o->Timer > 5.0f) SpawnParticle(PARTICLE_DROP01, o->Position, o->Angle, o->Light, 5, 1.0f, nullptr);
            return true;
        case 102: o->BlendMeshLight = Wave(0.001f) + 1.0f; return true;
        default: return false;
    }
}

// Called while drawing, so the chances below apply per drawn frame and a higher frame rate emits
// more.
bool CGMDoppelGanger4::DrawWorldObjectEffects(OBJECT* o, BmdModel* model) {
    if (!IsDoppelGanger4World()) return false;
    float p[3], q[3];
    switch (o->Type) {
        case 37:
            // Open for 10 of every 1024 milliseconds. Each frame that falls inside spawns one, so
            // a window may yield several or none.
            if (platform::GetTickCount() % 1024 < 10)
                SpawnEffect(EFFECT_BUTTERFLY, o->Position, o->Angle, kWhite, 3, o, -1, 0, 0, 0, 0.0f, -1);
            // Set here because TickWorldObject has no case for this type.
            o->HiddenMesh = -2;
            return true;
        case 47: case 48: return DrawSparkleOrFlare(o);
        case 59:
            if (OneIn(3)) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, kWhite, 13, o->Scale, nullptr);
            return true;
        case 61:
            if (OneIn(3)) SpawnParticle(PARTICLE_FANTA_F, o->Position, o->Angle, kWhite, 0, o->Scale, nullptr);
            return true;
        case 62: SpawnMistBeforeTheFirstTick(o, 20, 0, 0.04f); return true;
        case 70:
            if (SharedBonePosition(model, 6, p)) {
                // Between 0.8 and 2.8, which makes the warm sprite 5.6 to 19.6 in size and the
                // grey one 3.2 to 11.2, always smaller than the warm one around it.
                const float s = Wave(0.002f) + 1.8f;
                const float warm[3] = {0.8f, 0.4f, 0.2f}, grey[3] = {0.65f, 0.65f, 0.65f};
                CreateBillboardSprite(32049, p, s * 7.0f, warm, o, 0.0f, 0);
                CreateBillboardSprite(32049, p, s * 4.0f, grey, o, 0.0f, 0);
            }
            return true;
        case 81:
            if (OneIn(2)) SpawnParticle(32286, o->Position, o->Angle, kWhite, 2, o->Scale, nullptr);
            return true;
        case 82: SpawnParticle(32288, o->Position, o->Angle, kWhite, 3, o->Scale, nullptr); return true;
        case 83:
            if (OneIn(3)) SpawnParticle(32287, o->Position, o->Angle, kWhite, 1, o->Scale, nullptr);
            return true;
        case 85:
            if (model) {
                gl.PushMatrix();
                // Mesh 3 is drawn twice in place with the object's own blend values; the second
                // pass uses other flags and passes 32042 as well.
                model->RenderMesh(3, 0x42, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                                  o->BlendMeshScrollV);
                model->RenderMesh(3, 0x84, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                                  o->BlendMeshScrollV, 32042);
                gl.PopMatrix();
            }
            return true;
        case 92:
            // The chance is tested first, so the bones are looked up in only about one frame in
            // 30. Both ends must be found, or p or q would be used unset.
            if (Random() % 30 == 1 && SharedBonePosition(model, 1, p) && SharedBonePosition(model, 2, q))
                Bolt(o, p, q, 50.0f);
            return true;
        case 96:
            if (model) {
                // ScrollMesh belongs to the model and not to this object, so it is put back to -1
                // after the draw; otherwise later draws with this model would still see mesh 0
                // selected.
                model->ScrollMesh = 0;
                // Lets through every fragment with an alpha above 0, so faint parts are drawn too.
                // The threshold is global GL state, so 0.25 is set again right after the mesh.
                gl.AlphaFunc(GL_GREATER, 0.0f);
                model->RenderMesh(0, 0x02, 1.0f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                                  -Cycle(20000, 0.00005f));
                gl.AlphaFunc(GL_GREATER, 0.25f);
                model->ScrollMesh = -1;
            }
            return true;
        case 98:
            if (OneIn(3) && SharedBonePosition(model, 1, p)) {
                const float green[3] = {0.5f, 0.6f, 0.1f};
                SpawnParticle(32300, p, o->Angle, green, 2, 1.0f, nullptr);
            }
            return true;
        case 105: SparkAtBone(o, model); return true;
        case 107: SpawnMistBeforeTheFirstTick(o, 20, 2, 0.06f); return true;
        case 108: SpawnMistBeforeTheFirstTick(o, 20, 7, 0.2f); return true;
        case 110:
            if (SharedBonePosition(model, 1, p)) {
                // Between 0.25 and 1.25, applied to all three channels, so the sprite pulses
                // without changing its tint.
                const float f = (Wave(0.002f) + 1.5f) * 0.5f;
                const float light[3] = {f * 0.6f, f, f * 0.8f};
                CreateBillboardSprite(32002, p, 1.1f, light, o, 0.0f, 0);
            }
            return true;
        default: return false;
    }
}
