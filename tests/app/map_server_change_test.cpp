// Map-server change: the B1 00 and B1 01 handlers, the target record, the re-join request and the account steps.
#include <gtest/gtest.h>

#include <cstring>

#include "app/reconnect_manager.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/table_file.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "receive/map_server.h"
#include "receive/world_handlers.h"
#include "net/map_server_change.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "data/world_number.h"
#include "support/display.h"
#include "net/request_wire.h"
#include "world/sample_world.h"
#include "world/world_loading.h"

namespace {

// C1 B1 00 with the target block; `size` cuts the frame.
std::vector<uint8_t> ChangeFrame(const char* address, uint16_t port, int size = 40) {
    // The buffer is built at its full 40 bytes and cut last, so the fixed offsets below stay in
    // bounds even when a test asks for a shorter frame.
    std::vector<uint8_t> f(40, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = 0xB1;
    f[3] = 0x00;
    std::memcpy(&f[4], address, std::strlen(address));
    // Low byte first: port 55907 is 0xDA63, so byte 20 holds 0x63 and byte 21 holds 0xDA.
    f[20] = static_cast<uint8_t>(port);
    f[21] = static_cast<uint8_t>(port >> 8);
    // Sixteen different values, so a shifted or reordered copy of the block shows up in the
    // checks.
    for (int i = 0; i < 16; ++i) f[24 + i] = static_cast<uint8_t>(0xA0 + i);
    f.resize(size);
    return f;
}

// The handlers work on globals, so the fixture puts them in a known state before a test and
// restores or clears them after it. Tests start with no target, login state 0 and the reconnect
// manager in state 0.
class MapServer : public ::testing::Test {
protected:
    void SetUp() override {
        g_SMServer.Reset();
        g_iLoginState = 0;
        CReconnectManager::GetInstance()->SetState(0, 0, 0, 0);
        // The cases set the warp wait, the teleport hold and the world; a later hero tick reads them.
        m_SavedWarpWait = g_WarpWaitTicks;
        m_SavedTeleport = g_bTeleportPending;
        m_SavedWorld = g_MapManager.WorldActive;
        m_pSavedHero = g_pHero;
    }
    void TearDown() override {
        g_WarpWaitTicks = m_SavedWarpWait;
        g_bTeleportPending = m_SavedTeleport;
        g_MapManager.WorldActive = m_SavedWorld;
        g_PortalMgr.Reset();
        g_SMServer.Reset();
        g_iLoginState = 0;
        g_bGameServerConnected = false;
        CReconnectManager::GetInstance()->SetState(0, 0, 0, 0);
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Object.Live = 0;
        // A join answer loaded its world and made the hero: freed as a log-out to another scene frees them.
        ReleaseWorldData();
        // Restored after the world release, so the next test finds the saved pointer whatever the
        // release did to it.
        g_pHero = m_pSavedHero;
    }
    CHARACTER* m_pSavedHero = nullptr;
    int m_SavedWarpWait = 0;
    uint8_t m_SavedTeleport = 0;
    int m_SavedWorld = 0;
};

// Port zero in the frame means there is no server to move to: the holds end, no target is stored
// although an address came along, and the saved portal position is kept.
TEST_F(MapServer, PortZeroOnlyClearsTheHoldsAndTellsTheReconnectManager) {
    g_WarpWaitTicks = 40;
    g_bTeleportPending = 1;
    g_MapManager.WorldActive = 0;
    g_PortalMgr.SavePortalPosition();
    ReceiveChangeMapServer(ChangeFrame("127.0.0.5", 0).data());
    EXPECT_EQ(g_WarpWaitTicks, 0);
    EXPECT_EQ(g_bTeleportPending, 0);
    EXPECT_FALSE(g_SMServer.IsTargetSet());
    EXPECT_TRUE(g_PortalMgr.IsPortalPositionSaved());
    EXPECT_EQ(CReconnectManager::GetInstance()->GetState(), 2);  // the move's close is not a loss
    g_PortalMgr.Reset();
}

// The login state is still 0 from SetUp, which picks the path that records the target and opens no
// socket. Unlike the port-zero answer, this one forgets the saved portal position and leaves the
// warp wait at 40.
TEST_F(MapServer, BeforeALoginTheTargetIsStoredWithoutReconnecting) {
    g_MapManager.WorldActive = 0;
    g_PortalMgr.SavePortalPosition();
    ASSERT_TRUE(g_PortalMgr.IsPortalPositionSaved());
    g_WarpWaitTicks = 40;
    ReceiveChangeMapServer(ChangeFrame("127.0.0.5", 55907).data());
    EXPECT_FALSE(g_PortalMgr.IsPortalPositionSaved());
    ASSERT_TRUE(g_SMServer.IsTargetSet());
    EXPECT_STREQ(g_SMServer.GetTargetAddress(), "127.0.0.5");
    EXPECT_EQ(g_SMServer.GetTargetPort(), 55907);
    // The words are read low byte first: bytes A0 A1 A2 A3 make 0xA3A2A1A0, and the last four, AC
    // to AF, make 0xAFAEADAC.
    EXPECT_EQ(g_SMServer.GetAuthWords()[0], 0xA3A2A1A0u);
    EXPECT_EQ(g_SMServer.GetAuthWords()[3], 0xAFAEADACu);
    EXPECT_EQ(g_WarpWaitTicks, 40);
    EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    EXPECT_FALSE(g_bGameServerConnected);
}

TEST_F(MapServer, ShortFramesAreDropped) {
    g_WarpWaitTicks = 40;
    // One byte short of the full 40. Port zero is used because an accepted frame would set the
    // wait to 0 and the manager to state 2, so unchanged values prove the drop.
    ReceiveChangeMapServer(ChangeFrame("127.0.0.5", 0, 39).data());
    EXPECT_EQ(g_WarpWaitTicks, 40);
    EXPECT_EQ(CReconnectManager::GetInstance()->GetState(), 0);
    // Three bytes end before the sub-code at byte 3; had the frame been accepted as a success,
    // state 2 would have gone back to 0.
    const uint8_t shortResult[3] = {0xC1, 3, 0xB1};
    CReconnectManager::GetInstance()->SetState(2, 0, 0, 0);
    ReceiveChangeMapServerResult(shortResult);
    EXPECT_EQ(CReconnectManager::GetInstance()->GetState(), 2);
}

TEST_F(MapServer, ResultEndsTheMoveForTheReconnectManager) {
    CReconnectManager::GetInstance()->SetState(2, 0, 0, 0);
    const uint8_t result[5] = {0xC1, 5, 0xB1, 0x01, 0x00};
    ReceiveChangeMapServerResult(result);  // the sub-code byte is what is read: success
    EXPECT_EQ(CReconnectManager::GetInstance()->GetState(), 0);
}

// Two attempts, each lacking one of the two conditions; the wire must stay silent after both.
TEST_F(MapServer, JoinRequestNeedsATargetAndALogin) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(43));
    g_iLoginState = 2;
    g_SMServer.SendJoinMapServer();  // no target
    g_iLoginState = 0;
    // The target block starts after the four header bytes. The frame is a temporary that dies at
    // the end of this statement, so SetTarget cannot keep a pointer into it.
    g_SMServer.SetTarget(&ChangeFrame("127.0.0.5", 55907)[4]);
    g_SMServer.SendJoinMapServer();  // no login
    EXPECT_TRUE(wire.Quiet());
}

// The plain request is 69 bytes: header 4, account 12, name 12, auth block 16, tick 4, version 5
// and serial 16. The fields therefore start at 4, 16, 28, 44, 48 and 53.
TEST_F(MapServer, JoinRequestLayoutAndLongNameCut) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(44));
    const uint8_t version[7] = {'1', '0', '5', '0', '7', 'a', 'b'};
    for (int i = 0; i < 7; ++i) g_ClientInfo.m_byVersion[i] = version[i];
    // The two serials differ so that the check at byte 53 can tell which one was sent.
    std::memcpy(g_ClientInfo.m_bySerial1, "SERIAL-ONE-00001", 16);
    std::memcpy(g_ClientInfo.m_bySerial2, "SERIAL-TWO-00002", 16);
    std::memset(g_LoginAccount, 0, sizeof(g_LoginAccount));
    std::strcpy(g_LoginAccount, "player");
    // A stray byte behind the name's terminator: the expected account field is zero there before
    // the XOR, so this 1 must not reach the wire.
    g_LoginAccount[11] = 1;
    g_SMServer.SetTarget(&ChangeFrame("127.0.0.5", 55907)[4]);
    g_SMServer.SetCharacterName("TwelveLetter");
    g_Characters[3].Object.Live = 1;
    g_iLoginState = 2;
    // A fixed clock makes the tick field predictable; it is sent low byte first, as 44 33 22 11.
    platform::UseManualClock(0x11223344);
    g_SMServer.SendJoinMapServer();
    platform::ResetClockHooks();

    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 3, 0x31}));  // the session reset's close of the NPC
    std::vector<uint8_t> plain = wire.Next(101);
    EXPECT_EQ(wire.wireSize, 101u);
    ASSERT_EQ(plain.size(), 69u);
    EXPECT_EQ(plain[0], 0xC1);
    EXPECT_EQ(plain[1], 69);
    EXPECT_EQ(plain[2], 0xB1);
    EXPECT_EQ(plain[3], 0x01);
    uint8_t account[12] = {'p', 'l', 'a', 'y', 'e', 'r'};
    // The key runs over all 12 bytes, padding included, so the expected field has to be
    // zero-filled before it is applied.
    Xor3ByteKey(account, 12);
    EXPECT_EQ(std::vector<uint8_t>(plain.begin() + 4, plain.begin() + 16), std::vector<uint8_t>(account, account + 12));
    // Ten letters survive and the last two bytes are zero: "TwelveLetter" goes out as
    // "TwelveLett".
    const char name[12] = {'T', 'w', 'e', 'l', 'v', 'e', 'L', 'e', 't', 't', 0, 0};
    EXPECT_EQ(0, std::memcmp(&plain[16], name, 12));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(plain[28 + i], 0xA0 + i) << i;
    EXPECT_EQ(plain[44] | (plain[45] << 8) | (plain[46] << 16) | (uint32_t(plain[47]) << 24), 0x11223344u);
    // Version bytes 0, 2, 3, 5 and 6 are sent, lowered by 1 to 5 in turn; bytes 1 and 4 are left
    // out. The first becomes '0' and the second '3'.
    const uint8_t sentVersion[5] = {'1' - 1, '5' - 2, '0' - 3, 'a' - 4, 'b' - 5};
    EXPECT_EQ(0, std::memcmp(&plain[48], sentVersion, 5));
    EXPECT_EQ(0, std::memcmp(&plain[53], "SERIAL-TWO-00002", 16));
    EXPECT_FALSE(g_Characters[3].Object.Live);  // the characters in view went with the move
}

// B1 00 after a login moves the game connection to the target; the new server's join answer
// brings the map-server join request.
TEST_F(MapServer, MoveConnectsToTheTargetAndJoinsThere) {
    // The wire listens here instead of opening the connection itself, because the handler under
    // test must make the connection.
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Listen(45));
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));  // the game socket posts to the window
    g_iLoginState = 2;
    g_SMServer.SetCharacterName("Hero");
    ReceiveChangeMapServer(ChangeFrame(wire.peer->Host(), wire.peer->Port()).data());
    ASSERT_TRUE(wire.peer->Accept());
    EXPECT_TRUE(g_bGameServerConnected);
    EXPECT_EQ(CReconnectManager::GetInstance()->GetState(), 2);

    // The hero key is high byte first, unlike the port: bytes 0x12 and 0x34 give 0x1234.
    const uint8_t join[12] = {0xC1, 12, 0xF1, 0x00, 1, 0x12, 0x34, 0, 0, 0, 0, 0};
    ReceiveJoinServer(join);
    EXPECT_EQ(g_HeroKey, 0x1234);
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 3, 0x31}));
    std::vector<uint8_t> request = wire.Next(101);
    ASSERT_EQ(request.size(), 69u);
    EXPECT_EQ(request[2], 0xB1);
    EXPECT_EQ(0, std::memcmp(&request[16], "Hero", 4));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(request[28 + i], 0xA0 + i) << i;
    // The socket posts to the window, so it is closed before the window is destroyed.
    g_SocketClient.Close();
    platform::DestroyMainWindow();
}

TEST_F(MapServer, LogoutAndJoinAnswersReachTheReconnectManagerAndTheTarget) {
    CReconnectManager* manager = CReconnectManager::GetInstance();
    g_SMServer.SetTarget(&ChangeFrame("127.0.0.5", 55907)[4]);
    const uint8_t quit[5] = {0xC1, 5, 0xF1, 0x02, 0x00};
    ReceiveLogOut(quit, false);
    EXPECT_EQ(manager->GetState(), 2);
    EXPECT_TRUE(g_SMServer.IsTargetSet());  // only the way back to the server list forgets it

    manager->SetState(2, 3, 0, 0);
    // The join answer loads its world: the sample data set is the working folder.
    ASSERT_FALSE(SampleRunDir().empty());
    uint8_t joined[132] = {0xC1, 132, 0xF3, 0x03, 10, 20, 0, 1};
    ReceiveJoinMapServer(joined, false);
    EXPECT_EQ(manager->GetState(), 0);
    EXPECT_EQ(g_iSceneStep, 61);
    // TearDown does not reset the scene step, so the test does it here.
    g_iSceneStep = 0;
}

TEST_F(MapServer, AccountStepsFollowTheResultTable) {
    struct Case {
        void (*handler)(const uint8_t*);
        int result;
        int step;
    };
    const Case cases[] = {
        {ReceiveAccountTextResult, 0, 63}, {ReceiveAccountTextResult, 1, 62}, {ReceiveAccountTextResult, 2, -1},
        {ReceiveAccountNameResult, 0, 65}, {ReceiveAccountNameResult, 1, 64}, {ReceiveAccountNameResult, 2, 66},
        {ReceiveAccountNameResult, 3, 67}, {ReceiveAccountNameResult, 4, -1}, {ReceiveAccountStepResult, 0, 69},
        {ReceiveAccountStepResult, 1, 68}, {ReceiveAccountStepResult, 2, 70}, {ReceiveAccountStepResult, 3, 71},
        {ReceiveAccountStepResult, 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // -1 is a step no known result leads to, so a row that expects -1 checks that an unknown
        // code leaves the step alone.
        g_iSceneStep = -1;
        // The header is the same for all three handlers; the row's function pointer and byte 4
        // decide the step. Result 2 gives 66 from the name handler but 70 from the step handler.
        const uint8_t frame[5] = {0xC1, 5, 0xF1, 0x03, static_cast<uint8_t>(c.result)};
        c.handler(frame);
        EXPECT_EQ(g_iSceneStep, c.step);
    }
    g_iSceneStep = -1;
    // Four bytes end just before the result at byte 4, so the handler must leave the step at -1.
    const uint8_t shortFrame[4] = {0xC1, 4, 0xF1, 0x04};
    ReceiveAccountNameResult(shortFrame);
    EXPECT_EQ(g_iSceneStep, -1);
    g_iSceneStep = 0;
}

}  // namespace
