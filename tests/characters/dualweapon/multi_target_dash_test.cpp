// The dual-weapon class's multi-target dash: the target list, the strikes, the flying body and the
// ghost images, with the strike requests caught by a probe.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "characters/action_fixture.h"
#include "characters/character_render.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/dualweapon/multi_target_dash.h"
#include "characters/part_fixture.h"
#include "characters/rigged_model.h"

namespace {

using namespace chartest;

constexpr uint16_t N = DASH_NO_TARGET_KEY;

// The dash with its requests recorded and its state readable.
class DashProbe : public CMonkMultiTargetDash {
public:
    void SendSkillRequest(int32_t skill, int32_t key) override { requests.push_back({skill, key}); }
    size_t KeyCount() const { return m_vecTargetKeys.size(); }
    int FlightStep() const { return m_iFlightStep; }
    int GhostCount() const { return m_iGhostCount; }
    const ComboGhost* Ghost(int i) const {
        auto it = m_mapGhosts.find(i);
        return it == m_mapGhosts.end() ? nullptr : &it->second;
    }
    std::vector<std::pair<int, int>> requests;
};

class DashTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        m_SavedHero = g_pHero;
        // The hero is record 0, so an answer of 0 would send the dash at the hero.
        g_pHero = &Player(0, 6);
        g_pHero->Key = 77;
        g_pHero->Object.Live = 1;
    }
    void TearDown() override {
        g_pHero = m_SavedHero;
        ActionTest::TearDown();
    }
    // A live monster under the key at the position.
    static CHARACTER& Target(int index, int key, float x, float y) {
        CHARACTER& c = Make(index, kMonster);
        c.Key = static_cast<int16_t>(key);
        c.Object.Live = 1;
        c.Object.Position[0] = x, c.Object.Position[1] = y, c.Object.Position[2] = 0.0f;
        return c;
    }
    // The hero at the origin in the dash at two monsters, `reach` along x and along y.
    static void StartTwoTargetDash(CMonkMultiTargetDash& dash, float reach) {
        CHARACTER& hero = *g_pHero;
        hero.Object.SkillTarget = -1;
        hero.Object.Position[0] = hero.Object.Position[1] = hero.Object.Position[2] = 0.0f;
        hero.Object.AnimationFrame = 0.5f;
        hero.BodyPart[1].Type = 5000;
        Target(5, 500, reach, 0);
        Target(6, 600, 0, reach);
        const uint16_t keys[5] = {500, 600, N, N, N};
        dash.SetSkillTargets(keys);
    }
    CHARACTER* m_SavedHero = nullptr;
};

TEST_F(DashTest, TargetListsAndTheirIndices) {
    Target(5, 500, 100, 0);
    Target(9, 900, 200, 0);
    LoadSounds({939});
    const struct {
        std::vector<uint16_t> keys;
        int count;
        std::vector<int> indices;  // GetTargetIndex 0..4
        bool selfRequest;
    } cases[] = {
        {{N, N, N, N, N}, 0, {-1, -1, -1, -1, -1}, true},
        {{500, N, 900, N, N}, 2, {5, 9, -1, -1, -1}, false},
        // A key nobody has counts as a target but names no record; past the list there is none.
        {{900, 1234, 500, N, N}, 3, {9, -1, 5, -1, -1}, false},
        {{500, 500, 500, 500, 500}, 5, {5, 5, 5, 5, 5}, false},
    };
    for (const auto& k : cases) {
        DashProbe dash;
        dash.ClearTargets();
        dash.SetSkillTargets(k.keys.data());
        EXPECT_EQ(dash.KeyCount(), 5u);
        EXPECT_EQ(dash.GetTargetCount(), k.count);
        std::vector<int> indices;
        for (int i = 0; i < 5; ++i) indices.push_back(dash.GetTargetIndex(i));
        EXPECT_EQ(indices, k.indices) << k.count;
        EXPECT_EQ(dash.GetTargetIndex(-1), DASH_NO_TARGET);
        using Requests = std::vector<std::pair<int, int>>;
        EXPECT_EQ(dash.requests, (k.selfRequest ? Requests{{263, 77}} : Requests{}));
        EXPECT_EQ(Played(), k.selfRequest ? std::vector<int>{} : std::vector<int>{939});
    }
}

TEST_F(DashTest, StrikesFollowTheListAndStopAtFive) {
    const struct {
        std::vector<uint16_t> keys;
        std::vector<int> requested;
    } cases[] = {
        {{500, N, 900, N, N}, {500}},
        {{N, 500, 900, N, N}, {}},
        {{501, 502, 503, 504, 505}, {501, 502, 503, 504, 505}},
    };
    for (const auto& k : cases) {
        DashProbe dash;
        dash.SetSkillTargets(k.keys.data());
        dash.requests.clear();
        std::vector<int> requested;
        while (dash.RequestNextTarget(&g_pHero->Object)) requested.push_back(dash.requests.back().second);
        EXPECT_EQ(requested, k.requested);
        // After the fifth strike the next call has cleared the list.
        const int strikes = static_cast<int>(k.requested.size());
        EXPECT_EQ(dash.GetStrikeCount(), strikes == 5 ? 0 : strikes);
        for (const auto& r : dash.requests) EXPECT_EQ(r.first, 263);
    }
    DashProbe dash;
    const uint16_t five[5] = {501, 502, 503, 504, 505};
    dash.SetSkillTargets(five);
    EXPECT_FALSE(dash.RequestNextTarget(nullptr));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(dash.RequestNextTarget(&g_pHero->Object));
    // The sixth clears the list.
    EXPECT_FALSE(dash.RequestNextTarget(&g_pHero->Object));
    EXPECT_EQ(dash.GetTargetCount(), 0);
    EXPECT_EQ(dash.GetStrikeCount(), 0);
    EXPECT_EQ(dash.KeyCount(), 0u);
    // Another caster's hits count as strikes without requests.
    dash.requests.clear();
    dash.CountHit();
    dash.CountHit();
    EXPECT_EQ(dash.GetStrikeCount(), 2);
    EXPECT_TRUE(dash.requests.empty());
}

TEST_F(DashTest, GhostsAppearOnACircleTurnedSixtyDegreesEach) {
    DashProbe dash;
    const float target[3] = {1000.0f, 2000.0f, 30.0f};
    for (int i = 0; i < 6; ++i) {
        float p[3] = {1000.0f, 2000.0f, 30.0f};
        dash.AddGhost(p, target, i);
        const double a = 60.0 * i * M_PI / 180.0;
        const double x = 150 * std::cos(a) - 150 * std::sin(a), y = 150 * std::sin(a) + 150 * std::cos(a);
        EXPECT_NEAR(p[0], 1000.0 + x, 1e-3) << i;
        EXPECT_NEAR(p[1], 2000.0 + y, 1e-3) << i;
        EXPECT_FLOAT_EQ(p[2], 30.0f);
        const ComboGhost* g = dash.Ghost(i);
        ASSERT_NE(g, nullptr);
        EXPECT_FLOAT_EQ(g->Start[0], p[0]);
        EXPECT_FLOAT_EQ(g->Position[1], p[1]);
        EXPECT_FLOAT_EQ(g->Alpha, 0.2f);
        // It faces the target.
        const double len = std::hypot(x, y);
        EXPECT_NEAR(g->Direction[0], -x / len, 1e-5);
        EXPECT_NEAR(g->Direction[1], -y / len, 1e-5);
    }
    // An index already present keeps its ghost.
    float p[3] = {0.0f, 0.0f, 0.0f};
    const float elsewhere[3] = {5.0f, 5.0f, 0.0f};
    dash.AddGhost(p, elsewhere, 2);
    EXPECT_FLOAT_EQ(dash.Ghost(2)->Target[0], 1000.0f);
    dash.ClearGhosts();
    EXPECT_EQ(dash.Ghost(0), nullptr);
    EXPECT_EQ(dash.GhostCount(), 0);
}

TEST_F(DashTest, GhostFadesAndLeavesItsRange) {
    const struct {
        float distance, alpha;
        bool inRange;
        float alphaAfter;
    } cases[] = {
        {100.0f, 0.2f, true, 0.22f},  {300.0f, 0.7f, true, 0.6f},  {300.5f, 0.5f, true, 0.43f},
        {400.0f, -0.01f, true, 0.0f}, {500.0f, 0.3f, true, 0.23f}, {500.5f, 0.3f, false, 0.23f},
    };
    for (const auto& k : cases) {
        ComboGhost g;
        const float from[3] = {0, 0, 0}, to[3] = {1000, 0, 0};
        g.Init(from, to);
        g.Position[0] = k.distance;
        g.Alpha = k.alpha;
        EXPECT_EQ(g.UpdateAlpha(), k.inRange) << k.distance;
        EXPECT_NEAR(g.Alpha, k.alphaAfter, 1e-6) << k.distance;
    }
    // The step grows by 0.49 each time; fast ghosts and Zivad Ivodov run thirty times as far.
    for (int world : {0, 18}) {
        for (uint8_t fast : {0, 1}) {
            g_MapManager.WorldActive = world;
            const float k = (fast || CMapManager::IsChaosCastle(world)) ? 30.0f : 1.0f;
            ComboGhost g;
            const float from[3] = {0, 0, 0}, to[3] = {0, 1000, 0};
            g.Init(from, to);
            float pos[3], frame = 0.0f;
            g.Advance(pos, frame, fast);
            EXPECT_NEAR(pos[1], 0.49f * k, 1e-4);
            EXPECT_NEAR(frame, 0.05f * k, 1e-5);
            g.Advance(pos, frame, fast);
            EXPECT_NEAR(pos[1], (0.49f + 0.98f) * k, 1e-3);
            EXPECT_NEAR(pos[0], 0.0f, 1e-4);
        }
    }
    g_MapManager.WorldActive = 0;
    DashProbe dash;
    float pos[3] = {0, 0, 0}, frame = 0.0f;
    EXPECT_FALSE(dash.UpdateGhost(pos, pos, frame, 3, 0));  // no such ghost
}

TEST_F(DashTest, FlightStepReportsTheStepBeforeTheTarget) {
    const struct {
        float progress, next;
        bool arrived;
    } cases[] = {
        {10.0f, 11.0f, false},  // 5 of 100 units
        {44.0f, 45.0f, true},   // 96.8, next 101.25: short now, past next
        {44.7f, 0.0f, false},   // no next step
        {45.0f, 46.0f, false},  // already past
    };
    for (const auto& k : cases) {
        DashProbe dash;
        OBJECT o{};
        o.Position[0] = 100.0f, o.Position[1] = 100.0f;
        const float target[3] = {100.0f, 200.0f, 0.0f};
        const bool answer = dash.StepFlight(&o, target, k.progress, k.next);
        EXPECT_NEAR(o.Position[1], 100.0f + k.progress * k.progress * 0.05f, 1e-3);
        EXPECT_FLOAT_EQ(o.Angle[2], CalcAngle(100, 100, 100, 200));
        EXPECT_EQ(answer, k.arrived) << k.progress;
    }
}

// Draws the dash of a character at the origin `calls` times.
void Fly(DashProbe& dash, CHARACTER& c, int calls) {
    for (int i = 0; i < calls; ++i) dash.RenderDashBody(&c, &c.BodyPart[1], 1, 0);
}

TEST_F(DashTest, FlyingBodyLeavesATrailAndSparksAtTheTarget) {
    CHARACTER& hero = *g_pHero;
    hero.Object.SkillTarget = -1;
    hero.Object.Position[0] = hero.Object.Position[1] = hero.Object.Position[2] = 0.0f;
    hero.Object.AnimationFrame = 0.5f;
    hero.BodyPart[1].Type = 5000;
    Target(5, 500, 1000, 0);
    DashProbe dash;
    const uint16_t keys[5] = {500, N, N, N, N};
    dash.SetSkillTargets(keys);
    // The copy passes 30 units from the body at the 25th step (25² × 0.05 = 31.25).
    Fly(dash, hero, 24);
    EXPECT_TRUE(Effects().empty());
    Fly(dash, hero, 1);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0].type, 590);
    EXPECT_EQ(Effects()[0].subType, 3);
    EXPECT_NEAR(Effects()[0].position[0], 31.25f, 1e-3);
    // The step short of the target at 1000 is the 141st (994 units; the next would be 1008).
    Fly(dash, hero, 115);
    EXPECT_TRUE(Particles().empty());
    Fly(dash, hero, 1);
    ASSERT_EQ(Particles().size(), 1u);
    EXPECT_EQ(Particles()[0].type, 32472);
    EXPECT_FLOAT_EQ(Particles()[0].position[0], 1000.0f);
    EXPECT_EQ(Effects().size(), 1u);
    // The body itself is where it stood, whole.
    EXPECT_FLOAT_EQ(hero.Object.Position[0], 0.0f);
    EXPECT_FLOAT_EQ(hero.Object.Alpha, 1.0f);
    EXPECT_EQ(dash.FlightStep(), 0);
}

TEST_F(DashTest, NobodyToFlyAtIsSkippedAndTheNextTargetFollows) {
    CHARACTER& hero = *g_pHero;
    hero.Object.SkillTarget = -1;
    hero.Object.Position[0] = hero.Object.Position[1] = hero.Object.Position[2] = 0.0f;
    hero.Object.AnimationFrame = 0.5f;
    hero.BodyPart[1].Type = 5000;
    Target(5, 500, 0, 1000);
    // Record 400 stands far away: the dash must not fly there for the key nobody has.
    g_Characters[MAX_CHARACTERS].Object.Position[0] = 50000.0f;
    DashProbe dash;
    const uint16_t keys[5] = {1234, 500, N, N, N};
    dash.SetSkillTargets(keys);
    Fly(dash, hero, 200);
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(Particles().empty());
    EXPECT_EQ(dash.FlightStep(), 0);
    // The strike on it moves the flight on to the live target.
    ASSERT_TRUE(dash.RequestNextTarget(&hero.Object));
    Fly(dash, hero, 1);
    EXPECT_EQ(dash.FlightStep(), 1);
    Fly(dash, hero, 25);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_NEAR(Effects()[0].position[1], 31.25f, 1e-3);
    EXPECT_NEAR(Effects()[0].position[0], 0.0f, 1e-3);
    // The ghost made from the first strike stands beside the live target, not at record 400.
    ASSERT_GE(dash.GhostCount(), 1);
    EXPECT_LT(std::fabs(dash.Ghost(0)->Target[0]), 1.0f);
    EXPECT_FLOAT_EQ(dash.Ghost(0)->Target[1], 1000.0f);
}


// The sparks of 32472, as (x, y) of where they were made.
std::vector<std::pair<float, float>> Sparks() {
    std::vector<std::pair<float, float>> at;
    for (const EffectCall& p : Particles())
        if (p.type == 32472) at.push_back({p.position[0], p.position[1]});
    return at;
}

TEST_F(DashTest, StrikesRunAheadOnASlowFrameStillSparkAtEachTarget) {
    CHARACTER& hero = *g_pHero;
    DashProbe dash;
    StartTwoTargetDash(dash, 1000.0f);
    Fly(dash, hero, 1);
    // One slow frame's ticks make both strikes before the next draw.
    ASSERT_TRUE(dash.RequestNextTarget(&hero.Object));
    ASSERT_TRUE(dash.RequestNextTarget(&hero.Object));
    Fly(dash, hero, 60);
    // Each flight at its target, and the ghost made on the way at the one it dashed at; once each.
    using At = std::pair<float, float>;
    EXPECT_EQ(Sparks(), (std::vector<At>{{1000.0f, 0.0f}, {0.0f, 1000.0f}, {0.0f, 1000.0f}}));
    EXPECT_EQ(dash.FlightStep(), 2);
    EXPECT_EQ(dash.GhostCount(), 1);
}

TEST_F(DashTest, AnArrivalAlreadySparkedIsNotSparkedAgainByTheStrike) {
    CHARACTER& hero = *g_pHero;
    DashProbe dash;
    StartTwoTargetDash(dash, 100.0f);
    // The flight is short of 100 units at its 44th step and sparks there.
    Fly(dash, hero, 50);
    ASSERT_EQ(Sparks().size(), 1u);
    ASSERT_TRUE(dash.RequestNextTarget(&hero.Object));
    Fly(dash, hero, 1);
    EXPECT_EQ(Sparks().size(), 1u) << "the strike moved on a flight that had arrived";
    // The ghost reaches frame 1 before the last strike and sparks by itself.
    Fly(dash, hero, 30);
    const size_t ghostSparks = Sparks().size() - 1;
    ASSERT_GE(ghostSparks, 1u);
    // The last strike cuts the second flight short (48 of 100 units): that spark only.
    ASSERT_TRUE(dash.RequestNextTarget(&hero.Object));
    Fly(dash, hero, 1);
    ASSERT_EQ(Sparks().size(), 2 + ghostSparks);
    EXPECT_EQ(Sparks().back(), (std::pair<float, float>{0.0f, 100.0f}));
    Fly(dash, hero, 30);
    EXPECT_EQ(Sparks().size(), 2 + ghostSparks);
}


TEST_F(DashTest, AGhostEveryTwoFramesAtMostFive) {
    CHARACTER& hero = *g_pHero;
    hero.Object.SkillTarget = -1;
    hero.BodyPart[1].Type = 5000;
    Target(5, 500, 1000, 0);
    const struct {
        float frame;
        int calls, ghosts;
    } cases[] = {{0.0f, 3, 0}, {0.5f, 3, 1}, {2.0f, 3, 1}, {2.5f, 3, 2}, {4.5f, 5, 3}, {30.0f, 10, 5}};
    for (const auto& k : cases) {
        DashProbe dash;
        const uint16_t keys[5] = {500, N, N, N, N};
        dash.SetSkillTargets(keys);
        hero.Object.AnimationFrame = k.frame;
        Fly(dash, hero, k.calls);
        EXPECT_EQ(dash.GhostCount(), 0) << "no strike yet";
        ASSERT_TRUE(dash.RequestNextTarget(&hero.Object));
        Fly(dash, hero, k.calls);
        EXPECT_EQ(dash.GhostCount(), k.ghosts) << k.frame;
        EXPECT_FLOAT_EQ(hero.Object.AnimationFrame, k.frame);
    }
}

TEST_F(DashTest, TheCharacterRendererDrawsTheClassInTheDash) {
    LoadRiggedModel(MODEL_PLAYER);
    Target(5, 500, 1000, 0);
    const struct {
        int action, skillTarget, push;
        bool dashes;
    } cases[] = {
        {250, 5, 0, true}, {250, -1, 0, false}, {250, 5, 2, false}, {0, 5, 0, false},
    };
    for (const auto& k : cases) {
        CHARACTER& c = Player(1, 6);
        c.Object.Live = 1;
        c.Object.Position[0] = c.Object.Position[1] = c.Object.Position[2] = 0.0f;
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        c.Object.SkillTarget = static_cast<int16_t>(k.skillTarget);
        c.PushCounter = static_cast<uint8_t>(k.push);
        for (CharacterPart& p : c.BodyPart) p.Type = -1;
        c.BodyPart[2].Type = 5000;  // one worn part: the flight advances once a frame
        g_MonkSystem.ClearTargets();
        g_MonkSystem.ClearGhosts();
        const uint16_t keys[5] = {500, N, N, N, N};
        g_MonkSystem.SetSkillTargets(keys);
        Effects().clear();
        for (int frame = 0; frame < 25; ++frame) RenderCharacter(&c, &c.Object, false);
        int trails = 0;
        for (const EffectCall& e : Effects()) trails += e.type == 590;
        EXPECT_EQ(trails, k.dashes ? 1 : 0) << k.action << " " << k.skillTarget << " " << k.push;
    }
    g_MonkSystem.ClearTargets();
    g_ModelTable[MODEL_PLAYER].Release();
}

}  // namespace

namespace {

// The drawn copies of a dash, as the recorded GL calls show them.
class DashDrawTest : public parttest::PartTest {};

TEST_F(DashDrawTest, CopiesOfTheFlightThenTheBodyAtFullAlpha) {
    Load(MODEL_PLAYER);
    Load(5200, 1, 1, 31501);
    CHARACTER& target = g_Characters[7];
    target.Reset();
    target.Object.Live = 1;
    target.Key = 700;
    target.Object.Position[0] = 1000.0f, target.Object.Position[1] = 0.0f;
    CHARACTER c;
    c.Reset();
    c.Object = Object(MODEL_PLAYER);
    c.Object.Position[0] = c.Object.Position[1] = 0.0f;
    c.Object.Alpha = 0.8f;
    c.LightColour[0] = c.LightColour[1] = c.LightColour[2] = 1.0f;
    CharacterPart part{};
    part.Type = 5200;
    auto drawnX = [] {
        std::vector<double> xs;
        for (const parttest::Pass& p : parttest::Passes()) {
            double x = 0;
            for (const auto& v : p.vertices) x += v[0];
            if (p.texture == 31501 && !p.vertices.empty()) xs.push_back(x / static_cast<double>(p.vertices.size()));
        }
        return xs;
    };
    DashProbe dash;
    parttest::Passes().clear();
    dash.RenderDashBody(&c, &part, 1, 0);
    // No target, no strike: the part once, where the body stands, opaque.
    EXPECT_EQ(drawnX(), std::vector<double>{0.0});
    EXPECT_FLOAT_EQ(c.Object.Alpha, 1.0f);
    const uint16_t keys[5] = {700, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY};
    dash.SetSkillTargets(keys);
    for (int i = 0; i < 9; ++i) dash.RenderDashBody(&c, &part, 1, 0);
    parttest::Passes().clear();
    dash.RenderDashBody(&c, &part, 1, 0);
    // The tenth step: the flying copy 0.05 × 10² along the line, then the body.
    EXPECT_EQ(drawnX(), (std::vector<double>{5.0, 0.0}));
    EXPECT_FLOAT_EQ(c.Object.Position[0], 0.0f);
    EXPECT_EQ(c.Object.CurrentAction, 0);
    target.Reset();
}

}  // namespace
