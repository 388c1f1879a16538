// The type passes of placed objects through RenderObjectMeshes, driven headless on the recording GL
// table: the monster cape that tears and is made again, the rising and dying monsters, the knight's
// death burst, the fading spirit, and the effect models before and after the world hooks.
#include <array>
#include <vector>

#include "assets/mesh_render.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/passes/object_mesh_passes.h"
#include "characters/passes/part_render.h"
#include "core/random.h"
#include "data/world_number.h"
#include "fakes/effects/characters_calls_passes.h"
#include "fakes/world_modules/characters_calls_passes.h"
#include "part_fixture.h"

namespace parttest {
namespace {

// Draws placed objects through RenderObjectMeshes and checks the recorded passes and spawns and
// the state left on the object and its model. Placed loads the model and poses it on the shared
// bones, so it has to come before DrawMeshes, and before LabelMeshes, which writes into the loaded
// model. DrawMeshes empties the pass and spawn records but not the lists kept by the fakes, which
// the tests clear themselves. The object carries its counters and cloth from draw to draw, while
// the logic tick, the active world and the shared bones are globals common to all the tests.
class ObjectTypePasses : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        // Some types measure their age against this global tick, so the tests move it freely and
        // TearDown puts it back.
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
    // Posed in place at the origin given, as a placed object is prepared: the shared bones hold world points.
    OBJECT Placed(int type, int meshes, int bones = 1, const float* origin = nullptr) {
        Load(type, meshes, bones);
        OBJECT o = Object(type);
        o.BoneTransform = nullptr;  // placed objects draw on the shared bones
        BmdModel* m = GetModel(type);
        m->Scale = 1.0f;
        // Without an origin the model is posed at zero, so the bone points come out with no
        // offset.
        for (int k = 0; k < 3; ++k) m->Origin[k] = origin ? origin[k] : 0.0f;
        const float angle[3] = {0, 0, 0}, head[2] = {0, 0};
        m->AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, true);
        return o;
    }
    // Counts a type whatever its kind. Where a number serves two kinds, as 32002 does for sprites
    // and particles, use the overload that takes the kind as well.
    int SpawnsOf(int type) const {
        int n = 0;
        for (const Spawn& s : Spawns()) n += s.type == type ? 1 : 0;
        return n;
    }
    // Each mesh draws with a texture of its own, kTexture + its index.
    static void LabelMeshes(int type) {
        BmdModel* m = GetModel(type);
        // Slot k points at texture kTexture + k, so a list of textures reads as a list of mesh
        // indices: T3, T2 means mesh 3 and then mesh 2.
        for (int k = 0; k < m->MeshCount; ++k) m->Meshes[k].TextureSlot = static_cast<int16_t>(k), m->TextureIds[k] = kTexture + k;
    }
    int SpawnsOf(const char* kind, int type) const {
        int n = 0;
        for (const Spawn& s : Spawns()) n += s.kind == kind && s.type == type ? 1 : 0;
        return n;
    }
    int m_SavedTick = 0;
};

constexpr int kAdditive = 3;
constexpr int T0 = kTexture, T1 = kTexture + 1, T2 = kTexture + 2, T3 = kTexture + 3, T4 = kTexture + 4;

// Takes three draws: the first makes the cape, the second finds it torn and lets it go, and the
// third makes a new one. Release and making are separate draws, so Cloths is null between them.
TEST_F(ObjectTypePasses, ATornCapeIsReleasedAndMadeAgainOnTheNextDraw) {
    OBJECT o = Placed(778, 5, 80);
    DrawMeshes(o);
    ASSERT_NE(o.Cloths, nullptr);
    EXPECT_EQ(o.ClothCount, 1);
    // Points into the array owned by the object, so it must not be used after the second draw has
    // released the cloth.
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
    // The limit is at frame 2.5 of action 4 and includes it: 2.4 still gives five mesh draws, 2.5
    // gives three. Action 1 keeps all five even at frame 3.0.
    for (const Case c : {Case{4, 2.4f, 5}, Case{4, 2.5f, 3}, Case{1, 3.0f, 5}}) {
        OBJECT o = Placed(778, 5, 80);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.AnimationFrame = c.frame;
        DrawMeshes(o);
        size_t meshes = 0;
        // The cape is drawn in 32428 within the same call, so its passes are left out and just the
        // mesh draws are counted.
        for (const Pass& p : Passes()) meshes += p.texture != 32428 ? 1 : 0;
        EXPECT_EQ(meshes, c.meshDraws) << c.action << " " << c.frame;
        DeleteCharacterCloth(nullptr, &o, nullptr);
    }
}

TEST_F(ObjectTypePasses, TheRisingMonsterIsOnlyASprayForItsFirstTwentyFiveTicks) {
    OBJECT o = Placed(670, 1);
    g_iLogicTickCount = 1000;
    // Born at tick 990, it is 10 ticks old at 1000, 24 at 1014 and 25 at 1015. The last two sit on
    // either side of the change from spray to body.
    o.CreationTick = 990;
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    // The two types are added together because the test does not fix which of them a draw spawns.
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
    // The tick stays at 1015, so the missing body now comes from action 6 and not from its age.
    o.CurrentAction = 6;
    DrawMeshes(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(o.Live, 0) << "its death ends its life";
}

TEST_F(ObjectTypePasses, TheKnightsDeathBurstComesOnce) {
    OBJECT o = Placed(1107, 4, 40);
    o.CurrentAction = 6;
    // The burst takes this from 100 to 90, and the second draw, which starts from 90, spawns
    // nothing more.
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
    // UserInt2 is not set back, so this also shows that the four meshes return as soon as the
    // action is no longer 6.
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
    // The alpha is (10 - frame) / 10, taken from the frame before it is held: 9.5 gives 0.05 and
    // is then pulled back to 9.0, while 5.0 gives 0.5 and stays. The sparks show at 5.0 and are
    // gone by 9.0.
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
        // The skin column goes into Skin, which the messages call the sub-type. Where draws is 0,
        // the texture and light columns are fillers that are not checked.
        int type, skin, world, meshes;
        size_t draws;
        int firstTexture;
        float light[3];
    };
    // The object light is 0.5, so an expected 0.5 is that light passed on, 2.5 is five times it
    // and 7.5 fifteen times. Other values are colours that replace it. Type 405 draws three meshes
    // in world 0 and nothing in world 39.
    const Case cases[] = {
        {405, 0, 0, 3, 3, kTexture, {1, 1, 1}},        {405, 0, 39, 3, 0, 0, {0, 0, 0}},
        {362, 0, 0, 1, 1, 32042, {0.5, 0.5, 0.5}},     {362, 1, 0, 1, 1, 32042, {0.1f, 0.5f, 1}},
        {362, 2, 0, 1, 0, 0, {0, 0, 0}},               {423, 1, 0, 1, 1, kTexture, {0.1f, 0.4f, 0.6f}},
        {423, 2, 0, 1, 1, kTexture, {0.1f, 0.2f, 0.9f}}, {170, 0, 0, 1, 1, kTexture, {1, 1, 1}},
        {317, 2, 0, 1, 1, 32042, {0.1f, 0.3f, 0.6f}},  {317, 0, 0, 1, 3, kTexture, {0.3f, 0.3f, 1}},
        {371, 0, 0, 2, 4, 32042, {0.4f, 0.6f, 1}},  {591, 0, 0, 1, 2, kTexture, {0.5, 0.5, 0.5}},
        // The flame's strength and look by sub-type.
        {590, 1, 0, 1, 1, 32472, {2.5f, 2.5f, 2.5f}},  {590, 2, 0, 1, 2, kTexture, {7.5f, 7.5f, 7.5f}},
        {590, 3, 0, 1, 2, 32472, {0.5, 0.5, 0.5}},     {590, 5, 0, 1, 1, 32472, {0.5, 0.5, 0.5}},
        {590, 0, 0, 1, 2, kTexture, {0.5, 0.5, 0.5}},  {239, 4, 0, 1, 1, kTexture, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, c.meshes);
        o.Skin = c.skin;
        o.Light[0] = o.Light[1] = o.Light[2] = 0.5f;
        g_MapManager.WorldActive = c.world;
        DrawMeshes(o);
        EXPECT_EQ(Passes().size(), c.draws) << c.type << " sub " << c.skin << " world " << c.world;
        if (!Passes().empty()) { EXPECT_EQ(Passes()[0].texture, c.firstTexture) << c.type; }
        if (c.draws) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(GetModel(c.type)->Light[k], c.light[k], 1e-5) << c.type << " sub " << c.skin;
        }
    }
    // The map manager is a global, and a world number left in it would change which types draw
    // later on.
    g_MapManager.WorldActive = 0;
}

TEST_F(ObjectTypePasses, TheCallersExtraValueChoosesTheMonstersLook) {
    struct Case {
        int type, extra;
        std::vector<int> textures;
    };
    // The same value works differently by type: 316 gives type 662 its three plain draws, but has
    // type 656 drawn in two pictures of its own, and with 0 it is 656 that is plain.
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
    // Action 2 has two separate windows, one around frame 1.2 and one around 5.0, with nothing at
    // 3.0 between them. Action 1 bursts at 1.0 and has stopped by 1.6. The two spawns of type 388
    // come in all five cases.
    for (const Case c : {Case{1, 1.0f, 4}, Case{1, 1.6f, 0}, Case{2, 1.2f, 2}, Case{2, 5.0f, 2}, Case{2, 3.0f, 0}}) {
        OBJECT o = Placed(386, 2, 50);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.AnimationFrame = c.frame;
        DrawMeshes(o);
        EXPECT_EQ(SpawnsOf(388), 2) << c.action << " " << c.frame;
        EXPECT_EQ(SpawnsOf(389), c.bursts) << c.action << " " << c.frame;
        for (const Spawn& s : Spawns())
            if (s.type == 389) { EXPECT_EQ(s.subType, 2); }
    }
}

TEST_F(ObjectTypePasses, BurstMarkersAndFadingEmbers) {
    OBJECT burst = Placed(350, 1);
    // 99 marks the burst as still waiting. A draw while visible turns it into -2, and a draw while
    // not visible leaves it at 99 for later.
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
    // The fade is applied per draw and multiplies what is left: 1.0 becomes 0.86 and then 0.7396
    // after the two draws below. At 30 the light was not touched.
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

TEST_F(ObjectTypePasses, TypesDrawTheirMeshesByTheirOwnState) {
    struct Case {
        int type, skin, stage, action, meshes;
        float alpha;
        int extraFlags;
        std::vector<int> textures;
        bool firstAdditive;
        // The default of -1 hides no mesh. The last two rows set 0, which takes mesh 0 away from
        // type 327 for skin 1 but not for skin 3.
        int hiddenMesh = -1;
    };
    // For type 227 the stage picks the second mesh: 19 gives mesh 2, 20 gives mesh 1, and 40 gives
    // mesh 0 with two more layers. Type 444 keeps its order at alpha 0.5, but its first pass turns
    // additive. Flag 0x40 alone does not make a pass additive: type 325 needs skin 1 with it.
    const Case cases[] = {
        {227, 0, 19, 0, 4, 1, 0, {T3, T2}, false},
        {227, 0, 20, 0, 4, 1, 0, {T3, T1}, false},
        {227, 0, 40, 0, 4, 1, 0, {T3, T0, 32042, 32174}, false},
        {444, 0, 0, 1, 3, 1, 0, {T0, T2, T1}, false},
        {444, 0, 0, 1, 3, 0.5f, 0, {T0, T2, T1}, true},
        {325, 1, 0, 0, 1, 1, 0x40, {T0}, true},
        {325, 0, 0, 0, 1, 1, 0x40, {T0}, false},  // the default pass
        {239, 3, 0, 0, 1, 1, 0x40, {T0}, true},
        {239, 1, 0, 0, 1, 1, 0x40, {T0}, false},
        {366, 2, 0, 0, 1, 1, 0, {32478}, false},  // the default pass in its blue picture
        {366, 1, 0, 0, 1, 1, 0, {T0}, false},
        {199, 0, 0, 0, 1, 1, 0, {T0, 32042}, false},
        {392, 0, 0, 0, 1, 1, 0, {T0}, true},
        {395, 0, 0, 0, 1, 1, 0, {}, false},
        {1056, 0, 0, 0, 5, 1, 0, {T4, T3, T2, T1, T0}, false},
        {1112, 0, 0, 0, 5, 1, 0, {T1, T2, T3, T4, T0}, false},
        {1103, 0, 0, 0, 1, 1, 0, {T0, T0}, false},
        {765, 0, 0, 1, 3, 1, 0, {T0, T1}, false},
        {659, 0, 0, 0, 2, 1, 0, {T0, 30547}, false},  // the hair strips along its outline
        {1095, 0, 0, 0, 2, 1, 0, {T0, T0, T1}, false},  // its first mesh twice, then the body but that mesh
        {327, 3, 0, 0, 2, 1, 0, {32285, 32285}, false, 0},  // the pink look hides no mesh
        {327, 1, 0, 0, 2, 1, 0, {T1}, false, 0},
    };
    // Type 227 at stage 40 would add shadow passes in world 0, and its exact texture list would no
    // longer match.
    g_MapManager.WorldActive = 10;  // no ground shadows
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, c.meshes, 60);
        LabelMeshes(c.type);
        o.Skin = c.skin;
        o.UserByte7 = static_cast<uint8_t>(c.stage);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.Alpha = c.alpha;
        o.ExtraRenderFlags = c.extraFlags;
        o.HiddenMesh = c.hiddenMesh;
        DrawMeshes(o);
        EXPECT_EQ(Textures(), c.textures) << c.type << " sub " << c.skin << " stage " << c.stage;
        // The blend is checked on the first pass alone. Type 395 draws no mesh at all, so there is
        // nothing to index.
        if (!Passes().empty()) {
            EXPECT_EQ(Passes()[0].blend == kAdditive, c.firstAdditive) << c.type << " sub " << c.skin;
        }
    }
}

TEST_F(ObjectTypePasses, TheTowersShadowLiesOnTheGroundOutsideTheShadowlessWorlds) {
    size_t draws[2];
    int i = 0;
    // World 10 comes first, so draws[0] is the count without a shadow: the same four passes that
    // stage 40 lists in the test above. Ending on world 0 also leaves the global at that value.
    for (int world : {10, 0}) {
        OBJECT o = Placed(227, 4);
        o.UserByte7 = 40;
        g_MapManager.WorldActive = world;
        DrawMeshes(o);
        draws[i++] = Passes().size();
    }
    EXPECT_EQ(draws[0], 4u);
    EXPECT_GT(draws[1], draws[0]) << "the shadow pass";
}

TEST_F(ObjectTypePasses, BoneDecorationsSpawnWhatEachTypeWears) {
    struct Case {
        int type, life, action;
        const char* kind;
        int spawnType, count;
    };
    // The life column is UserInt2: type 392 gives off its particles at 16 and has stopped at 15.
    // Type 444 reads bones as high as 59, which is why the models below are loaded with 60.
    const Case cases[] = {
        {199, 0, 0, "sprite", 32002, 2},     // two eyes
        {334, 0, 0, "sprite", 32114, 2},     {334, 0, 0, "sprite", 32002, 2},
        {392, 16, 0, "particle", 32003, 2},  {392, 15, 0, "particle", 32003, 0},
        {395, 0, 0, "ribbon", 32132, 8},     // bones 1 to 9 but 5
        {444, 0, 1, "sprite", 32002, 9},     // bones 51 to 59
        {1112, 0, 0, "sprite", 32002, 4},    {1056, 0, 0, "particle", 32101, 2},
        {1111, 0, 0, "sprite", 32002, 14},   {1111, 0, 1, "particle", 32002, 3},
    };
    for (const Case& c : cases) {
        const float origin[3] = {100, 200, 300};
        OBJECT o = Placed(c.type, 5, 60, origin);
        o.UserInt2 = c.life;
        o.CurrentAction = static_cast<uint16_t>(c.action);
        DrawMeshes(o);
        EXPECT_EQ(SpawnsOf(c.kind, c.spawnType), c.count) << c.type << " " << c.kind << " " << c.spawnType;
        if (c.type == 334) {
            // The model was posed at (100, 200, 300), so a second coordinate of 200 shows that the
            // stored points already include the origin.
            for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(o.BonePoints[i][1], 200.0f) << "the marked points are kept";
        }
    }
    OBJECT ember = Placed(1112, 5, 60);
    // The type of each ember is a random choice among three, so just the sum is fixed: four bones
    // with one ember each make 4.
    DrawMeshes(ember);
    EXPECT_EQ(SpawnsOf("particle", 32390) + SpawnsOf("particle", 32369) + SpawnsOf("particle", 32391), 4)
        << "one of three embers at each of its four bones";
}

TEST_F(ObjectTypePasses, BonePointsAreWorldPointsOfEffectModelsAndCarriedToTheWornHeadsPlace) {
    using Point = std::array<float, 3>;
    const struct Case {
        int type;
        const char* kind;
        int spawnType;
        std::vector<Point> at;
    } cases[] = {
        // Posed in place, the spark's bone 1 is where it burns, whatever the model's origin.
        {324, "sprite", 32114, {{0, 0, 0}, {0, 0, 0}}},
        {324, "particle", 32048, {{0, 0, 0}}},
        // Posed in model space, the head's eyes lie to either side of bone 0, moved to its place.
        {199, "sprite", 32002, {{118, 200, 306}, {82, 200, 306}}},
    };
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, 1, 5);
        BmdModel* m = GetModel(c.type);
        // The origin is changed after Placed has posed the bones at zero, so the bones do not
        // follow it. Type 324 still reports (0, 0, 0), while type 199 adds the origin itself: its
        // eyes lie 18 to either side and 6 along the third axis, at 118 and 82 with 306.
        m->Origin[0] = 100, m->Origin[1] = 200, m->Origin[2] = 300;
        m->Scale = 1.0f;
        DrawMeshes(o);
        std::vector<Point> at;
        for (const Spawn& s : Spawns())
            if (s.kind == c.kind && s.type == c.spawnType) at.push_back(s.at);
        // Compares whole lists, so the number and order of the spawns are checked along with their
        // places.
        EXPECT_EQ(at, c.at) << c.type << " " << c.kind;
    }
}

TEST_F(ObjectTypePasses, TheBladeLeavesASwingTrailOnlyInItsSwing) {
    struct Case {
        int action;
        float frame;
        int points;
    };
    // Frame 5.0 of action 0 adds ten points in a single draw. The trail has ended by frame 10.5,
    // and action 1 leaves none at the same frame 5.0, yet the nine sprites are there in all three
    // cases.
    for (const Case c : {Case{0, 5.0f, 10}, Case{0, 10.5f, 0}, Case{1, 5.0f, 0}}) {
        OBJECT o = Placed(444, 3, 60);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.AnimationFrame = c.frame;
        o.UserFloat1 = 0.5f;
        // This list belongs to the fake, which DrawMeshes does not empty, so points from the case
        // before would be added to this count.
        fakes::g_ObjectSwingPoints.clear();
        DrawMeshes(o);
        EXPECT_EQ(static_cast<int>(fakes::g_ObjectSwingPoints.size()), c.points) << c.action << " " << c.frame;
        EXPECT_EQ(SpawnsOf("sprite", 32002), 9);
    }
}

TEST_F(ObjectTypePasses, TheGlowingFamilyLightsTheGroundInItsColour) {
    struct Case {
        int type;
        std::array<float, 3> colour;
    };
    const Case cases[] = {{1099, {0.5f, 0.5f, 0}}, {1101, {0.8f, 0.1f, 0.1f}}, {1104, {0.9f, 0.9f, 0.9f}},
                          {1106, {0.9f, 0.5f, 0.7f}}};
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, 1, 30);
        fakes::g_PulsingLights.clear();
        DrawMeshes(o);
        ASSERT_EQ(fakes::g_PulsingLights.size(), 2u) << c.type;
        // With the sine at phase 0 the pulse is 1.2 * 0.5 + 0.1 = 0.7, which makes the outer light
        // 2.7 wide and the inner one 1.2.
        const float l = (std::sin(0.0f) + 1.2f) * 0.5f + 0.1f;
        EXPECT_FLOAT_EQ(fakes::g_PulsingLights[0].width, 2 + l);
        EXPECT_FLOAT_EQ(fakes::g_PulsingLights[1].width, 0.5f + l);
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(fakes::g_PulsingLights[0].light[k], c.colour[k]) << c.type;
            // The outer light has the plain colour and the inner one half of it: type 1099 gives
            // (0.5, 0.5, 0) and then (0.25, 0.25, 0).
            EXPECT_FLOAT_EQ(fakes::g_PulsingLights[1].light[k], c.colour[k] * 0.5f) << "the inner light takes the pulsed colour";
        }
        EXPECT_EQ(SpawnsOf("sprite", 32400), 4) << "two at each hand";
        ASSERT_EQ(Passes().size(), 2u);
        EXPECT_EQ(Passes()[1].blend, kAdditive);
    }
    OBJECT lord = Placed(1111, 1, 60);
    fakes::g_PulsingLights.clear();
    DrawMeshes(lord);
    ASSERT_EQ(fakes::g_PulsingLights.size(), 2u) << "one at each foot";
    // If the second foot took over a colour already scaled for the first, as the inner light above
    // does, the two values would differ.
    for (const fakes::PulsingLight& p : fakes::g_PulsingLights) EXPECT_FLOAT_EQ(p.light[1], 0.4f) << "each with a fresh colour";
}

TEST_F(ObjectTypePasses, TheFireLordThrowsOncePerSwing) {
    // One object goes through all the steps, because whether it has already thrown in this swing
    // has to be remembered between draws.
    OBJECT o = Placed(1111, 1, 60);
    o.CurrentAction = 2;
    o.UserWord1 = 77;
    struct Step {
        float frame;
        int throws;
    };
    // The throw comes on the first draw past the release frame: 1.5 throws and 1.8 does not throw
    // again. Going back to 0.2 starts a new swing, so 1.2 throws once more.
    const Step steps[] = {{0.5f, 0}, {1.5f, 1}, {1.8f, 0}, {0.2f, 0}, {1.2f, 1}};
    for (const Step& s : steps) {
        o.AnimationFrame = s.frame;
        DrawMeshes(o);
        EXPECT_EQ(SpawnsOf("effect", 32405), s.throws) << s.frame;
        for (const Spawn& sp : Spawns())
            if (sp.type == 32405) { EXPECT_EQ(sp.subType, 77) << "the skill value picks its kind"; }
    }
}

TEST_F(ObjectTypePasses, TheStatueCrumblesByItsDeathFrames) {
    struct Case {
        float frame;
        int counterBefore, counterAfter;
        size_t draws;
        int rockBursts, ribbons;
    };
    // UserByte5 steps the collapse. At frame 4 a count of 4 drops to 3 and throws the 36 ribbons,
    // and a count of 3 throws none. Frame 10 sets it to 3 again, here from 1. At frame 14 each
    // draw takes one off and throws three rock bursts, until 0 stops them.
    const Case cases[] = {
        {14.0f, 3, 2, 3, 3, 0}, {14.0f, 0, 0, 3, 0, 0}, {10.0f, 1, 3, 5, 0, 0},
        {4.0f, 4, 3, 2, 0, 36}, {2.0f, 4, 4, 2, 0, 0},  {4.0f, 3, 3, 2, 0, 0},
    };
    for (const Case& c : cases) {
        OBJECT o = Placed(765, 3, 10);
        // The standing draw has to come first and sets the count to 4, so the starting count of
        // the case is written after it.
        DrawMeshes(o);  // standing: anchored where it stands
        EXPECT_EQ(o.UserByte5, 4);
        o.CurrentAction = 6;
        o.AnimationFrame = c.frame;
        o.UserByte5 = static_cast<uint8_t>(c.counterBefore);
        DrawMeshes(o);
        EXPECT_EQ(o.UserByte5, c.counterAfter) << c.frame << " " << c.counterBefore;
        EXPECT_EQ(Passes().size(), c.draws) << c.frame;
        EXPECT_EQ(SpawnsOf("effect", 255), c.rockBursts) << c.frame;
        EXPECT_EQ(SpawnsOf("ribbon", 32131), c.ribbons) << c.frame;
    }
    // It trembles to one side of where it stood and then to the other.
    OBJECT o = Placed(765, 3, 10);
    // This draw fixes the place the trembling is measured from, so it must come before action 6.
    DrawMeshes(o);
    o.CurrentAction = 6;
    o.AnimationFrame = 5.0f;
    DrawMeshes(o);
    const float first = o.Position[0] - 1000.0f;
    // Both offsets are taken from the place where it stood, not from the last position: it is at
    // least 4 to one side and then at least 4 to the other, so the shaking does not add up to a
    // drift.
    DrawMeshes(o);
    const float second = o.Position[0] - 1000.0f;
    EXPECT_GE(first, 4.0f);
    EXPECT_LE(second, -4.0f);
}

TEST_F(ObjectTypePasses, ClosingPassesFollowEvenAWorldHooksDraw) {
    // Lets a fake world hook answer for the mesh draw, so the textures listed below belong to
    // passes that run in spite of it.
    fakes::g_iMeshHookThatDraws = 0;
    struct Case {
        int type, meshes;
        std::vector<int> textures;
        const char* kind;
        int spawnType, spawns;
    };
    // Type 647 needs seven meshes because its closing pass draws mesh 6, seen as kTexture + 6. An
    // empty list, as for type 324, means that no mesh is drawn although its sprites and particles
    // still come.
    const Case cases[] = {
        {324, 1, {}, "sprite", 32114, 2},      {324, 1, {}, "particle", 32048, 1},
        {284, 1, {T0}, "sprite", 32049, 10},   {285, 1, {T0}, "particle", 32072, 3},
        {647, 7, {kTexture + 6, 32042}, "", 0, 0}, {1052, 2, {T0}, "", 0, 0},
        {607, 1, {T0}, "", 0, 0},              {212, 1, {}, "", 0, 0},
    };
    for (const Case& c : cases) {
        OBJECT o = Placed(c.type, c.meshes, 10);
        LabelMeshes(c.type);
        DrawMeshes(o);
        EXPECT_EQ(Textures(), c.textures) << c.type;
        // A count of 0 skips this check, so those rows say nothing about spawns.
        if (c.spawns) { EXPECT_EQ(SpawnsOf(c.kind, c.spawnType), c.spawns) << c.type; }
        if (c.type == 284) {
            EXPECT_NEAR(o.Light[0], 0.1f, 1e-5) << "the flame keeps its last spark's colour";
            EXPECT_NEAR(o.Light[1], 0.04f, 1e-5);
        }
    }
}

}  // namespace
}  // namespace parttest
