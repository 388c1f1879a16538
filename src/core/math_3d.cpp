// Vector, 3x4 matrix, quaternion and heading math on plain float arrays.
#include "core/math_3d.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Trigonometry is taken in double and rounded to float, as the animation data was made with.
static inline float Sinf(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
static inline float Cosf(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
static inline float Sqrtf(float a) { return static_cast<float>(std::sqrt(static_cast<double>(a))); }

float VectorLength(const vec3_t v) { return Sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// t is not clamped, so values outside 0..1 extrapolate. From 2 to 6 at t = 0.25 gives 3.
float* LerpScalar(float* out, const float* a, const float* b, float t) {
    *out = (*b - *a) * t + *a;
    return out;
}

void VectorLerp(vec3_t out, const vec3_t a, const vec3_t b, float t) {
    for (int i = 0; i < 3; ++i) LerpScalar(&out[i], &a[i], &b[i], t);
}

// span must not be 0. An elapsed time of 25 in a span of 100 gives t = 0.25, and one beyond the
// span runs past b.
void VectorLerpRatio(vec3_t out, const vec3_t a, const vec3_t b, float span, float elapsed) {
    VectorLerp(out, a, b, elapsed / span);
}

// The tolerance is absolute and applies to each component by itself. As quaternions, q and -q
// therefore count as different although they are the same rotation.
bool Vector4Compare(const vec4_t a, const vec4_t b) {
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(static_cast<double>(a[i]) - static_cast<double>(b[i])) > 0.001) return false;
    }
    return true;
}

// Besides returning the length, leaves the vector from a to b in out.
float VectorDistance(const vec3_t a, const vec3_t b, vec3_t out) {
    VectorSubtract(b, a, out);
    return VectorLength(out);
}

float Distance2D(const vec3_t a, const vec3_t b) {
    float dx = a[0] - b[0];
    float dy = a[1] - b[1];
    return Sqrtf(dx * dx + dy * dy);
}

void VectorMultiply(const vec3_t a, const vec3_t b, vec3_t out) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] * b[i];
}

void VectorScale(const vec3_t v, float s, vec3_t out) {
    for (int i = 0; i < 3; ++i) out[i] = v[i] * s;
}

void VectorDivide(vec3_t v, float s) {
    for (int i = 0; i < 3; ++i) v[i] = v[i] / s;
}

void VectorMultiplyAdd(const vec3_t a, float s, const vec3_t b, vec3_t out) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] + s * b[i];
}

void CrossProduct(const vec3_t a, const vec3_t b, vec3_t out) {
    // The locals let out be the same array as a or b; writing out[0] directly would spoil the
    // later products.
    float x = a[1] * b[2] - a[2] * b[1];
    float y = a[2] * b[0] - a[0] * b[2];
    float z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

float VectorNormalize(vec3_t v) {
    float len = VectorLength(v);
    if (len == 0.0f) return 0.0f;
    v[0] /= len;
    v[1] /= len;
    v[2] /= len;
    return len;
}

// Two equal points give a zero vector, since VectorNormalize leaves that as it is.
void VectorDirection(const vec3_t from, const vec3_t to, vec3_t out) {
    VectorSubtract(to, from, out);
    VectorNormalize(out);
}

// The order of the corners sets the side the normal points to: (0,0,0), (1,0,0), (0,1,0) gives
// (0,0,1), and swapping the last two gives (0,0,-1).
void TriangleNormal(const vec3_t a, const vec3_t b, const vec3_t c, vec3_t out) {
    vec3_t ab, ac, n;
    VectorSubtract(b, a, ab);
    VectorSubtract(c, a, ac);
    CrossProduct(ab, ac, n);
    float len = VectorLength(n);
    if (len == 0.0f) return;
    out[0] = n[0] / len;
    out[1] = n[1] / len;
    out[2] = n[2] / len;
}

namespace {

// The rotation matrix of the angles' sines and cosines, x then y then z.
void FillEulerMatrix(float sx, float cx, float sy, float cy, float sz, float cz, mat34_t out) {
    out[0][0] = cy * cz;
    out[0][1] = sx * sy * cz - cx * sz;
    out[0][2] = cx * sy * cz + sx * sz;
    out[0][3] = 0.0f;
    out[1][0] = cy * sz;
    out[1][1] = sx * sy * sz + cx * cz;
    out[1][2] = cx * sy * sz - sx * cz;
    out[1][3] = 0.0f;
    out[2][0] = -sy;
    out[2][1] = sx * cy;
    out[2][2] = cx * cy;
    out[2][3] = 0.0f;
}

}  // namespace

void EulerToMatrix(const vec3_t anglesDeg, mat34_t out) {
    float ax = anglesDeg[0] * DEG_TO_RAD, ay = anglesDeg[1] * DEG_TO_RAD, az = anglesDeg[2] * DEG_TO_RAD;
    FillEulerMatrix(Sinf(ax), Cosf(ax), Sinf(ay), Cosf(ay), Sinf(az), Cosf(az), out);
}

void EulerZToMatrix(float angleZDeg, mat34_t out) {
    // The sines and cosines of 0 as EulerToMatrix gets them, so every product and sum is the same.
    const float az = angleZDeg * DEG_TO_RAD;
    FillEulerMatrix(0.0f, 1.0f, 0.0f, 1.0f, Sinf(az), Cosf(az), out);
}

// The inverse of a pure rotation is its transpose, so swapping rows and columns is enough.
void EulerToInverseMatrix(const vec3_t anglesDeg, mat34_t out) {
    mat34_t m;
    EulerToMatrix(anglesDeg, m);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) out[r][c] = m[c][r];
        out[r][3] = 0.0f;
    }
}

// The result applies b first, then a. In the fourth lane b's translation is turned by a's
// rotation, and a's own translation is added through last.
void ConcatTransforms(const mat34_t a, const mat34_t b, mat34_t out) {
    // A row of four lanes at once, its products and sums in the order of the one-element formula;
    // adding -0 leaves the rotation lanes exactly as they are.
    typedef float Lanes __attribute__((vector_size(16)));
    Lanes rows[3];
    // Copied rather than cast, because a float array need not have the 16-byte alignment that
    // Lanes has.
    std::memcpy(rows, b, sizeof(rows));
    for (int r = 0; r < 3; ++r) {
        const Lanes last = {-0.0f, -0.0f, -0.0f, a[r][3]};
        const Lanes row = a[r][0] * rows[0] + a[r][1] * rows[1] + a[r][2] * rows[2] + last;
        std::memcpy(out[r], &row, sizeof(row));
    }
}

void InverseRotateVector(const vec3_t v, const mat34_t m, vec3_t out) {
    // Multiplying by the columns applies the transpose, which undoes RotateVector for a pure
    // rotation. Column 3 plays no part.
    for (int c = 0; c < 3; ++c) out[c] = v[0] * m[0][c] + v[1] * m[1][c] + v[2] * m[2][c];
}

// Takes radians, where EulerToMatrix takes degrees, but turns in the same order, x then y then z.
// A half turn about z, (0, 0, pi), gives about (0, 0, 1, 0).
void EulerToQuaternion(const vec3_t anglesRad, vec4_t out) {
    float h0 = anglesRad[0] * 0.5f, h1 = anglesRad[1] * 0.5f, h2 = anglesRad[2] * 0.5f;
    float sx = Sinf(h0), cx = Cosf(h0);
    float sy = Sinf(h1), cy = Cosf(h1);
    float sz = Sinf(h2), cz = Cosf(h2);
    out[0] = sx * cy * cz - cx * sy * sz;
    out[1] = cx * sy * cz + sx * cy * sz;
    out[2] = cx * cy * sz - sx * sy * cz;
    out[3] = cx * cy * cz + sx * sy * sz;
}

void QuaternionToMatrix(const vec4_t q, mat34_t out) {
    // The formula gives a pure rotation only for a quaternion of length 1; nothing here normalises
    // q.
    double x = q[0], y = q[1], z = q[2], w = q[3];
    out[0][0] = static_cast<float>(1.0 - 2.0 * y * y - 2.0 * z * z);
    out[0][1] = static_cast<float>(2.0 * x * y - 2.0 * w * z);
    out[0][2] = static_cast<float>(2.0 * x * z + 2.0 * w * y);
    out[1][0] = static_cast<float>(2.0 * x * y + 2.0 * w * z);
    out[1][1] = static_cast<float>(1.0 - 2.0 * x * x - 2.0 * z * z);
    out[1][2] = static_cast<float>(2.0 * y * z - 2.0 * w * x);
    out[2][0] = static_cast<float>(2.0 * x * z - 2.0 * w * y);
    out[2][1] = static_cast<float>(2.0 * y * z + 2.0 * w * x);
    out[2][2] = static_cast<float>(1.0 - 2.0 * x * x - 2.0 * y * y);
}

void QuaternionArcOf(const vec4_t p, const vec4_t q, QuaternionArc& arc) {
    // q and -q are the same rotation, so the nearer one is the shorter way: a is the squared
    // distance from p to q, b the one from p to -q.
    float a = 0.0f, b = 0.0f;
    for (int i = 0; i < 4; ++i) {
        a += (p[i] - q[i]) * (p[i] - q[i]);
        b += (p[i] + q[i]) * (p[i] + q[i]);
    }
    arc.Flip = a > b;
    float r[4];
    for (int i = 0; i < 4; ++i) r[i] = arc.Flip ? -q[i] : q[i];
    const float c = p[0] * r[0] + p[1] * r[1] + p[2] * r[2] + p[3] * r[3];
    // For nearly equal quaternions the sine goes to 0 and could not be divided by, so Turns stays
    // false and the slerp falls back to plain linear weights.
    arc.Turns = 1.0 - static_cast<double>(c) > 1e-8;
    arc.Omega = arc.Sine = 0.0f;
    if (arc.Turns) {
        // acos of a value a rounding step above 1 would be NaN
        const double cc = c > 1.0f ? 1.0 : (c < -1.0f ? -1.0 : c);
        arc.Omega = static_cast<float>(std::acos(cc));
        arc.Sine = Sinf(arc.Omega);
    }
}

void QuaternionSlerpOnArc(const vec4_t p, const vec4_t q, const QuaternionArc& arc, float t, vec4_t out) {
    float wp, wq;
    if (arc.Turns) {
        // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. On a 90 degree arc at t = 0.5
        // both are about 0.707.
        wp = Sinf((1.0f - t) * arc.Omega) / arc.Sine;
        wq = Sinf(t * arc.Omega) / arc.Sine;
    } else {
        wp = 1.0f - t;
        wq = t;
    }
    for (int i = 0; i < 4; ++i) out[i] = wp * p[i] + wq * (arc.Flip ? -q[i] : q[i]);
}

void QuaternionSlerp(const vec4_t p, vec4_t q, float t, vec4_t out) {
    QuaternionArc arc;
    QuaternionArcOf(p, q, arc);
    QuaternionSlerpOnArc(p, q, arc, t, out);
    // Must follow the blend, which applies Flip itself; negating q earlier would cancel the flip.
    // The caller's q keeps the new sign afterwards.
    if (arc.Flip)
        for (int i = 0; i < 4; ++i) q[i] = -q[i];
}

// Headings run from 0 at -y through 90 at +x and 180 at +y to 270 at -x. From (0,0) to (1,1) is 45
// + 90 = 135; to (-1,1) it is -45 + 90 + 180 = 225. Equal points give 180.
float CalcAngle(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < 0.0001f) return dy < 0.0f ? 0.0f : 180.0f;
    if (std::fabs(dy) < 0.0001f) return dx < 0.0f ? 270.0f : 90.0f;
    float e = static_cast<float>(std::atan(static_cast<double>(dy / dx))) / Q_PI * 180.0f + 90.0f;
    return dx < 0.0f ? e + 180.0f : e;
}

// Turns the shorter way round and lands on the target once it is within a step. From 350 to 10 by
// 15 the last wrap case gives 5, and the next call returns 10. Only one turn is added to a
// negative angle, so inputs must not lie below -360.
float TurnAngle(float current, float target, float step) {
    float c = current < 0.0f ? current + 360.0f : current;
    float r = target < 0.0f ? target + 360.0f : target;
    // Below 180 only a downward turn can cross 0 on the shorter way; from 180 on only an upward
    // one can cross 360. Each half therefore has a single wrap case.
    if (c < 180.0f) {
        if (c + step <= r && r < c + 180.0f) return c + step;
        if (c - step >= 0.0f && (r >= c + 180.0f || r < c - step)) return c - step;
        if (c - step < 0.0f && c + 180.0f <= r && r < c - step + 360.0f) return c - step + 360.0f;
        return r;
    }
    if (c - 180.0f <= r && r < c - step) return c - step;
    if (c + step < 360.0f && (r < c - 180.0f || r >= c + step)) return c + step;
    if (c + step >= 360.0f && c + step - 360.0f <= r && r < c - 180.0f) return c + step - 360.0f;
    return r;
}

// d is the direct distance and w the one through 0; the smaller sets the direction and caps the
// step. From 350 to 10 by 15, d = 340 and w = 20, so the result is 365 % 360 = 5. At exactly 180
// apart the turn goes through 0.
int TurnAngleInt(int current, int target, int step) {
    int d = std::abs(current - target);
    int change = 0;
    if (current > target) {
        int w = std::abs(target + 360 - current);
        change = d < w ? -(step < d ? step : d) : (step < w ? step : w);
    } else if (current < target) {
        int w = std::abs(current + 360 - target);
        change = d < w ? (step < d ? step : d) : -(step < w ? step : w);
    }
    return ((current + change + 360) % 360 + 360) % 360;
}

// Measures the shorter way round: 350 and 20 give 360 - 350 + 20 = 30.
float AngleDifference(float a, float b) {
    if (a < 0.0f) a += 360.0f;
    if (b < 0.0f) b += 360.0f;
    float d = b - a;
    if (a < 180.0f && b >= a + 180.0f)
        d = 360.0f - b + a;
    else if (a >= 180.0f && b < a - 180.0f)
        d = 360.0f - a + b;
    return std::fabs(d);
}

float FaceTarget(const vec3_t position, vec3_t angles, const vec3_t target, float step) {
    angles[2] = TurnAngle(angles[2], CalcAngle(position[0], position[1], target[0], target[1]), step);
    vec3_t d;
    VectorSubtract(position, target, d);
    float h = Sqrtf(d[0] * d[0] + d[1] * d[1]);
    // Pitch reuses the heading formula in the plane of height and horizontal distance. A target as
    // far above as it is away gives p = 45 and a pitch of 315; one as far below gives 45.
    float p = CalcAngle(position[2], h, target[2], 0.0f);
    angles[0] = TurnAngle(angles[0], 360.0f - p, step);
    return VectorLength(d);
}

void MoveByAngle(vec3_t position, const vec3_t angles, const vec3_t offset) {
    // Most movers keep their angles from tick to tick: the matrix of the last angles is kept (per thread).
    thread_local float last[3];
    thread_local bool made = false;
    thread_local mat34_t m;
    // made is needed because last starts as zeros and would match zero angles before any matrix
    // exists. The comparison is of bytes, so -0 and 0 differ and merely cause a rebuild.
    if (!made || std::memcmp(last, angles, sizeof last) != 0) {
        EulerToMatrix(angles, m);
        std::memcpy(last, angles, sizeof last);
        made = true;
    }
    vec3_t moved;
    RotateVector(offset, m, moved);
    VectorAdd(position, moved, position);
}

// Packs the offset in cells of 100 units, x in the low four bits and y in the high four, each
// raised by 8. From (250,250) to (450,150) the offset is 2, -1, giving 0x7A. Offsets must lie in
// -8..7 to fit.
uint8_t CalcDirectionByte(float x1, float y1, int x2, int y2) {
    int cx1 = static_cast<int>(x1 / 100.0f), cy1 = static_cast<int>(y1 / 100.0f);
    int cx2 = static_cast<int>(static_cast<float>(x2) / 100.0f), cy2 = static_cast<int>(static_cast<float>(y2) / 100.0f);
    uint8_t lo = static_cast<uint8_t>(cx2 - cx1 + 8);
    uint8_t hi = static_cast<uint8_t>(cy2 - cy1 + 8);
    return static_cast<uint8_t>(lo | static_cast<uint8_t>(hi << 4));
}

// Unlike CalcAngle, this counts from +x towards +y: (0,0) to (1,1) gives 45 here and 135 there.
// Fractions of a degree are cut off.
int CalcHeadingInt(float x1, float y1, float x2, float y2) {
    float s = x2 == x1 ? 0.0f : (y1 - y2) / (x2 - x1);
    int d = static_cast<int>(static_cast<float>(std::atan(static_cast<double>(s))) * 57.295776f);
    if (x1 > x2) d += 180;
    if (d < 0) d += 360;
    // The remainder turns the 360 that d = 0 would give into 0.
    return ((360 - d) % 360 + 360) % 360;
}
