// The start-up scene on the sample data (tables, sounds, title textures, the gauge) and the login
// scene's first ticks against a loopback connect server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/started_window_system.h"
#include "support/gl_recorder.h"
#include "app/client_hooks.h"
#include "app/gl_setup.h"
#include "core/language_helper.h"
#include "app/char_scene_services.h"
#include "app/login_scene.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "app/startup_scene.h"
#include "core/input.h"
#include "core/mouse_state.h"
#include "ui/classic/old_dialog_kind.h"
#include "hero/chat/chat_input.h"
#include "hero/chat/notices.h"
#include "data/hero_attributes.h"
#include "platform/ime.h"
#include "ui/classic/ime_control.h"
#include "ui/login/ui_manager.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/framework/new_ui_system.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "data/items/item_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "net/client_info.h"
#include "net/client_socket.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "platform/window.h"
#include "support/display.h"
#include "ui/login/ui_mng.h"
#include "world/sample_world.h"
#include "world/world_loading.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "world_behaviours/camera_walk_script.h"

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

class StartupScene : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        InstallClientHooks();  // as start-up does: the loader draws the title gauge through it
        glrec::Install();
        g_iWindowWidth = kFrameWidth;
        g_iWindowHeight = kFrameHeight;
        // As start-up makes them, so that a fatal exit may free them.
        g_ItemInfo = new ItemInfo[MAX_ITEM_TYPES]();
        g_GateInfo = new GateInfo[MAX_GATES]();
        m_SavedTexts = g_TextTable.Entries();  // the loaders fill the table; later tests add their own texts
        g_TextTable.Clear();
        ASSERT_EQ(InitDirectSound(nullptr), 0);
        // As at start-up no model is loaded: one an earlier test left would ask for its own textures.
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_iSceneState = 1;
        m_SavedWarpWait = g_WarpWaitTicks;
    }
    void TearDown() override {
        g_TextTable.Clear();
        for (const auto& text : m_SavedTexts) g_TextTable.AddText(text.first, text.second.c_str());
        // The loading scene holds the hero until a join answer that never comes here.
        g_WarpWaitTicks = m_SavedWarpWait;
        ShutdownDirectSound();
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_GlobalBitmap.UnloadAllImages();
        delete[] g_ItemInfo;
        delete[] g_GateInfo;
        g_ItemInfo = nullptr;
        g_GateInfo = nullptr;
        g_iSceneState = 0;
    }
    int m_SavedWarpWait = 0;
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(StartupScene, LoadsTheBasicDataAndLeavesNoTitleTexture) {
    nettest::TestLog log("startup_scene.log");
    for (int i = 0; i < CHAT_INPUT_LINES; ++i) std::strcpy(g_ChatInputLines.text[i], "left over");
    LoadStartupScene(nullptr);
    // The chat input starts empty, line 1 too, and the game-scene windows are made.
    for (int i = 0; i < CHAT_INPUT_LINES; ++i) EXPECT_STREQ(g_ChatInputLines.text[i], "") << i;
    EXPECT_NE(CNewUISystem::GetInstance()->GetNewUIChatInputBox(), nullptr);
    EXPECT_NE(CNewUISystem::GetInstance()->GetNewUIMacroSub(), nullptr);

    EXPECT_EQ(g_iSceneState, 2);
    EXPECT_TRUE(log.Contains("> Loading ok.\r\n"));
    EXPECT_FALSE(log.Contains("File not exist")) << log.Text();
    EXPECT_FALSE(log.Contains("File corrupted")) << log.Text();
    // One row of each table of the sample sources.
    EXPECT_STREQ(g_ItemInfo[1 * 512 + 0].name, "Hand Axe");
    EXPECT_EQ(g_GateInfo[3].world, 1);
    EXPECT_GT(g_TextTable.Count(), 0u);
    EXPECT_GT(g_FilterWordCount, 0);
    EXPECT_GT(g_NpcNameCount, 0);
    // Duel sounds with the first block, the interface sounds after the tables.
    for (int slot : {140, 141, 4, 25, 93}) EXPECT_EQ(GetSoundEffectBufferCount(slot), 1) << slot;
    EXPECT_EQ(GetSoundEffectBufferCount(27), 2);
    for (uint32_t id = 31117; id <= 31130; ++id) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    // The fixed textures stay: the second load of 32118 replaced Shiny04, one file may sit under several ids.
    struct Kept {
        uint32_t id;
        const char* file;
    };
    const Kept kept[] = {{30011, "Data\\Interface\\CursorAttack2.tga"}, {32118, "Data\\Effect\\Shiny05.jpg"},
                         {32119, "Data\\Effect\\shiny05.jpg"},           {32378, "Data\\Effect\\lightmarks.jpg"},
                         {32401, "Data\\Effect\\lightmarks.jpg"},        {32503, "Data\\Interface\\tooltip_bg09.tga"}};
    for (const Kept& k : kept) {
        BitmapEntry* e = g_GlobalBitmap.FindTexture(k.id);
        ASSERT_NE(e, nullptr) << k.id;
        EXPECT_STREQ(e->FileName, k.file) << k.id;
    }
    EXPECT_NE(g_GlobalBitmap.FindTexture(32378), g_GlobalBitmap.FindTexture(32400));
    EXPECT_TRUE(log.Contains("Shiny04")) << "no rebinding line for 32118";
    EXPECT_FALSE(GetUIMng().HasTitle());
    for (uint32_t id : {30002u, 30003u, 31770u}) EXPECT_NE(g_GlobalBitmap.FindTexture(id), nullptr) << id;
}

// The title frames: the loader's steps 0 to 10, then the full gauge; every frame ends in one swap.
TEST_F(StartupScene, TitleFramesDrawTheSpritesThenTheGauge) {
    gl.Clear = [](GLbitfield) { glrec::Log("Clear"); };
    LoadStartupScene(nullptr);
    // Each frame: its clear, then quads, the logo (sprite 2) after the backgrounds, the gauge last.
    std::vector<std::vector<std::vector<double>>> frames;  // per frame, the vertices of each quad
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "Clear") frames.emplace_back();
        else if (c.name == "Begin" && !frames.empty()) frames.back().emplace_back();
        else if (c.name == "Vertex2f" && !frames.empty() && !frames.back().empty()) {
            frames.back().back().push_back(c.args[0]);
            frames.back().back().push_back(c.args[1]);
        }
    }
    ASSERT_EQ(frames.size(), 12u);
    const float sx = kFrameWidth / 800.0f;
    for (size_t step = 0; step < frames.size(); ++step) {
        const auto& quads = frames[step];
        // 12 sprites (sprite 3 stays hidden), then the gauge's bar, empty at step 0.
        ASSERT_EQ(quads.size(), 13u) << step;
        const auto& logo = quads[11];
        EXPECT_NEAR(logo[0], 532 * kFrameWidth / 1280.0f, 0.01) << step;
        EXPECT_NEAR(logo[4] - logo[0], 216 * kFrameWidth / 1280.0f, 0.01) << step;
        const auto& gauge = quads[12];
        EXPECT_NEAR(gauge[0], 72 * sx, 0.01);
        // Whole pixels of the 656-pixel bar, in integer arithmetic.
        EXPECT_NEAR(gauge[4] - gauge[0], static_cast<float>(656 * step / 11) * sx, 0.01) << step;
    }
}

// r = rand() % 100 above 70 chooses the "v5" tiles: the other set's files need not exist.
TEST_F(StartupScene, BackgroundSetFollowsTheDraw) {
    struct Case {
        int draw;
        const char* missingSet;
    };
    for (const Case& c : {Case{71, "lo_back_im"}, Case{171, "lo_back_im"}, Case{70, "lo_back_v5_im"},
                          Case{0, "lo_back_v5_im"}}) {
        const std::string dir = SampleRunDir() + "/Data/Interface/";
        for (int i = 1; i <= 6; ++i) {
            char from[256], to[sizeof(from) + 8];
            std::snprintf(from, sizeof(from), "%s%s%02d.OZJ", dir.c_str(), c.missingSet, i);
            std::snprintf(to, sizeof(to), "%s.away", from);
            ASSERT_EQ(std::rename(from, to), 0) << from;
        }
        SetRandomScript({c.draw});
        g_iSceneState = 1;
        LoadStartupScene(nullptr);
        EXPECT_EQ(g_iSceneState, 2) << c.draw;
        for (int i = 1; i <= 6; ++i) {
            char from[256], to[sizeof(from) + 8];
            std::snprintf(from, sizeof(from), "%s%s%02d.OZJ", dir.c_str(), c.missingSet, i);
            std::snprintf(to, sizeof(to), "%s.away", from);
            std::rename(to, from);
        }
    }
}

TEST_F(StartupScene, MissingTitleTextureEndsTheClientNamingItsPath) {
    const std::string file = SampleRunDir() + "/Data/Interface/lo_121518.OZT";
    ASSERT_EQ(std::rename(file.c_str(), (file + ".away").c_str()), 0);
    EXPECT_EXIT(LoadStartupScene(nullptr), ::testing::ExitedWithCode(1),
                "LoadBittmap Failed: Data.Interface.lo_121518.tga");
    std::rename((file + ".away").c_str(), file.c_str());
}

// Scene 3: one picture of four tiles, then the game scene holds its drawing; entered again, the same.
TEST_F(StartupScene, LoadingScreenShowsOncePerEntryAndFreesItsTextures) {
    // The picture is scaled to the window the input object knows: at 1024 x 768 the tiles meet the edges.
    g_iWindowWidth = 1024;
    g_iWindowHeight = 768;
    CInput::GetInstance().SetScreenSize(1024, 768);
    for (int entry = 0; entry < 2; ++entry) {
        std::strcpy(g_ChatInputLines.text[1], "typed in the character scene");
        glrec::Calls().clear();
        g_bLoadingImagesLoaded = false;  // as choosing a character leaves it
        g_WarpWaitTicks = 0;
        g_iSceneState = 3;
        RenderLoadingScene(nullptr);
        EXPECT_EQ(g_iSceneState, 5);
        EXPECT_TRUE(g_bLoadingImagesLoaded);
        EXPECT_EQ(g_WarpWaitTicks, 9999999);
        int quads = 0;
        for (const glrec::Call& c : glrec::Calls()) quads += c.name == "Begin";
        EXPECT_EQ(quads, 4) << entry;
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const glrec::Call& c : glrec::Named("Vertex2f")) {
            minX = std::min(minX, c.args[0]);
            maxX = std::max(maxX, c.args[0]);
            minY = std::min(minY, c.args[1]);
            maxY = std::max(maxY, c.args[1]);
        }
        EXPECT_NEAR(minX, 0, 1e-3);
        EXPECT_NEAR(maxX, 1024, 1e-3);
        EXPECT_NEAR(minY, 0, 1e-3);
        EXPECT_NEAR(maxY, 768, 1e-3);
        EXPECT_EQ(GetUIMng().GetLoadingScene(), nullptr);  // made and gone within the one frame
        EXPECT_STREQ(g_ChatInputLines.text[1], "");
        for (uint32_t id = 31117; id <= 31120; ++id) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    }
    g_iWindowWidth = kFrameWidth;
    g_iWindowHeight = kFrameHeight;
}

class LoginScene : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        InstallClientHooks();
        platform::LoadNullGlApi();
        // The game connection posts its events to the main window.
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
        // Start-up made the windows before the first scene.
        ASSERT_TRUE(m_Windows.Start());
        g_iSceneState = 2;
        g_bLoginSceneInit = false;
        g_bConnectionWatch = false;
        g_iSceneStep = -1;
    }
    void TearDown() override {
        g_SocketClient.Close();
        // The first tick started the camera tour, which leaving the login scene switches off.
        *CCameraWalkScript::GetInstance() = CCameraWalkScript();
        // The scenes' windows go as the client lets them go: a frame of another scene draws none.
        GetUIMng().Release();
        m_Windows.Stop();
        UnloadWorld();
        g_GlobalBitmap.UnloadAllImages();  // the login set the first tick loaded
        platform::DestroyMainWindow();
        g_iSceneState = 0;
        g_bLoginSceneInit = false;
    }
    test_support::StartedWindowSystem m_Windows;
};

TEST_F(LoginScene, FirstTickLoadsItsWorldAndConnectsToTheConnectServer) {
    nettest::TestLog log("login_scene.log");
    nettest::LoopbackPeer peer(nettest::TestHost(21));
    ASSERT_TRUE(peer.Listening());
    g_ClientInfo.SetServer(peer.Host(), peer.Port());

    EXPECT_FALSE(RenderLoginScene(nullptr));  // nothing before the first tick
    UpdateLoginScene();
    EXPECT_TRUE(g_bLoginSceneInit);
    EXPECT_TRUE(RenderLoginScene(nullptr));
    EXPECT_TRUE(g_bConnectionWatch);
    EXPECT_EQ(g_iSceneStep, 0);
    EXPECT_EQ(g_MapManager.WorldActive, WD_LOGIN_SCENE);
    EXPECT_GT(CountWorldObjects(), 0);
    // The windows' pictures and the logo with its glow.
    for (uint32_t id : {31002u, 31010u, 31013u, 31016u, 31018u, 31019u})
        EXPECT_NE(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    ASSERT_TRUE(peer.Accept());
    const std::string connect =
        "[Connect to Server] ip address = " + std::string(peer.Host()) + ", port = " + std::to_string(peer.Port());
    EXPECT_TRUE(log.Contains(connect + "\r\n")) << log.Text();
    EXPECT_TRUE(log.Contains("> Login Scene init success.\r\n"));

    // Later ticks do not connect again.
    UpdateLoginScene();
    const std::string text = log.Text();
    EXPECT_EQ(text.find(connect), text.rfind(connect));
}

TEST_F(LoginScene, AcceptedLoginAsksForTheCharacterList) {
    nettest::TestLog log("login_scene_list.log");
    CLanguageHelper language("POR");
    nettest::LoopbackPeer peer(nettest::TestHost(22));
    ASSERT_TRUE(peer.Listening());
    g_ClientInfo.SetServer(peer.Host(), peer.Port());
    UpdateLoginScene();
    ASSERT_TRUE(peer.Accept());

    g_iSceneStep = 20;
    UpdateLoginScene();
    EXPECT_EQ(g_iSceneState, 4);
    EXPECT_EQ(g_iSceneStep, 50);
    EXPECT_TRUE(log.Contains("> Request Character list\r\n"));
    // The login set and the login world are gone.
    for (uint32_t id : {31002u, 31010u, 31013u, 31016u}) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    EXPECT_EQ(CountWorldObjects(), 0);
    std::vector<uint8_t> frame = peer.Receive(5);
    ASSERT_EQ(frame.size(), 5u);
    UnchainFrame(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(frame, (std::vector<uint8_t>{0xC1, 0x05, 0xF3, 0x00, language.GetLanguage()}));

    // The character scene waits for the list: no set-up, no picture until step 51.
    g_bCharacterSceneInit = false;
    UpdateCharacterScene();
    EXPECT_FALSE(g_bCharacterSceneInit);
    EXPECT_FALSE(RenderCharacterScene(nullptr));
    // Its first frame closes what the old interface had open in the game left.
    g_iOldDialogKind = 125;
    g_bMouseOverInterface = true;
    g_iSceneStep = 51;
    UpdateCharacterScene();
    EXPECT_TRUE(g_bCharacterSceneInit);
    EXPECT_EQ(g_iOldDialogKind, 0);
    EXPECT_FALSE(g_bMouseOverInterface);
    EXPECT_TRUE(RenderCharacterScene(nullptr));
    g_bCharacterSceneInit = false;
}

// The login scene starts with every chat input line empty and the password line masked; the character
// scene empties them again, takes the hero's items away, starts its chat log scrolled past 120 empty
// lines and saves native conversion as the text boxes' input mode.
TEST_F(LoginScene, BothScenesStartWithEmptyInputLinesAndTheCharacterSceneWithoutItems) {
    nettest::LoopbackPeer peer(nettest::TestHost(23));
    ASSERT_TRUE(peer.Listening());
    g_ClientInfo.SetServer(peer.Host(), peer.Port());
    const auto fillLines = [] {
        for (int line : {0, 1, 3}) {
            std::strcpy(g_ChatInputLines.text[line], "stale");
            g_ChatInputLines.length[line] = 5;
            g_ChatInputLines.masked[line] = 0;
        }
        g_ChatInputLines.activeLine = 3;
    };
    const auto expectEmpty = [] {
        for (int line : {0, 1, 3}) EXPECT_STREQ(g_ChatInputLines.text[line], "") << line;
        EXPECT_EQ(g_ChatInputLines.activeLine, 0);
        EXPECT_TRUE(g_bOldWinTextInput);
        EXPECT_FALSE(g_bGuildMakeDialog);
    };
    fillLines();
    g_bOldWinTextInput = false;
    g_bGuildMakeDialog = true;
    UpdateLoginScene();
    expectEmpty();
    EXPECT_EQ(g_ChatInputLines.masked[1], 1);
    EXPECT_EQ(g_ChatInputLines.masked[0], 0);

    CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    ASSERT_NE(bag, nullptr);
    const uint8_t wireItem[12] = {5};
    ASSERT_TRUE(bag->InsertItem(7, wireItem));
    CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    ASSERT_NE(chat, nullptr);
    HeroAttributes hero{};
    HeroAttributes* savedHero = g_HeroAttributes;
    g_HeroAttributes = &hero;
    hero.equipment[3].type = 100;
    hero.equipment[11].type = 200;
    chat->ClearAllLines();
    platform::SetImeConversionStatus(0, 0);
    g_dwSavedIMEConversion = g_dwSavedIMESentence = 0;
    fillLines();
    g_bOldWinTextInput = false;
    g_iSceneState = 4;
    g_iSceneStep = 51;
    g_bCharacterSceneInit = false;
    UpdateCharacterScene();
    EXPECT_TRUE(g_bCharacterSceneInit);
    expectEmpty();
    for (const ITEM& e : hero.equipment) EXPECT_EQ(e.type, -1);
    EXPECT_EQ(bag->GetTotalItemCount(), 0);
    EXPECT_EQ(chat->GetLineCount(2), 120);
    EXPECT_EQ(g_dwSavedIMEConversion, platform::IME_CONVERSION_NATIVE);
    EXPECT_EQ(g_dwSavedIMESentence, 0u);
    uint32_t conversion = 9, sentence = 9;
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);  // switched off until a text box restores it
    EXPECT_EQ(g_bIMEGuardReady, 1);
    chat->ClearAllLines();
    g_dwSavedIMEConversion = 0;
    g_bCharacterSceneInit = false;
    g_HeroAttributes = savedHero;
}

// The one figure outside the character table is the creation window's class preview: the character
// scene's tick sets it up as the class-1 figure and runs its logic step, window shown or not.
TEST_F(LoginScene, TheCharacterSceneTickRunsTheCreationWindowsPreview) {
    g_iSceneState = 4;
    g_iSceneStep = 51;
    g_bCharacterSceneInit = false;
    UpdateCharacterScene();
    ASSERT_TRUE(g_bCharacterSceneInit);
    OBJECT& o = GetCreationPreview()->Object;
    ASSERT_TRUE(o.Live);
    EXPECT_EQ(o.Type, 169);
    EXPECT_EQ(GetCreationPreview()->Class, 1);
    BmdModel* model = GetModel(o.Type);
    ASSERT_TRUE(model && model->ActionCount > o.CurrentAction);
    ASSERT_GT(model->Actions[o.CurrentAction].PlaySpeed, 0.0f);
    ASSERT_GT(model->Actions[o.CurrentAction].KeyCount, 2);
    const float before = o.AnimationFrame;
    UpdateCharacterScene();  // the creation window is hidden: only the scene's step moves it
    EXPECT_GT(o.AnimationFrame, before);
    g_bCharacterSceneInit = false;
}

// A notice drawn over the login and the character scene, as over the game: each frame of either
// scene draws the notice lines (their blink counter steps once a frame).
TEST_F(LoginScene, NoticeLinesShowInTheLoginAndCharacterScenes) {
    nettest::TestLog log("login_scene_notices.log");
    nettest::LoopbackPeer peer(nettest::TestHost(24));
    ASSERT_TRUE(peer.Listening());
    g_ClientInfo.SetServer(peer.Host(), peer.Port());
    UpdateLoginScene();
    ASSERT_TRUE(peer.Accept());
    ClearNoticeLines();
    AddNoticeLine("server going down", 1);

    int frame = g_iNoticeBlinkFrame;
    ASSERT_TRUE(RenderLoginScene(nullptr));
    EXPECT_EQ(g_iNoticeBlinkFrame, frame + 1);

    g_iSceneStep = 20;
    UpdateLoginScene();
    ASSERT_EQ(g_iSceneState, 4);
    g_bCharacterSceneInit = false;
    g_iSceneStep = 51;
    UpdateCharacterScene();
    frame = g_iNoticeBlinkFrame;
    ASSERT_TRUE(RenderCharacterScene(nullptr));
    EXPECT_EQ(g_iNoticeBlinkFrame, frame + 1);
    ClearNoticeLines();
    g_bCharacterSceneInit = false;
}

}  // namespace
