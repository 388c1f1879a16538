// The Korvath worlds' monsters and their boss: models, names, weapons, attacks and their visuals.
#include "world_modules/korvath_monsters.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/character_actions.h"
#include "characters/passes/part_render.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "world/upcalls.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"
#include "world_modules/korvath_world.h"

namespace KorvathWorld {
namespace {

// One kind of monster: the model number given to the loader (610 less than the model), name, scale,
// weapons (model, level; -1 none), skin and blend mesh (-1: as made), counter (0: as made).
struct KorvathKind {
    int number;
    const char* name;
    float scale;
    int right, left, weaponLevel;
    int skin, blendMesh, counter;
};

// Row k of the families belongs to entry k of the kinds, so both tables must keep the same order
// and length; -1 fills up short rows. Type 262 stands in the third row and so gets the third kind,
// number 65 at scale 0.8, which SpawnMonster turns into model 675.
const KorvathKind* FindKind(int type) {
    static const char* const kTurtle = "\xc0\xe5\xbc\xf6\xb0\xc5\xba\xcf";
    static const char* const kGreatKnight = "\xb4\xeb\xc7\xfc\x20\xba\xed\xb7\xe7\xb3\xaa\xc0\xcc\xc6\xae";
    static const char* const kLobster = "\xb6\xf8\xbd\xba\xc5\xcd";
    static const char* const kRay = "\xb0\xa1\xbf\xc0\xb8\xae";
    static const char* const kKnight = "\xba\xed\xb7\xe7\xb3\xaa\xc0\xcc\xc6\xae";
    static const char* const kMarine = "\xb8\xb6\xb8\xb0\xba\xb8\xc0\xcc";
    static const char* const kCandidate = "\xc4\xed\xb8\xa3\xb9\xdd\xc8\xc4\xba\xb8";
    static const char* const kBoss = "\xc1\xf8\xc2\xa5\xc4\xed\xb8\xa3\xb9\xdd";
    static const KorvathKind kKinds[] = {
        {63, kTurtle, 1.2f, -1, -1, 0, -1, 1, 0},       {67, kGreatKnight, 1.5f, 2683, -1, 7, 9, 0, 0},
        {65, kLobster, 0.8f, -1, -1, 0, -1, -1, 0},     {66, kRay, 1.4f, -1, -1, 0, -1, 1, 0},
        {67, kKnight, 1.0f, 2683, -1, 7, -1, 0, 0},     {68, kMarine, 1.2f, -1, -1, 0, -1, 3, 0},
        {69, kCandidate, 1.2f, 1150, 1150, 0, -1, -1, 0}, {69, kCandidate, 1.5f, 1150, 1150, 0, 9, -1, 0},
        {64, kBoss, 2.0f, -1, 3708, 0, -1, -1, 100},
    };
    // Each row of kinds serves one family of types, one type per Korvath world.
    static const int kFamilies[][7] = {
        {144, 174, 182, 190, 260, 268, 334}, {145, 175, 183, 191, 261, 269, 336},
        {146, 176, 184, 192, 262, 270, 333}, {147, 177, 185, 193, 263, 271, 331},
        {148, 178, 186, 194, 264, 272, 332}, {149, 179, 187, 195, 265, 273, 335},
        {160, 180, 188, 196, 266, 274, 337}, {161, 181, 189, 197, 267, 338, -1},
        {275, -1, -1, -1, -1, -1, -1},
    };
    for (int k = 0; k < 9; ++k)
        for (int t : kFamilies[k])
            if (t == type) return &kKinds[k];
    return nullptr;
}

bool IsOneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

const float kNoAngle[3] = {0.0f, 0.0f, 0.0f};
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Lies between -1 and 1 and depends on world time alone, so monsters that use the same speed pulse
// together. A caller's 0.8 + 0.2 * Wave(...) therefore runs from 0.6 to 1.0.
float Wave(float speed) { return std::sin(g_fWorldTime * speed); }

// The point of the monster's own bone with the offset, placed with its scale and position.
bool Bone(BmdModel* m, OBJECT* o, int bone, float out[3], float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    const float offset[3] = {x, y, z};
    return m->TransformByObjectBone(out, o, bone, offset);
}

void Sprite(int texture, const float at[3], float scale, const float light[3], OBJECT* o, float rotation = 0.0f) {
    CreateBillboardSprite(texture, at, scale, light, o, rotation, 0);
}

// Fixes the trailing arguments that are the same throughout this file, leaving the target key,
// skill and hit flag to the few callers that need them.
void Effect(int type, const float at[3], const float angle[3], const float light[3], int subType, OBJECT* owner,
            int targetKey = -1, int skill = 0, int hitFlag = 0) {
    SpawnEffect(type, at, angle, light, subType, owner, targetKey, skill, hitFlag, 0, 0.0f, 0);
}

void BossRipple(OBJECT* o) {
    if (!CMapManager::IsWorld25Group(g_MapManager.WorldActive)) return;
    // World units are divided by 100 to get grid cells and the fraction is cut off, so 12345
    // becomes cell 123.
    AddWaterRipple(static_cast<int>(o->Position[0] / 100.0f), static_cast<int>(o->Position[1] / 100.0f), 2, 2000);
}

void SpawnPoisonRing(OBJECT* o) {
    float a = static_cast<float>(Random() % 360);
    const float light[3] = {0.8f, 0.5f, 0.1f};
    for (int i = 0; i < 5; ++i) {
        // Five steps of 72 degrees close the circle, so the points are evenly spaced from a random
        // start. The angle may pass 360 without harm because it is used only for a rotation.
        a += 72.0f;
        const vec3_t turn = {0.0f, 0.0f, a};
        mat34_t m;
        EulerToMatrix(turn, m);
        const vec3_t out = {0.0f, 300.0f, 0.0f};
        vec3_t p;
        RotateVector(out, m, p);
        // The rotated arm of 300 units is relative to the monster until its position is added
        // here. The effects have no owner, so they are placed once from this point.
        for (int c = 0; c < 3; ++c) p[c] += o->Position[c];
        Effect(229, p, o->Angle, light, 8, nullptr, 0);
    }
    PlaySoundEffect(480);
}

void SpawnSkullEffects(OBJECT* o) {
    const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 200.0f};
    const float dark[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        // The three copies share one point 200 above the monster and differ only in heading: 0,
        // 120 and 240 degrees.
        const float angle[3] = {0.0f, 0.0f, 120.0f * static_cast<float>(i)};
        Effect(334, at, angle, dark, 1, o);
    }
    PlaySoundEffect(479);
}

void SpawnBurstEffects(OBJECT* o) {
    Effect(238, o->Position, o->Angle, o->Light, 3, o);
    Effect(239, o->Position, o->Angle, o->Light, 4, nullptr);
}

// The boss family's skill visuals, every tick from counter 13 on.
void BossFamilySkill(CHARACTER* c, OBJECT* o) {
    if (c->AttackTime < 13) return;
    switch (c->Skill) {
    case 1: case 384: SpawnPoisonRing(o); break;
    case 55: case 490: case 493: SpawnSkullEffects(o); break;
    case 200: SpawnBurstEffects(o); break;
    case 201:
    case 202:
        // Skill 201 gives buff 4 and skill 202 gives buff 2, which DrawShieldShell turns into the
        // blue or green shell. Raising the counter to 15 also makes the later test for 14 in
        // TickMonsterEffects fail, so a shield skill does not bring the two effects made there.
        o->Buffs.RegisterBuff(c->Skill == 201 ? 4 : 2);
        c->AttackTime = 15;
        PlaySoundEffect(481);
        break;
    default: break;
    }
}

// Drops shed by a dying body that has faded below half.
void Dissolve(OBJECT* o, BmdModel* m) {
    if (o->CurrentAction == 6 && o->Alpha < 0.5f) m->CreateMeshEffects(0, 32214, 0, o->Angle, o);
}

void Body(OBJECT* o, BmdModel* m, int flags, int hidden) {
    m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, hidden);
}

// Alpha, blend mesh and blend light are chosen by the caller, but the scroll always comes from the
// object.
void Mesh(OBJECT* o, BmdModel* m, int mesh, int flags, float alpha, int blend, float blendLight, int texture = -1) {
    m->RenderMesh(mesh, flags, alpha, blend, blendLight, o->BlendMeshScrollU, o->BlendMeshScrollV, texture);
}

// Nothing in this file puts the earlier light back. A colour holds for the passes that follow
// until the next call, so the order of Light and the draws matters.
void Light(BmdModel* m, float r, float g, float b) { m->Light[0] = r, m->Light[1] = g, m->Light[2] = b; }

// The boss's death and body (model 674).
void DrawBoss(OBJECT* o, BmdModel* m) {
    // The counter is the boss's stage. It is 100 from the spawn, 100 to 103 during the attacks, 90
    // once dying has begun and 10 after the body has broken up.
    int& counter = KorvathCounter(o);
    const float fr = o->AnimationFrame;
    // The break-up needs the 90 that the block further down sets at frame 8. If the animation
    // leaps past 14.8 before that, this draw sets the 90 and the next one breaks the body up, so
    // no stage is lost.
    if (o->CurrentAction == 6 && fr > 14.8f && counter == 90) {
        PlaySoundEffect(477);
        counter = 10;
        Mesh(o, m, 0, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight);
        SetCameraShake(static_cast<float>(Random() % 8 - 8) * 0.1f);
        struct Piece {
            int type;
            float offset[3];
            int subType, targetKey, skill;
        };
        // Offsets are in the space of bone 4, so the pieces start where the body stands at that
        // moment. The types 336 to 340 and 343 come back to DrawMonsterMesh as objects of their
        // own and are drawn there.
        static const Piece kPieces[] = {
            {343, {39.0f, -7.5f, -0.5f}, 3, -130, 3},   {336, {24.0f, -7.5f, 32.5f}, 3, -130, 4},
            {337, {24.0f, -8.5f, -32.5f}, 3, -130, 5},  {338, {-0.5f, 4.0f, 0.5f}, 2, -130, 6},
            {339, {-2.5f, -22.0f, 54.0f}, 3, -130, 1},  {340, {-4.5f, -24.5f, -53.0f}, 3, -130, 2},
            {341, {-136.0f, -153.5f, 0.0f}, 4, -10, 2}, {342, {-135.0f, -153.0f, 0.0f}, 5, -130, 2},
        };
        for (const Piece& p : kPieces) {
            float at[3];
            // A piece whose place cannot be worked out is left out and the others still fly.
            if (!m->TransformByObjectBone(at, o, 4, p.offset)) continue;
            Effect(p.type, at, o->Angle, o->Light, p.subType, o, p.targetKey, p.skill);
        }
        Effect(347, o->Position, o->Angle, o->Light, 2, nullptr);
        // Mesh 0 was drawn once more above. From the next draw on the counter of 10 fails the test
        // for 89, and the body is no longer drawn.
        return;
    }
    // All attack stages are above 99, so death can start from whichever one the boss was in.
    // Setting 90 keeps this burst to a single draw.
    if (o->CurrentAction == 6 && fr >= 8.0f && counter > 99) {
        PlaySoundEffect(478);
        counter = 90;
        const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 200.0f};
        for (int i = 0; i < 86; ++i) {
            // The step is drawn anew for each ribbon, 10 to 19 degrees, which spreads them
            // unevenly: ribbon 3 with a step of 14 heads for 42 degrees, and ribbon 0 always for
            // 0. Both ribbon types share that heading.
            const float angle[3] = {-10.0f, 0.0f, static_cast<float>(i * (Random() % 10 + 10))};
            SpawnRibbon(RIBBON_SPIRIT_JOINT, at, at, angle, 3, nullptr, 50.0f, -1, 0, 0, -1, nullptr, -1);
            SpawnRibbon(32284, at, at, angle, 3, nullptr, 50.0f, -1, 0, 0, -1, nullptr, -1);
        }
        SetCameraShake(static_cast<float>(Random() % 8 - 8) * 0.1f);
    }
    // The body is still drawn at 90, while it is dying, but not at 10. Alpha is set back to 1 on
    // each draw, so the boss does not fade out before it breaks.
    if (counter > 89) {
        o->Alpha = 1.0f;
        m->RenderBody(2, 1.0f, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, o->HiddenMesh);
        Light(m, 0.4f, 0.4f, 0.3f);
        for (int mesh = 1; mesh <= 6; ++mesh) Mesh(o, m, mesh, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight);
        // In the roar, meshes 1, 2, 3 and 5 get one more layer during two stretches of frames, 3.5
        // to 6 and 8 to 11, with the ends excluded.
        if (o->CurrentAction == 5 && ((fr > 3.5f && fr < 6.0f) || (fr > 8.0f && fr < 11.0f)))
            for (int mesh : {1, 2, 3, 5}) Mesh(o, m, mesh, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight);
    }
}

void DrawKnightMesh(OBJECT* o, BmdModel* m) {
    // Skin 9 is given by the kind table to the larger knight. It changes the tints and adds two
    // layers over mesh 1.
    const bool red = o->Skin == 9;
    if (red) Light(m, 0.3f, 0.1f, 0.1f);
    Mesh(o, m, 0, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight);
    for (int mesh : {1, 2, 3}) Mesh(o, m, mesh, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight);
    if (red) {
        Light(m, 1.0f, 0.6f, 0.3f);
        Mesh(o, m, 1, 68, 0.5f, o->BlendMesh, o->BlendMeshLight);
        Light(m, 1.0f, 1.0f, 1.0f);
        Mesh(o, m, 1, 576, o->Alpha, o->BlendMesh, o->BlendMeshLight);
        Light(m, 1.0f, 0.6f, 0.1f);
    } else {
        Light(m, 0.1f, 0.6f, 1.0f);
    }
    // Uses the colour that either branch above left in the model, so both branches must end with a
    // Light call.
    for (int mesh : {0, 2}) Mesh(o, m, mesh, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight);
    if (red) ApplyBuffEndLook(o, m);
}

void DrawCandidateMesh(OBJECT* o, BmdModel* m) {
    const bool red = o->Skin == 9;
    PushModelMatrix();
    for (int mesh : {0, 1, 3, 5}) Mesh(o, m, mesh, 2, o->Alpha, -1, o->BlendMeshLight);
    // Swings between 0.4 and 1.0 and scales the colour, so the hue stays the same while the
    // brightness changes.
    const float f = 0.7f + 0.3f * Wave(0.002f);
    if (red) {
        o->BlendMeshLight = 0.5f;
        Light(m, f, 0.4f * f, 0.4f * f);
    } else {
        o->BlendMeshLight = 1.0f;
        Light(m, 0.3f * f, 0.6f * f, f);
    }
    // Meshes 2 and 4 are each named as their own blend mesh, so the blend light set just above
    // applies to them.
    Mesh(o, m, 2, 1088, o->Alpha, 2, o->BlendMeshLight);
    Mesh(o, m, 4, 1088, o->Alpha, 4, o->BlendMeshLight);
    // Skin 9 gets another layer over the solid meshes 0, 1 and 3; otherwise the glowing meshes 2
    // and 4 are drawn again with a blend light between 0.4 and 1.0.
    if (red) {
        Light(m, 1.0f, 1.0f, 1.0f);
        for (int mesh : {0, 1, 3}) Mesh(o, m, mesh, 72, o->Alpha, -1, o->BlendMeshLight);
    } else {
        const float pulse = 0.7f + 0.3f * Wave(0.002f);
        Mesh(o, m, 2, 2, o->Alpha, 2, pulse);
        Mesh(o, m, 4, 2, o->Alpha, 4, pulse);
    }
    // The object's field is overwritten again for mesh 6, now between -0.05 and 0.15, and keeps
    // that value after the draw. Moving this line up would change the layers above.
    o->BlendMeshLight = 0.05f + 0.1f * Wave(0.002f);
    Mesh(o, m, 6, 2, o->Alpha, 6, o->BlendMeshLight);
    PopModelMatrix();
    ApplyBuffEndLook(o, m);
}

// The shield's tinted shell over a monster that carries buff 4 or buff 2.
void DrawShieldShell(OBJECT* o, BmdModel* m) {
    // Buff 4 wins when both are present. At the top of the wave g is 0.7, which makes the blue
    // shell 0.07, 0.21, 0.42; at the bottom it is 0.3.
    const bool blue = o->Buffs.IsBuffed(4);
    if (!blue && !o->Buffs.IsBuffed(2)) return;
    const float g = 0.5f + 0.2f * Wave(0.001f);
    if (blue) Light(m, 0.1f * g, 0.3f * g, 0.6f * g);
    else Light(m, 0.1f * g, 0.6f * g, 0.3f * g);
    RenderObjectOutline(m, o, 68, true, 1.3f);
}

// The dragon head and the vanishing figure (344, 346), with the pose of the current draw.
bool DrawSkillFigure(OBJECT* o, BmdModel* m) {
    const float g = 0.8f + 0.2f * Wave(0.003f);
    const float glow[3] = {g, 0.2f * g, 0.1f * g};
    // Works from the shared bones of the current draw, so it is right only while they hold this
    // figure's pose. A bone that cannot be placed is passed over.
    auto eyes = [&](int first, int second) {
        for (int bone : {first, second}) {
            float at[3];
            if (!SharedBonePosition(m, bone, at)) continue;
            Sprite(32054, at, 0.2f, glow, o);
            Sprite(32114, at, 0.5f, glow, o);
        }
    };
    if (o->Type == 344) {
        Light(m, 0.3f, 0.3f, 0.3f);
        Body(o, m, 2, o->HiddenMesh);
        eyes(3, 4);
        return true;
    }
    Light(m, 1.0f, 1.0f, 1.0f);
    // The fade happens in the draw, 0.02 at a time, so its pace follows the frame rate. From full
    // alpha it takes about 40 draws to come down to roughly 0.2, where it stops.
    if (o->AnimationFrame > 3.0f && o->Alpha > 0.2f) o->Alpha -= 0.02f;
    Body(o, m, 130, o->HiddenMesh);
    Body(o, m, 130, o->HiddenMesh);
    // The outline is to be black, so the light is set to zero after the two body passes and not
    // before.
    Light(m, 0.0f, 0.0f, 0.0f);
    RenderObjectOutline(m, o, 1, true, 0.7f);
    eyes(8, 9);
    // Bone 6 is read straight from the shared array, so the model must have at least seven bones.
    if (m->BoneCount > 6) {
        const float offset[3] = {2.0f, 10.0f, 0.0f};
        float at[3];
        m->TransformPosition(g_SharedBoneMatrices[6], offset, at, false);
        const float fire[3] = {1.0f, 0.2f, 0.0f};
        SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, fire, 17, 3.0f, nullptr);
    }
    return true;
}

// The boss's roar (action 5) and its two attacks (3 and 4).
void BossSequence(OBJECT* o, BmdModel* m) {
    // A reference into the object, so the stage lasts from one draw to the next. Each step tests
    // for the stage before it and moves on, which makes its effect happen once per attack.
    int& counter = KorvathCounter(o);
    const float fr = o->AnimationFrame;
    if (o->CurrentAction == 5) {
        // Testing for 100 keeps the sound from repeating on the other draws before frame 2. A new
        // roar finds 101 from the last one and starts over.
        if (fr < 2.0f && counter != 100) {
            counter = 100;
            PlaySoundEffect(475);
        }
        if (counter == 100 && fr > 4.0f) {
            counter = 101;
            BossRipple(o);
        }
        if (fr > 3.0f) SetCameraShake(static_cast<float>(Random() % 8 - 8) * 0.2f);
        // Two effects per draw start 800 above the boss, 200 to 799 away from it. This needs a
        // world of the group as well as a frame between 3 and 14.
        if (CMapManager::IsWorld25Group(g_MapManager.WorldActive) && fr > 3.0f && fr < 14.0f) {
            const float light[3] = {0.3f, 0.8f, 1.0f};
            for (int i = 0; i < 2; ++i) {
                const float a = static_cast<float>(Random() % 360);
                const float r = static_cast<float>(Random() % 600 + 200);
                const float at[3] = {o->Position[0] + std::sin(a) * r, o->Position[1] + std::cos(a) * r,
                                     o->Position[2] + 800.0f};
                Effect(9, at, kNoAngle, light, 0, nullptr);
            }
        }
    } else if (o->CurrentAction == 3) {
        if (fr < 2.0f) counter = 100;
        float hand[3];
        // The stage moves on only if the hand was found, so a failed lookup is tried again on the
        // next draw. Only the hand's height is used; x and y stay those of the boss.
        if (counter == 100 && fr > 3.0f && Bone(m, o, 49, hand)) {
            counter = 101;
            const float at[3] = {o->Position[0], o->Position[1], hand[2]};
            Effect(347, at, o->Angle, o->Light, 0, nullptr);
        }
    } else if (o->CurrentAction == 4) {
        if (fr < 2.0f) counter = 100;
        // Filled with the boss's own place first, because the result of the lookup is not tested.
        // The height is then 400 in either case.
        float hand[3] = {o->Position[0], o->Position[1], 0.0f};
        Bone(m, o, 49, hand);
        hand[2] = 400.0f;
        // The three steps are separate ifs in rising order, so a long frame loses nothing: at
        // frame 9.5 with stage 100 one draw runs through 101, 102 and 103.
        if (counter == 100 && fr > 5.0f) {
            counter = 101;
            Effect(347, hand, o->Angle, o->Light, 1, nullptr);
        }
        if (counter == 101 && fr > 6.0f) {
            counter = 102;
            for (int i = 0; i < 24; ++i) {
                // Twenty-four steps of 30 degrees make two full turns, so each of the twelve
                // directions gets two ribbons.
                const float angle[3] = {0.0f, 0.0f, 30.0f * static_cast<float>(i)};
                SpawnRibbon(32284, hand, hand, angle, 14, nullptr, 100.0f, -1, 0, 0, -1, nullptr, -1);
            }
            BossRipple(o);
        }
        if (counter == 102 && fr > 9.0f) {
            counter = 103;
            BossRipple(o);
        }
        if (fr > 6.0f) SetCameraShake(static_cast<float>(Random() % 16 - 16) * 0.1f);
    }
}

void DrawBossSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // In action 6 the weapon is taken away and the rest is skipped, so neither the glow nor
    // BossSequence runs on a dying boss and DrawBoss alone handles the stage.
    if (o->CurrentAction == 6) {
        c->Weapon[1].Type = -1;
        return;
    }
    const float w = 0.8f + 0.2f * Wave(0.003f);
    const float eye[3] = {w, 0.0f, 0.0f};
    for (int bone : {8, 9}) {
        float at[3];
        if (Bone(m, o, bone, at)) Sprite(32054, at, 0.4f, eye, o);
    }
    // The chest's glow; a body without that bone shows none but still roars and strikes.
    float p[3];
    const bool chest = Bone(m, o, 100, p);
    float f = 1.0f;
    const float glow = 1.2f + 0.3f * Wave(0.001f);
    if (o->CurrentAction == 5) {
        const float fr = o->AnimationFrame;
        int& c1 = RoarFlare(o);
        int& c2 = RoarFlash(o);
        // The flare waits at 10 until frame 4, grows by one per draw up to frame 10 and then
        // shrinks again. Back at 10 the first test fails and the second adds one, so it ends up
        // switching between 10 and 11.
        if (fr > 10.0f && c1 > 10) --c1;
        else if (fr > 4.0f) ++c1;
        else c1 = 10;
        f = 0.15f * static_cast<float>(c1);
        if ((fr > 4.0f && fr < 6.0f) || (fr > 8.0f && fr < 10.0f)) {
            // Each of the two flashes grows by 3 per draw during its first frame and shrinks
            // during its second, down to 3 at the lowest. With a flare of 16 and a flash of 9, f
            // is 2.4 + 1.35 = 3.75.
            const float rising = fr > 4.0f && fr < 6.0f ? 5.0f : 9.0f;
            if (fr < rising) c2 += 3;
            else if (c2 > 3) c2 -= 3;
            f += 0.15f * static_cast<float>(c2);
        } else {
            c2 = 0;
        }
        if (chest) {
            Sprite(32229, p, glow, kWhite, o);
            Sprite(32231, p, glow * f, kWhite, o);
        }
    } else {
        // Outside the roar f stays 1, so the smoke below keeps its normal size.
        RoarFlare(o) = 0;
        if (chest) Sprite(32229, p, glow, kWhite, o);
    }
    if (OneIn(2) && chest) SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, kWhite, 13, f, nullptr);
    BossSequence(o, m);
}

void DrawKnightSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->CurrentAction == 6) {
        // Both weapon slots are emptied so that a dying knight no longer carries its weapon, and
        // the glows are skipped.
        c->Weapon[0].Type = c->Weapon[1].Type = -1;
        return;
    }
    float at[3];
    if (Bone(m, o, 0, at, 0.0f, 0.0f, 30.0f)) {
        // Only monster type 145 has the red glow with smoke; the others that share this model get
        // a smaller white one.
        if (c->MonsterType == 145) {
            const float red[3] = {1.0f, 0.0f, 0.0f};
            Sprite(32229, at, 2.0f + 0.3f * Wave(0.001f), red, o);
            if (OneIn(2)) SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, red, 13, 1.0f, nullptr);
        } else {
            Sprite(32229, at, 1.2f + 0.3f * Wave(0.001f), kWhite, o);
        }
    }
    for (int bone : {28, 29})
        if (Bone(m, o, bone, at, 5.0f)) Sprite(32002, at, 0.3f + 0.2f * Wave(0.001f), kWhite, o);
}

void DrawCandidateSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (o->CurrentAction == 6) {
        c->Weapon[0].Type = c->Weapon[1].Type = -1;
        return;
    }
    const float p = 0.8f + 0.2f * Wave(0.003f);
    // Skin 9 turns the colours from blue to red. The halo, for example, is 1.0, 0.3, 0.1 with it
    // and 0.1, 0.3, 1.0 without, times the pulse p.
    const bool k = o->Skin == 9;
    const float core[3] = {p * (k ? 1.0f : 0.0f), 0.9f * p, p * (k ? 0.9f : 1.0f)};
    const float halo[3] = {p * (k ? 1.0f : 0.1f), 0.3f * p, p * (k ? 0.1f : 1.0f)};
    for (int bone : {33, 34}) {
        float at[3];
        if (!Bone(m, o, bone, at)) continue;
        Sprite(32054, at, 0.1f, core, o);
        Sprite(32114, at, 0.7f, halo, o);
    }
    const float flame[3] = {p * (k ? 1.0f : 0.9f), 0.9f * p, p * (k ? 0.9f : 1.0f)};
    for (int i = 0; i < 6; ++i) {
        // The integer division pairs the steps, so the flames shrink in three sizes: 1.2 for i = 0
        // and 1, about 1.03 for 2 and 3, and 0.9 for 4 and 5.
        const float scale = 7.2f / static_cast<float>(i / 2 + 6);
        for (int bone : {41, 51}) {
            float at[3];
            // Six flames lie along each of the two bones, from 40 to 160 units out in steps of 24.
            // Bones 41 and 51 are also the ones SetMonsterEquipment links this model's weapons to.
            if (!Bone(m, o, bone, at, 0.0f, -40.0f - 24.0f * static_cast<float>(i))) continue;
            if (k) SpawnParticle(PARTICLE_FIRE02, at, o->Angle, flame, 1, scale, nullptr);
            else SpawnParticle(PARTICLE_FIRE05, at, o->Angle, flame, 12, scale * 0.5f, nullptr);
        }
    }
}

// The shining points of the turtle, lobster, ray and marine (673, 675, 676, 678).
void DrawGlowSkill(OBJECT* o, BmdModel* m) {
    const float t = g_fWorldTime;
    float at[3];
    if (o->Type == 673) {
        // These points go out in action 6, while the ten further down stay lit.
        if (o->CurrentAction != 6) {
            for (int i = 0; i < 5; ++i) {
                // Along the row the light rises from 0.25 to 1.25 while the sprite shrinks from
                // 1.5 to 0.7.
                const float a = 0.25f * static_cast<float>(i + 1);
                const float light[3] = {0.1f * a, 0.4f * a, a};
                for (int bone : {74 + i, 62 + i}) {
                    if (!Bone(m, o, bone, at)) continue;
                    Sprite(32002, at, 1.5f - 0.2f * static_cast<float>(i), light, o, t);
                    Sprite(32002, at, 1.5f - 0.2f * static_cast<float>(i), light, o, t);
                    if (OneIn(2)) SpawnParticle(PARTICLE_DROP01, at, o->Angle, light, 1, 1.0f, nullptr);
                }
            }
            // DrawMonsterEffects writes this blend light for the type, so these points pulse
            // together with the body's glow.
            const float L = o->BlendMeshLight;
            const float grey[3] = {L, L, L}, blue[3] = {0.1f * L, 0.1f * L, L};
            if (Bone(m, o, 8, at, 2.0f, 2.0f)) {
                Sprite(32054, at, 0.2f, grey, o);
                Sprite(32114, at, 1.0f, blue, o);
            }
            for (int bone : {22, 15})
                if (Bone(m, o, bone, at)) {
                    Sprite(32054, at, 0.2f, blue, o);
                    Sprite(32114, at, 1.0f, blue, o);
                }
        }
        const float p = 0.4f + 0.2f * Wave(0.001f);
        const float light[3] = {0.1f * p, 0.4f * p, p};
        for (int i = 0; i < 5; ++i) {
            if (Bone(m, o, 51 + i, at)) Sprite(32002, at, 2.0f, light, o, t);
            if (Bone(m, o, 29 + i, at)) Sprite(32002, at, 1.5f, light, o, t);
        }
        return;
    }
    // Only type 673 shows anything in action 6; the other types stop here.
    if (o->CurrentAction == 6) return;
    if (o->Type == 675) {
        const float I = 0.8f + 0.2f * Wave(0.003f);
        const float core[3] = {I, 0.9f * I, 0.9f * I};
        const float big[3] = {I, 0.3f * I, 0.1f * I}, small[3] = {I, 0.5f * I, 0.1f * I};
        for (float z : {-7.0f, 7.0f})
            if (Bone(m, o, 6, at, 20.0f, 30.0f, z)) {
                Sprite(32054, at, 0.2f, core, o);
                Sprite(32114, at, 1.0f, big, o);
            }
        for (auto [bone, z] : {std::pair<int, float>{13, 7.0f}, {19, -7.0f}})
            if (Bone(m, o, bone, at, 0.0f, 0.0f, z)) {
                Sprite(32054, at, 0.1f, core, o);
                Sprite(32114, at, 0.7f, small, o);
            }
        const float claw[3] = {I, 0.8f * I, 0.8f * I};
        if (Bone(m, o, 23, at)) Sprite(32002, at, 3.0f, claw, o);
        if (Bone(m, o, 25, at, -30.0f, -25.0f)) Sprite(32002, at, 2.5f, claw, o);
        if (Bone(m, o, 31, at)) Sprite(32002, at, 3.0f, claw, o);
        if (Bone(m, o, 33, at, 30.0f, 25.0f)) Sprite(32002, at, 2.5f, claw, o);
    } else if (o->Type == 676) {
        const float M = 0.85f + 0.15f * Wave(0.005f);
        const float core[3] = {M, M, M}, halo[3] = {0.3f * M, 0.6f * M, M};
        for (int bone : {9, 10})
            if (Bone(m, o, bone, at, 4.0f, 0.0f, 5.0f)) {
                Sprite(32054, at, 0.1f, core, o);
                Sprite(32114, at, 1.0f, halo, o);
            }
        const float fin[3] = {0.7f, 0.6f, 1.0f};
        for (int bone : {3, 4})
            if (Bone(m, o, bone, at)) {
                Sprite(32002, at, 1.7f, fin, o);
                Sprite(32114, at, 1.0f, fin, o, static_cast<float>(Random() % 360));
            }
        if (o->CurrentAction == 3)
            for (int first : {10, 31})
                for (int i = first; i < first + 6; ++i) {
                    float a[3], b[3];
                    if (Bone(m, o, i, a) && Bone(m, o, i + 1, b))
                        SpawnRibbon(RIBBON_THUNDER_JOINT, a, b, o->Angle, 7, nullptr, 30.0f, -1, 0, 0, -1, nullptr, -1);
                }
    } else if (o->Type == 678) {
        for (int bone : {9, 10})
            if (Bone(m, o, bone, at, 5.0f)) Sprite(32002, at, 0.3f + 0.2f * Wave(0.001f), kWhite, o);
        const float P = 0.6f + 0.3f * Wave(0.002f);
        const float green[3] = {0.1f * P, P, 0.1f * P}, grey[3] = {P, P, P};
        const float* light = o->CurrentAction == 4 ? green : grey;
        float q[3];
        // The ribbons further down end at this point, so without it the remaining glows are given
        // up too.
        if (!Bone(m, o, 60, q)) return;
        // Two equal sprites turn in opposite directions over one another.
        Sprite(32054, q, 0.5f + 0.2f * P, light, o, t * 0.1f);
        Sprite(32054, q, 0.5f + 0.2f * P, light, o, -t * 0.1f);
        SpawnParticle(PARTICLE_FLARE01, q, o->Angle, light, 0, 1.1f, nullptr);
        const float blue[3] = {0.1f, 0.4f, 1.0f};
        if (Bone(m, o, 10, at)) Sprite(32002, at, 1.0f, blue, o);
        const float deep[3] = {0.1f, 0.3f, 1.0f};
        for (int i = 0; i < 5; ++i) {
            if (!Bone(m, o, 63 + i, at)) continue;
            Sprite(32002, at, 0.5f + 0.2f * Wave(0.001f), deep, o);
            // The chance is taken for each of the five bones on each draw, and only in actions 0
            // and 1.
            if ((o->CurrentAction == 0 || o->CurrentAction == 1) && OneIn(50)) {
                const float first = static_cast<float>(Random() % 360);
                const float angle[3] = {first, o->Angle[1], static_cast<float>(Random() % 360)};
                SpawnRibbon(RIBBON_FLARE02, at, q, angle, 5, nullptr, 20.0f, -1, 0, 0, -1, nullptr, -1);
            }
        }
    }
}

}  // namespace

CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    // Unknown types are turned away before a model is opened or a character made, so null leaves
    // nothing behind. Null is also returned when CreateCharacter fails, and the model has been
    // opened by then.
    const KorvathKind* kind = FindKind(type);
    if (!kind) return nullptr;
    OpenMonsterModel(kind->number);
    CHARACTER* c = CreateCharacter(key, 610 + kind->number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY),
                                   0.0f);
    if (!c) return nullptr;
    std::snprintf(c->Name, sizeof c->Name, "%s", kind->name);
    c->Object.Scale = kind->scale;
    // A negative entry means that the value CreateCharacter gave is kept. The same holds for the
    // skin and the blend mesh below.
    if (kind->right >= 0) {
        c->Weapon[0].Type = static_cast<int16_t>(kind->right);
        c->Weapon[0].Level = static_cast<uint8_t>(kind->weaponLevel);
    }
    if (kind->left >= 0) {
        c->Weapon[1].Type = static_cast<int16_t>(kind->left);
        c->Weapon[1].Level = static_cast<uint8_t>(kind->weaponLevel);
    }
    if (kind->skin >= 0) c->Object.Skin = kind->skin;
    if (kind->blendMesh >= 0) c->Object.BlendMesh = kind->blendMesh;
    // Only the kind with number 64 sets it, to 100. DrawBoss draws the body only above 89 and
    // starts the death only above 99, so the boss depends on this line.
    if (kind->counter) KorvathCounter(&c->Object) = kind->counter;
    // The record may hold the mark of a shield that ended on its last monster before it was drawn again.
    BuffEndMark(&c->Object) = 0;
    return c;
}

// Sets only the bones that the two weapon slots hang on, by model and not by monster type. False
// leaves both slots as they were.
bool SetMonsterEquipment(CHARACTER* c, int model) {
    int right, left;
    switch (model) {
    case 674: right = 29, left = 49; break;
    case 676: right = 13, left = 14; break;
    case 677: right = 56, left = 42; break;
    case 678: right = 60, left = 60; break;
    case 679: right = 41, left = 51; break;
    default: return false;
    }
    c->Weapon[0].LinkBone = static_cast<uint8_t>(right);
    c->Weapon[1].LinkBone = static_cast<uint8_t>(left);
    return true;
}

bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    const int type = c->MonsterType, skill = c->Skill;
    if (IsOneOf(type, {145, 175, 183, 191, 261, 269})) {
        SetAction(o, IsOneOf(skill, {1, 17, 55, 200, 201, 202, 384, 490, 493}) ? 4 : 3);
    } else if (IsOneOf(type, {147, 148, 177, 178, 185, 186, 193, 194, 263, 264, 271, 272})) {
        SetAction(o, skill == 17 ? 4 : 3);
    } else if (IsOneOf(type, {149, 179, 187, 195, 265, 273})) {
        // Other skills leave the current action running, yet the function still returns true for
        // this family.
        if (skill == 1 || skill == 384) SetAction(o, 4);
        else if (skill == 17) SetAction(o, 3);
    } else if (IsOneOf(type, {160, 161, 180, 181, 188, 189, 196, 197, 266, 267, 274, 275})) {
        SetAction(o, 3 + Random() % 2);
    } else {
        // Types 331 to 338, which SpawnMonster also makes, appear in none of the lists and end
        // here.
        return false;
    }
    return true;
}

bool TickMonsterEffects(CHARACTER* c, CHARACTER* target, OBJECT* o, OBJECT* targetObject, BmdModel* m) {
    const int type = c->MonsterType;
    if (type < 144 || type > 281) return false;
    // A copy taken before the branches run. BossFamilySkill may raise the counter, so the code
    // after it reads c->AttackTime again and not this value.
    const int counter = c->AttackTime;
    (void)target;
    if (IsOneOf(type, {144, 174, 182, 190, 260, 268, 276, 146, 176, 184, 192, 262, 270, 278})) {
        // The ring goes over the target, or over the hero when there is none; without either
        // nothing is made.
        const OBJECT* over = targetObject ? targetObject : (g_pHero ? &g_pHero->Object : nullptr);
        if (counter == 14 && over) {
            const float at[3] = {over->Position[0], over->Position[1], over->Position[2] + 150.0f};
            SpawnParticle(PARTICLE_RING, at, o->Angle, kWhite, 1, 1.0f, nullptr);
        }
    } else if (IsOneOf(type, {145, 175, 183, 191, 261, 269, 277})) {
        BossFamilySkill(c, o);
        // Has to follow BossFamilySkill, which moves the counter to 15 for the shield skills.
        // Setting 15 below keeps the pair of effects from being made again while the counter
        // stands at 14.
        if (o->CurrentAction == 4 && c->AttackTime == 14) {
            Effect(301, o->Position, o->Angle, o->Light, 0, o, -1, 0, 1);
            Effect(32135, o->Position, o->Angle, o->Light, 0, o, -1, 0, 1);
            c->AttackTime = 15;
        }
    } else if (IsOneOf(type, {147, 177, 185, 193, 263, 271, 279})) {
        if (o->CurrentAction == 4 && counter == 14) Effect(333, o->Position, o->Angle, o->Light, 0, nullptr);
    } else if (IsOneOf(type, {148, 178, 186, 194, 264, 272, 280})) {
        if (c->Skill == 17 && counter == 14) Effect(301, o->Position, o->Angle, o->Light, 1, o, -1, 0, 1);
    } else if (IsOneOf(type, {149, 179, 187, 195, 265, 273, 281})) {
        if ((c->Skill == 1 || c->Skill == 384) && counter == 14 && g_pHero) {
            const float light[3] = {0.8f, 0.5f, 0.1f};
            for (int i = 0; i < 3; ++i) {
                const float* hero = g_pHero->Object.Position;
                // Scattered by -100 to 99 on both axes around the hero himself, not around the
                // monster's target.
                const float x = hero[0] + static_cast<float>(Random() % 200 - 100);
                const float at[3] = {x, hero[1] + static_cast<float>(Random() % 200 - 100), hero[2]};
                Effect(229, at, o->Angle, light, 7, nullptr, 0);
            }
        } else if (c->Skill == 17 && counter == 14 && c->TargetIndex >= 0 && c->TargetIndex < MAX_CHARACTERS) {
            CHARACTER& aim = g_Characters[c->TargetIndex];
            float from[3];
            if (m && Bone(m, o, 60, from))
                for (float turn : {0.0f, -30.0f, -15.0f}) {
                    const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + turn};
                    SpawnRibbon(RIBBON_FLARE02, from, aim.Object.Position, angle, 6, &aim.Object, 30.0f, 50, 0, 0, -1,
                                nullptr, -1);
                }
        }
    } else if (IsOneOf(type, {160, 180, 188, 196, 266, 274})) {
        if (o->CurrentAction == 3 && counter >= 13) {
            Effect(MODEL_INFERNO, o->Position, o->Angle, o->Light, 5, o);
            Effect(EFFECT_BURNING_GROUND, o->Position, o->Angle, o->Light, 2, o);
            c->AttackTime = 15;
        }
    } else if (IsOneOf(type, {161, 181, 189, 197, 267})) {
        BossFamilySkill(c, o);
        if (o->CurrentAction == 3) {
            // An early sign at count 7, ahead of the strike at 13. It is an exact test, so it is
            // made only on a tick that sees 7.
            if (c->AttackTime == 7) Effect(301, o->Position, o->Angle, o->Light, 0, o);
            if (c->AttackTime >= 13) {
                Effect(MODEL_INFERNO, o->Position, o->Angle, o->Light, 0, o);
                Effect(EFFECT_BURNING_GROUND, o->Position, o->Angle, o->Light, 1, o);
                c->AttackTime = 15;
            }
        }
    } else if (type == 275) {
        BossFamilySkill(c, o);
    } else {
        return false;
    }
    return true;
}

bool DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    // Portals are offered the object first, and one they handle goes no further.
    if (DrawPortalEffects(o)) return true;
    if (o->Type < 673 || o->Type > 679) return false;
    float at[3];
    switch (o->Type) {
    case 673:
    // The value is stored in the object for later: the mesh pass uses it as blend light, and
    // DrawGlowSkill reads it for type 673.
    case 678: o->BlendMeshLight = 0.3f + 0.7f * Wave(0.001f); break;
    case 674:
        if (OneIn(2) && Bone(m, o, 6, at, 2.0f, 30.0f)) {
            const float light[3] = {1.0f, 0.2f, 0.0f};
            SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, light, 17, 1.0f, nullptr);
        }
        break;
    case 679:
        if (o->CurrentAction != 6 && OneIn(2) && Bone(m, o, 31, at, 2.0f, 30.0f)) {
            const float red[3] = {1.0f, 0.0f, 0.0f}, blue[3] = {0.0f, 0.3f, 1.0f};
            SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, o->Skin == 9 ? red : blue, 17, 1.0f, nullptr);
        }
        break;
    default: break;
    }
    return true;
}

bool DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (DrawPortalSkill(o)) return true;
    // The skill drawings use the model without testing it, so a null one has to be stopped here.
    if (o->Type < 673 || o->Type > 679 || !m) return false;
    switch (o->Type) {
    case 674: DrawBossSkill(c, o, m); break;
    case 677: DrawKnightSkill(c, o, m); break;
    case 679: DrawCandidateSkill(c, o, m); break;
    default: DrawGlowSkill(o, m); break;
    }
    return true;
}

bool DrawMonsterMesh(OBJECT* o, BmdModel* m) {
    const int type = o->Type;
    if (type == 344 || type == 346) return DrawSkillFigure(o, m);
    // These are most of the pieces thrown off in DrawBoss. They lie outside the monsters' range of
    // 673 to 679, so the test below has to let them through by name.
    const bool debris = IsOneOf(type, {336, 337, 338, 339, 340, 343});
    if (!debris && (type < 673 || type > 679)) return false;
    switch (type) {
    case 336: case 337: case 338: case 339: case 340: case 343:
        Body(o, m, 2, o->HiddenMesh);
        Light(m, 0.4f, 0.4f, 0.3f);
        Body(o, m, 68, o->HiddenMesh);
        break;
    case 673:
        Dissolve(o, m);
        // The fixed -1 is passed in place of the object's own HiddenMesh, which some of the other
        // types respect.
        Body(o, m, 2, -1);
        Mesh(o, m, 0, 72, o->Alpha, o->BlendMesh, o->BlendMeshLight, 32042);
        break;
    case 674: DrawBoss(o, m); break;
    case 675:
        Dissolve(o, m);
        Body(o, m, 2, o->HiddenMesh);
        // Set after the body pass, so it colours only the extra layer over mesh 0.
        Light(m, 0.5f, 0.1f, 0.0f);
        Mesh(o, m, 0, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight);
        break;
    case 676:
        Dissolve(o, m);
        Body(o, m, 2, -1);
        Light(m, 0.25f, 0.2f, 0.1f);
        Mesh(o, m, 0, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight);
        Mesh(o, m, 2, 68, o->Alpha, o->BlendMesh, o->BlendMeshLight);
        break;
    case 677:
        Dissolve(o, m);
        DrawKnightMesh(o, m);
        break;
    case 678:
        Dissolve(o, m);
        Body(o, m, 2, o->HiddenMesh);
        Light(m, 0.5f, 0.7f + 0.3f * Wave(0.002f), 0.5f);
        Mesh(o, m, 0, 68, 0.8f, o->BlendMesh, o->BlendMeshLight);
        break;
    // Only type 679 can arrive here, because the range was checked above and the other types have
    // their own case.
    default:
        Dissolve(o, m);
        DrawCandidateMesh(o, m);
        break;
    }
    // Drawn last because it changes the model's light, which would otherwise tint the body passes.
    // The cases above all end in break to get here.
    DrawShieldShell(o, m);
    return true;
}

void ApplyBuffEndLook(OBJECT* o, BmdModel* m) {
    if (o->Type == MODEL_PLAYER) return;
    // UpdateMonsterBuffLook writes the mark, 33 when buff 4 ended and 34 when buff 2 did. It is
    // held by reference and cleared below, so the breaking shield is shown and heard once.
    uint8_t& mark = BuffEndMark(o);
    if (mark != 33 && mark != 34) return;
    m->CreateMeshEffects(6, 317, mark == 33 ? 1 : 2, o->Angle, o);
    mark = 0;
    PlaySoundEffect(136);
}

}  // namespace KorvathWorld
