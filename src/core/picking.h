// Segment tests against faces and boxes for mouse picking, with the record of the nearest hit.
#pragma once
#include "core/math_3d.h"

extern float g_fCollisionDistance;  // segment parameter of the nearest hit so far (0 start, 1 end)
extern vec3_t g_vCollisionPoint;

// A box need not be axis-aligned: one corner and its three edges.
struct OBB_t {
    vec3_t StartPos;
    vec3_t XAxis;
    vec3_t YAxis;
    vec3_t ZAxis;
};

void ResetCollisionDistance();

// Front-face hit of the segment on a face of 3 or 4 vertices nearer than the recorded one.
bool RayHitsTriangle(const vec3_t start, const vec3_t end, int count, const vec3_t a, const vec3_t b,
                     const vec3_t c, const vec3_t d, const vec3_t normal, bool record);
// axis 0, 1, 2 = the plane of the two other axes; a point on an edge is outside.
bool IsPointInPolygon(float x, float y, float z, int count, const vec3_t a, const vec3_t b, const vec3_t c,
                      const vec3_t d, int axis, float normalComponent);

bool SegmentIntersectsBox(const vec3_t start, const vec3_t end, OBB_t box);
bool SegmentOverlapsBoxOnAxis(const vec3_t axis, const vec3_t start, const vec3_t end, const vec3_t corner,
                              const vec3_t edge1, const vec3_t edge2, const vec3_t edge3);

void Rotate2D(double* x, double* y, float degrees);
float FloatAbs(float a);
float FloatMin(float a, float b);
float FloatMax(float a, float b);
