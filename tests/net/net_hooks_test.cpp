// The calls net makes up through registered hooks: with nothing registered they do nothing.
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

// Takes every hook of net away, and gives the client's own back afterwards.
class NetWithoutHooks : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterConnectionListener(nullptr);
        RegisterMessageWindowHook(nullptr);
        SetGameSessionResetSteps(nullptr, nullptr);
        RegisterHeroSpeedSource(nullptr);
        std::memset(&hero, 0, sizeof(hero));
        g_HeroAttributes = &hero;
    }
    void TearDown() override {
        g_HeroAttributes = nullptr;
        g_bGameServerConnected = false;
        RegisterSubsystemHooks();
    }
    HeroAttributes hero;
};

TEST_F(NetWithoutHooks, ResetSendsOnlyTheNpcCloseAndTheKeepAliveReportsNoSpeeds) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(47));
    hero.money = 90;
    ResetGameSession();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(hero.money, 90);

    hero.attackSpeed = 30;
    hero.magicSpeed = 45;
    g_bGameServerConnected = true;
    SendKeepAlive();
    std::vector<uint8_t> plain = wire.Next(24);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[8] | plain[9] | plain[10] | plain[11], 0);

    // A source that finds no hero record counts as none.
    RegisterHeroSpeedSource([](HeroSpeeds*) { return false; });
    SendKeepAlive();
    plain = wire.Next(24);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[8] | plain[9] | plain[10] | plain[11], 0);
}

TEST_F(NetWithoutHooks, AFailedConnectShowsNoWindowAndTheListenerIgnoresEvents) {
    GetUIMng().CloseMsgWin();
    g_iSceneState = 2;
    EXPECT_FALSE(ConnectToServer("127.0.0.1", 44405));
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
    g_iSceneState = 1;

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
