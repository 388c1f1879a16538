// Silhouette edges of a posed box, the extruded volume, and the side-hair strips along the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "core/camera.h"
#include "support/gl_recorder.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "asset_fixtures.h"
#include "assets/bone_animation.h"
#include "assets/shadow_volume.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"

namespace {

class SilhouetteTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        ResetRenderStateCache();
        g_GlobalBitmap.UnloadAllImages();
        std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
        ASSERT_TRUE(model.LoadFromMemory("box.bmd", file.data(), file.size()));
        model.CurrentAction = 0;
        const float zero[3] = {0, 0, 0};
        const float head[2] = {0, 0};
        model.AnimateBones(g_SharedBoneMatrices, 0, 0, 0, zero, head, false, false);
        model.TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0);
        object.Alpha = 1.0f;
        object.HiddenMesh = -1;
        object.BlendMesh = -1;
        // Seen from the low x, low y, high z side: the box shows its x-, y- and z+ faces.
        g_vCameraPosition[0] = -300, g_vCameraPosition[1] = -1000, g_vCameraPosition[2] = 400;
        g_pHero->Object.Position[0] = 0, g_pHero->Object.Position[1] = 0, g_pHero->Object.Position[2] = 120;
    }
    std::set<std::pair<int, int>> EdgeSet(const CShadowVolume& v) {
        std::set<std::pair<int, int>> s;
        for (int i = 0; i < v.EdgeCount(); ++i)
            s.insert(std::minmax<int>(v.Edges()[i].Vertex1, v.Edges()[i].Vertex2));
        return s;
    }
    BmdModel model;
    OBJECT object;
};

// Box corners are numbered by bits: 1 x+, 2 y+, 4 z+. The outline of the faces x-, y-, z+ is the
// hexagon through the six corners other than 3 (x+ y+ z-) and 4 (x- y- z+).
const std::set<std::pair<int, int>> kHexagon = {{0, 2}, {2, 6}, {6, 7}, {5, 7}, {1, 5}, {0, 1}};

TEST_F(SilhouetteTest, SideHairOutlineOfMeshOne) {
    CSideHair hair;
    hair.Build(g_TransformedVertices, &model, &object, false);
    EXPECT_EQ(EdgeSet(hair), kHexagon);
    for (int i = 0; i < hair.EdgeCount(); ++i) EXPECT_EQ(hair.Edges()[i].Mesh, 1);
    // Each edge is listed in the order of the front triangle that owns it.
    const float* d = hair.Direction();
    EXPECT_NEAR(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 1.0f, 1e-6);

    // Strips: one quad an edge, with the corners and coordinates of the formulas.
    SetRandomScript(std::vector<int>(hair.EdgeCount(), 0));
    glrec::Clear();
    hair.Render(g_TransformedVertices, g_TransformedNormals);
    auto vertices = glrec::Named("Vertex3f");
    auto coords = glrec::Named("TexCoord2f");
    ASSERT_EQ(vertices.size(), size_t(4 * hair.EdgeCount()));
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 1);
    for (int i = 0; i < hair.EdgeCount(); ++i) {
        const SilhouetteEdge& e = hair.Edges()[i];
        const float* p1 = g_TransformedVertices[1][e.Vertex1];
        const float* p2 = g_TransformedVertices[1][e.Vertex2];
        double E[3], H[3], S[3];
        for (int c = 0; c < 3; ++c) E[c] = p2[c] - p1[c], H[c] = 0.1 * E[c];
        const double L = std::sqrt(E[0] * E[0] + E[1] * E[1] + E[2] * E[2]);
        S[0] = d[1] * H[2] - d[2] * H[1], S[1] = d[2] * H[0] - d[0] * H[2], S[2] = d[0] * H[1] - d[1] * H[0];
        const double sl = std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2]);
        for (double& v : S) v = v / sl * 10.0;
        const double T = (50 - L) * 0.5 / 50;
        const double want[4][3] = {{p1[0] - H[0] - S[0], p1[1] - H[1] - S[1], p1[2] - H[2] - S[2]},
                                   {p2[0] + H[0] - S[0], p2[1] + H[1] - S[1], p2[2] + H[2] - S[2]},
                                   {p2[0] + H[0] + S[0], p2[1] + H[1] + S[1], p2[2] + H[2] + S[2]},
                                   {p1[0] - H[0] + S[0], p1[1] - H[1] + S[1], p1[2] - H[2] + S[2]}};
        const double wantV[4] = {T, 1 - T, 1 - T, T};
        for (int k = 0; k < 4; ++k) {
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(vertices[i * 4 + k].args[c], want[k][c], 1e-3);
            EXPECT_NEAR(coords[i * 4 + k].args[1], wantV[k], 1e-5);
            EXPECT_EQ(coords[i * 4 + k].args[0], (k == 0 || k == 1) ? 0.0 : 1.0);
        }
    }
    // Subtractive blend, texture 30547 bound through the registry (not loaded: name 0).
    EXPECT_EQ(g_iBlendState, 4);
    EXPECT_EQ(g_iBoundTexture, TEXTURE_SIDE_HAIR);
    hair.Release();
    EXPECT_EQ(hair.Edges(), nullptr);
}

TEST_F(SilhouetteTest, ObjectsThatDrawNothingGetNoEdges) {
    struct Case {
        const char* what;
        float alpha;
        int hidden, blend;
        bool skipAlpha;
    } cases[] = {{"nearly transparent", 0.005f, -1, -1, false},
                 {"hidden body", 1.0f, -2, -1, false},
                 {"mesh 1 hidden", 1.0f, 1, -1, false},
                 {"mesh 1 blended", 1.0f, -1, 1, false},
                 {"alpha texture skipped", 1.0f, -1, -1, true}};
    const std::string dir = fixtures::ScratchDir("silhouette_alpha");
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 1, 1, 1}}; };
    fixtures::WriteBytes(dir + "/a.OZT", fixtures::MakeOzt(2, 2, 32, pix));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31990, (dir + "/a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    model.TextureIds[1] = 31990;
    for (const Case& c : cases) {
        object.Alpha = c.alpha;
        object.HiddenMesh = c.hidden;
        object.BlendMesh = c.blend;
        CSideHair hair;
        hair.Build(g_TransformedVertices, &model, &object, c.skipAlpha);
        EXPECT_EQ(hair.EdgeCount(), 0) << c.what;
        hair.Release();
    }
    g_GlobalBitmap.UnloadAllImages();
}

TEST_F(SilhouetteTest, ShadowVolumeExtrudesEveryEdgeAlongTheLight) {
    CShadowVolume volume;
    volume.Build(g_TransformedVertices, &model, &object, false);
    const float* d = volume.Direction();
    const float len = std::sqrt(1 + 0.03f * 0.03f + 1);
    EXPECT_NEAR(d[0], -1 / len, 1e-6);
    EXPECT_NEAR(d[1], 0.03f / len, 1e-6);
    // The light (-1, 0.03, -1) comes from +x, +z: both boxes show x+ and z+ (and y-, barely):
    // six outline edges a box.
    ASSERT_EQ(volume.VolumeVertexCount(), 6 * 12);
    const float(*v)[3] = volume.VolumeVertices();
    for (int e = 0; e < 12; ++e) {
        const float* p1 = v[e * 6 + 0];
        const float* q1 = v[e * 6 + 1];
        const float* p2 = v[e * 6 + 2];
        EXPECT_EQ(v[e * 6 + 3][0], p2[0]);
        EXPECT_EQ(v[e * 6 + 4][2], q1[2]);
        const float z1 = std::max(p1[2], 22.5f);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(q1[c], p1[c] + (z1 / -d[2]) * d[c], 1e-3);
        EXPECT_NEAR(q1[2], p1[2] - z1, 1e-3);  // points above 22.5 reach the ground
    }
    EXPECT_EQ(volume.Edges(), nullptr);  // the edge list is freed after the build
    volume.Release();
}

}  // namespace
