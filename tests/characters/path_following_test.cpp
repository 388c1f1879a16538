// Path following and move speed: the curve's aim points and the 20-unit arrival, steering, the
// per-tick path step of non-hero characters, the move speed rules, the forward step and the flock
// steering of ambient creatures.
#include <gtest/gtest.h>

#include <cmath>

#include "action_fixture.h"
#include "characters/character_passes.h"
#include "characters/path_following.h"
#include "characters/path_finder.h"
#include "world/terrain_grids.h"
#include "world/ambient_creatures_fixture.h"

using chartest::ActionTest;

namespace {

using namespace chartest;

class PathWalk : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        InitPathFinder();
    }
    // A path over the tiles, the character standing at the centre of the first.
    static CHARACTER& OnPath(std::initializer_list<std::pair<int, int>> tiles) {
        CHARACTER& c = Make(1, kMonster, tiles.begin()->first, tiles.begin()->second);
        int i = 0;
        for (const auto& t : tiles) {
            c.Path.X[i] = static_cast<uint8_t>(t.first);
            c.Path.Y[i] = static_cast<uint8_t>(t.second);
            ++i;
        }
        c.Path.StepCount = static_cast<uint8_t>(i);
        c.Path.CurrentStep = 0;
        c.Path.SubStep = 0;
        return c;
    }
    // Puts the body `distance` units west of the point and takes one step; whether the aim point
    // counted as reached.
    static bool ReachedFrom(CHARACTER& c, float x, float y, float distance, bool* arrived = nullptr) {
        c.Object.Position[0] = x - distance;
        c.Object.Position[1] = y;
        const int step = c.Path.CurrentStep, sub = c.Path.SubStep;
        const bool a = FollowPath(&c, false);
        if (arrived) *arrived = a;
        return c.Path.CurrentStep != step || c.Path.SubStep != sub;
    }
};

TEST_F(PathWalk, TwoStepPathAimsAtFourCurvePointsAndArrivesAtTheLastCentre) {
    CHARACTER& c = OnPath({{10, 10}, {11, 10}});
    const float aims[4] = {1070.3125f, 1100.0f, 1129.6875f, 1150.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(ReachedFrom(c, aims[i], 1050.0f, 20.05f)) << i;
        EXPECT_EQ(c.PositionX, 11) << "the tile is the next step from the first tick on";
        bool arrived = false;
        EXPECT_TRUE(ReachedFrom(c, aims[i], 1050.0f, 19.99f, &arrived)) << i;
        EXPECT_EQ(arrived, i == 3) << i;
    }
    EXPECT_FLOAT_EQ(c.Object.Position[0], 1150.0f);
    EXPECT_FLOAT_EQ(c.Object.Position[1], 1050.0f);
    EXPECT_EQ(c.PositionX, 11);
    EXPECT_EQ(c.PositionY, 10);
    EXPECT_EQ(c.Path.CurrentStep, 1);
}

TEST_F(PathWalk, CurveWeightsUseTheNeighbouringStepsClampedAtTheEnds) {
    CHARACTER& c = OnPath({{10, 10}, {11, 10}, {12, 11}, {13, 11}});
    // Step 0, sub-steps 0..2: P0 = P1 = (10,10), P2 = (11,10), P3 = (12,11).
    const float first[3][2] = {{1070.3125f - 0.0234375f * 100.0f + 0.0234375f * 0.0f, 1050.0f - 0.0234375f * 100.0f},
                               {1100.0f - 0.0625f * 100.0f, 1050.0f - 0.0625f * 100.0f},
                               {1129.6875f - 0.0703125f * 100.0f, 1050.0f - 0.0703125f * 100.0f}};
    for (const auto& aim : first) {
        EXPECT_FALSE(ReachedFrom(c, aim[0], aim[1], 20.1f));
        EXPECT_TRUE(ReachedFrom(c, aim[0], aim[1], 19.9f));
    }
    EXPECT_TRUE(ReachedFrom(c, 1150.0f, 1050.0f, 0.0f));
    EXPECT_EQ(c.Path.CurrentStep, 1);
    // Step 1: P0 (10,10), P1 (11,10), P2 (12,11), P3 (13,11); sub-step 0, then 1.
    EXPECT_EQ(c.PositionX, 11);
    EXPECT_TRUE(ReachedFrom(c, 1150.0f + 0.2265625f * 100.0f - 0.0234375f * 200.0f + 0.0703125f * 100.0f,
                            1050.0f + 0.2265625f * 100.0f - 0.0234375f * 100.0f, 19.9f));
    EXPECT_EQ(c.PositionX, 12);
    EXPECT_EQ(c.PositionY, 11);
    const float x = -0.0625f * 1050.0f + 0.5625f * 1150.0f + 0.5625f * 1250.0f - 0.0625f * 1350.0f;
    const float y = -0.0625f * 1050.0f + 0.5625f * 1050.0f + 0.5625f * 1150.0f - 0.0625f * 1150.0f;
    EXPECT_FALSE(ReachedFrom(c, x, y, 20.1f));
    EXPECT_TRUE(ReachedFrom(c, x, y, 19.9f));
}

TEST_F(PathWalk, FacingSnapsFrom45DegreesAndHalvesSmallerTurns) {
    const struct {
        float from, to;
    } cases[] = {{0.0f, 90.0f}, {45.0f, 90.0f}, {60.0f, 75.0f}, {100.0f, 95.0f}, {89.0f, 89.5f}, {180.0f, 90.0f}};
    for (const auto& k : cases) {
        CHARACTER& c = OnPath({{10, 10}, {11, 10}});
        c.Object.Angle[2] = k.from;
        FollowPath(&c, true);
        EXPECT_FLOAT_EQ(c.Object.Angle[2], k.to) << k.from;
    }
    CHARACTER& c = OnPath({{10, 10}, {11, 10}});
    FollowPath(&c, false);
    EXPECT_FLOAT_EQ(c.Object.Angle[2], 0.0f);
    c.Path.CurrentStep = 2;  // past the end: nothing
    c.PositionX = 3;
    EXPECT_FALSE(FollowPath(&c, true));
    EXPECT_EQ(c.PositionX, 3);
}

TEST_F(PathWalk, CharactersSearchThenWalkTheirPathAndStandFacingTheEndDirection) {
    CHARACTER& c = Make(2, kMonster, 10, 10);
    c.TargetX = 12;
    c.TargetY = 10;
    c.EndDirection = 5;  // 180 degrees
    UpdateCharacterPath(&c, &c.Object);
    EXPECT_EQ(c.Moving, 1);
    EXPECT_EQ(c.Path.StepCount, 3);
    EXPECT_FLOAT_EQ(c.Object.Position[0], 1050.0f);  // the walk starts next tick
    int ticks = 0;
    while (c.Moving && ticks < 100) {
        UpdateCharacterPath(&c, &c.Object);
        if (c.Moving) { EXPECT_EQ(ActionOf(c), 2); }
        ++ticks;
    }
    EXPECT_EQ(c.Moving, 0);
    EXPECT_GT(ticks, 15);  // 200 units at 10 a tick, with the last aim points caught within 20
    EXPECT_LT(ticks, 25);
    EXPECT_EQ(ActionOf(c), 0);
    EXPECT_EQ(c.PositionX, 12);
    EXPECT_FLOAT_EQ(c.Object.Angle[2], 180.0f);
    // The arrival tick still takes its forward step, toward the end direction.
    EXPECT_NEAR(c.Object.Position[0], 1250.0f, 1e-3f);
    EXPECT_NEAR(c.Object.Position[1], 1050.0f + 10.0f, 1e-3f);
    UpdateCharacterPath(&c, &c.Object);  // on its target: no new search
    EXPECT_EQ(c.Moving, 0);
}

TEST_F(PathWalk, WhoNeverSearchesOrWalks) {
    g_pHero->TargetX = 20;
    SetupCharacter(g_pHero, kMonster, 10, 10, 0.0f);
    g_pHero->TargetX = 12;
    UpdateCharacterPath(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_pHero->Moving, 0);

    CHARACTER& dying = Make(2, 612, 10, 10);
    dying.TargetX = 12;
    dying.Dying = 1;
    g_TerrainHeight[10 * 256 + 10] = g_TerrainHeight[10 * 256 + 11] = g_TerrainHeight[11 * 256 + 10] =
        g_TerrainHeight[11 * 256 + 11] = 40.0f;
    dying.Object.Position[2] = 300.0f;
    UpdateCharacterPath(&dying, &dying.Object);
    EXPECT_EQ(dying.Moving, 0);
    EXPECT_FLOAT_EQ(dying.Object.Position[2], 40.0f);

    CHARACTER& still = Make(3, kMonster, 30, 30);
    still.MonsterType = 383;
    still.Moving = 1;
    still.TargetX = 32;
    UpdateCharacterPath(&still, &still.Object);
    EXPECT_EQ(still.Moving, 0);

    CHARACTER& sparkling = Make(4, kMonster, 40, 40);
    sparkling.TargetX = 42;
    sparkling.SparkleTimer = 3;
    UpdateCharacterPath(&sparkling, &sparkling.Object);
    EXPECT_EQ(sparkling.Moving, 0);
    CHARACTER& fixed = Make(5, 617, 50, 50);
    fixed.TargetX = 52;
    UpdateCharacterPath(&fixed, &fixed.Object);
    EXPECT_EQ(fixed.Moving, 0);

    // 731 keeps its attack while it moves.
    CHARACTER& striker = Make(6, 731, 60, 60);
    striker.TargetX = 63;
    UpdateCharacterPath(&striker, &striker.Object);
    SetAction(&striker.Object, 4);
    UpdateCharacterPath(&striker, &striker.Object);
    EXPECT_EQ(ActionOf(striker), 4);
    SetAction(&striker.Object, 5);
    UpdateCharacterPath(&striker, &striker.Object);
    EXPECT_EQ(ActionOf(striker), 2);
}

TEST_F(PathWalk, WorldsFrom65To68WalkThroughOccupiedTiles) {
    // A wall with one occupied tile in it between the character and its target.
    for (int y = 1; y < 255; ++y) g_TerrainAttribute[y * 256 + 12] = TW_NOMOVE;
    g_TerrainAttribute[10 * 256 + 12] = TW_CHARACTER;
    for (int world : {64, 65, 68, 69}) {
        g_MapManager.WorldActive = world;
        CHARACTER& c = Make(2, kMonster, 10, 10);
        c.TargetX = 14;
        UpdateCharacterPath(&c, &c.Object);
        const bool through = c.Moving && c.Path.StepCount == 5 && c.Path.X[2] == 12 && c.Path.Y[2] == 10;
        EXPECT_EQ(through, world >= 65 && world <= 68) << world;
    }
}

TEST_F(ActionTest, MoveSpeedByMountWingsEventBuffsAndWorld) {
    struct Case {
        const char* name;
        int type = MODEL_PLAYER, kind = 1;
        int runCounter = 0;
        int helper = -1, wing = -1, skin = 0;
        bool safe = false, option = false, holy = false;
        int world = 0;
        std::vector<int> buffs;
        float speed;
        int counterAfter;
    } cases[] = {
        {"monster", kMonster, 1, 0, -1, -1, 0, false, false, false, 0, {}, 10.0f, 0},
        {"walking", MODEL_PLAYER, 1, 0, -1, -1, 0, false, false, false, 0, {}, 12.0f, 0},
        {"running", MODEL_PLAYER, 1, 40, -1, -1, 0, false, false, false, 0, {}, 15.0f, 40},
        {"not a player character", MODEL_PLAYER, 4, 0, -1, -1, 0, false, false, false, 0, {}, 10.0f, 0},
        {"holy item", MODEL_PLAYER, 1, 0, 7797, -1, 0, false, false, true, 18, {32, 56}, 8.0f, 40},
        {"7830 starting", MODEL_PLAYER, 1, 9, 7830, -1, 0, false, false, false, 0, {}, 15.0f, 9},
        {"7830 faster", MODEL_PLAYER, 1, 19, 7830, -1, 0, false, false, false, 0, {}, 16.0f, 19},
        {"7830 full", MODEL_PLAYER, 1, 20, 7830, -1, 0, false, false, false, 0, {}, 17.0f, 20},
        {"7830 with its option", MODEL_PLAYER, 1, 30, 7830, -1, 0, false, true, false, 0, {}, 19.0f, 30},
        {"7830 in a safe zone", MODEL_PLAYER, 1, 30, 7830, -1, 0, true, false, false, 0, {}, 12.0f, 30},
        {"7797", MODEL_PLAYER, 1, 0, 7797, -1, 0, false, false, false, 0, {}, 17.0f, 40},
        {"wings", MODEL_PLAYER, 1, 0, -1, 7000, 0, false, false, false, 0, {}, 15.0f, 40},
        {"wings 7286", MODEL_PLAYER, 1, 0, -1, 7286, 0, false, false, false, 0, {}, 16.0f, 40},
        {"wings 7317", MODEL_PLAYER, 1, 0, -1, 7317, 0, false, false, false, 0, {}, 16.0f, 40},
        {"wings on skin 256", MODEL_PLAYER, 1, 0, -1, 7000, 256, false, false, false, 0, {}, 12.0f, 0},
        {"wings in a safe zone", MODEL_PLAYER, 1, 0, -1, 7000, 0, true, false, false, 0, {}, 12.0f, 0},
        {"7796", MODEL_PLAYER, 1, 0, 7796, -1, 0, false, false, false, 0, {}, 15.0f, 40},
        {"Zivad Ivodov", kMonster, 1, 0, -1, -1, 0, false, false, false, 20, {}, 15.0f, 40},
        {"Zivad Ivodov, slowed", MODEL_PLAYER, 1, 0, -1, -1, 0, false, false, false, 53, {56}, 7.5f, 40},
        {"buff 56", MODEL_PLAYER, 1, 0, -1, -1, 0, false, false, false, 0, {56, 86}, 6.0f, 0},
        {"buff 86", MODEL_PLAYER, 1, 0, -1, -1, 0, false, false, false, 0, {86}, 12.0f * 0.33f, 0},
        {"buff 32 beats all", MODEL_PLAYER, 1, 0, 7830, -1, 0, false, false, false, 18, {56, 32}, 20.0f, 40},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Make(1, k.type);
        c.Object.Kind = static_cast<uint8_t>(k.kind);
        c.RunCounter = static_cast<uint8_t>(k.runCounter);
        c.Helper.Type = static_cast<int16_t>(k.helper);
        c.Helper.Option1 = k.option;
        c.Wing.Type = static_cast<int16_t>(k.wing);
        c.Object.Skin = k.skin;
        c.SafeZone = k.safe;
        fakes::g_bHolyItemHolder = k.holy;
        g_MapManager.WorldActive = k.world;
        for (int b : k.buffs) c.Object.Buffs.RegisterBuff(b);
        EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(&c), k.speed) << k.name;
        EXPECT_EQ(c.RunCounter, k.counterAfter) << k.name;
    }
}

TEST_F(ActionTest, ForwardStepFollowsTheFacingAndTheGround) {
    for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainHeight[i] = 25.0f;
    CHARACTER& c = Make(1, kMonster, 10, 10);
    c.Object.Angle[2] = 90.0f;
    MoveCharacterForward(&c);
    EXPECT_NEAR(c.Object.Position[0], 1060.0f, 1e-3f);
    EXPECT_NEAR(c.Object.Position[1], 1050.0f, 1e-3f);
    EXPECT_FLOAT_EQ(c.Object.Position[2], 25.0f);
    EXPECT_FLOAT_EQ(c.Object.Timer, 0.15f);
    c.Object.Angle[2] = 0.0f;
    MoveCharacterForward(&c);
    EXPECT_NEAR(c.Object.Position[1], 1040.0f, 1e-3f);

    // The flying mount 7796 keeps above the ground outside a safe zone.
    CHARACTER& p = Player(2);
    p.Helper.Type = 7796;
    for (const auto& k : {std::make_pair(0, 55.0f), std::make_pair(8, 115.0f), std::make_pair(10, 115.0f)}) {
        g_MapManager.WorldActive = k.first;
        MoveCharacterForward(&p);
        EXPECT_FLOAT_EQ(p.Object.Position[2], k.second) << k.first;
    }
    p.SafeZone = 1;
    MoveCharacterForward(&p);
    EXPECT_FLOAT_EQ(p.Object.Position[2], 25.0f);
    g_MapManager.WorldActive = -1;  // no world yet
    p.SafeZone = 0;
    MoveCharacterForward(&p);
    EXPECT_FLOAT_EQ(p.Object.Position[2], 25.0f);

    g_MapManager.WorldActive = 0;
    CHARACTER& bob = Make(3, 612, 10, 10);
    bob.Object.Timer = 1.0f;
    MoveCharacterForward(&bob);
    EXPECT_FLOAT_EQ(bob.Object.Position[2], 25.0f + 70.0f - 70.0f * std::fabs(std::sin(1.0f)));
    EXPECT_FLOAT_EQ(bob.Object.Timer, 1.15f);
}

TEST_F(ActionTest, FlockMembersKeepAwayFromTheNearestAndFollowTheOthersHeading) {
    OBJECT flock[4];
    for (OBJECT& o : flock) o.Reset();
    auto place = [](OBJECT& o, float x, float y) {
        o.Live = 1;
        o.Position[0] = x;
        o.Position[1] = y;
    };
    place(flock[0], 1000.0f, 1000.0f);
    flock[0].FallSpeed = 10.5f;  // the turn limit
    // Nobody within 400: the heading stays.
    place(flock[1], 1500.0f, 1000.0f);
    flock[0].Angle[2] = 30.0f;
    SteerFlockMember(&flock[0], 0, flock, 4);
    EXPECT_FLOAT_EQ(flock[0].Angle[2], 30.0f);

    // Flock headings are whole degrees, 0 toward +x and 90 toward +y.
    // One too close on +x: away from it (180), ten degrees at most, the short way.
    place(flock[1], 1050.0f, 1000.0f);
    flock[0].Angle[2] = 20.0f;
    SteerFlockMember(&flock[0], 0, flock, 4);
    EXPECT_FLOAT_EQ(flock[0].Angle[2], 30.0f);

    // One at 200 units on +x looking ahead 400 units along +y: toward where it heads.
    place(flock[1], 1200.0f, 1000.0f);
    flock[1].Motion[0] = 1200.0f;
    flock[1].Motion[1] = 1400.0f;
    flock[0].Angle[2] = 140.0f;
    flock[0].FallSpeed = 90.0f;
    SteerFlockMember(&flock[0], 0, flock, 4);
    // Pull (0, 400) + (200, 400) = (200, 800): heading 75 (atan 4 = 75.96, truncated).
    EXPECT_FLOAT_EQ(flock[0].Angle[2], 75.0f);
    // A dead neighbour counts for nothing; the member itself neither.
    flock[1].Live = 0;
    place(flock[2], 1000.0f, 1000.0f);
    flock[2].Live = 0;
    SteerFlockMember(&flock[0], 0, flock, 4);
    EXPECT_FLOAT_EQ(flock[0].Angle[2], 75.0f);
    flock[0].Angle[2] = 10.0f;
    SteerFlockMember(&flock[0], 0, flock, 1);
    EXPECT_FLOAT_EQ(flock[0].Angle[2], 10.0f);
}

// The ground creatures steer with their flock through the one steering, with the turn step their
// set-up gives: two rats facing opposite ways, nearer than 80, turn away from where the other is,
// whichever way it faces, by 13 degrees.
TEST_F(AmbientCreatures, GroundCreaturesTooCloseTurnAwayFromEachOtherByTheirTurnStep) {
    g_MapManager.WorldActive = 1;
    for (uint16_t& a : g_TerrainAttribute) a = 7;  // rats spawn and walk on
    SpawnGroundCreatures();
    ASSERT_EQ(Live(g_GroundCreatures, MAX_GROUND_CREATURES, 178), 3);
    const float place[3][3] = {{12800.0f, 12800.0f, 0.0f}, {12780.0f, 12850.0f, 180.0f}, {12800.0f, 13800.0f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        OBJECT& rat = g_GroundCreatures[i];
        rat.Position[0] = place[i][0];
        rat.Position[1] = place[i][1];
        rat.Angle[2] = place[i][2];
        CreatureLifetime(&rat) = 50;
    }
    SpawnGroundCreatures();
    // Headings are whole degrees, 0 toward +x and 90 toward +y: the lower one turns toward -y, the
    // upper one toward +y.
    EXPECT_FLOAT_EQ(g_GroundCreatures[0].Angle[2], 347.0f);
    EXPECT_FLOAT_EQ(g_GroundCreatures[1].Angle[2], 167.0f);
    EXPECT_FLOAT_EQ(g_GroundCreatures[2].Angle[2], 0.0f);  // nobody within 400
}

}  // namespace
