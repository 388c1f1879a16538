// Logging out from the game menu against the dev server: Esc opens the menu, a click on a leaving
// choice sends the log-out, and the server's answer takes the client to the scene the kind names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "devserver_run_folder.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/net_test_support.h"
#include "platform/window.h"
#include "app/server_list_support.h"
#include "support/devserver_process.h"
#include "support/display.h"
#include "support/test_files.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/login/server_list_manager.h"
#include "ui/windows/hud/hot_key_window.h"

namespace {

const std::string kHost = nettest::TestHost(23);
const uint16_t kConnectPort = 44423;
const uint16_t kGamePort = 55923;

using test_support::PumpClient;
using test_support::PumpClientUntil;

class GameMenuLogOut : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        // Set up first: TearDown gives back what the framework's SetUp saved, after a skip too.
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        SKIP_WITHOUT_DISPLAY();  // the client window that the sockets report to
        m_Dir = std::string(VASK_BINARY_DIR) + "/game_menu_logout_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        ASSERT_TRUE(m_Server.Start(m_Dir, m_Dir + "/devserver.log")) << m_Server.Log();
        ASSERT_TRUE(LoadSendKeyFile((m_Dir + "/Data/Enc1.dat").c_str()));
        ASSERT_TRUE(LoadReceiveKeyFile((m_Dir + "/Data/Dec2.dat").c_str()));
        ASSERT_TRUE(LoadClientInfo((m_Dir + "/Data/Local/Main.bmd").c_str()));
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
        g_SocketClient.InitStreamTransform();
        std::memset(&m_Hero, 0, sizeof(m_Hero));
        g_HeroAttributes = &m_Hero;
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        const char* captions[] = {"Exit game", "Join another server", "Choose another character", "Close menu", "Options"};
        for (int i = 0; i < 5; ++i) g_TextTable.AddText(381 + i, captions[i]);
    }
    void TearDown() override {
        g_SocketClient.Close();
        m_Server.Stop();
        g_HeroAttributes = nullptr;
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        platform::DestroyMainWindow();
        GetNewUIHotKey()->SetLocked(false);
        if (!m_Dir.empty()) std::system(("rm -rf '" + m_Dir + "'").c_str());
        framework_test::FrameworkTest::TearDown();
    }
    // From the connect server to the game server's join answer, then into the game scene.
    void JoinGameServer() {
        platform::ResetMessageQueue();
        g_iSceneState = 2;
        g_iSceneStep = 0;
        g_iLoginState = 0;
        GetServerListManager()->ClearGroups();
        ASSERT_TRUE(nettest::LoadGroupDescriptions(m_Dir));
        ASSERT_TRUE(ConnectToServer(kHost.c_str(), kConnectPort));
        ASSERT_TRUE(PumpClientUntil([] { return GetServerListManager()->GetGroupCount() > 0; }));
        CServerGroup* group = nullptr;
        GetServerListManager()->ResetGroupIterator();
        ASSERT_TRUE(GetServerListManager()->NextGroup(&group));
        ASSERT_NE(group->FindServerByPosition(0), nullptr);
        SendRequestServerAddress(static_cast<uint16_t>(group->FindServerByPosition(0)->m_iCode));
        ASSERT_TRUE(PumpClientUntil([] { return g_bGameServerConnected && g_iSceneStep == 2; })) << m_Server.Log();
        g_iSceneState = 5;
    }
    // Esc, then a click on the menu button as the player makes it: press and release over it.
    static void ChooseFromGameMenu(int button) {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        PressKeys({platform::VK_ESCAPE});
        ui->Update();
        ReleaseKeys();
        auto* menu = dynamic_cast<VORN3B::CSystemMenuMsgBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(menu, nullptr);
        g_iMouseX = static_cast<int>(menu->GetButton(button).GetX()) + 50;
        g_iMouseY = static_cast<int>(menu->GetButton(button).GetY()) + 14;
        ui->Update();  // the cursor enters the box
        g_bMouseLeftPressed = g_bMouseLeftHeld = true;
        ui->Update();
        g_bMouseLeftPressed = false;
        g_bMouseLeftHeld = false;
        g_bMouseLeftReleased = true;
        ui->Update();  // the click: the button's message is posted
        g_bMouseLeftReleased = false;
        ui->Update();  // its handler sends the request
        ui->Update();  // the box closes
    }
    std::string m_Dir;
    test_support::DevServerProcess m_Server{kHost, kConnectPort, kGamePort};
    HeroAttributes m_Hero;
};

TEST_F(GameMenuLogOut, CharacterSelectionThenServerSelectionFollowTheServersAnswers) {
    JoinGameServer();
    if (HasFatalFailure()) return;
    ChooseFromGameMenu(VORN3B::CSystemMenuMsgBox::CHARACTER_SELECT);
    EXPECT_TRUE(Boxes()->IsEmpty());
    EXPECT_EQ(g_bLogOutRequested, 1);
    EXPECT_TRUE(GetNewUIHotKey()->IsLocked());
    // The answer F1 02 01: back to character selection, the session reset (the lock cleared).
    ASSERT_TRUE(PumpClientUntil([] { return g_iSceneState == 4; })) << m_Server.Log();
    EXPECT_EQ(g_bLogOutRequested, 0);
    EXPECT_FALSE(GetNewUIHotKey()->IsLocked());
    EXPECT_NE(m_Server.Log().find("gs C3 F1 02 [01]"), std::string::npos) << m_Server.Log();

    // From the game scene again: server selection closes the game connection and goes to scene 2.
    g_iSceneState = 5;
    ChooseFromGameMenu(VORN3B::CSystemMenuMsgBox::SERVER_SELECT);
    ASSERT_TRUE(PumpClientUntil([] { return g_iSceneState == 2; })) << m_Server.Log();
    EXPECT_EQ(g_bLogOutRequested, 0);
    EXPECT_EQ(g_iLoginState, 0);
    EXPECT_NE(m_Server.Log().find("gs C3 F1 02 [02]"), std::string::npos) << m_Server.Log();
    EXPECT_TRUE(PumpClientUntil([&] { return m_Server.Log().find("gs: connection closed") != std::string::npos; }));
}

}  // namespace
