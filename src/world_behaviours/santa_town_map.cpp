// World 62, the Santa town: its coloured lights, the chrome-sheened object, snow and tune.
#include "world_behaviours/santa_town_map.h"

#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/npc_models.h"
#include "assets/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"

// Claims a few object types by number to give them their look, makes two NPCs, and fills particle
// slots with snow near the hero. A hook answers true, or a character, when it has dealt with the
// request, and false or null to decline. The tick hides types 26 to 28, whose visible part is the
// sprite made by the effects hook; type 16 gets its speed in the tick and its two draw passes in
// the mesh hook. Setup, light sprites and spawning go by type alone, while the rest test the world
// first.
bool IsSantaTownWorld() { return g_MapManager.WorldActive == 62; }

namespace {

bool IsColouredLight(const OBJECT* o) { return o->Type >= 26 && o->Type <= 28; }

}  // namespace

// Offered every new object of every world: these types are widened wherever no earlier object took them.
bool CGMSantaTown::SetupWorldObject(OBJECT* o) {
    switch (o->Type) {
        case 12: case 13: case 18: case 19: case 21: case 25:
            ObjectViewMargin(o) = -300.0f;
            return true;
        default: return false;
    }
}

bool CGMSantaTown::TickWorldObject(OBJECT* o) {
    if (!IsSantaTownWorld()) return false;
    if (o->Type == 16) {
        ObjectAnimationSpeed(o) = 0.06f;
        return true;
    }
    if (!IsColouredLight(o)) return false;
    o->HiddenMesh = -2;
    return true;
}

bool CGMSantaTown::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!IsColouredLight(o)) return false;
    // Swings between 0.9 and 1.1, so the strongest channel (0.8) moves between 0.72 and 0.88.
    const float a = (std::sin(g_fWorldTime * 0.005f) + 1.0f) * 0.1f + 0.9f;
    const float lights[3][3] = {{0.8f * a, 0.2f * a, 0.0f}, {0.0f, 0.2f * a, 0.8f * a}, {0.0f, 0.6f * a, 0.6f * a}};
    // Rows follow the types: 26 takes row 0 and 28 row 2. Widening IsColouredLight needs a row
    // here too, or the index leaves the table.
    const float* light = lights[o->Type - 26];
    CreateBillboardSprite(32002, o->Position, 8.0f * o->Scale, light, o, 0.0f, 0);
    return true;
}

bool CGMSantaTown::DrawWorldObjectMesh(OBJECT* o, BmdModel* model, bool) {
    if (!IsSantaTownWorld() || !model || o->Type != 16) return false;
    for (int mesh = 0; mesh < 3; ++mesh)
        model->RenderMesh(mesh, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    // Set after the three plain draws so that they keep the incoming light; only the second pass
    // over mesh 2 is tinted.
    model->Light[0] = 0.0f;
    model->Light[1] = model->Light[2] = 0.5f;
    model->RenderMesh(2, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    return true;
}

CHARACTER* CGMSantaTown::SpawnMonster(int type, int tileX, int tileY, int key) {
    const char* name = nullptr;
    int model = 0;
    float scale = 1.0f;
    if (type == 465) {
        name = "\xBB\xEA\xC5\xB8\xC5\xAC\xB7\xCE\xBD\xBA";
        model = 1111;
        scale = 1.7f;
    } else if (type == 467) {
        name = "\xB4\xAB\xBB\xE7\xB6\xF7";
        model = 1110;
        scale = 1.3f;
    } else {
        return nullptr;
    }
    OpenNpcModel(model);
    // Tiles are narrowed to a byte, so a coordinate must lie in 0..255; 300 would become 44.
    CHARACTER* c = CreateCharacter(key, model, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    std::snprintf(c->Name, sizeof c->Name, "%s", name);
    c->Object.Scale = scale;
    return c;
}

bool CGMSantaTown::CreateAmbientParticle(Particle* p) {
    if (!IsSantaTownWorld() || !g_pHero) return false;
    p->Type = 30357;
    p->Scale = static_cast<float>(Random() % 10 + 5);
    if (OneIn(10)) {
        p->Type = 30358;
        p->Scale = 12.0f;
    }
    const float* hero = g_pHero->Object.Position;
    // The box is 800 to either side in x but runs from -500 to +899 in y, and starts 200 to 399
    // above the hero.
    p->Position[0] = hero[0] + static_cast<float>(Random() % 1600 - 800);
    p->Position[1] = hero[1] + static_cast<float>(Random() % 1400 - 500);
    p->Position[2] = hero[2] + static_cast<float>(Random() % 200 + 200);
    p->Angle[0] = -20.0f;
    p->Angle[1] = p->Angle[2] = 0.0f;
    mat34_t m;
    EulerToMatrix(p->Angle, m);
    const float fall[3] = {0.0f, 0.0f, -static_cast<float>(Random() % 8 + 4)};
    // The rotation keeps the fall speed of 4 to 11 and only slants it, so the flakes drift
    // sideways as they drop.
    RotateVector(fall, m, p->Velocity);
    return true;
}
