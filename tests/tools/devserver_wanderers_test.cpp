// The dev server's wandering monsters: each step is a move frame to a walkable tile of the wanderer's
// area, told to the players who see it; a standing NPC never moves.
#include "devserver/world/spawns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "devserver/world/movement.h"
#include "devserver_layout_check.h"
#include "net/packet_builder.h"
#include "support/test_files.h"

namespace {

struct SentFrame {
    int slot;
    std::vector<uint8_t> bytes;
};

std::vector<SentFrame> s_Sent;

void Capture(int slot, CStreamPacketEngine& frame, bool, bool) {
    frame.WriteSize();
    const uint8_t* b = frame.GetBuffer();
    ExpectDevAnswerLayout(b, frame.GetLength());
    s_Sent.push_back({slot, std::vector<uint8_t>(b, b + frame.GetLength())});
}

constexpr int kHomeX = 117, kHomeY = 120, kRadius = 4;
constexpr uint16_t kWandererKey = 0x0200;  // the first spawn's; the NPC after it has 0x0201

class DevServerWanderers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Folder.Create("wanderers"));
        namespace fs = std::filesystem;
        const std::string data = m_Folder.Path() + "/Data";
        fs::create_directories(data + "/Server");
        fs::create_directories(data + "/World1");
        // World 0's tile attributes from the sample run folder.
        fs::copy_file(std::string(VASK_BINARY_DIR) + "/run/Data/World1/EncTerrain1.att", data + "/World1/EncTerrain1.att");
        fs::copy_file(std::string(VASK_BINARY_DIR) + "/run/Data/Server/monsters.txt", data + "/Server/monsters.txt");
        std::ofstream spawns(data + "/Server/spawns.txt");
        spawns << "# world\ttype\tx\ty\tdirection\trespawn\tradius\n"
               << "0\t3\t" << kHomeX << "\t" << kHomeY << "\t2\t20\t" << kRadius << "\n"
               << "0\t251\t" << kHomeX + 1 << "\t" << kHomeY << "\t3\t0\t0\n";
        spawns.close();
        InitDevMovement(m_Folder.Path());
        ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 1000));
        s_Sent.clear();
    }
    void TearDown() override {
        RefreshSpawnView(0, false, -1, 0, 0);
        InitDevSpawns(m_Folder.Path(), nullptr, 0);
        InitDevMovement("");
        s_Sent.clear();
    }
    test_support::ScratchFolder m_Folder;
};

// Each step goes to a tile beside the one the wanderer stood on: a player who clicks it finds it one
// tile from there when the walk ends, not across its area.
TEST_F(DevServerWanderers, EachStepIsAMoveToANeighbouringWalkableTileOfItsAreaToThoseWhoSeeIt) {
    RefreshSpawnView(0, true, 0, kHomeX, kHomeY);
    ASSERT_FALSE(s_Sent.empty());
    EXPECT_EQ(s_Sent[0].bytes[0], 0xC2);
    EXPECT_EQ(s_Sent[0].bytes[3], 0x13);  // the arrivals, standing on their tiles
    s_Sent.clear();

    int moves = 0;
    std::pair<int, int> at{kHomeX, kHomeY};
    for (uint32_t now = 0; now <= 120000; now += 40) TickDevSpawns(now);
    for (const SentFrame& f : s_Sent) {
        ASSERT_EQ(f.slot, 0);
        ASSERT_EQ(f.bytes.size(), 8u);
        ASSERT_EQ(f.bytes[0], 0xC1);
        ASSERT_EQ(f.bytes[2], 0xD4) << "a step sent as something else than the move frame";
        EXPECT_EQ(f.bytes[3] << 8 | f.bytes[4], kWandererKey) << "the standing NPC moved";
        const int x = f.bytes[5], y = f.bytes[6];
        EXPECT_LE(std::abs(x - kHomeX), kRadius);
        EXPECT_LE(std::abs(y - kHomeY), kRadius);
        EXPECT_TRUE(IsWalkableTile(0, x, y)) << x << "," << y;
        EXPECT_EQ(std::max(std::abs(x - at.first), std::abs(y - at.second)), 1)
            << "from " << at.first << "," << at.second << " to " << x << "," << y;
        at = {x, y};
        ++moves;
    }
    EXPECT_GE(moves, 5);
}

// A wanderer struck by a player stands its ground while the fight lasts: the next click finds it where
// the last one did.
TEST_F(DevServerWanderers, AWandererInAFightTakesNoStep) {
    RefreshSpawnView(0, true, 0, kHomeX, kHomeY);
    DevMonsterHit hit;
    ASSERT_TRUE(StrikeDevMonster(0, kWandererKey, 0, 0, 1, 1, &hit));
    ASSERT_FALSE(hit.killed);
    s_Sent.clear();
    for (uint32_t now = 0; now <= 60000; now += 40) TickDevSpawns(now);
    for (const SentFrame& f : s_Sent) EXPECT_NE(f.bytes[2], 0xD4) << "the struck wanderer stepped away";
}

TEST_F(DevServerWanderers, NobodyIsToldOfAStepNobodySees) {
    RefreshSpawnView(0, true, 0, kHomeX + 100, kHomeY);
    s_Sent.clear();
    for (uint32_t now = 0; now <= 60000; now += 40) TickDevSpawns(now);
    EXPECT_TRUE(s_Sent.empty());
}

// Two wanderers of one small area, an NPC and the player inside it: no step ends on a tile another of
// them holds, which the client would walk only to the tile beside.
TEST_F(DevServerWanderers, NoStepEndsOnATileAnotherCharacterHolds) {
    {
        std::ofstream spawns(m_Folder.Path() + "/Data/Server/spawns.txt");
        spawns << "0\t3\t" << kHomeX << "\t" << kHomeY << "\t2\t20\t1\n"
               << "0\t3\t" << kHomeX + 1 << "\t" << kHomeY << "\t2\t20\t1\n"
               << "0\t251\t" << kHomeX << "\t" << kHomeY + 1 << "\t3\t0\t0\n";
    }
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 200));
    const std::pair<int, int> player{kHomeX - 1, kHomeY};
    RefreshSpawnView(0, true, 0, player.first, player.second);
    s_Sent.clear();
    std::map<int, std::pair<int, int>> at = {{0x0200, {kHomeX, kHomeY}},
                                             {0x0201, {kHomeX + 1, kHomeY}},
                                             {0x0202, {kHomeX, kHomeY + 1}}};
    for (uint32_t now = 0; now <= 60000; now += 40) TickDevSpawns(now);
    int moves = 0;
    for (const SentFrame& f : s_Sent) {
        ASSERT_EQ(f.bytes[2], 0xD4);
        const int key = f.bytes[3] << 8 | f.bytes[4];
        const std::pair<int, int> to{f.bytes[5], f.bytes[6]};
        EXPECT_NE(to, player) << "moves: " << moves;
        for (const auto& other : at)
            if (other.first != key) { EXPECT_NE(to, other.second) << key << " onto " << other.first; }
        at[key] = to;
        ++moves;
    }
    EXPECT_GE(moves, 20);
}

// Rows whose numbers the frames or the wander step cannot carry are left out; the rows after them load.
TEST_F(DevServerWanderers, RowsOutOfRangeAreLeftOut) {
    {
        std::ofstream spawns(m_Folder.Path() + "/Data/Server/spawns.txt");
        spawns << "0\t3\t117\t120\t-6\t20\t4\n"            // direction below 0
               << "0\t3\t117\t120\t16\t20\t4\n"            // one the frame's four bits cannot carry
               << "0\t3\t117\t120\t2\t20\t2147483647\n"    // a radius the area's span overflows on
               << "0\t3\t300\t120\t2\t20\t4\n"             // off the map
               << "0\t3\t117\t120\t2\t-1\t4\n"             // a respawn before the death
               << "0\t2000\t117\t120\t2\t20\t4\n"          // a type no entry carries
               << "0\t3\t117\t120\t8\t20\t4\n";
    }
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 1000));
    s_Sent.clear();
    RefreshSpawnView(0, true, 0, kHomeX, kHomeY);
    ASSERT_EQ(s_Sent.size(), 1u);
    const std::vector<uint8_t>& f = s_Sent[0].bytes;
    ASSERT_EQ(f[3], 0x13);
    ASSERT_EQ(f[4], 1);  // the one row that fits
    EXPECT_EQ((f[5] << 8 | f[6]) & 0x7FFF, 0x0200);
    EXPECT_EQ(f[13], 8 << 4);
    for (uint32_t now = 0; now <= 20000; now += 40) TickDevSpawns(now);
}

}  // namespace
