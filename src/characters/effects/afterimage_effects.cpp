// Afterimages, ghost copies, bone glows, the guild mark quad and the aura effect.
#include "characters/effects/afterimage_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "characters/model_pass_draw.h"
#include "characters/passes/part_render.h"
#include "core/draw_2d.h"
#include "core/math_3d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "world/world_objects.h"

namespace {

constexpr int kGuildMarkTexture = 31766;
constexpr int kGuildMarkBone = 26;
constexpr int kLongArmour = 5253;
constexpr int kPairGlowTexture = 32116;
constexpr float kAuraPeriod = 5000.0f;

// The frames of the object's current action; 0 for an action the model does not have.
int ActionFrames(const OBJECT* o) {
    const BmdModel* m = GetModel(o->Type);
    if (!m || !m->Actions || o->CurrentAction >= m->ActionCount) return 0;
    return m->Actions[o->CurrentAction].KeyCount;
}

void DrawGhostPart(CHARACTER* c, CharacterPart* part, bool drawFlag, bool highlight) {
    OBJECT* o = &c->Object;
    PrepareObjectModelSimple(o, drawFlag, highlight);
    RenderPartObject(o, part->Type, part, c->LightColour, o->Alpha, part->Level * 8, part->Option1, part->ExtOption,
                     false, false, drawFlag, highlight ? 1 : 0, 0x2);
}

}  // namespace

void RenderObjectAfterimage(OBJECT* o, bool drawFlag, bool highlight) {
    if (!o) return;
    const float f = o->AnimationFrame;
    const struct {
        float lag, alpha;
    } copies[] = {{1.4f, 0.2f}, {0.7f, 0.6f}};
    for (const auto& k : copies) {
        if (f - k.lag <= 0.0f) continue;
        o->Alpha = k.alpha;
        o->AnimationFrame = f - k.lag;
        RenderWorldObject(o, drawFlag, highlight, 0);
    }
    o->Alpha = 1.0f;
    o->AnimationFrame = f;
    RenderWorldObject(o, drawFlag, highlight, 0);
}

void RenderCharacterGhosts(CHARACTER* c, CharacterPart* part, bool drawFlag, bool highlight, float lag1,
                           float lag2) {
    if (!c || !part) return;
    OBJECT* o = &c->Object;
    const float e = o->AnimationFrame;
    float p[3];
    VectorCopy(o->Position, p);
    // An action without frames has no line to lay the copies on: only the part itself is drawn.
    const int n = ActionFrames(o);
    const struct {
        float lag, alpha;
    } copies[] = {{lag1, 0.3f}, {lag2, 0.5f}};
    for (const auto& k : copies) {
        const float frame = e - k.lag;
        if (n <= 0 || frame <= 0.0f) continue;
        o->Alpha = k.alpha;
        o->AnimationFrame = frame;
        float along[3];
        VectorSubtract(p, o->UserVector3, along);
        VectorMultiplyAdd(o->UserVector3, frame / static_cast<float>(n), along, o->Position);
        DrawGhostPart(c, part, drawFlag, highlight);
    }
    VectorCopy(p, o->Position);
    o->Alpha = 1.0f;
    o->AnimationFrame = e;
    DrawGhostPart(c, part, drawFlag, highlight);
}

int CreateBoneSprite(BmdModel* model, int texture, int bone, float scale, const float colour[3], OBJECT* owner) {
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return -1;
    static const float origin[3] = {0.0f, 0.0f, 0.0f};
    float p[3];
    model->TransformPosition(g_SharedBoneMatrices[bone], origin, p, true);
    return CreateBillboardSprite(texture, p, scale, colour, owner, 0.0f, 0);
}

void RenderBonePairGlow(OBJECT* o, int boneA, int boneB, float scale) {
    if (!o) return;
    const modelpass::ModelPassDraw d{o, GetModel(o->Type)};
    if (!d.m) return;
    const float x = std::sin(g_fWorldTime * 0.002f) * 0.3f + 0.8f;
    const float colour[3] = {x, x, x};
    const float offsetA[3] = {5.0f, 0.0f, 0.0f}, offsetB[3] = {-5.0f, 0.0f, 0.0f};
    float p[3];
    if (d.OwnBone(boneA, offsetA, p)) CreateBillboardSprite(kPairGlowTexture, p, scale, colour, nullptr, 0.0f, 0);
    if (d.OwnBone(boneB, offsetB, p)) {
        CreateBillboardSprite(kPairGlowTexture, p, scale, colour, nullptr, 0.0f, 0);
        VectorCopy(p, o->BonePoints[0]);
    }
}

void RenderBoneGlow(OBJECT* o, int texture, float scale, int bone, float x, float y, float z) {
    if (!o) return;
    const modelpass::ModelPassDraw d{o, GetModel(o->Type)};
    if (!d.m) return;
    const float e = std::sin(g_fWorldTime * 0.002f) * 0.3f + 0.7f;
    const float colour[3] = {e, 0.6f * e, 0.4f * e};
    const float offset[3] = {x, y, z};
    float p[3];
    if (d.OwnBone(bone, offset, p)) CreateBillboardSprite(texture, p, scale, colour, o, 0.0f, 0);
}

void RenderGuildMarkQuad(OBJECT* o, int armourType, const float offset[3]) {
    if (!o) return;
    const BmdModel* m = GetModel(o->Type);
    if (!m || kGuildMarkBone >= m->BoneCount) return;
    EnableAlphaBlend(true);
    EnableCullFace();
    gl.Color3f(1.0f, 1.0f, 1.0f);
    BindTexture(kGuildMarkTexture);
    gl.PushMatrix();
    const float angles[3] = {o->Angle[0] + 80.0f, o->Angle[1] + 45.0f, o->Angle[2] + 135.0f};
    float r[3][4];
    EulerToMatrix(angles, r);
    const float own[3] = {20.0f, -5.0f, armourType == kLongArmour ? -18.0f : -10.0f};
    const float* t = offset ? offset : own;
    for (int k = 0; k < 3; ++k) r[k][3] = t[k];
    const float(*bone)[4] = o->BoneTransform ? o->BoneTransform[kGuildMarkBone] : g_SharedBoneMatrices[kGuildMarkBone];
    float mark[3][4];
    ConcatTransforms(bone, r, mark);
    gl.Translatef(o->Position[0], o->Position[1], o->Position[2]);
    RenderQuad3D(5.0f, 7.0f, mark);
    gl.PopMatrix();
    DisableCullFace();
}

void RenewAuraEffect(CHARACTER* c) {
    if (!c || c->AuraEffect != 1) return;
    if (c->LastAuraTime != 0.0f && g_fWorldTime - c->LastAuraTime <= kAuraPeriod) return;
    OBJECT* o = &c->Object;
    SpawnEffect(EFFECT_GUILD_EMBLEM, o->Position, o->Angle, o->Light, 0, o, -1, 0, 0, 0, 0.0f, -1);
    c->LastAuraTime = g_fWorldTime;
}
