// The Edrin worlds (33 and 54): their objects' lights, scrolls and emitters, and the Edrin monsters.
#include "world_modules/edrin_world.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world/upcalls.h"

// Answers the object and monster hooks of worlds 33 and 54 by model or monster number. For
// objects, the tick sets scrolls, alpha and terrain light, and the draw hook then reads those
// values while it adds sprites, particles and mesh passes. For monsters, SpawnMonster registers
// bones under names, and DrawMonsterSkill later finds its effect points through the same names.
// The object hooks, the attack tick and the action choice test the world first; the monster mesh,
// glow, skill and trail drawing go by model number alone and so work in any world.
bool IsEdrinWorld() { return g_MapManager.WorldActive == 33 || g_MapManager.WorldActive == 54; }

namespace EdrinWorld {
namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// A signed scroll of the frame clock: ((sign * T) rem period) * step.
float Scroll(int sign, int period, float step) {
    // The remainder keeps the sign of its left side, so sign -1 counts down from 0: at T = 12500
    // with period 10000 and step 0.0003 the result is -2500 * 0.0003 = -0.75. Each caller's period
    // times step is a whole number (5, 20, 3 and 6), which keeps the wrap from showing on a
    // repeating texture; keep that when changing either value.
    const int t = WorldTimeInt();
    return static_cast<float>((sign * t) % period) * step;
}

// The glowing points of the objects 30 and 71.
struct GlowPoint {
    int bone;
    float offset[3];
};
const GlowPoint kGlowPoints[6] = {{6, {0, -3, 1}}, {7, {0, -3, 0}}, {8, {0, -3, 0}},
                                  {12, {-3, -1, 0}}, {13, {-3, -3, 0}}, {17, {0, 2, -8}}};

// Puts two sprites on each glow point, one in the first colour at the point's own scale and one in
// the second colour at scale 3. Index 0, the point on bone 6, takes firstAtBone6 instead, which
// gives model 71 one brighter point; model 30 passes the same colour for both. The shared bone
// matrices must already hold this object's pose.
void SpawnGlows(OBJECT* o, BmdModel* m, const float scales[6], const float first[3], const float firstAtBone6[3],
                const float second[3]) {
    for (int i = 0; i < 6; ++i) {
        const GlowPoint& g = kGlowPoints[i];
        // A point whose bone the model lacks is skipped before the matrix is read: with 13 bones,
        // the points on bones 13 and 17 drop out.
        if (g.bone >= m->BoneCount) continue;
        float at[3];
        m->TransformPosition(g_SharedBoneMatrices[g.bone], g.offset, at, false);
        CreateBillboardSprite(32049, at, scales[i], i == 0 ? firstAtBone6 : first, o, 0.0f, 0);
        CreateBillboardSprite(32049, at, 3.0f, second, o, 0.0f, 0);
    }
}

// One more pass of mesh 0 lit flat, with the given flags and scroll.
void ExtraMeshPass(OBJECT* o, BmdModel* m, int flags, float u, float v) {
    PushModelMatrix();
    // ScrollMesh names mesh 0 just for this pass and goes back to -1, so the setting does not
    // carry over into later draws of the model.
    m->ScrollMesh = 0;
    m->RenderMesh(0, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, u, v);
    m->ScrollMesh = -1;
    PopModelMatrix();
}

void SpawnClouds(OBJECT* o, const float light[3]) {
    if (o->HiddenMesh == -2) return;
    for (int i = 0; i < 20; ++i) SpawnParticle(32146, o->Position, o->Angle, light, 1, o->Scale, o);
}

void Effect(int type, OBJECT* o, const float light[3], int subType, int byteValue) {
    SpawnEffect(type, o->Position, o->Angle, light, subType, o, -1, 0, 0, byteValue, 0.0f, -1);
}

}  // namespace

// Reports each object in these worlds as handled and leaves it unchanged.
bool SetupWorldObject(OBJECT*) { return IsEdrinWorld(); }

bool TickWorldObject(OBJECT* o) {
    if (!IsEdrinWorld()) return false;
    switch (o->Type) {
    case 25:
    // Moves by a fixed step per call, so its speed follows the tick rate, unlike the scrolls that
    // read the clock.
    case 28: o->BlendMeshScrollV -= 0.015f; break;
    case 30:
    case 71: {
        // A new roll each tick makes the light flicker: r is 0 to 0.04, so a roll of 13 gives 0.03
        // and the green becomes 0.43, 0.63, 0.43.
        const float r = static_cast<float>(Random() % 5) * 0.01f;
        const float green[3] = {0.4f + r, 0.6f + r, 0.4f + r}, red[3] = {0.9f + r, 0.2f + r, 0.2f + r};
        AddTerrainLight(o->Position[0], o->Position[1], o->Type == 30 ? green : red, 2, g_TerrainFrameLight);
        break;
    }
    case 41: o->Alpha = 0.5f; break;
    case 56: case 57: case 58: case 59: case 62: case 63: case 67: case 70: o->HiddenMesh = -2; break;
    case 64: ObjectAnimationSpeed(o) = 0.05f; break;
    default: break;
    }
    // Requested on every object's tick, whatever its type, so the ambience depends on at least one
    // object being ticked.
    PlaySoundEffect(582);
    return true;
}

bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) {
    if (!IsEdrinWorld()) return false;
    // Without a model there is nothing to draw, but the object still counts as handled.
    if (!m) return true;
    switch (o->Type) {
    case 30: {
        const float scales[6] = {5.5f, 4.5f, 4.0f, 4.5f, 4.0f, 4.0f};
        const float blue[3] = {0.1f, 0.1f, 0.3f}, grey[3] = {0.15f, 0.15f, 0.15f};
        SpawnGlows(o, m, scales, blue, blue, grey);
        break;
    }
    case 71: {
        const float scales[6] = {6.0f, 5.5f, 5.0f, 5.5f, 5.0f, 5.0f};
        const float red[3] = {0.25f, 0.0f, 0.0f}, bright[3] = {0.5f, 0.0f, 0.0f}, dim[3] = {0.15f, 0.0f, 0.0f};
        SpawnGlows(o, m, scales, red, bright, dim);
        break;
    }
    case 41:
        // The light has to be on the model before the pass. The pass also takes the alpha of 0.5
        // that TickWorldObject gives this type.
        m->Light[0] = m->Light[1] = m->Light[2] = 0.52f;
        ExtraMeshPass(o, m, 66, o->BlendMeshScrollU, o->BlendMeshScrollV);
        break;
    case 56:
        // Chance thins the emission here and for type 58, while type 57 emits on every draw.
        if (OneIn(2)) SpawnParticle(32286, o->Position, o->Angle, kWhite, 2, o->Scale, nullptr);
        break;
    case 57: SpawnParticle(32288, o->Position, o->Angle, kWhite, 4, o->Scale, nullptr); break;
    case 58:
        if (OneIn(3)) SpawnParticle(32287, o->Position, o->Angle, kWhite, 2, o->Scale, nullptr);
        break;
    case 59: {
        const float light[3] = {0.01f, 0.03f, 0.05f};
        SpawnClouds(o, light);
        break;
    }
    case 60:
        // Opens for the first 10 ms of each 1024 ms: a clock of 5125 leaves 5 and starts the
        // effect, 5140 leaves 20 and does not. How many effects one window yields depends on the
        // draws that fall into it.
        if (platform::TimeGetTime() % 1024 < 10) Effect(176, o, kWhite, 3, 0);
        // This type is hidden from its first draw on, not by the tick as its neighbours 56 to 59
        // are.
        o->HiddenMesh = -2;
        break;
    case 62: {
        const float light[3] = {0.05f, 0.05f, 0.05f};
        SpawnClouds(o, light);
        break;
    }
    case 63: {
        const float light[3] = {0.05f, 0.02f, 0.02f};
        SpawnClouds(o, light);
        break;
    }
    case 65:
    // U comes from the clock and V from the object. Types 77 and 78 do the same in the other
    // direction and four times as fast.
    case 66: ExtraMeshPass(o, m, 2, Scroll(-1, 100000, 0.00005f), o->BlendMeshScrollV); break;
    case 67:
        // This overwrites the object's own light instead of a local colour, so the value 0.3 stays
        // on the object after the call.
        o->Light[0] = o->Light[1] = o->Light[2] = 0.3f;
        SpawnParticle(PARTICLE_FLAME01, o->Position, o->Angle, o->Light, 7, o->Scale, nullptr);
        break;
    case 70: {
        // Both tests must pass: the first 30 ms of a 1024 ms span and one roll in five. The scale
        // travels as a whole number, so 2.7 is passed as 2.
        const uint32_t t = platform::TimeGetTime() % 1024;
        const int r = Random();
        const float dark[3] = {0.1f, 0.1f, 0.1f};
        if (r % 5 == 1 && t < 30) Effect(181, o, dark, 0, static_cast<int>(o->Scale));
        break;
    }
    case 75:
        // Bone 4 exists from five bones up; a smaller model goes without the sprite.
        if (m->BoneCount > 4) {
            const float origin[3] = {0.0f, 0.0f, 0.0f};
            float at[3];
            m->TransformPosition(g_SharedBoneMatrices[4], origin, at, false);
            CreateBillboardSprite(32131, at, 3.0f, kWhite, o, g_fWorldTime / 10.0f, 0);
        }
        break;
    case 77:
    case 78: ExtraMeshPass(o, m, 2, Scroll(1, 100000, 0.0002f), o->BlendMeshScrollV); break;
    default: break;
    }
    return true;
}

bool CreateAmbientParticle(Particle*) { return false; }

// Takes over the drawing of five monster models, mesh by mesh. Each mesh gets a base pass with
// flags 2, and some get a second pass over it with flags 70 and another scroll or light. Other
// models return false before the matrix is pushed, so push and pop stay paired.
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int) {
    if (!m) return false;
    const int model = o->Type;
    if (model != 711 && model != 712 && model != 715 && model != 804 && model != 805) return false;
    auto mesh = [&](int n, int flags, float u, float v) {
        m->RenderMesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, u, v);
    };
    auto light = [&](float r, float g, float b) { m->Light[0] = r, m->Light[1] = g, m->Light[2] = b; };
    const float u = o->BlendMeshScrollU, v = o->BlendMeshScrollV;
    PushModelMatrix();
    if (model == 711 || model == 805) {
        light(0.9f, 0.9f, 0.9f);
        // ScrollMesh has to name the mesh before its passes and return to -1 before a mesh that is
        // not meant to scroll.
        m->ScrollMesh = 0;
        // The base pass slides by the same clock value on both axes, while the second pass keeps
        // the object's own scroll, so the two layers move independently.
        const float s = Scroll(-1, 10000, 0.0003f);
        mesh(0, 2, s, s);
        mesh(0, 70, u, v);
        m->ScrollMesh = -1;
        mesh(1, 2, u, v);
    } else if (model == 712 || model == 804) {
        light(0.9f, 0.9f, 0.9f);
        for (int n = 0; n < 3; ++n) mesh(n, 2, u, v);
        m->ScrollMesh = 0;
        // Twice the step used for models 711 and 805, so this layer slides twice as fast.
        const float s = Scroll(-1, 10000, 0.0006f);
        mesh(3, 2, s, s);
        mesh(3, 70, u, v);
        m->ScrollMesh = -1;
    } else {
        light(1.0f, 1.0f, 1.0f);
        m->ScrollMesh = 0;
        mesh(0, 2, u, v);
        // A light holds for the passes that follow it, so the order counts: white base, red second
        // pass, then white again before mesh 1, which would otherwise come out red.
        light(1.0f, 0.0f, 0.0f);
        mesh(0, 70, u, v);
        m->ScrollMesh = -1;
        light(1.0f, 1.0f, 1.0f);
        mesh(1, 2, u, v);
        m->ScrollMesh = 1;
        mesh(2, 2, u, v);
        light(0.5f, 0.0f, 0.0f);
        mesh(2, 70, u, v);
        m->ScrollMesh = -1;
    }
    PopModelMatrix();
    return true;
}

// Finds the type in kKinds, opens its model, creates the character and registers its bones. The
// names are a contract with DrawMonsterSkill, which looks up the same strings, so change both
// together. Later types reuse the bone tables of earlier ones: type 550 has number 194 and becomes
// model 610 + 194 = 804, yet carries the Monster102 names of model 712, which lets the two share
// one drawing case.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    struct NamedBone {
        const char* name;
        int bone;
    };
    static const NamedBone k304[] = {{"Monster100_Footstepst", 0}, {"Monster100_L_Hand", 76}, {"Monster100_R_Hand", 94},
                                     {"Monster100_Pelvis", 2},     {"Monster100_Head", 57},   {"Monster100_z02", 107},
                                     {"Monster100_z03", 108},      {"Monster100_z04", 109},   {"Monster100_z05", 110}};
    static const NamedBone k305[] = {{"Monster101_L_Arm", 12}, {"Monster101_R_Arm", 20}, {"Monster101_Head", 6}};
    static const NamedBone k306[] = {{"Monster102_Footstepst", 0}, {"Monster102_Head", 6}};
    static const NamedBone k308[] = {{"Monster104_Horn0", 37}, {"Monster104_Horn1", 38}, {"Monster104_Horn2", 39},
                                     {"Monster104_Horn3", 40}, {"Monster104_Horn4", 44}, {"Monster104_Horn5", 45},
                                     {"Monster104_Footsteps", 1}};
    static const NamedBone k309[] = {{"Monster105_R_Eye", 9},     {"Monster105_L_Eye", 10},
                                     {"Monster105_L_Arm00", 33},  {"Monster105_L_Arm01", 34},
                                     {"Monster105_L_Arm02", 35},  {"Monster105_L_Hand", 20},
                                     {"Monster105_R_Hand", 39}};
    struct Kind {
        int type, number;
        float scale;
        const NamedBone* bones;
        int boneCount;
    };
    // The count beside each table must match its length, because the registration loop trusts it;
    // a kind without named bones has null and 0.
    static const Kind kKinds[] = {
        {304, 100, 1.4f, k304, 9}, {305, 101, 1.35f, k305, 3}, {306, 102, 1.1f, k306, 2},
        {307, 103, 1.15f, nullptr, 0}, {308, 104, 1.2f, k308, 7}, {309, 105, 1.8f, k309, 7},
        {549, 193, 1.35f, nullptr, 0}, {550, 194, 1.2f, k306, 2}, {551, 195, 1.4f, k305, 3},
        {552, 196, 1.75f, k304, 9},
    };
    for (const Kind& k : kKinds) {
        if (k.type != type) continue;
        OpenMonsterModel(k.number);
        // The tile coordinates are cut to eight bits, so they must lie in 0 to 255; 300 would
        // become 44.
        CHARACTER* c = CreateCharacter(key, 610 + k.number, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY),
                                       0.0f);
        if (!c) return nullptr;
        c->Object.Scale = k.scale;
        // A type of -1 leaves the hand empty.
        c->Weapon[0].Type = -1;
        c->Weapon[1].Type = -1;
        for (int i = 0; i < k.boneCount; ++i) RegisterBone(c, k.bones[i].name, k.bones[i].bone);
        return c;
    }
    return nullptr;
}

bool TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (!IsEdrinWorld()) return false;
    const int type = c->MonsterType;
    if (type != 304 && type != 552 && type != 308 && type != 309) return false;
    // Effects start on ticks where the timer is exactly 10, not throughout the attack. On the
    // other ticks these four types still report the call as handled.
    if (c->AttackTime != 10) return true;
    auto effect = [&](int kind, int subType) {
        SpawnEffect(kind, o->Position, o->Angle, kWhite, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
    };
    if ((type == 304 || type == 552) && o->CurrentAction == 4) effect(EFFECT_FALLING_BLADE, 1);
    else if (type == 308 && o->CurrentAction == 4) effect(372, 0);
    else if (type == 309 && o->CurrentAction == 3)
        for (int sub = 3; sub <= 7; ++sub) effect(242, sub);
    return true;
}

// Types 304, 305, 309, 549 and 550 leave the choice to SetMonsterSkillAction, 551 and 552 choose
// here, and 306, 307 and 308 get false like any unlisted type.
bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!IsEdrinWorld()) return false;
    switch (c->MonsterType) {
    case 304: case 305: case 309: case 549: case 550: return SetMonsterSkillAction(c, o);
    case 551:
    case 552: {
        const int strong = c->MonsterType == 551 ? 68 : 69;
        // Each type answers to its own skill number: 551 with skill 68 takes action 4, but with 69
        // it takes action 3.
        SetAction(o, c->MonsterSkill == strong ? 4 : 3);
        // The skill is used up, so the next attack falls back to action 3 unless a new skill has
        // been set by then.
        c->MonsterSkill = -1;
        return true;
    }
    default: return false;
    }
}

bool DrawMonsterEffects(OBJECT* o, BmdModel*) {
    float light[3];
    switch (o->Type) {
    case 710: case 806: light[0] = 0.7f, light[1] = 0.1f, light[2] = 0.1f; break;
    case 711: case 805: light[0] = 0.0f, light[1] = 0.0f, light[2] = 0.7f; break;
    case 715: light[0] = 1.0f, light[1] = 0.0f, light[2] = 0.0f; break;
    default: return false;
    }
    // The cases are model numbers, 610 plus the number in kKinds, so 710 and 806 are the monster
    // types 304 and 552. The light is added around the monster's position, and the false that
    // follows lets the caller carry on with its other effects.
    AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
    return false;
}

}  // namespace EdrinWorld

namespace EdrinWorld {
namespace {

// The sound slots of a model: the idle pair, then those of actions 3, 4, 6 and 8 (0: none).
struct MonsterSounds {
    int idle[2], attack3, attack4, death, skill8;
};

// Doubles as the membership test of DrawMonsterSkill: a model without an entry gives false and
// leaves out untouched, and nothing is drawn for it.
bool FindSounds(int model, MonsterSounds& out) {
    switch (model) {
    case 710: case 806: out = {{609, 610}, 612, 611, 613, 0}; return true;
    case 711: case 805: out = {{583, 584}, 585, 586, 587, 0}; return true;
    case 712: case 804: out = {{588, 589}, 590, 591, 592, 0}; return true;
    case 713: case 803: out = {{598, 599}, 600, 601, 602, 0}; return true;
    case 714: out = {{593, 594}, 595, 596, 597, 0}; return true;
    // The values follow the field order, so 607 belongs to action 3, 606 to action 4, 608 to
    // action 6 and 605 to action 8. No other model here has a sound for action 8.
    case 715: out = {{603, 604}, 607, 606, 608, 605}; return true;
    default: return false;
    }
}

// A result of 0 means there is nothing to play and ends the call. The extra sound, 156 or 157 at
// random, comes after that test, so it is heard together with the strike's own sound and not on
// each draw of the action.
void PlayActionSounds(OBJECT* o, const MonsterSounds& s) {
    const int sound = TakeMonsterSound(o, s.idle, {{3, s.attack3}, {4, s.attack4}, {6, s.death}, {8, s.skill8}});
    if (!sound) return;
    // The fire lord's strike crackles before it roars.
    if (o->CurrentAction == 4 && (o->Type == 710 || o->Type == 806)) PlaySoundEffect(156 + Random() % 2);
    PlaySoundEffect(sound);
}

bool NamedPoint(OBJECT* o, const char* name, float out[3], float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    const float offset[3] = {x, y, z};
    return GetBonePositionOffset(o, name, offset, out);
}

const float kNoAngle[3] = {0.0f, 0.0f, 0.0f};

}  // namespace

// First the sound table decides whether the model belongs here, then the target gives the aim
// point, the model's case spawns its effects and sounds, and the sound state is tidied at the end.
// Bone points come from the names registered in SpawnMonster, and sprites or particles on a bone
// appear when its lookup succeeds. The frame limits tie effects to the swing; an effect is spawned
// again on each draw inside its limits.
bool DrawMonsterSkill(CHARACTER* c, OBJECT* o, BmdModel*) {
    MonsterSounds sounds;
    if (!FindSounds(o->Type, sounds)) return false;
    const float frame = o->AnimationFrame;
    const int action = o->CurrentAction;
    const int target = c->TargetIndex;
    // The index can lie outside the table, so each later use of the target is guarded by this
    // flag.
    const bool aimed = target >= 0 && target < MAX_CHARACTERS;
    float aim[3] = {0.0f, 0.0f, 0.0f};
    if (aimed) {
        const float* at = g_Characters[target].Object.Position;
        aim[0] = at[0], aim[1] = at[1], aim[2] = at[2] + 100.0f;
    }
    float p[3];
    switch (o->Type) {
    case 710:
    case 806: {
        // b runs from 0.6 to 0.89: a roll of 47 leaves 17, so b is 0.77 and the light 1.27, 0.72,
        // 1.27. One roll serves all five glows, so they flicker together.
        const float b = static_cast<float>(Random() % 30) / 100.0f + 0.6f;
        const float light[3] = {b + 0.5f, b - 0.05f, b + 0.5f};
        const struct {
            const char* bone;
            float scale;
        } glows[] = {{"Monster100_L_Hand", 0.8f}, {"Monster100_z02", 1.1f}, {"Monster100_z03", 1.0f},
                     {"Monster100_z04", 1.7f},    {"Monster100_z05", 0.8f}};
        for (const auto& g : glows)
            if (GetBonePosition(o, g.bone, p)) CreateBillboardSprite(32003, p, g.scale, light, o, 0.0f, 0);
        const float dim[3] = {0.7f, 0.5f, 0.7f};
        if (NamedPoint(o, "Monster100_Footstepst", p, 0.0f, 0.0f, -65.0f))
            SpawnParticle(32003, p, kNoAngle, dim, 4, 4.0f, nullptr);
        PlayActionSounds(o, sounds);
        if (action != 3 && action != 4) break;
        // p is reused from the lookups above, and foot records whether it now holds the foot
        // point; the two blocks below rely on that.
        const bool foot = NamedPoint(o, "Monster100_Footstepst", p, 70.0f);
        if (frame >= 4.0f && foot) {
            const float smoke[3] = {0.5f, 0.2f, 0.5f};
            SpawnParticle(PARTICLE_SMOKE01, p, kNoAngle, smoke, 27, 2.0f, nullptr);
            SpawnParticle(32003, p, kNoAngle, kWhite, 2, 1.0f, nullptr);
        }
        if (frame >= 6.0f && action == 3 && foot) SpawnParticle(32003, p, kNoAngle, kWhite, 3, 1.3f, nullptr);
        if (aimed && frame >= 6.0f && action == 3) SpawnParticle(32003, aim, kNoAngle, kWhite, 3, 1.3f, nullptr);
        // The ribbon's two points are the target's position and the aim point 100 units above it,
        // so the bolt stands upright on the target.
        if (aimed && frame >= 6.0f && action == 4)
            SpawnRibbon(RIBBON_THUNDER_JOINT, g_Characters[target].Object.Position, aim, o->Angle, 16, nullptr, 10.0f,
                        -1, 0, 0, -1, nullptr, -1);
        break;
    }
    case 711:
    case 805:
        for (const char* bone : {"Monster101_L_Arm", "Monster101_R_Arm", "Monster101_Head"})
            if (GetBonePosition(o, bone, p)) SpawnParticle(32287, p, kNoAngle, kWhite, 1, 1.0f, nullptr);
        PlayActionSounds(o, sounds);
        if (action != 3) break;
        if (frame >= 4.0f && NamedPoint(o, "Monster101_L_Arm", p, 30.0f)) {
            const float tilt[3] = {0.0f, 45.0f, 45.0f};
            SpawnParticle(PARTICLE_SMOKE01, p, tilt, kWhite, 25, 1.0f, nullptr);
            // A light far above 1 in a window of half a frame makes a short flash, while the smoke
            // goes on from frame 4 to the end of the action.
            const float bright[3] = {5.0f, 5.0f, 5.0f};
            if (frame >= 5.0f && frame <= 5.5f) SpawnParticle(32278, p, tilt, bright, 3, 0.5f, nullptr);
        }
        // Needs a target but no bone, so it stays outside the arm block and works even when the
        // arm lookup fails.
        if (aimed && frame >= 6.9f)
            SpawnRibbon(RIBBON_LASER_JOINT, aim, o->Position, g_Characters[target].Object.Angle, 16, o, 20.0f, -1, 0, 0,
                        -1, nullptr, -1);
        break;
    case 712:
    case 804: {
        // Ranges from 0.2 to 0.29, a faint green flicker shared by the sprite and the spark.
        const float a = static_cast<float>(Random() % 10) / 100.0f + 0.2f;
        const float green[3] = {0.0f, a, 0.0f};
        if (NamedPoint(o, "Monster102_Head", p, 60.0f, -30.0f)) {
            CreateBillboardSprite(32003, p, 3.0f, green, o, 0.0f, 0);
            SpawnParticle(PARTICLE_SPARK03, p, kNoAngle, green, 7, 1.0f, nullptr);
        }
        PlayActionSounds(o, sounds);
        break;
    }
    case 714: {
        PlayActionSounds(o, sounds);
        for (int i = 0; i < 6; ++i) {
            char bone[24];
            // Builds the names Monster104_Horn0 to Monster104_Horn5 of k308. The bones behind them
            // jump from 40 to 44, so they cannot be reached by counting up from the first. A name
            // takes 17 bytes with its terminator, which fits the buffer.
            std::snprintf(bone, sizeof bone, "Monster104_Horn%d", i);
            // Rolled inside the loop, so each horn flickers on its own between 0.8 and 0.89.
            const float g = static_cast<float>(Random() % 10) / 100.0f + 0.8f;
            const float light[3] = {0.4f, g, 0.5f};
            if (!GetBonePosition(o, bone, p)) continue;
            CreateBillboardSprite(32003, p, 0.4f, light, o, 0.0f, 0);
            SpawnParticle(PARTICLE_SPARK03, p, kNoAngle, light, 6, 1.0f, nullptr);
        }
        if (action == 4 && NamedPoint(o, "Monster104_Footsteps", p, 0.0f, -100.0f, 20.0f)) {
            const float dust[3] = {0.5f, 0.7f, 0.5f};
            SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, dust, 26, 1.0f, nullptr);
        }
        break;
    }
    case 715: {
        // Ranges from 0.6 to 1.3: a roll of 13 leaves 5 and gives 1.1. The eyes, the arm and both
        // hands share it.
        const float r = static_cast<float>(Random() % 8) / 10.0f + 0.6f;
        const float red[3] = {r, 0.0f, 0.0f};
        for (auto [bone, scale] : {std::pair<const char*, float>{"Monster105_R_Eye", 0.3f}, {"Monster105_L_Eye", 0.3f},
                                   {"Monster105_L_Arm00", 1.0f}, {"Monster105_L_Arm01", 1.0f},
                                   {"Monster105_L_Arm02", 1.0f}})
            if (GetBonePosition(o, bone, p)) CreateBillboardSprite(32003, p, scale, red, o, 0.0f, 0);
        PlayActionSounds(o, sounds);
        // Starts as the monster's position because the flame stream below reads it without testing
        // the hand lookup.
        float right[3] = {o->Position[0], o->Position[1], o->Position[2]};
        if (action == 4) {
            if (GetBonePosition(o, "Monster105_L_Hand", p)) SpawnParticle(PARTICLE_FANTA_F, p, kNoAngle, red, 6, 5.0f, nullptr);
            if (GetBonePosition(o, "Monster105_R_Hand", right)) SpawnParticle(PARTICLE_FANTA_F, right, kNoAngle, red, 6, 5.0f, nullptr);
        } else {
            if (GetBonePosition(o, "Monster105_L_Hand", p)) SpawnParticle(PARTICLE_FANTA_F, p, kNoAngle, red, 6, 2.5f, nullptr);
            if (NamedPoint(o, "Monster105_R_Hand", right, 0.0f, 0.0f, -10.0f))
                SpawnParticle(PARTICLE_FANTA_F, right, kNoAngle, red, 6, 2.1f, nullptr);
        }
        // The stream leaves from the right hand point found just above, on draws between frames 9
        // and 10 of action 4.
        if (action == 4 && frame >= 9.0f && frame <= 10.0f)
            SpawnEffect(EFFECT_FLAME_STREAM, right, o->Angle, red, 1, nullptr, -1, 0, 0, 0, 0.0f, -1);
        break;
    }
    default: PlayActionSounds(o, sounds); break;
    }
    // The cases end in break rather than return, so each model with a sound table gets here after
    // its sounds were handled.
    ClearMonsterSoundWhenStanding(o);
    return false;
}

}  // namespace EdrinWorld

namespace EdrinWorld {

void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    // Each pair: the bones, the offsets along the blade axis, the trail key.
    struct Pair {
        int first, second;
        float near, far;
        int key;
    };
    // An edge runs from near on the first bone to far on the second: for the first claw, from 20
    // along bone 18 to 100 along bone 20. Keys differ within a table, which keeps the trails of
    // one character apart.
    static const Pair kClaws[] = {{18, 20, 20.0f, 100.0f, 23}, {25, 26, 20.0f, 100.0f, 24}};
    static const Pair kBlades[] = {{35, 37, 20.0f, 60.0f, 23}, {39, 41, 20.0f, 60.0f, 24}, {43, 45, 20.0f, 60.0f, 25}};
    static const Pair kHorn[] = {{26, 27, 20.0f, 70.0f, 24}};
    const int type = o->Type, action = o->CurrentAction;
    const bool attacking = action == 3 || action == 4;
    const Pair* pairs = nullptr;
    int count = 0;
    float light[3];
    bool alongZ = false;
    // The claws stop leaving a trail after frame 5.06, while the blades and the horn do so for the
    // whole action.
    if ((type == 712 || type == 804) && attacking && o->AnimationFrame <= 5.06f) {
        pairs = kClaws, count = 2;
        light[0] = light[1] = light[2] = 1.0f;
    } else if ((type == 713 || type == 803) && attacking) {
        pairs = kBlades, count = 3;
        light[0] = light[1] = 0.5f, light[2] = 0.0f;
    } else if (type == 714 && action == 3) {
        pairs = kHorn, count = 1;
        light[0] = light[1] = light[2] = 0.3f;
        // The horn's offsets lie on the bone's Z axis, from 20 on bone 26 to 70 on bone 27; the
        // claws and blades use X.
        alongZ = true;
    } else {
        // Leaving here keeps the sweep from running without a pair table or a light colour.
        return;
    }
    // Each run of the callback adds one edge per pair. The second point is worked out after the
    // first succeeds, so an edge is added just when both are filled in.
    SweepLastFrameStep(m, o, [&](int) {
        for (int i = 0; i < count; ++i) {
            const Pair& p = pairs[i];
            float a[3], b[3];
            const bool ok = alongZ ? SweptBonePoint(m, p.first, 0.0f, 0.0f, p.near, a) &&
                                         SweptBonePoint(m, p.second, 0.0f, 0.0f, p.far, b)
                                   : SweptBonePoint(m, p.first, p.near, 0.0f, 0.0f, a) &&
                                         SweptBonePoint(m, p.second, p.far, 0.0f, 0.0f, b);
            if (ok) AddWeaponSwingPoint(c, a, b, light, 3, true, p.key);
        }
    });
}

}  // namespace EdrinWorld
