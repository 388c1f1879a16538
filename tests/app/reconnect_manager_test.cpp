// Reconnection manager: the port range, the timing of each stage and the requests of the re-login and re-join.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../net/request_wire.h"
#include "support/gl_recorder.h"
#include "app/gl_setup.h"
#include "core/language_helper.h"
#include "app/reconnect_manager.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/table_file.h"
#include "helper/new_ui_helper.h"
#include "net/game_session.h"
#include "receive/party_handlers.h"
#include "platform/clock.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/text_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "support/test_files.h"

namespace {

// Drives the one shared reconnection manager through a lost connection by calling its event
// methods by hand, in place of the network and the scene, while a manual clock moves time only
// when a test says so. SetState places the manager directly in a state and stage: state 0 is idle,
// 1 reconnecting, 2 given up, and stages 0 to 3 run from connecting through log-in and character
// list to joining. The plain fixture checks state, timing and drawing; the wire fixture adds a
// loopback link and reads the requests sent. As manager, clock, character records and text table
// are global, each test depends on the fixture's resets.
CReconnectManager& Manager() { return *CReconnectManager::GetInstance(); }

// Resets the global objects around each test. Tests that replace further globals, such as
// g_HeroAttributes or the window size, put those back themselves.
class Reconnect : public ::testing::Test {
protected:
    void SetUp() override {
        // The game scene's windows load their pictures from the sample run folder.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        // Set before SetState, since a stage's elapsed time counts from the SetState call: the
        // progress bar reads 0 right after it.
        platform::UseManualClock(1000000);
        Manager().SetState(0, 0, 0, 0);
        // The port has to lie within 55901 to 55950, or the call would be ignored and the server
        // of an earlier test would stay.
        Manager().SetServerAddress("127.0.0.1", 55920);
        Manager().SetLoginInfo("", "");
        g_iSceneStep = 0;
    }
    void TearDown() override {
        // Drops the windows a test may have built with CreateMainSceneWindows, so that the next
        // one starts without them.
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        Manager().SetState(0, 0, 0, 0);
        platform::ResetClockHooks();
        // Tests point g_pHelper at a helper on their own stack, which is gone once the test body
        // ends.
        g_pHelper = nullptr;
        // The loss handler treats live records differently from others, so a record left live here
        // would change the outcome of a later test.
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Object.Live = 0;
    }
    void Advance(uint32_t ms) { platform::ManualClockAdvance(ms); }
    test_support::WorkingFolder m_RunFolder;
};

TEST_F(Reconnect, KeepsOnlyServersOnTheReconnectPortsAndNotTheMapServerTarget) {
    struct Case {
        uint16_t port;
        bool kept;
    };
    // Both ends of the range and their outer neighbours: 55901 and 55950 are kept, 55900 and 55951
    // are not. 44405 lies far outside.
    const Case cases[] = {{55900, false}, {55901, true}, {55950, true}, {55951, false}, {44405, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        Manager().SetServerAddress("127.0.0.9", 55930);
        Manager().SetServerAddress("127.0.0.8", c.port);
        EXPECT_EQ(Manager().GetServerPort(), c.kept ? c.port : 55930);
        EXPECT_STREQ(Manager().GetServerAddress(), c.kept ? "127.0.0.8" : "127.0.0.9");
    }
    // The move's own connection does not replace the server; the next other one does.
    Manager().SetServerAddress("127.0.0.9", 55930);
    Manager().OnChangeMapServer("127.0.0.7", 55940);
    Manager().SetServerAddress("127.0.0.7", 55940);
    EXPECT_EQ(Manager().GetServerPort(), 55930);
    // A different address on a valid port is stored and also ends the exception for the move's
    // target, which is why 55940 is accepted two lines on.
    Manager().SetServerAddress("127.0.0.6", 55941);
    EXPECT_EQ(Manager().GetServerPort(), 55941);
    Manager().SetServerAddress("127.0.0.7", 55940);  // the target was forgotten with the new server
    EXPECT_EQ(Manager().GetServerPort(), 55940);
}

TEST_F(Reconnect, ReconnectPortIsJudgedByThePeerPort) {
    struct Case {
        uint16_t port;
        bool reconnect;
    };
    const Case cases[] = {{55900, false}, {55901, true}, {55950, true}, {55951, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        // The peer must listen on the exact port of the case, because IsReconnectPort gets only a
        // socket and judges the port at its far end. If another process holds that port, the whole
        // test is skipped.
        nettest::LoopbackPeer peer(nettest::TestHost(41), c.port);
        if (!peer.Listening()) GTEST_SKIP() << "port taken";
        CClientSocket s;
        ASSERT_TRUE(s.Create(1, false));
        ASSERT_EQ(s.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET), 1);
        ASSERT_TRUE(peer.Accept());
        EXPECT_EQ(Manager().IsReconnectPort(s.GetSocket()), c.reconnect);
        s.Close();
    }
    // A handle without a connection has no peer port and counts as no reconnect port.
    EXPECT_FALSE(Manager().IsReconnectPort(platform::INVALID_SOCKET_HANDLE));
}

TEST_F(Reconnect, LossClearsTheWorldAndKeepsTheHeroName) {
    CNewUIHelper helper(g_pHero);
    helper.m_bRunning = 1;
    g_pHelper = &helper;
    std::strcpy(g_pHero->Name, "Tenletters");
    g_pHero->Object.Live = 1;
    g_Characters[5].Object.Live = 1;
    g_Characters[5].Key = 77;
    // Record 6 keeps a title while out of view.
    const uint8_t savedKinds[2] = {g_Characters[5].Object.Kind, g_Characters[6].Object.Kind};
    const auto savedKey = g_Characters[6].Key;
    // Both records are set up alike except that only record 5 is live. That difference alone
    // decides which title the loss removes: 77 goes, 78 stays.
    g_Characters[5].Object.Kind = g_Characters[6].Object.Kind = 1;
    g_Characters[6].Key = 78;
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(77, &g_Characters[5], "Cheap swords"));
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(78, &g_Characters[6], "Not in view"));
    g_iPartyCount = 3;

    Manager().OnConnectionLost();
    EXPECT_EQ(Manager().GetState(), 1);
    EXPECT_EQ(Manager().GetStage(), 0);
    // The first connect attempt is due after 30 seconds and the stage ends 1.5 seconds later,
    // which leaves room for one attempt.
    EXPECT_EQ(Manager().GetInterval(), 30000u);
    EXPECT_EQ(Manager().GetTimeout(), 31500u);
    // The name is copied before the hero's record is cleared; the later join request is built from
    // this copy.
    EXPECT_STREQ(Manager().GetCharacterName(), "Tenletters");
    EXPECT_FALSE(g_pHero->Object.Live);
    EXPECT_FALSE(g_Characters[5].Object.Live);
    EXPECT_FALSE(GetPersonalShopTitleMng()->HasTitle(77));
    EXPECT_TRUE(GetPersonalShopTitleMng()->HasTitle(78));
    // This title outlives the loss, so the test has to take it out of the shared title manager
    // itself.
    GetPersonalShopTitleMng()->RemoveShopTitle(78);
    g_Characters[5].Object.Kind = savedKinds[0];
    g_Characters[6].Object.Kind = savedKinds[1];
    g_Characters[6].Key = savedKey;
    EXPECT_EQ(g_iPartyCount, 0);

    // No reconnection after giving up.
    Manager().SetState(2, 0, 0, 0);
    // State 2 is final for this event: a further loss starts no new round.
    Manager().OnConnectionLost();
    EXPECT_EQ(Manager().GetState(), 2);
}

TEST_F(Reconnect, LossPutsTheHeldItemBackAndClosesTheShopOfAClearedCharacter) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    HeroAttributes hero{};
    InitHeroAttributes(&hero);
    HeroAttributes* savedHero = g_HeroAttributes;
    // The loss handler writes the returned item into the global attributes, so a local set stands
    // in for them until the end of the test.
    g_HeroAttributes = &hero;
    // The shop window shows the shop of character 5, who is in view.
    g_Characters[5].Object.Live = 1;
    ui->GetNewUIPurchaseShopInventory()->m_iShopCharacterIndex = 5;
    ui->Show(15);
    // The sword from the right hand is on the cursor.
    ITEM sword{};
    sword.type = 3;
    sword.posX = 0;
    sword.posY = 1;
    // A null source control marks an item that came from the equipment and not from a grid. The
    // second half of the test passes the bag instead.
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &sword));
    // Empties the slot, so the type 3 read after the loss can only come from the sword being put
    // back.
    hero.equipment[0].type = -1;

    Manager().OnConnectionLost();
    EXPECT_FALSE(ui->IsVisible(15));
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    EXPECT_EQ(hero.equipment[0].type, 3);

    // A shop of a character not in view stays open; an item from a grid goes back to its cell.
    Manager().SetState(0, 0, 0, 0);
    ui->GetNewUIPurchaseShopInventory()->m_iShopCharacterIndex = 6;
    ui->Show(15);
    g_Characters[5].Object.Live = 1;
    CNewUIInventoryCtrl bag;
    ASSERT_TRUE(bag.Create(ui->GetNewUI3DRenderMng(), ui->GetNewUIItemMng(), nullptr, 0, 0, 8, 8));
    const uint8_t wire[12] = {1, 0, 20, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ITEM* kris = CNewUIItemMng::GetInstance()->CreateItem(wire);
    ASSERT_TRUE(bag.AddItem(2, 3, kris));
    CNewUIItemMng::GetInstance()->DeleteItem(kris);  // the grid holds the one reference
    // Put on the cursor while the bag still holds the item. The other order would give up the one
    // reference before the cursor has taken the item.
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(&bag, kris));
    bag.RemoveItem(kris);  // picking it up takes it out of its cell
    EXPECT_EQ(bag.FindItem(2, 3), nullptr);
    Manager().OnConnectionLost();
    EXPECT_TRUE(ui->IsVisible(15));
    // An assertion and not an expectation, because the next check reads through the pointer.
    ASSERT_NE(bag.FindItem(2, 3), nullptr);
    EXPECT_EQ(bag.FindItem(2, 3)->type, 1);
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);

    ui->Hide(15);
    g_HeroAttributes = savedHero;
}

TEST_F(Reconnect, EachStageShowsItsText) {
    const char* texts[4] = {"Connecting", "Logging in", "Fetching characters", "Joining"};
    // The table keeps the first text of a number: one an earlier test loaded would stand.
    g_TextTable.Clear();
    // The caption number is 800 plus the stage, so stage 2 reads text 802.
    for (int i = 0; i < 4; ++i) g_TextTable.AddText(800 + i, texts[i]);
    for (int stage = 0; stage < 4; ++stage) {
        Manager().SetState(1, stage, 10000, 30000);
        EXPECT_STREQ(Manager().GetStageText(), texts[stage]) << stage;
    }
    g_TextTable.Clear();
}

// Time counted from the loss: nothing is tried at 29999 ms, the attempt is made and fails at
// 30000, state 1 still holds at 31500 and ends at 31501. The failed attempt does not restart the
// time-out.
TEST_F(Reconnect, WithoutAConnectItGivesUpAfterThirtyOneAndAHalfSeconds) {
    // 127.0.0.1 is refused by the socket, so every attempt fails.
    Manager().OnConnectionLost();
    Advance(29999);
    Manager().Update();
    EXPECT_EQ(Manager().GetState(), 1);
    Advance(1);
    Manager().Update();  // the attempt fails: nothing changes
    EXPECT_EQ(Manager().GetState(), 1);
    EXPECT_EQ(Manager().GetStage(), 0);
    Advance(1500);
    Manager().Update();
    EXPECT_EQ(Manager().GetState(), 1);  // not yet above the time-out
    Advance(1);
    Manager().Update();
    EXPECT_EQ(Manager().GetState(), 2);
    // Giving up also leaves the global client socket without a handle.
    EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
}

// The width is 150 times elapsed time over time-out: 10000 of 30000 ms gives 50. At 50000 ms it is
// held at 150, and a time-out of 0 gives 0 instead of a division by zero.
TEST_F(Reconnect, ProgressBarGrowsWithTheElapsedShareOfTheTimeOut) {
    Manager().SetState(1, 1, 10000, 30000);
    EXPECT_FLOAT_EQ(Manager().GetProgressWidth(), 0.0f);
    Advance(10000);
    EXPECT_FLOAT_EQ(Manager().GetProgressWidth(), 50.0f);
    Advance(40000);
    EXPECT_FLOAT_EQ(Manager().GetProgressWidth(), 150.0f);
    Manager().SetState(1, 1, 0, 0);
    EXPECT_FLOAT_EQ(Manager().GetProgressWidth(), 0.0f);
}

TEST_F(Reconnect, UpdateDrawsTheBarOnlyWhileReconnecting) {
    // The recorder takes the place of the GL functions, so the vertices can be compared without a
    // display. The real functions are loaded again at the end.
    glrec::Install();
    ResetRenderStateCache();
    const auto savedW = g_iWindowWidth, savedH = g_iWindowHeight;
    // At 640 x 480 window pixels equal the layout's units, so the expected corners are whole
    // numbers.
    g_iWindowWidth = 640;
    g_iWindowHeight = 480;
    Manager().Update();
    EXPECT_TRUE(glrec::Named("Vertex2f").empty());

    // The interval is 30000 ms and only 15000 pass, so Update has nothing to do but draw.
    Manager().SetState(1, 2, 30000, 30000);  // waiting for the character list: nothing is sent
    Advance(15000);
    Manager().Update();
    std::vector<std::vector<double>> got;
    for (auto& c : glrec::Named("Vertex2f")) got.push_back(c.args);
    // The frame at (240, 100) 160 x 18, the bar at (245, 105) half of 150 wide and 8 high; y grows upwards.
    const std::vector<std::vector<double>> want = {{240, 380}, {240, 362}, {400, 362}, {400, 380},
                                                   {245, 375}, {245, 367}, {320, 367}, {320, 375}};
    EXPECT_EQ(got, want);
    g_iWindowWidth = savedW;
    g_iWindowHeight = savedH;
    ResetRenderStateCache();
    platform::LoadRealGlApi();
}

TEST_F(Reconnect, LogoutAndMapServerChangeStates) {
    struct Case {
        int state, stage;
        const char* event;
        int arg;
        int wantState, wantStage;
    };
    // Each row gives start state and stage, event, argument, then the wanted state and stage. From
    // idle, a logout result other than 1 gives up, and so does a map change. While reconnecting,
    // logout results are ignored, and a map change counts only past stage 0. A map-change result
    // of 1 returns from state 2 to idle at stage 0 but not at stage 3; joining clears both.
    const Case cases[] = {
        {0, 0, "logout", 0, 2, 0},  {0, 0, "logout", 2, 2, 0},  {0, 0, "logout", 1, 0, 0},
        {1, 2, "logout", 0, 1, 2},  {1, 0, "change", 0, 1, 0},  {1, 3, "change", 0, 2, 3},
        {0, 0, "change", 0, 2, 0},  {2, 3, "result", 1, 2, 3},  {2, 0, "result", 1, 0, 0},
        {0, 0, "result", 0, 2, 0},  {1, 0, "result", 0, 1, 0},  {2, 3, "join", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.state) + "/" + std::to_string(c.stage));
        // Sets the state afresh for each row, so no row depends on the one before.
        Manager().SetState(c.state, c.stage, 0, 0);
        const std::string e = c.event;
        if (e == "logout") Manager().OnLogoutResult(c.arg);
        if (e == "change") Manager().OnChangeMapServer("127.0.0.5", 55905);
        if (e == "result") Manager().OnChangeMapServerResult(c.arg);
        if (e == "join") Manager().OnJoinMapServer();
        EXPECT_EQ(Manager().GetState(), c.wantState);
        EXPECT_EQ(Manager().GetStage(), c.wantStage);
    }
}

// From the log-in stage on, the requests go out on a link to a loopback peer.
class ReconnectWire : public Reconnect {
protected:
    // The base comes first: it resets the manager and the clock before the link is opened.
    void SetUp() override {
        Reconnect::SetUp();
        ASSERT_TRUE(wire.Open(42));
    }
    // The login request as the peer reads it: account and password still through the record key.
    void ExpectLogin(const std::vector<uint8_t>& plain, const char* account, const char* password) {
        ASSERT_EQ(plain.size(), 59u);
        EXPECT_EQ(plain[2], 0xF1);
        EXPECT_EQ(plain[3], 0x01);
        uint8_t a[10] = {}, p[20] = {};
        std::memcpy(a, account, std::strlen(account));
        // Copied by length without the terminator, as a password of 20 characters fills the array
        // completely.
        std::memcpy(p, password, std::strlen(password));
        Xor3ByteKey(a, 10);
        Xor3ByteKey(p, 20);
        EXPECT_EQ(std::vector<uint8_t>(plain.begin() + 4, plain.begin() + 14), std::vector<uint8_t>(a, a + 10));
        EXPECT_EQ(std::vector<uint8_t>(plain.begin() + 14, plain.begin() + 34), std::vector<uint8_t>(p, p + 20));
    }
    nettest::RequestWire wire;
};

TEST_F(ReconnectWire, ReloginCharacterListAndJoinWithTheKeptName) {
    const char* password = "abcdefghij0123456789";  // 20 characters go out whole
    Manager().SetLoginInfo("account", password);
    std::strcpy(g_pHero->Name, "Hero");
    CNewUIHelper helper(g_pHero);
    helper.m_bRunning = 1;
    g_pHelper = &helper;
    Manager().OnConnectionLost();
    helper.m_bRunning = 0;  // what counts is the flag at the loss
    // Restarts the stage's clock, so the log-in is due 10000 ms from here and not from the loss.
    Manager().SetState(1, 1, 10000, 30000);  // as a successful connect leaves it

    Advance(9999);
    Manager().Update();
    EXPECT_TRUE(wire.Quiet());
    Advance(1);
    Manager().Update();
    EXPECT_TRUE(Manager().IsLoginSent());
    // The log-in takes 90 bytes on the link and 59 once read back; the other requests are asked
    // for at their plain length.
    ExpectLogin(wire.Next(90), "account", password);
    // 20000 ms into the stage, the interval has passed a second time but the 30000 ms time-out has
    // not, so silence here comes from the sent flag.
    Advance(10000);
    Manager().Update();  // sent once per stage
    EXPECT_TRUE(wire.Quiet());

    // Accepted because a log-in is outstanding. It moves on to stage 2 and asks for the character
    // list at once, without waiting for an Update.
    Manager().OnLoginResult(1);
    EXPECT_EQ(g_iSceneStep, 50);
    EXPECT_EQ(Manager().GetStage(), 2);
    EXPECT_EQ(Manager().GetTimeout(), 30000u);
    std::vector<uint8_t> list = wire.Next(5);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2], 0xF3);
    EXPECT_EQ(list[3], 0x00);
    const CLanguageHelper* language = GetLanguageHelper();
    // The request carries the client's language, or 0 when there is no language helper.
    EXPECT_EQ(list[4], language ? language->GetLanguage() : 0);

    Manager().OnCharacterList();
    EXPECT_EQ(g_iSceneStep, 60);
    EXPECT_EQ(Manager().GetStage(), 3);
    // Four header bytes and a ten-byte name field, filled up with zeros after "Hero".
    EXPECT_EQ(wire.Next(14), (std::vector<uint8_t>{0xC1, 14, 0xF3, 0x03, 'H', 'e', 'r', 'o', 0, 0, 0, 0, 0, 0}));
    Manager().OnCharacterList();  // only in stage 2
    EXPECT_TRUE(wire.Quiet());

    Manager().OnJoinMapServer();
    // Sent because the helper was running when the connection was lost, although it has been
    // switched off since.
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 5, 0xBF, 0x51, 0x00}));
    EXPECT_EQ(Manager().GetState(), 0);
}

// Ten letters fill the name field to its last byte, so the request carries no terminator. With no
// helper at the loss, joining sends nothing and only returns to idle.
TEST_F(ReconnectWire, TenLetterNameHasNoZeroAndNoAutoPlayWithoutTheHelper) {
    std::strcpy(g_pHero->Name, "Tenletters");
    Manager().OnConnectionLost();
    // Skips connecting and log-in; the name kept at the loss survives SetState.
    Manager().SetState(1, 2, 30000, 30000);
    Manager().OnCharacterList();
    EXPECT_EQ(wire.Next(14),
              (std::vector<uint8_t>{0xC1, 14, 0xF3, 0x03, 'T', 'e', 'n', 'l', 'e', 't', 't', 'e', 'r', 's'}));
    Manager().OnJoinMapServer();
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(Manager().GetState(), 0);
}

TEST_F(ReconnectWire, LoginResultThreeRetriesAfterTenSecondsAndOthersGiveUp) {
    Manager().SetLoginInfo("acc", "pw");
    Manager().SetState(1, 1, 10000, 30000);
    Manager().OnLoginResult(1);  // no login sent yet: ignored
    EXPECT_EQ(Manager().GetStage(), 1);
    Advance(10000);
    Manager().Update();
    ExpectLogin(wire.Next(90), "acc", "pw");

    // Result 3 keeps the stage but clears the sent flag and restarts its clock. The retry goes out
    // 10000 ms after the answer, not after the first log-in.
    Manager().OnLoginResult(3);
    EXPECT_FALSE(Manager().IsLoginSent());
    EXPECT_EQ(Manager().GetTimeout(), 30000u);
    Advance(9999);
    Manager().Update();
    EXPECT_TRUE(wire.Quiet());
    Advance(1);
    Manager().Update();
    ExpectLogin(wire.Next(90), "acc", "pw");

    // Result 2 stands for the other failures: no retry, state 2 and the client socket closed.
    Manager().OnLoginResult(2);
    EXPECT_EQ(Manager().GetState(), 2);
    EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
}

}  // namespace
