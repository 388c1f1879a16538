// The dev server's walk and position requests over real TCP: a step onto a walkable tile reaches
// the player in view, a step onto a blocked tile puts the walker back, and the place outlasts the
// connection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/world_number.h"
#include "dev_accounts.h"
#include "devserver_run_folder.h"
#include "sample_tiles.h"
#include "net/net_test_support.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"
#include "world/terrain_grids.h"
#include "world/world_fatal.h"

namespace {

const std::string kHost = nettest::TestHost(87);
constexpr uint16_t kConnectPort = 44487;
constexpr uint16_t kGamePort = 55913;

uint16_t KeyOf(const std::vector<uint8_t>& hello) { return static_cast<uint16_t>(hello[5] << 8 | hello[6]); }

void Step(nettest::ScriptedPlayer& p, uint8_t x, uint8_t y, uint8_t direction) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x05);
    e.AddByte(x);
    e.AddByte(y);
    e.AddByte(static_cast<uint8_t>(direction << 4));
    p.Send(e, false);
}

std::vector<uint8_t> MoveFrame(uint16_t key, uint8_t x, uint8_t y, uint8_t direction) {
    return {0xC1, 8, 0xD4, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), x, y,
            static_cast<uint8_t>(direction << 4)};
}

TEST(DevServerMovement, StepsMoveTheCharacterOnWalkableTilesAndAreRemembered) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_movement_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));

    // A walkable and a blocked tile beside the starting place (125, 125) of world 0, read with the
    // client's own decoder.
    const std::vector<bool> tiles = nettest::WalkableTiles(dir, 0);
    ASSERT_FALSE(tiles.empty());
    auto walkable = [&tiles](int x, int y) { return static_cast<bool>(tiles[y * 256 + x]); };
    ASSERT_TRUE(walkable(125, 125));
    // A step goes to the tile next to the one the server holds.
    int openX = -1, blockedX = -1, blockedY = -1;
    for (int x : {124, 126})
        if (openX < 0 && walkable(x, 125)) openX = x;
    // Two tiles on from there, walkable too, is no step.
    ASSERT_GE(openX, 0);
    const int farX = openX + (openX - 125) * 2;
    ASSERT_TRUE(walkable(farX, 125)) << farX;
    for (int y = 0; y < 256 && blockedX < 0; ++y)
        for (int x = 0; x < 256 && blockedX < 0; ++x)
            if (!walkable(x, y)) blockedX = x, blockedY = y;
    ASSERT_GE(openX, 0);
    ASSERT_GE(blockedX, 0) << "the sample world has no blocked tile";

    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Alpha"}},
                                                {"oakley", "ember4pine", "9175302", {"Beta"}}}));
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer alpha(kHost, kGamePort), beta(kHost, kGamePort);
    ASSERT_TRUE(alpha.Connect());
    const std::vector<uint8_t> hello = alpha.Await(0xF1, 0x00);
    ASSERT_EQ(hello.size(), 12u);
    const uint16_t alphaKey = KeyOf(hello);
    ASSERT_EQ(alpha.LogIn("wren", "tidal9moss"), 1);
    alpha.Join("Alpha");
    ASSERT_EQ(alpha.Await(0xF3, 0x03).size(), 132u) << server.Log();
    ASSERT_TRUE(beta.Connect());
    ASSERT_FALSE(beta.Await(0xF1, 0x00).empty());
    ASSERT_EQ(beta.LogIn("oakley", "ember4pine"), 1);
    beta.Join("Beta");
    ASSERT_EQ(beta.Await(0xF3, 0x03).size(), 132u);
    ASSERT_FALSE(beta.Await(0x12).empty());
    ASSERT_FALSE(alpha.Await(0x12).empty());

    // A step: Beta sees Alpha go there; Alpha hears nothing back.
    Step(alpha, static_cast<uint8_t>(openX), 125, 2);
    EXPECT_EQ(beta.Await(0xD4), MoveFrame(alphaKey, static_cast<uint8_t>(openX), 125, 2)) << server.Log();
    EXPECT_TRUE(alpha.Quiet(0xD4));
    // A jump of two tiles: Alpha is put back, Beta sees nothing.
    Step(alpha, static_cast<uint8_t>(farX), 125, 2);
    EXPECT_EQ(alpha.Await(0xD4), MoveFrame(alphaKey, static_cast<uint8_t>(openX), 125, 2));
    EXPECT_TRUE(beta.Quiet(0xD4));
    // A step onto a blocked tile: Alpha is put back where the server holds it; Beta sees nothing.
    Step(alpha, static_cast<uint8_t>(blockedX), static_cast<uint8_t>(blockedY), 5);
    EXPECT_EQ(alpha.Await(0xD4), MoveFrame(alphaKey, static_cast<uint8_t>(openX), 125, 2));
    EXPECT_TRUE(beta.Quiet(0xD4));
    // A short request is no move at all.
    CStreamPacketEngine shortStep;
    shortStep.Init(0xC1, 0x05);
    shortStep.AddByte(1);
    alpha.Send(shortStep, false);
    EXPECT_TRUE(beta.Quiet(0xD4));

    // Alpha leaves and logs back in where it stood.
    alpha.Close();
    ASSERT_FALSE(beta.Await(0x14).empty());
    nettest::ScriptedPlayer again(kHost, kGamePort);
    ASSERT_TRUE(again.Connect());
    ASSERT_FALSE(again.Await(0xF1, 0x00).empty());
    ASSERT_EQ(again.LogIn("wren", "tidal9moss", 2), 1);
    again.Join("Alpha");
    const std::vector<uint8_t> back = again.Await(0xF3, 0x03);
    ASSERT_EQ(back.size(), 132u);
    EXPECT_EQ(back[4], openX);
    EXPECT_EQ(back[5], 125);
    EXPECT_EQ(back[7], 2);
    again.Close();
    beta.Close();
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_EQ(nettest::StoredPlace(dir, "Alpha"), "0\t" + std::to_string(openX) + "\t125\t2");

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
