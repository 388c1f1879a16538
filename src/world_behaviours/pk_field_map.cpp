// World 63, the PK field: its invisible emitters, scrolled and glowing objects, embers and tune.
#include "world_behaviours/pk_field_map.h"

#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"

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

// The field's monster kinds: the model number given to the loader (610 less than the model), name, scale.
struct PkMonster {
    int number;
    const char* name;
    float scale;
};

const PkMonster* FindPkMonster(int type) {
    static const PkMonster kZombie = {157, "\xC1\xBB\xBA\xF1\x20\xC5\xF5\xBB\xE7", 1.0f};
    static const PkMonster kGladiator = {158, "\xB5\xC7\xBB\xEC\xBE\xC6\xB3\xAD\x20\xB0\xCB\xC5\xF5\xBB\xE7", 1.0f};
    static const PkMonster kButcher = {159, "\xC0\xED\xB4\xF5\xB9\xCC\x20\xB5\xB5\xBB\xEC\xC0\xDA", 0.7f};
    static const PkMonster kAssassin = {160, "\xC7\xC7\xC0\xC7\x20\xBE\xCF\xBB\xEC\xC0\xDA", 1.0f};
    static const PkMonster kCruelAssassin = {
        161, "\xC0\xDC\xC8\xA4\xC7\xD1\x20\xC7\xC7\xC0\xC7\x20\xBE\xCF\xBB\xEC\xC0\xDA", 1.0f};
    static const PkMonster kBurningGiant = {163, "\xBA\xD2\xC5\xB8\xB4\xC2\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE", 1.0f};
    static const PkMonster kFierceGiant = {162, "\xC6\xF7\xBE\xC7\xC7\xD1\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE", 1.0f};
    switch (type) {
        case 480: case 481: return &kZombie;
        case 482: case 483: return &kGladiator;
        case 484: case 485: return &kButcher;
        case 486: return &kAssassin;
        case 487: case 488: return &kCruelAssassin;
        case 489: return &kBurningGiant;
        case 490: case 491: return &kFierceGiant;
        default: return nullptr;
    }
}

// The sound slot of a monster model's action (0: none); walking sounds on one call in twenty.
int PkMonsterSound(int model, int action) {
    struct Sounds {
        int attack, attack4, hit, walk, death;
    };
    Sounds s;
    switch (model) {
        case 767: s = {853, 853, 854, 856, 858}; break;
        case 768: s = {859, 859, 860, 863, 862}; break;
        case 769: s = {865, 865, 866, 869, 868}; break;
        case 770: case 771: s = {871, 871, 872, 875, 874}; break;
        default: s = {877, 878, 879, 882, 881}; break;
    }
    switch (action) {
        case 2: return OneIn(20) ? s.walk : 0;
        case 3: return s.attack;
        case 4: return s.attack4;
        case 5: return s.hit;
        case 6: return s.death;
        default: return 0;
    }
}

}  // namespace

CHARACTER* CGM_PK_Field::SpawnMonster(int type, int tileX, int tileY, int key) {
    const PkMonster* kind = g_MapManager.IsPKFieldWorld() ? FindPkMonster(type) : nullptr;
    if (!kind) return nullptr;
    OpenMonsterModel(kind->number);
    CHARACTER* c = CreateCharacter(key, 610 + kind->number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    c->Object.Scale = kind->scale;
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
    return c;
}

// Far monsters stay silent; the field's own play the sound of their action.
bool CGM_PK_Field::EmitMonsterSound(OBJECT* o) {
    if (!g_MapManager.IsPKFieldWorld() || !o) return false;
    if (HorizontalDistanceFromHero(o) > 500.0f) return true;
    if (o->Type < 767 || o->Type > 773) return false;
    if (const int sound = PkMonsterSound(o->Type, o->CurrentAction)) PlaySoundEffect(sound);
    return true;
}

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
