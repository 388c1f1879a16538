// Tests of the mesh-bound cloth: links from a small mesh, pinning by bone, the grid written into a
// mesh, and the positions written back into the transformed-vertex buffer.
#include <gtest/gtest.h>

#include <vector>

#include "assets/bone_animation.h"
#include "characters/cloth/physics_cloth_mesh.h"
#include "characters/cloth_fixture.h"

using clothtest::ClothTest;

namespace {

constexpr int kMeshModel = 5763;

// A model of one or more meshes held by the test; the model record points into it.
class MeshModel {
public:
    MeshModel(int meshCount, int mesh, int vertices, int triangles, int texCoords, int normals)
        : m_Meshes(meshCount), m_Vertices(vertices), m_Triangles(triangles), m_TexCoords(texCoords) {
        BmdMesh& m = m_Meshes[mesh];
        m = BmdMesh{};
        m.VertexCount = static_cast<int16_t>(vertices);
        m.TriangleCount = static_cast<int16_t>(triangles);
        m.TexCoordCount = static_cast<int16_t>(texCoords);
        m.NormalCount = static_cast<int16_t>(normals);
        m.Vertices = m_Vertices.data();
        m.Triangles = m_Triangles.data();
        m.TexCoords = m_TexCoords.data();
        BmdModel& model = g_ModelTable[kMeshModel];
        model.Meshes = m_Meshes.data();
        model.MeshCount = static_cast<int16_t>(meshCount);
    }
    ~MeshModel() {
        g_ModelTable[kMeshModel].Meshes = nullptr;
        g_ModelTable[kMeshModel].MeshCount = 0;
    }
    BmdMesh& Mesh(int i) { return m_Meshes[i]; }

private:
    std::vector<BmdMesh> m_Meshes;
    std::vector<BmdVertex> m_Vertices;
    std::vector<BmdTriangle> m_Triangles;
    std::vector<BmdTexCoord> m_TexCoords;
};

void SetTriangle(BmdTriangle& t, int a, int b, int c) {
    t = BmdTriangle{};
    t.Polygon = 3;
    t.VertexIndex[0] = static_cast<int16_t>(a);
    t.VertexIndex[1] = static_cast<int16_t>(b);
    t.VertexIndex[2] = static_cast<int16_t>(c);
}

}  // namespace

// Two triangles sharing the edge 1-2: vertices 0 and 1 on the cloth's bone, 2 and 3 free.
TEST_F(ClothTest, MeshClothLinksEveryEdgeAndOneBendAcrossTheSharedEdge) {
    MeshModel model(3, 2, 4, 2, 4, 4);
    BmdMesh& mesh = model.Mesh(2);
    const float points[4][3] = {{0, 0, 0}, {0, 10, 0}, {0, 0, 10}, {0, 10, 10}};
    for (int i = 0; i < 4; ++i) {
        mesh.Vertices[i].Node = static_cast<int16_t>(i < 2 ? 18 : 5);
        for (int k = 0; k < 3; ++k) g_TransformedVertices[2][i][k] = points[i][k];
    }
    SetTriangle(mesh.Triangles[0], 0, 1, 2);
    SetTriangle(mesh.Triangles[1], 2, 1, 3);
    CPhysicsClothMesh cloth;
    ASSERT_TRUE(cloth.CreateFromMesh(&owner, 2, 18, 0x400, kMeshModel));
    EXPECT_EQ(cloth.GetVertexCount(), 4);
    EXPECT_EQ(cloth.GetLinkRoom(), 12);
    // Six edge links, the shared edge once in each direction; the bend (0, 3) across it; the bend
    // from triangle 2 would end at vertex 0, which is never taken.
    ASSERT_EQ(cloth.GetLinkCount(), 7);
    int shared = 0, bends = 0;
    for (int i = 0; i < cloth.GetLinkCount(); ++i) {
        const PhysicsLink& l = cloth.GetLinks()[i];
        shared += (l.VertexA == 1 && l.VertexB == 2) || (l.VertexA == 2 && l.VertexB == 1);
        bends += l.VertexA == 0 && l.VertexB == 3;
        EXPECT_EQ(l.Flags, LINK_LIMIT | LINK_SPRING);
        EXPECT_FLOAT_EQ(l.MinLength, 0.5f * l.RestLength);
    }
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(bends, 1);
    EXPECT_TRUE(cloth.GetVertices()[0].IsPinned() && cloth.GetVertices()[1].IsPinned());
    EXPECT_FALSE(cloth.GetVertices()[2].IsPinned() || cloth.GetVertices()[3].IsPinned());
    EXPECT_EQ(cloth.GetFlags() & CLOTH_FLAG_GRID, 0);

    // The free vertices fall; the pinned ones follow the animated mesh. Render writes them back.
    ASSERT_TRUE(cloth.Simulate(0.005f, 5));
    EXPECT_LT(cloth.GetVertices()[3].Position[2], 10.0f);
    g_TransformedVertices[2][0][0] = 3.0f;
    ASSERT_TRUE(cloth.Move(0.005f));
    EXPECT_FLOAT_EQ(cloth.GetVertices()[0].Position[0], 3.0f);
    cloth.Render(nullptr, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_TransformedVertices[2][3][k], cloth.GetVertices()[3].Position[k]);
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

TEST_F(ClothTest, MeshClothLinkAcrossMoreThanTenInXRelaxesInsteadOfLimiting) {
    MeshModel model(1, 0, 3, 1, 3, 3);
    BmdMesh& mesh = model.Mesh(0);
    const float points[3][3] = {{0, 0, 0}, {30, 0, 0}, {0, 0, 10}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) g_TransformedVertices[0][i][k] = points[i][k];
    SetTriangle(mesh.Triangles[0], 0, 1, 2);
    CPhysicsClothMesh cloth;
    ASSERT_TRUE(cloth.CreateFromMesh(&owner, 0, 18, 0, kMeshModel));
    ASSERT_EQ(cloth.GetLinkCount(), 3);
    EXPECT_EQ(cloth.GetLinks()[0].Flags, LINK_RELAX | LINK_SPRING);  // 0 -> 1, 30 apart in x
    EXPECT_EQ(cloth.GetLinks()[1].Flags, LINK_RELAX | LINK_SPRING);  // 1 -> 2
    EXPECT_EQ(cloth.GetLinks()[2].Flags, LINK_LIMIT | LINK_SPRING);  // 2 -> 0
}

TEST_F(ClothTest, MeshClothRefusesAMissingMeshAndSkipsTrianglesPastItsVertices) {
    MeshModel model(1, 0, 3, 2, 3, 3);
    BmdMesh& mesh = model.Mesh(0);
    SetTriangle(mesh.Triangles[0], 0, 1, 2);
    SetTriangle(mesh.Triangles[1], 0, 2, 7);  // vertex 7 does not exist
    CPhysicsClothMesh bad;
    EXPECT_FALSE(bad.CreateFromMesh(&owner, 4, 18, 0, kMeshModel));
    EXPECT_EQ(bad.GetOwner(), nullptr);
    CPhysicsClothMesh cloth;
    ASSERT_TRUE(cloth.CreateFromMesh(&owner, 0, 18, 0, kMeshModel));
    EXPECT_EQ(cloth.GetLinkCount(), 3);
    // A mesh without vertices has no gust vertex to pick (the pick divides by the count).
    MeshModel empty(1, 0, 0, 0, 0, 0);
    CPhysicsClothMesh none;
    ASSERT_TRUE(none.CreateFromMesh(&owner, 0, 18, 0, kMeshModel));
    EXPECT_TRUE(none.Simulate(0.005f, 5));
}

TEST_F(ClothTest, GridOfFiveByEightWritesFortyVerticesAndFiftySixTrianglesIntoTheMesh) {
    MeshModel model(3, 2, 40, 56, 40, 12);
    CPhysicsClothMesh cloth;
    ASSERT_TRUE(cloth.CreateGrid(&owner, 2, 17, 0, 9, 7, 5, 8, 45, 85, 32228, 32228, 0x1406, kMeshModel));
    EXPECT_NE(cloth.GetFlags() & CLOTH_FLAG_GRID, 0);
    EXPECT_EQ(cloth.GetFlags() & 0xFFFF, 0x1406);
    EXPECT_EQ(cloth.GetVertexCount(), 40);
    EXPECT_EQ(cloth.GetLinkCount(), 119);
    BmdMesh& mesh = model.Mesh(2);
    // Triangles 2 cell and 2 cell + 1 cover cell (cell % 4, cell / 4); cell 5 is (1, 1).
    const int first[3] = {6, 7, 11}, second[3] = {7, 12, 11};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(mesh.Triangles[10].VertexIndex[e], first[e]);
        EXPECT_EQ(mesh.Triangles[11].VertexIndex[e], second[e]);
        EXPECT_EQ(mesh.Triangles[11].TexCoordIndex[e], second[e]);
    }
    // Normal index (12 x / 5 + 12 y / 8) / 3 of vertex 12 = (2, 2): (4 + 3) / 3.
    EXPECT_EQ(mesh.Triangles[11].NormalIndex[1], 2);
    EXPECT_FLOAT_EQ(mesh.TexCoords[12].U, 0.5f);
    EXPECT_FLOAT_EQ(mesh.TexCoords[12].V, 2.0f / 7.0f);
    EXPECT_FLOAT_EQ(mesh.TexCoords[39].V, 1.0f);
    // Rest point of vertex 7 (row 1, column 2): trapezoid width (0.6 + 0.4 / 7) x 45, x = 2 s - w / 2
    // = 0; y = 0 (flat); z = -85 / 7. The mesh holds (z, -y, x) on the cloth's bone.
    EXPECT_EQ(mesh.Vertices[7].Node, 17);
    EXPECT_NEAR(mesh.Vertices[7].Position[0], -85.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(mesh.Vertices[7].Position[1], 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.Vertices[7].Position[2], 0.0f, 1e-4f);
    cloth.Render(nullptr, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_TransformedVertices[2][39][k], cloth.GetVertices()[39].Position[k]);
}

TEST_F(ClothTest, GridIsRefusedWhenTheMeshHasNoRoomOrTheGridIsTooSmall) {
    struct Case {
        int vertices, texCoords, columns, rows;
    } cases[] = {{39, 40, 5, 8}, {40, 39, 5, 8}, {40, 40, 1, 8}, {40, 40, 5, 1}};
    for (const Case& c : cases) {
        MeshModel model(3, 2, c.vertices, 56, c.texCoords, 12);
        model.Mesh(2).Vertices[0].Node = 3;
        CPhysicsClothMesh cloth;
        EXPECT_FALSE(cloth.CreateGrid(&owner, 2, 17, 0, 9, 7, c.columns, c.rows, 45, 85, 0, 0, 0x1406, kMeshModel));
        EXPECT_EQ(model.Mesh(2).Vertices[0].Node, 3) << "the mesh stays untouched";
        EXPECT_EQ(model.Mesh(2).Triangles[0].Polygon, 0);
    }
}

namespace {
// Opens the wind pass of the two cloth kinds to the test.
class ProbeGrid : public CPhysicsCloth {
public:
    // The wind pass alone, with the clock as it is now and a wind vector of (0, y, 0).
    void ApplyWindOf(float y) {
        TakeStepInputs();
        m_fWindVector[0] = 0.0f, m_fWindVector[1] = y;
        ApplyWind();
    }
};
class ProbeMesh : public CPhysicsClothMesh {
public:
    void ApplyWindOf(float y) {
        TakeStepInputs();
        m_fWindVector[0] = 0.0f, m_fWindVector[1] = y;
        ApplyWind();
    }
};
}  // namespace

TEST_F(ClothTest, GridWindFadesInARingAroundTheGustVertexWhileAMeshClothFeelsOneGust) {
    g_iLogicTickCount = 9;  // gust vertex ((9 / 10) * 101) % 40 = 0
    ProbeGrid grid;
    ASSERT_TRUE(grid.Create(&owner, 0, 0, 0, 0, 5, 8, 40, 70, 0, 0, 0x1000));
    grid.ApplyWindOf(0.5f);
    const CPhysicsVertex* v = grid.GetVertices();
    EXPECT_FLOAT_EQ(v[1 * 5 + 4].Force[1], 0.0f);        // distance 1 + 4 = 5: no wind
    EXPECT_FLOAT_EQ(v[3 * 5 + 3].Force[1], 6 * 0.5f);    // distance 6: full again
    EXPECT_FLOAT_EQ(v[2 * 5 + 0].Force[1], 5 * 0.5f);    // distance 2
    EXPECT_FLOAT_EQ(v[1 * 5 + 4].Force[2], -2.45f);      // gravity still pulls
    grid.Release();

    MeshModel model(1, 0, 12, 0, 12, 12);
    ProbeMesh mesh;
    ASSERT_TRUE(mesh.CreateFromMesh(&owner, 0, 18, 0, kMeshModel));
    // Gust vertex ((tick / 10) * 101) % 12, every vertex at distance g % 10: 5, 0 and 3.
    for (auto [tick, factor] : {std::pair{10, 0.0f}, {0, 6.0f}, {30, 4.0f}}) {
        g_iLogicTickCount = tick;
        mesh.ApplyWindOf(0.5f);
        for (int n = 0; n < 12; ++n) EXPECT_FLOAT_EQ(mesh.GetVertices()[n].Force[1], factor * 0.5f) << tick;
    }
}

// The figures were taken from the step before its passes walked per-kind link lists; any reordering of a
// mesh cloth's arithmetic shows here.
TEST_F(ClothTest, MeshClothStepsOnAnAnimatedMeshKeepTheirExactResults) {
    struct Kind {
        const char* name;
        int flags;
        uint64_t positions;
    } kinds[] = {
        {"gusty", 0x200, 0x233FFF9ECFC0E647ull},
        {"heavy flutter", 0x4400, 0x13D42375A89261CFull},
        {"soft push", 0x2000C000, 0xFB0B30239DD37F5Bull},
    };
    constexpr int kColumns = 3, kRows = 4, kCount = kColumns * kRows;
    for (const Kind& k : kinds) {
        // A hanging strip: columns 12 apart (those links relax), rows 10 apart (those limit), the top
        // row bound to the bone.
        MeshModel model(1, 0, kCount, 2 * (kColumns - 1) * (kRows - 1), kCount, kCount);
        BmdMesh& mesh = model.Mesh(0);
        int t = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const int n = r * kColumns + c;
                mesh.Vertices[n].Node = static_cast<int16_t>(r == 0 ? 18 : 5);
                const float p[3] = {12.0f * static_cast<float>(c), 3.0f * static_cast<float>(r),
                                    150.0f - 10.0f * static_cast<float>(r)};
                for (int i = 0; i < 3; ++i) g_TransformedVertices[0][n][i] = p[i];
                if (r < kRows - 1 && c < kColumns - 1) {
                    SetTriangle(mesh.Triangles[t++], n, n + 1, n + kColumns);
                    SetTriangle(mesh.Triangles[t++], n + 1, n + kColumns + 1, n + kColumns);
                }
            }
        StartExactRun();
        CPhysicsClothMesh cloth;
        ASSERT_TRUE(cloth.CreateFromMesh(&owner, 0, 18, k.flags, kMeshModel)) << k.name;
        cloth.AddCollisionSphere(0, -10, -20, 15, 18);
        cloth.AddCollisionSphere(5, 0, 0, 8, 18);
        cloth.SetWindRange(5, 30);
        for (int frame = 0; frame < 60; ++frame) {
            // The owner turns and walks; the bound row follows the animated mesh.
            owner.Angle[2] = 30.0f + 3.0f * static_cast<float>(frame);
            const float sway = static_cast<float>(frame % 12) - 6.0f;
            const float x = 10.0f + 2.0f * static_cast<float>(frame);
            for (int b = 0; b < clothtest::kBones; ++b) SetBone(b, x, 20.0f + sway, 150.0f);
            for (int c = 0; c < kColumns; ++c) g_TransformedVertices[0][c][0] = 12.0f * static_cast<float>(c) + sway;
            g_iLogicTickCount += 4;
            g_fWorldTime += 40.0f;
            ASSERT_TRUE(cloth.Simulate(0.005f, 5)) << k.name << " frame " << frame;
        }
        EXPECT_EQ(clothtest::HashPositions(cloth), k.positions) << k.name;
        cloth.Release();
    }
}
