// The dev server's world over real TCP: two scripted players enter, see each other, act, change
// equipment, teleport out of view and leave; their places outlast the connection. The operator's
// revival brings a character back at its town's revival place.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/stream_transform.h"
#include "data/object_records.h"
#include "support/devserver_process.h"
#include "characters/character_table.h"
#include "data/class_rules.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "receive/viewport_handlers.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "net/receive_pump.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "scripted_player.h"
#include "dev_accounts.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "sample_tiles.h"
#include "support/test_files.h"

namespace {

const std::string kHost = nettest::TestHost(86);
constexpr uint16_t kConnectPort = 44486;
constexpr uint16_t kGamePort = 55912;

uint16_t KeyOf(const std::vector<uint8_t>& joinAnswer) { return static_cast<uint16_t>(joinAnswer[5] << 8 | joinAnswer[6]); }

constexpr int kScaleArmour = 8 * 512 + 1;

// Alpha is wren's, Beta oakley's; Beta carries a level 5 armour in its first bag cell.
bool WriteTwoAccounts(const std::string& dir) {
    return nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Alpha"}},
                                           {"oakley", "ember4pine", "9175302", {"Beta"}}}) &&
           nettest::PutDevItems(dir, "Beta", {{12, kScaleArmour, 5, 20}});
}

// The key of the first entry of a C2 12 frame (appear flag included).
uint16_t ViewportKey(const std::vector<uint8_t>& f) { return static_cast<uint16_t>(f[5] << 8 | f[6]); }

TEST(DevServerWorld, TwoPlayersSeeEachOtherUntilOneLeavesTheirView) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_world_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    ASSERT_TRUE(WriteTwoAccounts(dir));
    const std::vector<bool> walkable = nettest::WalkableTiles(dir, 0);
    ASSERT_FALSE(walkable.empty());
    // Teleports within reach (8 tiles) along row 125 that end out of view of the start.
    std::vector<int> hops;
    for (int x = 125; x - 125 <= 15;) {
        int next = -1;
        for (int to = x + 1; to <= x + 8 && to < 256; ++to)
            if (walkable[125 * 256 + to]) next = to;
        if (next < 0) break;
        hops.push_back(x = next);
    }
    const int farX = hops.empty() ? -1 : hops.back();
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer alpha(kHost, kGamePort), beta(kHost, kGamePort);
    ASSERT_TRUE(alpha.Connect());
    const std::vector<uint8_t> alphaHello = alpha.Await(0xF1, 0x00);
    ASSERT_EQ(alphaHello.size(), 12u);
    ASSERT_EQ(alpha.LogIn("wren", "tidal9moss"), 1);
    alpha.Join("Alpha");
    const std::vector<uint8_t> alphaIn = alpha.Await(0xF3, 0x03);
    ASSERT_EQ(alphaIn.size(), 132u) << server.Log();
    // A new character stands at the starting place of world 0, facing direction 3.
    EXPECT_EQ(alphaIn[4], 125);
    EXPECT_EQ(alphaIn[5], 125);
    EXPECT_EQ(alphaIn[6], 0);
    EXPECT_EQ(alphaIn[7], 3);
    // Its base class's skills (class 0: the sample table's 3, 1 and 2) in its first slots, after its
    // inventory: slot, skill low byte first, a spare byte.
    EXPECT_EQ(alpha.Await(0xF3, 0x11),
              (std::vector<uint8_t>{0xC1, 18, 0xF3, 0x11, 3, 0, 0, 3, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0}));
    // The ping of the hero position window comes back as it went.
    CStreamPacketEngine ping;
    ping.Init(0xC1, 0x71);
    alpha.Send(ping, false);
    EXPECT_EQ(alpha.Await(0x71), (std::vector<uint8_t>{0xC1, 0x03, 0x71}));

    ASSERT_TRUE(beta.Connect());
    const std::vector<uint8_t> betaHello = beta.Await(0xF1, 0x00);
    ASSERT_EQ(betaHello.size(), 12u);
    const uint16_t alphaKey = KeyOf(alphaHello), betaKey = KeyOf(betaHello);
    EXPECT_NE(alphaKey, betaKey);
    ASSERT_EQ(beta.LogIn("oakley", "ember4pine"), 1);
    beta.Join("Beta");
    ASSERT_EQ(beta.Await(0xF3, 0x03).size(), 132u);
    // Beta sees Alpha already standing there; Alpha sees Beta arrive.
    const std::vector<uint8_t> alphaSeen = beta.Await(0x12);
    ASSERT_EQ(alphaSeen.size(), 5u + 36u);
    EXPECT_EQ(ViewportKey(alphaSeen), alphaKey);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&alphaSeen[5 + 22]), 5), "Alpha");
    const std::vector<uint8_t> betaSeen = alpha.Await(0x12);
    ASSERT_EQ(betaSeen.size(), 5u + 36u);
    EXPECT_EQ(ViewportKey(betaSeen), 0x8000 | betaKey);

    // The client's own handler takes the server's entry.
    DeleteCharactersExcept(-1);
    ReceiveCreatePlayerViewport(betaSeen.data(), static_cast<int>(betaSeen.size()));
    const int seen = FindCharacterByKey(betaKey);
    ASSERT_LT(seen, MAX_CHARACTERS);
    EXPECT_STREQ(g_Characters[seen].Name, "Beta");
    EXPECT_FLOAT_EQ(g_Characters[seen].Object.Position[0], 12550.0f);
    // Nothing worn: empty hands, no wings, no helper, the class's default body.
    EXPECT_EQ(g_Characters[seen].Weapon[0].Type, -1);
    EXPECT_EQ(g_Characters[seen].Weapon[1].Type, -1);
    EXPECT_EQ(g_Characters[seen].Wing.Type, -1);
    EXPECT_EQ(g_Characters[seen].Helper.Type, -1);
    EXPECT_EQ(g_Characters[seen].BodyPart[2].Type, 9379 + CCharacterManager::GetSkinIndex(g_Characters[seen].Class));
    DeleteCharactersExcept(-1);

    // Beta's action and a piece of equipment reach Alpha.
    CStreamPacketEngine action;
    action.Init(0xC1, 0x18);
    action.AddByte(5);
    action.AddByte(129);
    beta.Send(action, false);
    const std::vector<uint8_t> acted = alpha.Await(0x18);
    EXPECT_EQ(acted, (std::vector<uint8_t>{0xC1, 9, 0x18, static_cast<uint8_t>(betaKey >> 8),
                                           static_cast<uint8_t>(betaKey), 5, 129, 0, 0}));
    CStreamPacketEngine equip;
    equip.Init(0xC1, 0x24);
    equip.AddByte(0);
    equip.AddByte(12);  // from the bag
    const uint8_t armour[12] = {kScaleArmour & 0xFF, 5 << 3, 0, 0, 0, (kScaleArmour >> 9) << 4};
    equip.AddData(armour, sizeof(armour), true);
    equip.AddByte(0);
    equip.AddByte(3);  // to the armour slot
    beta.Send(equip, true);
    const std::vector<uint8_t> changed = alpha.Await(0x25);
    ASSERT_EQ(changed.size(), 17u);
    EXPECT_EQ(changed[3] << 8 | changed[4], betaKey);
    EXPECT_EQ(changed[5], kScaleArmour & 0xFF);
    EXPECT_EQ(changed[6], 3 << 4 | 2);  // slot 3, level 5 as code 2
    EXPECT_EQ(changed[10], (kScaleArmour >> 9) << 4);

    // Beta teleports off in two hops: both lose the other from view.
    ASSERT_GT(farX - 125, 15) << "no walkable tiles for the hops";
    auto teleportTo = [&](int x, int y) {
        CStreamPacketEngine teleport;
        teleport.Init(0xC1, 0x1C);
        teleport.AddByte(0);
        teleport.AddWord(0);
        teleport.AddByte(static_cast<uint8_t>(x));
        teleport.AddByte(static_cast<uint8_t>(y));
        beta.Send(teleport, true);
        return beta.Await(0x1C);
    };
    for (size_t i = 0; i + 1 < hops.size(); ++i) ASSERT_EQ(teleportTo(hops[i], 125).size(), 10u) << server.Log();
    const std::vector<uint8_t> moved = teleportTo(farX, 125);
    ASSERT_EQ(moved.size(), 10u);
    EXPECT_EQ(moved[4] | moved[5] << 8, 0);
    EXPECT_EQ(moved[7], farX);
    EXPECT_EQ(moved[8], 125);
    const std::vector<uint8_t> gone = alpha.Await(0x14);
    EXPECT_EQ(gone, (std::vector<uint8_t>{0xC1, 6, 0x14, 1, static_cast<uint8_t>(betaKey >> 8),
                                          static_cast<uint8_t>(betaKey)}));
    EXPECT_FALSE(beta.Await(0x14).empty());

    // Out of view, Beta's actions no longer reach Alpha; Beta leaves and comes back where it stood.
    beta.Send(action, false);
    EXPECT_TRUE(alpha.Quiet(0x18));
    beta.Close();
    nettest::ScriptedPlayer again(kHost, kGamePort);
    ASSERT_TRUE(again.Connect());
    ASSERT_FALSE(again.Await(0xF1, 0x00).empty());
    ASSERT_EQ(again.LogIn("oakley", "ember4pine", 2), 1);
    again.Join("Beta");
    const std::vector<uint8_t> back = again.Await(0xF3, 0x03);
    ASSERT_EQ(back.size(), 132u);
    EXPECT_EQ(back[4], farX);
    EXPECT_EQ(back[5], 125);
    EXPECT_TRUE(alpha.Quiet(0x12));
    // Alpha leaves in view of nobody; the server keeps both places.
    alpha.Close();
    again.Close();
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_EQ(nettest::StoredPlace(dir, "Alpha"), "0\t125\t125\t3");
    EXPECT_EQ(nettest::StoredPlace(dir, "Beta"), "0\t" + std::to_string(farX) + "\t125\t5");

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Waits up to 3 s for a line of the dev server's log.
bool LogShows(const test_support::DevServerProcess& server, const std::string& line) {
    for (int i = 0; i < 300; ++i) {
        if (server.Log().find(line) != std::string::npos) return true;
        platform::SleepMs(10);
    }
    return false;
}

uint32_t Le(const std::vector<uint8_t>& f, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(f[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

TEST(DevServerWorld, ARevivalBringsTheCharacterBackAtItsTownsRevivalPlace) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_revival_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    const std::string control = dir + "/control";
    test_support::DevServerProcess server(kHost, kConnectPort + 1, kGamePort + 1);
    ASSERT_TRUE(WriteTwoAccounts(dir));
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log", {"--control", control})) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer alpha(kHost, kGamePort + 1), beta(kHost, kGamePort + 1);
    ASSERT_TRUE(alpha.Connect());
    const uint16_t alphaKey = KeyOf(alpha.Await(0xF1, 0x00));
    ASSERT_EQ(alpha.LogIn("wren", "tidal9moss"), 1);
    alpha.Join("Alpha");
    ASSERT_EQ(alpha.Await(0xF3, 0x03).size(), 132u);
    ASSERT_TRUE(beta.Connect());
    ASSERT_FALSE(beta.Await(0xF1, 0x00).empty());
    ASSERT_EQ(beta.LogIn("oakley", "ember4pine"), 1);
    beta.Join("Beta");
    ASSERT_EQ(beta.Await(0xF3, 0x03).size(), 132u);
    ASSERT_FALSE(beta.Await(0x12).empty());
    ASSERT_FALSE(alpha.Await(0x12).empty());
    // Alpha moves off the start within the world, still in Beta's view.
    CStreamPacketEngine teleport;
    teleport.Init(0xC1, 0x1C);
    teleport.AddByte(0);
    teleport.AddWord(0);
    teleport.AddByte(120);
    teleport.AddByte(130);
    alpha.Send(teleport, true);
    ASSERT_FALSE(alpha.Await(0x1C).empty());

    const int fifo = ::open(control.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    const std::string lines = "dance\nrevive Nobody\nrevive Alpha\n";
    ASSERT_EQ(::write(fifo, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    ::close(fifo);

    const std::vector<uint8_t> revived = alpha.Await(0xF3, 0x04);
    ASSERT_EQ(revived.size(), 44u) << server.Log();
    EXPECT_EQ(revived[1], 44);
    EXPECT_EQ(revived[4], 140);  // tile x
    EXPECT_EQ(revived[5], 115);  // tile y
    EXPECT_EQ(revived[6], 0);    // the town of world 0
    EXPECT_EQ(revived[7], 1);    // direction
    EXPECT_EQ(Le(revived, 8, 2), 60u);   // life
    EXPECT_EQ(Le(revived, 10, 2), 20u);  // mana
    EXPECT_EQ(Le(revived, 12, 2), 0u);   // SD
    EXPECT_EQ(Le(revived, 14, 2), 0u);   // AG
    for (int i = 16; i < 24; ++i) EXPECT_EQ(revived[static_cast<size_t>(i)], 0) << "experience byte " << i;
    EXPECT_EQ(Le(revived, 24, 4), 0u);   // zen
    EXPECT_EQ(Le(revived, 28, 4), 60u);  // life
    EXPECT_EQ(Le(revived, 32, 4), 20u);  // mana
    EXPECT_EQ(Le(revived, 36, 2), 0u);   // AG
    EXPECT_EQ(Le(revived, 40, 4), 0u);   // SD
    EXPECT_TRUE(LogShows(server, "# world: Alpha revives at 140,115\n"));
    EXPECT_TRUE(LogShows(server, "# control: unknown command \"dance\"\n"));
    EXPECT_TRUE(LogShows(server, "# world: no character Nobody in the world to revive\n"));

    // Beta sees Alpha leave its old place and arrive at the new one.
    const std::vector<uint8_t> gone = beta.Await(0x14);
    ASSERT_EQ(gone.size(), 6u);
    EXPECT_EQ(gone[4] << 8 | gone[5], alphaKey);
    const std::vector<uint8_t> back = beta.Await(0x12);
    ASSERT_EQ(back.size(), 5u + 36u);
    EXPECT_EQ(ViewportKey(back), 0x8000 | alphaKey);
    EXPECT_EQ(back[5 + 2], 140);
    EXPECT_EQ(back[5 + 3], 115);
    // Alpha's emptied view gets Beta again.
    const std::vector<uint8_t> seen = alpha.Await(0x12);
    ASSERT_EQ(seen.size(), 5u + 36u);

    // The revival tile is one a character may stand on.
    CStreamPacketEngine stand;
    stand.Init(0xC1, 0x15);
    stand.AddByte(140);
    stand.AddByte(115);
    alpha.Send(stand, true);
    EXPECT_TRUE(LogShows(server, "# world: Alpha stands at 140,115\n")) << server.Log();

    alpha.Close();
    beta.Close();
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_EQ(nettest::StoredPlace(dir, "Alpha"), "0\t140\t115\t1");

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
