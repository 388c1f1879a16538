// The mesh passes the world modules draw their objects and monsters with.
#pragma once

#include <cstdint>

#include "assets/bmd_model.h"
#include "core/scene_state.h"
#include "data/object_records.h"

// The whole body with the object's own alpha, blend mesh, light, scrolls and hidden mesh.
inline void ObjectBody(const OBJECT* o, BmdModel* m, int flags) {
    m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  o->HiddenMesh);
}

// One mesh with the object's own values; the texture as given.
inline void ObjectMesh(const OBJECT* o, BmdModel* m, int mesh, int flags, int texture = -1) {
    m->RenderMesh(mesh, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                  texture);
}

inline void SetModelLight(BmdModel* m, float r, float g, float b) { m->Light[0] = r, m->Light[1] = g, m->Light[2] = b; }

// The frame clock run backwards and wrapped at the period: from -(period - 1) to 0.
inline float NegatedClockMod(int32_t period) {
    return static_cast<float>(-WorldTimeInt() % period);
}
