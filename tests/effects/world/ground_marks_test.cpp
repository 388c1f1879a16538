// The ground-mark pool: creation, the 18-tick rise, spin and fade, and the additive square.
#include <gtest/gtest.h>

#include "core/render_state.h"
#include "effects/world/ground_marks.h"
#include "support/gl_recorder.h"

namespace {

// Fixture that empties the global mark pool before and after a test. The tests address slots by
// index, for instance expecting the first mark in slot 0, so a mark left over from another test
// would shift them. The render state cache is reset as well, because the drawing test changes it.
class GroundMarkTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override {
        Clear();
        ResetRenderStateCache();
    }
    static void Clear() {
        for (GroundMark& m : g_GroundMarks) m = GroundMark{};
    }
    // Height 0 lets the tests read a mark's Z directly as the distance it has risen.
    const float at[3] = {1000.0f, 2000.0f, 0.0f};
};

TEST_F(GroundMarkTest, FullPoolCreatesNothing) {
    // The fill types start at 32000, so finding type 31000 afterwards can only mean that a live
    // mark was overwritten.
    for (int i = 0; i < MAX_GROUND_MARKS; ++i) CreateGroundMark(32000 + i, at, 0.0f);
    CreateGroundMark(31000, at, 0.0f);
    for (const GroundMark& m : g_GroundMarks) EXPECT_NE(m.Type, 31000);
    // Freed by hand, slot 40 is the only gap, so the next mark has to land there.
    g_GroundMarks[40].Live = 0;
    CreateGroundMark(31000, at, 30.0f);
    EXPECT_EQ(g_GroundMarks[40].Type, 31000);
    EXPECT_EQ(g_GroundMarks[40].LifeTime, 18);
    EXPECT_FLOAT_EQ(g_GroundMarks[40].Scale, 70.0f);
    EXPECT_FLOAT_EQ(g_GroundMarks[40].Angle[2], 30.0f);
}

TEST_F(GroundMarkTest, RisesSpinsAndFadesOverItsLife) {
    CreateGroundMark(32000, at, 100.0f);
    GroundMark& m = g_GroundMarks[0];
    // One tick adds 10 to the height, takes the life from 18 to 17 and subtracts that new life
    // from the angle: 100 - 17 = 83. The light is still full.
    UpdateGroundMarks();
    EXPECT_FLOAT_EQ(m.Position[2], 10.0f);
    EXPECT_FLOAT_EQ(m.Position[0], 1000.0f);
    EXPECT_EQ(m.LifeTime, 17);
    EXPECT_FLOAT_EQ(m.Angle[2], 83.0f);
    EXPECT_FLOAT_EQ(m.Light[1], 1.0f);
    while (m.LifeTime > 9) UpdateGroundMarks();
    // The starting colour is 0.6, 1.0, 0.8. At lifetime 9 it is scaled by 0.9, which gives 0.54,
    // 0.9 and 0.72.
    EXPECT_NEAR(m.Light[0], 0.54f, 1e-6);
    EXPECT_NEAR(m.Light[1], 0.9f, 1e-6);
    EXPECT_NEAR(m.Light[2], 0.72f, 1e-6);
    int ticks = 9;  // 8 more to lifetime 1
    while (m.LifeTime > 1) {
        UpdateGroundMarks();
        --ticks;
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(m.Live);
    UpdateGroundMarks();
    // The last tick frees it, and still moves and darkens it.
    EXPECT_FALSE(m.Live);
    // 18 ticks of 10 units make 180, and the spin adds up to 17 + 16 + ... + 0 = 153.
    EXPECT_FLOAT_EQ(m.Position[2], 180.0f);
    EXPECT_FLOAT_EQ(m.Light[1], 0.0f);
    EXPECT_FLOAT_EQ(m.Angle[2], 100.0f - 153.0f);
    // A freed mark must be skipped, so a further update leaves the height alone.
    UpdateGroundMarks();
    EXPECT_FLOAT_EQ(m.Position[2], 180.0f);
}

TEST_F(GroundMarkTest, DrawsTheSquareAtItsPlace) {
    glrec::Install();
    ResetRenderStateCache();
    CreateGroundMark(32000, at, 25.0f);
    CreateGroundMark(32001, at, 0.0f);
    // The second mark is killed but keeps its data, so a single quad proves that drawing goes by
    // Live.
    g_GroundMarks[1].Live = 0;
    RenderGroundMarks();
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 1);
    const auto v = glrec::Named("Vertex3f");
    ASSERT_EQ(v.size(), 4u);
    // The corners are local, plus and minus the scale of 70 around zero. The translation and the
    // rotation about Z put the square in the world.
    EXPECT_EQ(v[0].args, (std::vector<double>{-70, -70, 0}));
    EXPECT_EQ(v[2].args, (std::vector<double>{70, 70, 0}));
    EXPECT_EQ(glrec::Named("TexCoord2f")[1].args, (std::vector<double>{1, 1}));
    EXPECT_EQ(glrec::Named("Translatef")[0].args, (std::vector<double>{1000, 2000, 0}));
    EXPECT_EQ(glrec::Named("Rotatef")[0].args, (std::vector<double>{25, 0, 0, 1}));
    const auto colour = glrec::Named("Color3f");
    ASSERT_EQ(colour.size(), 1u);
    EXPECT_NEAR(colour[0].args[2], 0.8, 1e-6);
    // Additive while drawing, blending off again after.
    ASSERT_EQ(glrec::Count("BlendFunc"), 1);
    EXPECT_EQ(glrec::Named("BlendFunc")[0].args, (std::vector<double>{GL_ONE, GL_ONE}));
    EXPECT_EQ(glrec::Count("Disable", GL_BLEND), 1);
    EXPECT_EQ(g_iBlendState, 0);
}

}  // namespace
