// The dev server's moves over real TCP: a gate walk-in and a move-list row lead to the other world's
// arrival area of the sample gate table, with the level and zen rules; a refusal is told and keeps the place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "sample_tiles.h"
#include "scripted_player.h"
#include "support/devserver_process.h"

namespace {

const std::string kHost = nettest::TestHost(96);
constexpr uint16_t kConnectPort = 44496;
constexpr uint16_t kGamePort = 55927;

enum class Ask { Gate, List };

struct MoveCase {
    const char* name;
    DevProgress from;  // world, x, y, direction, level, zen used
    Ask ask;
    uint16_t number;  // the gate or the destination
    int arrivalGate;  // the sample gate whose area it arrives in; -1: refused
    uint32_t zenAfter;
    const char* told;  // the refusal's notice; empty when it goes
};

DevProgress At(int world, int x, int y, int level, uint32_t zen) {
    DevProgress p;
    p.world = static_cast<uint8_t>(world);
    p.x = static_cast<uint8_t>(x);
    p.y = static_cast<uint8_t>(y);
    p.level = level;
    p.zen = zen;
    return p;
}

// The sample gates: 1 (world 0, 120..124 x 130..134) leads to 2 (world 1, 109..111); 3 (world 1,
// 105..108 x 108..110, any level: the Dungeon's way home) to 4 (world 0, 129..131); 30 (world 0,
// 159..163 x 130..132, level 40) to world 24. Move list: 1 (level 10, 1000 zen) arrives
// at gate 4, 4 (level 30, 3000 zen) at gate 2, 2 (level 10, 1000 zen) has no arrival.
const MoveCase kCases[] = {
    {"Walker", At(0, 122, 132, 1, 0), Ask::Gate, 1, 2, 0, ""},
    {"Straggler", At(0, 126, 136, 1, 0), Ask::Gate, 1, 2, 0, ""},  // the walk report trails by two tiles
    {"Stroller", At(0, 127, 127, 1, 0), Ask::Gate, 1, -1, 0, "You are not standing at that gate."},
    {"Novice", At(0, 161, 131, 39, 0), Ask::Gate, 30, -1, 0, "Your level is too low to go there."},
    {"Veteran", At(1, 106, 109, 1, 0), Ask::Gate, 3, 4, 0, ""},
    {"Dreamer", At(0, 122, 132, 1, 0), Ask::Gate, 300, -1, 0, "That gate leads nowhere."},
    {"Tourist", At(1, 60, 60, 10, 1500), Ask::List, 1, 4, 500, ""},
    {"Pilgrim", At(0, 125, 125, 30, 3000), Ask::List, 4, 2, 0, ""},
    {"Youngster", At(1, 60, 60, 9, 5000), Ask::List, 1, -1, 5000, "Your level is too low to go there."},
    {"Pauper", At(1, 60, 60, 10, 999), Ask::List, 1, -1, 999, "You do not carry enough zen to go there."},
    {"Sightseer", At(0, 125, 125, 50, 4000), Ask::List, 5, -1, 4000, "The way there is closed."},
    {"Wanderer", At(0, 125, 125, 99, 9000), Ask::List, 99, -1, 9000, "There is no such destination."},
};

// The sample gate areas the cases arrive in: world and rectangle.
struct Area {
    int world, x1, y1, x2, y2;
};
Area AreaOf(int gate) { return gate == 2 ? Area{1, 109, 109, 111, 111} : Area{0, 129, 129, 131, 131}; }

// The first walkable tile of the area, row by row, as the server chooses it.
bool FirstWalkable(const std::string& dir, const Area& a, int* x, int* y) {
    const std::vector<bool> walkable = nettest::WalkableTiles(dir, a.world);
    for (int ty = a.y1; ty <= a.y2; ++ty)
        for (int tx = a.x1; tx <= a.x2; ++tx)
            if (!walkable.empty() && walkable[static_cast<size_t>(ty * 256 + tx)]) return *x = tx, *y = ty, true;
    return false;
}

bool StoredProgress(const std::string& dir, const std::string& name, DevProgress* out) {
    std::string error;
    const bool found = OpenDevStore(dir + "/Data/Server/world.db", &error) && LoadDevCharacterProgress(name, out);
    CloseDevStore();
    return found;
}

TEST(DevServerMoves, GatesAndTheMoveListLeadToTheirArrivalAreaOrAreRefusedAndTold) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_moves_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    std::vector<nettest::DevAccountRow> accounts;
    for (const MoveCase& c : kCases)
        accounts.push_back({"mv" + std::to_string(accounts.size()), "stone7path", "3141592", {c.name}});
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, accounts));
    {
        std::string error;
        ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
        for (const MoveCase& c : kCases) EXPECT_TRUE(SaveDevCharacterProgress(c.name, c.from)) << c.name;
        CloseDevStore();
    }
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    uint32_t tick = 1;
    for (const MoveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string account = "mv" + std::to_string(tick - 1);
        nettest::ScriptedPlayer player(kHost, kGamePort);
        ASSERT_TRUE(player.Enter(account.c_str(), "stone7path", c.name, tick++)) << server.Log();
        CStreamPacketEngine e;
        if (c.ask == Ask::Gate) {
            e.Init(0xC1, 0x1C);
            e.AddByte(0).AddByte(static_cast<uint8_t>(c.number)).AddByte(static_cast<uint8_t>(c.number >> 8));
            e.AddByte(0).AddByte(0);
            player.Send(e, true);
        } else {
            e.Init(0xC1, 0x8E);
            e.AddByte(0x02).AddDword(0).AddWord(c.number);
            player.Send(e, false);
        }
        int x = c.from.x, y = c.from.y, world = c.from.world;
        if (c.arrivalGate > 0) {
            ASSERT_TRUE(FirstWalkable(dir, AreaOf(c.arrivalGate), &x, &y)) << "no walkable tile in the arrival area";
            world = AreaOf(c.arrivalGate).world;
        }
        if (c.ask == Ask::List && c.arrivalGate > 0) {
            const std::vector<uint8_t> zen = player.Await(0x22);
            ASSERT_EQ(zen.size(), 16u);
            EXPECT_EQ(zen[3], 0xFE);
            EXPECT_EQ(static_cast<uint32_t>(zen[4] << 24 | zen[5] << 16 | zen[6] << 8 | zen[7]), c.zenAfter);
        }
        if (*c.told) {
            const std::vector<uint8_t> notice = player.Await(0x0D);
            ASSERT_FALSE(notice.empty()) << server.Log();
            EXPECT_NE(std::string(notice.begin(), notice.end()).find(c.told), std::string::npos);
        }
        // A gate is always answered (the client waits for it); a refused move-list row only told.
        const std::vector<uint8_t> answer = c.ask == Ask::List && c.arrivalGate < 0 ? std::vector<uint8_t>()
                                                                                    : player.Await(0x1C);
        if (c.ask == Ask::List && c.arrivalGate < 0) {
            EXPECT_TRUE(player.Quiet(0x1C));
        } else {
            ASSERT_EQ(answer.size(), 10u) << server.Log();
            EXPECT_EQ(answer[4] | answer[5] << 8, c.ask == Ask::Gate ? c.number : c.arrivalGate);
            EXPECT_EQ(answer[6], world);
            EXPECT_EQ(answer[7], x);
            EXPECT_EQ(answer[8], y);
        }
        player.Close();
        platform::SleepMs(50);
        DevProgress stored;
        ASSERT_TRUE(StoredProgress(dir, c.name, &stored));
        EXPECT_EQ(stored.world, world);
        EXPECT_EQ(stored.x, x);
        EXPECT_EQ(stored.y, y);
        EXPECT_EQ(stored.zen, c.zenAfter);
    }
    EXPECT_EQ(server.Stop(), 0);

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
