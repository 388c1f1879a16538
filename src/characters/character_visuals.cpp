// The per-frame visuals of a character: model record, safe zone, head turn, weapon and monster lights,
// sparks, ribbons and particles at bones, texture scrolling, the hero's footsteps and water splashes.
#include "characters/character_visuals.h"

#include <cmath>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/character_passes.h"
#include "characters/character_update.h"
#include "characters/model_pass_draw.h"
#include "characters/idle_life.h"
#include "characters/effects/skill_visual_timing.h"
#include "characters/upcalls.h"
#include "core/one_of.h"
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

namespace {


// Adds the per-frame decoration of a character: UpdateCharacterVisuals readies the model, then
// turns the head, lights the weapons, runs the rule for the object's type and finishes with
// footsteps and splashes. The type rules share a Frame, whose light starts white and may be tinted
// by one step for the steps after it. A type without a rule is handed to DrawMonsterEffects. Bone
// helpers spawn nothing when the model lacks the bone. Most random effects are thinned by Chance,
// which holds about once in n calls and needs a nonzero n.
bool Chance(int n) { return Random() % n == 0; }

void Set3(float out[3], float x, float y, float z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// One call: the character, its model, the flicker value and the current light.
struct Frame {
    CHARACTER* c;
    OBJECT* o;
    BmdModel* model;
    // A brightness from 0.2 to 0.9 in steps of 0.1, rolled once per call, so the lights and meshes
    // that use it pulse together.
    float flicker;
    // The working colour, which the type rules overwrite freely; it is not written back to the
    // object.
    float light[3];
    int time;  // frame clock, whole milliseconds
};

// The world point of a local point at a bone; false for a bone the model lacks.
bool BonePoint(const Frame& f, int bone, const float local[3], float out[3]) {
    // On false the output is left unwritten, so a caller has to test the result before using the
    // point.
    if (!f.o->BoneTransform || bone < 0 || bone >= f.model->BoneCount) return false;
    f.model->TransformPosition(f.o->BoneTransform[bone], local, out, true);
    return true;
}

// The zero vector in bone space is the bone's own position, so transforming it yields that
// position in the world.
bool BoneOrigin(const Frame& f, int bone, float out[3]) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    return BonePoint(f, bone, zero, out);
}

// A model without bones gives -1, which avoids a modulo by zero and is turned down by BonePoint.
int RandomBone(const Frame& f) { return f.model->BoneCount > 0 ? Random() % f.model->BoneCount : -1; }

// A null angle means the object's own angles; Beam passes one to aim the particle elsewhere.
void Particle(const Frame& f, int type, const float p[3], const float light[3], int sub = 0, float scale = 1.0f,
              const float* angle = nullptr) {
    SpawnParticle(type, p, angle ? angle : f.o->Angle, light, sub, scale, nullptr);
}

// A missing bone drops the particle silently, so the type rules can name bones without checking
// the model first.
void ParticleAtBone(const Frame& f, int type, int bone, const float light[3], int sub = 0, float scale = 1.0f,
                    const float* local = nullptr) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    float p[3];
    if (BonePoint(f, bone, local ? local : zero, p)) Particle(f, type, p, light, sub, scale);
}

// The bone is drawn afresh for each particle, so one bone may get several and others none.
void ParticlesAtRandomBones(const Frame& f, int count, int type, const float light[3]) {
    for (int i = 0; i < count; ++i) ParticleAtBone(f, type, RandomBone(f), light);
}

// The light goes into this frame's terrain light at the object's tile position. Callers also pass
// negative colours, to darken the ground.
void Light(const OBJECT* o, const float rgb[3], int radius) {
    AddTerrainLight(o->Position[0], o->Position[1], rgb, radius, g_TerrainFrameLight);
}

// A random point around the object: -32..31 on x and y, -16..15 on height.
void Scatter(const OBJECT* o, float out[3]) {
    out[0] = o->Position[0] + static_cast<float>(Random() % 64 - 32);
    out[1] = o->Position[1] + static_cast<float>(Random() % 64 - 32);
    out[2] = o->Position[2] + static_cast<float>(Random() % 32 - 16);
}

// The angle that faces from one point toward another.
void AimAngle(const float from[3], const float to[3], float out[3]) {
    const float dx = to[0] - from[0], dy = to[1] - from[1];
    // The pitch reuses the flat CalcAngle in a vertical plane: height serves as the first
    // coordinate and horizontal distance as the second, with the target at distance 0.
    out[0] = 360.0f - CalcAngle(from[2], std::sqrt(dx * dx + dy * dy), to[2], 0.0f);
    out[1] = 0.0f;
    out[2] = CalcAngle(from[0], from[1], to[0], to[1]);
}

// A beam particle at `at`, facing from `from`.
void Beam(const Frame& f, const float at[3], const float from[3], int sub, float scale, const float light[3]) {
    float angle[3];
    AimAngle(from, at, angle);
    Particle(f, PARTICLE_FLAME01, at, light, sub, scale, angle);
}

bool IsBuffedAny(const OBJECT* o, std::initializer_list<int> buffs) {
    for (int b : buffs)
        if (o->Buffs.IsBuffed(b)) return true;
    return false;
}

// Adds a single turn, which is enough for the inputs used here: -64 becomes 296, while 63 stays as
// it is.
float Wrap360(float a) { return a < 0.0f ? a + 360.0f : a; }

// Under any of the listed buffs the head stays frozen, as neither the target nor the current angle
// is touched.
void TurnHead(CHARACTER* c, OBJECT* o) {
    if (IsBuffedAny(o, {57, 61, 72, 129, 130, 131})) return;
    if (o->Type != MODEL_PLAYER) UpdateHeadAngle(c);
    // Characters other than the hero glance about: roughly once in 32 calls a living one picks a
    // new target of up to 64 degrees sideways and 16 up or down.
    if (c != g_pHero && !c->Dying && Chance(32)) {
        o->HeadTargetAngle[0] = Wrap360(static_cast<float>(Random() % 128 - 64));
        o->HeadTargetAngle[1] = Wrap360(static_cast<float>(Random() % 32 - 16));
    }
    for (int k = 0; k < 2; ++k) {
        // The step is a fifth of the difference left, so the head slows as it nears the target: a
        // gap of 50 degrees gives a step of 10, a gap of 40 one of 8.
        const float step = AngleDifference(o->HeadAngle[k], o->HeadTargetAngle[k]) * 0.2f;
        o->HeadAngle[k] = TurnAngle(o->HeadAngle[k], o->HeadTargetAngle[k], step);
    }
}

// SparkleTimer counts calls, not time. Each call makes twenty tries with two separate one-in-ten
// rolls, so about two smokes and two stones appear.
void SparkleBurst(CHARACTER* c, OBJECT* o) {
    if (!c->SparkleTimer) return;
    --c->SparkleTimer;
    for (int i = 0; i < 20; ++i) {
        // This writes the object's own light, not a copy, so the type rules that pass o->Light
        // later in the same call see white.
        Set3(o->Light, 1.0f, 1.0f, 1.0f);
        float p[3];
        Scatter(o, p);
        if (Chance(10)) SpawnParticle(PARTICLE_SMOKE02, p, o->Angle, o->Light, 1, 1.0f, nullptr);
        if (Chance(10)) {
            const int type = RandomStone();
            // Stones start at the object's position; only the smoke uses the scattered point.
            SpawnEffect(type, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
        }
    }
}

void WeaponLights(const CHARACTER* c, const OBJECT* o) {
    // At a PKLevel of 6 or more the weapons cast no light at all.
    if (c->PKLevel >= 6) return;
    const float bright[3] = {0.8f, 0.64f, 0.4f};
    const float dim[3] = {0.64f, 0.4f, 0.24f};
    // The hands are handled separately, so two glowing weapons add two lights at the same spot.
    for (const CharacterPart& hand : c->Weapon) {
        if (hand.Type == 1149) Light(o, bright, 3);
        else if (IsOneOf(hand.Type, {1156, 3203, 3707, 2174, 3733})) Light(o, dim, 2);
    }
}

// The bones of the lightning web, in point order, and the beams between the points.
constexpr int kWebBones[35] = {5,  6,  33, 53, 35, 49, 50, 45, 46, 41, 42, 37, 38, 11, 31, 13, 27, 28,
                               23, 24, 19, 20, 15, 16, 54, 55, 62, 69, 70, 77, 2,  79, 81, 84, 86};
// Pairs are {at, from} and index kWebBones, not the model: {0, 2} joins bone 5 to bone 33. The
// last four pairs repeat earlier segments in the opposite direction.
constexpr int kWebA[15][2] = {{0, 2},  {2, 3},  {2, 4},  {4, 5},  {5, 6},   {4, 7},  {7, 8},  {4, 9},
                              {9, 10}, {4, 11}, {11, 12}, {6, 5}, {8, 7}, {10, 9}, {12, 11}};
// The same shape as kWebA with the indices other than 0 raised by 11, so a change to one table
// usually needs its match in the other.
constexpr int kWebB[15][2] = {{0, 13},  {13, 14}, {13, 15}, {15, 16}, {16, 17}, {15, 18}, {18, 19}, {15, 20},
                              {20, 21}, {15, 22}, {22, 23}, {17, 16}, {19, 18}, {21, 20}, {23, 22}};
constexpr int kWebC[4][2] = {{29, 28}, {28, 27}, {34, 33}, {33, 30}};
constexpr int kWebD[4][2] = {{26, 25}, {25, 24}, {32, 31}, {31, 30}};

// The light argument carries the segment's length in its first component instead of a colour, so
// that the particle receives the distance it has to span.
void WebBeam(const Frame& f, const float (*p)[3], const int pair[2], float scale) {
    const float* at = p[pair[0]];
    const float* from = p[pair[1]];
    const float d[3] = {at[0] - from[0], at[1] - from[1], at[2] - from[2]};
    const float light[3] = {VectorLength(d), 0.0f, 0.0f};
    Beam(f, at, from, 2, scale, light);
}

void LightningWeb(const Frame& f) {
    const float dark[3] = {-1.3f, -1.3f, -1.3f};
    float p[35][3];
    bool whole = true;
    // BoneOrigin stands before the && so that it is called for all points even after one has
    // failed. The highest bone listed is 86, so a model needs at least 87 bones for the web.
    for (int i = 0; i < 35; ++i) whole = BoneOrigin(f, kWebBones[i], p[i]) && whole;
    // One missing bone drops the entire web, because its entry in p would be unset. The darkening
    // at the end happens either way.
    if (whole) {
        for (int k = 0; k < 15; ++k) {
            // Pairs 11 to 14 are the reversed repeats, drawn at half scale over the full-size
            // beams.
            const float scale = k <= 10 ? 1.0f : 0.5f;
            WebBeam(f, p, kWebA[k], scale);
            WebBeam(f, p, kWebB[k], scale);
        }
        for (int k = 0; k < 4; ++k) {
            WebBeam(f, p, kWebC[k], 0.6f);
            WebBeam(f, p, kWebD[k], 0.6f);
        }
        // Only on even milliseconds, so this beam between bones 2 and 5 flickers. Point 1, bone 6,
        // is used nowhere else.
        if (f.time % 2 == 0) {
            const int spine[2] = {30, 0};
            WebBeam(f, p, spine, 1.3f);
            Particle(f, PARTICLE_FLAME01, p[1], f.light, 3, 0.5f);
        }
    }
    Light(f.o, dark, 3);
}

void RibbonChains(const Frame& f) {
    static const int kChains[14][2] = {{2, 3},   {3, 4},   {4, 5},   {2, 10},  {10, 11}, {2, 18},  {18, 22},
                                       {22, 23}, {23, 24}, {24, 25}, {18, 31}, {31, 32}, {32, 33}, {33, 34}};
    for (const auto& chain : kChains) {
        float a[3], b[3];
        // Unlike the web, a missing bone costs only its own ribbon and the other pairs are still
        // drawn.
        if (!BoneOrigin(f, chain[0], a) || !BoneOrigin(f, chain[1], b)) continue;
        SpawnRibbon(RIBBON_THUNDER_JOINT, a, b, f.o->Angle, 7, nullptr, 14.0f, -1, 0, 0, -1, nullptr, -1);
    }
}

// Flame streaks at a bone: a ribbon and (by chance) a spark along each random angle.
void FlameStreaks(const Frame& f, int bone, const float local[3], int pitchBase, bool sparkByChance,
                  const float sparkLight[3]) {
    float p[3];
    if (!BonePoint(f, bone, local, p)) return;
    for (int i = 0; i < 4; ++i) {
        // The pitch covers 60 degrees from the base: a base of 150 gives 150..209, one of 90 gives
        // 90..149.
        const float angle[3] = {static_cast<float>(Random() % 60 + pitchBase), 0.0f,
                                static_cast<float>(Random() % 30)};
        // Both ends are the same point, so the ribbon gets its direction from the angle alone.
        SpawnRibbon(RIBBON_SPARK01, p, p, angle, 0, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
        // Without sparkByChance all four streaks get a spark; with it, about half of them.
        if (!sparkByChance || Chance(2)) Particle(f, PARTICLE_SPARK02, p, sparkLight, 0, 1.0f, angle);
    }
}

void PlayerEffects(Frame& f) {
    OBJECT* o = f.o;
    const int world = g_MapManager.WorldActive;
    // Active during the first second of each ten on the frame clock: at 20400 ms the remainder 400
    // passes, at 23400 ms the remainder 3400 does not.
    if (g_iSceneState == 5 && (world == 7 || world == 67) && f.time % 10000 < 1000) {
        const float local[3] = {0.0f, 20.0f, -10.0f};
        ParticleAtBone(f, 32214, f.model->HeadBone, f.light, 0, 1.0f, local);
    }
    const float side[3] = {-15.0f, 0.0f, 0.0f};
    if (world == 9) {
        for (int bone : {26, 35})
            if (Chance(4)) ParticleAtBone(f, 30355, bone, f.light, 0, 1.0f, side);
    }
    if ((o->CurrentAction == 72 || o->CurrentAction == 73) && o->BoneTransform) {
        Set3(f.light, 0.3f, 0.3f, 1.0f);
        for (int b = 0; b < 40 && b < f.model->BoneCount; b += 2) {
            if (f.model->Bones[b].Dummy) continue;
            // The loop includes PowerLevel itself, so level 0 still gives one particle per bone.
            // Level 5 gives six, at a scale of 1.7.
            for (int i = 0; i <= o->PowerLevel; ++i)
                ParticleAtBone(f, 32002, b, f.light, 6, 1.3f + 0.08f * static_cast<float>(o->PowerLevel), side);
        }
        SpawnEnergyRibbonsAt(o, o->Position);
    }
    if (o->CurrentAction == 154) ParticlesAtRandomBones(f, 10, 32071, f.light);
}

// The rules of the models with visuals of their own; false for a model without a rule.
bool ModelEffects(Frame& f) {
    CHARACTER* c = f.c;
    OBJECT* o = f.o;
    const int act = o->CurrentAction;
    const float frame = o->AnimationFrame;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float F = f.flicker;
    // Returning true means that the type has a rule here, not that something was spawned. A case
    // that returns false would get DrawMonsterEffects on top of its own effects.
    switch (o->Type) {
        case 610: {
            // The animation stretches, ends included, in which the particle may appear; outside
            // them the type shows nothing.
            const bool window = (act == 0 && frame >= 15 && frame <= 20) || (act == 1 && frame >= 20 && frame <= 25) ||
                                (act == 2 && ((frame >= 2 && frame <= 3) || (frame >= 5 && frame <= 6)));
            const float local[3] = {0.0f, -4.0f, 0.0f};
            if (window && Chance(2)) ParticleAtBone(f, 32101, 24, o->Light, 0, 1.0f, local);
            return true;
        }
        case 612:
            if (act == 3 && frame <= 4) {
                const float local[3] = {0.0f, static_cast<float>(Random() % 32 + 32), 0.0f};
                ParticleAtBone(f, 32071, 7, white, 1, 1.0f, local);
            }
            return true;
        case 613:
        case 616:
        case 630:
            if (o->Type == 630) {
                // The tint stays in f.light, so the scattered particle below takes this flickering
                // colour for type 630 and plain white for the other two.
                Set3(f.light, F, 0.4f * F, 0.2f * F);
                float p[3];
                if (BoneOrigin(f, 7, p))
                    CreateBillboardSprite(32002, p, 1.0f, f.light, nullptr, 0.0f, 0);
            }
            if (!c->Dying && Chance(4)) {
                float p[3];
                Scatter(o, p);
                Particle(f, g_MapManager.WorldActive == 2 ? 32101 : 32102, p, f.light);
            }
            return true;
        case 615:
            SpawnActionBoneSparks(o);
            return true;
        case 621:
            // Rolled again on each call, from 0.0 to 0.9, which makes the mesh flicker
            // irregularly.
            o->BlendMeshLight = static_cast<float>(Random() % 10) * 0.1f;
            if (c->Level == 2) {
                ParticlesAtRandomBones(f, 10, 32071, f.light);
                const float ember[3] = {F, 0.2f * F, 0.0f};
                Light(o, ember, 2);
            }
            return true;
        case 622:
        case 623:
            if (Chance(4)) ParticleAtBone(f, 32101, 22, o->Light);
            return true;
        // The offset runs from 0 to just short of -1 in two seconds: 500 ms gives -0.25. The wrap
        // falls on a whole texture length, so a repeating texture shows no jump.
        case 625: o->BlendMeshScrollV = static_cast<float>(f.time % 2000) * -0.0005f; return true;
        case 636: o->BlendMeshScrollU = static_cast<float>(f.time % 10000) * -0.0001f; return true;
        case 637: o->BlendMeshScrollV = static_cast<float>(f.time % 1000) * -0.001f; return true;
        case 639:
            o->BlendMesh = 3;
            o->BlendMeshScrollV = static_cast<float>(f.time % 1000) * -0.001f;
            if (Chance(2)) ParticleAtBone(f, 32071, 2, f.light);
            return true;
        case 642: {
            Set3(f.light, 0.6f, 1.0f, 0.8f);
            // Parallel arrays: action 3 goes with bone 33, 4 with 20, 8 with 41 and 9 with 49.
            // Entries must be added to both and the loop bound raised.
            const int actions[4] = {3, 4, 8, 9}, bones[4] = {33, 20, 41, 49};
            for (int i = 0; i < 4; ++i) {
                if (act != actions[i]) continue;
                ParticleAtBone(f, 32054, bones[i], f.light);
                const float pink[3] = {1.0f, 0.6f, 1.0f};
                ParticleAtBone(f, 32071, bones[i], pink);
            }
            if (act == 6 && frame < 12) {
                Set3(f.light, 0.1f, 0.8f, 0.6f);
                ParticlesAtRandomBones(f, 20, 32071, f.light);
            }
            return true;
        }
        case 643:
            if (!c->Dying && c->Level == 1 && Chance(4)) {
                float p[3];
                Scatter(o, p);
                Particle(f, PARTICLE_SMOKE02, p, f.light);
            }
            return true;
        case 647:
            // Fades in during actions 3 and 4 and out otherwise, by 0.1 per call and held within
            // 0..1, so a full fade takes about ten calls.
            if (act == 3 || act == 4) o->BlendMeshLight = std::fmin(o->BlendMeshLight + 0.1f, 1.0f);
            else o->BlendMeshLight = std::fmax(o->BlendMeshLight - 0.1f, 0.0f);
            return true;
        case 649: UpdateObjectBonePoints(o, f.model, 28, 27, -1, -1, -1, -1); return true;
        case 651:
            UpdateObjectBonePoints(o, f.model, 8, 9, -1, -1, -1, -1);
            SpawnActionGroundSparks(o);
            SpawnActionBoneSparks(o);
            return true;
        case 652:
            UpdateObjectBonePoints(o, f.model, 24, 25, -1, -1, -1, -1);
            // Skin 1 swaps the action sparks for two bone particles and a darkened patch of
            // ground.
            if (o->Skin == 1) {
                ParticleAtBone(f, 32071, 6, f.light);
                ParticleAtBone(f, 32071, 13, f.light);
                const float dark[3] = {-1.3f, -1.3f, -1.3f};
                Light(o, dark, 3);
            } else {
                SpawnActionGroundSparks(o);
                SpawnActionBoneSparks(o);
            }
            return true;
        case 653:
            UpdateObjectBonePoints(o, f.model, 11, 12, -1, -1, -1, -1);
            SpawnActionGroundSparks(o);
            return true;
        case 654:
            UpdateObjectBonePoints(o, f.model, 8, 9, -1, -1, -1, -1);
            if (c->MonsterType == 63) {
                LightningWeb(f);
            } else {
                // Swings smoothly between 0.4 and 1.0, with one full cycle in about 3.1 seconds.
                const float g = std::sin(g_fWorldTime * 0.002f) * 0.3f + 0.7f;
                Set3(f.light, g, 0.5f * g, 0.5f * g);
                float at[3], from[3];
                // Each beam needs both of its bones; if one pair is missing the other is still
                // drawn.
                if (BoneOrigin(f, 62, at) && BoneOrigin(f, 55, from)) Beam(f, at, from, 1, 0.2f, f.light);
                if (BoneOrigin(f, 77, at) && BoneOrigin(f, 70, from)) Beam(f, at, from, 1, 0.2f, f.light);
                SpawnActionGroundSparks(o);
                SpawnActionBoneSparks(o);
            }
            return true;
        case 655:
        case 698:
            UpdateObjectBonePoints(o, f.model, 8, 9, -1, -1, -1, -1);
            SpawnActionGroundSparks(o);
            return true;
        case 658:
            if (Chance(5)) {
                float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
                // Moves the point by -10..10 steps, which is at most about 36.6 units either way.
                p[0] += static_cast<float>(Random() % 21 - 10) * 3.6571429f;
                p[1] += static_cast<float>(Random() % 21 - 10) * 3.6571429f;
                SpawnSmallParticle(32083, p, o->Angle[2], o->Light, 0.65f);
            }
            return true;
        // Nothing is drawn for these types; the cases exist to keep them from DrawMonsterEffects.
        case 659:
        case 660:
        case 664: return true;
        case 661: RibbonChains(f); return true;
        // Ten seconds cover four whole texture lengths, so the wrap is again free of a jump.
        case 662: o->BlendMeshScrollU = static_cast<float>(f.time % 10000) * -0.0004f; return true;
        case 665: o->BlendMeshScrollV = static_cast<float>(f.time % 10000) * 0.0001f; return true;
        case 1014: {
            // Buff 27 switches off the sound, glow and flames together, and returning true keeps
            // the fallback off as well.
            if (o->Buffs.IsBuffed(27)) return true;
            if (act == 0 && frame >= 5 && frame <= 10) PlaySoundEffect(160, o);
            o->BlendMesh = 4;
            o->BlendMeshLight = F;
            const float flame[3] = {F, 0.4f * F, 0.0f};
            Light(o, flame, 3);
            const float zero[3] = {0.0f, 0.0f, 0.0f};
            if (act == 0 && frame >= 5 && frame <= 6) FlameStreaks(f, 17, zero, 150, false, white);
            return true;
        }
        case 1019:
            if (Chance(256)) PlaySoundEffect(160, o);
            return true;
        case 1024:
            if (Chance(64)) PlaySoundEffect(161, o);
            return true;
        case 1053:
            if (act == 0) {
                const float glow[3] = {0.5f * F, 0.3f * F, 0.0f};
                Light(o, glow, 3);
                const float local[3] = {0.0f, 5.0f, 10.0f};
                FlameStreaks(f, 37, local, 90, true, glow);
            }
            return true;
        case 1082:
            // The window is 0.3 of a frame wide, so the effect fires at most once per pass if the
            // animation advances by more than that between calls, and a large step can miss it.
            if (act == 1 && frame > 4.5f && frame <= 4.8f)
                SpawnEffect(EFFECT_FIREWORK_SPRAY, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0.0f,
                                                -1);
            return true;
        case MODEL_PLAYER: PlayerEffects(f); return true;
        default: return false;
    }
}

bool IsWalkAction(int a) { return (a >= 15 && a <= 37) || IsOneOf(a, {79, 143, 144, 259, 260}); }

void Footsteps(CHARACTER* c, const OBJECT* o) {
    if (c != g_pHero || o->Type != MODEL_PLAYER || !IsWalkAction(o->CurrentAction)) return;
    const float marks[2] = {1.5f, 4.5f};
    for (int i = 0; i < 2; ++i) {
        // The flag is set once the frame has passed the mark, so a step sounds a single time while
        // its flag stays set. Testing with "passed" rather than "equal" catches marks that the
        // animation jumps over.
        if (o->AnimationFrame < marks[i] || c->StepSounds[i]) continue;
        c->StepSounds[i] = 1;
        PlayFootstepSound();
    }
}

// Shared by Splash and the footstep sound, so a world added here changes both.
bool IsWaterWorld(int world) { return (world >= 24 && world <= 29) || world == 36; }

void Splash(const OBJECT* o) {
    if (o->Type != MODEL_PLAYER || !IsWaterWorld(g_MapManager.WorldActive)) return;
    if (!IsOneOf(o->CurrentAction, {24, 33, 34, 35, 36, 37, 79, 259, 260})) return;
    float p[3];
    // The offset is turned with the object, so the splash sits on its local -y side whichever way
    // it faces; the spread and the lift of 50 are then added in world axes.
    GetObjectOffsetPosition(o, 0.0f, -40.0f, 0.0f, p);
    p[0] += static_cast<float>(Random() % 64 - 32);
    p[1] += static_cast<float>(Random() % 64 - 32);
    p[2] += 50.0f;
    const float grey[3] = {0.3f, 0.3f, 0.3f};
    SpawnParticle(32290, p, o->Angle, grey, 1, 1.0f, nullptr);
}

// Entry 0 is the minimum corner in the world and entries 1 to 3 are the edges along x, y and z.
// Bounds of -40..60 on x give {100, 0, 0} as the first edge. Rotation and scale play no part.
void CollisionBoxFromBounds(OBJECT* o) {
    for (int k = 0; k < 3; ++k) o->CollisionBox[0][k] = o->BoundingBoxMin[k] + o->Position[k];
    for (int e = 1; e <= 3; ++e)
        for (int k = 0; k < 3; ++k)
            o->CollisionBox[e][k] = k == e - 1 ? o->BoundingBoxMax[k] - o->BoundingBoxMin[k] : 0.0f;
}

}  // namespace

// Spawns during action 2 only, one smoke per call within about 100 units of the object on the
// ground plane. A null object is ignored.
void SpawnActionGroundSparks(OBJECT* o) {
    if (!o || o->CurrentAction != 2) return;
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    p[0] += static_cast<float>(Random() % 200 - 100);
    p[1] += static_cast<float>(Random() % 200 - 100);
    SpawnParticle(PARTICLE_SMOKE02, p, o->Angle, o->Light, 0, 1.0f, nullptr);
}

void PlayFootstepSound() {
    if (!g_pHero) return;
    OBJECT* o = &g_pHero->Object;
    // These two actions count as walking in Footsteps, which marks the step as sounded even though
    // nothing is played here.
    if (o->CurrentAction == 34 || o->CurrentAction == 35) return;
    const int world = g_MapManager.WorldActive;
    const int tile = g_iHeroGroundTile;
    int sound = 8;
    // The first match wins and sound 8 is what remains: tile 3 of world 2 matches no branch and
    // keeps it.
    if (world == 2 && tile != 3 && tile < 10) sound = 10;
    else if ((world == 0 || world == 3) && tile == 0) sound = 9;
    else if ((world == 7 || IsWaterWorld(world) || world == 67) && !g_pHero->SafeZone) sound = 11;
    else if (IsOneOf(world, {57, 58, 65, 62})) sound = 10;
    PlaySoundEffect(sound, o);
}

void UpdateCharacterVisuals(CHARACTER* c, OBJECT* o) {
    if (!c || !o) return;
    BmdModel* model = GetModel(o->Type);
    // Without a usable model, the collision box is still refreshed from the stored bounds, so it
    // follows the object's position.
    if (!model || model->ActionCount <= 0) {
        CollisionBoxFromBounds(o);
        return;
    }
    VectorCopy(o->Position, model->Origin);
    model->Scale = o->Scale;
    model->CurrentAction = o->CurrentAction;
    // The model has its position, scale and action by now, but an invisible character skips
    // everything below, including the SafeZone update.
    if (!o->Visible) return;

    // Taken from bit 0 of the tile's attribute. It has to precede Footsteps, as the sound choice
    // reads the hero's SafeZone.
    c->SafeZone = g_TerrainAttribute[GetTerrainIndexWrapped(c->PositionX, c->PositionY)] & 1;
    TurnHead(c, o);
    SparkleBurst(c, o);
    WeaponLights(c, o);

    Frame f{c, o, model, static_cast<float>(Random() % 8 + 2) * 0.1f, {1.0f, 1.0f, 1.0f},
            WorldTimeInt()};
    // The fallback runs only for types without a rule, so no character gets both sets of effects.
    if (!ModelEffects(f)) DrawMonsterEffects(c, o, model);
    Footsteps(c, o);
    Splash(o);
}
