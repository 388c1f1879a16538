// A mesh's corner layout: every triangle corner found again through its index, shared corners kept
// once, and meshes whose corners leave their arrays laid out empty.
#include <gtest/gtest.h>

#include <vector>

#include "asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/mesh_layout.h"

namespace {

class MeshLayoutTest : public ::testing::Test {
protected:
    // The model passes through the file writer and loader, so the layouts are built from loaded
    // meshes; a failed load here keeps the test body from running.
    void SetUp() override {
        std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
        ASSERT_TRUE(model.LoadFromMemory("m.bmd", file.data(), file.size()));
    }
    BmdModel model;
};

TEST_F(MeshLayoutTest, EveryCornerOfEveryTriangleIsItsEntryAndSharedCornersAreOneEntry) {
    BmdMesh& mesh = model.Meshes[0];
    const BmdMeshLayout& layout = MeshLayoutOf(mesh);
    ASSERT_EQ(layout.Indices.size(), size_t(mesh.TriangleCount) * 3);
    ASSERT_EQ(layout.VertexIndices.size(), layout.Indices.size());
    // Counts how many triangle corners point at each layout entry, to show below that no entry is
    // left unused.
    std::vector<int> uses(size_t(layout.CornerCount), 0);
    for (int i = 0; i < mesh.TriangleCount; ++i)
        for (int k = 0; k < 3; ++k) {
            const BmdTriangle& t = mesh.Triangles[i];
            // Corner k of triangle i stands at 3 * i + k, so corner 1 of triangle 2 is index 7.
            const uint32_t c = layout.Indices[size_t(i) * 3 + k];
            ASSERT_LT(c, uint32_t(layout.CornerCount));
            ++uses[c];
            EXPECT_EQ(layout.Vertex[c], t.VertexIndex[k]);
            EXPECT_EQ(layout.Normal[c], t.NormalIndex[k]);
            // Texture coordinates lie as U, V pairs, two floats an entry, while Vertex and Normal
            // hold one number an entry.
            EXPECT_EQ(layout.TexCoords[2 * c], mesh.TexCoords[t.TexCoordIndex[k]].U);
            EXPECT_EQ(layout.TexCoords[2 * c + 1], mesh.TexCoords[t.TexCoordIndex[k]].V);
            // VertexIndices runs parallel to Indices but names the mesh's own vertices, not the
            // layout's merged corners.
            EXPECT_EQ(layout.VertexIndices[size_t(i) * 3 + k], uint32_t(t.VertexIndex[k]));
        }
    // A box: six faces of four corners, each face's two triangles sharing two of them.
    EXPECT_EQ(layout.CornerCount, 24);
    for (int n : uses) EXPECT_GE(n, 1);
    EXPECT_EQ(&MeshLayoutOf(mesh), &layout);  // worked out once
}

TEST_F(MeshLayoutTest, ACornerOutsideTheMeshsArraysLeavesTheLayoutEmptyAndForgettingRebuildsIt) {
    BmdMesh& mesh = model.Meshes[1];
    BmdTriangle& t = mesh.Triangles[2];
    // Each index array is tried with -1 and with its count, the nearest values on either side of
    // the valid range 0 to count - 1.
    const struct {
        int16_t* corner;
        int16_t bad;
    } cases[] = {
        {&t.VertexIndex[1], -1},   {&t.VertexIndex[1], mesh.VertexCount},
        {&t.NormalIndex[1], -1},   {&t.NormalIndex[1], mesh.NormalCount},
        {&t.TexCoordIndex[1], -1}, {&t.TexCoordIndex[1], mesh.TexCoordCount},
    };
    for (const auto& c : cases) {
        const int16_t was = *c.corner;
        *c.corner = c.bad;
        // The layout is kept between calls, so a changed triangle shows only once the kept one is
        // forgotten.
        ForgetMeshLayout(mesh);
        const BmdMeshLayout& empty = MeshLayoutOf(mesh);
        EXPECT_EQ(empty.CornerCount, 0) << c.bad;
        EXPECT_TRUE(empty.Indices.empty() && empty.VertexIndices.empty()) << c.bad;
        *c.corner = was;
    }
    // The corner is valid again, but the layout kept from the last case is still the empty one.
    ForgetMeshLayout(mesh);
    EXPECT_EQ(MeshLayoutOf(mesh).Indices.size(), size_t(mesh.TriangleCount) * 3);
}

}  // namespace
