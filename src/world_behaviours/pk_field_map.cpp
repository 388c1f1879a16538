// World 63, the PK field: its invisible emitters, scrolled and glowing objects, embers and tune.
#include "world_behaviours/pk_field_map.h"

#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/camera.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/fortress_steps.h"
#include "world_behaviours/upcalls.h"

namespace {

// SetupWorldObject and TickWorldObject take only these types and answer false for the rest.
// DrawWorldObjectEffects does not ask this test; it hands each object to DrawFieldEmitter and
// returns that answer.
bool IsEmitter(const OBJECT* o) { return o->Type >= 0 && o->Type <= 6; }

// The field's monster kinds: the model number given to the loader (610 less than the model), name, scale.
struct PkMonster {
    // SpawnMonster adds 610 to get the model: 157 gives 767 and 163 gives 773. Those sums are the
    // 767 to 773 range that IsFieldMonster and the switches on o->Type test, so a new number here
    // needs a matching case there.
    int number;
    const char* name;
    float scale;
};

// Returns a pointer to a static record, so the caller may keep it and must not free it; a type
// outside 480 to 491 gives null. Several types share one record. The numbers do not follow the
// type order: 489 takes 163 (model 773), while 490 and 491 take 162 (model 772).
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
    // The default row serves 772 and 773, because EmitMonsterSound has already turned away models
    // outside 767 to 773. It is the only row whose action 4 has a sound of its own, 878 against
    // 877 for action 3.
    switch (model) {
        case 767: s = {853, 853, 854, 856, 858}; break;
        case 768: s = {859, 859, 860, 863, 862}; break;
        case 769: s = {865, 865, 866, 869, 868}; break;
        case 770: case 771: s = {871, 871, 872, 875, 874}; break;
        default: s = {877, 878, 879, 882, 881}; break;
    }
    switch (action) {
        // The chance is drawn again on each call, so the walk sound comes at irregular intervals.
        // The other actions return their slot on each call for as long as the action lasts.
        case 2: return OneIn(20) ? s.walk : 0;
        case 3: return s.attack;
        case 4: return s.attack4;
        case 5: return s.hit;
        case 6: return s.death;
        default: return 0;
    }
}

using fortress::BonePoint;
using fortress::ParticleAt;
using fortress::Sprite;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool IsFieldMonster(const OBJECT* o) { return o->Type >= 767 && o->Type <= 773; }
bool IsAssassin(const OBJECT* o) { return o->Type == 770 || o->Type == 771; }
bool FrameWithin(const OBJECT* o, float from, float to) { return o->AnimationFrame >= from && o->AnimationFrame <= to; }

// A death effect: sub-type 0, owned by the body, key 0, its own scale.
void DeathEffect(int type, const float p[3], const float light[3], OBJECT* o) {
    SpawnEffect(type, p, o->Angle, light, 0, o, 0, 0, 0, 0, 0.0f, -1);
}

// The magma giants leave a fading mark under the stepping foot, with a puff of smoke.
void Footprint(OBJECT* o, BmdModel* m, int bone, float scale, float smoke) {
    float p[3];
    // When the bone gives no point, p is not to be used, so neither the mark nor the smoke
    // appears.
    if (!BonePoint(m, o, bone, nullptr, p)) return;
    SpawnEffect(o->Type == 772 ? 515 : 514, p, o->Angle, kWhite, 0, o, -1, 0, 0, 0, scale, -1);
    ParticleAt(PARTICLE_SMOKE01, p, 62, smoke, kWhite, o);
}

// UserInt1 is the death marker shared with DrawMonsterMesh: SpawnMonster sets 100, and the first
// call here during action 6 lowers it. DrawMonsterMesh spawns the body effect only while it still
// reads 100, so on a dying assassin the mesh draw has to come before this method, or the body
// effect is lost.
void AssassinSkill(OBJECT* o, BmdModel* m) {
    const bool red = o->Type == 770;
    const float c[3] = {red ? 0.9f : 0.3f, red ? 0.2f : 0.9f, red ? 0.1f : 0.2f};
    float p[3];
    if (o->CurrentAction == 6) {
        // The head flies off once: the counter drops from 100 to 90.
        if (o->UserInt1 != 100) return;
        // The marker drops before the bone is looked up, so the head effect gets a single try; if
        // bone 5 gives no point it is not repeated on a later call.
        o->UserInt1 = 90;
        o->CastShadow = 0;
        if (BonePoint(m, o, 5, nullptr, p)) DeathEffect(red ? 511 : 510, p, kWhite, o);
        return;
    }
    // Each of the four bones draws its own one-in-four chance, so a call smokes at one bone on
    // average, sometimes at none or at all four. The chance is tested first, which spares the bone
    // lookup when it fails.
    for (int bone : {37, 11, 70, 65}) {
        if (!OneIn(4) || !BonePoint(m, o, bone, nullptr, p)) continue;
        ParticleAt(PARTICLE_SMOKE01, p, 50, 1.0f, c, o);
        ParticleAt(32384 + static_cast<int>(Random() % 3), p, 0, 0.01f, c, o);
    }
    if (o->CurrentAction != 3 || !g_pHero || !BonePoint(m, o, 6, nullptr, p)) return;
    const float dx = g_pHero->Object.Position[0] - p[0], dy = g_pHero->Object.Position[1] - p[1];
    const float d = std::sqrt(dx * dx + dy * dy);
    // Moves the point 50 units from bone 6 towards the hero in the horizontal plane and leaves its
    // height alone. With the bone at (100, 100) and the hero at (400, 500), d is 500 and the point
    // becomes (130, 140). At distance zero there is no direction and the division would fail, so
    // the point stays on the bone.
    if (d > 0.0f) {
        p[0] += dx / d * 50.0f;
        p[1] += dy / d * 50.0f;
    }
    ParticleAt(32004, p, 7, 0.5f, c, o);
    const float c2[3] = {red ? 0.9f : 0.6f, red ? 0.4f : 0.9f, red ? 0.1f : 0.2f};
    ParticleAt(PARTICLE_SPARK03, p, 29, 1.0f, c2, o);
}

void GiantSkill(OBJECT* o, BmdModel* m) {
    const bool violet = o->Type == 772;
    const float c[3] = {violet ? 0.5f : 0.9f, violet ? 0.1f : 0.4f, violet ? 0.9f : 0.1f};
    // One degree for every 10 units of world time, cut to whole degrees: time 12345 gives 1234,
    // and 1234 % 360 is 154. A full turn takes 3600 units.
    const float spin = static_cast<float>(static_cast<int>(g_fWorldTime * 0.1f) % 360);
    // Runs from 0 to 2, so the sprite at bone 3 pulses between scales 1.5 and 2.3 and those at
    // bones 37 and 43 between 0.5 and 1.3.
    const float wave = std::sin(g_fWorldTime * 0.003f) + 1.0f;
    float p[3];
    if (BonePoint(m, o, 3, nullptr, p)) Sprite(32400, p, wave * 0.4f + 1.5f, c, o, spin);
    for (int bone : {37, 43})
        if (BonePoint(m, o, bone, nullptr, p)) Sprite(32400, p, wave * 0.4f + 0.5f, c, o, spin);
    // The steps are found by short frame windows because AnimationFrame is fractional and may
    // never equal a whole number. In action 2 bone 36 lands near frame 2 and bone 42 near frame 7;
    // action 4 has one heavier step with a larger mark and thicker smoke. Each call inside a
    // window leaves another mark.
    if (o->CurrentAction == 2 && FrameWithin(o, 2.0f, 2.4f))
        Footprint(o, m, 36, 1.3f, 1.0f);
    else if (o->CurrentAction == 2 && FrameWithin(o, 7.0f, 7.4f))
        Footprint(o, m, 42, 1.3f, 1.0f);
    else if (o->CurrentAction == 4 && FrameWithin(o, 6.0f, 6.4f))
        Footprint(o, m, 42, 1.6f, 4.0f);
    if (!OneIn(4)) return;
    // The giant's colour is written into the object's own light and stays there after the call;
    // this happens only on the one call in four that gets this far.
    VectorCopy(c, o->Light);
    const float up[3] = {0.0f, 50.0f, 0.0f};
    if (BonePoint(m, o, 7, up, p)) ParticleAt(PARTICLE_SMOKE01, p, 61, 1.0f, o->Light, o);
}

}  // namespace

// Gives null outside world 63, for an unknown type, or when no character could be created. The
// model is opened before the character that uses its number. Tile coordinates are narrowed to
// eight bits, so they must lie in 0 to 255. Type 484, for example, opens number 159 and becomes
// model 769 at scale 0.7.
CHARACTER* CGM_PK_Field::SpawnMonster(int type, int tileX, int tileY, int key) {
    const PkMonster* kind = g_MapManager.IsPKFieldWorld() ? FindPkMonster(type) : nullptr;
    if (!kind) return nullptr;
    OpenMonsterModel(kind->number);
    CHARACTER* c = CreateCharacter(key, 610 + kind->number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    // The copy is cut to fit Name and is always terminated, and the fixed format keeps the name's
    // bytes from being read as format codes.
    std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    c->Object.Scale = kind->scale;
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
    // The assassins keep a counter that lets each death effect come once.
    if (type >= 486 && type <= 488) c->Object.UserInt1 = 100;
    return c;
}

// Far monsters stay silent; the field's own play the sound of their action.
bool CGM_PK_Field::EmitMonsterSound(OBJECT* o) {
    // True means the call was dealt with, not that something was heard. The distance is tested
    // before the model, so an object more than 500 units away gives true whatever its type; a near
    // one gives false unless it is a field monster.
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
    // The world test comes first, so DrawFieldEmitter never runs for other worlds.
    return g_MapManager.IsPKFieldWorld() && DrawFieldEmitter(o);
}

namespace {

// One mesh pass with the object's alpha and blend settings.
void Pass(OBJECT* o, BmdModel* m, int mesh, int flags) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
}

// A mesh drawn as its own blend mesh: it glows by `light`, in `texture` when one is given.
void Glow(OBJECT* o, BmdModel* m, int mesh, int flags, float alpha, float light, int texture = -1) {
    m->RenderMesh(mesh, flags, alpha, mesh, light, o->BlendMeshScrollU, o->BlendMeshScrollV, texture);
}

// Multiplies the model's light in place, so successive calls build on each other and the result
// remains in m->Light after the draw.
void ScaleBodyLight(BmdModel* m, float r, float g, float b) {
    m->Light[0] *= r;
    m->Light[1] *= g;
    m->Light[2] *= b;
}

// The living monsters' own passes: glowing eyes and marks, pulsing skins and the giants' lava.
void DrawFieldMonster(OBJECT* o, BmdModel* m) {
    const float t = g_fWorldTime;
    switch (o->Type) {
        case 767:
        case 768: {
            // Swings between 0.2 and 1.0 and drives both the mark's size and the strength of the
            // glow on mesh 0, so the two pulse together.
            const float e = (std::sin(t * 0.004f) + 1.0f) * 0.4f + 0.2f;
            const float spin = static_cast<float>(static_cast<int>(t * 0.1f) % 360);
            const float mark[3] = {0.1f, 0.4f, 0.5f};
            float p[3];
            if (BonePoint(m, o, 9, nullptr, p)) Sprite(32400, p, e, mark, o, spin);
            Pass(o, m, 1, 2);
            Pass(o, m, 2, 2);
            // The glow is drawn regardless of what already stands in the depth buffer. The test
            // must be switched on again before the return, or everything drawn afterwards would
            // ignore depth too.
            DisableDepthTest();
            Glow(o, m, 0, 66, o->Alpha, o->BlendMeshLight * e);
            EnableDepthTest();
            return;
        }
        case 769: {
            const float u = (std::sin(t * 0.003f) + 1.0f) * 0.5f;
            Pass(o, m, 1, 2);
            Pass(o, m, 2, 2);
            Pass(o, m, 0, 2);
            Glow(o, m, 0, 66, o->Alpha, u, 32421);
            return;
        }
        case 770:
        case 771: {
            const bool red = o->Type == 770;
            // Runs from 0.3 to 0.9, so the coloured textures over meshes 1 and 3 dim but never go
            // out.
            const float g = (std::sin(t * 0.005f) + 1.0f) * 0.3f + 0.3f;
            Pass(o, m, 0, 2);
            Pass(o, m, 1, 2);
            Glow(o, m, 1, 2, o->Alpha, g, red ? 32414 : 32416);
            Pass(o, m, 3, 2);
            Glow(o, m, 3, 2, o->Alpha, g, red ? 32413 : 32415);
            ScaleBodyLight(m, 0.65f, 0.65f, 0.65f);
            Pass(o, m, 2, 66);
            // Works on the light already cut to 0.65, so the second pass of mesh 2 gets 1.3, 0.65
            // and 0.26 of the original red, green and blue. Changing the first factor changes this
            // pass as well.
            ScaleBodyLight(m, 2.0f, 1.0f, 0.4f);
            Pass(o, m, 2, 68);
            return;
        }
        default: {  // 772, 773
            Pass(o, m, 1, 2);
            Pass(o, m, 2, 2);
            // The sign picks the branch: the negative half of the wave draws one lava pass with
            // light -g, the positive half draws three with light g. At zero both give no glow, so
            // the change of branch does not jump. A whole cycle takes about 6283 units of world
            // time.
            const float g = std::sin(t * 0.001f);
            Pass(o, m, 0, 2);
            const int lava = o->Type == 772 ? 32418 : 32417;
            if (g < 0.0f) {
                Glow(o, m, 0, 2, 1.0f, -g, lava);
                return;
            }
            for (int i = 0; i < 3; ++i) Glow(o, m, 0, 66, 1.0f, g, lava);
            return;
        }
    }
}

}  // namespace

// A dying assassin is not drawn and leaves its body effect once.
void CGM_PK_Field::DrawMonsterMesh(OBJECT* o, BmdModel* model) {
    if (IsAssassin(o) && o->CurrentAction == 6) {
        // This only reads the marker; AssassinSkill lowers it. The effect is spawned before the
        // model is looked at, so it appears even when the model is null.
        if (o->UserInt1 == 100) DeathEffect(o->Type == 770 ? 513 : 512, o->Position, o->Light, o);
        return;
    }
    if (model) DrawFieldMonster(o, model);
}

// The monsters', object 15's scrolled surface and the two gates' passes.
bool CGM_PK_Field::DrawWorldObjectMesh(OBJECT* o, BmdModel* model, bool) {
    if (!g_MapManager.IsPKFieldWorld()) return false;
    // Monsters go first because DrawMonsterMesh handles a null model itself; for the other objects
    // a null model ends the call with false.
    if (IsFieldMonster(o)) {
        DrawMonsterMesh(o, model);
        return true;
    }
    if (!model) return false;
    if (o->Type == 67 || o->Type == 68) {
        DrawSwingingBlock(o, model, 0.2f, 63);
        return true;
    }
    if (o->Type != 15) return false;
    // The scroll mesh is set on the model, not on the object, so it is put back to -1 after the
    // draw; otherwise later draws of the same model would scroll as well.
    model->ScrollMesh = 0;
    // The minus applies before the remainder, which keeps its sign, so the scroll runs from 0 down
    // to -0.9999 and starts again every 10000 units. At time 12500 the remainder is -2500 and the
    // scroll -0.25.
    const float scroll = static_cast<float>(-WorldTimeInt() % 10000) * 0.0001f;
    model->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, scroll);
    model->ScrollMesh = -1;
    return true;
}

void CGM_PK_Field::DrawWorldObjectOverlay(OBJECT* o, BmdModel* model, bool) {
    if (!g_MapManager.IsPKFieldWorld() || !model || o->Type != 16) return;
    // Swings between 0 and 1, so object 16's extra pass fades out fully and returns about every
    // 3142 units.
    const float light = (std::sin(g_fWorldTime * 0.002f) + 1.0f) * 0.5f;
    model->RenderBody(2, o->Alpha, 0, light, o->BlendMeshScrollU, o->BlendMeshScrollV, o->HiddenMesh);
}

// A dying assassin's bones burn out in its own colour.
bool CGM_PK_Field::DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    if (!g_MapManager.IsPKFieldWorld() || !IsAssassin(o)) return false;
    // A living assassin also gives true, although nothing is drawn for it here.
    if (o->CurrentAction != 6) return true;
    const bool red = o->Type == 770;
    const float c[3] = {red ? 1.0f : 0.2f, red ? 0.2f : 1.0f, 0.0f};
    // Only the green kind changes the object's light; the red kind uses plain white and leaves
    // o->Light as it was.
    if (!red) o->Light[0] = 0.6f, o->Light[1] = 0.9f, o->Light[2] = 0.1f;
    const float* light = red ? kWhite : o->Light;
    for (int bone : {5, 6, 7}) {
        float p[3];
        if (!BonePoint(m, o, bone, nullptr, p)) continue;
        const int spread = bone == 5 ? 20 : 10;
        // The lift of 50 reaches only the sprite, because the second BonePoint call fills p afresh
        // for the particles.
        if (bone == 5) p[2] += 50.0f;
        Sprite(32002, p, bone == 5 ? 2.5f : 1.0f, c, o);
        float offset[3];
        // Centres the random offset on the bone: a spread of 20 gives whole numbers from -10 to 9,
        // a spread of 10 gives -5 to 4.
        for (float& v : offset) v = static_cast<float>(static_cast<int>(Random() % spread) - spread / 2);
        if (!BonePoint(m, o, bone, offset, p)) continue;
        for (int k = 0; k < 2; ++k) {
            // Gives a scale from 0.54 to 0.66 in steps of 0.03.
            const float scale = static_cast<float>(Random() % 5 + 18) * 0.03f;
            static const int kRed[3][2] = {{32390, 0}, {32369, 4}, {32391, 0}};
            static const int kGreen[3][2] = {{32392, 0}, {32393, 4}, {32394, 0}};
            const int(&pick)[2] = (red ? kRed : kGreen)[Random() % 3];
            ParticleAt(pick[0], p, pick[1], scale, light, o);
        }
    }
    return true;
}

// Returns true for each field monster, including 767 and 768, which have no effects here.
bool CGM_PK_Field::DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    if (!g_MapManager.IsPKFieldWorld() || !IsFieldMonster(o)) return false;
    if (o->Type == 769 && OneIn(4)) {
        VectorCopy(kWhite, o->Light);
        const float up[3] = {0.0f, 50.0f, 0.0f};
        float p[3];
        if (BonePoint(m, o, 6, up, p)) ParticleAt(PARTICLE_SMOKE01, p, 61, 1.0f, o->Light, o);
    } else if (IsAssassin(o)) {
        AssassinSkill(o, m);
    } else if (o->Type == 772 || o->Type == 773) {
        GiantSkill(o, m);
    }
    return true;
}

// Each swing of the gladiator, the butcher and the assassins is sampled five times a tick.
void CGM_PK_Field::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!g_MapManager.IsPKFieldWorld() || !c || !m || (o->CurrentAction != 3 && o->CurrentAction != 4)) return;
    const float green[3] = {0.0f, 0.3f, 0.2f}, grey[3] = {0.3f, 0.3f, 0.3f}, red[3] = {0.9f, 0.2f, 0.1f},
                venom[3] = {0.2f, 0.9f, 0.1f};
    switch (o->Type) {
        case 768:
            if (FrameWithin(o, 3.0f, 7.0f)) fortress::SampledTrail(c, o, m, 39, 40, 5, 5.0f, green, 0);
            return;
        case 769:
            if (FrameWithin(o, 4.0f, 10.0f)) fortress::SampledTrail(c, o, m, 33, 34, 5, 5.0f, grey, 0);
            return;
        case 770:
        case 771: {
            if (!FrameWithin(o, 3.0f, 8.0f)) return;
            const float* colour = o->Type == 770 ? red : venom;
            // The lambda runs once per sample and adds five points, whose last arguments 0 to 4
            // are all different. A further trail needs a number not yet used.
            fortress::SampledPass(o, m, 5, 5.0f, [&](int) {
                // The first point's far end is the blade bone's point grown by the model's scale.
                float a[3], b[3];
                if (SharedBonePosition(m, 40, a)) {
                    VectorScale(a, m->Scale, b);
                    AddWeaponSwingPoint(c, a, b, colour, 5, false, 0);
                }
                fortress::WeaponTrailPoint(c, m, 40, 40, colour, 5, 1);
                fortress::WeaponTrailPoint(c, m, 40, 53, colour, 5, 2);
                fortress::WeaponTrailPoint(c, m, 14, 14, colour, 5, 3);
                fortress::WeaponTrailPoint(c, m, 14, 27, colour, 5, 4);
            });
            return;
        }
        default:
            return;
    }
}

bool CGM_PK_Field::CreateAmbientParticle(Particle* p) {
    // The red light is set only after the ember has been filled in; in other worlds the slot is
    // left untouched.
    if (!g_MapManager.IsPKFieldWorld() || !FillDriftingEmber(p, true)) return false;
    SetRedLight(p);
    return true;
}
