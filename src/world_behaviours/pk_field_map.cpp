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
    return g_MapManager.IsPKFieldWorld() && DrawFieldEmitter(o);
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
    if (!g_MapManager.IsPKFieldWorld() || !FillDriftingEmber(p, true)) return false;
    SetRedLight(p);
    return true;
}
