// The castle-siege world's drawing: the smoke and fire of its objects, their mesh passes (the castle flag,
// the flowing water, the barrier, the shadowed walls, the chrome statues, the breakable walls) and the
// siege creatures' bodies (the gate and guard stone that break apart, the siege objects by level, the
// attacking catapult with its load, the crown's barrier).
#include <cmath>
#include <cstdint>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/mesh_render.h"
#include "assets/monster_models.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world/terrain_queries.h"
#include "world_modules/castle_siege_objects.h"
#include "world_modules/castle_siege_state.h"
#include "world_modules/module_mesh_passes.h"

namespace CastleSiegeWorld {
namespace {

// Draws the siege world's objects and creatures by switching on the object's Type, with
// IsCastleSiegeInProgress choosing between the battle look and the peace look.
// DrawWorldObjectEffects makes the puffs, DrawWorldObjectMesh draws the bodies and hands types it
// doesn't know to DrawMonsterMesh. All three answer false outside a siege world. Many looks are
// several passes of the same model laid over each other, so the model light must be set just
// before the pass it is meant for.
constexpr int kTextured = 2, kAdditive = 66, kChrome = 68, kChromeBlue = 72;
// The caustic textures are numbered in a row, 30318 to 30349, so a frame from 0 to 31 is simply
// added to the first.
constexpr int kFlagTexture = 31196, kFirstCaustic = 30318, kCaustics = 32;
constexpr int kGateModel = 683, kCatapultModel = 1060, kBarrierModel = 1067;
constexpr int kBreaking = 6;
constexpr int kGateBreakSound = 135, kGuardStoneBreakSound = 488;

bool InSiegeWorld() { return CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive); }

float T() { return g_fWorldTime; }

// The puff takes the object's place and angle but is lit plain white, not with the object's own
// light.
void Puff(int type, int subType, const OBJECT* o, float scale) {
    static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(type, o->Position, o->Angle, kWhite, subType, scale, nullptr);
}

// The body once plain, then twice in chrome: grey, then blue; the light back to white. One mesh when
// mesh >= 0, else the body with the blend mesh 0.
void ChromeBody(OBJECT* o, BmdModel* m, int mesh) {
    // A texture of -1 marks the plain pass, which keeps the object's own BlendMesh. When a single
    // mesh is asked for, ObjectMesh gets it and the blend choice below is not used.
    const auto pass = [o, m, mesh](int flags, int texture) {
        if (mesh >= 0) ObjectMesh(o, m, mesh, flags, texture);
        else m->RenderBody(flags, o->Alpha, texture < 0 ? o->BlendMesh : 0, o->BlendMeshLight, o->BlendMeshScrollU,
                           o->BlendMeshScrollV, o->HiddenMesh, texture);
    };
    pass(kTextured, -1);
    SetModelLight(m, 0.3f, 0.3f, 0.3f);
    pass(kChrome, TEXTURE_ENV_CHROME01);
    SetModelLight(m, 0.2f, 0.2f, 0.5f);
    pass(kChromeBlue, TEXTURE_ENV_CHROME01);
    SetModelLight(m, 1.0f, 1.0f, 1.0f);
}

// The stone on the attacking catapult: at its arm's rest bone, or at the throwing bone while it flies
// off; between the two it is gone.
void DrawCatapultLoad(OBJECT* o, BmdModel* m) {
    // In action 1 the stone sits at bone 12 before frame 2, is gone from 2 to 13, flies at bone 44
    // between 13 and 22, and is back at bone 12 from 22 on. So frame 10 draws nothing and frame 15
    // draws it in flight.
    const float f = o->AnimationFrame;
    int bone = -1;
    if (o->CurrentAction == 0 || f < 2.0f || f >= 22.0f) bone = 12;
    else if (o->CurrentAction == 1 && f > 13.0f && f < 22.0f) bone = 44;
    BmdModel& load = g_ModelTable[MODEL_BIG_STONE1];
    float at[3];
    // No bone for this frame, a stone model without meshes or a failed bone lookup each leave the
    // stone undrawn.
    if (bone < 0 || load.MeshCount <= 0 || !m->TransformByObjectBone(at, o, bone)) return;
    SetObjectLightFromTerrain(o, &load);
    // The stone is an entry of the shared model table, so its scale, action, origin and angle are
    // written again for each draw and stay there afterwards.
    load.Scale = 1.3f;
    load.CurrentAction = 0;
    VectorCopy(at, load.Origin);
    VectorCopy(o->Angle, load.Angle);
    if (load.BoneCount >= 1 && load.BoneCount <= MAX_BONES) {
        const float head[2] = {0.0f, 0.0f}, zero[3] = {0.0f, 0.0f, 0.0f};
        // This poses the stone at frame 0 into g_SharedBoneMatrices, so a pose left there earlier
        // is lost.
        load.AnimateBones(g_SharedBoneMatrices, 0.0f, 0.0f, 0, o->Angle, head, false, false);
        load.TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0.0f);
    }
    // The stone borrows the catapult's alpha, blending and hidden mesh, so it fades together with
    // it.
    load.RenderBody(kTextured, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                    o->HiddenMesh);
}

// A siege object grows its passes with its level (0 to 7).
void DrawSiegeObject(OBJECT* o, BmdModel* m) {
    // Levels 0 and 1 draw no mesh at all. The light is a tenth of the level, so level 3 is lit at
    // 0.3.
    const int level = o->EntryBits;
    const float l = static_cast<float>(level) / 10.0f;
    o->BlendMeshLight = l;
    SetModelLight(m, l, l, l);
    if (level >= 2) m->RenderMesh(0, kTextured, 1.0f, -1, 1.0f, 0.0f, 0.0f);
    if (level >= 3) ObjectMesh(o, m, 2, kAdditive);
    if (level >= 4) {
        // Reads back the light set above and halves it: at level 4 mesh 1 is lit at 0.2 while mesh
        // 2 had 0.4.
        SetModelLight(m, m->Light[0] * 0.5f, m->Light[1] * 0.5f, m->Light[2] * 0.5f);
        ObjectMesh(o, m, 1, kAdditive);
    }
    if (level >= 5) {
        // The scroll along U gains one whole texture width for every 10000 units of world time.
        const float u = T() * 0.0001f;
        SetModelLight(m, 0.5f, 0.5f, 0.5f);
        m->RenderMesh(3, kAdditive, o->Alpha, 3, o->BlendMeshLight, u, o->BlendMeshScrollV);
        SetModelLight(m, 0.2f, 0.2f, 0.2f);
        m->RenderMesh(4, kAdditive, o->Alpha, 3, o->BlendMeshLight, u, o->BlendMeshScrollV);
    }
}

// One texture replaces those of the whole body. The pass is additive, so the two calls for the
// barrier add their colours instead of covering each other.
void BarrierBody(OBJECT* o, BmdModel* m, int texture) {
    m->RenderBody(kAdditive, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  o->HiddenMesh, texture);
}

}  // namespace

// Answers true for any object in a siege world, including types that make nothing here.
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* /*model*/) {
    if (!object || !InSiegeWorld()) return false;
    const bool siege = IsCastleSiegeInProgress();
    switch (object->Type) {
        case 0:
            // Types 0 and 53 make the same puff at opposite times, type 0 in peace and type 53 in
            // battle. The draw of one in three thins the puffs out over the calls.
            if (!siege && Random() % 3 == 0) Puff(PARTICLE_FANTA_F, 0, object, object->Scale);
            break;
        case 53:
            if (siege && Random() % 3 == 0) Puff(PARTICLE_FANTA_F, 0, object, object->Scale);
            break;
        case 42:
            if (siege && Random() % 3 == 0) Puff(PARTICLE_SMOKE01, 21, object, object->Scale);
            break;
        case 52:
            if (!siege) Puff(32290, 6, object, object->Scale);
            break;
        case 54:
            // Picks one of two neighbouring particle types, 32288 or 32289, at even odds.
            if (!siege) Puff(32288 + Random() % 2, 0, object, 1.0f);
            break;
        case 41:
            // The blend light swings between 0.4 and 1.0.
            object->BlendMeshLight = std::sin(T() * 0.002f) * 0.3f + 0.7f;
            break;
        default:
            break;
    }
    return true;
}

bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model) {
    if (!object || !model || !InSiegeWorld()) return false;
    OBJECT* o = object;
    BmdModel* m = model;
    const bool siege = IsCastleSiegeInProgress();
    switch (o->Type) {
        case 12:
            SetModelLight(m, 1.0f, 1.0f, 1.0f);
            ObjectMesh(o, m, 0, kTextured);
            ObjectMesh(o, m, 1, kTextured, kFlagTexture);
            return true;
        case 17:
            // ScrollMesh belongs to the model, not the object, so it is set for this draw alone
            // and put back to -1; otherwise later draws of the same model would scroll too.
            m->ScrollMesh = 0;
            SetModelLight(m, 0.45f, 0.45f, 0.45f);
            // The V offset runs from 0 up to 2 and starts over: at time 2500 it is 0.5. Since
            // 10000 * 0.0002 is a whole number of texture lengths, a repeating texture shows no
            // jump.
            m->RenderBody(kTextured, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU,
                          static_cast<float>(WorldTimeInt() % 10000) * 0.0002f, o->HiddenMesh);
            m->ScrollMesh = -1;
            return true;
        case 51:
            m->ScrollMesh = 0;
            m->RenderBody(kAdditive, o->Alpha, o->BlendMesh, o->BlendMeshLight, NegatedClockMod(10000) * 0.0002f,
                          o->BlendMeshScrollV, o->HiddenMesh);
            m->ScrollMesh = -1;
            return true;
        case 66:
            SetModelLight(m, 0.1f, 0.4f, 0.6f);
            // The blend light pulses between 0.1 and 0.5.
            m->RenderBody(kChrome, o->Alpha, o->BlendMesh, std::sin(T() * 0.001f) * 0.2f + 0.3f, o->BlendMeshScrollU,
                          o->BlendMeshScrollV, o->HiddenMesh);
            return true;
        case 50: case 83: case 84: case 85:
            ObjectBody(o, m, kTextured);
            // The shadow is drawn in peace only; during a battle these types show just their body.
            if (!siege) {
                DisableAlphaBlend();
                gl.Color3f(0.0f, 0.0f, 0.0f);
                m->RenderShadow();
            }
            return true;
        case 19:
            // In battle only mesh 3 gets the chrome passes and nothing else of the statue is
            // drawn; in peace the whole body gets them.
            if (siege) {
                PushModelMatrix();
                gl.Color3f(m->Light[0], m->Light[1], m->Light[2]);
                ChromeBody(o, m, 3);
                PopModelMatrix();
            } else {
                ChromeBody(o, m, -1);
            }
            return true;
        case 61: case 62: case 63: case 64:
            // With a Skin other than 0 the wall's body is not drawn; its meshes are turned into
            // effects of type 354 instead.
            if (o->Skin != 0) m->CreateMeshEffects(0, 354, 0, o->Angle, nullptr);
            else ObjectBody(o, m, kTextured);
            return true;
        default:
            return DrawMonsterMesh(o, m);
    }
}

bool DrawMonsterMesh(OBJECT* object, BmdModel* model) {
    if (!object || !model || !InSiegeWorld()) return false;
    OBJECT* o = object;
    BmdModel* m = model;
    switch (o->Type) {
        case kGateModel:
            if (o->CurrentAction == kBreaking) {
                // Nothing in this branch tests Live, so the sound and the pieces come once only if
                // an object that is no longer live isn't drawn again. The guard stone below breaks
                // by the same rule.
                o->Live = 0;
                PlaySoundEffect(kGateBreakSound, o);
                m->CreateMeshEffects(0, 356, 0, o->Angle, nullptr);
            } else {
                ObjectBody(o, m, kTextured);
            }
            return false;
        case MODEL_GUARD_STONE:
            // In peace the stone is left undrawn but still reported as handled, so true doesn't
            // mean that something was drawn.
            if (!IsCastleSiegeInProgress()) return true;
            if (o->CurrentAction == kBreaking) {
                o->Live = 0;
                PlaySoundEffect(kGuardStoneBreakSound, o);
                m->CreateMeshEffects(0, 317, 0, o->Angle, nullptr);
                return true;
            }
            // SpawnMonster hides a stone made in peace with -2; this shows its body once a battle
            // runs.
            o->HiddenMesh = -1;
            ChromeBody(o, m, -1);
            return true;
        case MODEL_SIEGE_OBJECT:
            DrawSiegeObject(o, m);
            return true;
        case kCatapultModel:
            ObjectBody(o, m, kTextured);
            DrawCatapultLoad(o, m);
            return true;
        case kBarrierModel:
            SetModelLight(m, 0.3f, 0.3f, 1.0f);
            BarrierBody(o, m, kFirstCaustic + g_iAnimationCycle32);
            SetModelLight(m, 0.3f, 1.0f, 0.3f);
            // The second layer moves to the next texture every 100 units of world time, apart from
            // the first layer's cycle: at time 5000 it is 50 % 32 = 18, texture 30336.
            BarrierBody(o, m, kFirstCaustic + static_cast<int>(T() * 0.01f) % kCaustics);
            return true;
        default:
            return false;
    }
}

}  // namespace CastleSiegeWorld
