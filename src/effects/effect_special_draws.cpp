// The effect types drawn with work of their own: bone glows, boss swords, flame streams, owner marks.
#include "effects/effect_special_draws.h"

#include <cmath>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "characters/passes/part_render.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/upcalls.h"

namespace {

// The world position of a bone of the object's model; false when the model lacks the bone.
bool ObjectBone(OBJECT* object, int bone, float out[3]) {
    if (!object) return false;
    BmdModel* model = GetModel(object->Type);
    // Callers take bone numbers from fixed tables that a given model need not satisfy, so the
    // range is checked here. On failure out is left unwritten and must not be used.
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return false;
    model->TransformByObjectBone(out, object, bone);
    return true;
}

// Draws one square decal. Additive blending is switched on for this draw and off again after it,
// so a caller must set its own blend state for whatever it draws next.
void TerrainDecal(int texture, float x, float y, float size, const float* colour, float rotation, float alpha) {
    EnableAdditiveBlend();
    RenderTerrainAlphaBitmap(texture, x, y, size, size, colour, rotation, alpha, 5.0f);
    DisableAlphaBlend();
}

// Sprite rows of the boss swords: texture, scale, colour index, bones for 542..546.
struct SwordGlow {
    int texture;
    float scale;
    bool red;
    // Indexed by type minus 542: for type 544 the index is 2, and the first row puts its glow at
    // bone 1.
    int bones[5];
};
const SwordGlow kSwordGlows[] = {
    {TEXTURE_FLARE01_RED, 1.3f, true, {2, 9, 1, 3, 10}},  {TEXTURE_FLARE01_RED, 1.3f, true, {3, 10, 2, 10, 11}},
    {TEXTURE_FLARE01, 1.5f, false, {13, 13, 3, 4, 1}},   {TEXTURE_FLARE01, 1.5f, false, {12, 6, 4, 12, 2}},
    {TEXTURE_FLARE01, 1.5f, false, {5, 1, 5, 2, 3}},     {TEXTURE_FLARE01, 1.5f, false, {6, 7, 6, 9, 4}},
    {TEXTURE_FLARE01, 1.5f, false, {1, 2, 12, 5, 5}},    {TEXTURE_FLARE01, 1.5f, false, {8, 4, 8, 7, 6}},
    {TEXTURE_FLARE01, 1.5f, false, {9, 3, 9, 6, 7}},     {TEXTURE_FLARE01, 1.0f, false, {10, 11, 10, 8, 8}},
    {TEXTURE_FLARE01, 1.0f, false, {4, 8, 7, 1, 9}},
};
// Uses the same index as the glow table, so 542 gives bone 4 and 546 gives bone 6. It is read only
// when the sword is attached to an owner.
const int kSwordHoldingBone[5] = {4, 2, 8, 10, 6};

}  // namespace

void RenderSummonStormBones(OBJECT* o) {
    BmdModel* model = GetModel(o->Type);
    // The lower bound also protects the modulo further down, since Random() % BoneCount needs a
    // count of at least 1.
    if (!model || model->BoneCount < 1 || model->BoneCount > MAX_BONES) return;
    const float head[2] = {EffectSecondAngle(o)[0], EffectSecondAngle(o)[1]};
    model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                        head, false, false);
    const float blue[3] = {0.2f, 0.3f, 1.0f};
    for (int bone = 54; bone <= 59; ++bone) {
        float p[3];
        if (ObjectBone(o, bone, p)) CreateBillboardSprite(32119, p, o->Scale * 0.3f, blue, nullptr, 0.0f, 0);
    }
    // The glows above are made at every draw, the particles at about one draw in five. Their bone
    // is picked from the whole model, not just from the glowing ones.
    if (Random() % 5 != 0) return;
    float p[3];
    if (!ObjectBone(o, Random() % model->BoneCount, p)) return;
    const float smoke[3] = {0.6f, 0.5f, 0.9f};
    const float water[3] = {0.7f, 0.7f, 1.0f};
    SpawnParticle(32101, p, o->Angle, smoke, 57, 2.0f, nullptr);
    SpawnParticle(32300, p, o->Angle, water, 1, 1.0f, nullptr);
}

void RenderBossSwordGlow(OBJECT* o) {
    if (EffectLifeTime(o) > 24) return;
    // Sub-type 0 has a fixed colour and flickers slightly in size: the roll of 0 to 9 gives scales
    // from 3.0 to 3.099. Sub-type 1 takes its colour from the effect with red and green halved, so
    // white light gives (0.5, 0.5, 1). Other sub-types draw nothing.
    if (o->Skin == 0) {
        const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 65.0f};
        const float c[3] = {0.5f, 0.5f, 1.0f};
        CreateBillboardSprite(32280, p, 3.0f + 0.011f * static_cast<float>(Random() % 10), c, nullptr, 0.0f, 0);
    } else if (o->Skin == 1) {
        const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
        const float c[3] = {0.5f * o->Light[0], 0.5f * o->Light[1], o->Light[2]};
        CreateBillboardSprite(TEXTURE_FLARE01, p, o->Scale, c, nullptr, 0.0f, 0);
    }
}

void RenderOwnerBoneGlow(OBJECT* o) {
    if (o->Skin != 0 || !o->Owner || o->Owner->Type != MODEL_PLAYER) return;
    BmdModel* model = GetModel(o->Owner->Type);
    if (!model) return;
    // The absolute sine runs from 0 to 1, so l runs from 0.1 to 0.6 and the glow never goes fully
    // dark. At the peak the colour is (0.42, 0.18, 0.54). One pulse takes about 3142 units of
    // world time.
    const float l = (std::fabs(std::sin(g_fWorldTime * 0.001f)) + 0.2f) * 0.5f;
    const float c[3] = {0.7f * l, 0.3f * l, 0.9f * l};
    for (int bone = 0; bone < model->BoneCount && bone < MAX_BONES; ++bone) {
        float p[3];
        if (ObjectBone(o->Owner, bone, p)) CreateBillboardSprite(TEXTURE_FLARE01, p, 1.8f, c, o, 0.0f, 0);
    }
}

void RenderEffectModel322(OBJECT* o) {
    BmdModel* model = GetModel(o->Type);
    if (!model) return;
    // A bone count out of range skips the animation only; the model is still drawn below.
    if (model->BoneCount >= 1 && model->BoneCount <= MAX_BONES) {
        const float head[2] = {EffectSecondAngle(o)[0], EffectSecondAngle(o)[1]};
        model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                            head, false, false);
    }
    o->BlendMeshLight = 1.0f;
    // A life time of 20 gives the effect's full light and 10 gives half; above 20 the light is
    // raised, so 30 gives 1.5 times. The product goes into a local, because scaling the effect's
    // own Light would compound from draw to draw.
    const float k = static_cast<float>(EffectLifeTime(o)) * 0.05f;
    const float light[3] = {o->Light[0] * k, o->Light[1] * k, o->Light[2] * k};
    RenderPartObject(o, o->Type, nullptr, light, 1.0f, 0, 0, 0, true, true, true, 0, 66);
}

void RenderHeldFlameBlade(OBJECT* o) {
    constexpr int kHoldingBone = 33;
    if (o->Skin != 0 || !o->Owner) return;
    OBJECT* owner = o->Owner;
    BmdModel* ownerModel = GetModel(owner->Type);
    BmdModel* model = GetModel(o->Type);
    if (!ownerModel || !model || kHoldingBone >= ownerModel->BoneCount) return;
    // Without matrices of its own the owner is read from the shared array, which must then still
    // hold the owner's pose. This has to come before AnimateBones below, which overwrites that
    // array with the blade's pose.
    const float(*matrix)[4] = owner->BoneTransform ? owner->BoneTransform[kHoldingBone] : g_SharedBoneMatrices[kHoldingBone];
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    float local[3];
    ownerModel->RotateByBoneMatrix(matrix, zero, local);
    // The origin is taken from the owner and not from the effect's Position, so the blade follows
    // the owner at each draw.
    for (int c = 0; c < 3; ++c) model->Origin[c] = local[c] + owner->Position[c];
    // Written into the effect itself and passed to AnimateBones, so the blade is posed without a
    // turn of its own.
    o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
    if (model->BoneCount >= 1 && model->BoneCount <= MAX_BONES) {
        const float head[2] = {0.0f, 0.0f};
        model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                            head, false, false);
        model->TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0.0f);
    }
    SetObjectLightFromTerrain(o, model);
    // Scale is a field of the model, which other objects of the type may use too, so it is set
    // again before the meshes are drawn.
    model->Scale = o->Scale;
    model->RenderMesh(0, 66, o->Alpha, 0, o->Alpha, o->BlendMeshScrollU, o->BlendMeshScrollV);
    // The second mesh's texture steps down a four-row strip.
    const float v = static_cast<float>((static_cast<int>(g_fWorldTime * 0.05f) % 16) / 4) * 0.25f;
    // The row advances every 80 units of world time and starts over after 320. At time 200 the
    // steps are 10, then 10 / 4 = 2, then v = 0.5.
    model->RenderMesh(1, 66, o->Alpha, 1, o->Alpha, o->BlendMeshScrollU, v);
}

void RenderBossSword(OBJECT* o) {
    const int index = o->Type - 542;
    if (index < 0 || index > 4) return;
    BmdModel* model = GetModel(o->Type);
    if (!model) return;
    const bool withBones = model->BoneCount >= 1 && model->BoneCount <= MAX_BONES;
    // Three floats for each bone, viewed below as rows of x, y and z; 14 bones take 42 floats.
    // Without usable bones the buffer is empty, and the function returns before the glows would
    // read it.
    std::vector<float> positions(withBones ? static_cast<size_t>(model->BoneCount) * 3 : 0, 0.0f);
    float (*bones)[3] = reinterpret_cast<float (*)[3]>(positions.data());
    // Variant 1 with an owner takes the bone positions from the owner's holding bone. Otherwise
    // the sword is posed as an object of its own. Both ways fill the same array, so the glow loop
    // need not know which one ran.
    if (EffectRenderVariant(o) == 1 && o->Owner) {
        float holding[3];
        if (withBones) model->GetAttachedBonePositions(o->Owner, kSwordHoldingBone[index], holding, bones);
    } else {
        PrepareObjectModel(o, false, 0, 0);
        if (withBones) model->GetAllBonePositions(bones, o);
    }
    model->Light[0] = model->Light[1] = model->Light[2] = 1.0f;
    model->RenderMesh(0, 2, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    model->RenderMesh(1, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    // Model light applies to the meshes drawn after it is set, so the first two must come before
    // this change to blue. They have also used the effect's alpha by now, while the third is drawn
    // at 1.
    model->Light[0] = model->Light[1] = 0.2f;
    model->Light[2] = 1.0f;
    o->Alpha = 1.0f;
    model->RenderMesh(2, 66, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV);
    // Sub-type 20 shows the bare sword without glows.
    if (o->Skin == 20 || !withBones) return;
    const float red[3] = {1.0f, 0.4f, 0.1f};
    const float blue[3] = {0.3f, 0.3f, 1.0f};
    for (const SwordGlow& g : kSwordGlows) {
        const int bone = g.bones[index];
        // A model with fewer bones than the table names shows the glows it has.
        if (bone >= model->BoneCount) continue;
        CreateBillboardSprite(g.texture, bones[bone], g.scale, g.red ? red : blue, o, 0.0f, 0);
    }
}

void RenderFlameStream(OBJECT* o) {
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    const float* velocity = EffectVelocity(o);
    const bool siege = IsCastleSiegeInProgress();
    // The first glow sits on the effect itself. With a velocity of (10, 0, 0) the twenty glows lie
    // at offsets 0, 10 and so on up to 190.
    for (int step = 0; step < 20; ++step) {
        if (o->Skin == 1) {
            // The angle is kept in the effect, so it turns both along the stream and from draw to
            // draw; a full stream takes 2.0 off it.
            o->Angle[2] -= 0.1f;
            o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
            CreateBillboardSprite(32072, p, o->Scale, o->Light, o, o->Angle[2], 0);
            // Light is white for the glow and dark red from here on, for the decal and for the
            // terrain light at the end of the step. The next step therefore has to set white
            // again.
            o->Light[0] = 0.2f, o->Light[1] = 0.0f, o->Light[2] = 0.0f;
            TerrainDecal(32101, p[0], p[1], 4.0f, o->Light, -o->Angle[2], 1.0f);
        } else if (o->Skin == 2) {
            o->Light[0] = 0.0f, o->Light[1] = 0.2f, o->Light[2] = 1.0f;
            o->Angle[2] -= 0.1f;
            CreateBillboardSprite(32072, p, o->Scale, o->Light, o, o->Angle[2], 0);
        } else {
            CreateBillboardSprite(32049, p, o->Scale, o->Light, o, 0.0f, 0);
        }
        for (int c = 0; c < 3; ++c) p[c] += velocity[c];
        // The test follows the move, so the first glow is drawn whatever tile it stands on. The
        // stopping tile gets neither a glow nor terrain light.
        if (siege && (GetTerrainAttributeAt(p[0], p[1]) & 0x100)) break;
        AddTerrainLight(p[0], p[1], o->Light, 2, g_TerrainFrameLight);
    }
}

void RenderOwnerBoneMarks(OBJECT* o) {
    if (!o->Owner) return;
    // The factor is applied to the stored light at every draw, so it compounds: twenty draws at
    // 1.035 nearly double the light. At a life time of 35 or more the light shrinks instead, by
    // the exact inverse.
    const float f = EffectLifeTime(o) >= 35 ? 1.0f / 1.035f : 1.035f;
    for (float& c : o->Light) c *= f;
    static const int kBones[14] = {20, 20, 19, 18, 17, 2, 35, 26, 36, 27, 37, 28, 39, 30};
    // Paired with kBones by position: entry 2 draws at bone 19 with 0.6 of the effect's scale. The
    // two lists must stay the same length and order.
    static const float kFactors[14] = {1.5f, 1.5f, 0.6f, 1.1f, 0.9f, 0.8f, 0.6f, 0.6f, 0.8f, 0.8f, 0.8f, 0.8f, 0.7f, 0.7f};
    for (int i = 0; i < 14; ++i) {
        float p[3];
        if (ObjectBone(o->Owner, kBones[i], p))
            CreateBillboardSprite(32378, p, o->Scale * kFactors[i], o->Light, o->Owner, 0.0f, 0);
    }
}

void RenderRedFlareMarks(OBJECT* o) {
    // Pulses between 0.2 and 0.7. Sub-types 3 and 4 replace it with a brightness that follows the
    // life time, so 50 gives 0.5.
    float k = (std::sin(g_fWorldTime * 0.0005f) + 1.0f) * 0.25f + 0.2f;
    float size = 3.5f;
    if (o->Skin == 3 || o->Skin == 4) {
        size = o->Scale;
        k = static_cast<float>(EffectLifeTime(o)) * 0.01f;
    }
    const float colour[3] = {k, k, k};
    // Sub-type 4 lies at the effect's own place and needs no owner, so it is handled before the
    // owner test. Its decal is drawn twice with additive blending, which adds the colour twice.
    if (o->Skin == 4) {
        for (int i = 0; i < 2; ++i)
            TerrainDecal(TEXTURE_FLARE01_RED, o->Position[0], o->Position[1], size, colour, o->Angle[0], o->Alpha);
        return;
    }
    if ((o->Skin != 0 && o->Skin != 3) || !o->Owner) return;
    OBJECT* owner = o->Owner;
    const int decals = o->Skin == 0 ? 2 : 1;
    for (int i = 0; i < decals; ++i)
        TerrainDecal(TEXTURE_FLARE01_RED, owner->Position[0], owner->Position[1], size, colour, o->Angle[0], o->Alpha);
    if (o->Skin != 0) return;
    static const int kBones[17] = {12, 17, 5, 10, 36, 27, 37, 28, 11, 35, 2, 3, 36, 20, 27, 4, 26};
    for (int i = 0; i < 17; ++i) {
        // Moves the effect itself onto the owner; the sprites take their places from the bones
        // instead.
        for (int c = 0; c < 3; ++c) o->Position[c] = owner->Position[c];
        // The groups go by place in kBones, not by bone number. The first three entries pulse from
        // 0.2 to 0.7, the listed ones from 0.5 to 1.0 at half the speed, and the rest from 0.3 to
        // 0.9.
        float c;
        if (i <= 2)
            c = (std::sin(g_fWorldTime * 0.01f) + 1.0f) * 0.25f + 0.2f;
        else if (i == 5 || i == 7 || i == 8 || i == 9 || i == 12 || i == 14 || i == 15 || i == 16)
            c = (std::sin(g_fWorldTime * 0.005f) + 1.0f) * 0.25f + 0.5f;
        else
            c = (std::sin(g_fWorldTime * 0.01f) + 1.0f) * 0.3f + 0.3f;
        const float light[3] = {c, c, c};
        float p[3];
        if (ObjectBone(owner, kBones[i], p)) CreateBillboardSprite(TEXTURE_FLARE01_RED, p, 1.5f, light, o, 0.0f, 0);
    }
}
