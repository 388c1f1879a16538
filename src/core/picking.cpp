// Segment tests against faces and boxes for mouse picking, with the record of the nearest hit.
#include "core/picking.h"

#include <cmath>
#include <initializer_list>

// Tests pick segments against faces and boxes and keeps the nearest face hit in two shared
// globals. RayHitsTriangle intersects the face's plane, rejects what lies farther than the record,
// then has IsPointInPolygon decide in 2D. The box test uses neither global. A new pick needs
// ResetCollisionDistance first, or an older, nearer hit would reject its faces.
float g_fCollisionDistance = 9999999.0f;
vec3_t g_vCollisionPoint = {0, 0, 0};

void ResetCollisionDistance() { g_fCollisionDistance = 9999999.0f; }

float FloatAbs(float a) { return a < 0 ? -a : a; }
float FloatMin(float a, float b) { return a > b ? b : a; }
float FloatMax(float a, float b) { return a > b ? a : b; }

namespace {

// Inclusive: v lies between the two ends whatever their order.
bool Between(float v, float e0, float e1) { return v >= FloatMin(e0, e1) && v <= FloatMax(e0, e1); }

}  // namespace

// Each edge p to q must give a cross product e of strictly the sign opposite to normalComponent.
// On axis 2, the counter-clockwise unit square around (0.5, 0.5) gives e = -0.5 for the edge (0,
// 1) to (0, 0), which passes with a normal along +z.
bool IsPointInPolygon(float x, float y, float z, int count, const vec3_t a, const vec3_t b, const vec3_t c,
                      const vec3_t d, int axis, float normalComponent) {
    const float* v[4] = {a, b, c, d};
    if (count < 3) return false;
    if (count > 4) count = 4;
    const float* p = v[count - 1];
    for (int i = 0; i < count; ++i) {
        const float* q = v[i];
        float e;
        if (axis == 0)
            e = (q[1] - y) * (p[2] - z) - (p[1] - y) * (q[2] - z);
        else if (axis == 1)
            e = (q[2] - z) * (p[0] - x) - (p[2] - z) * (q[0] - x);
        else
            e = (q[0] - x) * (p[1] - y) - (p[0] - x) * (q[1] - y);
        if (normalComponent > 0 ? !(e < 0) : !(e > 0)) return false;
        p = q;
    }
    return true;
}

bool RayHitsTriangle(const vec3_t start, const vec3_t end, int count, const vec3_t a, const vec3_t b,
                     const vec3_t c, const vec3_t d, const vec3_t n, bool record) {
    vec3_t dir;
    VectorSubtract(end, start, dir);
    float den = DotProduct(dir, n);
    // Drops faces seen from behind or edge-on, which also keeps the division below from a zero
    // den.
    if (den >= 0) return false;

    // From z 10 to z 0 against the plane z 4, t is 0.6. A t equal to the record still passes, so
    // the later of two equal hits is kept.
    float t = -(DotProduct(start, n) - DotProduct(a, n)) / den;
    if (t < 0 || t > g_fCollisionDistance) return false;

    vec3_t h;
    VectorMultiplyAdd(start, t, dir, h);

    // The hit must lie within the segment's extent on the two axes it runs along most.
    float ax = FloatAbs(dir[0]), ay = FloatAbs(dir[1]), az = FloatAbs(dir[2]);
    // The axis of least travel is skipped because its range can be so narrow that rounding in h
    // would reject a true hit.
    int flat = (ax <= ay && ax <= az) ? 0 : (ay <= az ? 1 : 2);
    for (int i = 0; i < 3; ++i)
        if (i != flat && !Between(h[i], start[i], end[i])) return false;

    // A unit normal has a component of at least 0.577, so one axis qualifies and the face keeps an
    // area when that axis is dropped.
    int axis = FloatAbs(n[0]) >= 0.5f ? 0 : (FloatAbs(n[1]) >= 0.5f ? 1 : 2);
    if (!IsPointInPolygon(h[0], h[1], h[2], count, a, b, c, d, axis, n[axis])) return false;

    if (record) {
        g_fCollisionDistance = t;
        VectorCopy(h, g_vCollisionPoint);
    }
    return true;
}

bool SegmentOverlapsBoxOnAxis(const vec3_t axis, const vec3_t start, const vec3_t end, const vec3_t corner,
                              const vec3_t e1, const vec3_t e2, const vec3_t e3) {
    float s0 = DotProduct(axis, start), s1 = DotProduct(axis, end);
    float segLow = FloatMin(s0, s1), segHigh = FloatMax(s0, s1);

    float c = DotProduct(axis, corner);
    float p1 = DotProduct(axis, e1);
    float boxLow = FloatMin(c, c + p1), boxHigh = FloatMax(c, c + p1);
    for (const float* e : {e2, e3}) {
        // An edge widens only the side it points to: a range of 2 to 5 with p = -1 becomes 1 to 5.
        float p = DotProduct(axis, e);
        if (p > 0)
            boxHigh += p;
        else
            boxLow += p;
    }
    return !(segLow > boxHigh || segHigh < boxLow);
}

// Separating axis test: one axis without overlap proves a miss. The box edges double as face
// normals, so they must be at right angles. A zero cross product projects everything to 0 and
// rules nothing out.
bool SegmentIntersectsBox(const vec3_t start, const vec3_t end, OBB_t box) {
    vec3_t dir;
    VectorSubtract(end, start, dir);
    vec3_t axes[6];
    CrossProduct(dir, box.XAxis, axes[0]);
    CrossProduct(dir, box.YAxis, axes[1]);
    CrossProduct(dir, box.ZAxis, axes[2]);
    VectorCopy(box.XAxis, axes[3]);
    VectorCopy(box.YAxis, axes[4]);
    VectorCopy(box.ZAxis, axes[5]);
    for (const auto& axis : axes)
        if (!SegmentOverlapsBoxOnAxis(axis, start, end, box.StartPos, box.XAxis, box.YAxis, box.ZAxis))
            return false;
    return true;
}

void Rotate2D(double* x, double* y, float degrees) {
    double a = degrees * 3.141592653589793 / 180.0;
    double c = std::cos(a), s = std::sin(a);
    // Both results are computed before either is stored, since each needs the old x and y.
    double nx = *x * c - *y * s;
    double ny = *x * s + *y * c;
    *x = nx;
    *y = ny;
}
