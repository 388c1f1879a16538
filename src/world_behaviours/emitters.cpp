// What the behaviour worlds share: chances, bone positions, the emitters and embers of the fire fields and
// arenas, and the hero's distance.
#include "world_behaviours/emitters.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"

// Gives the behaviour worlds their shared emitters: each call rolls its own chance and starts
// particles, sprites or ribbons at an object's place. DrawFieldEmitter and DrawSparkleOrFlare
// choose the emitter from the object's type and answer whether they took it, so a map can chain
// them. Bone positions come from the shared matrices, which must hold the pose of the model being
// drawn. The ember fill and the distance depend on the hero and have a set answer when there is
// none.
bool OneIn(int n) { return Random() % n == 0; }

bool SharedBonePosition(BmdModel* model, int bone, float out[3], const float* offset) {
    // The bone must exist in the model and also fit the shared matrix array. On failure out is
    // left unwritten, so callers use it only after a true answer.
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return false;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    // Without an offset the result is the bone's own origin; an offset is turned along with the
    // bone.
    model->TransformPosition(g_SharedBoneMatrices[bone], offset ? offset : origin, out, false);
    return true;
}

void SpawnFireEmitter(OBJECT* o) {
    const float flare[3] = {1.0f, 0.2f, 0.0f};
    // The flare is drawn on every call, while the roll below picks just one of three fire
    // particles.
    CreateBillboardSprite(32002, o->Position, 2.0f * o->Scale, flare, o, 0.0f, 0);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    switch (Random() % 3) {
        case 0: SpawnParticle(32390, o->Position, o->Angle, white, 0, o->Scale, nullptr); break;
        case 1: SpawnParticle(32369, o->Position, o->Angle, white, 4, o->Scale, nullptr); break;
        default: SpawnParticle(32391, o->Position, o->Angle, white, 0, o->Scale, nullptr); break;
    }
}

namespace {

// The waterfall's 20 drops run only in a window of the slow wave that the object's x picks.
void SpawnWaterfall(OBJECT* o) {
    const float v = (std::sin(g_fWorldTime * 0.001f) + 1.0f) * 0.5f * 100.0f;
    // The wave v runs from 0 to 100. An x of 100 gives k 2 and a window of 60 to 100; k 1 gives 30
    // to 70, and k 3 gives 90 to 100, so neighbouring waterfalls do not all run together.
    const int k = static_cast<int>(o->Position[0]) % 3 + 1;
    const float w = 30.0f * static_cast<float>(k);
    const float length = k == 3 ? 10.0f : 40.0f;
    if (v < w || v > w + length) return;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 20; ++i) SpawnParticle(32287, o->Position, o->Angle, white, 6, o->Scale, o);
}

void SpawnSparkRibbon(OBJECT* o) {
    if (!OneIn(3)) return;
    float d[3] = {static_cast<float>(Random() % 40 + 120), 0.0f, static_cast<float>(Random() % 30)};
    // The object's own angles are added, so the sparks follow the way it is turned; ribbon and
    // particle share the result.
    for (int c = 0; c < 3; ++c) d[c] += o->Angle[c];
    SpawnRibbon(RIBBON_SPARK01, o->Position, o->Position, d, 4, o, o->Scale, -1, 0, 0, -1, nullptr, -1);
    const float light[3] = {1.0f, 0.4f, 0.4f};
    SpawnParticle(PARTICLE_SPARK02, o->Position, d, light, 9, o->Scale, nullptr);
}

}  // namespace

bool DrawFieldEmitter(OBJECT* o) {
    if (o->Type < 0 || o->Type > 6) return false;
    // Hides the model on each call, also when the roll below starts nothing.
    o->HiddenMesh = -2;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float dark[3] = {0.0f, 0.0f, 0.0f};
    switch (o->Type) {
        case 0: SpawnWaterfall(o); break;
        case 1:
            if (OneIn(3)) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, white, 60, o->Scale, o);
            break;
        case 2:
            if (OneIn(3)) SpawnParticle(32146, o->Position, o->Angle, dark, 16, o->Scale, o);
            break;
        case 3:
            if (OneIn(4)) {
                // One of three very dark reds: 0.015, 0.025 or 0.035.
                const float red[3] = {static_cast<float>(Random() % 3) * 0.01f + 0.015f, 0.0f, 0.0f};
                SpawnParticle(32146, o->Position, o->Angle, red, 11, o->Scale, o);
            }
            break;
        case 4: SpawnSparkRibbon(o); break;
        case 5:
            if (OneIn(3)) {
                // Writes the grey into the object itself, where it stays after this call.
                o->Light[0] = o->Light[1] = o->Light[2] = 0.3f;
                SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 21, o->Scale, nullptr);
            }
            break;
        default: SpawnFireEmitter(o); break;
    }
    return true;
}

bool FillDriftingEmber(Particle* p, bool turns) {
    // The ember is placed around the hero, so without one nothing is filled and the caller must
    // not use the particle.
    if (!g_pHero) return false;
    p->Type = 32239;
    p->Scale = static_cast<float>(Random() % 50) / 100.0f + 0.4f;
    const float* hero = g_pHero->Object.Position;
    p->Position[0] = hero[0] + static_cast<float>(Random() % 1600 - 800);
    // The spread along y is uneven, from -500 to 899 around the hero, while x is spread from -800
    // to 799.
    p->Position[1] = hero[1] + static_cast<float>(Random() % 1400 - 500);
    p->Position[2] = hero[2] + static_cast<float>(Random() % 300 + 50);
    for (int c = 0; c < 3; ++c) p->StartPosition[c] = p->Position[c];
    // Embers on the camera's side of the hero drift the other way.
    p->Velocity[0] = static_cast<float>(Random() % 64 + 64) * -0.1f;
    // The first speed lies between -12.7 and -6.4. Subtracting it from 2.2 turns it round and
    // makes it slightly faster: -6.4 becomes 8.6.
    if (p->Position[1] < g_vCameraPosition[1] + 400.0f) p->Velocity[0] = 2.2f - p->Velocity[0];
    p->Velocity[1] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    p->Velocity[2] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    // When false the turning force is not written, so the particle keeps what it held.
    if (turns) {
        p->TurningForce[0] = static_cast<float>(Random() % 16 - 8) * 0.1f;
        p->TurningForce[1] = static_cast<float>(Random() % 64 - 32) * 0.1f;
        p->TurningForce[2] = static_cast<float>(Random() % 16 - 8) * 0.1f;
    }
    return true;
}

void SetRedLight(Particle* p) {
    p->Light[0] = 1.0f;
    p->Light[1] = p->Light[2] = 0.0f;
}

bool DrawSparkleOrFlare(OBJECT* o) {
    if (o->Type == 47) {
        const float blue[3] = {0.1f, 0.4f, 1.0f};
        SpawnSparkles(o, blue);
        return true;
    }
    if (o->Type != 48) return false;
    SpawnFlareDrift(o);
    return true;
}

void SpawnSparkles(OBJECT* o, const float light[3]) {
    switch (Random() % 3) {
        case 0: SpawnParticle(32392, o->Position, o->Angle, light, 2, o->Scale, nullptr); break;
        case 1: SpawnParticle(32393, o->Position, o->Angle, light, 6, o->Scale, nullptr); break;
        default: SpawnParticle(32394, o->Position, o->Angle, light, 2, o->Scale, nullptr); break;
    }
    // Comes on top of the rolled one, so each call starts two particles, and one time in three
    // both are of this kind.
    SpawnParticle(32392, o->Position, o->Angle, light, 2, o->Scale, nullptr);
}

void SpawnFlareDrift(OBJECT* o) {
    if (!OneIn(3)) return;
    const float light[3] = {0.6f, 0.8f, 1.0f};
    // The spread grows with the scale: 1.0 gives 60 and shifts of -30 to 29. A scale under about
    // 0.017 gives 0, which must not reach the remainder below.
    const int d = static_cast<int>(o->Scale * 60.0f);
    float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
    if (d > 0) {  // a tiny object drifts on its spot
        at[0] += static_cast<float>(Random() % d - d / 2);
        at[1] += static_cast<float>(Random() % d - d / 2);
    }
    SpawnParticle(PARTICLE_FLARE01, at, o->Angle, light, 15, o->Scale, o);
}

void SpawnMistBeforeTheFirstTick(OBJECT* o, int count, int subType, float grey) {
    // For types whose tick sets -2, this limits the mist to the draws made before that tick.
    if (o->HiddenMesh == -2) return;
    const float light[3] = {grey, grey, grey};
    for (int i = 0; i < count; ++i) SpawnParticle(32146, o->Position, o->Angle, light, subType, o->Scale, o);
}

float HorizontalDistanceFromHero(const OBJECT* o) {
    // Without a hero every object counts as standing right beside him.
    if (!g_pHero) return 0.0f;
    const float dx = o->Position[0] - g_pHero->Object.Position[0];
    const float dy = o->Position[1] - g_pHero->Object.Position[1];
    return std::sqrt(dx * dx + dy * dy);
}

void DrawSwingingBlock(OBJECT* o, BmdModel* m, float glow, int swingSmoke) {
    // The body is drawn with mesh 1 scrolling; the value is cleared before mesh 0 is drawn again,
    // so that one stays still.
    m->ScrollMesh = 1;
    const float scroll = static_cast<float>(WorldTimeInt() % 10000) * 0.0001f;
    m->RenderBody(0x02, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, scroll, -1);
    m->ScrollMesh = -1;
    m->RenderMesh(0, 0x02, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    // Turns the model's light red for the additional pass over mesh 0, and leaves it red
    // afterwards.
    m->Light[0] = 1.0f, m->Light[1] = 0.0f, m->Light[2] = 0.0f;
    m->RenderMesh(0, 0x44, glow, 0, glow, o->BlendMeshScrollU, o->BlendMeshScrollV);
    const float red[3] = {1.0f, 0.0f, 0.0f};
    const float below[3] = {0.0f, 0.0f, -350.0f};
    float p[3];
    if (SharedBonePosition(m, 6, p)) CreateBillboardSprite(32002, p, o->Scale * 5.0f, red, o, 0.0f, 0);
    if (SharedBonePosition(m, 6, p, below)) CreateBillboardSprite(32002, p, o->Scale * 5.0f, red, o, 0.0f, 0);
    const float f = o->AnimationFrame;
    if (o->Type == 67) {
        if (f >= 35.0f && f <= 37.0f) o->UserWord3 = -1;
        // Holds the swing at its start: the frame is put back to 1 on each call until a roll of 2
        // in 1000 sets the word to 1. The animation can then run on, and frames 35 to 37 set it
        // back to -1 so that the next round waits again.
        if (f >= 1.0f && f <= 2.0f && o->UserWord3 != 1) {
            o->AnimationFrame = 1.0f;
            o->UserWord3 = Random() % 1000 <= 1 ? 1 : -1;
        }
        const float offset[3] = {-150.0f, 0.0f, 0.0f};
        const float spark[3] = {0.4f, 0.1f, 0.1f};
        // Smoke comes only in frames 35 up to 50, the part of the swing after the hold has been
        // set again.
        if (SharedBonePosition(m, 4, p, offset) && f >= 35.0f && f < 50.0f)
            SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, spark, swingSmoke, o->Scale * 1.5f, nullptr);
        return;
    }
    // Other types swing without the hold. Their smoke starts from a slightly random point, in
    // frames 7 up to 13, and does not use swingSmoke.
    const float offset[3] = {static_cast<float>(Random() % 20 - 30), static_cast<float>(Random() % 20 - 30), 0.0f};
    const float spark[3] = {0.3f, 0.1f, 0.1f};
    if (SharedBonePosition(m, 4, p, offset) && f >= 7.0f && f < 13.0f)
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, spark, 18, o->Scale * 1.5f, nullptr);
}
