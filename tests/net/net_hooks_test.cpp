// The calls net makes up: the session reset's steps, the hero's speeds in the keep-alive, the login
// message of a failed connect; the connection listener, which start-up registers.
#include <gtest/gtest.h>

#include <cstring>

#include "app/reconnect_manager.h"
#include "app/subsystem_hooks.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "net/client_socket.h"
#include "net/connection_listener.h"
#include "net/game_session.h"
#include "net/keep_alive.h"
#include "request_wire.h"
#include "ui/login/ui_mng.h"

namespace {

// The hero's record for the keep-alive, and the client's own listener back afterwards.
class NetWithoutHooks : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&hero, 0, sizeof(hero));
        m_pSavedHero = g_HeroAttributes;
        g_HeroAttributes = &hero;
    }
    void TearDown() override {
        g_HeroAttributes = m_pSavedHero;
        g_bGameServerConnected = false;
        GetUIMng().CloseMsgWin();
        RegisterSubsystemHooks();
    }
    HeroAttributes hero;
    HeroAttributes* m_pSavedHero = nullptr;
};

TEST_F(NetWithoutHooks, ResetSendsOnlyTheNpcCloseAndTheKeepAliveReportsNoSpeeds) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(47));
    // The reset's steps clear the hero's money after the close.
    hero.money = 90;
    ResetGameSession();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(hero.money, 0);

    // The speeds come from the hero's record (the slow bits take 20 from each) ...
    hero.attackSpeed = 30;
    hero.magicSpeed = 45;
    hero.effectFlag = 0x08;
    g_bGameServerConnected = true;
    SendKeepAlive();
    std::vector<uint8_t> plain = wire.Next(24);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[8] | plain[9] << 8, 10);
    EXPECT_EQ(plain[10] | plain[11] << 8, 25);

    // ... and without a record both go as 0.
    g_HeroAttributes = nullptr;
    SendKeepAlive();
    plain = wire.Next(24);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[8] | plain[9] | plain[10] | plain[11], 0);
}

TEST_F(NetWithoutHooks, AFailedConnectShowsTheLoginMessageAndTheListenerIgnoresEvents) {
    GetUIMng().CloseMsgWin();
    g_iSceneState = 2;
    EXPECT_FALSE(ConnectToServer("127.0.0.1", 44405));
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 112);
    GetUIMng().CloseMsgWin();
    g_iSceneState = 1;

    RegisterConnectionListener(nullptr);

    CConnectionListener& none = GetConnectionListener();
    EXPECT_NE(&none, static_cast<CConnectionListener*>(CReconnectManager::GetInstance()));
    EXPECT_FALSE(none.IsReconnectPort(g_SocketClient.GetSocket()));
    CReconnectManager::GetInstance()->SetState(2, 0, 0, 0);
    none.OnLoginResult(1);
    none.OnConnectionLost();
    EXPECT_EQ(CReconnectManager::GetInstance()->GetState(), 2);

    RegisterSubsystemHooks();
    EXPECT_EQ(&GetConnectionListener(), static_cast<CConnectionListener*>(CReconnectManager::GetInstance()));
    CReconnectManager::GetInstance()->SetState(0, 0, 0, 0);
}

}  // namespace
