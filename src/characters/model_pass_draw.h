// The shorthands of the model-specific passes: one draw's object and model, its body and mesh passes,
// bone positions and the sprites and particles queued at bones.
#pragma once

#include <cmath>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/one_of.h"
#include "platform/gl_api.h"
#include "core/scene_state.h"
#include "data/object_records.h"

namespace modelpass {

// The field the effect pool keeps an object's life time in.
inline int32_t& ObjectLifeTime(OBJECT* o) { return o->UserInt2; }
// The skill value an effect was made with.
inline uint16_t& ObjectSkillValue(OBJECT* o) { return o->UserWord1; }
// The animation step, in the slot effects and world objects keep it in.
inline float& ObjectAnimationStep(OBJECT* o) { return o->UserFloat1; }
// The stage of a staged effect model.
inline uint8_t& ObjectStage(OBJECT* o) { return o->UserByte7; }
// The scratch bytes and the anchor of single monster and NPC types.
inline uint8_t& ObjectScratchFlag(OBJECT* o) { return o->UserByte6; }
inline uint8_t& ObjectBurstCounter(OBJECT* o) { return o->UserByte5; }
inline float* ObjectAnchor(OBJECT* o) { return o->UserVector2; }

inline float S(float k) { return std::sin(g_fWorldTime * k); }

// The object and model of one draw with the shorthands of its passes.
struct ModelPassDraw {
    OBJECT* o;
    BmdModel* m;
    // Bone points are scaled and moved to the model's place: the bones were made in model space.
    // Models posed without translate carry their place in the bones, and their points are not moved.
    bool world = true;

    void Light(float r, float g, float b) const { m->Light[0] = r, m->Light[1] = g, m->Light[2] = b; }
    void ScaleLight(float r, float g, float b) const { m->Light[0] *= r, m->Light[1] *= g, m->Light[2] *= b; }
    void ColourFromLight() const { gl.Color3f(m->Light[0], m->Light[1], m->Light[2]); }
    bool LightIsWhite() const { return m->Light[0] == 1.0f && m->Light[1] == 1.0f && m->Light[2] == 1.0f; }
    void Body(int flags, float alpha, int blend, float blendLight, int hidden, int texture = -1) const {
        m->RenderBody(flags, alpha, blend, blendLight, o->BlendMeshScrollU, o->BlendMeshScrollV, hidden, texture);
    }
    // The body with the object's values.
    void Body(int flags, int texture = -1) const {
        Body(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->HiddenMesh, texture);
    }
    void Mesh(int n, int flags, float alpha, int blend, float blendLight, int texture = -1) const {
        m->RenderMesh(n, flags, alpha, blend, blendLight, o->BlendMeshScrollU, o->BlendMeshScrollV, texture);
    }
    void Mesh(int n, int flags) const { Mesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight); }

    // The world position of a local offset on a bone of the shared bone matrices; false for a bone
    // the model does not have.
    bool Bone(int bone, const float offset[3], float out[3]) const {
        if (bone < 0 || bone >= m->BoneCount || bone >= MAX_BONES) return false;
        m->TransformPosition(g_SharedBoneMatrices[bone], offset, out, world);
        return true;
    }
    // The world position (or the model-space one) of a local offset on a bone of the object's own
    // matrices (the shared ones when it has none).
    bool OwnBone(int bone, const float offset[3], float out[3], bool world = true) const {
        if (bone < 0 || bone >= m->BoneCount || bone >= MAX_BONES) return false;
        const float(*matrix)[4] = o->BoneTransform ? o->BoneTransform[bone] : g_SharedBoneMatrices[bone];
        m->TransformPosition(matrix, offset, out, world);
        return true;
    }
    // The bone's point scaled and moved to the object's position (offset null: the bone itself).
    bool ObjectBone(int bone, const float* offset, float out[3]) const {
        return m->TransformByObjectBone(out, o, bone, offset);
    }
    // The same, or the object's position for a bone the model does not have.
    void BonePointOrFeet(int bone, const float* offset, float out[3]) const {
        for (int k = 0; k < 3; ++k) out[k] = o->Position[k];
        m->TransformByObjectBone(out, o, bone, offset);
    }
    void Sprite(int texture, int bone, const float offset[3], float scale, const float colour[3],
                float rotation = 0.0f, int mode = 0) const {
        float p[3];
        if (Bone(bone, offset, p)) CreateBillboardSprite(texture, p, scale, colour, o, rotation, mode);
    }
    void Sprites(int texture, std::initializer_list<int> bones, float scale, const float colour[3],
                 float rotation = 0.0f, int mode = 0) const {
        static const float zero[3] = {0, 0, 0};
        for (int b : bones) Sprite(texture, b, zero, scale, colour, rotation, mode);
    }
    void Particles(int texture, std::initializer_list<int> bones, int subType, float scale,
                   const float colour[3]) const {
        static const float zero[3] = {0, 0, 0};
        for (int b : bones) {
            float p[3];
            if (Bone(b, zero, p)) SpawnParticle(texture, p, o->Angle, colour, subType, scale, o);
        }
    }
};

}  // namespace modelpass
