// Picking: segments against faces (hits, misses, edges, backs, parallels) and against boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/picking.h"

namespace {

// The square 0..10 x 0..10 in the plane z = zLevel, facing +z, counter-clockwise.
struct Square {
    vec3_t a, b, c, d, n;
    // The corner order and the normal must agree: (b - a) x (c - a) is (0, 0, 100), along n.
    explicit Square(float z)
        : a{0, 0, z}, b{10, 0, z}, c{10, 10, z}, d{0, 10, z}, n{0, 0, 1} {}
};

// The count is the number of corners tested: with 3, only the half a, b, c of the square counts,
// so (2, 8) misses although the square holds it. t is the fraction of the way from start to end,
// and is read only for hits.
struct FaceCase {
    const char* name;
    vec3_t start, end;
    int count;
    bool hit;
    float t;
};

TEST(Picking, SegmentAgainstFaceTable) {
    const FaceCase cases[] = {
        {"straight through centre", {5, 5, 10}, {5, 5, -10}, 4, true, 0.5f},
        {"slanted through centre", {0, 0, 10}, {10, 10, -10}, 4, true, 0.5f},
        {"ends on the face", {5, 5, 10}, {5, 5, 0}, 4, true, 1.0f},
        {"starts on the face", {5, 5, 0}, {5, 5, -10}, 4, true, 0.0f},
        {"from behind", {5, 5, -10}, {5, 5, 10}, 4, false, 0},
        {"beside the face", {15, 5, 10}, {15, 5, -10}, 4, false, 0},
        {"on an edge", {10, 5, 10}, {10, 5, -10}, 4, false, 0},
        {"on a corner", {0, 0, 10}, {0, 0, -10}, 4, false, 0},
        {"parallel above", {0, 0, 5}, {10, 10, 5}, 4, false, 0},
        {"parallel in the plane", {1, 1, 0}, {9, 9, 0}, 4, false, 0},
        {"stops short of the plane", {5, 5, 10}, {5, 5, 1}, 4, false, 0},
        {"triangle inside", {8, 2, 10}, {8, 2, -10}, 3, true, 0.5f},
        {"triangle outside, square inside", {2, 8, 10}, {2, 8, -10}, 3, false, 0},
    };
    Square sq(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The nearest hit is kept in globals across calls. Without the reset, the case that hits
        // at t = 0 would make later hits look farther away and fail.
        ResetCollisionDistance();
        bool hit = RayHitsTriangle(c.start, c.end, c.count, sq.a, sq.b, sq.c, sq.d, sq.n, true);
        EXPECT_EQ(hit, c.hit);
        if (c.hit) {
            EXPECT_FLOAT_EQ(g_fCollisionDistance, c.t);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(g_vCollisionPoint[i], c.start[i] + c.t * (c.end[i] - c.start[i]), 1e-4);
        } else {
            // A miss must leave the distance at the value set by the reset.
            EXPECT_FLOAT_EQ(g_fCollisionDistance, 9999999.0f);
        }
    }
}

TEST(Picking, FaceOnOtherAxesUsesTheMatchingPlane) {
    // A wall in the plane x = 4 facing -x, and a floor tile facing +y.
    vec3_t wa{4, 0, 0}, wb{4, 0, 10}, wc{4, 10, 10}, wd{4, 10, 0}, wn{-1, 0, 0};
    vec3_t s{0, 5, 5}, e{8, 5, 5}, miss{8, 15, 5};
    ResetCollisionDistance();
    // The segment runs along +x against the normal -x, so it meets the front. It crosses x = 4
    // halfway from 0 to 8, hence 0.5 below.
    EXPECT_TRUE(RayHitsTriangle(s, e, 4, wa, wb, wc, wd, wn, true));
    EXPECT_FLOAT_EQ(g_fCollisionDistance, 0.5f);
    vec3_t sm{0, 15, 5};
    EXPECT_FALSE(RayHitsTriangle(sm, miss, 4, wa, wb, wc, wd, wn, true));
}

TEST(Picking, NearestFaceWinsWhateverTheOrder) {
    Square nearFace(0), farFace(-5);
    vec3_t s{5, 5, 10}, e{5, 5, -10};

    ResetCollisionDistance();
    // The far face lies 15 units down a segment of 20, giving 0.75; the near one, at 10 units,
    // gives 0.5 and replaces the record.
    EXPECT_TRUE(RayHitsTriangle(s, e, 4, farFace.a, farFace.b, farFace.c, farFace.d, farFace.n, true));
    EXPECT_FLOAT_EQ(g_fCollisionDistance, 0.75f);
    EXPECT_TRUE(RayHitsTriangle(s, e, 4, nearFace.a, nearFace.b, nearFace.c, nearFace.d, nearFace.n, true));
    EXPECT_FLOAT_EQ(g_fCollisionDistance, 0.5f);
    EXPECT_FLOAT_EQ(g_vCollisionPoint[2], 0.0f);

    ResetCollisionDistance();
    EXPECT_TRUE(RayHitsTriangle(s, e, 4, nearFace.a, nearFace.b, nearFace.c, nearFace.d, nearFace.n, true));
    // The segment does cross this face, but 0.75 is beyond the recorded 0.5. With recording on,
    // true therefore means a new nearest hit, not merely a crossing.
    EXPECT_FALSE(RayHitsTriangle(s, e, 4, farFace.a, farFace.b, farFace.c, farFace.d, farFace.n, true));
    EXPECT_FLOAT_EQ(g_fCollisionDistance, 0.5f);

    // Without the record flag a hit leaves the record alone.
    ResetCollisionDistance();
    EXPECT_TRUE(RayHitsTriangle(s, e, 4, nearFace.a, nearFace.b, nearFace.c, nearFace.d, nearFace.n, false));
    EXPECT_FLOAT_EQ(g_fCollisionDistance, 9999999.0f);
}

struct BoxCase {
    const char* name;
    vec3_t start, end;
    bool hit;
};

TEST(Picking, SegmentAgainstBoxTable) {
    // The box is given by one corner and three full edge vectors, not by a centre and half sizes,
    // so this one spans 0 to 10 on each axis.
    OBB_t cube{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    const BoxCase cubeCases[] = {
        {"through the middle", {-5, 5, 5}, {15, 5, 5}, true},
        {"diagonal through", {-1, -1, -1}, {11, 11, 11}, true},
        {"inside", {2, 2, 2}, {3, 3, 3}, true},
        {"touches a face", {10, 5, -5}, {10, 5, 15}, true},
        {"just beside", {10.5f, 5, -5}, {10.5f, 5, 15}, false},
        {"stops before", {-10, 5, 5}, {-1, 5, 5}, false},
        {"passes a corner", {-6, 5, 5}, {5, -6, 5}, false},
        {"parallel above", {-5, 5, 12}, {15, 5, 12}, false},
    };
    for (const auto& c : cubeCases) {
        SCOPED_TRACE(c.name);
        // Touching a face counts as a hit here, unlike the edges in the face table. The segment
        // passing a corner overlaps the cube on x, y and z alike; only a slanted axis separates
        // them, as x + y is -1 along the segment and at least 0 in the cube.
        EXPECT_EQ(SegmentIntersectsBox(c.start, c.end, cube), c.hit);
    }

    // A box turned 45 degrees: its bounding square holds points it does not.
    OBB_t diamond{{0, 0, 0}, {5, 5, 0}, {-5, 5, 0}, {0, 0, 10}};
    // Seen from above, the corners are (0, 0), (5, 5), (0, 10) and (-5, 5). Near the lowest one a
    // point is inside when |x| <= y: (-1, 2) is in, (-1, 0.5) is out.
    const BoxCase diamondCases[] = {
        {"inside the diamond", {-1, 2, -5}, {-1, 2, 15}, true},
        {"in the bounding square only", {-1, 0.5f, -5}, {-1, 0.5f, 15}, false},
        {"across the middle", {-6, 5, 5}, {6, 5, 5}, true},
    };
    for (const auto& c : diamondCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentIntersectsBox(c.start, c.end, diamond), c.hit);
    }
}

TEST(Picking, Rotate2DAndFloatHelpers) {
    double x = 1, y = 0;
    Rotate2D(&x, &y, 90);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    // The turn works in place and goes on from (0, 1). Positive degrees turn from +x toward +y, so
    // -45 brings the point back to the diagonal.
    Rotate2D(&x, &y, -45);
    EXPECT_NEAR(x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(y, std::sqrt(0.5), 1e-12);
    EXPECT_EQ(FloatAbs(-2.5f), 2.5f);
    EXPECT_EQ(FloatMin(3, 2), 2);
    EXPECT_EQ(FloatMax(3, 2), 3);
}

}  // namespace
