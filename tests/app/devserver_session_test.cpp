// End to end over real TCP: the client's own connection code against the dev server process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/keep_alive.h"
#include "net/packet_builder.h"
#include "server_list_support.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "platform/window.h"
#include "support/devserver_process.h"
#include "support/display.h"
#include "support/test_files.h"
#include "ui/login/server_list_manager.h"

namespace {

const std::string kHost = nettest::TestHost(9);
const uint16_t kConnectPort = 44409;
const uint16_t kGamePort = 55909;  // a transform port

using test_support::DataRows;
using test_support::ReadWholeFile;

TEST(DevServerSession, ConnectServerToGameServerToKeepAlive) {
    SKIP_WITHOUT_DISPLAY();  // the client window
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_session_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));

    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();

    // The client as start-up leaves it: log, keys, client info, window, stream transform.
    nettest::TestLog log("devserver_session_" + std::to_string(getpid()) + "/VaskError.log");
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(LoadClientInfo((dir + "/Data/Local/Main.bmd").c_str()));
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    g_SocketClient.InitStreamTransform();
    HeroAttributes hero;
    std::memset(&hero, 0, sizeof(hero));
    hero.attackSpeed = 12;
    g_HeroAttributes = &hero;
    platform::ResetMessageQueue();
    g_iSceneState = 2;  // login and server selection
    g_iSceneStep = 0;
    g_iLoginState = 0;
    GetServerListManager()->ClearGroups();
    ASSERT_TRUE(nettest::LoadGroupDescriptions(dir));

    // Hello → the list request goes out on its own → the list fills the manager.
    ASSERT_TRUE(ConnectToServer(kHost.c_str(), kConnectPort));
    ASSERT_TRUE(test_support::PumpClientUntil([] { return GetServerListManager()->GetGroupCount() > 0; }));

    // The player's choice (the server selection window's request) → the game server's address.
    CServerGroup* group = nullptr;
    GetServerListManager()->ResetGroupIterator();
    ASSERT_TRUE(GetServerListManager()->NextGroup(&group));
    ASSERT_NE(group->FindServerByPosition(0), nullptr);
    SendRequestServerAddress(static_cast<uint16_t>(group->FindServerByPosition(0)->m_iCode));
    // Join answer (C3), then after the machine identifier the server time (C3) and a notice (C4).
    ASSERT_TRUE(test_support::PumpClientUntil([] { return g_iSceneStep == 2 && g_byPacketSerialRecv == 3; }))
        << "step " << g_iSceneStep << " serial " << int(g_byPacketSerialRecv) << "\n" << server.Log();
    EXPECT_TRUE(g_bGameServerConnected);
    EXPECT_EQ(g_HeroKey, 0x1234);
    EXPECT_LT(std::llabs(g_ClientInfo.m_iServerTimeOffset), 5);

    SendKeepAlive();
    ASSERT_TRUE(test_support::PumpClientUntil([&] { return server.Log().find("gs C3 0E") != std::string::npos; }));

    // A request in the login request's layout: its password field never reaches the log.
    CStreamPacketEngine login;
    login.Init(0xC1, 0xF1);
    login.AddByte(0x01);
    const char account[10] = "tester";
    const char password[20] = "hunter2";
    login.AddData(account, sizeof(account), true);
    login.AddData(password, sizeof(password), true);
    login.AddZeros(25);
    login.Send(true, false);
    ASSERT_TRUE(test_support::PumpClientUntil([&] { return server.Log().find("gs C3 F1 01") != std::string::npos; }));
    // The party join request carries a password too, behind the leader's name and a flag.
    CStreamPacketEngine join;
    join.Init(0xC1, 0xFF);
    join.AddByte(0x05);
    const char leader[11] = "leader";
    join.AddData(leader, sizeof(leader), true);
    join.AddByte(1);
    join.AddData(password, sizeof(password), true);
    join.Send(false, false);
    ASSERT_TRUE(test_support::PumpClientUntil([&] { return server.Log().find("gs C1 FF") != std::string::npos; }));
    g_SocketClient.Close();
    EXPECT_EQ(server.Stop(), 0);

    // Every request, in order, as the client sent it.
    std::vector<std::string> requests = DataRows(server.Log());
    ASSERT_EQ(requests.size(), 6u) << server.Log();
    EXPECT_EQ(requests[0], "cs C1 F4 06 []");
    EXPECT_EQ(requests[1], "cs C1 F4 03 [00 00]");
    EXPECT_EQ(requests[2].rfind("gs C1 F3 09 [", 0), 0u) << requests[2];
    EXPECT_NE(requests[2].find(" 00 03]"), std::string::npos);
    EXPECT_EQ(requests[3].rfind("gs C3 0E -- [00 ", 0), 0u) << requests[3];
    EXPECT_NE(requests[3].find(" 0C 00 00 00]"), std::string::npos);  // attack 12, magic 0
    EXPECT_EQ(requests[4].rfind("gs C3 F1 01 [74 65 73 74 65 72 00 00 00 00 **", 0), 0u) << requests[4];
    EXPECT_EQ(requests[4].find("68 75 6E"), std::string::npos);  // "hun"
    EXPECT_NE(requests[5].find(" 00 01 ** **"), std::string::npos) << requests[5];
    EXPECT_EQ(requests[5].find("68 75 6E"), std::string::npos);

    const std::string client = log.Text();
    const std::string line = "[Connect to Server] ip address = " + kHost + ", port = ";
    const size_t first = client.find(line + "44409\r\n");
    const size_t second = client.find(line + "55909\r\n");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(client.find("Decrypt error"), std::string::npos);
    EXPECT_EQ(client.find("Strange packet"), std::string::npos);
    EXPECT_EQ(client.find("Failed to connect"), std::string::npos);

    g_HeroAttributes = nullptr;
    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    platform::DestroyMainWindow();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
