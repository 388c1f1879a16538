// The quest worlds of the third class change (41 and 42): their objects, embers, music and quest monsters.
#include "world_modules/third_class_worlds.h"

#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/combat_actions.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world/upcalls.h"

namespace VORN3A {

namespace {

// Runs the objects, sounds and quest monsters of worlds 41 and 42 through one shared instance. An
// object is ticked first, then drawn; three types are only flagged in the mesh pass and drawn
// later by the overlay. SpawnMonster also works in world 9, and it prepares what later passes use:
// the named bones read by the glow and trail code, and the appearance flag that DrawMonsterEffects
// spends. Monster meshes, effects and trails make no world test, while monster voices, skills and
// action choice need world 41 or 42.
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The scroll formulas take an integer remainder, so they need the time as a whole number.
int FrameMs() { return WorldTimeInt(); }

// The slow swell of the fire pillar (type 92): on above 0.9.
bool PillarBurning() { return (std::sin(g_fWorldTime * 0.0005f) + 1.0f) * 0.5f > 0.9f; }

void Spark(int texture, OBJECT* o, const float light[3], int subType, float scale, OBJECT* owner = nullptr) {
    SpawnParticle(texture, o->Position, o->Angle, light, subType, scale, owner);
}

// Counts one pass in the object's timer when the draw allows; true on every fourth counted pass.
bool CountedPass(OBJECT* o, float lead) {
    // A call lost to the roll leaves the timer alone. The lead shifts the phase: with the timer at
    // 0, lead 0 gives 0 and fires, while lead 2 gives 2 and must wait until the timer reads 2.
    // Types 5 and 85 make two calls on the same timer, and the leads keep their bursts apart.
    if (!OneIn(2)) return false;
    const int n = static_cast<int>(o->Timer + lead);
    o->Timer += 1.0f;
    return n % 4 == 0;
}

bool InQuestWorld(const CGM3rdChangeUp* m) { return m->IsWorld41() || m->IsWorld42(); }

}  // namespace

// Made on the first call and kept until the program ends, so the pointer is not null and must not
// be deleted. Its appearance flag is therefore shared by all monsters.
CGM3rdChangeUp* CGM3rdChangeUp::GetInstance() {
    static CGM3rdChangeUp s_instance;
    return &s_instance;
}

bool CGM3rdChangeUp::IsWorld41() const { return g_MapManager.WorldActive == 41; }
bool CGM3rdChangeUp::IsWorld42() const { return g_MapManager.WorldActive == 42; }
bool CGM3rdChangeUp::SetupWorld41Object(OBJECT*) { return IsWorld41(); }
bool CGM3rdChangeUp::SetupWorld42Object(OBJECT*) { return IsWorld42(); }

bool CGM3rdChangeUp::TickWorldObject(OBJECT* o) {
    if (!InQuestWorld(this)) return false;
    // Comes before the switch so that types 74, 75 and 79, which need little or nothing else here,
    // are heard as well.
    PlayObjectSound(o);
    switch (o->Type) {
    case 2: case 5: case 58: case 59: case 60:
    case 85: case 86: case 87: case 88: case 89: case 90: case 91: case 92: case 93:
        o->HiddenMesh = -2;
        break;
    case 3: {
        const float a = static_cast<float>(Random() % 4 + 3) * 0.1f;
        const float light[3] = {a, 0.6f * a, 0.2f * a};
        AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
        o->HiddenMesh = -2;
        break;
    }
    // The minus applies to the time before the remainder, which keeps the sign: 12500 gives -2500
    // and a scroll of -0.5. The wrap at 10000 jumps by exactly two texture lengths, so no seam
    // shows on a repeating texture.
    case 57: o->BlendMeshScrollV = static_cast<float>(-FrameMs() % 10000) * 0.0002f; break;
    case 78: o->Alpha = 0.5f; break;
    case 84:
        // The height is worked out from the terrain each tick rather than added up, so it cannot
        // drift. The object moves between 250 below the ground and 50 above it.
        o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + std::sin(g_fWorldTime * 0.0005f) * 150.0f -
                         100.0f;
        break;
    default: break;
    }
    return true;
}

void CGM3rdChangeUp::PlayObjectSound(OBJECT* o) {
    switch (o->Type) {
    case 74:
    case 75: PlaySoundEffect(731 + Random() % 2); break;
    case 79: PlaySoundEffect(733); break;
    case 92:
        // The same test lights the flames in DrawWorldObjectEffects, so sound and fire keep
        // together. It needs a sine above 0.8, which holds for about a fifth of each swing.
        if (PillarBurning()) PlaySoundEffect(734);
        break;
    default: break;
    }
}

bool CGM3rdChangeUp::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!InQuestWorld(this)) return false;
    const float ember[3] = {1.0f, 0.4f, 0.4f};
    switch (o->Type) {
    case 2:
        if (OneIn(3)) Spark(PARTICLE_SMOKE01, o, kWhite, 13, o->Scale);
        break;
    case 3:
        if (OneIn(3)) Spark(PARTICLE_FANTA_F, o, kWhite, 0, o->Scale);
        break;
    case 5:
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        // This pair and the next share the object's timer, and the different leads make flame and
        // smoke take turns.
        if (CountedPass(o, 2.0f)) {
            Spark(PARTICLE_FI02, o, o->Light, 0, 1.0f);
            Spark(32263, o, o->Light, 0, 1.0f);
        }
        if (CountedPass(o, 0.0f)) {
            Spark(32146, o, o->Light, 6, 1.0f);
            Spark(32263, o, o->Light, 1, 1.0f);
        }
        break;
    case 6:
        o->Light[0] = o->Light[1] = o->Light[2] = 0.2f;
        // HiddenMesh also serves as the mark that the four particles were made: the first call
        // finds another value, emits them and sets -2, and later calls emit nothing. Adding type 6
        // to the hidden types in TickWorldObject would stop them from appearing at all.
        if (o->HiddenMesh != -2)
            for (int sub = 1; sub <= 4; ++sub) Spark(32146, o, o->Light, sub, o->Scale, o);
        o->HiddenMesh = -2;
        break;
    case 58:
        if (OneIn(2)) Spark(32286, o, kWhite, 2, o->Scale);
        break;
    case 59:
        if (OneIn(3)) Spark(32287, o, kWhite, 1, o->Scale);
        break;
    case 60: Spark(32288, o, kWhite, 3, o->Scale); break;
    case 85:
        if (CountedPass(o, 2.0f)) {
            const float dark[3] = {0.0f, 0.0f, 0.0f};
            if (OneIn(2)) Spark(PARTICLE_FI02, o, dark, 1, o->Scale);
            Spark(32263, o, ember, 2, o->Scale);
        }
        o->Light[0] = 1.0f, o->Light[1] = o->Light[2] = 0.4f;
        if (CountedPass(o, 0.0f)) {
            Spark(32146, o, ember, 14, o->Scale);
            Spark(32263, o, ember, 2, o->Scale * 2.0f);
        }
        break;
    case 88:
        if (OneIn(4)) Spark(32146, o, kWhite, 10, o->Scale, o);
        break;
    case 89:
        if (OneIn(4)) {
            // Gives 0.015, 0.025 or 0.035, a very dark red.
            const float r = static_cast<float>(Random() % 3) * 0.01f + 0.015f;
            const float red[3] = {r, 0.0f, 0.0f};
            Spark(32146, o, red, 11, o->Scale, o);
        }
        break;
    case 90:
        o->Light[0] = 1.0f, o->Light[1] = o->Light[2] = 0.4f;
        if (OneIn(3)) {
            // Tilts the direction by 120 to 159 degrees and turns it by 0 to 29 relative to the
            // object. Ribbon and spark use the same angles, so they leave the same way.
            float a[3] = {static_cast<float>(Random() % 40 + 120), 0.0f, static_cast<float>(Random() % 30)};
            for (int c = 0; c < 3; ++c) a[c] += o->Angle[c];
            SpawnRibbon(RIBBON_SPARK01, o->Position, o->Position, a, 4, o, o->Scale, -1, 0, 0, -1, nullptr, -1);
            SpawnParticle(PARTICLE_SPARK02, o->Position, a, ember, 9, o->Scale, nullptr);
        }
        break;
    case 92:
        o->Light[0] = 1.0f, o->Light[1] = o->Light[2] = 0.4f;
        if (PillarBurning())
            for (int i = 0; i < 2; ++i)
                // The truncated scale rides in the ninth argument, the hit flag.
                SpawnEffect(EFFECT_RED_FIRE, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0,
                            static_cast<int>(o->Scale), 0, 0.0f, -1);
        break;
    default: break;
    }
    return true;
}

// Outside the quest worlds, and for types not listed, the monster meshes get their turn, so a
// monster spawned in world 9 still has its special drawing.
bool CGM3rdChangeUp::DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int) {
    if (!m) return false;
    if (!InQuestWorld(this)) return DrawMonsterMesh(o, m);
    const float w = g_fWorldTime;
    switch (o->Type) {
    case 57:
    case 78:
    // Nothing is drawn yet: the flag asks for the later pass, and DrawWorldObjectOverlay has a
    // case for each of these three types. A type added here needs one there too.
    case 84: ObjectAfterPass(o) = 1; return true;
    case 79:
        // Limits the scroll to mesh 0. The setting sits on the model, not the object, so it is put
        // back to -1 for whatever is drawn with that model next.
        m->ScrollMesh = 0;
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                      static_cast<float>(-FrameMs() % 10000) * 0.0001f, -1);
        m->ScrollMesh = -1;
        return true;
    case 81:
        // The glow swings between 0.3 and 1.3.
        m->RenderBody(2, o->Alpha, 0, (std::sin(w * 0.002f) + 1.0f) * 0.5f + 0.3f, o->BlendMeshScrollU,
                      o->BlendMeshScrollV, o->HiddenMesh);
        return true;
    case 82:
    case 83:
        m->RenderMesh(0, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
        // Mesh 1 is its own blend mesh, with a strength that swings between -10 and 10; mesh 0
        // keeps the object's settings.
        m->RenderMesh(1, 2, o->Alpha, 1, std::sin(w * 0.0005f) * 10.0f, o->BlendMeshScrollU, o->BlendMeshScrollV);
        return true;
    default: return DrawMonsterMesh(o, m);
    }
}

void CGM3rdChangeUp::DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!m || !InQuestWorld(this)) return;
    const float w = g_fWorldTime;
    switch (o->Type) {
    case 57:
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
        break;
    case 78:
        m->Light[0] = m->Light[1] = m->Light[2] = 0.52f;
        m->ScrollMesh = 0;
        m->RenderMesh(0, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight, static_cast<float>(-FrameMs() % 100000) * 0.00001f,
                      o->BlendMeshScrollV);
        m->ScrollMesh = -1;
        break;
    case 84:
        // Two layers: the first scrolls mesh 0 with a glow between 0 and 1, and the second is the
        // plain body. The scroll mesh must be reset between them, or the plain layer would be
        // drawn with it still set.
        m->ScrollMesh = 0;
        m->RenderBody(2, o->Alpha, 0, (std::sin(w * 0.001f) + 1.0f) * 0.5f,
                      static_cast<float>(FrameMs() % 10000) * 0.0001f, o->BlendMeshScrollV, o->HiddenMesh);
        m->ScrollMesh = -1;
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      o->HiddenMesh);
        break;
    default: break;
    }
}

bool CGM3rdChangeUp::DrawMonsterMesh(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
    // The last argument is the hidden mesh, so mesh 5 is left out; type 704 does the same.
    case 701: m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, 5); return true;
    case 703:
        PushModelMatrix();
        for (int i = 0; i < m->MeshCount; ++i) {
            if (i == 2) {
                // Mesh 2 is drawn at an alpha of at most 0.3. The cap also holds for the meshes
                // after it, since alpha is restored only after the loop, while the blend mesh is
                // set anew for each one.
                if (o->Alpha > 0.3f) o->Alpha = 0.3f;
                o->BlendMesh = -2;
                PopModelMatrix();
                PushModelMatrix();
                m->ScrollMesh = 2;
            } else {
                o->BlendMesh = -1;
            }
            // At the wrap the scroll falls from 5 to 0, whole texture lengths, so the movement
            // shows no jump.
            o->BlendMeshScrollU = static_cast<float>(FrameMs() % 10000) * 0.0005f;
            m->RenderMesh(i, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
        }
        PopModelMatrix();
        // Undoes the cap so that it does not last into later passes; alpha ends at 1 whatever it
        // was on entry.
        o->Alpha = 1.0f;
        return true;
    case 704:
        m->Light[0] = m->Light[1] = m->Light[2] = 1.0f;
        PushModelMatrix();
        m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, 5);
        PopModelMatrix();
        return true;
    case 736:
        for (int mesh = 0; mesh < 2; ++mesh)
            for (int flags : {2, 68, 65600})
                m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                              o->BlendMeshScrollV);
        return true;
    default: return false;
    }
}

namespace {

// The flash at a point: a crater, two sword glints of light l1 and five shock rings of light l2.
void Burst(OBJECT* o, const float at[3], const float l1[3], const float l2[3]) {
    // The crater takes the object's own light; the two colours passed in reach only the glints and
    // the rings.
    SpawnEffect(EFFECT_CRATER, at, o->Angle, o->Light, 2, nullptr, -1, 0, 0, 0, 0.0f, -1);
    for (int i = 0; i < 2; ++i) SpawnParticle(32261, at, o->Angle, l1, 1, 1.0f, nullptr);
    for (int i = 0; i < 5; ++i) SpawnEffect(EFFECT_SHOCK_WAVE, at, o->Angle, l2, 8, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

void Dust(OBJECT* o, const float light[3]) {
    if ((o->CurrentAction == 2 || o->CurrentAction == 10) && OneIn(10))
        SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, light, 0, 1.0f, nullptr);
}

}  // namespace

bool CGM3rdChangeUp::DrawMonsterEffects(CHARACTER*, OBJECT* o, BmdModel* m) {
    if (!m) return false;
    float at[3];
    switch (o->Type) {
    case 701:
    case 703: {
        const float red[3] = {0.9f, 0.2f, 0.1f};
        Dust(o, red);
        break;
    }
    case 704: {
        const float frame = o->AnimationFrame;
        // An action beyond the model's table gives speed 0, which leaves the window below empty,
        // so no burst fires and the table is not read out of range.
        const float speed = o->CurrentAction < m->ActionCount ? m->Actions[o->CurrentAction].PlaySpeed : 0.0f;
        // The window is one play step wide: at speed 0.4 it runs from 6.5 up to 6.9. The bone
        // lookup stands last because it fills the point, and it is worked out only when the window
        // is open.
        if (o->CurrentAction == 3 && frame >= 6.5f && frame < 6.5f + speed && m->TransformByObjectBone(at, o, 27)) {
            const float l2[3] = {1.0f, 0.6f, 0.4f};
            Burst(o, at, kWhite, l2);
            for (int i = 0; i < 4; ++i) {
                SpawnEffect(EFFECT_BOULDER, at, o->Angle, o->Light, 10, nullptr, -1, 0, 0, 0, 0.0f, -1);
                SpawnEffect(EFFECT_STONE2, at, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            }
        }
        Dust(o, kWhite);
        break;
    }
    case 736:
        if (m_bAppearEffect) {
            // Cleared before the bone lookup, so the burst is tried once even if the lookup fails.
            // With a single flag, two monsters spawned before the next draw give one burst between
            // them.
            m_bAppearEffect = 0;
            const float red[3] = {1.0f, 0.2f, 0.2f};
            if (m->TransformByObjectBone(at, o, 27)) Burst(o, at, red, red);
        }
        break;
    default: break;
    }
    return false;
}

// Picks the monster's voice for its current action, then draws the glows of types 703 and 736. It
// answers true for the four types it knows, even when no sound is due.
bool CGM3rdChangeUp::DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    if (!InQuestWorld(this) || !m) return false;
    int sound = 0;
    switch (o->Type) {
    // Two idle sounds, then pairs of action and sound, so action 6 goes with 557. A result of 0
    // means that nothing is to be played.
    case 701: { const int idle[2] = {553, 554}; sound = TakeMonsterSound(o, idle, {{3, 555}, {4, 556}, {6, 557}}); break; }
    case 703: { const int idle[2] = {572, 573}; sound = TakeMonsterSound(o, idle, {{3, 574}, {4, 575}, {6, 576}}); break; }
    case 704: { const int idle[2] = {548, 549}; sound = TakeMonsterSound(o, idle, {{3, 550}, {4, 551}, {6, 552}}); break; }
    case 736: {
        const int idle[2] = {565, 566};
        sound = TakeMonsterSound(o, idle, {{3, 567}, {4, 568}, {6, 569}, {8, 570}, {9, 571}});
        break;
    }
    default: return false;
    }
    if (sound) PlaySoundEffect(sound);
    float at[3];
    if (o->Type == 703) {
        const float b = static_cast<float>(Random() % 14) / 100.0f;
        const float d = static_cast<float>(Random() % 360);
        const float blue[3] = {0.3f, 0.3f, 0.7f};
        // The name exists only if SpawnMonster registered it, which it does for spawn type 410;
        // without it the lookup fails and the glow is skipped.
        if (GetBonePosition(o, "Monster94_zx", at)) {
            CreateBillboardSprite(32257, at, 1.5f, kWhite, o, 0.0f, 0);
            // b runs from 0 to 0.13, so the three stacked sprites share a size between 3.5 and
            // 4.15 that flickers from call to call.
            for (int i = 0; i < 3; ++i) CreateBillboardSprite(32002, at, b * 5.0f + 3.5f, blue, o, 0.0f, 0);
            CreateBillboardSprite(32258, at, 0.8f + b, blue, o, d, 0);
        }
        if (GetBonePosition(o, "Monster94_zx01", at)) {
            const float deep[3] = {0.1f, 0.0f, 0.6f}, pale[3] = {0.7f, 0.7f, 1.0f};
            CreateBillboardSprite(32114, at, 0.8f, deep, o, d, 0);
            // Uses the opposite turn of the sprite above, so when both appear they are mirrored.
            if (OneIn(2)) CreateBillboardSprite(32114, at, 0.8f, pale, o, 360.0f - d, 0);
            CreateBillboardSprite(32002, at, 1.5f, blue, o, 0.0f, 0);
        }
    } else if (o->Type == 736 && OneIn(2)) {
        const float light[3] = {0.6f, 0.6f, 0.9f};
        for (int bone : {6, 15, 27, 17, 29, 3, 34, 44, 45, 40}) {
            if (!m->TransformByObjectBone(at, o, bone)) continue;
            // A second roll on top of the one for the whole body, so a given bone sparks in about
            // a quarter of the calls.
            if (OneIn(2)) SpawnEffect(EFFECT_LIGHTNING, at, o->Angle, light, 1, o, -1, 0, 0, 0, 0.0f, -1);
        }
    }
    ClearMonsterSoundWhenStanding(o);
    return true;
}

// Only world 42 fills the particle; elsewhere the answer is false and the particle is not touched.
bool CGM3rdChangeUp::CreateAmbientParticle(::Particle* p) { return IsWorld42() && FillDriftingEmber(p, true); }

// Returns null outside worlds 41, 42 and 9, for an unknown type, and when no character could be
// made. The object type is 610 + number, so spawn type 412 with number 126 becomes the 736 that
// the passes switch on.
CHARACTER* CGM3rdChangeUp::SpawnMonster(int type, int tileX, int tileY, int key) {
    const int world = g_MapManager.WorldActive;
    if (world != 41 && world != 42 && world != 9) return nullptr;
    int number;
    float scale;
    switch (type) {
    case 409: case 436: number = 91, scale = 1.25f; break;
    case 410: number = 93, scale = 1.25f; break;
    case 411: case 437: number = 94, scale = 1.3f; break;
    case 412: number = 126, scale = 1.7f; break;
    default: return nullptr;
    }
    if (type == 412) m_bAppearEffect = 1;
    OpenMonsterModel(number);
    CHARACTER* c = CreateCharacter(key, 610 + number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    c->Object.Scale = scale;
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
    if (type == 410) {
        // DrawMonsterSkill looks these bones up by the same text, so a name changed here must be
        // changed there; the same goes for Left_Hand in DrawWeaponTrail.
        RegisterBone(c, "Monster94_zx", 27);
        RegisterBone(c, "Monster94_zx01", 28);
    } else if (type == 412) {
        RegisterBone(c, "Left_Hand", 17);
    }
    return c;
}

bool CGM3rdChangeUp::PickMonsterAction(CHARACTER* c, OBJECT* o) {
    // The range takes in types 409 to 412 only. Types 436 and 437 share models with two of them
    // but answer false.
    if (!InQuestWorld(this) || c->MonsterType < 409 || c->MonsterType > 412) return false;
    return SetMonsterSkillAction(c, o);
}

bool CGM3rdChangeUp::TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (!InQuestWorld(this) || o->Type != 701 || c->AttackTime != 14) return false;
    // The target key the attack carries in the object.
    SpawnEffect(EFFECT_FLARE_ARROW, o->Position, o->Angle, o->Light, 1, o, static_cast<int16_t>(o->UserWord2), 0, 0, 0, 0.0f, -1);
    return true;
}

void CGM3rdChangeUp::DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!m) return;
    const int action = o->CurrentAction;
    const float frame = o->AnimationFrame;
    float a[3], b[3];
    if (o->Type == 703 && (action == 3 || action == 4)) {
        const float green[3] = {0.2f, 1.0f, 0.4f};
        // The strip's edge runs from a point 250 units along bone 27's y axis to the bone itself,
        // and is added only if both points are found.
        SweepLastFrameStep(m, o, [&](int) {
            if (SweptBonePoint(m, 27, 0.0f, 250.0f, 0.0f, a) && SweptBonePoint(m, 27, 0.0f, 0.0f, 0.0f, b))
                AddWeaponSwingPoint(c, a, b, green, 3, true, 80);
        });
        const int target = c->TargetIndex;
        // The index is checked before the character table is read with it. The frame window has a
        // fixed width, not one play step, so a slow animation can launch spirits on more than one
        // call.
        if (frame > 4.5f && frame < 5.0f && target >= 0 && target < MAX_CHARACTERS) {
            float p[3];
            const float offset[3] = {80.0f, 0.0f, 20.0f};
            if (!m->TransformByObjectBone(p, o, 0, offset)) return;
            p[2] += 50.0f;
            OBJECT* aim = &g_Characters[target].Object;
            // This goes into the light argument, but its third value carries the height of the
            // target's bounding box, not a colour.
            const float top[3] = {0.0f, 0.0f, aim->BoundingBoxMax[2]};
            // Two directions, a quarter turn to either side of the body, with two subtypes each
            // give four spirits.
            for (float turn : {90.0f, -90.0f}) {
                const float angle[3] = {0.0f, 0.0f, o->Angle[2] + turn};
                for (int sub = 0; sub < 2; ++sub) SpawnEffect(EFFECT_SPIRIT, p, angle, top, sub, aim, -1, 0, 0, 0, 0.0f, -1);
            }
        }
    } else if (o->Type == 704 && action == 4) {
        // The spin turns the body half round through the sweep and back again after it.
        const float saved = o->Angle[2];
        SweepLastFrameStep(m, o, [&](int) {
            if (frame > 5.0f && frame < 7.0f && SweptBonePoint(m, 16, 0.0f, 100.0f, -150.0f, a))
                SpawnParticle(PARTICLE_FIRE01, a, o->Angle, kWhite, 0, 1.0f, nullptr);
            // The turn comes after the bone is read, so the first step uses the true angle; ten
            // steps would add up to 180 degrees.
            o->Angle[2] -= 18.0f;
        });
        // The angle belongs to the live object, so without this the monster would face a new way
        // after each draw.
        o->Angle[2] = saved;
    } else if (o->Type == 736 && (action == 3 || action == 4)) {
        if (action == 4 && frame > 4.5f && frame < 5.0f)
            SpawnEffect(EFFECT_BLADE_WAVE, o->Position, o->Angle, o->Light, 2, o, -1, 0, 0, 0, 0.0f, -1);
        // SpawnMonster empties the weapon slot's type, but the slot's bone is still used here to
        // place the trail, between 60 and 150 units along its negative z axis.
        const int bone = c->Weapon[0].LinkBone;
        SweepLastFrameStep(m, o, [&](int) {
            if (SweptBonePoint(m, bone, 0.0f, 0.0f, -60.0f, a) && SweptBonePoint(m, bone, 0.0f, 0.0f, -150.0f, b))
                AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 80);
        });
    } else if (o->Type == 736 && action == 8) {
        float p[3];
        if (!GetBonePosition(o, "Left_Hand", p)) return;
        const float mist[3] = {0.2f, 0.2f, 0.7f}, spark[3] = {0.3f, 0.3f, 0.4f};
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, mist, 27, 1.0f, nullptr);
        SpawnParticle(32003, p, o->Angle, spark, 2, 0.8f, nullptr);
        SpawnParticle(32003, p, o->Angle, spark, 2, 0.6f, nullptr);
    }
}

}  // namespace VORN3A
