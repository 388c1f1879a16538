// The type passes of placed objects through RenderObjectMeshes, driven headless on the recording GL
// table: the monster cape that tears and is made again, the rising and dying monsters, the knight's
// death burst, the fading spirit, and the effect models before and after the world hooks.
#include "assets/mesh_render.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/part_render.h"
#include "core/random.h"
#include "data/world_number.h"
#include "part_fixture.h"

namespace parttest {
namespace {

class ObjectTypePasses : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        m_SavedTick = g_iLogicTickCount;
        SeedRandom(7);
    }
    void TearDown() override {
        g_iLogicTickCount = m_SavedTick;
        PartTest::TearDown();
    }
    // One draw of the object's meshes, the shared bones standing in for its own.
    void DrawMeshes(OBJECT& o, int extra = 0) {
        Passes().clear();
        Spawns().clear();
        ResetRenderStateCache();
        RenderObjectMeshes(&o, false, 0, extra);
    }
    OBJECT Placed(int type, int meshes, int bones = 1) {
        Load(type, meshes, bones);
        OBJECT o = Object(type);
        o.BoneTransform = nullptr;  // placed objects draw on the shared bones
        const float angle[3] = {0, 0, 0}, head[2] = {0, 0};
        GetModel(type)->AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, false);
        return o;
    }
    int SpawnsOf(int type) const {
        int n = 0;
        for (const Spawn& s : Spawns()) n += s.type == type ? 1 : 0;
        return n;
    }
    int m_SavedTick = 0;
};

TEST_F(ObjectTypePasses, ATornCapeIsReleasedAndMadeAgainOnTheNextDraw) {
    OBJECT o = Placed(778, 5, 80);
    DrawMeshes(o);
    ASSERT_NE(o.Cloths, nullptr);
    EXPECT_EQ(o.ClothCount, 1);
    CPhysicsCloth* first = &o.Cloths[0];
    EXPECT_EQ(first->GetColumns(), 5);
    EXPECT_EQ(first->GetRows(), 12);
    EXPECT_EQ(first->GetColliderCount(), 1);
    EXPECT_EQ(first->GetFrontTexture(), 32428);
    // Tear it: a vertex flung far past its links' reach.
    first->GetVertices()[first->GetVertexCount() - 1].Position[2] += 1.0e6f;
    DrawMeshes(o);
    EXPECT_EQ(o.Cloths, nullptr) << "the torn cape is released";
    EXPECT_EQ(o.ClothCount, 0);
    DrawMeshes(o);
    ASSERT_NE(o.Cloths, nullptr) << "and made again";
    EXPECT_EQ(o.Cloths[0].GetRows(), 12);
    DeleteCharacterCloth(nullptr, &o, nullptr);
}

TEST_F(ObjectTypePasses, TheCapedMonsterDropsItsGlowLateInActionFour) {
    struct Case {
        int action;
        float frame;
        size_t meshDraws;
    };
    for (const Case c : {Case{4, 2.4f, 5}, Case{4, 2.5f, 3}, Case{1, 3.0f, 5}}) {
        OBJECT o = Placed(778, 5, 80);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.AnimationFrame = c.frame;
        DrawMeshes(o);
        size_t meshes = 0;
        for (const Pass& p : Passes()) meshes += p.texture != 32428 ? 1 : 0;
        EXPECT_EQ(meshes, c.meshDraws) << c.action << " " << c.frame;
        DeleteCharacterCloth(nullptr, &o, nullptr);
    }
}

TEST_F(ObjectTypePasses, TheRisingMonsterIsOnlyASprayForItsFirstTwentyFiveTicks) {
    OBJECT o = Placed(670, 1);
    g_iLogicTickCount = 1000;
    o.CreationTick = 990;
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_GT(SpawnsOf(318) + SpawnsOf(317), 0) << "mesh effects every frame";
    g_iLogicTickCount = 1014;
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(o.Live, 1);
    g_iLogicTickCount = 1015;
    DrawMeshes(o);
    ASSERT_EQ(Passes().size(), 3u) << "body, chrome, shine";
    EXPECT_EQ(Passes()[1].texture, 32042);
    EXPECT_TRUE(Spawns().empty());
    o.CurrentAction = 6;
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(o.Live, 0) << "its death ends its life";
}

TEST_F(ObjectTypePasses, TheKnightsDeathBurstComesOnce) {
    OBJECT o = Placed(1107, 4, 40);
    o.CurrentAction = 6;
    o.UserInt2 = 100;
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(SpawnsOf(1108), 1);
    EXPECT_EQ(SpawnsOf(1109), 1);
    EXPECT_EQ(o.UserInt2, 90);
    EXPECT_EQ(o.CastShadow, 0);
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_TRUE(Spawns().empty()) << "not twice";
    o.CurrentAction = 1;
    DrawMeshes(o);
    EXPECT_EQ(Passes().size(), 4u);
    EXPECT_EQ(SpawnsOf(1108), 0);
}

TEST_F(ObjectTypePasses, TheSpiritFadesAndHoldsAtFrameNine) {
    struct Case {
        float frame;
        float alpha;
        float heldFrame;
        bool sparks;
    };
    for (const Case c : {Case{9.5f, 0.05f, 9.0f, false}, Case{9.0f, 0.1f, 9.0f, false}, Case{5.0f, 0.5f, 5.0f, true}}) {
        OBJECT o = Placed(1116, 2);
        o.CurrentAction = 6;
        o.AnimationFrame = c.frame;
        DrawMeshes(o);
        EXPECT_NEAR(o.Alpha, c.alpha, 1e-5) << c.frame;
        EXPECT_FLOAT_EQ(o.AnimationFrame, c.heldFrame);
        ASSERT_EQ(Passes().size(), 4u);
        EXPECT_EQ(Passes()[0].texture, 32427);
        EXPECT_EQ(Passes()[1].texture, 32426);
        EXPECT_EQ(SpawnsOf(32101) > 0, c.sparks) << c.frame;
        EXPECT_EQ(SpawnsOf(32257), 1) << "the glow over its head";
    }
}

TEST_F(ObjectTypePasses, EffectModelsBeforeAndAfterTheWorldHooks) {
    struct Case {
        int type, skin, world, meshes;
        size_t draws;
        int firstTexture;
        float light[3];
    };
    const Case cases[] = {
        {405, 0, 0, 3, 3, kTexture, {1, 1, 1}},        {405, 0, 39, 3, 0, 0, {0, 0, 0}},
        {362, 0, 0, 1, 1, 32042, {0.5, 0.5, 0.5}},     {362, 1, 0, 1, 1, 32042, {0.1f, 0.5f, 1}},
        {362, 2, 0, 1, 0, 0, {0, 0, 0}},               {423, 1, 0, 1, 1, kTexture, {0.1f, 0.4f, 0.6f}},
        {423, 2, 0, 1, 1, kTexture, {0.1f, 0.2f, 0.9f}}, {170, 0, 0, 1, 1, kTexture, {1, 1, 1}},
        {317, 2, 0, 1, 1, 32042, {0.1f, 0.3f, 0.6f}},  {317, 0, 0, 1, 3, kTexture, {0.3f, 0.3f, 1}},
        {371, 0, 0, 2, 4, 32042, {0.4f, 0.6f, 1}},  {591, 0, 0, 1, 2, kTexture, {0.5, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, c.meshes);
        o.Skin = c.skin;
        o.Light[0] = o.Light[1] = o.Light[2] = 0.5f;
        g_MapManager.WorldActive = c.world;
        DrawMeshes(o);
        EXPECT_EQ(Passes().size(), c.draws) << c.type << " sub " << c.skin << " world " << c.world;
        if (!Passes().empty()) EXPECT_EQ(Passes()[0].texture, c.firstTexture) << c.type;
        if (c.draws)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(GetModel(c.type)->Light[k], c.light[k], 1e-5) << c.type << " sub " << c.skin;
    }
    g_MapManager.WorldActive = 0;
}

TEST_F(ObjectTypePasses, TheCallersExtraValueChoosesTheMonstersLook) {
    struct Case {
        int type, extra;
        std::vector<int> textures;
    };
    const Case cases[] = {
        {662, 316, {kTexture, kTexture, kTexture}},
        {662, 0, {32225, 32225, 32225, kTexture, kTexture, kTexture}},  // the shade, then the grey body
        {656, 316, {32233, 32235}},      {656, 0, {kTexture, kTexture, kTexture}},
        {657, 317, {32234, 32233}},      {664, 318, {kTexture, kTexture, kTexture}},
        {655, 315, {kTexture, 32042, kTexture, 32042, kTexture, 32042}},
    };
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, 3);
        DrawMeshes(o, c.extra);
        EXPECT_EQ(Textures(), c.textures) << c.type << " extra " << c.extra;
    }
}

TEST_F(ObjectTypePasses, TheGolemsBurstOnlyInsideTheirFrameWindows) {
    struct Case {
        int action;
        float frame;
        int bursts;
    };
    for (const Case c : {Case{1, 1.0f, 4}, Case{1, 1.6f, 0}, Case{2, 1.2f, 2}, Case{2, 5.0f, 2}, Case{2, 3.0f, 0}}) {
        OBJECT o = Placed(386, 2, 50);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.AnimationFrame = c.frame;
        DrawMeshes(o);
        EXPECT_EQ(SpawnsOf(388), 2) << c.action << " " << c.frame;
        EXPECT_EQ(SpawnsOf(389), c.bursts) << c.action << " " << c.frame;
        for (const Spawn& s : Spawns())
            if (s.type == 389) EXPECT_EQ(s.subType, 2);
    }
}

TEST_F(ObjectTypePasses, BurstMarkersAndFadingEmbers) {
    OBJECT burst = Placed(350, 1);
    burst.HiddenMesh = 99;
    burst.Visible = 1;
    DrawMeshes(burst);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(burst.HiddenMesh, -2) << "the spray comes once";
    OBJECT hidden = Placed(350, 1);
    hidden.HiddenMesh = 99;
    hidden.Visible = 0;
    hidden.Skin = 0;
    DrawMeshes(hidden);
    EXPECT_EQ(hidden.HiddenMesh, 99) << "an unseen marker waits";

    OBJECT ember = Placed(502, 1);
    ember.BlendMeshLight = 1.0f;
    ember.UserInt2 = 30;
    DrawMeshes(ember);
    EXPECT_FLOAT_EQ(ember.BlendMeshLight, 1.0f);
    ember.UserInt2 = 20;
    DrawMeshes(ember);
    DrawMeshes(ember);
    EXPECT_NEAR(ember.BlendMeshLight, 0.86f * 0.86f, 1e-5) << "it fades in its last twenty ticks";
    EXPECT_EQ(ember.BlendMesh, 0);

    OBJECT seal = Placed(601, 1);
    seal.Skin = 0;
    DrawMeshes(seal);
    EXPECT_TRUE(Passes().empty());
}

}  // namespace
}  // namespace parttest
