// Vector, matrix, quaternion and heading math against worked values and round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/math_3d.h"

namespace {

// Checks the angle, vector, matrix and quaternion functions against worked values, inverse
// operations and second routes to the same result. Matrices have three rows of four, with the
// translation in the last column, and act on column vectors. Angles are in degrees, except for the
// radians that EulerToQuaternion takes. Several functions write through their arguments, so many
// cases build their inputs afresh. ExpectVec3 compares by component, and a tolerance of 0 demands
// equal values.
void ExpectVec3(const vec3_t v, float x, float y, float z, float eps = 1e-4f) {
    EXPECT_NEAR(v[0], x, eps);
    EXPECT_NEAR(v[1], y, eps);
    EXPECT_NEAR(v[2], z, eps);
}

}  // namespace

TEST(Math3d, CalcAngleTable) {
    struct Case {
        float x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 0, 0, 180}, {0, 0, 0, -5, 0},    {0, 0, 5, 0, 90},     {0, 0, -5, 0, 270},
        {0, 0, 5, -5, 45}, {0, 0, 5, 5, 135},   {0, 0, -5, 5, 225},   {0, 0, -5, -5, 315},
        {10, 10, 10, 20, 180}, {3, 4, 3.00001f, 9, 180},
    };
    for (const Case& c : cases) {
        // Angle 0 points to -y and grows through +x (90) and +y (180). Identical points give 180,
        // and an almost vertical line must come out the same as a vertical one.
        EXPECT_NEAR(CalcAngle(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-3f)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(Math3d, CalcHeadingIntTable) {
    struct Case {
        float x1, y1, x2, y2;
        int expected;
    } cases[] = {
        {0, 0, 100, 0, 0},    {0, 0, 0, 100, 0},    {100, 0, 0, 0, 180}, {0, 0, 100, -100, 315},
        {0, 0, 100, 100, 45}, {100, 100, 0, 0, 225}, {0, 0, -100, 100, 135}, {0, 0, 100, 57.7f, 29},
    };
    for (const Case& c : cases) {
        // Headings here start at +x and grow toward +y, unlike CalcAngle's. The fraction is
        // dropped, not rounded: atan(0.577) is about 29.98 degrees and gives 29.
        int h = CalcHeadingInt(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(h, c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_GE(h, 0);
        EXPECT_LT(h, 360);
    }
}

TEST(Math3d, TurnAngleTables) {
    struct FCase {
        float current, target, step, expected;
    } fcases[] = {
        {350, 10, 30, 10}, {350, 100, 30, 20}, {10, 190, 5, 5},   {10, 20, 30, 20},
        {10, 100, 30, 40}, {200, 100, 30, 170}, {200, 300, 30, 230}, {-10, 300, 30, 320},
        {100, 280, 10, 90},  // exactly opposite turns downward
    };
    // The turn takes the shorter way, wraps at 360 and lands on the target when it is within one
    // step. From 350 to 100 the way up is 110, so 350 + 30 wraps to 20; from 350 to 10 the gap of
    // 20 is under the step, giving 10. A current angle of -10 counts as 350.
    for (const FCase& c : fcases)
        EXPECT_FLOAT_EQ(TurnAngle(c.current, c.target, c.step), c.expected) << c.current << "->" << c.target;

    struct ICase {
        int current, target, step, expected;
    } icases[] = {
        {350, 10, 30, 10}, {350, 10, 5, 355}, {10, 350, 30, 350}, {10, 350, 5, 5},
        {100, 120, 5, 105}, {120, 100, 50, 100}, {200, 20, 10, 210}, {20, 200, 10, 10}, {45, 45, 10, 45},
    };
    // In these cases an exact half turn passes through the 0/360 wrap: 200 toward 20 rises to 210,
    // while 20 toward 200 falls to 10.
    for (const ICase& c : icases)
        EXPECT_EQ(TurnAngleInt(c.current, c.target, c.step), c.expected) << c.current << "->" << c.target;
}

TEST(Math3d, AngleDifferenceIsSymmetricAcrossZero) {
    // The raw difference of 340 exceeds a half turn, so the result is 360 - 340 = 20.
    EXPECT_FLOAT_EQ(AngleDifference(350, 10), 20);
    EXPECT_FLOAT_EQ(AngleDifference(10, 350), 20);
    EXPECT_FLOAT_EQ(AngleDifference(90, 270), 180);
    EXPECT_FLOAT_EQ(AngleDifference(30, 100), 70);
    EXPECT_FLOAT_EQ(AngleDifference(-10, 10), 20);
}

TEST(Math3d, VectorFunctions) {
    vec3_t zero = {0, 0, 0};
    // A zero vector has no direction: the length 0 is returned and the vector stays zero, where a
    // division would leave NaN.
    EXPECT_EQ(VectorNormalize(zero), 0.0f);
    ExpectVec3(zero, 0, 0, 0, 0);

    vec3_t v = {3, 0, 4};
    // The return value is the length before scaling; the vector itself is changed in place.
    EXPECT_FLOAT_EQ(VectorNormalize(v), 5.0f);
    ExpectVec3(v, 0.6f, 0, 0.8f);

    vec3_t a = {1, 2, 3}, b = {4, 6, 3}, out;
    // The third argument receives b - a, here (3, 4, 0), whose length is returned.
    EXPECT_FLOAT_EQ(VectorDistance(a, b, out), 5.0f);
    ExpectVec3(out, 3, 4, 0);
    EXPECT_FLOAT_EQ(Distance2D(a, b), 5.0f);
    VectorLerp(out, a, b, 0.5f);
    ExpectVec3(out, 2.5f, 4, 3);
    // The last two arguments form the fraction 50 / 200 = 0.25, so x is 1 + 0.25 * 3 = 1.75.
    VectorLerpRatio(out, a, b, 200.0f, 50.0f);
    ExpectVec3(out, 1.75f, 3, 3);
    // The scale applies to the second vector: x is 1 + 2 * 4 = 9.
    VectorMultiplyAdd(a, 2.0f, b, out);
    ExpectVec3(out, 9, 14, 9);
    VectorMultiply(a, b, out);
    ExpectVec3(out, 4, 12, 9);
    vec3_t x = {1, 0, 0}, y = {0, 1, 0};
    CrossProduct(x, y, out);
    ExpectVec3(out, 0, 0, 1);
    VectorDirection(a, b, out);
    ExpectVec3(out, 0.6f, 0.8f, 0);

    vec3_t untouched = {7, 8, 9};
    vec3_t p0 = {0, 0, 0}, p1 = {1, 1, 1}, p2 = {2, 2, 2};
    // Points on one line span no plane, so the output keeps its old value. A caller must set it
    // beforehand if such triangles can occur.
    TriangleNormal(p0, p1, p2, untouched);
    ExpectVec3(untouched, 7, 8, 9, 0);
    vec3_t q1 = {1, 0, 0}, q2 = {0, 1, 0};
    TriangleNormal(p0, q1, q2, out);
    ExpectVec3(out, 0, 0, 1);

    vec4_t c1 = {1, 2, 3, 4}, c2 = {1.0005f, 1.9995f, 3.0005f, 4.0005f}, c3 = {1, 2, 3.002f, 4};
    // The tolerance lies between the 0.0005 accepted here and the 0.002 refused below.
    EXPECT_TRUE(Vector4Compare(c1, c2));
    EXPECT_FALSE(Vector4Compare(c1, c3));
}

TEST(Math3d, EulerMatrixFacesHeading) {
    // Heading 0 faces -y, 90 faces +x, 180 faces +y, 270 faces -x: a forward move is (0, -d, 0) rotated.
    struct Case {
        float heading, x, y;
    } cases[] = {{0, 0, -100}, {90, 100, 0}, {180, 0, 100}, {270, -100, 0}};
    for (const Case& c : cases) {
        vec3_t pos = {0, 0, 0}, angles = {0, 0, c.heading}, fwd = {0, -100, 0};
        // The rotated move is added to pos in place, so pos must start from zero for each heading.
        MoveByAngle(pos, angles, fwd);
        ExpectVec3(pos, c.x, c.y, 0, 1e-3f);
    }
}

TEST(Math3d, MatrixRoundTrips) {
    const float angleSets[][3] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {-70, 135, 300}};
    vec3_t v = {12.5f, -3.0f, 7.25f};
    for (const auto& a : angleSets) {
        mat34_t m, inv, prod;
        EulerToMatrix(a, m);
        EulerToInverseMatrix(a, inv);
        vec3_t r, back, back2;
        RotateVector(v, m, r);
        RotateVector(r, inv, back);
        // This undoes the rotation with m itself, while the call above uses the separately built
        // inverse matrix; both must return to v.
        InverseRotateVector(r, m, back2);
        ExpectVec3(back, v[0], v[1], v[2], 1e-3f);
        ExpectVec3(back2, v[0], v[1], v[2], 1e-3f);
        EXPECT_NEAR(VectorLength(r), VectorLength(v), 1e-3f);
        // The product must be the identity with a zero last column. Since m and inv start
        // uninitialised, this also needs the Euler functions to write their translation column.
        ConcatTransforms(m, inv, prod);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(prod[i][j], i == j ? 1.0f : 0.0f, 1e-5f);

        // The quaternion of the same angles gives the same rotation.
        vec3_t rad = {a[0] * DEG_TO_RAD, a[1] * DEG_TO_RAD, a[2] * DEG_TO_RAD};
        vec4_t q;
        mat34_t qm;
        EulerToQuaternion(rad, q);
        // Only the 3 x 3 part of qm is written, so the comparison below stops before the last
        // column.
        QuaternionToMatrix(q, qm);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(qm[i][j], m[i][j], 1e-5f) << i << j;
    }
}

TEST(Math3d, TransformsComposeWithTranslation) {
    mat34_t a = {{0, -1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}};
    mat34_t b = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}};
    mat34_t ab;
    // The product applies b first, then a: (5, 6, 7) moves to (6, 8, 10), is turned to (-8, 6, 10)
    // and ends at (2, 26, 40).
    ConcatTransforms(a, b, ab);
    vec3_t p = {5, 6, 7}, viaB, viaAB, viaAThenB;
    TransformVector(p, b, viaB);
    TransformVector(viaB, a, viaAThenB);
    TransformVector(p, ab, viaAB);
    ExpectVec3(viaAB, viaAThenB[0], viaAThenB[1], viaAThenB[2]);
    ExpectVec3(viaAB, 10 - 8, 20 + 6, 30 + 10);
}

// Every element is the row formula's products and sums in its order, bit for bit, a negative zero
// included; the output may be either input.
TEST(Math3d, ConcatTransformsIsTheRowFormulaBitForBit) {
    mat34_t a, b;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // Uneven values make a change in the order of products and sums likely to show in the
            // last bits.
            a[r][c] = std::sin(1.3f * float(r * 4 + c) + 0.2f) * (c == 3 ? 70.0f : 1.1f);
            b[r][c] = std::cos(0.7f * float(r * 4 + c) + 0.5f) * (c == 3 ? 40.0f : 0.9f);
        }
    // Row 1 of the product starts with a negative zero.
    a[1][0] = a[1][1] = a[1][2] = -0.0f;
    // With a positive column 0, row 1 sums three products of -0.0 and stays -0.0. A sum started
    // from +0.0 would lose that sign.
    b[0][0] = b[1][0] = b[2][0] = 0.5f;
    mat34_t want;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) want[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
        want[r][3] = a[r][0] * b[0][3] + a[r][1] * b[1][3] + a[r][2] * b[2][3] + a[r][3];
    }
    mat34_t out, intoA, intoB;
    std::memcpy(intoA, a, sizeof(a));
    std::memcpy(intoB, b, sizeof(b));
    ConcatTransforms(a, b, out);
    // Writing over an input works only if the values still needed are read before they are
    // replaced.
    ConcatTransforms(intoA, b, intoA);
    ConcatTransforms(a, intoB, intoB);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            for (const auto* got : {&out, &intoA, &intoB}) {
                ASSERT_EQ((*got)[r][c], want[r][c]) << r << c;
                // The equality above treats -0.0 and 0.0 as the same, so the sign needs its own
                // check.
                ASSERT_EQ(std::signbit((*got)[r][c]), std::signbit(want[r][c])) << r << c;
            }
        }
}

TEST(Math3d, QuaternionToMatrixKeepsTranslation) {
    mat34_t m = {{0, 0, 0, 11}, {0, 0, 0, 22}, {0, 0, 0, 33}};
    vec4_t identity = {0, 0, 0, 1};
    QuaternionToMatrix(identity, m);
    EXPECT_FLOAT_EQ(m[0][3], 11);
    EXPECT_FLOAT_EQ(m[1][3], 22);
    EXPECT_FLOAT_EQ(m[2][3], 33);
    EXPECT_FLOAT_EQ(m[0][0], 1);
    EXPECT_FLOAT_EQ(m[1][1], 1);
    EXPECT_FLOAT_EQ(m[2][2], 1);
}

TEST(Math3d, QuaternionSlerp) {
    const float h = std::sqrt(0.5f);
    vec4_t p = {0, 0, 0, 1};
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        vec4_t q = {-0.0f, -0.0f, -0.0f, -1.0f};  // the same rotation from the other hemisphere
        vec4_t p2 = {0, h, 0, h}, negP2 = {0, -h, 0, -h}, out;
        // q and -q are the same rotation. The call negates its second input in place when it lies
        // in the other hemisphere, so negP2 ends equal to p2 and must be rebuilt on each pass.
        QuaternionSlerp(p2, negP2, t, out);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(negP2[i], p2[i]);
            EXPECT_NEAR(out[i], p2[i], 1e-6f);
        }
        QuaternionSlerp(p, q, t, out);
        EXPECT_NEAR(out[3], 1.0f, 1e-6f);
    }
    // Half way between identity and 90 degrees about z is 45 degrees about z.
    vec4_t qz = {0, 0, h, h}, mid;
    QuaternionSlerp(p, qz, 0.5f, mid);
    // A quaternion stores the half angle, so 45 degrees about z has sin and cos of 22.5.
    EXPECT_NEAR(mid[2], std::sin(22.5 * M_PI / 180), 1e-5);
    EXPECT_NEAR(mid[3], std::cos(22.5 * M_PI / 180), 1e-5);
}

TEST(Math3d, FaceTargetAndDirectionByte) {
    vec3_t pos = {0, 0, 0}, angles = {0, 0, 0}, target = {300, 0, 0};
    // The return value is the distance to the target, while angles[2] is turned in place by at
    // most the step.
    float d = FaceTarget(pos, angles, target, 30);
    EXPECT_FLOAT_EQ(d, 300);
    EXPECT_FLOAT_EQ(angles[2], 30);  // toward 90 by one step
    // Two more calls reach 60 and 90; the other three must hold 90 without overshooting.
    for (int i = 0; i < 5; ++i) FaceTarget(pos, angles, target, 30);
    EXPECT_FLOAT_EQ(angles[2], 90);

    struct Case {
        float x1, y1;
        int x2, y2;
        uint8_t expected;
    } cases[] = {
        {150, 150, 199, 101, 0x88}, {150, 150, 250, 150, 0x89}, {150, 150, 150, 250, 0x98},
        {150, 150, 50, 50, 0x77},   {750, 50, 50, 50, 0x81},
    };
    // Positions become cells of 100 units. The high nibble is 8 plus the y step, the low one 8
    // plus the x step: from x 750 to 50 is 7 cells back, so 8 - 7 = 1 gives 0x81. A nibble holds
    // steps from -8 to 7.
    for (const Case& c : cases) EXPECT_EQ(CalcDirectionByte(c.x1, c.y1, c.x2, c.y2), c.expected);
}


// A sprite's turn takes the turn-only matrix: it must be the full one's, bit for bit (a zero's sign
// included), for any angle.
TEST(Math3d, TheTurnOnlyMatrixIsTheFullMatrixOfATurnBitForBit) {
    for (float z : {0.0f, -0.0f, 1.0f, -37.5f, 90.0f, 180.0f, 270.0f, 359.99f, 720.25f, -1234.5f, 1e6f}) {
        const vec3_t angles = {0.0f, 0.0f, z};
        mat34_t full, turn;
        EulerToMatrix(angles, full);
        EulerZToMatrix(z, turn);
        // Comparing bytes covers the translation column too and tells -0.0 from 0.0.
        EXPECT_EQ(std::memcmp(full, turn, sizeof full), 0) << z;
    }
}
