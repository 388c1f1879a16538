// The sample run folder's creatures: body plans told apart by shape, monsters warm and NPCs cool, and
// each monster action moving as what the client plays it for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/scene_textures.h"
#include "assets/image_containers.h"
#include "core/math_3d.h"
#include "platform/paths.h"

namespace {

std::string RunFile(const std::string& relative) {
    return platform::ResolvePath((std::string(VASK_BINARY_DIR) + "/run/Data/" + relative).c_str());
}

bool LoadModel(const std::string& relative, BmdModel& model) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(RunFile(relative).c_str(), bytes)) return false;
    const std::string file = relative.substr(relative.rfind('/') + 1);
    return model.LoadFromMemory(file.c_str(), bytes.data(), bytes.size());
}

struct Extent {
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    float Size(int axis) const { return hi[axis] - lo[axis]; }
};

// The body at the first key of its stand: each bone where its parents' offsets put it (the stand turns
// no limb at its first key), each vertex on its bone.
std::vector<std::array<float, 3>> StandingVertices(const BmdModel& m) {
    std::vector<std::array<float, 3>> at(static_cast<size_t>(m.BoneCount)), out;
    for (int b = 0; b < m.BoneCount; ++b) {
        const BmdBone& bone = m.Bones[b];
        at[b] = {0, 0, 0};
        if (bone.Dummy) continue;
        for (int i = 0; i < 3; ++i)
            at[b][i] = bone.Keys[0].Positions[0][i] + (bone.Parent >= 0 ? at[bone.Parent][i] : 0.0f);
    }
    for (int i = 0; i < m.MeshCount; ++i)
        for (int v = 0; v < m.Meshes[i].VertexCount; ++v) {
            const BmdVertex& vx = m.Meshes[i].Vertices[v];
            out.push_back({vx.Position[0] + at[vx.Node][0], vx.Position[1] + at[vx.Node][1], vx.Position[2] + at[vx.Node][2]});
        }
    return out;
}

Extent StandingExtent(const BmdModel& m) {
    Extent e;
    for (const auto& p : StandingVertices(m))
        for (int k = 0; k < 3; ++k) e.lo[k] = std::min(e.lo[k], p[k]), e.hi[k] = std::max(e.hi[k], p[k]);
    return e;
}

// How far a bone turns (about any axis) over the keys of an action.
float Travel(const BmdModel& m, int bone, int action) {
    const BmdBoneKeys& keys = m.Bones[bone].Keys[action];
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (int k = 0; k < m.Actions[action].KeyCount; ++k)
        for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], keys.Rotations[k][i]), hi[i] = std::max(hi[i], keys.Rotations[k][i]);
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

// The hue of a picture's first pixel, in degrees.
float Hue(const std::string& relative) {
    std::vector<uint8_t> bytes;
    DecodedPicture pic;
    if (!platform::ReadFileBytes(RunFile(relative).c_str(), bytes) ||
        !DecodeJpegContainer(bytes.data(), bytes.size(), 0, pic))
        return -1.0f;
    const float r = pic.Pixels[0], g = pic.Pixels[1], b = pic.Pixels[2];
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < 1.0f) return -1.0f;
    float h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2.0f + (b - r) / (hi - lo) : 4.0f + (r - g) / (hi - lo);
    h *= 60.0f;
    return h < 0 ? h + 360.0f : h;
}

// The creation window's class figures (models 168 + class) as the character scene's load table names them.
class ClassFigureFiles : public AssetLoadVisitor {
public:
    std::string files[7];
    void Model(int slot, const char* folder, const char* stem, int number) override {
        if (slot < 168 || slot >= 168 + 7) return;
        char file[64];
        CLoadData::MakeModelFileName(file, sizeof(file), stem, number);
        std::string path = std::string(folder) + file;
        for (char& c : path) c = c == '\\' ? '/' : c;
        files[slot - 168] = path.compare(0, 5, "Data/") == 0 ? path.substr(5) : path;
    }
    void Texture(int, const char*, int, int) override {}
    void Bitmap(uint32_t, const char*, int, int, bool) override {}
    void Sound(int, const char*, int, bool) override {}
};

// A body's outline as proportions of its height: its width and depth in each of ten bands from the feet
// up (what a front and a side view of it show), so two bodies of one shape at two sizes match.
std::vector<float> Outline(const std::vector<BmdModel*>& parts) {
    std::vector<std::array<float, 3>> points;
    for (BmdModel* m : parts)
        for (const auto& p : StandingVertices(*m)) points.push_back(p);
    float bottom = 1e9f, top = -1e9f;
    for (const auto& p : points) bottom = std::min(bottom, p[2]), top = std::max(top, p[2]);
    const float height = top - bottom;
    constexpr int kBands = 10;
    float lo[kBands][2], hi[kBands][2];
    for (int b = 0; b < kBands; ++b) lo[b][0] = lo[b][1] = 1e9f, hi[b][0] = hi[b][1] = -1e9f;
    for (const auto& p : points) {
        const int band = std::min(kBands - 1, static_cast<int>((p[2] - bottom) / height * kBands));
        for (int k = 0; k < 2; ++k) lo[band][k] = std::min(lo[band][k], p[k]), hi[band][k] = std::max(hi[band][k], p[k]);
    }
    std::vector<float> out;
    for (int b = 0; b < kBands; ++b)
        for (int k = 0; k < 2; ++k) out.push_back(hi[b][k] >= lo[b][k] ? (hi[b][k] - lo[b][k]) / height : 0.0f);
    return out;
}

// The largest difference between two outlines.
float OutlineGap(const std::vector<float>& a, const std::vector<float>& b) {
    float gap = 0.0f;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) gap = std::max(gap, std::fabs(a[i] - b[i]));
    return gap;
}

}  // namespace

// Bones of every figure: 0 hips, 1 spine, 3 and 4 the fore limbs (4 strikes), 5 and 6 the hind limbs.
// Each action of a monster body moves the bones its purpose moves and keeps the others still.
TEST(SampleCreatures, EachMonsterActionMovesAsTheClientPlaysIt) {
    for (const char* file : {"Monster/Monster01.bmd", "Monster/Monster02.bmd", "Monster/Monster06.bmd"}) {
        SCOPED_TRACE(file);
        BmdModel m;
        ASSERT_TRUE(LoadModel(file, m));
        ASSERT_EQ(m.ActionCount, 11);
        ASSERT_GE(m.BoneCount, 7);
        const struct {
            int action;
            bool spine, strike, hind;
        } cases[] = {
            {0, false, false, false},                            // the stand breathes only
            {1, true, true, false},                              // the idle stand sways
            {2, false, true, true},                              // the walk swings the limbs
            {3, false, true, false},  {4, false, true, false},    // the attacks strike
            {5, true, false, false},                             // the hit's flinch
            {7, false, true, false},  {9, false, true, false},    // the special attacks strike too
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.action);
            EXPECT_EQ(Travel(m, 1, c.action) > 0.2f, c.spine);
            EXPECT_EQ(Travel(m, 4, c.action) > 0.5f, c.strike);
            EXPECT_EQ(Travel(m, 5, c.action) > 0.5f, c.hind);
            EXPECT_FALSE(m.Actions[c.action].LockPositions);
        }
        // The fall: the hips sink to the ground over its keys, in place.
        const BmdAction& die = m.Actions[6];
        ASSERT_TRUE(die.LockPositions);
        const BmdBoneKeys& hips = m.Bones[0].Keys[6];
        EXPECT_LT(hips.Positions[die.KeyCount - 1][2], 0.3f * hips.Positions[0][2]);
        m.Release();
    }
}

// A body whose row asks for more bones carries them at the striking limb's tip, moving with its blow, and
// an action of its row's keys has as many: the client reads the Korvath boss's hand at bone 49 and his
// fall past frame 14, the blade master's sword at bone 20, the iron rider's bow at bone 42, Vavozuv's
// burst past frame 6 of his action 8, the spell ribbons of types 46 and 66 at their weapons' link bones 39
// and 43, the umbrella's petals at bone 20, the archmage's glow at bone 80.
TEST(SampleCreatures, ABodyOfMoreBonesCarriesThemOnItsStrikingLimbAndItsActionsTheirKeys) {
    const struct {
        const char* file;
        int bones, keys;
    } cases[] = {{"Monster/Monster65.bmd", 101, 18}, {"Monster/Monster169.bmd", 75, 0}, {"Monster/Monster146.bmd", 80, 0},
                 {"Monster/Monster109.bmd", 43, 0},  {"Monster/Monster112.bmd", 30, 0},  {"Monster/Monster151.bmd", 8, 8},
                 {"Monster/Monster38.bmd", 64, 0},   {"Monster/Monster32.bmd", 92, 0},   {"Monster/Monster193.bmd", 69, 0},
                 {"Monster/Monster179.bmd", 8, 6},
                 {"Monster/Monster35.bmd", 44, 0},   {"Monster/Monster49.bmd", 44, 0},   {"Monster/Monster155.bmd", 21, 0},
                 {"Monster/Monster176.bmd", 81, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BmdModel m;
        ASSERT_TRUE(LoadModel(c.file, m));
        ASSERT_EQ(m.BoneCount, c.bones);
        for (int b = 8; b < m.BoneCount; ++b) {
            EXPECT_FALSE(m.Bones[b].Dummy);
            EXPECT_EQ(m.Bones[b].Parent, 4);
        }
        for (int a = 0; a < m.ActionCount; ++a) EXPECT_GE(m.Actions[a].KeyCount, c.keys) << "action " << a;
        m.Release();
    }
    BmdModel plain;
    ASSERT_TRUE(LoadModel("Monster/Monster01.bmd", plain));
    EXPECT_EQ(plain.BoneCount, 8) << "the plan's seven and the spare";
    EXPECT_LT(plain.Actions[6].KeyCount, 15);
    plain.Release();
}

// A held item whose glow stands on a bone of its own model carries bones up to it; a plain one has its one.
TEST(SampleCreatures, AHeldItemThatGlowsFromItsBoneCarriesIt) {
    const struct {
        const char* file;
        int bones;
    } cases[] = {{"Item/Mace_17.bmd", 25}, {"Item/Mace09.bmd", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BmdModel m;
        ASSERT_TRUE(LoadModel(c.file, m));
        EXPECT_EQ(m.BoneCount, c.bones);
        m.Release();
    }
}

// The sample world's monsters and a flyer by their shape: the humanoid stands taller than it is long,
// the hound is longer than tall, the flyer hangs above the ground, the giant is broader than the
// humanoid.
TEST(SampleCreatures, BodyPlansAreToldApartByTheirShapes) {
    BmdModel humanoid, beast, flyer, boss;
    ASSERT_TRUE(LoadModel("Monster/Monster01.bmd", humanoid));
    ASSERT_TRUE(LoadModel("Monster/Monster02.bmd", beast));
    ASSERT_TRUE(LoadModel("Monster/Monster03.bmd", flyer));
    ASSERT_TRUE(LoadModel("Monster/Monster06.bmd", boss));
    for (BmdModel* m : {&humanoid, &beast, &flyer, &boss}) ASSERT_GE(m->BoneCount, 7);
    ASSERT_GE(flyer.ActionCount, 3);
    const Extent h = StandingExtent(humanoid), b = StandingExtent(beast), f = StandingExtent(flyer),
                 g = StandingExtent(boss);
    EXPECT_GT(h.Size(2), 2.0f * h.Size(1));
    EXPECT_NEAR(h.lo[2], 0.0f, 2.0f);
    EXPECT_GT(b.Size(1), 1.3f * b.Size(2));
    EXPECT_NEAR(b.lo[2], 0.0f, 2.0f);
    EXPECT_GT(f.lo[2], 100.0f);
    EXPECT_GT(f.Size(0), 2.0f * f.Size(1));
    EXPECT_GT(g.Size(0), 1.4f * h.Size(0));
    // The flyer's wings beat about their own axis as it goes.
    EXPECT_GT(Travel(flyer, 3, 2), 0.5f);
    EXPECT_GT(Travel(flyer, 3, 0), 0.5f);
    for (BmdModel* m : {&humanoid, &beast, &flyer, &boss}) m->Release();
}

// Monsters in warm hues (red-orange to yellow), NPCs in cool ones, the players' violet in neither.
TEST(SampleCreatures, MonstersAreWarmAndNpcsCool) {
    for (const char* skin : {"Monster/monster01.OZJ", "Monster/monster02.OZJ", "Monster/monster10.OZJ",
                             "Monster/monster06.OZJ", "Monster/monster20.OZJ", "Monster/monster150.OZJ",
                             "Monster/monster.OZJ"}) {
        SCOPED_TRACE(skin);
        const float hue = Hue(skin);
        EXPECT_GE(hue, 11.0f);
        EXPECT_LE(hue, 61.0f);
    }
    for (const char* skin : {"Npc/npc.OZJ"}) {
        SCOPED_TRACE(skin);
        const float hue = Hue(skin);
        EXPECT_GE(hue, 180.0f);
        EXPECT_LE(hue, 240.0f);
    }
}

// Each player class has a body of its own, in the creation window and in the world (its own helm,
// armour, pants, gloves and boots on the skeleton): every two classes' outlines differ by more than a
// twentieth of their height in some band's width or depth, whatever their colours and sizes.
TEST(SampleCreatures, EachPlayerClassHasABodyOfItsOwnShape) {
    ClassFigureFiles figures;
    VisitCharacterSelectData(figures);
    std::vector<std::vector<float>> created, worn;
    for (int cls = 0; cls < 7; ++cls) {
        SCOPED_TRACE(cls);
        BmdModel figure;
        ASSERT_TRUE(LoadModel(figures.files[cls], figure)) << figures.files[cls];
        created.push_back(Outline({&figure}));
        figure.Release();
        BmdModel parts[5];
        std::vector<BmdModel*> body;
        const char* kParts[5] = {"Helm", "Armor", "Pant", "Glove", "Boot"};
        for (int p = 0; p < 5; ++p) {
            const std::string file = std::string("Player/") + kParts[p] + "Class0" + std::to_string(cls + 1) + ".bmd";
            ASSERT_TRUE(LoadModel(file, parts[p])) << file;
            body.push_back(&parts[p]);
        }
        worn.push_back(Outline(body));
        for (BmdModel& m : parts) m.Release();
    }
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b) {
            EXPECT_GT(OutlineGap(created[a], created[b]), 0.05f) << "creation figures of classes " << a << " and " << b;
            EXPECT_GT(OutlineGap(worn[a], worn[b]), 0.05f) << "worn bodies of classes " << a << " and " << b;
        }
}

// The player skeleton carries the guild mark over the head: the mark is drawn from bone 26 with the
// figure's own turn and an offset in that bone's space, in a quad that faces down its z. Whichever way
// the figure faces, the quad's middle stands above the head bone and its face looks up, to the camera
// above the world.
TEST(SampleCreatures, TheGuildMarkBoneShowsTheMarkFaceUpOverTheHead) {
    constexpr int kMarkBone = 26, kHeadBone = 20;
    BmdModel skeleton;
    ASSERT_TRUE(LoadModel("Player/SFarmor1.bmd", skeleton));
    ASSERT_GT(skeleton.BoneCount, kMarkBone);
    static float bones[MAX_BONES][3][4];
    for (float heading : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f}) {
        SCOPED_TRACE(heading);
        const float angle[3] = {0.0f, 0.0f, heading};
        skeleton.CurrentAction = 0;
        skeleton.AnimateBones(bones, 0.0f, 0.0f, 0, angle, nullptr, false, false);
        const float turn[3] = {angle[0] + 80.0f, angle[1] + 45.0f, angle[2] + 135.0f};
        float r[3][4], mark[3][4];
        EulerToMatrix(turn, r);
        r[0][3] = 5.0f, r[1][3] = 0.0f, r[2][3] = -21.0f;
        ConcatTransforms(bones[kMarkBone], r, mark);
        const float middle[3] = {0, 0, 0}, face[3] = {0.7071f, -0.7071f, 0.0f};
        float at[3], normal[3];
        TransformVector(middle, mark, at);
        for (int i = 0; i < 3; ++i) normal[i] = mark[i][0] * face[0] + mark[i][1] * face[1] + mark[i][2] * face[2];
        EXPECT_GT(at[2], bones[kHeadBone][2][3] + 20.0f) << "the mark's middle stands over the head";
        EXPECT_LT(std::hypot(at[0] - bones[kHeadBone][0][3], at[1] - bones[kHeadBone][1][3]), 10.0f);
        EXPECT_GT(normal[2], 0.9f) << "the mark faces up";
    }
    skeleton.Release();
}

// The bodies whose deaths throw pieces from their bones have every bone the client throws them from (the
// highest of each, and the statue's glow and fall), each extra one standing on a joint of the body; those
// that burst from their first mesh's corners have that mesh cut into enough boxes that a burst of one
// chance in fifty a corner makes its pieces.
TEST(SampleCreatures, BodiesThatBreakApartHaveTheBonesAndCornersOfTheirPieces) {
    const struct {
        const char* file;
        int bones, firstMeshTriangles, actions;
    } cases[] = {
        {"Monster/Monster134.bmd", 99, 1, 7},   // the totem golem: bone 98
        {"Monster/Monster140.bmd", 40, 1, 7},   // the shadow pawn: bone 39
        {"Monster/Monster141.bmd", 40, 1, 7},   // the shadow knight
        {"Monster/Monster142.bmd", 40, 1, 7},   // the shadow rock
        {"Monster/Monster204.bmd", 40, 1, 7},   // the later shadow rock
        {"Monster/Monster148.bmd", 46, 1, 7},   // the ice giant: bone 45
        {"Monster/Monster161.bmd", 71, 1, 7},   // the red assassin: bone 70
        {"Monster/Monster162.bmd", 71, 1, 7},   // the green one
        {"Npc/songsom.bmd", 15, 1, 7},          // the temple statue: bone 14, its fall
        {"Monster/Monster61.bmd", 1, 96, 7},    // the stone coffin
        {"Monster/Monster62.bmd", 1, 190, 7},   // the gate
        {"Monster/Monster74.bmd", 1, 190, 7},   // the castle gate
        {"Monster/Monster83.bmd", 1, 280, 7},   // the fire giant
        {"Monster/Monster85.bmd", 1, 280, 7},   // the poison golem
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BmdModel m;
        ASSERT_TRUE(LoadModel(c.file, m));
        EXPECT_GE(m.BoneCount, c.bones);
        EXPECT_GE(m.ActionCount, c.actions);
        ASSERT_GE(m.MeshCount, 1);
        EXPECT_GE(m.Meshes[0].TriangleCount, c.firstMeshTriangles);
        for (int b = 8; b < m.BoneCount; ++b) {
            const BmdBone& bone = m.Bones[b];
            ASSERT_FALSE(bone.Dummy);
            ASSERT_GE(bone.Parent, 0);
            EXPECT_FALSE(m.Bones[bone.Parent].Dummy);
        }
        m.Release();
    }
}

// The figure ring's dances (actions 243 and 244) throw the sweets on frames 4, 8 and 12 and clear the
// festive figure past frame 14: the skeleton gives each dance the keys to get there.
TEST(SampleCreatures, TheFigureRingsDancesRunPastTheirLastThrow) {
    BmdModel skeleton;
    ASSERT_TRUE(LoadModel("Player/SFarmor1.bmd", skeleton));
    ASSERT_GT(skeleton.ActionCount, 244);
    for (int dance : {243, 244}) EXPECT_GT(skeleton.Actions[dance].KeyCount, 15) << "action " << dance;
    skeleton.Release();
}

// The temple's event NPC sparkles from its bone 22 while its wave (action 1) passes frame 7.3: its stand
// ends, so that it picks its next idle action, and the wave runs past that frame.
TEST(SampleCreatures, TheTempleEventNpcWavesPastItsSparkle) {
    BmdModel npc;
    ASSERT_TRUE(LoadModel("Npc/mirazu.bmd", npc));
    ASSERT_GE(npc.ActionCount, 2);
    EXPECT_GT(npc.Actions[0].KeyCount, 1);
    EXPECT_GT(npc.Actions[1].KeyCount, 8);
    ASSERT_GT(npc.BoneCount, 22);
    EXPECT_FALSE(npc.Bones[22].Dummy);
    EXPECT_GT(Travel(npc, 4, 1), 0.5f) << "the arm waves";
    npc.Release();
}

// The dark lord's charge on its horse (action 87, at 0.3 a tick) lasts while the horse (at 0.34) passes
// frame 9.5 of its own: the rider's action holds the horse's.
TEST(SampleCreatures, TheRidersChargeOutlastsTheHorsesBursts) {
    BmdModel skeleton;
    ASSERT_TRUE(LoadModel("Player/SFarmor1.bmd", skeleton));
    ASSERT_GT(skeleton.ActionCount, 87);
    EXPECT_GT(skeleton.Actions[87].KeyCount * 0.34f / 0.3f, 10.0f);
    skeleton.Release();
}

// The New Year pouch (look 123) throws its sweets from bone 81 once its fall passes frame 4.5.
TEST(SampleCreatures, TheNewYearPouchHasItsThrowingBoneAndALongFall) {
    BmdModel pouch;
    ASSERT_TRUE(LoadModel("Monster/Monster123.bmd", pouch));
    EXPECT_GT(pouch.BoneCount, 81);
    ASSERT_GT(pouch.ActionCount, 6);
    EXPECT_GT(pouch.Actions[6].KeyCount, 5);
    pouch.Release();
}

// The snowman monster's model (Item/xmas/snowman) has a monster's actions up to the fall (6), where
// its body and head break away.
TEST(SampleCreatures, TheSnowmanHasAFall) {
    BmdModel snowman;
    ASSERT_TRUE(LoadModel("Item/xmas/snowman.bmd", snowman));
    ASSERT_GT(snowman.ActionCount, 6);
    EXPECT_GT(snowman.Actions[6].KeyCount, 1);
    EXPECT_GT(snowman.BoneCount, 7);  // the body falls from bone 7
    snowman.Release();
}
