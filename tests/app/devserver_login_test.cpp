// The login road against the dev server process: the list of several game servers (open, full, closed), the choice and the
// reconnect to the chosen server's port, the join answer, and the login results of the sample accounts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "server_list_support.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/packet_builder.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "platform/window.h"
#include "support/devserver_process.h"
#include "support/display.h"
#include "support/test_files.h"
#include "ui/login/login_win.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

const std::string kHost = nettest::TestHost(12);
const uint16_t kConnectPort = 44412;
const uint16_t kGamePort = 55948;  // the servers take 55948, 55949, 55950: the range wraps after it

std::vector<std::string> RowsFrom(const std::string& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& r : test_support::DataRows(log))
        if (r.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
}

int BodyBytes(const std::string& row) {
    const size_t open = row.find('['), close = row.find(']');
    if (open == std::string::npos || close == std::string::npos || close == open + 1) return 0;
    return static_cast<int>((close - open) / 3);
}

TEST(DevServerLogin, TheListTheChoiceTheJoinAndTheLoginResultsOfTheSampleAccounts) {
    SKIP_WITHOUT_DISPLAY();  // the client window
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_login_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();

    nettest::TestLog log("devserver_login_" + std::to_string(getpid()) + "/VaskError.log");
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(LoadClientInfo((dir + "/Data/Local/Main.bmd").c_str()));
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    g_SocketClient.InitStreamTransform();
    HeroAttributes hero;
    std::memset(&hero, 0, sizeof(hero));
    g_HeroAttributes = &hero;
    platform::ResetMessageQueue();
    g_iSceneState = 2;
    g_iSceneStep = 0;
    g_iLoginState = 0;
    CServerListManager* list = GetServerListManager();
    list->ClearGroups();
    ASSERT_TRUE(nettest::LoadGroupDescriptions(dir));

    // Hello → list request → the list: two groups of two servers, each open one on a port of its own.
    ASSERT_TRUE(ConnectToServer(kHost.c_str(), kConnectPort));
    ASSERT_TRUE(test_support::PumpClientUntil([&] { return list->GetGroupCount() > 0; })) << server.Log();
    EXPECT_EQ(list->GetListCount(), 5);
    ASSERT_EQ(list->GetGroupCount(), 3);
    CServerGroup *first = nullptr, *second = nullptr, *third = nullptr;
    list->ResetGroupIterator();
    list->NextGroup(&first);
    list->NextGroup(&second);
    list->NextGroup(&third);
    ASSERT_EQ(first->GetServerCount(), 2);
    ASSERT_EQ(second->GetServerCount(), 2);
    ASSERT_EQ(third->GetServerCount(), 1);
    EXPECT_LT(first->FindServerByPosition(1)->m_iLoad, 100);
    EXPECT_GE(second->FindServerByPosition(1)->m_iLoad, 100);  // a full one
    EXPECT_GE(third->FindServerByPosition(0)->m_iLoad, 128);   // a closed one
    const std::string devLog = server.Log();
    EXPECT_NE(devLog.find(kHost + ":55948"), std::string::npos);
    EXPECT_NE(devLog.find(kHost + ":55949"), std::string::npos);
    EXPECT_NE(devLog.find(kHost + ":55950"), std::string::npos);

    // The second server of the first group: its address, the reconnect to its port, the join answer.
    g_TextTable.AddText(481, "Connected to %s:%d.");
    GetNewUISystemLogWindow()->ClearAllLines();
    const CServerInfo* chosen = first->FindServerByPosition(1);
    SendRequestServerAddress(static_cast<uint16_t>(chosen->m_iCode));
    ASSERT_TRUE(test_support::PumpClientUntil([] { return g_iSceneStep == 2; })) << server.Log();
    EXPECT_TRUE(log.Contains("[Connect to Server] ip address = " + kHost + ", port = 55949\r\n"));
    EXPECT_TRUE(GetUIMng().m_LoginWin.IsShow());
    ASSERT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->text, "Connected to " + kHost + ":55949.");
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 3);

    // Results by account and password; every one leaves the login state for another try.
    struct Case {
        const char* account;
        const char* password;
        int step;
        int kind;
        const char* logged;
    };
    const Case cases[] = {
        {"wren", "not-the-password", 19, 21, "login \"wren\": wrong password"},
        {"nobody", "tidal9moss", 19, 22, "login \"nobody\": unknown account"},
        {"wren", "tidal9moss", 20, 0, "login \"wren\": accepted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        GetUIMng().CloseMsgWin();
        g_iSceneStep = 2;
        SendRequestLogIn(c.account, c.password);
        ASSERT_TRUE(test_support::PumpClientUntil([&] { return server.Log().find(c.logged) != std::string::npos; }))
            << server.Log();
        ASSERT_TRUE(test_support::PumpClientUntil([&] { return g_iSceneStep != 19 || GetUIMng().GetMsgWinKind() != 0; }));
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), c.kind);
        if (c.kind == 0) { EXPECT_EQ(g_iSceneStep, 20); }
    }
    EXPECT_EQ(g_iLoginState, 2);
    // The same account from a second connection while the first is logged in.
    {
        CClientSocket second;
        ASSERT_TRUE(second.Create(1, true));
        second.InitStreamTransform();
        ASSERT_EQ(second.Connect(kHost.c_str(), 55949, WM_GAME_SOCKET), 1);
        ASSERT_TRUE(test_support::PumpClientUntil([&] { return server.Log().find("gs: connection from", server.Log().find("accepted")) != std::string::npos; }));
        const uint8_t serial = g_byPacketSerialSend;
        g_pSocketClient = &second;
        g_byPacketSerialSend = 0;
        // A login carries the client's tick: one of the same millisecond as the accepted one would be
        // refused as its replay, not as a second connection of the account.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        SendRequestLogIn("wren", "tidal9moss");
        second.FlushSendBuffer();
        g_pSocketClient = &g_SocketClient;
        g_byPacketSerialSend = serial;
        EXPECT_TRUE(test_support::PumpClientUntil(
            [&] { return server.Log().find("login \"wren\": already connected") != std::string::npos; }))
            << server.Log();
        second.Close();
    }
    // A client of another version is refused as such.
    const uint8_t savedVersion = g_ClientInfo.m_byVersion[0];
    g_ClientInfo.m_byVersion[0] ^= 1;
    GetUIMng().CloseMsgWin();
    SendRequestLogIn("oakley", "ember4pine");
    ASSERT_TRUE(test_support::PumpClientUntil([] { return GetUIMng().GetMsgWinKind() != 0; })) << server.Log();
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 26);
    EXPECT_TRUE(server.Log().find("login \"oakley\": version or serial mismatch") != std::string::npos);
    g_ClientInfo.m_byVersion[0] = savedVersion;
    g_SocketClient.Close();
    EXPECT_EQ(server.Stop(), 0);

    // What the server received, in order, and that no password reached its log.
    const std::string all = server.Log();
    const std::vector<std::string> cs = RowsFrom(all, "cs ");
    ASSERT_EQ(cs.size(), 2u) << all;
    EXPECT_EQ(cs[0], "cs C1 F4 06 []");
    EXPECT_EQ(cs[1], "cs C1 F4 03 [01 00]");
    const std::vector<std::string> gs = RowsFrom(all, "gs ");
    ASSERT_GE(gs.size(), 5u) << all;
    EXPECT_EQ(gs[0].rfind("gs C1 F3 09 [", 0), 0u);  // right after the join answer
    EXPECT_EQ(BodyBytes(gs[0]), 50 - 4);
    const std::vector<std::string> logins = RowsFrom(all, "gs C3 F1 01 [");
    ASSERT_EQ(logins.size(), 5u) << all;
    for (const std::string& row : logins) EXPECT_EQ(BodyBytes(row), 59 - 4) << row;
    // The account field arrives scrambled: "wren" is not in it as it stands.
    EXPECT_EQ(logins[0].rfind("gs C3 F1 01 [77 72 65 6E", 0), std::string::npos);
    for (const char* secret : {"tidal9moss", "ember4pine", "not-the-password"}) EXPECT_EQ(all.find(secret), std::string::npos);
    EXPECT_EQ(log.Text().find("tidal9moss"), std::string::npos);

    GetUIMng().CloseMsgWin();
    GetNewUISystemLogWindow()->ClearAllLines();
    g_TextTable.Clear();
    list->ClearGroups();
    g_iLoginState = 0;
    g_iSceneStep = 0;
    g_iSceneState = 1;
    g_HeroAttributes = nullptr;
    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    platform::DestroyMainWindow();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
