// The swamp (world 56): its hidden emitters, and wherever they appear its Sorvi, Shadow pieces, Naipin and
// Medusa with their bodies, attack bursts, claw trails, glows, break-apart, attack choice and sounds.
#include <cmath>
#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "characters/effect_bone_points.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world_modules/module_mesh_passes.h"
#include "world_modules/module_monster_making.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/world_modules.h"

// Drives the looks, action choice and sounds of world 56 and its monsters. SpawnMonster turns a
// spawn type into a character through the kind table, and the later passes switch on the object
// type, which is a different number. The effect, skill, action and sound passes answer false
// outside world 56, while spawning, the mesh pass and the claw trails make no world test. The
// break-apart state links two of them: SpawnMonster sets it to 100 and ShadowAura spends it at
// death. Particles are rolled per call, so their density follows how often the passes run.
bool IsSwampOfQuietWorld() { return g_MapManager.WorldActive == 56; }

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// True on average once in n calls, and every call rolls afresh, so two effects that must appear
// together have to share one call. n must not be zero.
bool OneIn(int n) { return Random() % n == 0; }
// The range is lopsided for an even span: with a non-negative Random(), span 20 gives whole
// numbers from -10 to 9.
float Jitter(int span) { return static_cast<float>(Random() % span - span / 2); }

// The effect-state value: 100 from creation on the pieces that break apart, 90 once they have.
int32_t& EffectState(OBJECT* o) { return o->UserInt1; }

// The object's position plus an offset turned by its angles.
void Turned(const OBJECT* o, float x, float y, float z, float out[3]) {
    // The offset is turned before the position is added, so it is measured in the object's own
    // axes: at zero angles (0, -250, 0) lands 250 units down the y axis, and the point swings
    // round as the object turns. The object's scale plays no part.
    mat34_t m;
    EulerToMatrix(o->Angle, m);
    const float offset[3] = {x, y, z};
    RotateVector(offset, m, out);
    for (int c = 0; c < 3; ++c) out[c] += o->Position[c];
}

// Callers must test the result before they use out; the glow passes below skip a bone whose lookup
// fails and carry on with the next.
bool At(const OBJECT* o, const BmdModel* m, int bone, float out[3], float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    const float offset[3] = {x, y, z};
    return bonefx::Point(o, m, bone, offset, out);
}

// The object o lends only its angles. An effect that should belong to it needs o passed again as
// owner, since the defaults are no owner and target key -1.
void Effect(int type, const float at[3], const OBJECT* o, int subType, const float light[3], float scale = 0.0f,
            OBJECT* owner = nullptr, int targetKey = -1) {
    SpawnEffect(type, at, o->Angle, light, subType, owner, targetKey, 0, 0, 0, scale, -1);
}

// True inside a window one play step wide that starts at the given frame. With at 7.2 and
// PlaySpeed 0.3 it covers 7.2 up to but not including 7.5, so a frame that advances by 0.3 a tick
// lands in it once and a burst fires once. A missing model or an action beyond the model's table
// gives false instead of a read past the array.
bool FrameCrosses(const OBJECT* o, const BmdModel* m, float at) {
    if (!m || !m->Actions || o->CurrentAction >= m->ActionCount) return false;
    const float f = o->AnimationFrame;
    return at <= f && f < at + m->Actions[o->CurrentAction].PlaySpeed;
}

// Action 8, which PickMonsterAction can choose for object type 802, does not count as an attack
// here, so the venom in DrawMonsterEffects stays off during it.
bool Attacking(const OBJECT* o) { return o->CurrentAction == 3 || o->CurrentAction == 4; }

// type is what the spawn call asks for, and number picks the model. The object type the passes
// switch on is 610 + number, so spawn type 561 with number 192 becomes object type 802. unarmed
// chooses how SpawnMonster makes the character, and breaksApart sets the effect state to 100.
struct SwampKind {
    int type, number;
    const char* name;
    float scale;
    bool unarmed, breaksApart;
};

// Searches the table in order and returns null for an unknown type. The table is static, so the
// returned pointer stays valid. Types 557 and 560 differ only in their spawn type: both give
// number 201 at scale 1.5.
const SwampKind* FindKind(int type) {
    static const SwampKind kKinds[] = {
        {441, 136, "\xbc\xd2\xb8\xa3\xba\xf1\x2d\xbf\xec\xb4\xa9\xbd\xba", 1.0f, true, false},
        {442, 137, "\xbc\xd2\xb8\xa3\xba\xf1\x2d\xb5\xce\xbf\xc0", 1.0f, true, false},
        {443, 138, "\xbc\xd2\xb8\xa3\xba\xf1\x2d\xc6\xae\xb7\xb9\xbd\xba", 1.0f, true, false},
        // The pawn's own name is cut short in the data; the whole name is ours.
        {444, 139, "\xbd\xa6\xb5\xb5\xbf\xec\x20\xc6\xf9", 1.1f, true, true},
        {445, 140, "\xbd\xa6\xb5\xb5\xbf\xec\x20\xb3\xaa\xc0\xcc\xc6\xae", 1.1f, true, true},
        {446, 141, "\xbd\xa6\xb5\xb5\xbf\xec\x20\xb7\xe8", 1.3f, true, true},
        {447, 142, "\xbd\xe3\xb4\xf5\x20\xb3\xd7\xc0\xcc\xc7\xc9", 0.95f, true, false},
        {448, 143, "\xb0\xed\xbd\xba\xc6\xae\x20\xb3\xd7\xc0\xcc\xc7\xc9", 0.95f, true, false},
        {449, 144, "\xba\xed\xb7\xb9\xc0\xcc\xc1\xee\x20\xb3\xd7\xc0\xcc\xc7\xc9", 0.95f, true, false},
        {557, 201, "\xbc\xd2\xb8\xa3\xba\xf1\xc4\xfd", 1.5f, true, false},
        {560, 201, "\xbc\xd2\xb8\xa3\xba\xf1\xc4\xfd", 1.5f, true, false},
        {558, 202, "\xbe\xc6\xc0\xcc\xbd\xba\x20\xb3\xd7\xc0\xcc\xc7\xc9", 1.1f, true, false},
        {559, 203, "\xbd\xa6\xb5\xb5\xbf\xec\x20\xb8\xb6\xbd\xba\xc5\xcd", 1.56f, true, true},
        {561, 192, "\xb8\xde\xb5\xe0\xbb\xe7", 1.5f, false, true},
    };
    for (const SwampKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

}  // namespace

namespace GMSwampOfQuiet {

bool SetupWorldObject(OBJECT*) { return IsSwampOfQuietWorld(); }

bool TickWorldObject(OBJECT* o) {
    if (!IsSwampOfQuietWorld()) return false;
    switch (o->Type) {
        case 57: {
            // Gives 0.3, 0.4, 0.5 or 0.6, rolled again each tick so that the light flickers; 0.5
            // makes the warm light (0.5, 0.3, 0.1).
            const float f = static_cast<float>(Random() % 4 + 3) * 0.1f;
            const float light[3] = {f, 0.6f * f, 0.2f * f};
            AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
            o->HiddenMesh = -2;
            break;
        }
        // Type 73 is only hidden; the others in this row also give off particles in
        // DrawWorldObjectEffects, which does not look at HiddenMesh.
        case 71: case 72: case 73: case 74: case 77: case 78: o->HiddenMesh = -2; break;
        default: break;
    }
    return true;
}

// Emits at the object's place without keeping any state: each type rolls its own chance on every
// call. A true answer means only that world 56 is active, not that something was emitted.
bool DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!IsSwampOfQuietWorld()) return false;
    const auto particle = [o](int type, int subType, const float light[3], float scale, OBJECT* owner = nullptr) {
        SpawnParticle(type, o->Position, o->Angle, light, subType, scale, owner);
    };
    switch (o->Type) {
        case 57:
            // One roll covers both particles, so flame and smoke appear in the same call or not at
            // all.
            if (OneIn(3)) {
                particle(PARTICLE_FANTA_F, 5, kWhite, o->Scale);
                particle(PARTICLE_SMOKE01, 21, kWhite, o->Scale);
            }
            break;
        case 71: if (OneIn(3)) particle(PARTICLE_FANTA_F, 5, kWhite, o->Scale); break;
        case 72:
            if (OneIn(6)) {
                // The smoke starts 50 units above the object; the raised point is a copy, because
                // changing Position would lift the object a little more on each roll.
                const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 50.0f};
                const float dark[3] = {0.03f, 0.03f, 0.03f};
                SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, dark, 49, o->Scale, nullptr);
            }
            break;
        case 74: if (OneIn(3)) particle(PARTICLE_SMOKE01, 21, kWhite, o->Scale * 2.0f); break;
        case 77:
            if (OneIn(6)) {
                const float light[3] = {0.04f, 0.06f, 0.03f};
                particle(32146, 20, light, o->Scale, o);
            }
            break;
        case 78:
            if (OneIn(6)) {
                const float light[3] = {0.03f, 0.03f, 0.05f};
                particle(32146, 20, light, o->Scale, o);
            }
            break;
        default: break;
    }
    return true;
}

// Handles only object types 749 to 751 and answers false for the rest, including type 813,
// although that type shares ShadowAura with them. The loop below draws meshes 0 to 4, so these
// models need five meshes.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int) {
    if (!m || o->Type < 749 || o->Type > 751) return false;
    const bool rook = o->Type == 751;
    const auto plain = [o, m](int mesh, float alpha) {
        m->RenderMesh(mesh, 2, alpha, o->BlendMesh, o->BlendMeshLight, 0.0f, 0.0f);
    };
    // The mesh names itself as the blend mesh, so the light value applies to it, whereas plain
    // uses the object's own blend mesh and light.
    const auto glow = [o, m](int mesh, float light, int texture) {
        m->RenderMesh(mesh, 66, o->Alpha, mesh, light, 0.0f, 0.0f, texture);
    };
    // Action 6 is the death. Only the glowing mesh is drawn from its first frame on, so the solid
    // armour vanishes while ShadowAura throws the pieces. Frame 10.5 gives a light of (12 - 10.5)
    // / 3 = 0.5.
    if (o->CurrentAction == 6) {
        // The dying piece fades out through its glow from frame 9 to 12.
        const float b = o->AnimationFrame <= 9.0f ? 1.0f : (12.0f - o->AnimationFrame) / 3.0f;
        if (o->Type == 749) SetModelLight(m, 1.0f, 0.2f, 0.2f);
        else if (o->Type == 750) SetModelLight(m, 0.5f, 0.8f, 1.0f);
        else SetModelLight(m, 0.5f, 1.0f, 0.5f);
        glow(rook ? 4 : 3, b, -1);
        return true;
    }
    // The sine moves this between 0.1 and 1.1, so the glow of a living piece does not go fully
    // dark.
    const float g = (std::sin(g_fWorldTime * 0.002f) + 1.2f) * 0.5f;
    // The mesh order differs by model: type 751 has its faint mesh at 4 and its glow at 0, the
    // other two at 3 and 4.
    const int faint = rook ? 4 : 3, glowing = rook ? 0 : 4;
    for (int mesh = 0; mesh <= 4; ++mesh)
        if (mesh != faint) plain(mesh, o->Alpha);
    // Drawn after the solid meshes so that it blends over them. Its alpha is fixed at 0.7 and does
    // not follow the object's own alpha.
    plain(faint, 0.7f);
    const int texture = o->Type == 749 ? 32381 : o->Type == 750 ? 32382 : 32383;
    // The two identical passes stack; dropping one would weaken the glow.
    glow(glowing, g, texture);
    glow(glowing, g, texture);
    return true;
}

bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return IsSwampOfQuietWorld(); }

// Returns null for a type outside the table and when no character could be made, so callers must
// test the result. Position, key and scale come in through one of two paths, then name and
// break-apart state are set the same way for both.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    const SwampKind* kind = FindKind(type);
    if (!kind) return nullptr;
    CHARACTER* c = nullptr;
    if (kind->unarmed) {
        c = MakeModuleMonster(kind->number, tileX, tileY, key, kind->scale);
    } else {
        // Medusa keeps whatever weapons the record was made with.
        OpenMonsterModel(kind->number);
        // The tile numbers are narrowed to eight bits, so they must lie between 0 and 255; 256
        // would become 0.
        c = CreateCharacter(key, 610 + kind->number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
        if (c) c->Object.Scale = kind->scale;
    }
    if (!c) return nullptr;
    // The name goes through a format of its own, so a percent sign in it would be copied as text,
    // and a name too long for the field is cut and still ends in a zero.
    std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    if (kind->breaksApart) EffectState(&c->Object) = 100;
    return c;
}

// The answer is false even when something was drawn, so it cannot be used to tell whether a burst
// fired.
bool DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    if (!IsSwampOfQuietWorld()) return false;
    float p[3];
    switch (o->Type) {
        case 752:
            // The whole slam hangs on this one-step window: crater, twenty stones, sparks and
            // waves share the point 250 units along the object's negative y axis, and the bolt
            // starts 100 units above it.
            if (o->CurrentAction == 4 && FrameCrosses(o, m, 7.2f)) {
                Turned(o, 0.0f, -250.0f, 0.0f, p);
                Effect(EFFECT_CRATER, p, o, 2, kWhite, 1.5f);
                for (int i = 0; i < 20; ++i) Effect(MODEL_STONE2, p, o, 0, o->Light);
                const float spark[3] = {0.7f, 0.7f, 1.0f}, wave[3] = {0.3f, 0.2f, 1.0f};
                for (int i = 0; i < 2; ++i) SpawnParticle(32260, p, o->Angle, spark, 7, 2.0f, nullptr);
                for (int i = 0; i < 2; ++i) Effect(EFFECT_SHOCK_WAVE, p, o, 11, wave);
                const float bolt[3] = {0.0f, 0.2f, 1.0f};
                const float high[3] = {p[0], p[1], p[2] + 100.0f};
                Effect(488, high, o, 0, bolt);
            }
            break;
        case 753:
            // Unlike the one-step bursts of the neighbouring types, this runs on every call from
            // frame 7 to the end of the attack. Only the bright flash is limited, to frames 7.0 up
            // to 7.8.
            if (Attacking(o) && o->AnimationFrame >= 7.0f) {
                Turned(o, 0.0f, -150.0f, 100.0f, p);
                const float green[3] = {0.4f, 1.0f, 0.4f};
                for (int i = 0; i < 2; ++i) {
                    const float at[3] = {p[0] + Jitter(20), p[1] + Jitter(20), p[2] + Jitter(20)};
                    SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, green, 51, 1.0f, nullptr);
                }
                if (o->AnimationFrame < 7.8f) {
                    const float bright[3] = {4.0f, 10.0f, 4.0f};
                    SpawnParticle(32278, p, o->Angle, bright, 3, 0.5f, nullptr);
                    SpawnParticle(32278, p, o->Angle, bright, 3, 0.8f, nullptr);
                }
                float from[3];
                Turned(o, 0.0f, -100.0f, 100.0f, from);
                SpawnRibbon(RIBBON_LASER_JOINT, from, o->Position, o->Angle, 46, o, 20.0f, -1, 0, 0, -1, nullptr, -1);
            }
            break;
        case 754: case 812:
            if (Attacking(o) && FrameCrosses(o, m, 5.5f)) {
                Turned(o, 0.0f, -150.0f, 0.0f, p);
                const float ice[3] = {0.25f, 0.6f, 0.7f};
                // Types 754 and 812 share the strike; only the colour of the fire pieces and
                // crater differs. The stones take the object's own light.
                const float* l = o->Type == 754 ? kWhite : ice;
                Effect(EFFECT_FIRE_PIECES, p, o, 1, l, 0.0f, o);
                Effect(EFFECT_CRATER, p, o, 2, l, 1.5f);
                for (int i = 0; i < 20; ++i) Effect(MODEL_STONE2, p, o, 0, o->Light);
                const float ember[3] = {0.5f, 0.1f, 0.0f};
                Effect(EFFECT_SHOCK_WAVE, p, o, 12, ember, 0.1f);
            }
            break;
        case 802:
            if (o->CurrentAction == 2) {
                const float at[3] = {o->Position[0] + Jitter(200), o->Position[1] + Jitter(200), o->Position[2]};
                SpawnParticle(PARTICLE_SMOKE02, at, o->Angle, o->Light, 0, 1.0f, nullptr);
            } else if (Attacking(o) && m && m->CurrentFrame >= 3) {
                // This branch needs the model, which is why it is tested above: the frame is read
                // from the model, not from the object as in the other cases.
                const float venom[3] = {0.0f, 1.0f, 0.5f};
                for (int bone : {19, 31}) {
                    if (!At(o, m, bone, p, 10.0f, 5.0f, 0.0f)) continue;
                    // The bound is rolled again at every test of the loop. The first pass always
                    // runs, since the bound is at least 1; the second runs only when a fresh roll
                    // gives 2. So one or two particles appear, with equal chance.
                    for (int i = 0; i < (OneIn(2) ? 2 : 1); ++i) {
                        static const int kKinds[3][2] = {{32392, 4}, {32393, 8}, {32394, 5}};
                        const int* k = kKinds[Random() % 3];
                        SpawnParticle(k[0], p, o->Angle, venom, k[1], o->Scale, o);
                    }
                    // The sprite's size swings between 0.1 and 0.3 with the world time.
                    CreateBillboardSprite(32266, p, (std::sin(g_fWorldTime * 0.005f) + 1.0f) * 0.1f + 0.1f, kWhite, o,
                                          0.0f, 0);
                }
            }
            break;
        default: break;
    }
    return false;
}

// Selects a frame window and colour by object type, then lays the edges that form the claw trails.
// Only type 748 uses both hands; the other four types trail from the first hand alone. Outside the
// window, whose two ends are included, nothing is added.
void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!Attacking(o)) return;
    float low, high;
    float light[3];
    bool both = false;
    switch (o->Type) {
        case 746: case 811: case 814: low = 6.0f, high = 7.6f, light[0] = 1.0f, light[1] = 0.6f, light[2] = 0.1f; break;
        case 747: low = 6.0f, high = 7.0f, light[0] = 2.0f, light[1] = 0.0f, light[2] = 0.0f; break;
        case 748: low = 5.0f, high = 10.0f, light[0] = 0.3f, light[1] = 0.7f, light[2] = 1.0f, both = true; break;
        default: return;
    }
    if (o->AnimationFrame < low || o->AnimationFrame > high) return;
    static const int kFirstClaw[5] = {34, 35, 38, 39, 43}, kSecondClaw[5] = {76, 79, 80, 83, 84};
    SweepLastFrameStep(m, o, [&](int) {
        float a[3], b[3];
        for (int i = 0; i < 5; ++i) {
            // Each edge runs from the hand bone to a claw bone and is added only if both points
            // were found. Trail slots 0 to 4 belong to the first hand and 5 to 9 to the second,
            // which keeps the ten strips from joining one another.
            if (SweptBonePoint(m, 42, 0.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, kFirstClaw[i], 0.0f, 0.0f, 0.0f, b))
                AddWeaponSwingPoint(c, a, b, light, 0, false, i);
            if (both && SweptBonePoint(m, 75, 0.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, kSecondClaw[i], 0.0f, 0.0f, 0.0f, b))
                AddWeaponSwingPoint(c, a, b, light, 0, false, 5 + i);
        }
    });
}

namespace {

// Runs from DrawMonsterSkill on each call, alive or dying. The starting values serve type 813;
// types 749 and 750 replace them all, while 751 keeps the larger particle sizes and changes only
// colour and first piece.
void ShadowAura(OBJECT* o, BmdModel* m) {
    float l[3] = {1.0f, 1.0f, 1.0f};
    float k1 = 1.5f, k2 = 1.1f;
    int firstPiece = 565;
    switch (o->Type) {
        case 749: l[0] = 1.0f, l[1] = 0.1f, l[2] = 0.1f, k1 = k2 = 1.0f, firstPiece = 452; break;
        case 750: l[0] = 0.3f, l[1] = 0.6f, l[2] = 1.0f, k1 = k2 = 1.0f, firstPiece = 461; break;
        case 751: l[0] = 0.5f, l[1] = 1.0f, l[2] = 0.5f, firstPiece = 470; break;
        default: break;
    }
    float p[3];
    for (int bone : {11, 15, 34, 21, 25, 39}) {
        // The roll comes first, so the bone is worked out for only about one bone in six.
        if (!OneIn(6) || !At(o, m, bone, p)) continue;
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, l, 50, k1, nullptr);
        SpawnParticle(32384 + Random() % 3, p, o->Angle, l, 0, k2, nullptr);
    }
    // The 100 set by SpawnMonster arms the break, and the 90 written below closes this gate, so
    // further calls during the same death throw no more pieces.
    if (o->CurrentAction != 6 || EffectState(o) != 100) return;
    // It breaks into its nine armour pieces once.
    EffectState(o) = 90;
    o->CastShadow = 0;
    const bool large = o->Type == 751 || o->Type == 813;
    // The order matters: entry i is where piece firstPiece + i appears, so type 749 throws effects
    // 452 to 460 and its piece 454 starts at bone 0. The state has already changed by now, so a
    // piece whose bone lookup fails is not tried again.
    const int bones[9] = {34, 39, 0, 4, 6, 33, 38, large ? 12 : 13, 23};
    for (int i = 0; i < 9; ++i)
        if (At(o, m, bones[i], p)) Effect(firstPiece + i, p, o, 0, kWhite, 0.0f, o, 0);
}

// The default branch is for types 754 and 812, the only others DrawMonsterSkill sends here. Some
// glows stay on in every call and others are rolled, so a steady body glow carries flickering
// sparks.
void NaipinGlows(OBJECT* o, BmdModel* m) {
    float p[3];
    switch (o->Type) {
        case 752: {
            const float blue[3] = {0.1f, 0.2f, 1.0f}, pale[3] = {0.4f, 0.7f, 1.0f};
            for (int bone : {7, 4, 5, 10, 22, 11, 23, 12, 24, 34, 39}) {
                if (!At(o, m, bone, p)) continue;
                CreateBillboardSprite(32002, p, 2.2f, blue, o, 0.0f, 0);
                if (!OneIn(3)) continue;
                const float at[3] = {p[0] + Jitter(30), p[1] + Jitter(30), p[2] + Jitter(30)};
                const int flash = 32387 + Random() % 3;
                // Gives a size from 0.32 to 1.11.
                const float scale = static_cast<float>(Random() % 80 + 32) * 0.01f;
                SpawnParticle(flash, at, o->Angle, pale, 0, scale, nullptr);
            }
            break;
        }
        case 753: {
            const float green[3] = {0.4f, 1.0f, 0.4f};
            for (int bone : {21, 37, 65, 66, 77, 78, 79}) {
                if (!At(o, m, bone, p)) continue;
                SpawnParticle(32384 + Random() % 3, p, o->Angle, green, 1, 1.0f, o);
                SpawnParticle(32260, p, o->Angle, green, 6, 1.0f, o);
            }
            break;
        }
        default: {
            const bool ice = o->Type == 812;
            const float fire[3] = {1.0f, 0.2f, 0.0f}, frost[3] = {0.25f, 0.6f, 0.7f};
            const float* sprite = ice ? kWhite : fire;
            const float* light = ice ? frost : kWhite;
            int n = 0;
            for (int bone : {10, 61, 72, 21, 122, 116}) {
                // The count goes up before the bone test, so a failed lookup cannot shift the
                // sizes: bones 10, 61, 72 and 21 are always the large ones.
                const bool big = n++ < 4;
                if (!At(o, m, bone, p)) continue;
                CreateBillboardSprite(32002, p, big ? 4.0f : 1.0f, sprite, o, 0.0f, 0);
                const int span = big ? 20 : 10;
                const float at[3] = {p[0] + Jitter(span), p[1] + Jitter(span), p[2] + Jitter(span)};
                static const int kKinds[3][2] = {{32390, 0}, {32369, 4}, {32391, 0}};
                const int* k = kKinds[Random() % 3];
                SpawnParticle(k[0], at, o->Angle, light, k[1], big ? 1.2f : 0.7f, nullptr);
            }
            break;
        }
    }
}

// Builds the look from fixed bones, each group drawn only if its bone is found. The glows continue
// through the death, and the last part adds mist to them.
void MedusaGlows(CHARACTER* c, OBJECT* o, BmdModel* m) {
    const float gold[3] = {0.9f, 0.8f, 0.3f}, green[3] = {0.1f, 1.0f, 0.0f};
    float p[3];
    if (At(o, m, 5, p)) {
        CreateBillboardSprite(32400, p, 2.0f, gold, o, 0.0f, 0);
        CreateBillboardSprite(32002, p, 2.4f, green, o, 0.0f, 0);
    }
    if (At(o, m, 33, p)) {
        CreateBillboardSprite(32400, p, 1.2f, gold, o, 0.0f, 0);
        CreateBillboardSprite(32002, p, 1.4f, green, o, 0.0f, 0);
        UpdateObjectBonePoints(o, m, 34, 35, -1, -1, -1, -1);
        const float red[3] = {1.0f, 0.0f, 0.0f};
        for (int subType : {55, 56}) SpawnRibbon(RIBBON_LASER_JOINT, p, o->Position, o->Angle, subType, o, 6.0f, -1, 0,
                                                 0, -1, red, -1);
    }
    const auto eye = [o, m](int bone) {
        float at[3];
        if (!At(o, m, bone, at)) return;
        // The shift follows the world's y axis, not the object's own, so it does not turn with the
        // body.
        at[1] -= 0.8f;
        CreateBillboardSprite(32429, at, 0.4f, kWhite, o, 0.0f, 0);
    };
    eye(34);
    eye(35);
    if (At(o, m, 68, p)) {
        const float yellow[3] = {0.9f, 1.0f, 0.1f}, pale[3] = {0.9f, 1.0f, 0.9f}, vine[3] = {0.1f, 0.6f, 0.3f};
        CreateBillboardSprite(32002, p, 4.0f, green, o, 0.0f, 0);
        CreateBillboardSprite(32278, p, 0.35f, yellow, o, 0.0f, 0);
        CreateBillboardSprite(32278, p, 0.22f, yellow, o, 0.0f, 0);
        CreateBillboardSprite(32114, p, 1.2f, pale, o, 0.0f, 0);
        // The target-key argument carries 68 here, the number of the bone looked up above, not a
        // character.
        if (OneIn(2)) Effect(32289, p, o, 0, pale, 0.0f, o, 68);
        // The two ribbons start at the same point and differ only in the number 67 or 70, which
        // are also two of the bones given a small sprite below.
        SpawnRibbon(RIBBON_LASER_JOINT, p, o->Position, o->Angle, 57, o, 10.0f, 67, 0, 0, -1, vine, 15);
        SpawnRibbon(RIBBON_LASER_JOINT, p, o->Position, o->Angle, 57, o, 10.0f, 70, 0, 0, -1, vine, 15);
    }
    for (int bone : {66, 67, 69, 70}) eye(bone);
    if (OneIn(6) && At(o, m, 5, p)) {
        const float venom[3] = {0.25f, 1.0f, 0.0f};
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, venom, 50, 1.0f, nullptr);
        SpawnParticle(32384 + Random() % 3, p, o->Angle, venom, 0, 1.0f, nullptr);
    }
    if (o->CurrentAction != 6) return;
    o->CastShadow = 0;
    // One roll decides for all three bones: about a third of the calls give up to six puffs, and
    // the rest give none.
    if (!OneIn(3)) return;
    const float mist[3] = {0.4f, 0.9f, 0.6f};
    for (int bone : {0, 5, 124})
        if (At(o, m, bone, p))
            for (int i = 0; i < 2; ++i) SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, mist, 1, 1.0f, nullptr);
    (void)c;
}

}  // namespace

// Sends each object type to its family's glow routine. The result is false whether or not anything
// was drawn.
bool DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!IsSwampOfQuietWorld()) return false;
    float p[3];
    switch (o->Type) {
        case 746: case 747: case 748: case 811: case 814: {
            const float amber[3] = {1.0f, 0.6f, 0.1f}, red[3] = {1.0f, 0.0f, 0.0f}, blue[3] = {0.2f, 0.7f, 1.0f};
            const float* light = o->Type == 747 ? red : o->Type == 748 ? blue : amber;
            if (At(o, m, 15, p))
                for (int i = 0; i < 2; ++i) CreateBillboardSprite(32002, p, 2.0f, light, o, 0.0f, 0);
            break;
        }
        case 749: case 750: case 751: case 813: ShadowAura(o, m); break;
        case 752: case 753: case 754: case 812: NaipinGlows(o, m); break;
        case 802: MedusaGlows(c, o, m); break;
        default: break;
    }
    return false;
}

// Picks the attack action and starts it. Only types 802 and 811 to 814 are decided here; the rest
// answer false with nothing changed. Action 3 is the fallback for a skill that is not listed.
bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!c || !IsSwampOfQuietWorld()) return false;
    int action = 3;
    switch (o->Type) {
        case 802:
            if (c->Skill == 38 || c->Skill == 238 || c->Skill == 387) action = 4;
            else if (c->Skill == 237) action = 8;
            break;
        case 811: case 814: action = c->MonsterSkill == 72 ? 4 : 3; break;
        case 812: action = c->MonsterSkill == 73 ? 4 : 3; break;
        case 813: action = c->MonsterSkill == 74 ? 4 : 3; break;
        default: return false;
    }
    SetAction(o, action, true);
    // The skill is used up once the action is set; left in place, it would pick the same action
    // again for the next attack.
    c->MonsterSkill = -1;
    return true;
}

// True means the sound question is settled, even when nothing plays: a monster beyond 500 units or
// of type 802 is silent but still answers true. The distance is tested before the type, so a far
// object of an unknown type answers true as well.
bool EmitMonsterSound(OBJECT* o) {
    if (!IsSwampOfQuietWorld() || !g_pHero) return false;
    const float dx = o->Position[0] - g_pHero->Object.Position[0], dy = o->Position[1] - g_pHero->Object.Position[1];
    // Compares squares to avoid a root; 300 by 400 is exactly 500 and still counts as near. Height
    // is left out.
    if (dx * dx + dy * dy > 500.0f * 500.0f) return true;
    int walk = 0, attack = 0, death = 0;
    bool chancy = false;  // the Sorvi sound one call in three
    switch (o->Type) {
        case 746: case 747: case 811: case 814: attack = 782, death = 783, chancy = true; break;
        case 748: attack = 784, death = 783, chancy = true; break;
        case 749: attack = 785, death = 788; break;
        case 750: attack = 786, death = 788; break;
        case 751: case 813: attack = 787, death = 788; break;
        case 752: walk = 789, attack = 792, death = 793; break;
        case 753: walk = 790, attack = 792, death = 793; break;
        case 754: case 812: walk = 791, attack = 792, death = 793; break;
        case 802: return true;
        default: return false;
    }
    const int action = o->CurrentAction;
    int slot = 0;
    // A type without a walk sound has 0 here and stays silent while walking; the others make it on
    // about one call in a hundred.
    if (action == 2 && walk && OneIn(100)) slot = walk;
    else if ((action == 3 || action == 4) && (!chancy || OneIn(3))) slot = attack;
    else if (action == 6 && (!chancy || OneIn(3))) slot = death;
    if (slot) PlaySoundEffect(slot);
    return true;
}

bool TickMonsterEffects(CHARACTER*, OBJECT*, BmdModel*) { return false; }

}  // namespace GMSwampOfQuiet
