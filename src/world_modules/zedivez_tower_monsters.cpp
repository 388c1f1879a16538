// The Zedivez tower's bosses: Nightmare, Vesra's two hands and the body's hidden stand-in, with their
// bones, lasers, glows, voices and attack effects.
#include "world_modules/world_modules.h"

#include <cmath>
#include <iterator>

#include "assets/bmd_model.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "world/upcalls.h"
#include "world_behaviours/direction.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/module_weapon_trails.h"
#include "world_modules/zedivez_tower_state.h"

namespace {

// Creates the tower's monsters and draws what surrounds them: glows, particles, ribbons, voices,
// sword trail and extra mesh passes. SpawnMonster builds a character and registers its bones under
// names, and the drawing code later finds its glow and effect points mostly through those names.
// The drawing functions choose by the object's Type, while TickMonsterEffects and
// PickMonsterAction choose by the character's MonsterType, so one boss is known by two numbers.
// Apart from DrawZedivezMonsterMesh, the public functions do nothing unless the tower world is
// active.
enum { kNightmare = 731, kLeftHand = 728, kRightHand = 729, kBodyStandIn = 730, kTowerNpc = 1079 };
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Read afresh from the shared direction object on each call. HandEffects splits it between 13 and
// 14.
int BossDetail() { return CDirection::GetInstance()->m_ZedivezDirection.m_iBossBattleState; }

struct NamedBone {
    const char* name;
    int bone;
};
// Order matters, because MakeBoss registers this table by index: entries 0 to 15, then the eyes at
// 16 and 17, then the windmill at 18. A bone inserted in the middle shifts those slices.
const NamedBone kNightmareBones[] = {
    {"Body_Bone1", 61},  {"Body_Bone2", 62},  {"Body_Bone3", 54},    {"Body_Bone4", 55},   {"Body_Bone5", 21},
    {"Body_Bone6", 22},  {"Body_Bone7", 25},  {"Body_Bone8", 26},    {"Body_Bone9", 71},   {"Body_Bone10", 70},
    {"Body_Bone11", 43}, {"Body_Bone12", 44}, {"LHand_Bone", 14},    {"Body_Bone13", 63},  {"Sword_Bone1", 39},
    {"Sword_Bone2", 40}, {"Eye_Bone1", 9},    {"Eye_Bone2", 10},     {"Windmill_Bone1", 47}};
// Must stay the same length as the right hand's table, since MakeBoss uses this table's size for
// both.
const NamedBone kLeftHandBones[] = {
    {"L_Hand01", 7},  {"L_Hand02", 13}, {"L_Hand03", 19}, {"L_Hand04", 25}, {"L_Hand05", 31},
    {"L_Hand11", 11}, {"L_Hand12", 17}, {"L_Hand13", 23}, {"L_Hand14", 29}, {"L_Hand15", 5},
    {"L_Hand21", 12}, {"L_Hand22", 18}, {"L_Hand23", 24}, {"L_Hand24", 30}, {"L_Hand25", 6}};
const NamedBone kRightHandBones[] = {
    {"R_Hand01", 59}, {"R_Hand02", 48}, {"R_Hand03", 11}, {"R_Hand04", 37}, {"R_Hand05", 26},
    {"R_Hand11", 54}, {"R_Hand12", 43}, {"R_Hand13", 32}, {"R_Hand14", 6},  {"R_Hand15", 21},
    {"R_Hand21", 5},  {"R_Hand22", 53}, {"R_Hand23", 42}, {"R_Hand24", 20}, {"R_Hand25", 31}};

// Both ends start at the object's own position and the object goes along as a parameter, so no
// bone is named here. Only the subtype and width tell one laser from another.
void Laser(CHARACTER* c, int subType, float width) {
    OBJECT& o = c->Object;
    SpawnRibbon(RIBBON_LASER_JOINT, o.Position, o.Position, o.Angle, subType, &o, width, -1, 0, 0, -1, kWhite, -1);
}

// The bones from one entry of the table up to (not with) another.
void Register(CHARACTER* c, const NamedBone* bones, size_t from, size_t to) {
    // The upper bound is excluded: a call with 16 and 18 registers entries 16 and 17.
    for (size_t i = from; i < to; ++i) RegisterBone(c, bones[i].name, bones[i].bone);
}

// Takes types 361 to 363 only. The type is used as a table index without a check here, so
// SpawnMonster has to filter it first.
CHARACTER* MakeBoss(int type, int tileX, int tileY, int key) {
    const struct {
        int monsterModel;
        float scale;
    } kBosses[] = {{121, 1.6f}, {118, 2.28f}, {119, 2.28f}};
    // For type 362 the index is 1, giving model 118 and scale 2.28. The character type below is
    // then 610 + 118 = 728, which is kLeftHand. Types 361 and 363 reach 731 and 729 in the same
    // way.
    const auto& b = kBosses[type - 361];
    OpenMonsterModel(b.monsterModel);
    CHARACTER* c = CreateCharacter(key, 610 + b.monsterModel, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY),
                                   0.0f);
    // The caller gets null, and no bones or lasers have been set up by then.
    if (!c) return nullptr;
    c->Object.Scale = b.scale;
    c->Weapon[0].Type = c->Weapon[1].Type = -1;
    // Bones and lasers are set up in turns: body and sword bones come before lasers 20 and 21, and
    // the eyes before 18 and 19.
    if (type == 361) {
        Register(c, kNightmareBones, 0, 16);  // through Sword_Bone2
        Laser(c, 20, 10.0f);
        Laser(c, 21, 10.0f);
        Register(c, kNightmareBones, 16, 18);  // the eyes
        Laser(c, 18, 10.0f);
        Laser(c, 19, 10.0f);
        Register(c, kNightmareBones, 18, 19);
    } else {
        // The call below passes the left table's size for either hand, so a shorter right table
        // would be read past its end.
        static_assert(std::size(kLeftHandBones) == std::size(kRightHandBones));
        Register(c, type == 362 ? kLeftHandBones : kRightHandBones, 0, std::size(kLeftHandBones));
        // The last subtype of each hand breaks the run (27 after 21, 33 after 31), so the numbers
        // are listed instead of counted up.
        static const int kLeft[5] = {18, 19, 20, 21, 27}, kRight[5] = {28, 29, 30, 31, 33};
        for (int sub : type == 362 ? kLeft : kRight) Laser(c, sub, 15.0f);
    }
    return c;
}

// Borrows only the angle from the object, which must not be null. The position is given
// separately, and no owner is attached unless the caller names one.
void Effect(int type, const float at[3], const OBJECT* o, const float light[3], int subType, OBJECT* owner = nullptr,
            float scale = 0.0f) {
    SpawnEffect(type, at, o->Angle, light, subType, owner, -1, 0, 0, 0, scale, 0);
}

// A dying hand glows while the body still fights; an idle one sparkles once the battle is late.
void HandEffects(OBJECT* o, BmdModel* m, int sparkBone, const float sparkOffset[3]) {
    const int detail = BossDetail();
    // Action 6 is the death action. The two conditions in this function can't both hold, as they
    // need different actions and opposite sides of detail 14.
    if (o->CurrentAction == 6 && detail < 14) {
        // DrawZedivezMonsterMesh hands BlendMesh on to each mesh it renders. The else branch puts
        // it back to -1, so the change lasts only while the condition holds.
        o->BlendMesh = -2;
        const float glow[3] = {0.4f, 0.6f, 1.0f};
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < 5; ++i) {
            float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
            // The pick runs from 0 to 44 whatever the model's size. If the model has fewer bones
            // or no transforms are present, the particle stays at the object's position.
            const int bone = Random() % 45;
            if (o->BoneTransform && bone < m->BoneCount) m->TransformPosition(o->BoneTransform[bone], zero, at, true);
            SpawnParticle(32288, at, o->Angle, glow, 6, 2.0f, o);
        }
    } else {
        o->BlendMesh = -1;
    }
    if (o->CurrentAction == 1 && detail > 13) {
        // Starts at the object's position, which is kept when the spark bone can't be read.
        float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
        if (o->BoneTransform && sparkBone < m->BoneCount)
            m->TransformPosition(o->BoneTransform[sparkBone], sparkOffset, at, true);
        SpawnParticle(32104, at, o->Angle, kWhite, 3, 1.5f, nullptr);
        SpawnParticle(32104, at, o->Angle, kWhite, 4, 0.8f, nullptr);
    }
}

void NightmareVoice(OBJECT* o) {
    const int action = o->CurrentAction;
    // A reference, so the writes below change the stored flag and last until the next call.
    int32_t& latch = MonsterSoundFlag(o);
    // Only actions 0 and 1 release the latch. If action 4 follows action 3 directly, sound 713
    // plays and 714 does not.
    if (action == 0 || action == 1) latch = 0;
    if (action == 2 || action == 10) {
        // These two actions bypass the latch: each call has a 1 in 15 chance of playing sound 718
        // or 719.
        if (Random() % 15 == 0) PlaySoundEffect(718 + Random() % 2);
        return;
    }
    int sound = 0;
    switch (action) {
        case 3: sound = 713; break;
        case 4: sound = 714; break;
        case 8: sound = 715; break;
        case 9: sound = 716; break;
        case 6: sound = 717; break;
        // Other actions stay silent and leave the latch as it is.
        default: return;
    }
    // The action lasts over many calls, so without this test its sound would start again on each
    // of them.
    if (latch) return;
    PlaySoundEffect(sound);
    latch = 1;
}

void NightmareEffects(OBJECT* o) {
    // The attack's target point. Only action 8 uses it; the other two branches work from bones.
    const float* target = o->UserVector2;
    if (o->CurrentAction == 8) {
        for (int i = 0; i < 2; ++i) {
            // Scatters each flare from -220 to +219 units around the target on both ground axes,
            // with a random heading.
            const float x = target[0] + static_cast<float>(Random() % 440 - 220);
            const float y = target[1] + static_cast<float>(Random() % 440 - 220);
            const float at[3] = {x, y, target[2]};
            const float angle[3] = {0.0f, 0.0f, static_cast<float>(Random() % 360)};
            SpawnRibbon(RIBBON_FLARE, at, at, angle, 2, nullptr, 40.0f, -1, 0, 0, -1, kWhite, -1);
        }
    } else if (o->CurrentAction == 4 && o->AnimationFrame >= 5.2f && o->AnimationFrame <= 5.8f) {
        // The offset runs from -40 to -59 on Y. The frame window is a range and not a single
        // value, so the burst repeats on each call that falls between 5.2 and 5.8.
        const float offset[3] = {0.0f, -static_cast<float>(Random() % 20) - 40.0f, 0.0f};
        float at[3];
        // The array is filled only when the bone is found, so a failed lookup must leave before it
        // is used.
        if (!GetBonePositionOffset(o, "LHand_Bone", offset, at)) return;
        const float blue[3] = {0.5f, 0.7f, 1.0f};
        Effect(404, at, o, blue, 0);
        Effect(EFFECT_FLAME_STREAM, at, o, blue, 2);
    } else if (o->CurrentAction == 6 && o->AnimationFrame >= 3.0f) {
        float at[3];
        if (!GetBonePosition(o, "Body_Bone13", at)) return;
        for (int i = 0; i < 2; ++i) SpawnParticle(32104, at, o->Angle, kWhite, 3, 1.5f, nullptr);
        // Both tilts run from -50 to +49 degrees while the heading covers the full circle, so the
        // ribbons leave the bone in varied directions. Their width is 30 to 69.
        const float a = static_cast<float>(Random() % 100 - 50), b = static_cast<float>(Random() % 100 - 50);
        const float angle[3] = {a, b, static_cast<float>(Random() % 360)};
        SpawnRibbon(32284, at, at, angle, 8, nullptr, static_cast<float>(30 + Random() % 40), 0, 0, 0, -1, kWhite, -1);
    }
}

// A glow sprite at a named bone with its offset and scale.
struct Glow {
    const char* bone;
    float x, y, z, scale;
};

void GlowAt(OBJECT* o, const Glow& g, int texture, const float light[3]) {
    const float offset[3] = {g.x, g.y, g.z};
    float at[3];
    // A bone that isn't registered simply gets no sprite; the position would be unset in that
    // case.
    if (GetBonePositionOffset(o, g.bone, offset, at)) CreateBillboardSprite(texture, at, g.scale, light, o, 0.0f, 0);
}

// Nightmare's joints glow in pairs, his eyes and sword burn and his windmill sparks.
void NightmareGlows(OBJECT* o, BmdModel* m) {
    // Bones 9 and 10 are the eyes and 39 and 40 the sword in kNightmareBones. The -1 values fill
    // the unused places.
    UpdateObjectBonePoints(o, m, 9, 10, 39, 40, -1, -1);
    // Each joint: a flare and a larger blue glow.
    static const struct {
        Glow flare;
        float glowScale;
    } kPairs[] = {
        {{"Body_Bone1", 0, 0, 0, 0.3f}, 0.5f},   {{"Body_Bone2", 0, 0, 0, 0.3f}, 0.5f},
        {{"Body_Bone3", 0, 0, 0, 0.3f}, 0.5f},   {{"Body_Bone4", 0, 0, 0, 0.3f}, 0.5f},
        {{"Body_Bone5", 5, 0, 0, 0.3f}, 0.5f},   {{"Body_Bone6", 9, 0, 0, 0.3f}, 0.5f},
        {{"Body_Bone7", 6, 0, 0, 0.4f}, 0.7f},   {{"Body_Bone8", 0, 0, 0, 0.4f}, 0.7f},
        {{"Body_Bone9", 0, 0, 0, 0.4f}, 0.7f},   {{"Body_Bone10", 0, 0, 0, 0.4f}, 0.7f},
        {{"Body_Bone11", 10, 0, 0, 0.4f}, 0.7f}, {{"Body_Bone12", 0, 0, 0, 0.4f}, 0.7f},
        {{"Sword_Bone1", 3, 0, 0, 0.3f}, 0.6f},  {{"Sword_Bone2", 3, 0, 0, 0.3f}, 0.6f}};
    for (const auto& p : kPairs) {
        GlowAt(o, p.flare, 32002, kWhite);
        // A copy, because the table is constant and shared. Body_Bone7, for example, gets texture
        // 32002 at scale 0.4 and then 32229 at 0.7, both at the same offset of 6 on X.
        Glow glow = p.flare;
        glow.scale = p.glowScale;
        GlowAt(o, glow, 32229, kWhite);
    }
    float at[3];
    if (GetBonePosition(o, "Body_Bone13", at)) SpawnParticle(PARTICLE_FIRE02, at, o->Angle, kWhite, 3, 1.7f, nullptr);
    GlowAt(o, {"Eye_Bone1", 0, -2, 0, 0.3f}, 32229, kWhite);
    GlowAt(o, {"Eye_Bone2", 4, -4, 0, 0.3f}, 32229, kWhite);
    // The coin is tossed first, so about half the calls skip the lookup, and the particle is
    // spawned only with a filled position.
    if (Random() % 2 == 0 && GetBonePosition(o, "Windmill_Bone1", at))
        SpawnParticle(PARTICLE_SPARK03, at, o->Angle, kWhite, 16, 1.0f, nullptr);
}

}  // namespace

namespace Zedivez3rdWorld {

// Null can mean another world, a type that isn't handled here or a failed creation; the caller
// can't tell which.
CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) {
    if (!IsZedivez3rdWorld()) return nullptr;
    if (type >= 361 && type <= 363) return MakeBoss(type, tileX, tileY, key);
    // Type 364 is built below instead of in MakeBoss, whose table has three entries only. It gets
    // no named bones and no lasers.
    if (type != 364) return nullptr;
    // The body's stand-in carries its attacks; the world object is what is seen.
    CHARACTER* c = CreateCharacter(key, kBodyStandIn, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), 0.0f);
    if (!c) return nullptr;
    c->Object.Scale = 0.2f;
    c->Weapon[0].Type = c->Weapon[1].Type = -1;
    c->Object.HiddenMesh = -2;
    return c;
}

// Returns false on every path, even after drawing, so the result says nothing about whether the
// object was handled.
bool DrawMonsterEffects(OBJECT* o, BmdModel* m) {
    if (!IsZedivez3rdWorld()) return false;
    switch (o->Type) {
        case kLeftHand: {
            const float offset[3] = {0.0f, -50.0f, 0.0f};
            // The spark bone is a raw skeleton index, not a registered name. The two hands differ
            // only in this index and in the offset's direction.
            HandEffects(o, m, 24, offset);
            break;
        }
        case kRightHand: {
            const float offset[3] = {50.0f, 0.0f, 0.0f};
            HandEffects(o, m, 12, offset);
            break;
        }
        case kNightmare:
            NightmareVoice(o);
            NightmareEffects(o);
            break;
        case kTowerNpc:
            o->Angle[2] = 0.0f;
            // Replaces the height outright instead of adding to it, so the bobbing can't drift.
            // The value swings between -65.8 and -54.2, one cycle taking about 3142 units of world
            // time.
            o->Position[2] = std::sin(g_fWorldTime * 0.002f) * 5.8f - 60.0f;
            break;
        default: break;
    }
    return false;
}

bool DrawMonsterSkill(CHARACTER*, OBJECT* o, BmdModel* m) {
    if (!IsZedivez3rdWorld()) return false;
    const bool dying = o->CurrentAction == 6;
    switch (o->Type) {
        case kLeftHand:
            o->CastShadow = 0;
            if (!dying) {
                // The indices are those of L_Hand15, L_Hand11, L_Hand12, L_Hand14 and L_Hand13 in
                // the bone table.
                UpdateObjectBonePoints(o, m, 5, 11, 17, 29, 23, -1);
                const float light[3] = {0.5f, 0.5f, 0.8f};
                // The first five bones get a large glow and a smaller one set off to the side;
                // L_Hand21 to L_Hand25 get a single glow each.
                static const Glow kGlows[] = {
                    {"L_Hand01", 0, 0, 0, 1.3f},    {"L_Hand01", -10, 0, 3, 0.7f}, {"L_Hand02", 0, 0, 0, 1.3f},
                    {"L_Hand02", -12, 5, 0, 0.7f},  {"L_Hand03", 0, 0, 0, 1.3f},   {"L_Hand03", -12, 5, 0, 0.7f},
                    {"L_Hand04", 0, 0, 0, 1.3f},    {"L_Hand04", -10, 5, 0, 0.7f}, {"L_Hand05", 0, 0, 0, 1.3f},
                    {"L_Hand05", -8, 9, 0, 0.7f},   {"L_Hand21", 0, 0, 0, 1.0f},   {"L_Hand22", 0, 0, 0, 1.0f},
                    {"L_Hand23", 0, 0, 0, 1.0f},    {"L_Hand24", 0, 0, 0, 1.0f},   {"L_Hand25", 0, 0, 0, 1.0f}};
                for (const Glow& g : kGlows) GlowAt(o, g, 32229, light);
            }
            return true;
        case kRightHand:
            o->CastShadow = 0;
            if (!dying) {
                // The indices are those of R_Hand21, R_Hand24, R_Hand25, R_Hand23 and R_Hand22.
                // They differ from the left hand's because the two skeletons are numbered
                // differently.
                UpdateObjectBonePoints(o, m, 5, 20, 31, 42, 53, -1);
                const float light[3] = {0.5f, 0.3f, 0.3f};
                static const Glow kGlows[] = {
                    {"R_Hand01", -2, 0, 4, 1.5f},  {"R_Hand01", -10, -3, 3, 0.7f}, {"R_Hand02", -1, -2, 4, 1.5f},
                    {"R_Hand02", -10, -3, 5, 0.7f}, {"R_Hand03", 0, 0, 4, 1.3f},    {"R_Hand03", -10, 0, 4, 0.7f},
                    {"R_Hand04", 0, 0, 4, 1.3f},    {"R_Hand04", -10, 1, 4, 0.7f},  {"R_Hand05", 6, 3, 3, 1.3f},
                    {"R_Hand05", -5, 10, 5, 0.7f},  {"R_Hand11", 0, 0, -5, 1.0f},   {"R_Hand12", 0, 0, -2, 1.0f},
                    {"R_Hand13", 0, 0, -5, 1.0f},   {"R_Hand14", 0, 0, -5, 1.0f},   {"R_Hand15", 10, -4, 0, 1.0f}};
                for (const Glow& g : kGlows) GlowAt(o, g, 32231, light);
            }
            return true;
        case kNightmare:
            if (!dying) NightmareGlows(o, m);
            return true;
        case kBodyStandIn: return true;
        case kTowerNpc: {
            o->Scale = 2.5f;
            // Nine calls in ten end here, so the sparkle stays sparse.
            if (Random() % 10 != 0) return true;
            const float x = o->Position[0] + static_cast<float>(Random() % 250 - 125);
            const float y = o->Position[1] + static_cast<float>(Random() % 250 - 125);
            // Gives a height from 49 below to 50 above the object's own, which already includes
            // the bobbing set in DrawMonsterEffects.
            const float z = o->Position[2] - static_cast<float>(Random() % 100) + 50.0f;
            const float at[3] = {x, y, z}, light[3] = {0.5f, 1.0f, 0.8f};
            SpawnParticle(PARTICLE_SPARK03, at, o->Angle, light, 17, 0.6f, nullptr);
            return true;
        }
        default: return false;
    }
}

// Nightmare's sword sweeps a trail in his two sword attacks.
void DrawWeaponTrail(CHARACTER* c, OBJECT* o, BmdModel* m) {
    if (!IsZedivez3rdWorld() || o->Type != kNightmare) return;
    // The trail stops after frame 5.9, so the rest of the swing adds no points.
    if ((o->CurrentAction != 3 && o->CurrentAction != 9) || o->AnimationFrame > 5.9f) return;
    SweepLastFrameStep(m, o, [&](int) {
        float a[3], b[3];
        // Both edges of the blade are needed for a trail point; if either bone fails, this step
        // adds nothing. Bones 32 and 38 are raw indices, apart from the registered names.
        if (SweptBonePoint(m, 32, 10.0f, 0.0f, 0.0f, a) && SweptBonePoint(m, 38, 10.0f, -10.0f, 0.0f, b))
            AddWeaponSwingPoint(c, a, b, kWhite, 3, true, 80);
    });
}

// Besides the bosses this draws types 404 and 405, which NightmareEffects and TickMonsterEffects
// spawn as effects. False means the type was not drawn here.
bool DrawZedivezMonsterMesh(OBJECT* o, BmdModel* m, int) {
    const auto mesh = [o, m](int n, int flags, int texture = -1) {
        m->RenderMesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      texture);
    };
    // Writes into the model itself, so a colour holds for every later mesh until it is set again.
    const auto light = [m](float r, float g, float b) { m->Light[0] = r, m->Light[1] = g, m->Light[2] = b; };
    switch (o->Type) {
        case 404:
        case 405:
            light(o->Light[0], o->Light[1], o->Light[2]);
            mesh(0, 2);
            mesh(1, 66);
            mesh(2, 66);
            // Undoes the tint, which would otherwise stay on the model after this object.
            light(1.0f, 1.0f, 1.0f);
            return true;
        case kLeftHand:
            PushModelMatrix();
            for (int n : {0, 1, 2}) mesh(n, 2);
            // A second pass over mesh 2 with its own texture and flags; it has to follow the plain
            // pass it lies on.
            mesh(2, 68, 32042);
            PopModelMatrix();
            return true;
        case kRightHand:
            PushModelMatrix();
            mesh(0, 2);
            mesh(2, 2);
            // Mesh 1 comes after the other two, so that its second pass follows directly.
            mesh(1, 2);
            mesh(1, 68);
            PopModelMatrix();
            return true;
        case kNightmare: {
            PushModelMatrix();
            light(1.0f, 1.0f, 1.0f);
            for (int n : {0, 1, 2, 3}) mesh(n, 2);
            // Pulses between 0 and 0.7: the sine plus one spans 0 to 2, and 2 * 0.35 = 0.7. It
            // tints only the two textured overlay passes, as the base meshes were drawn at full
            // white.
            const float g = (std::sin(g_fWorldTime * 0.003f) + 1.0f) * 0.35f;
            light(g, g, g);
            mesh(0, 66, 32248);
            mesh(1, 66, 32247);
            // In these two attacks meshes 2 and 3 get an extra bluish pass, with a steady light in
            // place of the pulse.
            if (o->CurrentAction == 3 || o->CurrentAction == 4) {
                light(0.7f, 0.7f, 1.0f);
                mesh(2, 576);
                mesh(3, 576);
            }
            PopModelMatrix();
            return true;
        }
        default: return false;
    }
}

// Returns true when the monster type is handled here, whether or not this tick produced an effect.
bool TickMonsterEffects(CHARACTER* c, OBJECT* o, BmdModel*) {
    if (!IsZedivez3rdWorld()) return false;
    const int type = c->MonsterType, action = o->CurrentAction, tick = c->AttackTime;
    if (type == 354) {
        // Tests for one exact tick, so the burst belongs to a single moment of the attack and is
        // not repeated on later ticks.
        if ((action == 3 || action == 4) && tick == 14) {
            const float offset[3] = {140.0f, 0.0f, -30.0f};
            float at[3];
            if (GetBonePositionOffset(o, "BLADE_L_HAND", offset, at)) {
                const float blue[3] = {0.2f, 0.2f, 1.0f};
                Effect(402, at, o, blue, 0);
                for (float scale : {1.3f, 2.3f, 1.8f, 1.3f, 2.3f, 1.8f})
                    SpawnParticle(32096, at, o->Angle, o->Light, 0, scale, nullptr);
            }
        }
        return true;
    }
    if (type == 361) {
        // From tick 14 on, each call adds another dust effect until the action changes.
        if (action == 8 && tick >= 14) {
            const float dust[3] = {0.3f, 0.2f, 0.1f};
            Effect(405, o->Position, o, dust, 3);
        } else if (action == 9 && tick >= 10) {
            SpawnRingOfBursts(o->Position, 0);
            // The ring above repeats on each call from tick 10, but this effect is added only at
            // ticks 10 and 14. It is also the one effect here that is given the object as owner.
            if (tick == 10 || tick == 14) Effect(238, o->Position, o, kWhite, 4, o);
        }
        return true;
    }
    if (type == 362 || type == 363) {
        // Both hands strike at tick 14 only. Other ticks still return true, because the type is
        // handled.
        if (tick != 14) return true;
        const bool left = type == 362;
        if (action == 3) {
            SpawnRingOfBursts(o->Position, left ? 2 : 3);
            // The left hand's light is blue (0, 0.5, 1) and the right hand's orange (1, 0.5, 0).
            const float light[3] = {left ? 0.0f : 1.0f, 0.5f, left ? 1.0f : 0.0f};
            Effect(EFFECT_SHOCK_WAVE, o->Position, o, light, 7);
            PlaySoundEffect(705);
        } else if (action == 4) {
            // The shift of 160 is along the world's Y axis and does not turn with the hand.
            const float at[3] = {o->Position[0], o->Position[1] - 160.0f, o->Position[2]};
            const float light[3] = {left ? 0.3f : 1.0f, left ? 0.5f : 0.6f, left ? 1.0f : 0.4f};
            Effect(414, at, o, light, 0, nullptr, 1.0f);
            PlaySoundEffect(706);
        }
        return true;
    }
    return type == 364;
}

bool PickMonsterAction(CHARACTER* c, OBJECT* o) {
    // Type 354 is left out, although TickMonsterEffects gives it an effect.
    if (!IsZedivez3rdWorld() || c->MonsterType < 361 || c->MonsterType > 364) return false;
    return SetMonsterSkillAction(c, o);
}

}  // namespace Zedivez3rdWorld
