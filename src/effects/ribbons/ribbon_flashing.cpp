// The flashing ribbons (type 32236): strokes that fall and strike the ground, a band on a target, bouncing sparks.
#include "effects/ribbons/ribbon_flashing.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "world/terrain_queries.h"

namespace {

constexpr int kStrikeModel = 1130;
constexpr float kPi = 3.14159265f;

bool IsFall(int s) { return (s >= 0 && s <= 3) || s == 5; }

void StartFall(RibbonTrail& r) {
    SetRibbonRun(r, 70.0f, 40, 10);
    r.TexMapping = static_cast<uint8_t>(Random() % 2);
    r.Counter = 150;
    r.TargetKey = 0;
    if (r.SubType == 2 || r.SubType == 3) {
        r.Velocity = 30.0f;
        r.Counter = 300;
        r.TexType = r.SubType == 2 ? 32230 : 32229;
    }
    if (r.SubType == 5) {
        r.TexType = TEXTURE_FLARE;
        r.MaxTails = 15;
        r.Velocity = static_cast<float>(Random() % 20 + 10);
        r.TexMapping = 2;
    } else {
        r.Angle[0] = 90.0f;
        r.Angle[1] = r.Angle[2] = 0.0f;
    }
    VectorCopy(r.Angle, r.TurningForce);
}

void StartBand(RibbonTrail& r) {
    SetRibbonRun(r, 0.0f, 30, 20);
    r.RenderBand = 1;
    r.SkillCounter = 0;
    r.TexType = 32229;
    SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
    if (!r.Target) {
        r.Live = 0;
        return;
    }
    VectorCopy(r.Target->Position, r.Position);
    VectorCopy(r.Target->Angle, r.Angle);
}

void StartSpark(RibbonTrail& r) {
    SetRibbonRun(r, static_cast<float>(Random() % 3 + 70) * kPi / 180.0f, 25, 30);
    r.SkillCounter = 25;
    SetRibbonLight(r, 0.8f, 0.8f, 1.0f);
    r.Direction[0] = 0.0f;
    r.Direction[1] = -static_cast<float>(Random() % 4 + 40);
    r.Direction[2] = 10.0f * std::sin(r.Velocity);
    r.Position[1] -= 20.0f;
    r.Position[2] += 130.0f;
    VectorCopy(r.Position, r.StartPosition);
    r.TailEnabled = 0;
    r.TexMapping = 3;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    BuildRibbonTailWithAxis(&r, m, true);
    r.NumTails = 0;
}

void ThrowSparks(RibbonTrail& r) {
    r.TailEnabled = 0;
    r.LifeTime = 0;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int j = 0; j < 3; ++j) {
        const vec3_t offset = {100.0f * static_cast<float>(j) - 100.0f, -50.0f, 0.0f};
        vec3_t p;
        RotateVector(offset, m, p);
        VectorAdd(r.Position, p, p);
        SpawnRibbon(32236, p, p, r.Angle, 6, nullptr, 40.0f, -1, 0, 0, -1, nullptr, -1);
    }
}

// Model 1130 posed for the target throws its strike effects from the vertices of its first mesh.
void MeshStrike(const RibbonTrail& r) {
    OBJECT* t = r.Target;
    BmdModel& model = g_ModelTable[kStrikeModel];
    if (model.BoneCount < 1 || model.BoneCount > MAX_BONES) return;
    model.CurrentAction = 0;
    const float head[2] = {t->HeadAngle[0], t->HeadAngle[1]};
    model.AnimateBones(g_SharedBoneMatrices, 0.0f, 0.0f, 0, t->Angle, head, false, false);
    VectorCopy(t->Position, model.Origin);
    model.TransformVertices(g_SharedBoneMatrices, t->BoundingBoxMin, t->BoundingBoxMax, nullptr, true, 0.0f);
    model.CreateMeshEffects(0, 362, r.SubType == 1 ? 1 : 0, t->Angle, t);
}

void FirstContact(RibbonTrail& r) {
    if (!r.TailEnabled || r.TargetKey == 1) return;
    if (r.SubType == 2 || r.SubType == 3 || r.SubType == 5) {
        const float colour[3] = {r.SubType == 5 ? 1.0f : 0.3f, 0.8f, r.SubType == 5 ? 0.3f : 1.0f};
        SpawnEffect(EFFECT_SHOCK_WAVE, r.Position, r.Angle, colour, 4, nullptr, -1, 0, 0, 0, 0.0f, -1);
    } else if (r.Target) {
        MeshStrike(r);
    }
}

void Fall(RibbonTrail& r) {
    if (r.SubType == 2) r.Angle[2] += static_cast<float>(Random() % 10 + 10);
    r.Velocity += 10.0f;
    if (r.TailEnabled) {
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        BuildRibbonTail(&r, m, false);
        r.Velocity += 10.0f;
    }
    mat34_t fall;
    EulerToMatrix(r.TurningForce, fall);
    const vec3_t step = {0.0f, -r.Velocity, 0.0f};
    vec3_t moved;
    RotateVector(step, fall, moved);
    VectorAdd(r.Position, moved, r.Position);
    const float h = GetTerrainHeight(r.Position[0], r.Position[1]) - static_cast<float>(r.Counter);
    if (h > r.Position[2]) {
        r.Position[2] = h;
        FirstContact(r);
        if (r.SubType == 5) {
            r.TargetKey = 1;
            r.Velocity = -20.0f;
        } else {
            r.TailEnabled = 0;
        }
        DimRibbonLight(r, 1.2f);
    }
    const float rotation = static_cast<float>(Random() % 360);
    if (r.SubType == 2 || r.SubType == 3) {
        const float cyan[3] = {0.0f, 1.0f, 1.0f};
        RibbonSprite(TEXTURE_SHINY03, r.Position, 1.6f, cyan, nullptr, rotation);
    } else {
        RibbonSprite(TEXTURE_FLARE, r.Position, r.SubType == 5 ? 2.5f : 1.0f, r.Light, nullptr, rotation);
    }
}

void Band(RibbonTrail& r) {
    if (!r.Target) {
        r.Live = 0;
        return;
    }
    r.Live = r.Target->Live;
    VectorCopy(r.Target->Position, r.Position);
    if (r.LifeTime < 15) DimRibbonLight(r, 1.3f);
}

void Spark(RibbonTrail& r) {
    r.Direction[1] += static_cast<float>(Random() % 5 - 2);
    r.Direction[2] -= 10.0f;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    vec3_t moved;
    RotateVector(r.Direction, m, moved);
    VectorAdd(r.Position, moved, r.Position);
    if (r.SkillCounter - r.LifeTime < 10) {
        SpawnParticle(32096, r.StartPosition, r.Angle, r.Light, 0, 3.0f);
        r.Width = 100.0f;
    } else {
        r.Width = 40.0f;
    }
    const float h = GetTerrainHeight(r.Position[0], r.Position[1]);
    if (h >= r.Position[2]) {
        SpawnRibbon(32134, r.Position, r.Position, r.Angle, 4, nullptr, 60.0f, -1, 0, 0, -1, nullptr, -1);
        if (r.Direction[2] <= 0.0f) r.Direction[2] = 20.0f * std::sin(r.Velocity);
        r.Position[2] = h + 5.0f;
        const float fire[3] = {r.Position[0], r.Position[1], h + 35.0f};
        SpawnParticle(32264, fire, r.Angle, r.Light, 2, 3.0f);
    }
    BuildRibbonTailWithAxis(&r, m, true);
    if (r.LifeTime < r.SkillCounter / 2) DimRibbonLight(r, 1.3f);
}

}  // namespace

void CreateFlashingRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.Width = args.Width;
    if (IsFall(r.SubType))
        StartFall(r);
    else if (r.SubType == 4)
        StartBand(r);
    else if (r.SubType == 6)
        StartSpark(r);
    else if (r.SubType == 7)
        ThrowSparks(r);
}

bool UpdateFlashingRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (IsFall(r.SubType))
        Fall(r);
    else if (r.SubType == 4)
        Band(r);
    else if (r.SubType == 6)
        Spark(r);
    return true;
}
