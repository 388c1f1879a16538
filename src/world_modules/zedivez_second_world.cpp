// The second Zedivez world (38): its objects' sounds, pulses, emitters and mesh passes, and wherever they
// show up its three monsters, the entrance device that takes a party into the tower and the beam NPC.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "characters/effect_bone_points.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "world/object_lights.h"
#include "world/world_objects.h"
#include "world/upcalls.h"
#include "world_modules/event_world_state.h"
#include "world_modules/module_mesh_passes.h"
#include "world_modules/module_monster_making.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/upcalls.h"
#include "world_modules/world_modules.h"
#include "world_modules/zedivez_rings.h"

// Runs the objects of world 38 and, with no tie to that world, makes and draws three monsters, an
// entrance device and a beam NPC. SpawnMonster builds a character and registers bone names on it;
// the drawing and trail methods later find their points by those same names, so the two sides must
// agree. Ticks leave hidden marks, scrolls and lights on the object for the drawing methods.
// Sounds, rings and puffs keep their progress in per-object fields and a sound flag, and many
// effects are rolled per drawing.
bool IsZedivez2ndOr3rdWorld() { return g_MapManager.WorldActive == 38 || g_MapManager.WorldActive == 39; }

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// n divides, so it must not be zero. Effects behind this roll depend on how often the caller runs.
bool OneIn(int n) { return Random() % n == 0; }
float T() { return g_fWorldTime; }
// Maps the sine to 0 to 1. A rate of 0.002 makes a full cycle in about 3142 units of world time.
float Pulse(float rate) { return (std::sin(T() * rate) + 1.0f) * 0.5f; }
bool InTower() { return g_MapManager.WorldActive == 39; }
// The beam NPC beams while its attack runs and glows at rest.
bool BeamNpcAttacking(const CHARACTER* c) { return c->AttackTime > 0; }

// A character the server names by record index; anything outside the table is no one.
CHARACTER* TargetOf(const CHARACTER* c) {
    const int index = c->TargetIndex;
    // An index of -1 gives nullptr, which the callers treat as having no target and skip the
    // effect.
    return index >= 0 && index < MAX_CHARACTERS ? &g_Characters[index] : nullptr;
}

// The x, y and z are an offset from the bone; out is read only after a true answer.
bool BonePoint(BmdModel* m, int bone, float x, float y, float z, float out[3]) {
    return SweptBonePoint(m, bone, x, y, z, out);
}

void ObjectParticle(const OBJECT* o, int type, int subType, const float light[3], float scale, OBJECT* owner = nullptr) {
    SpawnParticle(type, o->Position, o->Angle, light, subType, scale, owner);
}

void Burst(OBJECT* o, int count, float r, float g, float b, int subType) {
    // TickWorldObject marks types 45, 46, 47 and 49 with -2, so their puffs come only from a
    // drawing made before the mark. Dropping this test would add up to twenty particles per
    // drawing.
    if (o->HiddenMesh == -2) return;
    const float light[3] = {r, g, b};
    for (int i = 0; i < count; ++i) ObjectParticle(o, 32146, subType, light, o->Scale, o);
}

// Start and end are the same point, so the ribbon's shape is left to the subtype.
void Spark(OBJECT* o, int subType, float width) {
    SpawnRibbon(RIBBON_THUNDER_BOLT, o->Position, o->Position, o->Angle, subType, nullptr, width, -1, 0, 0, -1, nullptr,
                -1);
}

// The body with V scrolled backwards over two seconds.
void ScrolledBody(OBJECT* o, BmdModel* m) {
    // 2000 times 0.0005 is 1, one full texture length, so the wrap of the clock does not show.
    m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, NegatedClockMod(2000) * 0.0005f,
                  o->HiddenMesh);
}

void UnlitScrolledBody(OBJECT* o, BmdModel* m, int unlit) {
    // ScrollMesh belongs to the model, not the object, so it is set to the chosen mesh just for
    // this body and then put back to -1. It is stored in eight signed bits, which bounds the mesh
    // number at 127.
    m->ScrollMesh = static_cast<int8_t>(unlit);
    ScrolledBody(o, m);
    m->ScrollMesh = -1;
}

// Sound 661 is asked for by each object ticked; types 9, 31 and 35 to 37 add one of their own.
void PlayObjectSounds(const OBJECT* o) {
    PlaySoundEffect(661);
    if (o->Type == 9) PlaySoundEffect(658);
    if (o->Type == 31 || (o->Type >= 35 && o->Type <= 37)) PlaySoundEffect(659);
}

}  // namespace

namespace Zedivez2ndWorld {

bool SetupWorldObject(OBJECT* o) {
    if (!IsZedivez2ndWorld()) return false;
    // Type 3 is the one type that needs work at setup; the others are just accepted.
    if (o->Type == 3) RegisterObjectLight(o);
    return true;
}

bool TickWorldObject(OBJECT* o) {
    if (!IsZedivez2ndWorld()) return false;
    PlayObjectSounds(o);
    switch (o->Type) {
        case 10: {
            ObjectAnimationSpeed(o) = 0.04f;
            const float light = std::sin(T() * 0.0015f) + 1.0f;
            // The sine plus one runs from 0 to 2 and is held to 0.1 to 0.9. At a sine of 0 the
            // value 1.0 becomes 0.9, at -0.95 the value 0.05 becomes 0.1, so the light rests at
            // full for about half the cycle.
            o->BlendMeshLight = light < 0.1f ? 0.1f : light > 0.9f ? 0.9f : light;
            break;
        }
        case 38: o->BlendMeshLight = std::sin(T() * 0.001f) + 1.0f; break;
        // U and V move together, which slides the texture diagonally; 10000 times 0.0002 is two
        // full lengths, so the wrap is not seen.
        case 42: o->BlendMeshScrollU = o->BlendMeshScrollV = NegatedClockMod(10000) * 0.0002f; break;
        case 44: ObjectAnimationSpeed(o) = 0.02f; break;
        default:
            // The invisible emitters; the mark also ends their one-time bursts.
            if ((o->Type >= 45 && o->Type <= 56) || o->Type == 65) o->HiddenMesh = -2;
            break;
    }
    return true;
}

// The model may be null, which only the cases that need a bone test for. Emitters without a test
// of the hidden mark, such as 48 and 50 to 56, keep working after the tick has hidden them.
bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!IsZedivez2ndWorld()) return false;
    float p[3];
    switch (o->Type) {
        case 4: {
            // b runs from 0.5 to 1.5 and drives both colour and size, so the sprites are about
            // 0.16 to 0.47 across and brightest when largest.
            const float b = (std::sin(T() * 0.002f) + 2.0f) * 0.5f;
            const float light[3] = {0.3f * b, 0.5f * b, b};
            if (!m || !BonePoint(m, 1, -1.0f, 0.0f, 0.0f, p)) break;
            CreateBillboardSprite(32002, p, b / 3.2f, light, o, 0.0f, 0);
            for (int i = 0; i < 2; ++i) CreateBillboardSprite(32301, p, b / 3.2f, light, o, 0.0f, 0);
            break;
        }
        case 8: {
            if (!m || !BonePoint(m, 4, 0.0f, 0.0f, 0.0f, p)) break;
            const float c = Pulse(0.001f);
            const float light[3] = {c, c, c};
            SpawnParticle(PARTICLE_THUNDER01, p, o->Angle, light, 0, 1.5f, nullptr);
            CreateBillboardSprite(32049, p, 10.0f, light, o, 0.0f, 0);
            // The ends of the arc are pushed apart from the bone: a by 50 to 149 down in x, b by 0
            // to 79 up, each by up to 49 in y. The offsets are rolled at each drawing, though a
            // ribbon follows only about once in twenty.
            float a[3] = {p[0], p[1], p[2]}, b[3] = {p[0], p[1], p[2]};
            a[0] -= 50.0f + static_cast<float>(Random() % 100);
            b[0] += static_cast<float>(Random() % 80);
            a[1] -= static_cast<float>(Random() % 50);
            b[1] += static_cast<float>(Random() % 50);
            a[2] += 10.0f;
            b[2] += 10.0f;
            if (OneIn(20))
                SpawnRibbon(RIBBON_THUNDER_JOINT, a, b, o->Angle, 18, nullptr, 40.0f, -1, 0, 0, -1, nullptr, -1);
            break;
        }
        case 10:
            if (OneIn(6)) {
                // The height is fixed at 410 whatever the object's own height, so the particle
                // follows the object in x and y alone.
                const float at[3] = {o->Position[0], o->Position[1], 410.0f};
                SpawnParticle(32288, at, o->Angle, kWhite, 7, o->Scale, nullptr);
            }
            break;
        case 45: Burst(o, 20, 0.06f, 0.06f, 0.06f, 1); break;
        case 46: Burst(o, 20, 0.06f, 0.06f, 0.06f, 2); break;
        case 47: Burst(o, 20, 0.2f, 0.2f, 0.2f, 7); break;
        case 48:
            if (OneIn(3)) {
                const float light[3] = {0.2f, 0.2f, 0.2f};
                ObjectParticle(o, 32146, 10, light, o->Scale, o);
            }
            break;
        case 49: Burst(o, 5, 0.0f, 0.01f, 0.03f, 1); break;
        case 50:
            if (OneIn(3)) {
                // Blue is 0.02, 0.03 or 0.04, a slight change from puff to puff; type 51 does the
                // same in red from 0.01 to 0.03.
                const float light[3] = {0.0f, 0.01f, 0.02f + static_cast<float>(Random() % 3) * 0.01f};
                ObjectParticle(o, 32146, 11, light, o->Scale, o);
            }
            break;
        case 51:
            if (OneIn(3)) {
                const float light[3] = {0.01f + static_cast<float>(Random() % 3) * 0.01f, 0.0f, 0.0f};
                ObjectParticle(o, 32146, 11, light, o->Scale, o);
            }
            break;
        case 52: if (OneIn(6)) ObjectParticle(o, 32288, 7, kWhite, o->Scale); break;
        case 53:
            if (OneIn(3)) {
                const float light[3] = {0.4f, 0.6f, 0.7f};
                ObjectParticle(o, 32300, 1, light, 1.0f);
            }
            break;
        // The width is 30 to 39. Types 56 and 65 spark twice as often, with other subtypes.
        case 54: if (OneIn(20)) Spark(o, 8, 30.0f + static_cast<float>(Random() % 10)); break;
        case 55:
            if (OneIn(5)) {
                const float light[3] = {0.8f, 0.8f, 1.0f};
                SpawnEffect(EFFECT_LIGHTNING, o->Position, o->Angle, light, 1, o, -1, 0, 0, 0, 0.0f, -1);
            }
            break;
        case 56: if (OneIn(10)) Spark(o, 9, 30.0f + static_cast<float>(Random() % 10)); break;
        case 65: if (OneIn(10)) Spark(o, 10, 30.0f + static_cast<float>(Random() % 10)); break;
        default: break;
    }
    return true;
}

bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int /*flag*/) {
    if (!m) return false;
    if (IsZedivez2ndWorld()) {
        switch (o->Type) {
            case 1: case 2:
                // Mesh 1 is kept out of the body and then drawn alone with a blend light of 0 to
                // 1, so that it pulses while the rest stays steady.
                o->HiddenMesh = 1;
                ObjectBody(o, m, 2);
                m->RenderMesh(1, 2, o->Alpha, 1, Pulse(0.002f), o->BlendMeshScrollU, o->BlendMeshScrollV);
                return true;
            case 8: case 10: case 31: case 33: case 35: case 36: case 59: case 76: case 80:
                // Nothing is drawn yet. Each type listed here has its case in
                // DrawWorldObjectOverlay; a type added to one list needs adding to the other.
                ObjectAfterPass(o) = 1;
                return true;
            case 12: {
                // Mesh 0 is left out of the scrolled body and drawn by the two calls after it. Its
                // own U and V run forwards over 2000 units, one full length, while the body's V
                // runs backwards.
                o->HiddenMesh = 0;
                UnlitScrolledBody(o, m, 1);
                const float uv = static_cast<float>(WorldTimeInt() % 2000) * 0.0005f;
                m->RenderMesh(0, 2, o->Alpha, 0, o->BlendMeshLight, uv, uv);
                ObjectMesh(o, m, 0, 132, 32042);
                return true;
            }
            case 13: case 14: UnlitScrolledBody(o, m, 1); return true;
            case 15: case 16: UnlitScrolledBody(o, m, 3); return true;
            case 27:
                // Mesh 2 is hidden from the body because it gets a pass of its own with 66 below.
                o->HiddenMesh = 2;
                UnlitScrolledBody(o, m, 4);
                ObjectMesh(o, m, 2, 66);
                return true;
            default: break;
        }
    }
    // Monsters are drawn whatever the world, so this is also the way out for object types without
    // a case.
    return DrawMonsterMesh(o, m);
}

// Finishes what DrawWorldObjectMesh put off. HiddenMesh is set ahead of ObjectBody in several
// cases, as the mesh it names is drawn separately afterwards with other flags.
bool DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!IsZedivez2ndWorld() || !m) return false;
    switch (o->Type) {
        case 31:
            o->HiddenMesh = 0;
            ObjectBody(o, m, 2);
            ObjectMesh(o, m, 0, 66);
            break;
        case 8:
            ObjectBody(o, m, 2);
            ObjectMesh(o, m, 1, 68, 32042);
            break;
        case 10:
            o->HiddenMesh = 2;
            ObjectBody(o, m, 2);
            ObjectMesh(o, m, 2, 68, 32042);
            break;
        case 35: case 36:
            o->HiddenMesh = 1;
            ObjectBody(o, m, 2);
            ObjectMesh(o, m, 1, 66);
            break;
        case 76: {
            PushModelMatrix();
            SetModelLight(m, 0.4f, 0.4f, 0.4f);
            ObjectMesh(o, m, 0, 66);
            ObjectMesh(o, m, 0, 131200, 32042);
            PopModelMatrix();
            const float light[3] = {0.1f, 0.1f, 0.3f};
            float p[3];
            // The sprites follow the pop so that they are placed without the pushed matrix; bones
            // that give no point are skipped.
            for (int bone = 0; bone < 10; ++bone)
                if (BonePoint(m, bone, 0.0f, 0.0f, 0.0f, p)) CreateBillboardSprite(32049, p, 7.5f, light, o, 0.0f, 0);
            break;
        }
        case 33: case 59: case 80: ObjectBody(o, m, 2); break;
        default: return false;
    }
    return true;
}

// The model must not be null; DrawWorldObjectMesh has checked it before coming here.
bool DrawMonsterMesh(OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 724: {
            ObjectBody(o, m, 2);
            const float p = Pulse(0.002f);
            m->RenderMesh(0, 66, o->Alpha, 0, p, o->BlendMeshScrollU, o->BlendMeshScrollV, 32298);
            m->RenderMesh(2, 66, o->Alpha, 2, p, o->BlendMeshScrollU, o->BlendMeshScrollV, 32299);
            return true;
        }
        case 725:
            // A dying body turns green; otherwise it is lit almost white. The light is set before
            // the body because the draws that follow use it.
            if (o->CurrentAction == 6) SetModelLight(m, 0.3f, 1.0f, 0.2f);
            else SetModelLight(m, 0.9f, 0.9f, 1.0f);
            ObjectBody(o, m, 2);
            // This blend light reaches 2, twice the peak of the one on mesh 3, though both beat at
            // the same rate.
            m->RenderMesh(2, 66, o->Alpha, 2, std::sin(T() * 0.002f) + 1.0f, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          32297);
            m->RenderMesh(3, 66, o->Alpha, 3, Pulse(0.002f), 0.0f, 0.0f);
            return true;
        case 726:
            // Alpha falls by 0.1 per drawing, not per unit of time, so a death from 1.0 fades out
            // in about ten drawings. At 0.1 or less it goes straight to 0, which keeps it from
            // turning negative.
            if (o->CurrentAction == 6) o->Alpha = o->Alpha > 0.1f ? o->Alpha - 0.1f : 0.0f;
            ObjectBody(o, m, 2);
            return true;
        case 1077:
            ObjectMesh(o, m, 0, 2);
            // Meshes 1 and 2 get the same three passes in the same order and differ only in the
            // number of the middle one: 32304 for mesh 1 and 32303 for mesh 2.
            for (auto [mesh, glow] : {std::pair<int, int>{1, 32304}, {2, 32303}}) {
                ObjectMesh(o, m, mesh, 4, 32042);
                ObjectMesh(o, m, mesh, 66, glow);
                ObjectMesh(o, m, mesh, 2);
            }
            m->RenderMesh(3, 2, o->Alpha, 3, o->BlendMeshLight, o->BlendMeshScrollU, -T() * 0.0003f, 32042);
            ObjectMesh(o, m, 3, 66, 32302);
            ObjectMesh(o, m, 3, 2);
            return true;
        case 1078:
            // The last argument is -1 instead of the object's HiddenMesh, so a mark on the object
            // has no effect on this body.
            m->RenderBody(2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, -1);
            m->RenderMesh(2, 66, o->Alpha, 2, Pulse(0.002f), o->BlendMeshScrollU, o->BlendMeshScrollV);
            return true;
        default: return false;
    }
}

// The beam NPC's model is loaded with world 38.
void LoadEntranceNpcModel() {
    g_LoadData.OpenModel(1078, "Data\\Npc\\", "c_mon");
    g_LoadData.OpenTexture(1078, "Npc\\", GL_REPEAT, GL_NEAREST);
}

namespace {

// The twins and the dread fear turn and rest on the ground; their rings start at a random size.
void SettleLowMonster(CHARACTER* c) {
    c->Object.Angle[0] = 0.0f;
    c->Object.FallSpeed = 0.0f;
    // Gives 0.0 to 1.9 in steps of 0.1, below the 3 at which a ring starts over, so monsters that
    // appear together need not have rings of one size.
    c->Object.UserFloat4 = static_cast<float>(Random() % 20) / 10.0f;
}

CHARACTER* MakeEntranceDevice(int tileX, int tileY, int key) {
    OpenNpcModel(1077);
    // The tile numbers are cut to eight bits, so they must lie between 0 and 255. No free
    // character gives nullptr, and nothing below runs.
    CHARACTER* c = CreateCharacter(key, 1077, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    OBJECT& o = c->Object;
    o.Scale = 4.76f;
    // Written with a size limit, so the name is cut to its array and still ends in a zero.
    std::snprintf(c->Name, sizeof c->Name, "%s", "\xc3\xe2\xc0\xd4\x20\xb0\xfc\xb8\xae\x20\xc0\xe5\xc4\xa1");
    // Shifts the device from the spot its tile gave it. RunEntranceDevice measures its effects
    // from this shifted position, so changing the offsets moves them as well.
    o.Position[0] -= 20.0f;
    o.Position[1] -= 200.0f;
    o.CastShadow = 0;
    // Its bones 1-7 are the rails, 8-13 the coils, 14 the top.
    static const int kBones[14] = {37, 38, 39, 40, 41, 42, 43, 6, 7, 8, 15, 16, 17, 10};
    // Names count from 1 and the table from 0, hence n - 1: name 8 stands for bone 6, the first
    // coil. RunEntranceDevice builds the same names, so the format text must match in both places.
    for (int n = 1; n <= 14; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "ZEDIVEZ2ND_ENTER_NPC_%d", n);
        RegisterBone(c, name, kBones[n - 1]);
    }
    // Starts in action 0, the idle one; the run begins once the object has action 1.
    SetAction(&o, 0, true);
    LinkZedivezEntranceDevice(&o);
    return c;
}

}  // namespace

// Returns nullptr both for a number that has no case here and for a character that could not be
// made. Pairs such as 358 and 438 share one model and one set of bones.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    CHARACTER* c = nullptr;
    switch (type) {
        case 358: case 438:
            // These are the names DrawPersona looks up for its glow and its tail particles.
            c = MakeModuleMonster(114, tileX, tileY, key, 1.0f,
                            {{"PRSona_A1", 73}, {"PRSona_Tail", 76}, {"PRSona_Tail1", 77}});
            break;
        case 359:
            // Both hairs are used by the puffs of DrawTwinTail and by the lashing ribbons of
            // DrawWeaponTrail.
            c = MakeModuleMonster(115, tileX, tileY, key, 1.3f, {{"Twintail_Hair24", 16}, {"Twintail_Hair32", 24}});
            if (c) SettleLowMonster(c);
            break;
        case 360: case 439:
            c = MakeModuleMonster(116, tileX, tileY, key, 1.3f,
                            {{"Dreadfear_Wing32", 71}, {"Dreadfear_Wing34", 68}, {"Dreadfear_Wing51", 50},
                             {"Dreadfear_Wing53", 47}, {"Dreadfear_Eye52", 9}, {"Dreadfear_Eye54", 10}});
            if (c) SettleLowMonster(c);
            break;
        case 367: c = MakeEntranceDevice(tileX, tileY, key); break;
        case 105:
            if ((c = CreateCharacter(key, 1078, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f))) {
                c->Object.Scale = 1.0f;
                // Zero means it is not attacking, so it starts with its idle glow and without a
                // beam.
                c->AttackTime = 0;
            }
            break;
        default: break;
    }
    return c;
}

bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!c || !IsZedivez2ndOr3rdWorld()) return false;
    // Takes 358 to 360 alone; 438 and 439, which SpawnMonster gives the same models, get false
    // here.
    if (c->MonsterType < 358 || c->MonsterType > 360) return false;
    return SetMonsterSkillAction(c, o);
}

bool TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    switch (o->Type) {
        case 1078:
            // The beam needs both a running attack and a target within the table. A new ribbon is
            // sent at each tick while that holds, starting 85 above the NPC's own position.
            if (CHARACTER* target = BeamNpcAttacking(c) ? TargetOf(c) : nullptr) {
                const float from[3] = {o->Position[0], o->Position[1], o->Position[2] + 85.0f};
                SpawnRibbon(RIBBON_LASER_JOINT, from, target->Object.Position, target->Object.Angle, 43,
                            &target->Object, 30.0f, -1, 0, 0, -1, nullptr, -1);
            }
            return true;
        // Claimed with nothing to do here; their effects are made at drawing time.
        case 724: case 725: case 726: return true;
        default: return false;
    }
}

// Puts smoke and water on the target while the second attack passes frames 5.5 to 6.5. Each
// drawing in that window adds another lot, and the answer is false on all paths, so the caller is
// not told that anything was handled.
bool DrawMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (o->Type != 725 || o->CurrentAction != 4 || o->AnimationFrame < 5.5f || o->AnimationFrame > 6.5f) return false;
    CHARACTER* target = TargetOf(c);
    if (!target) return false;
    const OBJECT& t = target->Object;
    const float smoke[3] = {0.4f, 0.9f, 0.6f}, water[3] = {0.4f, 1.0f, 0.6f};
    // World 39 gets 2 smokes and 1 water per drawing instead of 5 and 2.
    for (int i = 0; i < (InTower() ? 2 : 5); ++i) SpawnParticle(PARTICLE_SMOKE01, t.Position, t.Angle, smoke, 1, 1.0f,
                                                                nullptr);
    for (int i = 0; i < (InTower() ? 1 : 2); ++i) SpawnParticle(32300, t.Position, t.Angle, water, 0, 1.0f, nullptr);
    return false;
}

void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    // This attack throws ribbons in place of a swing trail and leaves before the sweep, with or
    // without a target.
    if (o->Type == 725 && action == 4) {
        CHARACTER* target = TargetOf(c);
        if (!target) return;
        // Its hair lashes at the target.
        for (const char* bone : {"Twintail_Hair24", "Twintail_Hair32"}) {
            float p[3];
            // Each hair rolls for itself, about one drawing in two, or one in four in world 39.
            // The roll comes before the bone lookup and saves it most often in the tower.
            if (OneIn(InTower() ? 4 : 2) && GetBonePosition(o, bone, p))
                SpawnRibbon(RIBBON_LASER_JOINT, p, target->Object.Position, o->Angle, 0, &target->Object, 30.0f, -1, 0,
                            0, -1, nullptr, -1);
        }
        return;
    }
    // Trails are limited to the early frames of the swing; after frame 4.12 no more points are
    // added.
    const bool twin = o->Type == 725 && action == 3 && f <= 4.12f;
    const bool dread = o->Type == 726 && ((action == 3 && f <= 5.0f) || (action == 4 && f <= 9.0f));
    if (!twin && !dread) return;
    // The callback runs for the steps between the last frame and this one, so a fast swing gives a
    // smooth trail. a and b can be shared because twin and dread need different object types and
    // cannot both be true.
    SweepLastFrameStep(m, o, [&](int) {
        float a[3], b[3];
        if (twin && BonePoint(m, 58, -150.0f, 50.0f, 0.0f, a) && BonePoint(m, 59, 150.0f, -200.0f, 0.0f, b)) {
            const float light[3] = {1.0f, 0.2f, 0.5f};
            AddWeaponSwingPoint(c, a, b, light, 1, false, 0);
        }
        if (dread && BonePoint(m, 33, 0.0f, 0.0f, 0.0f, a) && BonePoint(m, 33, 100.0f, 120.0f, 0.0f, b))
            AddWeaponSwingPoint(c, a, b, kWhite, 4, false, 0);
    });
}

namespace {

void NamedParticle(OBJECT* o, const char* bone, int type, const float light[3], int subType, float scale,
                   OBJECT* owner = nullptr) {
    float p[3];
    // A bone that is not registered or gives no position drops the particle quietly.
    if (GetBonePosition(o, bone, p)) SpawnParticle(type, p, o->Angle, light, subType, scale, owner);
}

// Each attack sounds once; a death sounds on every drawing of it.
void PlayLatched(OBJECT* o, int attack3, int attack4, int death) {
    // The flag is one per object and shared by both attacks. The first drawing of action 3 sets it
    // and plays, and later ones stay silent; passing straight from action 3 to 4 also stays
    // silent, since only standing or walking clears it.
    int32_t& played = MonsterSoundFlag(o);
    const int action = o->CurrentAction;
    if (action == 3 && !played) {
        played = 1;
        // A value of 0 for attack4 would mean that action 4 has no sound.
        PlaySoundEffect(attack3);
    } else if (action == 4 && attack4 && !played) {
        played = 1;
        PlaySoundEffect(attack4);
    } else if (action == 6) {
        played = 1;
        PlaySoundEffect(death);
    }
}

void ClearLatchStanding(OBJECT* o) {
    // Actions 0 to 2 make the next attack audible again. Without this a monster would sound its
    // attack once and then stay silent.
    if (o->CurrentAction <= 2) MonsterSoundFlag(o) = 0;
}

void DrawPersona(OBJECT* o, BmdModel* m) {
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    // Sounds 662 or 663 while moving, on about one drawing in fifteen.
    if (action == 2 && OneIn(15)) PlaySoundEffect(662 + Random() % 2);
    PlayLatched(o, 664, 665, 666);
    ClearLatchStanding(o);
    // k is 0.70 to 0.99, rolled per drawing, so the bluish light flickers by up to a third.
    const float k = static_cast<float>(Random() % 30 + 70) * 0.01f;
    const float light[3] = {0.5f * k, 0.6f * k, k};
    float p[3];
    if (GetBonePosition(o, "PRSona_A1", p)) CreateBillboardSprite(32002, p, 2.0f, light, o, 0.0f, 0);
    if (OneIn(5)) ObjectParticle(o, 32101, 40, light, 1.0f);
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    if (OneIn(3)) {
        NamedParticle(o, "PRSona_Tail", 32288, grey, 5, 0.8f, o);
        NamedParticle(o, "PRSona_Tail1", 32288, grey, 5, 0.8f, o);
    }
    // The storm is spawned on each drawing between frames 3 and 4, so their number follows the
    // drawing rate.
    if (action == 3 && f >= 3.0f && f <= 4.0f) {
        const float storm[3] = {0.6f, 0.6f, 1.0f};
        SpawnEffect(EFFECT_CIRCLE_STORM, o->Position, o->Angle, storm, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    }
    if (action == 4 && f >= 3.0f && f <= 4.0f) {
        const float top[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
        for (int i = 0; i < 2; ++i) {
            // One of four directions, 0, 90, 180 or 270. The wide ribbon of 80 and the narrow one
            // of 20 share it, so they run as a pair.
            const float angle[3] = {0.0f, 0.0f, static_cast<float>(Random() % 4) * 90.0f};
            SpawnRibbon(RIBBON_SPIRIT_JOINT, top, o->Position, angle, 0, o, 80.0f, -1, 0, 0, -1, nullptr, -1);
            SpawnRibbon(RIBBON_SPIRIT_JOINT, top, o->Position, angle, 0, o, 20.0f, -1, 0, 0, -1, nullptr, -1);
        }
    }
    // What follows belongs to the death alone.
    if (action != 6) return;
    o->BlendMesh = -2;
    NamedParticle(o, "PRSona_Tail", 32288, grey, 6, 0.8f, o);
    NamedParticle(o, "PRSona_Tail1", 32288, grey, 6, 0.8f, o);
    // Bones are chosen among the first 90 at most: a model with 120 gives 0 to 89. Without a model
    // or bones the count is 0, and the loop condition stops before Random() % bones could divide
    // by zero.
    const int bones = m && m->BoneCount > 0 ? (m->BoneCount < 90 ? m->BoneCount : 90) : 0;
    for (int i = 0; bones && i < 5; ++i) {
        if (bonefx::Point(o, m, Random() % bones, p)) SpawnParticle(32288, p, o->Angle, grey, 6, 0.8f, o);
    }
}

void DrawTwinTail(OBJECT* o) {
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    if (InTowerFirstBattle()) {
        const float phase = AdvanceRingPhase(o);
        // The ring fades as it widens: 0.58 at phase 0.1, 0.3 at 1.5 and 0 at 3, where it starts
        // over.
        const float g = 0.6f - phase / 5.0f;
        const float ring[3] = {g, g, 0.0f}, wave[3] = {0.5f, 0.5f, 0.1f};
        LayGroundRings(o, phase, ring, wave);
    }
    PlayLatched(o, 669, 670, 671);
    const uint32_t now = platform::GetTickCount();
    // A puff comes when more than 500 ms have passed since the last. Subtracting as unsigned keeps
    // the gap right when the clock wraps past its top.
    if (action == 2 && now - static_cast<uint32_t>(o->UserInt2) > 500) {
        // The hair bone alternates with each puff.
        const float light[3] = {0.6f, 1.0f, 0.4f};
        float p[3];
        if (GetBonePosition(o, o->UserInt1 % 2 ? "Twintail_Hair32" : "Twintail_Hair24", p))
            SpawnEffect(EFFECT_GLOW_RING, p, o->Angle, light, 0, o, -1, 0, 0, 0, 0.0f, -1);
        // Hair and time move on even if the bone gave no position, so a failed puff also waits its
        // half second.
        o->UserInt1 = o->UserInt1 ? 0 : 1;
        o->UserInt2 = static_cast<int32_t>(now);
        PlaySoundEffect(667 + Random() % 2);
    }
    ClearLatchStanding(o);
    if (action != 6) return;
    o->BlendMesh = -2;
    o->CastShadow = 0;
    const float green[3] = {0.4f, 1.0f, 0.6f};
    // The smoke and the inferno are added on each drawing up to frame 3, and the two rings below
    // only up to 0.2, at the very start of the fall.
    if (f <= 3.0f) {
        const float smoke[3] = {0.1f, 1.0f, 0.2f};
        for (int i = 0; i < 5; ++i) ObjectParticle(o, 32101, 39, smoke, 1.0f);
        ObjectParticle(o, 32300, 0, green, 1.0f);
        SpawnEffect(EFFECT_INFERNO, o->Position, o->Angle, o->Light, 9, o, -1, 0, 0, 0, 0.0f, -1);
    }
    if (f <= 0.2f)
        for (int subType : {1, 2}) SpawnEffect(EFFECT_GLOW_RING, o->Position, o->Angle, green, subType, o, -1, 0, 0, 0, 0.0f, -1);
}

void DrawDreadFear(OBJECT* o) {
    const int action = o->CurrentAction;
    const float f = o->AnimationFrame;
    if (InTowerFirstBattle()) {
        const float phase = AdvanceRingPhase(o);
        // Red goes from about 0.97 at phase 0.1 to 0 at phase 3, so the ring is gone by the time
        // it restarts.
        const float ring[3] = {1.0f - phase / 3.0f, 0.0f, 0.0f}, wave[3] = {1.0f, 0.3f, 0.1f};
        LayGroundRings(o, phase, ring, wave);
    }
    if (action == 2 && OneIn(15)) PlaySoundEffect(672 + Random() % 2);
    int32_t& played = MonsterSoundFlag(o);
    // Does not go through PlayLatched because action 4 differs: its sound is asked for on every
    // drawing up to frame 2, whatever the flag says.
    if (action == 3 && !played) {
        played = 1;
        PlaySoundEffect(674);
    } else if (action == 4 && f >= 0.0f && f <= 2.0f) {
        played = 1;
        PlaySoundEffect(675);
    } else if (action == 6) {
        played = 1;
        PlaySoundEffect(676);
    }
    ClearLatchStanding(o);
    // Wing particles are left out in world 39, at rest and in death. The two wing pairs roll
    // separately, so they seldom fire together.
    if (!InTower() && action != 0 && action != 6) {
        if (OneIn(3)) {
            NamedParticle(o, "Dreadfear_Wing32", 32260, kWhite, 0, 1.0f);
            NamedParticle(o, "Dreadfear_Wing34", 32260, kWhite, 0, 1.0f);
        }
        if (OneIn(3)) {
            NamedParticle(o, "Dreadfear_Wing51", 32260, kWhite, 0, 1.0f);
            NamedParticle(o, "Dreadfear_Wing53", 32260, kWhite, 0, 1.0f);
        }
    }
    if (action == 6)
        for (const char* bone : {"Dreadfear_Wing32", "Dreadfear_Wing34", "Dreadfear_Wing51", "Dreadfear_Wing53"})
            NamedParticle(o, bone, 32104, kWhite, 3, 1.0f);
    const float eye[3] = {0.25f, 0.7f, 0.6f};
    // Random() % 10 - 5 is -5 to 4, so the eyes flicker in size between 0.45 and 0.54.
    const float s = 0.5f + static_cast<float>(Random() % 10 - 5) * 0.01f;
    float p[3];
    for (const char* bone : {"Dreadfear_Eye52", "Dreadfear_Eye54"})
        if (GetBonePosition(o, bone, p)) CreateBillboardSprite(32003, p, s, eye, o, 0.0f, 0);
}

// The device's run from the enter button: sparks climb the rails, lightning gathers over the top and, from
// frame 42, one enter request goes out; at frame 50 it stands idle again.
void RunEntranceDevice(CHARACTER* c, OBJECT* o) {
    // Any action other than 1 means no run is under way.
    if (o->CurrentAction != 1) return;
    // Truncated to a whole frame, so 41.9 still counts as 41 in the tests below.
    const int f = static_cast<int>(o->AnimationFrame);
    const float x = o->Position[0], y = o->Position[1], z = o->Position[2];
    PlaySoundEffect(660);
    const float blue[3] = {1.0f, 1.0f, 2.0f};
    char bone[32];
    // One roll serves all seven rails, so they spark together or not at all; the coils below have
    // a roll of their own and go on until the end.
    if (f < 40 && OneIn(4))
        for (int n = 1; n <= 7; ++n) {
            std::snprintf(bone, sizeof bone, "ZEDIVEZ2ND_ENTER_NPC_%d", n);
            NamedParticle(o, bone, 32049, blue, 18, 1.0f);
        }
    if (OneIn(4))
        for (int n = 8; n <= 13; ++n) {
            std::snprintf(bone, sizeof bone, "ZEDIVEZ2ND_ENTER_NPC_%d", n);
            NamedParticle(o, bone, 32260, blue, 2, 2.0f);
        }
    // The glow is dark up to frame 11, then gains 0.06 a frame: 0.54 at frame 20 and 1.02 at 28,
    // after which it is held at 1.
    const float g = f <= 10 ? 0.0f : f <= 28 ? static_cast<float>(f - 11) * 0.06f : 1.0f;
    const float glow[3] = {g, g, g};
    const float top[3] = {x + 40.0f, y - 100.0f, z + 310.0f};
    CreateBillboardSprite(32066, top, 1.0f, glow, o, T() / 10.0f, 0);
    if (f >= 12 && f <= 25) {
        // The ribbon starts up to 300 to either side, 350 to 549 away in y and from 100 below to
        // 499 above, and ends 290 above the device. Both ribbons of a drawing share these points.
        const float from[3] = {x + static_cast<float>(Random() % 600 - 300), y - static_cast<float>(Random() % 200 + 350),
                               z + static_cast<float>(Random() % 600 - 100)};
        const float to[3] = {x, y, z + 290.0f};
        for (int i = 0; i < 2; ++i) SpawnRibbon(RIBBON_LASER_JOINT, from, to, o->Angle, 42, o, 10.0f, -1, 0, 0, -1,
                                                nullptr, -1);
    }
    if (f >= 1 && f <= 20) {
        float q[3] = {x + 260.0f, y - 115.0f, z + 50.0f};
        // The spark moves out by 4 a frame to 36 at frame 9, then back by 4 a frame: 32 at frame
        // 10 and 0 at 18. The two formulas meet at frame 9, so there is no jump.
        if (f <= 9) q[0] += 4.0f * static_cast<float>(f);
        else if (f <= 18) q[0] += 72.0f - 4.0f * static_cast<float>(f);
        const float angle[3] = {290.0f + static_cast<float>(Random() % 60), 0.0f, 90.0f + static_cast<float>(Random() % 30)};
        SpawnRibbon(RIBBON_SPARK01, q, q, angle, 0, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
    }
    // A dead hero is not taken in.
    if (f >= 42 && g_pHero && g_pHero->Dying == 0) SendZedivezEnterRequestOnce();
    // Tested after the enter request, so a slow drawing that leaps from frame 41 to 51 still sends
    // it before the run ends. With action 0 set, the next drawing leaves at the first test.
    if (f >= 50) {
        o->AnimationFrame = 0.0f;
        SetAction(o, 0, true);
        EndZedivezEntranceRun();
    }
    (void)c;
}

void DrawBeamNpcIdleGlow(CHARACTER* c, OBJECT* o) {
    // The glow and the beam exclude each other: TickMonsterEffects sends the beam under the same
    // condition that stops this.
    if (BeamNpcAttacking(c)) return;
    const float t = T();
    // The glow floats between 80 and 90 above the NPC, while the core below swells from 0.7 to
    // 0.9.
    const float p[3] = {o->Position[0], o->Position[1] - 5.0f, o->Position[2] + (std::sin(t * 0.003f) + 1.0f) * 5.0f + 80.0f};
    const float h = (std::sin(t * 0.002f) + 1.0f) * 0.1f;
    const float core[3] = {2.0f + h, 1.0f + h, 1.0f + h};
    CreateBillboardSprite(32265, p, 0.7f + h, core, o, t / 10.0f, 0);
    const float light[3] = {2.0f + static_cast<float>(Random() % 10) * 0.03f, 0.4f + static_cast<float>(Random() % 10) * 0.03f,
                            0.4f + static_cast<float>(Random() % 10) * 0.03f};
    CreateBillboardSprite(32002, p, 2.0f, light, o, -t * 0.1f, 0);
    // The same sprite again, turning the other way a little faster, so the two rays slide across
    // each other.
    CreateBillboardSprite(32002, p, 2.0f, light, o, t * 0.12f, 0);
}

}  // namespace

// The three monsters answer true. The device and the beam NPC answer false even though their
// effects have been made, so the caller does not take them as handled.
bool DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    switch (o->Type) {
        case 724: DrawPersona(o, m); return true;
        case 725: DrawTwinTail(o); return true;
        case 726: DrawDreadFear(o); return true;
        case 1077: RunEntranceDevice(c, o); return false;
        case 1078: DrawBeamNpcIdleGlow(c, o); return false;
        default: return false;
    }
}

}  // namespace Zedivez2ndWorld
