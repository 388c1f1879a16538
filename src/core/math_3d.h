// Vector, 3x4 matrix, quaternion and heading math on plain float arrays (degrees, heading 0 faces -y).
#pragma once
#include <cstdint>

typedef float vec3_t[3];
typedef float vec4_t[4];      // as a quaternion: x, y, z, w
typedef float mat34_t[3][4];  // row-major, rotation in columns 0..2, translation in column 3

constexpr float Q_PI = 3.1415927f;
constexpr float DEG_TO_RAD = 0.017453292f;

// Small shared helpers, so every subsystem uses the same ones.
inline void SetVector(vec3_t v, float x, float y, float z) {
    v[0] = x;
    v[1] = y;
    v[2] = z;
}
inline void VectorCopy(const vec3_t a, vec3_t out) {
    out[0] = a[0];
    out[1] = a[1];
    out[2] = a[2];
}
inline void VectorAdd(const vec3_t a, const vec3_t b, vec3_t out) {
    out[0] = a[0] + b[0];
    out[1] = a[1] + b[1];
    out[2] = a[2] + b[2];
}
inline void VectorSubtract(const vec3_t a, const vec3_t b, vec3_t out) {
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}
inline float DotProduct(const vec3_t a, const vec3_t b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
float VectorLength(const vec3_t v);

// Vectors. Outputs are the last argument unless the name says otherwise.
float* LerpScalar(float* out, const float* a, const float* b, float t);
void VectorLerp(vec3_t out, const vec3_t a, const vec3_t b, float t);
void VectorLerpRatio(vec3_t out, const vec3_t a, const vec3_t b, float span, float elapsed);
bool Vector4Compare(const vec4_t a, const vec4_t b);
float VectorDistance(const vec3_t a, const vec3_t b, vec3_t out);
float Distance2D(const vec3_t a, const vec3_t b);
void VectorMultiply(const vec3_t a, const vec3_t b, vec3_t out);
void VectorScale(const vec3_t v, float s, vec3_t out);
void VectorDivide(vec3_t v, float s);
void VectorMultiplyAdd(const vec3_t a, float s, const vec3_t b, vec3_t out);
void CrossProduct(const vec3_t a, const vec3_t b, vec3_t out);
// Returns the length; a zero vector is left as it is and 0 returned.
float VectorNormalize(vec3_t v);
void VectorDirection(const vec3_t from, const vec3_t to, vec3_t out);
// Leaves out untouched for a degenerate triangle.
void TriangleNormal(const vec3_t a, const vec3_t b, const vec3_t c, vec3_t out);

// Matrices and quaternions. An output may not share storage with an input.
void EulerToMatrix(const vec3_t anglesDeg, mat34_t out);
// The same matrix for angles (0, 0, angleZDeg), without working out the sines of the two zero angles.
void EulerZToMatrix(float angleZDeg, mat34_t out);
void EulerToInverseMatrix(const vec3_t anglesDeg, mat34_t out);
void ConcatTransforms(const mat34_t a, const mat34_t b, mat34_t out);
// Inline: the sprites and particles turn several points a call.
inline void RotateVector(const vec3_t v, const mat34_t m, vec3_t out) {
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
}
void InverseRotateVector(const vec3_t v, const mat34_t m, vec3_t out);
inline void TransformVector(const vec3_t v, const mat34_t m, vec3_t out) {
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2] + m[r][3];
}
void EulerToQuaternion(const vec3_t anglesRad, vec4_t out);
// Writes the rotation only; column 3 keeps what it held.
void QuaternionToMatrix(const vec4_t q, mat34_t out);
// May negate q in place to take the shorter arc; the result is not renormalised.
void QuaternionSlerp(const vec4_t p, vec4_t q, float t, vec4_t out);
// What a slerp from p to q works out before it weighs them: whether q is taken negated (the nearer
// way round), and the arc's angle and sine unless the two are too close to need them.
struct QuaternionArc {
    float Omega = 0.0f, Sine = 0.0f;
    bool Flip = false, Turns = false;
};
void QuaternionArcOf(const vec4_t p, const vec4_t q, QuaternionArc& arc);
// The slerp at t on an arc of QuaternionArcOf(p, q): the very result of QuaternionSlerp (q is left as it is).
void QuaternionSlerpOnArc(const vec4_t p, const vec4_t q, const QuaternionArc& arc, float t, vec4_t out);

// Headings in degrees.
float CalcAngle(float x1, float y1, float x2, float y2);
float TurnAngle(float current, float target, float step);
int TurnAngleInt(int current, int target, int step);
float AngleDifference(float a, float b);
// Turns angles toward target by step (heading and pitch); returns the distance.
float FaceTarget(const vec3_t position, vec3_t angles, const vec3_t target, float step);
void MoveByAngle(vec3_t position, const vec3_t angles, const vec3_t offset);
uint8_t CalcDirectionByte(float x1, float y1, int x2, int y2);
// Whole-degree heading 0..359 from point 1 to point 2 (character movement).
int CalcHeadingInt(float x1, float y1, float x2, float y2);
