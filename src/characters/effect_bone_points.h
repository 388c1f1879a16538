// The world point of a local offset on one of an object's own bones, scaled by the object, and the
// sprite, particle and effect shorthands of the character effect renderers placed there.
#pragma once

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "data/object_records.h"

namespace bonefx {

// False for a bone the model does not have.
inline bool Point(const OBJECT* o, const BmdModel* m, int bone, const float offset[3], float out[3]) {
    if (!o || !m || bone < 0 || bone >= m->BoneCount || bone >= MAX_BONES) return false;
    const float(*b)[4] = o->BoneTransform ? o->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    for (int r = 0; r < 3; ++r)
        out[r] = (b[r][0] * offset[0] + b[r][1] * offset[1] + b[r][2] * offset[2] + b[r][3]) * o->Scale +
                 o->Position[r];
    return true;
}

inline bool Point(const OBJECT* o, const BmdModel* m, int bone, float out[3]) {
    static const float zero[3] = {0, 0, 0};
    return Point(o, m, bone, zero, out);
}

inline void Sprite(int texture, const float at[3], float scale, const float colour[3], OBJECT* owner,
                   float rotation = 0.0f, int mode = 0) {
    CreateBillboardSprite(texture, at, scale, colour, owner, rotation, mode);
}

inline void Particle(int texture, const float at[3], const float angle[3], const float colour[3], int subType,
                     float scale, OBJECT* owner = nullptr) {
    SpawnParticle(texture, at, angle, colour, subType, scale, owner);
}

inline void Effect(int type, const float at[3], const float angle[3], const float colour[3], int subType,
                   OBJECT* owner = nullptr, float scale = 0.0f) {
    SpawnEffect(type, at, angle, colour, subType, owner, -1, 0, 0, 0, scale, -1);
}

// A ribbon with the small arguments a ribbon takes by default.
inline void Ribbon(int type, const float from[3], const float to[3], const float angle[3], int subType, OBJECT* target,
                   float width, int16_t key = -1, uint16_t skill = 0, uint8_t serial = 0, int link = -1,
                   const float* colour = nullptr) {
    SpawnRibbon(type, from, to, angle, subType, target, width, key, skill, serial, link, colour, -1);
}

}  // namespace bonefx
