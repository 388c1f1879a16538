// The tail builders: push order and bound, the half-way cross of the double step, the arm along flight.
#include "core/math_3d.h"
#include "effects/ribbon_fixture.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

class RibbonTailTest : public fx::RibbonTest {
protected:
    void SetUp() override {
        fx::RibbonTest::SetUp();
        const vec3_t none = {0.0f, 0.0f, 0.0f};
        EulerToMatrix(none, identity);
    }
    // Moves the head to x = step and pushes one cross.
    static void PushAt(RibbonTrail& r, float x, const mat34_t m, bool doubleStep = false) {
        r.Position[0] = x;
        BuildRibbonTail(&r, m, doubleStep);
    }
    mat34_t identity;
};

TEST_F(RibbonTailTest, FullTailKeepsTheLastCrossesNewestFirst) {
    RibbonTrail& r = Put(0, 32135, 0, 6);
    for (int i = 1; i <= 10; ++i) PushAt(r, static_cast<float>(i * 100), identity);
    EXPECT_EQ(r.NumTails, 5);
    // Segments 0..5 are the crosses of pushes 10 down to 5 (corner 0 lies at x - Width/2).
    for (int k = 0; k <= 5; ++k) EXPECT_FLOAT_EQ(r.Tails[k][0][0], static_cast<float>((10 - k) * 100) - 10.0f) << k;
    EXPECT_FLOAT_EQ(r.Tails[6][0][0], 0.0f);  // never written
}

TEST_F(RibbonTailTest, TailWithoutFirstSegmentAndZeroWidth) {
    RibbonTrail& r = Put(0, 32256, 0, 6);
    r.NumTails = -1;
    r.Width = 0.0f;
    r.Position[1] = 7.0f;
    BuildRibbonTail(&r, identity, false);
    EXPECT_EQ(r.NumTails, 0);
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(r.Tails[0][c][1], 7.0f) << c;
    EXPECT_FLOAT_EQ(r.Tails[1][0][1], 0.0f);
}

TEST_F(RibbonTailTest, DoubleStepInsertsTheHalfWayCross) {
    RibbonTrail& r = Put(0, 32223, 54, 6);
    r.NumTails = -1;
    PushAt(r, 0.0f, identity);
    PushAt(r, 100.0f, identity);
    ASSERT_EQ(r.NumTails, 1);
    PushAt(r, 200.0f, identity, true);
    EXPECT_EQ(r.NumTails, 3);
    EXPECT_FLOAT_EQ(r.Tails[0][1][0], 210.0f);  // the current cross
    EXPECT_FLOAT_EQ(r.Tails[1][1][0], 160.0f);  // half-way between last tick's and the current one
    EXPECT_FLOAT_EQ(r.Tails[2][1][0], 110.0f);  // last tick's
    EXPECT_FLOAT_EQ(r.Tails[3][1][0], 10.0f);

    // From an empty tail both pushes are plain: the same cross twice.
    for (int before : {-1, 0}) {
        RibbonTrail& e = Put(1, 32223, 54, 6);
        e.NumTails = before;
        PushAt(e, 300.0f, identity, true);
        EXPECT_EQ(e.NumTails, before + 2);
        EXPECT_FLOAT_EQ(e.Tails[0][1][0], 310.0f);
        EXPECT_FLOAT_EQ(e.Tails[1][1][0], 310.0f) << before;
    }
}

TEST_F(RibbonTailTest, BoundOfTheRecordHoldsWhateverMaxTailsSays) {
    RibbonTrail& big = Put(0, 32135, 0, 200);
    for (int i = 0; i < 80; ++i) PushAt(big, static_cast<float>(i), identity, true);
    EXPECT_EQ(big.NumTails, MAX_RIBBON_TAILS - 1);
    EXPECT_EQ(big.LifeTime, 100);  // the field after the tail is untouched

    struct Case {
        int maxTails, numTails;
    } cases[] = {{1, 0}, {0, -1}, {-3, -4}};
    for (const Case& k : cases) {
        RibbonTrail& r = Put(2, 32135, 0, k.maxTails);
        for (int i = 0; i < 3; ++i) PushAt(r, 50.0f, identity);
        EXPECT_EQ(r.NumTails, k.numTails) << k.maxTails;
        EXPECT_FLOAT_EQ(r.Tails[0][0][0], 40.0f) << k.maxTails;  // segment 0 is still rewritten
        EXPECT_FLOAT_EQ(r.Tails[1][0][0], 0.0f) << k.maxTails;
    }
}

TEST_F(RibbonTailTest, SecondArmAlongFlight) {
    RibbonTrail& r = Put(0, 32236, 6, 10);
    const vec3_t yaw = {0.0f, 0.0f, 90.0f};
    mat34_t m;
    EulerToMatrix(yaw, m);
    r.Position[2] = 100.0f;
    BuildRibbonTailWithAxis(&r, m, true);
    // Local y turned 90 degrees about z is -x; the arm lies flat.
    EXPECT_NEAR(r.Tails[0][2][0], 10.0f, 1e-4);
    EXPECT_NEAR(r.Tails[0][3][0], -10.0f, 1e-4);
    EXPECT_NEAR(r.Tails[0][2][2], 100.0f, 1e-4);
    BuildRibbonTailWithAxis(&r, m, false);
    EXPECT_EQ(r.NumTails, 2);
    EXPECT_NEAR(r.Tails[0][2][2], 90.0f, 1e-4);
    EXPECT_NEAR(r.Tails[0][3][2], 110.0f, 1e-4);
    EXPECT_NEAR(r.Tails[1][3][0], -10.0f, 1e-4);
}

}  // namespace
