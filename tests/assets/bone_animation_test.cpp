// Bone animation: frame advance rules, bone matrices at given frames and blends against the formulas
// worked out here, vertex transformation with lighting, and the bone queries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/scene_state.h"
#include "asset_fixtures.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace {

using M34 = std::array<std::array<double, 4>, 3>;

// Rotation rows of the Euler angles (radians) as the conventions give them.
M34 Euler(double a0, double a1, double a2) {
    double s0 = std::sin(a0), c0 = std::cos(a0), s1 = std::sin(a1), c1 = std::cos(a1), s2 = std::sin(a2),
           c2 = std::cos(a2);
    return {{{{c1 * c2, s0 * s1 * c2 - c0 * s2, c0 * s1 * c2 + s0 * s2, 0}},
             {{c1 * s2, s0 * s1 * s2 + c0 * c2, c0 * s1 * s2 - s0 * c2, 0}},
             {{-s1, s0 * c1, c0 * c1, 0}}}};
}

// Quaternion (x, y, z, w) of a rotation matrix (the matrices here are proper rotations).
std::array<double, 4> ToQuat(const M34& m) {
    double w = std::sqrt(std::max(0.0, 1 + m[0][0] + m[1][1] + m[2][2])) / 2;
    return {{(m[2][1] - m[1][2]) / (4 * w), (m[0][2] - m[2][0]) / (4 * w), (m[1][0] - m[0][1]) / (4 * w), w}};
}

M34 FromQuat(const std::array<double, 4>& q) {
    double x = q[0], y = q[1], z = q[2], w = q[3];
    return {{{{1 - 2 * y * y - 2 * z * z, 2 * x * y - 2 * w * z, 2 * x * z + 2 * w * y, 0}},
             {{2 * x * y + 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z - 2 * w * x, 0}},
             {{2 * x * z - 2 * w * y, 2 * y * z + 2 * w * x, 1 - 2 * x * x - 2 * y * y, 0}}}};
}

std::array<double, 4> Slerp(std::array<double, 4> a, std::array<double, 4> b, double t) {
    double d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    if (d < 0) {
        for (auto& v : b) v = -v;
        d = -d;
    }
    double th = std::acos(std::min(1.0, d)), s = std::sin(th);
    double wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    std::array<double, 4> r;
    for (int i = 0; i < 4; ++i) r[i] = wa * a[i] + wb * b[i];
    return r;
}

M34 Mul(const M34& a, const M34& b) {
    M34 r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        }
        r[i][3] += a[i][3];
    }
    return r;
}

M34 Local(const std::array<double, 4>& q, double x, double y, double z) {
    M34 m = FromQuat(q);
    m[0][3] = x, m[1][3] = y, m[2][3] = z;
    return m;
}

void ExpectMatrix(const float got[3][4], const M34& want, const char* what) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(got[i][j], want[i][j], 2e-4) << what << " [" << i << "][" << j << "]";
}

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_iSceneState = 5;
        g_MapManager.WorldActive = -1;
        g_VertexScale = 1.0f;
        std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
        ASSERT_TRUE(model.LoadFromMemory("t.bmd", file.data(), file.size()));
    }
    BmdModel model;
    float bones[MAX_BONES][3][4] = {};
};

TEST_F(AnimationTest, BoneMatricesAtAKeyAndInABlend) {
    const float angle[3] = {0, 0, 90};
    const float head[2] = {0, 0};
    const M34 parent = Euler(0, 0, 90 * kDeg);

    // At key 1 of action 0, prior key 1: no blend.
    model.CurrentAction = 0;
    model.AnimateBones(bones, 1.0f, 1.0f, 0, angle, head, false, false);
    const M34 root = Mul(parent, Local(ToQuat(Euler(0, 0, 0.5)), 10, 0, 5));
    ExpectMatrix(bones[0], root, "root at key 1");
    ExpectMatrix(bones[1], Mul(root, Local(ToQuat(Euler(0.3, 0, 0)), 0, 0, 100)), "child at key 1");
    EXPECT_EQ(model.CurrentFrame, 1);
    EXPECT_EQ(model.Angle[2], 90.0f);

    // Frame 1.25 from prior key 0: a quarter of the way from key 0 to key 1.
    model.AnimateBones(bones, 1.25f, 0.0f, 0, angle, head, false, false);
    const M34 rootB =
        Mul(parent, Local(Slerp(ToQuat(Euler(0, 0, 0)), ToQuat(Euler(0, 0, 0.5)), 0.25), 2.5, 0, 1.25));
    ExpectMatrix(bones[0], rootB, "root blended");
    ExpectMatrix(bones[1], Mul(rootB, Local(Slerp(ToQuat(Euler(0, 0, 0)), ToQuat(Euler(0.3, 0, 0)), 0.25), 0, 0, 100)),
                 "child blended");
}

// Blends from a key to the next one of its action take the arc worked out with the keys: the bone
// quaternions are the full slerp's, bit for bit, at every key and fraction; other pairs (a step back,
// another action's key) take the full slerp as they always did.
TEST_F(AnimationTest, BlendsBetweenFollowingKeysAreTheFullSlerpBitForBit) {
    const float angle[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    model.CurrentAction = 0;
    const int keys = model.Actions[0].KeyCount;
    ASSERT_GE(keys, 2);
    const float fractions[] = {0.0f, 0.125f, 0.3f, 0.5f, 0.77f, 0.999f};
    for (int prior = 0; prior < keys; ++prior)
        for (int current = 0; current < keys; ++current)
            for (float f : fractions) {
                const float frame = static_cast<float>(current) + f;
                const float s = frame - static_cast<float>(current);  // the fraction as the blend takes it
                model.AnimateBones(bones, frame, static_cast<float>(prior), 0, angle, head, false, false);
                for (int b = 0; b < model.BoneCount; ++b) {
                    if (model.Bones[b].Dummy || !model.Bones[b].Keys) continue;
                    const BmdBoneKeys& k = model.Bones[b].Keys[0];
                    float p[4], q[4], want[4];
                    std::memcpy(p, k.Quaternions[prior], sizeof(p));
                    std::memcpy(q, k.Quaternions[current], sizeof(q));
                    if (Vector4Compare(p, q))
                        std::memcpy(want, p, sizeof(want));
                    else
                        QuaternionSlerp(p, q, s, want);
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ(g_BoneQuaternions[b][c], want[c])
                            << "bone " << b << " keys " << prior << "->" << current << " at " << s;
                }
            }
}

// A transform of inputs equal to those of the positions the buffer holds may leave them; any other
// bones, or a forgotten buffer, are transformed anew.
TEST_F(AnimationTest, PositionsAreKeptOnlyForEqualInputs) {
    const float angle[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    model.CurrentAction = 0;
    model.AnimateBones(bones, 0.0f, 0.0f, 0, angle, head, false, false);
    model.TransformVertices(bones, nullptr, nullptr, nullptr, false, 0.0f);
    const float before = g_TransformedVertices[1][7][2];
    // Mesh 1 vertex 7 rides bone 1: moving that bone up moves it.
    bones[1][2][3] += 5.0f;
    model.TransformVertices(bones, nullptr, nullptr, nullptr, false, 0.0f, false);
    EXPECT_EQ(g_TransformedVertices[1][7][2], before + 5.0f);
    // Equal inputs after the buffer was written elsewhere and forgotten: worked out again.
    g_TransformedVertices[1][7][2] = -1.0f;
    ForgetTransformedPositions();
    model.TransformVertices(bones, nullptr, nullptr, nullptr, false, 0.0f);
    EXPECT_EQ(g_TransformedVertices[1][7][2], before + 5.0f);
    // A reloaded model with the same bones: its own vertices.
    g_TransformedVertices[1][7][2] = -1.0f;
    std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
    ASSERT_TRUE(model.LoadFromMemory("t.bmd", file.data(), file.size()));
    model.TransformVertices(bones, nullptr, nullptr, nullptr, false, 0.0f);
    EXPECT_EQ(g_TransformedVertices[1][7][2], before + 5.0f);
}

TEST_F(AnimationTest, LockedRootPlacedAndScaled) {
    const float angle[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    model.CurrentAction = 1;
    model.RootHeight = 10.0f;
    model.Scale = 2.0f;
    model.Origin[0] = 100, model.Origin[1] = 200, model.Origin[2] = 300;
    // Prior action 0 at key 2, current action 1 at key 0, half way.
    model.AnimateBones(bones, 0.5f, 2.0f, 0, angle, head, false, true);
    M34 parent = Euler(0, 0, 0);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) parent[r][c] *= 2.0;
        parent[r][3] = model.Origin[r];
    }
    const auto q = Slerp(ToQuat(Euler(0, 0, 1.0)), ToQuat(Euler(0.2, 0, 0)), 0.5);
    // x, y from key 0 of the current action; z blended plus the root height.
    ExpectMatrix(bones[0], Mul(parent, Local(q, 5, 6, 0 * 0.5 + 7 * 0.5 + 10)), "locked root");
}

TEST_F(AnimationTest, HeadAngleTurnsOnlyTheHeadBone) {
    const float angle[3] = {0, 0, 0};
    const float head[2] = {90, 0};
    model.HeadBone = 1;
    model.CurrentAction = 0;
    model.AnimateBones(bones, 2.0f, 2.0f, 0, angle, head, false, false);
    const M34 root = Mul(Euler(0, 0, 0), Local(ToQuat(Euler(0, 0, 1.0)), 20, 0, 0));
    ExpectMatrix(bones[0], root, "root untouched");
    const double half = 3.14159265358979323846 / 2;
    ExpectMatrix(bones[1], Mul(root, Local(ToQuat(Euler(0.6 - half, 0.1, 0)), 0, 0, 100)), "head turned");
}

TEST_F(AnimationTest, KeepParentHangsRootsOnTheGivenMatrix) {
    float bone[3][4] = {{0, -1, 0, 50}, {1, 0, 0, 60}, {0, 0, 1, 70}};
    const float v[3] = {1, 0, 0};
    float out[3];
    model.Scale = 3.0f;
    model.RotateByBoneMatrix(bone, v, out);
    EXPECT_NEAR(out[1], 3.0f, 1e-6);
    const float angle[3] = {0, 0, 45};
    const float head[2] = {0, 0};
    model.CurrentAction = 0;
    model.AnimateBones(bones, 0.0f, 0.0f, 0, angle, head, true, true);
    M34 parent{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) parent[r][c] = bone[r][c];
    ExpectMatrix(bones[0], Mul(parent, Local(ToQuat(Euler(0, 0, 0)), 0, 0, 0)), "kept parent");
}

TEST_F(AnimationTest, OutOfRangeActionsFallBackToZero) {
    const float angle[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    model.CurrentAction = 9;
    model.AnimateBones(bones, 7.0f, 5.0f, 40, angle, head, false, false);
    EXPECT_EQ(model.CurrentAction, 0);
    EXPECT_EQ(model.CurrentFrame, 0);  // key 7 is beyond action 0's three keys
    ExpectMatrix(bones[0], Local(ToQuat(Euler(0, 0, 0)), 0, 0, 0), "key 0");
}

TEST_F(AnimationTest, PlayAnimationAdvanceRules) {
    // A 10-key looping action, the same with PlayOnce, the same with LockPositions, a 1-key action.
    model.Release();
    ModelSource src = fixtures::MakeTestModel();
    src.Actions.resize(4);
    for (int a = 0; a < 4; ++a) src.Actions[a].KeyCount = a == 3 ? 1 : 10;
    src.Actions[1].LockPositions = false;
    src.Actions[2].LockPositions = true;
    src.Actions[2].RootPositions.assign(10, {{0, 0, 0}});
    src.Actions[1].RootPositions.clear();
    for (auto& b : src.Bones) {
        if (b.Dummy) continue;
        b.Positions.assign(4, {});
        b.Rotations.assign(4, {});
        for (int a = 0; a < 4; ++a) {
            b.Positions[a].assign(src.Actions[a].KeyCount, {{0, 0, 0}});
            b.Rotations[a].assign(src.Actions[a].KeyCount, {{0, 0, 0}});
        }
    }
    std::vector<uint8_t> file = WriteModelFile(src, 10);
    ASSERT_TRUE(model.LoadFromMemory("p.bmd", file.data(), file.size()));
    model.Actions[1].PlayOnce = 1;

    struct Case {
        const char* what;
        uint16_t action;
        float frame, speed;
        int scene, world;
        float wantFrame;
        bool wantContinue;
    } cases[] = {
        {"wraps", 0, 9.8f, 0.5f, 5, -1, 0.3f, false},
        {"advances", 0, 3.0f, 0.5f, 5, -1, 3.5f, true},
        {"play once stops", 1, 9.8f, 0.5f, 5, -1, 9.99f, false},
        {"locked wraps a frame early", 2, 8.8f, 0.5f, 5, -1, 0.3f, false},
        {"unlocked does not yet", 0, 8.8f, 0.5f, 5, -1, 9.3f, true},
        {"below zero raised by keys - 1", 0, 0.2f, -0.5f, 5, -1, 8.7f, true},
        {"one key never advances", 3, 0.0f, 0.5f, 5, -1, 0.0f, true},
        {"character scene looks two ahead", 0, 7.8f, 0.5f, 4, -1, 8.3f, false},
    };
    for (const Case& c : cases) {
        g_iSceneState = c.scene;
        g_MapManager.WorldActive = c.world;
        model.CurrentAction = c.action;
        float frame = c.frame, prior = -1.0f;
        uint16_t priorAction = 77;
        EXPECT_EQ(model.PlayAnimation(&frame, &prior, &priorAction, c.speed), c.wantContinue) << c.what;
        EXPECT_NEAR(frame, c.wantFrame, 1e-4) << c.what;
        if (c.action != 3 && int(c.frame) != int(c.frame + c.speed)) {
            EXPECT_EQ(prior, float(int(c.frame))) << c.what;
            EXPECT_EQ(priorAction, c.action) << c.what;
        }
    }
    // Once stopped, a play-once action keeps answering false.
    g_iSceneState = 5;
    g_MapManager.WorldActive = -1;
    model.CurrentAction = 1;
    float frame = 9.99f, prior = 0;
    uint16_t pa = 0;
    EXPECT_FALSE(model.PlayAnimation(&frame, &prior, &pa, 0.5f));
    EXPECT_NEAR(frame, 9.99f, 1e-4);
    // Missing pointers and actions beyond the table do nothing.
    EXPECT_TRUE(model.PlayAnimation(nullptr, &prior, &pa, 1.0f));
    model.CurrentAction = 12;
    frame = 1.0f;
    EXPECT_TRUE(model.PlayAnimation(&frame, &prior, &pa, 1.0f));
    EXPECT_EQ(frame, 1.0f);
}

TEST_F(AnimationTest, TransformVerticesLightsAndBox) {
    const float angle[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    model.CurrentAction = 0;
    model.VertexLighting = 1;
    model.Scale = 1.0f;
    model.Origin[0] = 1000, model.Origin[1] = 0, model.Origin[2] = 0;
    model.AnimateBones(bones, 0.0f, 0.0f, 0, angle, head, false, false);
    const float bmin[3] = {-10, -20, 0}, bmax[3] = {10, 20, 100};
    float box[4][3];
    model.TransformVertices(bones, bmin, bmax, box, true, 0.0f);
    // Mesh 1 vertex 7 is (10, 10, 40) on bone 1, which sits 100 up at frame 0.
    EXPECT_NEAR(g_TransformedVertices[1][7][0], 1010.0f, 1e-3);
    EXPECT_NEAR(g_TransformedVertices[1][7][2], 140.0f, 1e-3);
    // Normal 0 of a box points down (0, 0, -1): away from the light, intensity 0.2;
    // normal 1 up: 2.0 * 0.8 + 0.4 = 2.0.
    EXPECT_NEAR(g_VertexIntensity[0][0], 0.2f, 1e-6);
    EXPECT_NEAR(g_VertexIntensity[0][1], 2.0f, 1e-5);
    EXPECT_EQ(box[0][0], -10.0f + 1000.0f);
    EXPECT_EQ(box[1][0], 20.0f);
    EXPECT_EQ(box[2][1], 40.0f);
    EXPECT_EQ(box[3][2], 100.0f);
    // The vertex scale spreads vertices about their bone.
    g_VertexScale = 2.0f;
    model.TransformVertices(bones, bmin, bmax, box, false, 0.0f);
    EXPECT_NEAR(g_TransformedVertices[1][7][2], 100.0f + 80.0f, 1e-3);
    g_VertexScale = 1.0f;
}

// Every way of placing the vertices, with the bone changing from vertex to vertex: each position,
// normal and light comes out bit for bit as one row of the bone matrix times the point, summed left
// to right, and nothing past a mesh's last vertex or normal is written.
TEST_F(AnimationTest, TransformedVerticesAreTheRowProductsBitForBit) {
    // Three bones of unround values, so that a product or sum taken out of order shows.
    for (int b = 0; b < 3; ++b)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) bones[b][r][c] = std::sin(1.7f * float(b * 12 + r * 4 + c) + 0.3f) * (c == 3 ? 90.0f : 1.1f);
    for (int m = 0; m < model.MeshCount; ++m) {
        BmdMesh& mesh = model.Meshes[m];
        for (int j = 0; j < mesh.VertexCount; ++j) {
            mesh.Vertices[j].Node = static_cast<int16_t>((j / 2 + m) % 3);
            for (int c = 0; c < 3; ++c) mesh.Vertices[j].Position[c] += 0.37f * float(j + c);
        }
        for (int j = 0; j < mesh.NormalCount; ++j) {
            mesh.Normals[j].Node = static_cast<int16_t>((j + m) % 3);
            mesh.Normals[j].Normal[j % 3] += 0.21f;
        }
    }
    model.VertexLighting = 1;
    model.Scale = 1.3f;
    model.Origin[0] = 1000.5f, model.Origin[1] = -20.25f, model.Origin[2] = 7.125f;
    const struct {
        const char* what;
        float vertexScale, scale;
        bool place, normals;
    } cases[] = {{"plain", 1.0f, 0.0f, false, true},          {"placed", 1.0f, 0.0f, true, true},
                 {"scaled", 1.0f, 0.7f, false, true},         {"scaled, placed", 1.0f, 0.7f, true, true},
                 {"spread", 1.9f, 0.0f, false, true},         {"spread, placed", 1.9f, 0.7f, true, true},
                 {"placed, positions only", 1.0f, 0.0f, true, false}, {"spread, positions only", 1.9f, 0.0f, false, false}};
    constexpr float kUntouched = -12345.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int m = 0; m < model.MeshCount; ++m) {
            g_TransformedVertices[m][model.Meshes[m].VertexCount][0] = kUntouched;
            g_TransformedNormals[m][model.Meshes[m].NormalCount][0] = kUntouched;
            for (int j = 0; j < model.Meshes[m].NormalCount && !c.normals; ++j) {
                g_TransformedNormals[m][j][0] = g_TransformedNormals[m][j][1] = g_TransformedNormals[m][j][2] = kUntouched;
                g_VertexIntensity[m][j] = kUntouched;
            }
        }
        g_VertexScale = c.vertexScale;
        model.TransformVertices(bones, nullptr, nullptr, nullptr, c.place, c.scale, c.normals);
        g_VertexScale = 1.0f;
        for (int m = 0; m < model.MeshCount; ++m) {
            const BmdMesh& mesh = model.Meshes[m];
            for (int j = 0; j < mesh.VertexCount; ++j) {
                const float(*B)[4] = bones[mesh.Vertices[j].Node];
                float v[3];
                for (int k = 0; k < 3; ++k) v[k] = c.scale != 0.0f && c.vertexScale == 1.0f ? mesh.Vertices[j].Position[k] * c.scale : mesh.Vertices[j].Position[k];
                for (int r = 0; r < 3; ++r) {
                    float want = B[r][0] * v[0] + B[r][1] * v[1] + B[r][2] * v[2];
                    want = c.vertexScale == 1.0f ? want + B[r][3] : want * c.vertexScale + B[r][3];
                    if (c.place) want = want * model.Scale + model.Origin[r];
                    ASSERT_EQ(g_TransformedVertices[m][j][r], want) << "mesh " << m << " vertex " << j << " row " << r;
                }
            }
            for (int j = 0; j < mesh.NormalCount && !c.normals; ++j) {
                for (int r = 0; r < 3; ++r) ASSERT_EQ(g_TransformedNormals[m][j][r], kUntouched) << "mesh " << m << " normal " << j;
                ASSERT_EQ(g_VertexIntensity[m][j], kUntouched) << "mesh " << m << " normal " << j;
            }
            for (int j = 0; j < mesh.NormalCount && c.normals; ++j) {
                const float(*B)[4] = bones[mesh.Normals[j].Node];
                const float* n = mesh.Normals[j].Normal;
                float turned[3];
                for (int r = 0; r < 3; ++r) {
                    turned[r] = B[r][0] * n[0] + B[r][1] * n[1] + B[r][2] * n[2];
                    ASSERT_EQ(g_TransformedNormals[m][j][r], turned[r]) << "mesh " << m << " normal " << j << " row " << r;
                }
                const float l = (turned[0] * 1.3f + turned[1] * 0.0f + turned[2] * 2.0f) * 0.8f + 0.4f;
                ASSERT_EQ(g_VertexIntensity[m][j], l < 0.2f ? 0.2f : l) << "mesh " << m << " normal " << j;
            }
            EXPECT_EQ(g_TransformedVertices[m][mesh.VertexCount][0], kUntouched) << "mesh " << m;
            EXPECT_EQ(g_TransformedNormals[m][mesh.NormalCount][0], kUntouched) << "mesh " << m;
        }
    }
}

TEST_F(AnimationTest, ObjectBoneQueries) {
    OBJECT object;
    float own[MAX_BONES][3][4] = {};
    object.BoneTransform = own;
    object.Type = 5;
    object.Scale = 2.0f;
    object.Position[0] = 100, object.Position[1] = 200, object.Position[2] = 300;
    own[1][0][0] = own[1][1][1] = own[1][2][2] = 1.0f;
    own[1][0][3] = 1, own[1][1][3] = 2, own[1][2][3] = 3;
    model.Scale = 0.5f;
    float out[3] = {7, 7, 7};
    EXPECT_FALSE(model.TransformByObjectBone(out, &object, -1));
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_FALSE(model.TransformByObjectBone(out, &object, 3));  // beyond the model's bones
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_FALSE(model.TransformByObjectBone(out, nullptr, 1));
    const float offset[3] = {10, 0, 0};
    EXPECT_TRUE(model.TransformByObjectBone(out, &object, 1, offset));
    EXPECT_FLOAT_EQ(out[0], 11 * 0.5f + 100);
    EXPECT_FLOAT_EQ(out[2], 3 * 0.5f + 300);

    // Attached to the object's bone 1: the model takes the object's scale, bone 1 of the model is
    // 100 up at frame 0 of action 0.
    float positions[MAX_BONES][3];
    float boneOut[3];
    model.AttachToObjectBone(&object, 1, boneOut, positions, false);
    EXPECT_EQ(model.Scale, 2.0f);
    EXPECT_FLOAT_EQ(boneOut[2], 6.0f);
    EXPECT_FLOAT_EQ(positions[1][2], 6.0f + 100.0f + 300.0f);
    EXPECT_FLOAT_EQ(g_SharedBoneMatrices[1][2][3], 406.0f);
}

}  // namespace
