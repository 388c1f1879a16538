// World 63, the PK field: its invisible emitters, scrolled and glowing objects, embers and tune.
#include "world_behaviours/pk_field_map.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"

namespace {

bool IsEmitter(const OBJECT* o) { return o->Type >= 0 && o->Type <= 6; }

// The waterfall's 20 drops run only in a window of the slow wave that the object's x picks.
void SpawnWaterfall(OBJECT* o) {
    const float v = (std::sin(g_fWorldTime * 0.001f) + 1.0f) * 0.5f * 100.0f;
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
    for (int c = 0; c < 3; ++c) d[c] += o->Angle[c];
    SpawnRibbon(32222, o->Position, o->Position, d, 4, o, o->Scale, -1, 0, 0, -1, nullptr, -1);
    const float light[3] = {1.0f, 0.4f, 0.4f};
    SpawnParticle(32048, o->Position, d, light, 9, o->Scale, nullptr);
}

}  // namespace

bool CGM_PK_Field::SetupWorldObject(OBJECT* o) {
    if (!g_MapManager.IsPKFieldWorld() || !IsEmitter(o)) return false;
    ObjectViewMargin(o) = -300.0f;
    return true;
}

bool CGM_PK_Field::TickWorldObject(OBJECT* o) {
    if (!g_MapManager.IsPKFieldWorld() || !IsEmitter(o)) return false;
    o->HiddenMesh = -2;
    return true;
}

bool CGM_PK_Field::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!g_MapManager.IsPKFieldWorld() || !IsEmitter(o)) return false;
    o->HiddenMesh = -2;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float dark[3] = {0.0f, 0.0f, 0.0f};
    switch (o->Type) {
        case 0: SpawnWaterfall(o); break;
        case 1:
            if (OneIn(3)) SpawnParticle(32101, o->Position, o->Angle, white, 60, o->Scale, o);
            break;
        case 2:
            if (OneIn(3)) SpawnParticle(32146, o->Position, o->Angle, dark, 16, o->Scale, o);
            break;
        case 3:
            if (OneIn(4)) {
                const float red[3] = {static_cast<float>(Random() % 3) * 0.01f + 0.015f, 0.0f, 0.0f};
                SpawnParticle(32146, o->Position, o->Angle, red, 11, o->Scale, o);
            }
            break;
        case 4: SpawnSparkRibbon(o); break;
        case 5:
            if (OneIn(3)) {
                o->Light[0] = o->Light[1] = o->Light[2] = 0.3f;
                SpawnParticle(32101, o->Position, o->Angle, o->Light, 21, o->Scale, nullptr);
            }
            break;
        default: SpawnFireEmitter(o); break;
    }
    return true;
}

// Object 15's surface scrolls; the monsters' and the gates' passes are not drawn here yet.
bool CGM_PK_Field::DrawWorldObjectMesh(OBJECT* o, BmdModel* model, bool) {
    if (!g_MapManager.IsPKFieldWorld() || !model || o->Type != 15) return false;
    model->ScrollMesh = 0;
    const float scroll = static_cast<float>(-static_cast<int>(g_fWorldTime) % 10000) * 0.0001f;
    model->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, scroll);
    model->ScrollMesh = -1;
    return true;
}

void CGM_PK_Field::DrawWorldObjectOverlay(OBJECT* o, BmdModel* model, bool) {
    if (!g_MapManager.IsPKFieldWorld() || !model || o->Type != 16) return;
    const float light = (std::sin(g_fWorldTime * 0.002f) + 1.0f) * 0.5f;
    model->RenderBody(2, o->Alpha, 0, light, o->BlendMeshScrollU, o->BlendMeshScrollV, o->HiddenMesh);
}

bool CGM_PK_Field::CreateAmbientParticle(Particle* p) {
    if (!g_MapManager.IsPKFieldWorld() || !g_pHero) return false;
    p->Type = 32239;
    p->Scale = static_cast<float>(Random() % 50) / 100.0f + 0.4f;
    const float* hero = g_pHero->Object.Position;
    p->Position[0] = hero[0] + static_cast<float>(Random() % 1600 - 800);
    p->Position[1] = hero[1] + static_cast<float>(Random() % 1400 - 500);
    p->Position[2] = hero[2] + static_cast<float>(Random() % 300 + 50);
    for (int c = 0; c < 3; ++c) p->StartPosition[c] = p->Position[c];
    p->Velocity[0] = static_cast<float>(Random() % 64 + 64) * -0.1f;
    if (p->Position[1] < g_vCameraPosition[1] + 400.0f) p->Velocity[0] = 2.2f - p->Velocity[0];
    p->Velocity[1] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    p->Velocity[2] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    p->TurningForce[0] = static_cast<float>(Random() % 16 - 8) * 0.1f;
    p->TurningForce[1] = static_cast<float>(Random() % 64 - 32) * 0.1f;
    p->TurningForce[2] = static_cast<float>(Random() % 16 - 8) * 0.1f;
    p->Light[0] = 1.0f;
    p->Light[1] = p->Light[2] = 0.0f;
    return true;
}
