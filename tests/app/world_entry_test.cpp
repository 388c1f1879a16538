// Entering the world: the game scene's join request, the join answer that loads the world behind the
// loading picture, the order of the logic tick and the clicks the bottom frame keeps from the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "app/reconnect_manager.h"
#include "characters/character_table.h"
#include "characters/character_update.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "core/render_state.h"
#include "data/event_records.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_walk.h"
#include "net/answer_wait.h"
#include "net/game_session.h"
#include "receive/map_server.h"
#include "receive/world_handlers.h"
#include "net/request_wire.h"
#include "platform/edit_field.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "data/class_rules.h"
#include "data/text_table.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_map_name.h"
#include "ui/windows/items/inven_expansion.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/siege/siege_warfare.h"
#include "ui/classic/base_window.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/old_dialog_kind.h"
#include "ui/classic/slide_help.h"
#include "support/scoped_texts.h"
#include "support/said_boxes.h"
#include "support/slide_block.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/skill_list_window.h"
#include "ui/windows/hud/slide_window.h"
#include "platform/timers.h"
#include "ui/classic/ui_control.h"
#include "world_behaviours/direction.h"
#include "world_modules/korvath_portal_labels.h"
#include "world_modules/korvath_water.h"
#include "world_modules/water_surface.h"
#include "effects/damage_numbers.h"
#include "world_behaviours/match_event.h"
#include "support/console_trace.h"
#include "support/counted_pictures.h"
#include "support/display.h"
#include "support/gl_recorder.h"
#include "support/text_recorder.h"
#include "world/sample_world.h"
#include "world/world_loading.h"

namespace {

// The F3 03 answer: tile, world, direction, experience (big-endian 64-bit) and the wide statistics.
std::vector<uint8_t> JoinAnswer(uint8_t x, uint8_t y, uint8_t world, uint8_t direction, uint64_t experience,
                                uint64_t next) {
    std::vector<uint8_t> f(132, 0);
    f[0] = 0xC1;
    f[1] = 132;
    f[2] = 0xF3;
    f[3] = 0x03;
    f[4] = x;
    f[5] = y;
    f[6] = world;
    f[7] = direction;
    for (int i = 0; i < 8; ++i) {
        f[8 + i] = static_cast<uint8_t>(experience >> (56 - 8 * i));
        f[16 + i] = static_cast<uint8_t>(next >> (56 - 8 * i));
    }
    auto dword = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    f[34] = 11;  // 16-bit life, replaced by the wide field
    dword(52, 12345);  // zen
    f[56] = 3;         // PK level
    dword(80, 70000);  // life
    dword(84, 80000);  // maximum life
    dword(112, 321);   // strength
    dword(128, 55);    // command
    auto word = [&](int at, uint16_t v) {
        f[at] = static_cast<uint8_t>(v);
        f[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    word(58, 0x0102);  // added points and their maximum
    word(60, 0x0304);
    word(62, 0xEEEE);  // not read
    word(64, 0x0506);  // removed points and their maximum
    word(66, 0x0708);
    f[68] = 2;         // expansion pages
    word(72, 0x090A);  // resets
    return f;
}

class WorldEntry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(SampleRunDir().empty());
        std::memset(&m_hero, 0, sizeof(m_hero));
        for (ITEM& item : m_hero.equipment) item.type = -1;
        m_hero.classCode = 1;
        m_hero.level = 50;
        g_HeroAttributes = &m_hero;
        g_HeroKey = 0x0321;
        g_iSceneState = 5;
        g_iSceneStep = 0;
        g_WarpWaitTicks = 9999999;
        g_bMainSceneInit = false;
        g_bSceneReady = false;
        g_SMServer.SetCharacterName("Rowan");
        for (int k = 0; k < SKILL_HOT_KEYS; ++k) m_SavedHotKeys[k] = GetNewUISkillList()->GetHotKey(k);
    }
    void TearDown() override {
        // As a log-out leaves it: no world's models, textures or characters stay for the next test.
        ReleaseWorldData();
        // The bar as it was: a binding made here would reach the next option-save message.
        for (int k = 0; k < SKILL_HOT_KEYS; ++k) GetNewUISkillList()->SetHotKey(k, -1);
        for (int k = 0; k < SKILL_HOT_KEYS; ++k)
            if (m_SavedHotKeys[k] >= 0) GetNewUISkillList()->SetHotKey(k, m_SavedHotKeys[k]);
        g_HeroAttributes = nullptr;
        g_bMainSceneInit = false;
        g_bSceneReady = false;
        g_SelectedCharacterSlot = -1;
        g_iMouseY = 0;
        g_bMouseLeftPressed = false;
        g_bMouseLeftHeld = false;
        g_iFocusControlId = g_iHoverControlId = g_iCaptureControlId = 0;
        *CDirection::GetInstance() = CDirection();
        CNewUICatapultWindow::GetInstance()->m_vAimPoint[0] = 0.0f;
        CNewUICatapultWindow::GetInstance()->m_vAimPoint[1] = 0.0f;
        CNewUICatapultWindow::GetInstance()->m_vAimPoint[2] = 0.0f;
    }
    // A window to draw in and the hero entered into world 0 at 50,60, the scene ready to be drawn.
    void StandInTheDrawnWorld() {
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
        ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
        g_bMainSceneInit = true;
        g_bSceneReady = true;
        g_WarpWaitTicks = 30;
    }
    HeroAttributes m_hero;
    // No world yet, and after the test the world before it: one a case entered or named (24) hid the
    // ground items a later test drew.
    ScopedWorldNumber m_World{-1};
    int m_SavedHotKeys[SKILL_HOT_KEYS] = {};
};

// A world the sample data has no terrain for: the box names its map file and the window is told to end
// (exit code 1), as for any missing data file; the hero is not placed.
TEST_F(WorldEntry, AJoinIntoAWorldWithoutDataEndsTheRunWithTheFilesBox) {
    test_support::SaidBoxes said;
    said.Start();
    static int s_destroys;
    s_destroys = 0;
    platform::SetWindowProc([](uint32_t message, uintptr_t, intptr_t) -> intptr_t {
        s_destroys += message == platform::MSG_DESTROY;
        return 0;
    });
    EXPECT_TRUE(ReceiveJoinMapServer(JoinAnswer(50, 60, 8, 5, 0, 0).data(), false));
    platform::SetWindowProc(nullptr);
    platform::ResetMessageQueue();
    EXPECT_EQ(said.Texts(), std::vector<std::string>{"Data\\World9\\EncTerrain9.map file not found."});
    EXPECT_EQ(s_destroys, 1);
    EXPECT_NE(g_MapManager.WorldActive, 8);
}

TEST_F(WorldEntry, JoinAnswerPlacesTheHeroInItsWorld) {
    g_SelectedCharacter = 5;
    g_SelectedItem = 9;
    const std::vector<uint8_t> f = JoinAnswer(120, 130, 0, 3, 0x0000000700000002ull, 0x00000009000000FFull);
    EXPECT_TRUE(ReceiveJoinMapServer(f.data(), false));
    EXPECT_EQ(g_SelectedCharacter, -1);
    EXPECT_EQ(g_SelectedItem, -1);
    EXPECT_EQ(g_MapManager.WorldActive, 0);
    ASSERT_EQ(g_pHero, &g_Characters[0]);
    const CHARACTER& hero = *g_pHero;
    EXPECT_TRUE(hero.Object.Live);
    EXPECT_EQ(hero.Key, 0x0321);
    EXPECT_FLOAT_EQ(hero.Object.Position[0], 12050.0f);
    EXPECT_FLOAT_EQ(hero.Object.Position[1], 13050.0f);
    EXPECT_FLOAT_EQ(hero.Object.Angle[2], 90.0f);  // (3 - 1) x 45
    EXPECT_FLOAT_EQ(hero.Object.Alpha, 0.0f);        // fades in
    EXPECT_EQ(hero.Object.Kind, 1);
    EXPECT_EQ(hero.PKLevel, 3);
    EXPECT_STREQ(hero.Name, "Rowan");
    // The low 32 bits of the big-endian experience fields.
    EXPECT_EQ(m_hero.experience, 2);
    EXPECT_EQ(m_hero.nextExperience, 0xFF);
    EXPECT_EQ(g_i64MasterExperience, 0);
    EXPECT_EQ(m_hero.life, 70000);
    EXPECT_EQ(m_hero.maxLife, 80000);
    EXPECT_EQ(m_hero.strength, 321);
    EXPECT_EQ(m_hero.command, 55);
    EXPECT_EQ(m_hero.money, 12345);
    EXPECT_EQ(g_iSceneStep, 61);
    EXPECT_EQ(g_WarpWaitTicks, 30);
}

// The counts the answer carries, the match of the world, the map-name banner, the master tree's class
// and the party window's inputs.
TEST_F(WorldEntry, JoinAnswerFillsTheCountsAndTheEntryWindows) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->Create());
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    test_support::ScopedTexts texts;  // over whatever table an earlier test loaded
    texts.Set(3436, "Make party");
    auto* expansion = dynamic_cast<CNewUIInvenExpansion*>(ui->GetNewUIWindow(84));
    auto* tree = dynamic_cast<CNewUIMasterSkillTree*>(ui->GetNewUIWindow(58));
    CNewUIPartyInfoWindow* party = ui->GetNewUIPartyInfoWindow();
    ASSERT_TRUE(expansion && tree && party);
    CUIMapName banner;
    g_pUIMapName = &banner;
    platform::UseManualClock(1000);
    g_pCurrentMatch = new CSBaseMatch(MatchKind::DevilSquare);  // the match of the world left

    const struct {
        uint8_t classCode;
        uint8_t pages;
        int pagesShown;
        int treeClass;  // -1: the tree is not asked
    } cases[] = {{0x10 | 2, 2, 2, CCharacterManager::GetClassStep(0x10 | 2)},
                 {0x08 | 1, 9, 0, -1},  // a second class leaves the tree; a count past four opens none
                 {0x10 | 5, 0, 0, CCharacterManager::GetClassStep(0x10 | 5)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.classCode));
        m_hero.classCode = c.classCode;
        tree->SetTreeClass(-1);
        std::vector<uint8_t> f = JoinAnswer(120, 130, 0, 3, 0, 0);
        f[68] = c.pages;
        ASSERT_TRUE(ReceiveJoinMapServer(f.data(), false));
        EXPECT_EQ(m_hero.addedPoints, 0x0102);
        EXPECT_EQ(m_hero.maxAddedPoints, 0x0304);
        EXPECT_EQ(m_hero.removedPoints, 0x0506);
        EXPECT_EQ(m_hero.maxRemovedPoints, 0x0708);
        EXPECT_EQ(m_hero.resetCount, 0x090A);
        EXPECT_EQ(m_hero.expansionCount, c.pages);
        EXPECT_EQ(expansion->GetExpansionCount(), c.pagesShown);
        EXPECT_EQ(tree->GetTreeClass(), c.treeClass);
        EXPECT_EQ(g_pCurrentMatch, nullptr);  // world 0 holds no match
        EXPECT_EQ(party->GetButtonText(), "Make party");
        platform::ManualClockAdvance(50);
    }
    // Every entry starts the banner of its world again at its first opacity.
    EXPECT_TRUE(banner.IsShowing());
    EXPECT_EQ(banner.GetShownWorld(), 0);
    EXPECT_EQ(banner.GetState(), CUIMapName::FADING_IN);
    EXPECT_FLOAT_EQ(banner.GetAlpha(), 0.2f);
    g_MapManager.WorldActive = 40;  // the tournament world shows no banner
    banner.ShowMapName();
    EXPECT_FALSE(banner.IsShowing());
    EXPECT_EQ(banner.GetShownWorld(), 0);
    g_MapManager.WorldActive = 1;
    banner.ShowMapName();
    EXPECT_EQ(banner.GetShownWorld(), 1);
    EXPECT_TRUE(banner.IsShowing());
    platform::ResetClockHooks();
    g_pUIMapName = nullptr;
    ui->ReleaseMainSceneWindows();
    ui->Release();
    platform::DestroyMainWindow();
}

TEST_F(WorldEntry, ThirdClassHeroAtTheCapTakesOnlyTheMasterNextExperience) {
    m_hero.classCode = 0x10 | 2;
    m_hero.level = 400;
    m_hero.experience = 77;
    const std::vector<uint8_t> f = JoinAnswer(10, 10, 0, 1, 0x0000000100000002ull, 0x0000000500000006ull);
    ReceiveJoinMapServer(f.data(), false);
    EXPECT_EQ(m_hero.experience, 77);
    EXPECT_EQ(g_i64MasterExperience, 0);
    EXPECT_EQ(g_i64MasterNextExperience, 0x0000000500000006ll);
}

TEST_F(WorldEntry, ShortAnswerOrAWorldWithoutDataLeavesTheHeroOutside) {
    std::vector<uint8_t> cut = JoinAnswer(10, 10, 0, 1, 0, 0);
    cut[1] = 100;
    const std::vector<uint8_t> shortAnswer = cut;
    // The sample data has no world 200: loading it would end the client at its first missing file.
    const std::vector<uint8_t> noData = JoinAnswer(10, 10, 200, 1, 0, 0);
    for (const std::vector<uint8_t>* f : {&shortAnswer, &noData}) {
        EXPECT_TRUE(ReceiveJoinMapServer(f->data(), false));
        EXPECT_EQ(g_iSceneStep, 0);
        EXPECT_EQ(g_WarpWaitTicks, 9999999);
        EXPECT_EQ(g_MapManager.WorldActive, -1);
    }
}

TEST_F(WorldEntry, World34AsksForItsStateAfterLoading) {
    SKIP_WITHOUT_DISPLAY();
    // The sample data's own world 34: a copy of another world in its folder would lose its occupation
    // variants for every later test of the process.
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(83));
    ReceiveJoinMapServer(JoinAnswer(20, 20, 34, 1, 0, 0).data(), false);
    EXPECT_EQ(g_MapManager.WorldActive, 34);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 4, 0xBD, 0x00}));
    EXPECT_TRUE(wire.Quiet());
    // Another world asks nothing.
    ReceiveJoinMapServer(JoinAnswer(20, 20, 0, 1, 0, 0).data(), false);
    EXPECT_EQ(g_MapManager.WorldActive, 0);
    EXPECT_TRUE(wire.Quiet());
    platform::DestroyMainWindow();
}

// In the siege world a hero of one of the fighting sides gets its soldier marks; elsewhere, or as an
// onlooker, none.
TEST_F(WorldEntry, SiegeWorldEntryGivesTheHeroTheBattleFrameOfHisPlaceInTheSiege) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->Create());
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    using W = CNewUISiegeWarfare;
    const struct {
        uint8_t world, mark, status;
        int panel;
    } cases[] = {{30, 7, 0x20, W::PANEL_SOLDIER},   {30, 12, 0x80, W::PANEL_COMMANDER}, {30, 0, 0x20, W::PANEL_OBSERVER},
                 {30, 9, 0x40, W::PANEL_OBSERVER}, {30, 7, 0, W::PANEL_OBSERVER},      {0, 6, 0x20, W::PANEL_NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world * 1000 + c.mark * 10 + c.status);
        ui->ReleaseMainSceneWindows();
        ASSERT_TRUE(ui->CreateMainSceneWindows());
        auto* siege = dynamic_cast<CNewUISiegeWarfare*>(ui->GetNewUIWindow(53));
        ASSERT_NE(siege, nullptr);
        g_Characters[0].MarkKind = c.mark;
        g_Characters[0].GuildStatus = c.status;
        siege->SetHeroGuildInfo(&g_Characters[0]);
        ASSERT_TRUE(ReceiveJoinMapServer(JoinAnswer(20, 20, c.world, 1, 0, 0).data(), false));
        ASSERT_EQ(g_MapManager.WorldActive, c.world);
        EXPECT_EQ(siege->GetPanelKind(), c.panel);
        EXPECT_EQ(siege->GetPanel() != nullptr, c.panel != W::PANEL_NONE);
        if (c.panel != W::PANEL_NONE) { EXPECT_TRUE(siege->IsVisible()); }
    }
    g_Characters[0].GuildStatus = 255;
    g_Characters[0].MarkKind = 0;
    ui->ReleaseMainSceneWindows();
    ui->Release();
    platform::DestroyMainWindow();
}

// The first tick sends the join request and waits; nothing is drawn before the answer, and the
// tick then runs its steps in the fixed order.
TEST_F(WorldEntry, SceneWaitsForTheAnswerThenTicksInOrder) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(84));
    std::strcpy(g_Characters[2].Name, "Kestrel");
    g_SelectedCharacterSlot = 2;
    uint64_t mark = console_trace::Mark();

    glrec::Install();
    UpdateMainScene();
    EXPECT_TRUE(g_bMainSceneInit);
    EXPECT_EQ(g_iSceneStep, 60);
    EXPECT_TRUE(console_trace::MainSceneStepsSince(mark).empty());
    EXPECT_FALSE(RenderMainScene());
    EXPECT_TRUE(glrec::Calls().empty());
    const std::vector<uint8_t> join = wire.Next(14);
    EXPECT_EQ(join, (std::vector<uint8_t>{0xC1, 14, 0xF3, 0x03, 'K', 'e', 's', 't', 'r', 'e', 'l', 0, 0, 0}));

    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    // The loading picture stays while the hold is above 30, even with the scene ready.
    g_WarpWaitTicks = 31;
    mark = console_trace::Mark();
    UpdateMainScene();
    EXPECT_TRUE(g_bSceneReady);
    const std::vector<std::string> order = {
        "CameraShake", "TerrainLight",  "Helper",      "HeroPosition", "BottomFrame", "Windows",
        "WorldClick",  "Shortcuts",     "OldDialog",   "WorldObjects",  "Weather",     "Creatures",    "SpeechBalloons", "ShopTitles", "InGameShop", "HeroControl",
        "Characters",  "Pets",          "DamageNumbers", "GroundMarks", "Effects",    "Ribbons",
        "Particles",   "SmallParticles", "Direction",  "Cutscenes"};
    EXPECT_EQ(console_trace::MainSceneStepsSince(mark), order);
    EXPECT_EQ(g_WarpWaitTicks, 30);  // hero control counted it down
    glrec::Calls().clear();
    g_WarpWaitTicks = 31;
    EXPECT_FALSE(RenderMainScene());
    EXPECT_TRUE(glrec::Calls().empty());
    g_WarpWaitTicks = 30;
    EXPECT_TRUE(RenderMainScene());
    EXPECT_FALSE(glrec::Calls().empty());
    platform::DestroyMainWindow();
}

TEST_F(WorldEntry, TheFirstTickAfterTheCharacterSceneOnlyAsksToJoin) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(85));
    // The character scene leaves its world ready and its slot record as the hero, standing at 0,0.
    g_bSceneReady = true;
    g_pHero = &g_Characters[0];
    g_Characters[0].PositionX = g_Characters[0].PositionY = 0;
    std::strcpy(g_Characters[1].Name, "Wrenna");
    g_SelectedCharacterSlot = 1;
    ResetHeroPositionReport();
    const uint64_t mark = console_trace::Mark();
    for (int tick = 0; tick < 3; ++tick) UpdateMainScene();
    EXPECT_TRUE(console_trace::MainSceneStepsSince(mark).empty());
    EXPECT_FALSE(RenderMainScene());
    EXPECT_EQ(wire.Next(14), (std::vector<uint8_t>{0xC1, 14, 0xF3, 0x03, 'W', 'r', 'e', 'n', 'n', 'a', 0, 0, 0, 0}));
    EXPECT_TRUE(wire.Quiet());  // no tile report of the record the answer has not placed yet
    EXPECT_EQ(GetAnswerWait(), ANSWER_WORLD_ENTRY);
    // The answer places the hero and ends the wait; the next tick reports its tile.
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    EXPECT_EQ(GetAnswerWait(), ANSWER_NONE);
    UpdateMainScene();
    const std::vector<uint8_t> report = wire.Next(6);
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[2], 0x05);
    EXPECT_EQ(report[3], 50);
    EXPECT_EQ(report[4], 60);
    platform::DestroyMainWindow();
}

// A lost link on a reconnect port clears the hero's record; while the manager logs in and re-joins, no tile
// goes out, and the first report after the join answer is the tile it placed him on.
TEST_F(WorldEntry, AfterAReconnectTheTileIsReportedOnlyOnceTheHeroStandsAgain) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(87));
    CReconnectManager& reconnect = *CReconnectManager::GetInstance();
    reconnect.SetState(CReconnectManager::STATE_IDLE, 0, 0, 0);
    StandInTheDrawnWorld();
    // The HUD's position window, up when a test before left the interface so, pings once a second of the
    // wall clock: a ping is no tile report, and a slow tick must not make one.
    CNewUIHeroPositionInfo* position = GetNewUIHeroPositionInfo();
    const bool positionShown = position && position->IsVisible();
    if (position) position->Show(false);
    UpdateMainScene();
    std::vector<uint8_t> report = wire.Next(6);
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[3], 50);
    EXPECT_EQ(report[4], 60);

    reconnect.OnConnectionLost();
    ASSERT_FALSE(g_pHero->Object.Live);
    // The re-login's character list sets up its slot records at tile 0,0, the hero's record among them.
    g_pHero->Object.Live = 1;
    g_pHero->PositionX = g_pHero->PositionY = 0;
    // The link is up again (the wire stands for it); login, list and join take their ticks.
    reconnect.SetState(CReconnectManager::STATE_RECONNECTING, CReconnectManager::STAGE_JOIN, 30000, 30000);
    for (int tick = 0; tick < 5; ++tick) UpdateMainScene();
    EXPECT_TRUE(wire.Quiet());

    ReceiveJoinMapServer(JoinAnswer(70, 80, 0, 5, 0, 0).data(), false);
    EXPECT_EQ(reconnect.GetState(), CReconnectManager::STATE_IDLE);
    UpdateMainScene();
    report = wire.Next(6);
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[2], 0x05);
    EXPECT_EQ(report[3], 70);
    EXPECT_EQ(report[4], 80);
    reconnect.SetState(CReconnectManager::STATE_IDLE, 0, 0, 0);
    if (position) position->Show(positionShown);
    platform::DestroyMainWindow();
}

TEST_F(WorldEntry, ARejoinOnTheLastReportedTileReportsItAgain) {
    g_LastSentTileX = 50;
    g_LastSentTileY = 60;
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    // The join forgets the last report, so the first tick in the world tells the server the tile.
    EXPECT_EQ(g_LastSentTileX, -1);
    EXPECT_EQ(g_LastSentTileY, -1);
}

TEST_F(WorldEntry, ClickOnTheBottomFrameDoesNotReachTheHero) {
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    g_bMainSceneInit = true;
    const struct {
        int y;
        bool reachesHero;
    } cases[] = {{431, true}, {432, false}, {470, false}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        g_iMouseX = 320;
        g_iMouseY = c.y;
        g_bMouseLeftPressed = true;
        // Past the click-repeat delay that the join set.
        g_iHeroClickRepeat = g_iHeroClickDelay;
        UpdateMainScene();
        // Hero control takes the press it acts on; the bottom frame keeps it from the hero.
        EXPECT_EQ(!g_bMouseLeftPressed, c.reachesHero);
    }
}

// An open dialog of the old interface keeps a click in the world from the hero, as the bottom frame does.
TEST_F(WorldEntry, AnOpenOldDialogKeepsTheClickFromTheHero) {
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    g_bMainSceneInit = true;
    const struct {
        int kind;
        bool reachesHero;
    } cases[] = {{0, true}, {125, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        g_iOldDialogKind = c.kind;
        g_iMouseX = 320;
        g_iMouseY = 200;
        g_bMouseLeftPressed = true;
        g_iHeroClickRepeat = g_iHeroClickDelay;
        UpdateMainScene();
        EXPECT_EQ(!g_bMouseLeftPressed, c.reachesHero);
        EXPECT_EQ(g_bMouseOverInterface, !c.reachesHero);
    }
    g_iOldDialogKind = 0;
}

// The first tick unbinds the skill bar and starts the slide help's timer with its hint interval; the
// first help text comes up at once.
TEST_F(WorldEntry, TheFirstTickClearsTheSkillHotKeysAndStartsTheSlideHelp) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(86));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->Create());
    CSlideHelpMgr& help = ui->GetNewUISlideWindow()->GetSlideHelpMgr();
    const std::vector<uint8_t> hints = slidetest::Block(7, 2.0f, {{10, 0, {}}, {60, 1, {"Rest by the fire"}}});
    ASSERT_TRUE(help.ReadSlideHelp(hints.data(), hints.size()));
    platform::KillAllTimers();
    platform::UseManualClock(5000);
    for (int k = 0; k < SKILL_HOT_KEYS; ++k) GetNewUISkillList()->SetHotKey(k, k + 3);
    g_SelectedCharacterSlot = 0;

    UpdateMainScene();
    for (int k = 0; k < SKILL_HOT_KEYS; ++k) EXPECT_EQ(GetNewUIMainFrameWindow()->GetSkillHotKey(k), -1) << k;
    EXPECT_TRUE(platform::IsTimerSet(SLIDE_HELP_TIMER_ID));
    EXPECT_EQ(platform::NextTimerDueIn(), 7000);
    // The hero's level 50 draws from the bracket that reaches 60.
    ASSERT_EQ(help.GetHelpTicker().GetQueue().size(), 1u);
    EXPECT_EQ(*help.GetHelpTicker().GetQueue().begin()->second.text, "Rest by the fire");
    // Later ticks leave the bar as the player binds it.
    GetNewUISkillList()->SetHotKey(2, 9);
    UpdateMainScene();
    EXPECT_EQ(GetNewUIMainFrameWindow()->GetSkillHotKey(2), 9);
    platform::KillAllTimers();
    platform::ResetClockHooks();
    ui->Release();
    platform::DestroyMainWindow();
}

// A press held in the world frees the keyboard from the text boxes and closes the friend menu's switch,
// unless a window or a classic control has the mouse.
TEST_F(WorldEntry, AClickIntoTheWorldTakesTheKeyboardFromTextBoxes) {
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    g_bMainSceneInit = true;
    const struct {
        bool held;
        int hover, capture;
        bool released;
    } cases[] = {{true, 0, 0, true}, {false, 0, 0, false}, {true, 12, 0, false}, {true, 0, 13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " " << c.hover << " " << c.capture);
        CUIFriendMenu* menu = GetFriendMenu();
        CUIBaseWindow chat;
        menu->AddChatWindow(4, &chat);
        menu->SwitchWindow(1);
        ASSERT_TRUE(menu->IsSwitchMode());
        g_iFocusControlId = 9;
        platform::EditField* box = platform::CreateEditField(0, 0, 0, 40, 12);
        platform::SetFocusEditField(box);
        g_iMouseX = 320;
        g_iMouseY = 200;
        g_bMouseLeftHeld = c.held;
        g_iHoverControlId = c.hover;
        g_iCaptureControlId = c.capture;
        UpdateMainScene();
        EXPECT_EQ(g_iFocusControlId == 0, c.released);
        EXPECT_EQ(menu->IsSwitchMode(), !c.released);
        EXPECT_EQ(platform::GetFocusEditField() == nullptr, c.released);  // the keyboard back to the game window
        platform::SetFocusEditField(nullptr);
        platform::DestroyEditField(box);
        menu->Reset();
    }
}

// Each tick drops the shop titles of characters that are gone; the hero's and live players' stay.
TEST_F(WorldEntry, ShopTitlesOfCharactersOutOfViewAreDropped) {
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    g_bMainSceneInit = true;
    CPersonalShopTitleMng* titles = GetPersonalShopTitleMng();
    titles->RemoveAllExceptHero();
    uint8_t savedKinds[3];
    for (int i = 0; i < 3; ++i) {
        savedKinds[i] = g_Characters[7 + i].Object.Kind;
        g_Characters[7 + i].Object.Kind = 1;
    }
    g_Characters[7].Object.Live = 1;
    g_Characters[7].Key = 701;
    g_Characters[8].Object.Live = 0;
    g_Characters[8].Key = 802;
    g_Characters[9].Object.Live = 1;
    g_Characters[9].Key = 903;
    const struct {
        int key;
        CHARACTER* owner;
        bool kept;
    } cases[] = {{0x0321, g_pHero, true},
                 {701, &g_Characters[7], true},
                 {802, &g_Characters[8], false},
                 {903, &g_Characters[9], false}};
    for (const auto& c : cases) ASSERT_TRUE(titles->AddShopTitle(c.key, c.owner, "shop")) << c.key;
    g_Characters[9].Key = 904;  // the record now holds someone else
    UpdateMainScene();
    for (const auto& c : cases) EXPECT_EQ(titles->HasTitle(c.key), c.kept) << c.key;
    g_Characters[7].Object.Live = g_Characters[9].Object.Live = 0;
    for (int i = 0; i < 3; ++i) g_Characters[7 + i].Object.Kind = savedKinds[i];
    titles->RemoveAllExceptHero();
    titles->RemoveShopTitle(0x0321);
}

// The camera looks at the hero, at the catapult's aim point when one is set, and at the cut-scene's
// point while it holds the camera and has not finished.
TEST_F(WorldEntry, TheCameraTargetFollowsTheAimPointAndTheCutScene) {
    ReceiveJoinMapServer(JoinAnswer(50, 60, 0, 5, 0, 0).data(), false);
    const struct {
        bool aim, directed, finished;
        float x;
    } cases[] = {{false, false, false, 5050.0f}, {true, false, false, 700.0f}, {true, true, false, 900.0f},
                 {false, true, true, 5050.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aim << c.directed << c.finished);
        CNewUICatapultWindow::GetInstance()->m_vAimPoint[0] = c.aim ? 700.0f : 0.0f;
        CDirection* director = CDirection::GetInstance();
        g_MapManager.WorldActive = 39;
        director->m_ZedivezDirection.m_bDirected = c.directed;
        if (c.finished) director->m_ZedivezDirection.Reset();  // as the scene's last step does
        director->m_vCameraPos[0] = 900.0f;
        float target[3] = {-1, -1, -1};
        MainSceneCameraTarget(target);
        EXPECT_FLOAT_EQ(target[0], c.x);
    }
    // The tower scene's last step lets go of the camera in that tick.
    CDirection* director = CDirection::GetInstance();
    director->Init();
    CZedivezDirection& scene = director->m_ZedivezDirection;
    scene.m_iState = 3;
    scene.m_iTowerBattleState = 2;
    scene.m_bDirected = true;
    director->m_iCameraMoveCount = 1;
    director->m_iStep = 3;
    g_bMainSceneInit = true;
    UpdateMainScene();
    EXPECT_FALSE(director->IsCameraDirected());
    EXPECT_TRUE(scene.m_bFinished);
    scene.Reset();
    scene.m_iState = scene.m_iTowerBattleState = 0;
    g_MapManager.WorldActive = 0;
}

TEST_F(WorldEntry, AmbientParticlesAreDrawnAgainInTheOpenAirWorlds) {
    const struct {
        int world, tile;
        bool again;
    } cases[] = {{2, 0, true}, {2, 3, false}, {2, 10, false}, {2, 9, true}, {0, 0, false}, {57, 0, true},
                 {62, 0, true}, {63, 0, true}, {66, 0, true}, {70, 0, true}, {79, 0, true}, {3, 0, false},
                 {30, 0, false}};
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        g_iHeroGroundTile = c.tile;
        EXPECT_EQ(SecondAmbientPass(), c.again) << c.world << " " << c.tile;
    }
    g_iHeroGroundTile = 0;
}

// With a water surface the scene draws the things under the water, sets the camera up again, steps
// and draws the sea, then draws band 2 over it; without one nothing of that pass runs.
TEST_F(WorldEntry, TheWaterPassStepsTheSeaBetweenTheTwoBands) {
    SKIP_WITHOUT_DISPLAY();
    StandInTheDrawnWorld();
    if (HasFatalFailure()) return;
    const float colour[3] = {0.13f, 0.77f, 0.31f};
    const struct {
        bool water;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.water);
        g_MapManager.WorldActive = 24;
        if (c.water) ASSERT_TRUE(KorvathWorld::CreateWaterSurface());
        else KorvathWorld::DeleteWaterSurface();
        for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
        // Raised to 320: inside both bands, so it shows in the first pass unless the water takes it.
        const float at[3] = {5050.0f, 6050.0f, 180.0f};
        CreateDamageNumber(at, 42, colour, 15.0f, 0, 0);
        glrec::Install();
        ASSERT_TRUE(RenderMainScene());
        std::vector<int> cameras, number;
        int sea = -1;
        const std::vector<glrec::Call>& calls = glrec::Calls();
        for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
            const glrec::Call& call = calls[i];
            if (call.name == "gluPerspective") cameras.push_back(i);
            if (call.name == "Color3f" && std::fabs(call.args[0] - 0.2) < 1e-6 && std::fabs(call.args[2] - 0.65) < 1e-6 &&
                sea < 0)
                sea = i;
            if ((call.name == "Color4f" || call.name == "Color3f") && std::fabs(call.args[0] - colour[0]) < 1e-6 &&
                std::fabs(call.args[1] - colour[1]) < 1e-6)
                number.push_back(i);
        }
        ASSERT_FALSE(number.empty());
        if (c.water) {
            ASSERT_EQ(cameras.size(), 3u);
            EXPECT_GT(sea, cameras[1]);
            EXPECT_LT(sea, cameras[2]);
            EXPECT_GT(number.front(), sea);
            EXPECT_LT(number.back(), cameras[2]);
            EXPECT_EQ(KorvathWorld::GetWaterSurface()->currentGrid, 1);  // one ripple step
        } else {
            EXPECT_EQ(cameras.size(), 1u);
            EXPECT_EQ(sea, -1);
        }
    }
    KorvathWorld::DeleteWaterSurface();
    for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
    g_MapManager.WorldActive = 0;
    platform::DestroyMainWindow();
}

// The portal labels the ticks queued (a gate creature's among them) are printed by the first 2D layer of
// the frame, in any world.
TEST_F(WorldEntry, QueuedPortalLabelsArePrintedOnceInTheFirst2DLayer) {
    SKIP_WITHOUT_DISPLAY();
    StandInTheDrawnWorld();
    if (HasFatalFailure()) return;
    // The text renderer records while this lives, so a failed assertion leaves no recorder behind.
    struct TextRecording {
        TextRecording() { textrec::Install(); }
        ~TextRecording() { CUIRenderText::GetInstance()->Release(); }
    } recording;
    const auto printed = [] {
        int n = 0;
        for (const textrec::Text& t : textrec::Texts()) n += t.text == "Kestrel . 3";
        return n;
    };
    KorvathWorld::QueuePortalLabel("Kestrel . 3", g_pHero->Object.Position);
    glrec::Install();
    ASSERT_TRUE(RenderMainScene());
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(KorvathWorld::CountQueuedPortalLabels(), 0);
    ASSERT_TRUE(RenderMainScene());
    EXPECT_EQ(printed(), 1);
    // A summoned gate creature's tick queues its name and gate level the same way.
    CHARACTER& gate = g_Characters[12];
    SetupCharacter(&gate, 232, static_cast<uint8_t>(g_pHero->PositionX),  // the gate creature
                   static_cast<uint8_t>(g_pHero->PositionY), 0.0f);
    std::snprintf(gate.Name, sizeof gate.Name, "%s", "Ezmar");
    gate.Level = 7;
    UpdateCharacterActions(&gate, &gate.Object);
    EXPECT_TRUE(RenderMainScene());
    gate.Reset();
    int gateLabels = 0;
    for (const textrec::Text& t : textrec::Texts()) gateLabels += t.text.rfind("Ezmar .", 0) == 0;
    EXPECT_EQ(gateLabels, 1);
    platform::DestroyMainWindow();
}

// In the siege world the camera area is drawn in black fog, switched off again before the picking;
// elsewhere in that world fog stays off.
TEST_F(WorldEntry, TheSiegeCameraAreaIsDrawnInFog) {
    SKIP_WITHOUT_DISPLAY();
    StandInTheDrawnWorld();
    if (HasFatalFailure()) return;
    const struct {
        float x, y;
        bool fog;
    } cases[] = {{17000.0f, 20000.0f, true}, {5050.0f, 6050.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fog);
        g_MapManager.WorldActive = 30;
        g_pHero->Object.Position[0] = c.x;
        g_pHero->Object.Position[1] = c.y;
        glrec::Install();
        ASSERT_TRUE(RenderMainScene());
        int enabled = -1, start = -1, end = -1, disabled = -1;
        const std::vector<glrec::Call>& calls = glrec::Calls();
        for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
            const glrec::Call& call = calls[i];
            if (call.name == "Enable" && call.args[0] == GL_FOG && enabled < 0) enabled = i;
            if (call.name == "Fogf" && call.args[0] == GL_FOG_START && call.args[1] == 2000.0) start = i;
            if (call.name == "Fogf" && call.args[0] == GL_FOG_END && call.args[1] == 2700.0) end = i;
            if (call.name == "Disable" && call.args[0] == GL_FOG) disabled = i;
        }
        EXPECT_EQ(enabled >= 0 && start >= 0 && end >= 0, c.fog);
        ASSERT_GE(disabled, 0);
        if (c.fog) { EXPECT_GT(disabled, end); }
    }
    g_MapManager.WorldActive = 0;
    platform::DestroyMainWindow();
}

}  // namespace

// The event result panel is part of the game frame: drawn while its record holds a first name, not otherwise.
TEST_F(WorldEntry, TheEventResultPanelIsDrawnInTheFrameWhileItHoldsAResult) {
    SKIP_WITHOUT_DISPLAY();
    StandInTheDrawnWorld();
    if (HasFatalFailure()) return;
    // A picture for the panel's edge (the sample data has none), bound as its id's own name so the
    // panel's pieces are seen by id.
    fixtures::LoadFlatPictures("world_entry_", {31045}, 4, 4, {{200, 200, 200, 255}});
    if (HasFatalFailure()) return;
    g_GlobalBitmap.GetTexture(31045)->TextureName = 31045;
    for (const bool result : {false, true}) {
        SCOPED_TRACE(result);
        ClearEventResult(&g_EventResult);
        if (result) {
            std::memcpy(g_EventResult.firstName, "Alpha", 5);
            std::memcpy(g_EventResult.secondName, "Bravo", 5);
        }
        glrec::Install();
        ASSERT_TRUE(RenderMainScene());
        int edges = 0;
        for (const glrec::Call& call : glrec::Named("BindTexture")) edges += call.args[1] == 31045;
        EXPECT_EQ(edges, result ? 2 : 0);
    }
    ClearEventResult(&g_EventResult);
    g_GlobalBitmap.UnloadImage(31045, true);
    platform::DestroyMainWindow();
}
