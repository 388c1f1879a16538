// The road into the world waits for each answer: every request on it starts its wait, its answer ends it,
// and a wait without answer ends in the connection-lost message, except while the reconnection keeper runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/reconnect_manager.h"
#include "app/server_answer_watch.h"
#include "core/scene_state.h"
#include "net/answer_wait.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "net/net_test_support.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "receive/connection_handlers.h"
#include "receive/hero_handlers.h"
#include "support/display.h"
#include "ui/login/char_make_win.h"
#include "ui/login/delete_code_input.h"
#include "ui/login/login_win.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"

namespace {

// Drives the client's real request and receive functions against loopback peers while a hand-moved
// clock stands in for waiting. A request sets the current answer wait, a handler ends or replaces
// it, and WatchServerAnswer, called by the tests as a frame would, compares the wait with the
// clock and decides whether the connection is lost. Scene state, clock, socket, message box and
// reconnection keeper are shared by the whole process, so the fixture puts each into a known state
// before a test and back after it.
class ServerAnswerWatch : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedScene = g_iSceneState;
        m_SavedStep = g_iSceneStep;
        m_SavedLogin = g_iLoginState;
        g_iSceneState = 2;
        g_iSceneStep = 0;
        g_iLoginState = 0;
        // From here time moves only through ManualClockAdvance, so a test can stop one millisecond
        // short of a timeout and then step exactly onto it.
        platform::UseManualClock(700000);
        platform::ResetMessageQueue();
        // The keeper is a singleton, and a running one changes what WatchServerAnswer does with an
        // overdue wait, so each test starts with it idle.
        CReconnectManager::GetInstance()->SetState(CReconnectManager::STATE_IDLE, 0, 0, 0);
        GetUIMng().CloseMsgWin();
    }
    // The world test ends with the keeper still reconnecting and a live socket, so both are reset
    // here along with the clock, or the next test would inherit them.
    void TearDown() override {
        g_SocketClient.Close();
        GetUIMng().CloseMsgWin();
        CReconnectManager::GetInstance()->SetState(CReconnectManager::STATE_IDLE, 0, 0, 0);
        platform::ResetClockHooks();
        platform::ResetMessageQueue();
        platform::DestroyMainWindow();
        g_iSceneState = m_SavedScene;
        g_iSceneStep = m_SavedStep;
        g_iLoginState = m_SavedLogin;
    }
    int m_SavedScene = 0, m_SavedStep = 0, m_SavedLogin = 0;
};

// The steps form one chain, each relying on the connection and state the one before it left, so
// they can be neither reordered nor run alone.
TEST_F(ServerAnswerWatch, EachRequestOnTheRoadWaitsAndItsAnswerEndsTheWait) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    nettest::LoopbackPeer connectServer(nettest::TestHost(61)), gameServer(nettest::TestHost(62));
    ASSERT_TRUE(connectServer.Listening() && gameServer.Listening());

    // The connect server's answer naming the game server: address from byte 4, port at byte 20.
    std::vector<uint8_t> serverConnect(22, 0);
    serverConnect[0] = 0xC1;
    serverConnect[1] = 22;
    serverConnect[2] = 0xF4;
    serverConnect[3] = 0x03;
    // The copy leaves out the terminator. A dotted IPv4 address has at most 15 characters, so in
    // the 16 zeroed bytes from 4 to 19 a zero still follows it.
    std::memcpy(&serverConnect[4], gameServer.Host(), std::strlen(gameServer.Host()));
    // The port goes low byte first: 55901, which is 0xDA5D, would be stored as 5D DA.
    serverConnect[20] = static_cast<uint8_t>(gameServer.Port());
    serverConnect[21] = static_cast<uint8_t>(gameServer.Port() >> 8);
    const uint8_t hello[] = {0xC1, 0x04, 0xF4, 0x05};
    // A list with no servers: the length 7 covers just the header and the two count bytes. It
    // still counts as the answer and ends the wait.
    const uint8_t list[] = {0xC2, 0x00, 0x07, 0xF4, 0x06, 0x00, 0x00};
    const uint8_t join[] = {0xC1, 12, 0xF1, 0x00, 0x01, 0x01, 0x23, 0, 0, 0, 0, 0};
    const uint8_t login[] = {0xC1, 0x05, 0xF1, 0x01, 0x01};
    const uint8_t characters[] = {0xC1, 0x08, 0xF3, 0x00, 0x00, 0x00, 0x00, 0x00};
    const uint8_t refused[] = {0xC1, 0x05, 0xF3, 0x01, 0x00};   // the name is taken
    // Like the refused creation above, this is an answer that says no. The wait asks only whether
    // the server answered, not whether the request succeeded.
    const uint8_t wrongCode[] = {0xC1, 0x05, 0xF3, 0x02, 0x03};

    // The wait in the last field is the one expected right after the step has run, not the one it
    // started with.
    struct Step {
        const char* what;
        std::function<void()> run;
        AnswerWait after;
    };
    // Some answers lead straight to the next wait: the hello ends the greeting's wait and asks for
    // the list, and the server address opens a new connection that waits for its own greeting.
    // ANSWER_NONE is expected only where the next move is the player's.
    const Step road[] = {
        {"connect to the connect server", [&] { ASSERT_TRUE(ConnectToServer(connectServer.Host(), connectServer.Port())); },
         ANSWER_GREETING},
        {"its hello asks for the list", [&] { ReceiveServerHello(hello); }, ANSWER_SERVER_LIST},
        {"the list", [&] { ReceiveServerList(list); }, ANSWER_NONE},
        {"a server chosen", [&] { SendRequestServerAddress(3); }, ANSWER_SERVER_ADDRESS},
        {"its address connects to the game server", [&] { ReceiveServerConnect(serverConnect.data()); },
         ANSWER_GREETING},
        {"the game server's join answer", [&] { ReceiveJoinServer(join); }, ANSWER_NONE},
        {"the login", [&] { SendRequestLogIn("account", "password"); }, ANSWER_LOGIN},
        {"its answer", [&] { ReceiveLoginResult(login); }, ANSWER_NONE},
        {"the character list asked for", [&] { SendRequestCharacterList(); }, ANSWER_CHARACTER_LIST},
        {"the list", [&] { ReceiveCharacterList(characters); }, ANSWER_NONE},
        {"a character to create", [&] { SendRequestCreateCharacter("Rowan", 1); }, ANSWER_CHARACTER_CREATION},
        {"the creation's answer", [&] { ReceiveCreateCharacter(refused); }, ANSWER_NONE},
        {"a character to delete", [&] { RequestDeleteCharacter(); }, ANSWER_CHARACTER_DELETION},
        {"the deletion's answer", [&] { ReceiveDeleteCharacter(wrongCode); }, ANSWER_NONE},
        {"a character chosen", [&] { SendRequestJoinWithName("Rowan"); }, ANSWER_WORLD_ENTRY},
    };
    for (const Step& step : road) {
        SCOPED_TRACE(step.what);
        // An ASSERT inside one of the lambdas leaves only that lambda, so the wait below is
        // compared even when the connection failed.
        step.run();
        // The names are compared instead of the enum values so that a failure prints readable
        // words; the std::string makes it a comparison of text, not of pointers.
        EXPECT_EQ(AnswerWaitName(GetAnswerWait()), std::string(AnswerWaitName(step.after)));
    }
    // The last step left the world entry unanswered; closing the socket has to drop that wait as
    // well, or it would later run out against a connection that is gone.
    g_SocketClient.Close();
    EXPECT_EQ(GetAnswerWait(), ANSWER_NONE);
}

TEST_F(ServerAnswerWatch, ASilentServerEndsInTheConnectionLostMessageAfterTheWait) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    nettest::LoopbackPeer silent(nettest::TestHost(63));
    ASSERT_TRUE(silent.Listening());
    ASSERT_TRUE(ConnectToServer(silent.Host(), silent.Port()));
    // Accepting gives the test the server's end of the connection, on which it can later see the
    // client hang up.
    ASSERT_TRUE(silent.Accept());
    // The wait began when the connection was made and the clock has not moved since, so this is
    // the last millisecond at which it must still hold. The single millisecond added below reaches
    // the limit, which already counts as too late.
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS - 1);
    WatchServerAnswer();
    EXPECT_NE(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
    platform::ManualClockAdvance(1);
    WatchServerAnswer();
    EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 112);
    EXPECT_TRUE(silent.PeerClosed());
}

TEST_F(ServerAnswerWatch, WhileReconnectingTheKeepersOwnTimeOutsRule) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    nettest::LoopbackPeer silent(nettest::TestHost(64));
    ASSERT_TRUE(silent.Listening());
    ASSERT_TRUE(ConnectToServer(silent.Host(), silent.Port()));
    ASSERT_TRUE(silent.Accept());
    // The keeper is started after the connection is made, so a greeting wait is already running
    // when it takes over.
    CReconnectManager::GetInstance()->SetState(CReconnectManager::STATE_RECONNECTING,
                                               CReconnectManager::STAGE_LOGIN, 10000, 30000);
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS);
    WatchServerAnswer();
    // The overdue wait is forgotten, not acted on: the socket stays open and no box appears, which
    // leaves the decision to the keeper.
    EXPECT_EQ(GetAnswerWait(), ANSWER_NONE);
    EXPECT_NE(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
}

// In the world nothing is waited for, yet a server that says nothing for as long as an answer is
// waited for is taken as lost: the connection drops without the login box and the reconnection runs,
// back to the same server. Each frame from it restarts the count; before the world it does not run.
TEST_F(ServerAnswerWatch, AServerSilentInTheWorldIsTakenAsLostAndReconnected) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    nettest::TestLog log("silent_world.log");
    nettest::LoopbackPeer server(nettest::TestHost(65), RECONNECT_PORT_LOW + 6);
    ASSERT_TRUE(server.Listening());
    ASSERT_TRUE(ConnectToServer(server.Host(), server.Port()));
    ASSERT_TRUE(server.Accept());
    ForgetAnswerWait();  // the road's answers came
    WatchServerAnswer();
    // Twice the timeout passes with no wait set and the scene not yet the world, so neither the
    // answer wait nor the world's silence count may close the socket.
    platform::ManualClockAdvance(2 * ANSWER_WAIT_TIMEOUT_MS);  // a long stay in the character scene
    WatchServerAnswer();
    ASSERT_NE(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);

    // Scene state 5 is what turns the silence count on.
    g_iSceneState = 5;
    const uint8_t frame[] = {0xC1, 0x03, 0x71};
    // With T for the timeout, the rows run on one clock. The frame in the third row clears the
    // first ask. The next ask is followed by T/2, a second ask by T/2 - 1, and the last row adds
    // 1, which makes T since the first of the two. Had the second ask restarted the count, only
    // T/2 would have passed and the socket would still be open.
    struct Step {
        bool ask;  // a ping goes out first
        uint32_t advance;
        bool frameArrives;
        bool open;
    } steps[] = {{false, 3 * ANSWER_WAIT_TIMEOUT_MS, false, true},  // silence with nothing asked is no fault
                 {true, ANSWER_WAIT_TIMEOUT_MS - 1, false, true},
                 {false, 0, true, true},  // the last word before the silence
                 {true, ANSWER_WAIT_TIMEOUT_MS / 2, false, true},
                 {true, ANSWER_WAIT_TIMEOUT_MS / 2 - 1, false, true},  // counted from the first unanswered ask
                 {false, 1, false, false}};
    for (const Step& step : steps) {
        // The ask is noted before the clock moves, so the row's whole advance counts towards the
        // silence.
        if (step.ask) NoteServerAsked();
        platform::ManualClockAdvance(step.advance);
        if (step.frameArrives) {
            // The bytes are put straight into the client's receive buffer, so the result does not
            // depend on when the loopback delivers them. The frame still has to be processed
            // before the watch runs, as the row expects it to have been heard.
            ASSERT_EQ(g_SocketClient.ReceiveBytes(frame, sizeof frame), 3);
            ProcessReceivedPackets(0);
        }
        WatchServerAnswer();
        EXPECT_EQ(g_SocketClient.GetSocket() != platform::INVALID_SOCKET_HANDLE, step.open);
    }
    EXPECT_TRUE(server.PeerClosed());
    EXPECT_TRUE(log.Contains("[No Answer] nothing from the server in the world in 20 s. "));
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
    CReconnectManager* reconnect = CReconnectManager::GetInstance();
    EXPECT_EQ(reconnect->GetState(), CReconnectManager::STATE_RECONNECTING);
    EXPECT_EQ(reconnect->GetStage(), CReconnectManager::STAGE_CONNECT);

    // The first attempt is due one interval after the loss. Update then connects, and the listener
    // that held the old connection accepts the new one, which shows that the keeper went back to
    // the same server.
    platform::ManualClockAdvance(reconnect->GetInterval());
    reconnect->Update();
    EXPECT_TRUE(server.Accept());
    EXPECT_EQ(reconnect->GetStage(), CReconnectManager::STAGE_LOGIN);
}

// A list that announces more servers than the frame holds is dropped as a whole with a line: the groups
// shown stay as they were and the wait for a list goes on, so a broken answer ends as no answer does.
TEST_F(ServerAnswerWatch, AListAnnouncingMoreServersThanItHoldsIsDroppedAndTheShownGroupsStay) {
    SKIP_WITHOUT_DISPLAY();
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    nettest::TestLog log("short_server_list.log");
    CServerListManager* servers = GetServerListManager();
    // The groups must be described before a list arrives, so that the servers in it find the
    // groups they belong to.
    for (uint16_t group : {3000, 3001}) {
        ServerGroupDescription d = {};
        std::snprintf(d.name, sizeof d.name, "Group%u", group);
        d.order = static_cast<uint8_t>(group - 2990);
        servers->AddGroupDescription(group, d);
    }
    nettest::LoopbackPeer server(nettest::TestHost(66));
    ASSERT_TRUE(server.Listening());
    ASSERT_TRUE(ConnectToServer(server.Host(), server.Port()));
    ASSERT_TRUE(server.Accept());
    const uint8_t hello[] = {0xC1, 0x04, 0xF4, 0x05};
    // Servers 60000 and 60021: groups 3000 and 3001.
    const uint8_t whole[] = {0xC2, 0x00, 0x0F, 0xF4, 0x06, 0x00, 0x02, 0x60, 0xEA, 10, 0, 0x75, 0xEA, 20, 0};
    // A sound list comes first so that there is something to keep. Its length 15 is 7 bytes of
    // header and count plus two entries of 4, and each entry starts with the server number low
    // byte first: 60 EA is 0xEA60, or 60000.
    ReceiveServerHello(hello);
    ReceiveServerList(whole);
    ASSERT_EQ(servers->GetGroupCount(), 2);
    ASSERT_EQ(GetAnswerWait(), ANSWER_NONE);

    // Rows shorter than 15 bytes are filled up with zeros, so the handler has to take the size
    // from the frame's own length: 11 - 7 leaves 4 bytes, one entry, whatever follows in the
    // array.
    const uint8_t shortLists[][15] = {
        {0xC2, 0x00, 0x0B, 0xF4, 0x06, 0x00, 0x02, 0x60, 0xEA, 10, 0},  // two announced, one held
        {0xC2, 0x00, 0x07, 0xF4, 0x06, 0x01, 0x00},                     // 256 announced, none held
    };
    for (const auto& list : shortLists) {
        // The count is sent high byte first, so 01 00 means 256, and a reader taking only the low
        // byte would see an empty but valid list.
        SCOPED_TRACE(list[6] + 256 * list[5]);
        ReceiveServerHello(hello);  // the list asked for again
        ReceiveServerList(list);
        EXPECT_EQ(servers->GetGroupCount(), 2);
        EXPECT_EQ(servers->GetListCount(), 2);
        // A dropped list is no answer, so the wait goes on and can still run out.
        EXPECT_EQ(GetAnswerWait(), ANSWER_SERVER_LIST);
    }
    EXPECT_TRUE(log.Contains("[ReceiveServerList] 2 servers announced, 1 held: list dropped"));
    EXPECT_TRUE(log.Contains("[ReceiveServerList] 256 servers announced, 0 held: list dropped"));
    const std::string text = log.Text();
    // Finding the text at the same place from the front and from the back means it does not occur
    // twice: neither short list was reported as a success after the whole one.
    EXPECT_EQ(text.find("Success Receive Server List."), text.rfind("Success Receive Server List."));
    // The list manager outlives the test, so the groups are taken out of it again.
    servers->ClearGroups();
}

}  // namespace
