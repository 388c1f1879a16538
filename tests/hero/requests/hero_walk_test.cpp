// The hero's tile reports, walk starts, warp wait and body turns, read back off a loopback wire.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

#include "characters/dualweapon/monk_system.h"
#include "characters/path_finder.h"
#include "core/camera.h"
#include "core/constants/maker_word.h"
#include "core/text_search.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/hero_walk.h"
#include "hero/open_ground.h"
#include "hero/requests/skill_requests.h"
#include "receive/event_handlers.h"
#include "effects/effect_pool.h"
#include "ui/classic/new_ui_friend_window.h"
#include "world_behaviours/direction.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"

namespace {

// Taken before any test runs: the delay is constant-initialised, so this reads its start value.
const int s_ClickDelayAtStart = g_iHeroClickDelay;

class MixWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 9; }
    float GetLayerDepth() override { return 1.0f; }
};

void FillPath(CHARACTER& c, int points) {
    c.Path = CharacterPath();
    c.Path.StepCount = static_cast<uint8_t>(points);
    for (int i = 0; i < points && i < MAX_PATH_STEPS; ++i) {
        c.Path.X[i] = static_cast<uint8_t>(100 + i);
        c.Path.Y[i] = 100;
    }
}

class HeroWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        ASSERT_TRUE(wire.Open(121));
        g_Characters[0].Reset();
        g_Characters[0].Object.Buffs.ClearBuffs();  // Reset keeps them: a frozen hero would not walk
        g_Characters[0].Object.Live = 1;
        g_Characters[0].Object.Alpha = 1.0f;
        g_Characters[0].Object.CurrentAction = 1;
        g_pHero = &g_Characters[0];
        g_iSceneState = 5;
        g_iEventNpcWindowKind = 0;
        g_iHeroClickDelay = 6;
        g_bMouseLeftHeld = g_bMouseLeftPressed = false;
        g_bMouseOverInterface = false;
        g_WarpWaitTicks = 0;
        ResetHeroOnWorldEntry();
    }
    void TearDown() override {
        g_Characters[0].Object.Buffs.ClearBuffs();
        g_TurnRequestFrames = 0;  // a count left near its 40 would send a turn in the next test's first tick
        g_pHero = nullptr;
        g_iSceneState = 0;
        g_iEventNpcWindowKind = 0;
        CNewUISystem::GetInstance()->Release();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
    }
    // The hero in the middle of tile (100, 100) of an open, flat ground with the path finder ready.
    static CHARACTER& HeroOnOpenGround() {
        CHARACTER& hero = *g_pHero;
        hero.PositionX = 100;
        hero.PositionY = 100;
        hero.Object.Position[0] = 10050.0f;
        hero.Object.Position[1] = 10050.0f;
        hero_test::OpenFlatGround();
        return hero;
    }
    nettest::RequestWire wire;
};

TEST(HeroClickDelay, TheFirstClickWaitsSixTicks) { EXPECT_EQ(s_ClickDelayAtStart, 6); }

TEST_F(HeroWalkTest, AStandingHeroReArmsTheDualWeaponEffectWindowAWalkingOneLeavesIt) {
    CHARACTER& hero = HeroOnOpenGround();
    const struct {
        bool walking;
        int action;
        bool rearmed;
    } cases[] = {{false, 1, true}, {false, 251, true}, {false, 254, true}, {true, 1, false},
                 {false, 248, false}, {false, 250, false}, {false, 252, false}};
    for (const auto& c : cases) {
        g_MonkSystem.SetEffectWindow(3.0f, 7.0f, 2);
        FillPath(hero, 5);
        hero.Moving = c.walking ? 1 : 0;
        hero.Object.CurrentAction = static_cast<uint16_t>(c.action);
        ControlHero();
        EXPECT_EQ(g_MonkSystem.GetWindowState(), c.rearmed ? 0 : 2) << c.action << (c.walking ? " walking" : "");
    }
    // Re-armed from frame 0 with no end: any frame fires it once.
    hero.Moving = 0;
    hero.Object.CurrentAction = 1;
    ControlHero();
    EXPECT_TRUE(g_MonkSystem.CheckEffectWindow(0.0f));
    EXPECT_FALSE(g_MonkSystem.CheckEffectWindow(500.0f));
    g_MonkSystem.SetEffectWindow(0.0f, 0.0f, 0);
}

TEST_F(HeroWalkTest, TheClickRepeatDelayFollowsThePathLength) {
    const struct {
        int points, delay;
    } cases[] = {{1, 0}, {2, 0}, {3, 5}, {4, 16}, {8, 28}, {10, 34}, {15, 49}};
    for (const auto& c : cases) {
        FillPath(*g_pHero, c.points);
        g_pHero->Moving = 0;
        g_iHeroClickDelay = -1;
        BeginHeroWalk(g_pHero, &g_pHero->Object);
        EXPECT_EQ(g_iHeroClickDelay, c.delay) << c.points << " points";
        EXPECT_EQ(g_pHero->Moving, 1);
    }
    // A frozen hero does not start.
    g_pHero->Moving = 0;
    g_iHeroClickDelay = -1;
    g_pHero->Object.Buffs.RegisterBuff(57);
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_pHero->Moving, 0);
    EXPECT_EQ(g_iHeroClickDelay, -1);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroWalkTest, APendingEventWindowIsClosedOnceAndTheMixWindowHoldsTheHero) {
    g_iEventNpcWindowKind = 2;
    g_bMouseLeftHeld = true;
    FillPath(*g_pHero, 10);
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x97}));
    EXPECT_EQ(g_iHeroClickDelay, 6);
    EXPECT_EQ(g_iEventNpcWindowKind, 0);
    EXPECT_FALSE(g_bMouseLeftHeld);
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_iHeroClickDelay, 34);
    EXPECT_TRUE(wire.Quiet());

    // With the mix window open nothing at all happens, not even the close notice.
    VORN3B::CNewUIManager* manager = CNewUISystem::GetInstance()->GetNewUIManager();
    std::unique_ptr<MixWindow> mix;
    if (!manager->FindUIObj(9)) {
        mix.reset(new MixWindow);
        ASSERT_TRUE(mix->Create(manager));
    }
    manager->Show(9, true);
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsMixOrZedivezEntryOpen());
    g_iEventNpcWindowKind = 2;
    g_pHero->Moving = 0;
    g_iHeroClickDelay = -1;
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_pHero->Moving, 0);
    EXPECT_EQ(g_iHeroClickDelay, -1);
    EXPECT_EQ(g_iEventNpcWindowKind, 2);
    EXPECT_TRUE(wire.Quiet());
    manager->Show(9, false);
}

TEST_F(HeroWalkTest, TheTileIsReportedOnChangeAndAgainAfterARejoin) {
    // Tile (0, 0) at the first tick after a join is reported too.
    g_pHero->PositionX = 0;
    g_pHero->PositionY = 0;
    g_pHero->Object.Angle[2] = 90.0f;
    SendHeroPosition();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0x05, 0, 0, 3 << 4}));
    SendHeroPosition();
    EXPECT_TRUE(wire.Quiet());
    g_pHero->PositionX = 300;  // the low 8 bits go on the wire
    g_pHero->PositionY = 7;
    g_pHero->Object.Angle[2] = 315.0f;
    SendHeroPosition();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0x05, 44, 7, 0}));
    // A rejoin onto the same tile numbers reports them again.
    ResetHeroOnWorldEntry();
    SendHeroPosition();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0x05, 44, 7, 0}));
    // Outside the game scene nothing is reported.
    g_iSceneState = 4;
    g_pHero->PositionX = 9;
    SendHeroPosition();
    EXPECT_TRUE(wire.Quiet());
}

TEST(HeroDirectionCode, HeadingsMapToEightCodes) {
    const struct {
        float heading;
        int code;
    } cases[] = {{0.0f, 1}, {22.4f, 1}, {22.5f, 2}, {67.5f, 3}, {90.0f, 3}, {180.0f, 5},
                 {292.5f, 0}, {315.0f, 0}, {337.5f, 1}, {359.9f, 1}};
    for (const auto& c : cases) EXPECT_EQ(GetDirectionCode(c.heading), c.code) << c.heading;
}

TEST(HeroMakerWord, OnlyTheExactBytesCount) {
    const struct {
        const char* name;
        const char* word;
        bool holds;
    } cases[] = {{"Halvorn", MAKER_WORD, true},         {"xHalvorn1", MAKER_WORD, true},
                 {"halvorn", MAKER_WORD, false},        {"Halvor", MAKER_WORD, false},
                 {"ahalvorn", MAKER_WORD_LOWER, true},  {"Halvorn", MAKER_WORD_LOWER, false},
                 {"HALVORN", MAKER_WORD_LOWER, false},  {"", MAKER_WORD_LOWER, false}};
    for (const auto& c : cases) EXPECT_EQ(NameHasWord(c.name, 10, c.word), c.holds) << c.name << " " << c.word;
    // Bytes past the name's end never count, even inside the field.
    const char field[10] = {'a', 0, 'h', 'a', 'l', 'v', 'o', 'r', 'n', 0};
    EXPECT_FALSE(NameHasWord(field, sizeof field, MAKER_WORD_LOWER));
    // The skill requests' rule is the lower-case one.
    CHARACTER* const saved = g_pHero;
    CHARACTER hero{};
    g_pHero = &hero;
    std::strcpy(hero.Name, "xhalvorn");
    EXPECT_TRUE(HeroNameHasMakerWord());
    std::strcpy(hero.Name, "xHalvorn");
    EXPECT_FALSE(HeroNameHasMakerWord());
    g_pHero = saved;
}

TEST_F(HeroWalkTest, TheWarpWaitCountsDownAndHoldsTheHeroAbove30) {
    g_TurnRequestFrames = 0;
    g_WarpWaitTicks = 32;
    ControlHero();
    EXPECT_EQ(g_WarpWaitTicks, 31);
    EXPECT_EQ(g_TurnRequestFrames, 0);  // the tick ended
    ControlHero();
    EXPECT_EQ(g_WarpWaitTicks, 30);
    EXPECT_EQ(g_TurnRequestFrames, 1);  // the tick went on to the standing hero's turn count
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroWalkTest, TheBodyTurnIsSentAtMostOnceIn40StandingTicksAndOnlyOnANewDirection) {
    g_TurnRequestFrames = 0;
    g_pHero->Object.Angle[2] = 0.0f;
    // The cursor to the right of the reference point.
    g_iMouseX = 600;
    g_iMouseY = 180;
    for (int i = 0; i < 39; ++i) ControlHero();
    EXPECT_TRUE(wire.Quiet(50));
    ControlHero();
    const std::vector<uint8_t> turn = wire.Next(5);
    ASSERT_EQ(turn.size(), 5u);
    EXPECT_EQ(turn[2], 0x18);
    EXPECT_EQ(turn[4], 0x7A);
    EXPECT_EQ(turn[3], GetDirectionCode(g_pHero->Object.Angle[2]));
    EXPECT_NE(turn[3], GetDirectionCode(0.0f));
    // The same cursor: the direction stays, nothing more is sent.
    for (int i = 0; i < 80; ++i) ControlHero();
    EXPECT_TRUE(wire.Quiet(50));
    // While walking no turn is checked.
    g_iMouseX = 20;
    FillPath(*g_pHero, 2);
    g_pHero->Moving = 1;
    g_TurnRequestFrames = 39;
    ControlHero();
    EXPECT_EQ(g_TurnRequestFrames, 39);
}

TEST_F(HeroWalkTest, AWalkReportsEachNewTileOnce) {
    CHARACTER& hero = HeroOnOpenGround();
    hero.MoveSpeed = 12;
    SendHeroPosition();
    ASSERT_EQ(wire.Next(6).size(), 6u);
    ASSERT_TRUE(FindPathTo(100, 100, 104, 100, &hero.Path, 0.0f, 2));
    BeginHeroWalk(&hero, &hero.Object);
    std::vector<int> tiles;
    for (int tick = 0; tick < 400 && hero.Moving; ++tick) {
        ControlHero();
        SendHeroPosition();
    }
    EXPECT_EQ(hero.Moving, 0);
    EXPECT_EQ(hero.PositionX, 104);
    for (int x = 101; x <= 104; ++x) {
        const std::vector<uint8_t> report = wire.Next(6);
        ASSERT_EQ(report.size(), 6u) << x;
        EXPECT_EQ(report[2], 0x05);
        EXPECT_EQ(report[3], x);
        EXPECT_EQ(report[4], 100);
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroWalkTest, AGroundClickWalksThereAndLeavesOneMarkerOnTheTarget) {
    CHARACTER& hero = HeroOnOpenGround();  // the ground around the hero in view
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    const auto clickAt = [&](float x, float y) {
        hero_test::RayOnGround(x, y);
        g_bMouseLeftPressed = true;
        g_iHeroClickRepeat = 100;
        ControlHero();
    };
    const auto markers = [] {
        std::vector<const OBJECT*> found;
        for (const OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == 224) found.push_back(&e);
        return found;
    };
    clickAt(10230.0f, 10160.0f);  // off the tile diagonals, where a ray meets no triangle
    EXPECT_TRUE(hero.Moving);
    EXPECT_EQ(g_TargetX, 102);
    EXPECT_EQ(g_TargetY, 101);
    std::vector<const OBJECT*> marks = markers();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0]->Position[0], 10230.0f, 1.0f);
    EXPECT_NEAR(marks[0]->Position[1], 10160.0f, 1.0f);
    EXPECT_FLOAT_EQ(marks[0]->Scale, 0.6f);
    EXPECT_FLOAT_EQ(marks[0]->Light[2], 0.0f);
    EXPECT_EQ(marks[0]->Owner, &hero.Object);

    // A new click moves the one marker; a walk onto a tile marked 0x04 goes unmarked.
    hero.Moving = 0;
    clickAt(9930.0f, 10260.0f);
    marks = markers();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0]->Position[0], 9930.0f, 1.0f);
    hero.Moving = 0;
    g_TerrainAttribute[105 * 256 + 105] = TW_NOMOVE;
    clickAt(10530.0f, 10560.0f);
    EXPECT_EQ(g_TargetX, 105);
    EXPECT_TRUE(markers().empty());
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    for (uint16_t& a : g_TerrainAttribute) a = 0;
}

TEST_F(HeroWalkTest, EachWalkingStepWearsBuff26AndADirectedCameraHoldsTheHero) {
    CHARACTER& hero = HeroOnOpenGround();
    FillPath(hero, 5);
    hero.Moving = 1;
    hero.Object.Buffs.RegisterBuff(26);
    ControlHero();
    EXPECT_FALSE(hero.Object.Buffs.IsBuffed(26));

    // While a cut-scene directs the camera the tick ends before the standing hero's turn count.
    hero.Moving = 0;
    g_TurnRequestFrames = 0;
    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    const int world = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 39;
    scene.m_bDirected = true;
    ControlHero();
    EXPECT_EQ(g_TurnRequestFrames, 0);
    scene.m_bDirected = false;
    g_MapManager.WorldActive = world;
    ControlHero();
    EXPECT_EQ(g_TurnRequestFrames, 1);
}

TEST_F(HeroWalkTest, ARightPressOverACharacterNamesItIntoTheFriendSystemsWindow) {
    VORN3B::CNewUIFriendWindow friends;
    ASSERT_TRUE(friends.Create());
    SetNewUIFriendWindow(&friends);
    std::strcpy(g_Characters[7].Name, "Oriel");
    g_Characters[7].Object.Live = 1;
    g_bMouseRightPressed = true;
    g_SelectedCharacter = 7;
    ControlHero();  // no friend-system window open: nothing to name into
    const int id = friends.GetWindowMgr()->AddWindow(1, -1, -1, "chat");
    ASSERT_NE(id, 0);
    g_SelectedCharacter = -1;
    ControlHero();
    EXPECT_EQ(friends.GetWindowMgr()->GetWindow(id)->GetInputText(), "");
    g_SelectedCharacter = 7;
    ControlHero();
    EXPECT_EQ(friends.GetWindowMgr()->GetWindow(id)->GetInputText(), "Oriel");
    EXPECT_TRUE(friends.GetWindowMgr()->GetWindow(id)->HasInputFocus());
    EXPECT_TRUE(g_bMouseRightPressed);  // the press stays for the skill dispatcher
    g_bMouseRightPressed = false;
    g_SelectedCharacter = -1;
    g_Characters[7].Reset();
    SetNewUIFriendWindow(nullptr);
}

TEST_F(HeroWalkTest, ABowmanShootsFromWhereItStandsAndSaysItsTileWhenItWasWalking) {
    CHARACTER& hero = HeroOnOpenGround();
    CHARACTER& monster = g_Characters[3];
    monster.Reset();
    monster.Object.Live = 1;
    monster.Object.Kind = 2;
    monster.Object.Alpha = 1.0f;
    monster.PositionX = 106;
    monster.PositionY = 100;
    std::unique_ptr<HeroAttributes> attributes(new HeroAttributes());
    for (ITEM& item : attributes->equipment) item.type = -1;
    g_HeroAttributes = attributes.get();
    const auto attackClick = [&] {
        g_SelectedCharacter = 3;
        g_bMouseLeftPressed = true;
        g_iHeroClickRepeat = 100;
        ControlHero();
    };
    // A crossbow in the right hand: walking with nothing pending, the click first reports the tile.
    hero.Class = 2;
    attributes->equipment[0].type = 2056;
    // Its bolts in the left hand, so that it may shoot.
    attributes->equipment[1].type = 2055;
    attributes->equipment[1].durability = 100;
    FillPath(hero, 5);
    hero.Moving = 1;
    hero.PendingAction = 0;
    attackClick();
    const std::vector<uint8_t> report = wire.Next(5);
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[2], 0x15);
    EXPECT_EQ(report[3], hero.PositionX);
    EXPECT_EQ(report[4], hero.PositionY);
    const std::vector<uint8_t> firstShot = wire.Next(7);
    ASSERT_EQ(firstShot.size(), 7u);
    EXPECT_EQ(firstShot[2], 0x11) << "then it shoots";

    // Standing, a ranged attacker shoots from its place although a path leads to the target; so does
    // monster type 9; anyone else walks up.
    const struct {
        int rightHand;
        int monsterType;
        bool walks;
    } cases[] = {{2056, 0, false}, {-1, 9, false}, {-1, 0, true}};
    for (const auto& c : cases) {
        attributes->equipment[0].type = c.rightHand;
        hero.MonsterType = static_cast<int16_t>(c.monsterType);
        hero.Class = 1;
        hero.Moving = 0;
        hero.Object.CurrentAction = 1;
        attackClick();
        EXPECT_EQ(hero.Moving != 0, c.walks) << c.rightHand << " " << c.monsterType;
        EXPECT_EQ(g_PendingTarget, 3);
        // Only the crossbow reaches the target six tiles off: its shot is the attack request.
        if (c.rightHand == 2056) {
            const std::vector<uint8_t> shot = wire.Next(7);
            ASSERT_EQ(shot.size(), 7u);
            EXPECT_EQ(std::vector<uint8_t>(shot.begin(), shot.begin() + 6),
                      (std::vector<uint8_t>{0xC1, 0x07, 0x11, 0x00, 0x00, 0x78}));
        }
        EXPECT_TRUE(wire.Quiet()) << c.rightHand << " " << c.monsterType;
    }
    hero.MonsterType = 0;
    g_HeroAttributes = nullptr;
    monster.Reset();
    g_SelectedCharacter = -1;
}

}  // namespace
