// Connection and session: ConnectToServer failures and serials, the machine identifier, the keep-alive,
// the session reset.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "support/started_window_system.h"
#include "app/scene_camera.h"
#include "core/scene_state.h"
#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/event_records.h"
#include "hero/hero_control.h"
#include "hero/chat/notices.h"
#include "hero/chat/whisper_senders.h"
#include "items/repair_price_tooltip.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "receive/event_handlers.h"
#include "receive/hero_handlers.h"
#include "receive/item_handlers.h"
#include "receive/party_handlers.h"
#include "net/map_server_change.h"
#include "receive/map_server.h"
#include "net/keep_alive.h"
#include "net/packet_builder.h"
#include "net/net_test_support.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/duel_manager.h"
#include "world_behaviours/match_event.h"

using nettest::TestLog;

namespace {

// Both serials start at 9, so reading 0 afterwards proves that ConnectToServer resets them even
// when it returns false. A value of 0 beforehand would let the test pass without any reset.
TEST(GameSession, FailedConnectsReportAndStillResetBothSerials) {
    TestLog log("session_connect.log");
    g_iSceneState = 2;
    // The two hosts fail at different stages. The loopback address needs no lookup and fails at
    // the connect, so nothing may listen on port 44405 while the test runs. A name under the
    // reserved .invalid domain fails already at name resolution.
    for (const char* host : {"127.0.0.1", "no-such-host.invalid"}) {
        SCOPED_TRACE(host);
        g_byPacketSerialSend = 9;
        g_byPacketSerialRecv = 9;
        EXPECT_FALSE(ConnectToServer(host, 44405));
        EXPECT_EQ(g_byPacketSerialSend, 0);
        EXPECT_EQ(g_byPacketSerialRecv, 0);
        EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
        EXPECT_FALSE(g_bGameServerConnected);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), 112);
        // Closing the window here makes the second host open its own message 112. Left open, the
        // first host's window would satisfy the check in the next round.
        GetUIMng().CloseMsgWin();
    }
    g_iSceneState = 1;
    EXPECT_TRUE(log.Contains("[Connect to Server] ip address = 127.0.0.1, port = 44405\r\n"));
    EXPECT_TRUE(log.Contains("[Connect to Server] ip address = no-such-host.invalid, port = 44405\r\n"));
    EXPECT_TRUE(log.Contains("Failed to connect. "));
}

// Five groups of eight digits and four dashes make 44 characters. The dashes stand where i % 9 is
// 8, at indexes 8, 17, 26 and 35, and letters must be upper case.
TEST(GameSession, MachineIdIsFiveGroupsOfEightHexDigits) {
    const char* id = MakeMachineId();
    ASSERT_NE(id, nullptr);
    ASSERT_EQ(std::strlen(id), static_cast<size_t>(MACHINE_ID_LENGTH));
    for (int i = 0; i < MACHINE_ID_LENGTH; ++i) {
        if (i % 9 == 8)
            EXPECT_EQ(id[i], '-') << i;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::islower(id[i])) << i;
    }
    EXPECT_STREQ(std::string(id).c_str(), MakeMachineId());  // stable on one machine
}

// A game connection to a peer, so requests can be read off the wire.
class SessionWire : public ::testing::Test {
protected:
    // The global hero pointer is aimed at a member of the fixture, so it is valid only while the
    // test object lives, and TearDown must clear it. The memset requires HeroAttributes to stay a
    // plain data type: a member with a constructor, such as a std::string, would be corrupted by
    // it.
    void SetUp() override {
        ASSERT_TRUE(wire.Open(37));
        std::memset(&hero, 0, sizeof(hero));
        g_HeroAttributes = &hero;
    }
    void TearDown() override {
        g_HeroAttributes = nullptr;
        g_bGameServerConnected = false;
        DestroyMatchEvent();  // as the next world entry would replace it
    }
    // The next request on the wire as the plain, unchained frame the client built.
    std::vector<uint8_t> NextRequest(size_t wireBytes) { return wire.Next(wireBytes); }
    nettest::RequestWire wire;
    HeroAttributes hero;
};

// Checks the keep-alive three ways: nothing is sent without a game server, the exact frame is sent
// with one, and then the speeds are adjusted by effect flags. The request takes both speeds from
// the hero that the fixture installed.
TEST_F(SessionWire, KeepAliveOnlyWhileAGameServerIsConnected) {
    hero.attackSpeed = 30;
    hero.magicSpeed = 45;
    g_bGameServerConnected = false;
    SendKeepAlive();
    EXPECT_TRUE(wire.peer->Receive(1, 100).empty());

    g_bGameServerConnected = true;
    // The clock is pinned so that the tick in the frame is predictable: 0x01020304 goes out low
    // byte first as 04 03 02 01, at offsets 4 to 7. The real clock is restored straight after the
    // send, before any waiting on the wire.
    platform::UseManualClock(0x01020304);
    SendKeepAlive();
    platform::ResetClockHooks();
    std::vector<uint8_t> plain = NextRequest(24);  // eleven plaintext bytes: two blocks, C3 18
    ASSERT_EQ(plain.size(), 12u);
    // Both speeds are 16-bit and little-endian: the attack speed, 30, lies at offsets 8 and 9, the
    // magic speed, 45, at 10 and 11.
    EXPECT_EQ(plain, (std::vector<uint8_t>{0xC1, 0x0C, 0x0E, 0x00, 0x04, 0x03, 0x02, 0x01, 30, 0, 45, 0}));
    // Serial 0 on the first frame received also shows that the suppressed call above used up no
    // number. The cases below therefore continue from 1.
    EXPECT_EQ(wire.lastSerial, 0);

    // Bits 0 and 3 of the speed-effect flags lower both speeds by 20 (wrapping); bit 1 does not.
    struct Case {
        uint8_t flags;
        uint16_t attack;
        uint16_t magic;
        uint16_t sentAttack;
        uint16_t sentMagic;
    };
    // In the last case an attack speed of 5 less 20 is -15, which as an unsigned 16-bit value is
    // 65536 - 15 = 65521. The magic speed of 45 in the same frame drops normally to 25, so each
    // speed wraps on its own.
    const Case cases[] = {{0x08, 30, 45, 10, 25}, {0x01, 30, 45, 10, 25}, {0x02, 30, 45, 30, 45},
                          {0x08, 5, 45, 65521, 25}};
    int serial = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.flags));
        hero.effectFlag = k.flags;
        hero.attackSpeed = k.attack;
        hero.magicSpeed = k.magic;
        SendKeepAlive();
        plain = NextRequest(24);
        ASSERT_EQ(plain.size(), 12u);
        EXPECT_EQ(plain[8] | (plain[9] << 8), k.sentAttack);
        EXPECT_EQ(plain[10] | (plain[11] << 8), k.sentMagic);
        EXPECT_EQ(wire.lastSerial, serial++);
    }
}

// The machine identifier request fills 50 bytes: a four-byte header, 44 characters from offset 4,
// a terminating zero at offset 48 and one last byte, 3, at offset 49.
TEST_F(SessionWire, MachineIdAndConnectServerRequests) {
    SendRequestMachineId();
    std::vector<uint8_t> id = NextRequest(50);
    ASSERT_EQ(id.size(), 50u);
    EXPECT_EQ(id[1], 50);
    EXPECT_EQ(id[2], 0xF3);
    EXPECT_EQ(id[3], 0x09);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&id[4])), MakeMachineId());
    EXPECT_EQ(id[4 + 44], 0);
    EXPECT_EQ(id[49], 3);

    // The connect-server requests go plain and unchained.
    SendRequestServerList();
    // Read directly from the peer rather than through NextRequest, which undoes the wire encoding;
    // the bytes must match as they arrive. In the address request below, server code 0x0123
    // appears low byte first, as 23 01.
    EXPECT_EQ(wire.peer->Receive(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF4, 0x06}));
    SendRequestServerAddress(0x0123);
    EXPECT_EQ(wire.peer->Receive(6), (std::vector<uint8_t>{0xC1, 0x06, 0xF4, 0x03, 0x23, 0x01}));
}

// A game session in full swing: every value the session reset clears holds something.
void PlaySession(HeroAttributes& hero) {
    // Each value set here has a counterpart in ExpectSessionCleared and must differ from the value
    // expected there, or the check would prove nothing. When the session reset gains another
    // field, extend both functions. The windows used further down have to be started first, which
    // the SessionReset fixture does.
    g_PotionUseDelay = 10;
    g_PickupRequest = 7;
    g_iStrengthenValue = 3;
    g_bBattleSoccerActive = 1;
    g_iBuyPendingPrice = 1000;
    g_bItemMovePending = true;
    g_EventResult.state = 2;
    g_EventResult.firstName[0] = 'A';
    g_iEventTimerKind = 2;
    g_iEventTimerSeconds = 90;
    g_fCameraShift = 120.0f;
    // Any value but -1 would do: the cleared state of a selection is -1, not 0.
    g_SelectedNpc = g_SelectedOperate = g_SelectedCharacter = g_SelectedItem = g_SelectedTarget = 5;
    // The two options are set opposite to their reset values: the reset turns auto attack on and
    // the whisper sound off.
    GetNewUIOptionWindow()->SetAutoAttack(false);
    GetNewUIOptionWindow()->SetWhisperSound(true);
    g_FollowTarget = 9;
    g_iRepairMode = 1;
    g_RepairCursorState = 2;
    AddNoticeLine("a notice", 0);
    hero.effectFlag = 0x0B;
    hero.money = 5000;
    hero.storageMoney = 700;
    for (uint16_t& t : g_HeroSpeedEffectTime) t = 240;
    g_iEventNpcWindowKind = 4;
    std::strcpy(g_WhisperSenders[3], "whisperer");
    CreateMatchEvent(9);
    if (g_pCurrentMatch) g_pCurrentMatch->SetTimeLeft(300);
    g_iPartyCount = 3;
    g_iPartyRequestKey = 0x1234;
    g_csQuest.SetQuestState(2, 0xFF);
    g_DuelMgr.m_bDuelOn = true;
    CNewUISystem::GetInstance()->Show(50);
    CDirection::GetInstance()->m_fCameraHeight = 400.0f;
    CDirection::GetInstance()->m_ZedivezDirection.m_bDirected = true;
    ReplaceShopPriceEntry(*GetPersonalShopPrices(1), 204, 1000);
    ReplaceShopPriceEntry(*GetPersonalShopPrices(2), 210, 2000);
    GetNewUIHotKey()->SetLocked(true);
    GetNewUIMyShopInventory()->m_Title = "best prices";
    CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->AddFilterWord("spam");
    GetNewUIGuildInfoWindow()->GetNoticeListBox().AddText("meet at noon");
    GetNewUIGuildInfoWindow()->GetMemberListBox().AddText("Ann", 0, 1, 0);
    GetNewUIGuildInfoWindow()->GetUnionListBox().AddText(nullptr, "Eagles", 1);
}

// Checks the state that PlaySession filled. Not everything goes back to zero: selections, the
// follow target and the pickup request become -1, auto attack becomes true and the camera height
// becomes 100.
void ExpectSessionCleared(const HeroAttributes& hero) {
    EXPECT_EQ(g_PotionUseDelay, 0);
    EXPECT_EQ(g_PickupRequest, -1);
    EXPECT_EQ(g_iStrengthenValue, 0);
    EXPECT_EQ(g_bBattleSoccerActive, 0);
    EXPECT_EQ(g_iBuyPendingPrice, 0);
    EXPECT_FALSE(g_bItemMovePending);
    EXPECT_EQ(g_EventResult.state, 0);
    EXPECT_EQ(g_EventResult.firstName[0], 0);
    EXPECT_EQ(g_iEventTimerKind, 0);
    EXPECT_EQ(g_iEventTimerSeconds, 0);
    EXPECT_EQ(g_fCameraShift, 0.0f);
    for (int32_t selection : {g_SelectedNpc, g_SelectedOperate, g_SelectedCharacter, g_SelectedItem, g_SelectedTarget})
        EXPECT_EQ(selection, -1);
    EXPECT_TRUE(GetNewUIOptionWindow()->IsAutoAttack());
    EXPECT_FALSE(GetNewUIOptionWindow()->IsWhisperSound());
    EXPECT_EQ(g_FollowTarget, -1);
    EXPECT_EQ(g_iRepairMode, 0);
    EXPECT_EQ(g_RepairCursorState, 0);
    for (const NoticeLine& line : g_NoticeLines) EXPECT_STREQ(line.text, "");
    EXPECT_EQ(hero.effectFlag, 0);
    EXPECT_EQ(hero.money, 0);
    EXPECT_EQ(hero.storageMoney, 0);
    for (uint16_t t : g_HeroSpeedEffectTime) EXPECT_EQ(t, 0);
    EXPECT_EQ(g_iEventNpcWindowKind, 0);
    EXPECT_STREQ(g_WhisperSenders[3], "");
    // A fatal assertion in a helper leaves only the helper. If the match is missing, the checks
    // below are skipped and the calling test still carries on.
    ASSERT_NE(g_pCurrentMatch, nullptr);
    EXPECT_EQ(g_pCurrentMatch->GetTimeLeft(), -1);  // the match starts over: nothing known of it
    EXPECT_EQ(g_iPartyCount, 0);
    EXPECT_EQ(g_iPartyRequestKey, 0);
    EXPECT_EQ(g_csQuest.GetCurrentQuestIndex(), 0);
    EXPECT_EQ(g_csQuest.GetQuestState(2), 0);
    EXPECT_FALSE(g_DuelMgr.m_bDuelOn);
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(50));
    EXPECT_EQ(CDirection::GetInstance()->m_fCameraHeight, 100.0f);
    EXPECT_FALSE(CDirection::GetInstance()->m_ZedivezDirection.m_bDirected);
    EXPECT_FALSE(GetPersonalShopPrices(1)->Find(204, nullptr));
    EXPECT_FALSE(GetPersonalShopPrices(2)->Find(210, nullptr));
    EXPECT_FALSE(GetNewUIHotKey()->IsLocked());
    EXPECT_EQ(GetNewUIMyShopInventory()->GetTitle(), "");
    EXPECT_FALSE(CNewUISystem::GetInstance()->GetNewUIChatLogWindow()->IsFilteredName("spammer"));
    EXPECT_EQ(GetNewUIGuildInfoWindow()->GetNoticeListBox().GetRowCount(), 0);
    EXPECT_EQ(GetNewUIGuildInfoWindow()->GetMemberListBox().GetRowCount(), 0);
    EXPECT_EQ(GetNewUIGuildInfoWindow()->GetUnionListBox().GetUnionCount(), 0);
}

// Adds a started window system to the wire and hero of SessionWire, since the session reset also
// reaches into windows and their lists.
class SessionReset : public SessionWire {
protected:
    void SetUp() override {
        SessionWire::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be tested for here before the windows are started.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_Windows.Start());
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the windows stop while the hero pointer is
        // still set, and the base class clears it last. GoogleTest calls TearDown after a failed
        // SetUp too, so Stop may run without a successful Start.
        m_Windows.Stop();
        g_SMServer.Reset();
        g_iLoginState = 0;
        g_iSceneState = 1;
        g_iSceneStep = 0;
        SessionWire::TearDown();
    }
    test_support::StartedWindowSystem m_Windows;
};

// Feeds the server's log-out answer, result 1, to the dispatcher and reads the two requests in the
// order sent: first the character list, then the three-byte NPC close that comes from the session
// reset.
TEST_F(SessionReset, LogOutToTheCharacterListClearsTheSessionThenClosesTheNpc) {
    PlaySession(hero);
    g_iSceneState = 5;
    g_iLoginState = 2;
    const uint8_t logOut[] = {0xC1, 0x05, 0xF1, 0x02, 0x01};
    EXPECT_TRUE(DispatchGamePacket(0xF1, logOut, sizeof(logOut), false));
    EXPECT_EQ(g_iSceneState, 4);
    // The character list is asked for before the session is cleared.
    const std::vector<uint8_t> list = wire.Next(5);
    // Guards the iterator arithmetic on the next line, which would run past the end of a short
    // frame. Only the first four bytes are compared.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(std::vector<uint8_t>(list.begin(), list.begin() + 4), (std::vector<uint8_t>{0xC1, 5, 0xF3, 0x00}));
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 3, 0x31}));
    ExpectSessionCleared(hero);
}

// Only the log-out back to the server list forgets the map-server target; to the character list, and
// for a result without a road, it is kept.
TEST_F(SessionReset, OnlyTheLogOutToTheServerListForgetsTheMapServerTarget) {
    for (uint8_t result : {1, 3, 2}) {
        SCOPED_TRACE(int(result));
        uint8_t target[MAP_SERVER_TARGET_SIZE] = {'1', '2', '7', '.', '0', '.', '0', '.', '5'};
        target[16] = 0x73;
        target[17] = 0xDA;
        // The previous round left the login state at 2, so it has to return to 0 before a new
        // target is set. Setting the target again each round keeps the three results independent
        // of each other.
        g_iLoginState = 0;
        g_SMServer.SetTarget(target);  // before the login: no connect
        g_iSceneState = 5;
        g_iLoginState = 2;
        const uint8_t logOut[] = {0xC1, 0x05, 0xF1, 0x02, result};
        EXPECT_TRUE(DispatchGamePacket(0xF1, logOut, sizeof(logOut), false));
        // Result 2 is the server list: the target is gone and the port reads 0. For 1 and 3 the
        // port is still 55923, from the bytes 73 DA read low byte first as 0xDA73.
        EXPECT_EQ(g_SMServer.IsTargetSet(), result != 2);
        EXPECT_EQ(g_SMServer.GetTargetPort(), result != 2 ? 55923 : 0);
    }
}

// The NPC close is sent by the session reset, so its arrival ahead of the 101-byte join request
// shows that the reset ran first.
TEST_F(SessionReset, MapServerChangeClearsTheSessionBeforeTheJoinRequest) {
    PlaySession(hero);
    uint8_t target[MAP_SERVER_TARGET_SIZE] = {'1', '2', '7', '.', '0', '.', '0', '.', '5'};
    target[16] = 0x73;
    target[17] = 0xDA;  // port 55923
    g_SMServer.SetTarget(target);  // before the login: no connect
    g_SMServer.SetCharacterName("Traveller");
    g_iLoginState = 2;
    g_SMServer.SendJoinMapServer();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 3, 0x31}));
    const std::vector<uint8_t> join = wire.Next(101);
    ASSERT_GE(join.size(), 4u);
    EXPECT_EQ(join[2], 0xB1);
    EXPECT_EQ(join[3], 0x01);
    ExpectSessionCleared(hero);
}

TEST_F(SessionReset, StepsBeforeTheNpcCloseRunBeforeItAndTheOthersAfter) {
    // Both steps of the subsystems run around the one request the network core sends itself, the
    // close of the NPC function; neither step sends anything.
    PlaySession(hero);
    // Called directly, without a log-out or server change around it, so the wire carries the NPC
    // close alone; the character list request seen after a log-out is not part of the reset.
    ResetGameSession();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_TRUE(wire.Quiet());
    ExpectSessionCleared(hero);
}

}  // namespace
