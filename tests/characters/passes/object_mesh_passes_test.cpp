// The mesh passes of placed objects on the recording GL table: nothing for a hidden body, the ghost
// of an invisible owner's follower (and none for the other siege side), the subtractive pass of the
// extra flags, buff tints and closing passes, the world hooks in their order, and world objects.
#include <cstdio>
#include <string>
#include <vector>

#include "assets/mesh_render.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/characters_calls_passes.h"
#include "fakes/world_modules/world_calls.h"
#include "characters/passes/object_mesh_passes.h"
#include "characters/part_fixture.h"
#include "core/random.h"
#include "world/world_objects.h"

namespace parttest {
namespace {

constexpr int kSubtract = 4;
constexpr int kAdditive = 3;

// Where the record of upward calls stood when the last draw began.
size_t& DrawStart() {
    static size_t start = 0;
    return start;
}

// The world hooks the last draw asked, in order: their place in the order of asking and their value.
std::vector<std::pair<int, int>> HookCalls() {
    std::vector<std::pair<int, int>> calls;
    const std::vector<std::string>& all = fakes::Calls();
    for (size_t i = DrawStart(); i < all.size(); ++i) {
        int place = 0, value = 0;
        if (std::sscanf(all[i].c_str(), "DrawWorldObjectMesh %d %d", &place, &value) == 2)
            calls.push_back({place, value});
    }
    return calls;
}
int& DrawingHook() { return fakes::g_iMeshHookThatDraws; }

class ObjectMeshPasses : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        m_SavedHero = g_pHero;
    }
    void TearDown() override {
        g_pHero = m_SavedHero;
        PartTest::TearDown();
    }
    void Render(OBJECT& o, int extra = 0) {
        Passes().clear();
        glrec::Calls().clear();
        ResetRenderStateCache();
        DrawStart() = fakes::Calls().size();
        RenderObjectMeshes(&o, true, 0, extra);
    }
    std::vector<double> Alphas() {
        std::vector<double> a;
        for (const glrec::Call& c : glrec::Calls())
            if (c.name == "Color4f") a.push_back(c.args[3]);
        return a;
    }
    CHARACTER* m_SavedHero = nullptr;
};

TEST_F(ObjectMeshPasses, AHiddenBodyDrawsNothingAndAPlainTypeGetsOneTexturedPass) {
    Load(700, 2);
    OBJECT o = Object(700);
    o.HiddenMesh = -2;
    Render(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_TRUE(HookCalls().empty());
    o.HiddenMesh = -1;
    Render(o);
    EXPECT_EQ(Textures(), (std::vector<int>{kTexture, kTexture}));  // one body pass over both meshes
    EXPECT_EQ(HookCalls().size(), 14u);
}

TEST_F(ObjectMeshPasses, ExtraTenDrawsTheHalfTransparentChromeGhostOfEveryMesh) {
    Load(7793, 3);
    OBJECT o = Object(7793);
    o.BlendMeshScrollU = 0.1f;
    Render(o, 10);
    ASSERT_EQ(Passes().size(), 3u);
    for (const Pass& p : Passes()) {
        EXPECT_EQ(p.texture, 32216);
        EXPECT_EQ(p.blend, kAdditive);
    }
    for (double a : Alphas()) EXPECT_NEAR(a, 0.5, 1e-6);
    EXPECT_TRUE(HookCalls().empty());  // the ghost is all that is drawn
}

TEST_F(ObjectMeshPasses, DuringASiegeTheGhostOfAnOwnerOfTheOtherSideIsNotDrawn) {
    Load(226, 1);
    CHARACTER* owner = GetCharacter(5);
    CHARACTER* hero = GetCharacter(6);
    g_pHero = hero;
    owner->Object.Buffs.RegisterBuff(18);
    hero->MarkKind = 6;
    OBJECT o = Object(226);
    o.Owner = &owner->Object;
    struct Case {
        bool siege;
        int ownerMark;
        size_t passes;
    } cases[] = {{true, 7, 0}, {true, 9, 1}, {true, 6, 1}, {false, 7, 1}};
    for (const Case& c : cases) {
        fakes::g_bCastleSiegeInProgress = c.siege;
        owner->MarkKind = static_cast<uint8_t>(c.ownerMark);
        Render(o, 10);
        EXPECT_EQ(Passes().size(), c.passes) << c.siege << " " << c.ownerMark;
    }
    hero->MarkKind = 3;  // no siege mark: every ghost shows
    fakes::g_bCastleSiegeInProgress = true;
    owner->MarkKind = 7;
    Render(o, 10);
    EXPECT_EQ(Passes().size(), 1u);
    owner->Object.Buffs.ClearBuffs();
    owner->MarkKind = hero->MarkKind = 0;
}

TEST_F(ObjectMeshPasses, ExtraFlags0x80GiveExactlyOneSubtractiveBodyWhateverTheType) {
    for (int type : {700, 607, 366}) {
        Load(type, 2);
        OBJECT o = Object(type);
        o.Buffs.RegisterBuff(56);
        ObjectExtraRenderFlags(&o) = 0x80;
        Render(o);
        ASSERT_EQ(Passes().size(), 2u) << type;  // one body over the two meshes
        for (const Pass& p : Passes()) EXPECT_EQ(p.blend, kSubtract) << type;
        EXPECT_TRUE(HookCalls().empty()) << type;
    }
}

// A record's creation tick is not one of its render bits: made on tick 0x80 it still draws plainly.
TEST_F(ObjectMeshPasses, ACreationOnTick0x80GivesNoSubtractiveBody) {
    Load(700, 2);
    OBJECT o = Object(700);
    o.CreationTick = 0x80;
    Render(o);
    ASSERT_FALSE(Passes().empty());
    for (const Pass& p : Passes()) EXPECT_NE(p.blend, kSubtract);
}

TEST_F(ObjectMeshPasses, TheWorldHooksAreAskedInOrderWithTheirValuesAndTheFirstThatDrawsEndsThem) {
    Load(700, 1);
    OBJECT o = Object(700);
    Render(o, 316);
    const std::vector<std::pair<int, int>> all = {{0, 0}, {1, 0},  {2, 1},  {3, 0}, {4, 1}, {5, 316}, {6, 0},
                                                  {7, 0}, {8, 1},  {9, 0},  {10, 1}, {11, 1}, {12, 1},  {13, 0}};
    EXPECT_EQ(HookCalls(), all);
    EXPECT_EQ(Passes().size(), 1u);  // the default pass
    DrawingHook() = 4;
    Render(o, 0);
    ASSERT_EQ(HookCalls().size(), 5u);
    EXPECT_EQ(HookCalls().back().first, 4);
    EXPECT_TRUE(Passes().empty());  // the hook drew it, no default pass
}

TEST_F(ObjectMeshPasses, BuffTintsLightTheBodyAndBuff56ClosesEvenAHookedType) {
    Load(700, 1);
    struct Case {
        std::vector<int> buffs;
        float light[3];
        size_t passes;  // default and closing
    } cases[] = {{{55, 56}, {0.3f, 1.0f, 0.8f}, 2},
                 {{55}, {0.3f, 1.0f, 0.5f}, 1},
                 {{56}, {0.3f, 0.5f, 1.0f}, 2},
                 {{86}, {0.3f, 0.5f, 1.0f}, 2}};
    for (const Case& c : cases) {
        OBJECT o = Object(700);
        for (int b : c.buffs) o.Buffs.RegisterBuff(b);
        g_ModelTable[700].Light[0] = g_ModelTable[700].Light[1] = g_ModelTable[700].Light[2] = 0.7f;
        DrawingHook() = -1;
        Render(o);
        EXPECT_EQ(Passes().size(), c.passes) << c.buffs[0];
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(g_ModelTable[700].Light[i], c.light[i]) << c.buffs[0];
        DrawingHook() = 13;
        Render(o);
        EXPECT_EQ(Passes().size(), c.passes - 1) << "hooked " << c.buffs[0];
    }
}

TEST_F(ObjectMeshPasses, Types607And608AreDrawnAgainWithBlendMeshZero) {
    Load(607, 1);
    OBJECT o = Object(607);
    Render(o);
    EXPECT_EQ(Passes().size(), 2u);
    Load(366, 1);
    OBJECT knight = Object(366);
    for (int sub : {1, 2, 3}) {
        knight.Skin = sub;
        Render(knight);
        ASSERT_EQ(Passes().size(), 1u);
        EXPECT_EQ(Passes()[0].texture, sub == 1 ? kTexture : 32478) << sub;
    }
}

TEST_F(ObjectMeshPasses, WorldObjectsHaveTheirPassesOnlyInTheirWorld) {
    Load(64, 1);
    Load(19, 1);
    OBJECT o = Object(64);
    g_MapManager.WorldActive = 46;  // a Durizi Ridazi world
    Render(o);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(ObjectAfterPass(&o), 1);
    EXPECT_TRUE(HookCalls().empty());
    ObjectAfterPass(&o) = 0;
    g_MapManager.WorldActive = 0;
    Render(o);
    EXPECT_EQ(Passes().size(), 1u);
    EXPECT_EQ(ObjectAfterPass(&o), 0);

    // The lava of world 4: a chrome stream in red, then the body in the light it had.
    g_MapManager.WorldActive = 4;
    OBJECT lava = Object(19);
    g_ModelTable[19].Light[0] = g_ModelTable[19].Light[1] = g_ModelTable[19].Light[2] = 0.6f;
    Render(lava);
    EXPECT_EQ(Textures(), (std::vector<int>{32042, kTexture}));
    EXPECT_FLOAT_EQ(g_ModelTable[19].Light[1], 0.6f);
    EXPECT_EQ(g_ModelTable[19].ScrollMesh, -1);
}

// The temple's type-62 object throws its spark one time in five, drawn from the game's one random source.
TEST_F(ObjectMeshPasses, TheTempleObjectsSparkIsDrawnFromTheGamesRandomSource) {
    Load(62, 3);
    g_MapManager.WorldActive = 46;
    OBJECT o = Object(62);
    const auto sparks = [] {
        int n = 0;
        for (const Spawn& s : Spawns()) n += s.kind == "particle" && s.type == 32101;
        return n;
    };
    for (const auto& [draw, made] : std::vector<std::pair<int, int>>{{5, 1}, {3, 0}, {0, 1}}) {
        SCOPED_TRACE(draw);
        Spawns().clear();
        SetRandomScript({draw});
        Render(o);
        EXPECT_EQ(sparks(), made);
    }
    SetRandomScript({});
    g_MapManager.WorldActive = 0;
}

}  // namespace
}  // namespace parttest
