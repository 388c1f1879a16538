// Tests of the effect cloth grid: how it is built, one step by hand, the fixed rows, settling and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/bmd_model.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "effects/cloth_grid.h"
#include "support/gl_recorder.h"

namespace {

class ClothGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_bClothGridBuilt = false;
        glrec::Install();
        ResetRenderStateCache();
    }
    void TearDown() override {
        platform::LoadRealGlApi();
        ResetRenderStateCache();
    }
    static const float* At(int row, int column) { return g_ClothGrid[row * CLOTH_GRID_COLUMNS + column].Position; }
};

}  // namespace

TEST_F(ClothGridTest, BuildPlacesTheNodesAndLinksTheirNeighbours) {
    BuildClothGrid();
    EXPECT_FLOAT_EQ(At(3, 2)[0], -30.0f);
    EXPECT_FLOAT_EQ(At(3, 2)[1], 0.0f);
    EXPECT_FLOAT_EQ(At(3, 2)[2], 20.0f);
    EXPECT_FLOAT_EQ(At(0, 3)[1], 10.0f);  // row 0 raised
    // The corners of row 0 are pulled in.
    EXPECT_FLOAT_EQ(At(0, 0)[0], -5.0f);
    EXPECT_FLOAT_EQ(At(0, 0)[2], 5.0f);
    EXPECT_FLOAT_EQ(At(0, 6)[0], -5.0f);
    EXPECT_FLOAT_EQ(At(0, 6)[2], 55.0f);
    const ClothGridNode& corner = g_ClothGrid[0];
    EXPECT_EQ(corner.LinkCount, 2);
    EXPECT_EQ(corner.Links[0], 1);
    EXPECT_EQ(corner.Links[1], 7);
    const ClothGridNode& inner = g_ClothGrid[3 * 7 + 2];
    ASSERT_EQ(inner.LinkCount, 4);
    const int expected[4] = {22, 24, 16, 30};  // left, right, upper, lower
    for (int i = 0; i < 4; ++i) EXPECT_EQ(inner.Links[i], expected[i]);
    const ClothGridQuad& quad = g_ClothQuads[1 * 6 + 2];
    const int corners[4] = {9, 16, 17, 10};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quad.Nodes[i], corners[i]);
}

TEST_F(ClothGridTest, FirstStepByHand) {
    StepClothGrid();  // builds, then steps: counter 1, the wind phase (t < 64)
    ASSERT_TRUE(g_bClothGridBuilt);
    EXPECT_EQ(g_iClothGridSteps, 1);
    // Every spring is at its rest length 10 with no velocity, so only the node forces act:
    // rows 2..4 gravity (-0.2, 0, 0) plus (-1, +1, 0); rows 5..8 gravity only; position += 0.01 F.
    EXPECT_NEAR(At(2, 3)[0], -20.0f - 0.012f, 1e-5f);
    EXPECT_NEAR(At(2, 3)[1], 0.01f, 1e-5f);
    EXPECT_NEAR(At(4, 0)[0], -40.0f - 0.012f, 1e-5f);
    EXPECT_NEAR(At(6, 5)[0], -60.0f - 0.002f, 1e-5f);
    EXPECT_NEAR(At(6, 5)[1], 0.0f, 1e-6f);
    EXPECT_NEAR(At(6, 5)[2], 50.0f, 1e-5f);
    // Row 9 also: y -= 0.8 - 0.8 sin(10 * 9 + (c - 3) + 0.06 * 1).
    for (int c = 0; c < 7; ++c) {
        const float fy = -(0.8f - 0.8f * std::sin(90.0f + static_cast<float>(c - 3) + 0.06f));
        EXPECT_NEAR(At(9, c)[1], 0.01f * fy, 1e-5f) << c;
        EXPECT_NEAR(g_ClothGrid[63 + c].Velocity[1], 0.1f * fy, 1e-5f) << c;
    }
}

TEST_F(ClothGridTest, RowsZeroAndOneNeverMoveAndTheRestSettleAlongMinusX) {
    BuildClothGrid();
    float fixed[14][3];
    for (int n = 0; n < 14; ++n)
        for (int k = 0; k < 3; ++k) fixed[n][k] = g_ClothGrid[n].Position[k];
    g_iClothGridSteps = 64;  // no wind phase for the next 63 steps
    for (int i = 0; i < 63; ++i) StepClothGrid();
    for (int n = 0; n < 14; ++n)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(g_ClothGrid[n].Position[k], fixed[n][k]) << n;
    for (int r = 2; r < 10; ++r) {
        for (int c = 0; c < 7; ++c) {
            EXPECT_LT(At(r, c)[0], At(r - 1, c)[0]) << r << "," << c;  // hangs down x
            EXPECT_NEAR(At(r, c)[1], 0.0f, 1e-3f);                  // no push sideways
        }
    }
    EXPECT_LT(At(9, 3)[0], -90.0f);  // gravity stretched it
    for (int i = 0; i < 2000 && g_iClothGridSteps % 128 != 127; ++i) StepClothGrid();
    EXPECT_TRUE(std::isfinite(At(9, 3)[0]));
}

TEST_F(ClothGridTest, DrawsBothSidesOnBone19AndNothingWithoutIt) {
    BmdModel& model = g_ModelTable[MODEL_PLAYER];
    OBJECT object;
    object.Type = MODEL_PLAYER;
    object.BoneTransform = new float[20][3][4]();
    for (int r = 0; r < 3; ++r) object.BoneTransform[19][r][r] = 1.0f;
    object.BoneTransform[19][2][3] = 100.0f;
    model.Scale = 1.0f;
    model.Origin[0] = model.Origin[1] = model.Origin[2] = 0.0f;
    const float colour[3] = {1.0f, 0.5f, 0.25f};
    StepClothGrid();

    model.BoneCount = 19;
    RenderClothGrid(&object, colour, 2, 3);
    EXPECT_EQ(glrec::Count("Begin"), 0);

    model.BoneCount = 20;
    glrec::Clear();
    RenderClothGrid(&object, colour, 2, 3);
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 2);
    const auto vertices = glrec::Named("Vertex3f");
    ASSERT_EQ(vertices.size(), 2u * 54 * 4);
    // The first corner of the first quad is node 0 + (9, -12, -35), moved by the bone.
    EXPECT_NEAR(vertices[0].args[0], -5.0 + 9.0, 1e-4);
    EXPECT_NEAR(vertices[0].args[1], 10.0 - 12.0, 1e-4);
    EXPECT_NEAR(vertices[0].args[2], 5.0 - 35.0 + 100.0, 1e-4);
    // The back face runs the corners in reverse: its first is the quad's fourth (node 1).
    EXPECT_NEAR(vertices[216].args[2], g_ClothGrid[1].Position[2] - 35.0 + 100.0, 1e-4);
    const auto coords = glrec::Named("TexCoord2f");
    EXPECT_NEAR(coords[1].args[1], 1.0 / 9.0, 1e-6);  // node 7: row 1
    // Shades: the last row and column have no quad normal, so their shade is 0.5.
    const auto colours = glrec::Named("Color3f");
    EXPECT_NEAR(g_ClothGrid[69].Shade, 0.5f, 1e-6f);
    EXPECT_NEAR(colours[0].args[1], 0.5 * g_ClothGrid[0].Shade, 1e-6);
    model.BoneCount = 0;
    delete[] object.BoneTransform;
    object.BoneTransform = nullptr;
}
