// The calls net makes up, as the fakes of the folders above see them: the session reset's steps
// around the NPC close, the hero's speeds in the keep-alive, the login message of a failed connect
// and the reconnection keeper told of each server connected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_state.h"
#include "fakes/data/net_calls.h"
#include "fakes/fake_calls.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "net/keep_alive.h"
#include "net/request_wire.h"

namespace {

class NetUpcalls : public ::testing::Test {
protected:
    void TearDown() override {
        g_bGameServerConnected = false;
        g_iSceneState = m_iSavedScene;
    }
    int m_iSavedScene = g_iSceneState;
};

TEST_F(NetUpcalls, ResetClosesTheNpcBetweenItsStepsAndTheKeepAliveReportsTheSpeeds) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(47));
    ResetGameSession();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(fakes::Calls(), (std::vector<std::string>{"ResetBeforeNpcClose", "ResetAfterNpcClose"}));

    // The speeds come from the hero's record (the slow bits take 20 from each) ...
    fakes::g_bHeroRecord = true;
    fakes::g_HeroSpeeds = {30, 45, 0x08};
    g_bGameServerConnected = true;
    SendKeepAlive();
    std::vector<uint8_t> plain = wire.Next(24);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[8] | plain[9] << 8, 10);
    EXPECT_EQ(plain[10] | plain[11] << 8, 25);

    // ... and without a record both go as 0.
    fakes::g_bHeroRecord = false;
    SendKeepAlive();
    plain = wire.Next(24);
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[8] | plain[9] | plain[10] | plain[11], 0);
}

TEST_F(NetUpcalls, AConnectTellsTheKeeperAndAFailedOneShowsTheLoginMessage) {
    g_iSceneState = 2;
    EXPECT_FALSE(ConnectToServer("127.0.0.1", 44405));
    EXPECT_EQ(fakes::Count("Reconnection::SetServerAddress 127.0.0.1:44405"), 1);
    EXPECT_EQ(fakes::Count("PopUpLoginMessage 112"), 1);
    EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
}

}  // namespace
