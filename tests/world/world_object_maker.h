// Test helper: a live world object of a type at a place, at rest there, as the object file would make it.
#pragma once

#include "data/object_records.h"
#include "world/world_objects.h"

inline OBJECT MakeWorldObject(int type, float x = 5000, float y = 5000, float angle = 0) {
    OBJECT o;
    o.Live = 1;
    o.Type = type;
    o.Alpha = o.AlphaTarget = 1.0f;
    o.Scale = 1.0f;
    o.HiddenMesh = o.BlendMesh = -1;
    ObjectAnimationSpeed(&o) = 0.5f;
    o.Position[0] = x, o.Position[1] = y;
    ObjectInitialPosition(&o)[0] = x, ObjectInitialPosition(&o)[1] = y;
    o.Angle[2] = ObjectInitialAngle(&o)[2] = angle;
    return o;
}
