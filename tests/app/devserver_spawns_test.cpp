// The dev server's monsters, NPCs and ground items over a scripted connection: who is in view, how they
// wander and how the client walks them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "data/object_records.h"
#include "devserver/store/store.h"
#include "receive/viewport_handlers.h"
#include "net/packet_cipher.h"
#include "dev_accounts.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "sample_tiles.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"

namespace {

const std::string kHost = nettest::TestHost(87);
constexpr uint16_t kConnectPort = 44487;
constexpr uint16_t kGamePort = 55913;
// Where the player enters: the town safe zone's east side, in view of the weak wanderers just outside it.
constexpr int kStartX = 138, kStartY = 127, kView = 15;

struct SpawnRow {
    int world, type, x, y, direction, respawn, radius;
};

// The rows of the spawns file datakit wrote, in file order (the server keys them 0x200 upward).
std::vector<SpawnRow> ReadSpawns(const std::string& path) {
    std::vector<SpawnRow> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        SpawnRow r{};
        if (f >> r.world >> r.type >> r.x >> r.y >> r.direction >> r.respawn >> r.radius) rows.push_back(r);
    }
    return rows;
}

// Open ground for the client's path finder while the test runs; the world's tiles back afterwards.
struct OpenGround {
    std::vector<uint16_t> saved{g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS};
    OpenGround() {
        std::fill(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS, 0);
        InitPathFinder();
    }
    ~OpenGround() {
        std::copy(saved.begin(), saved.end(), g_TerrainAttribute);
        InitPathFinder();
    }
};

bool Near(int x, int y, int cx, int cy) { return std::abs(x - cx) <= kView && std::abs(y - cy) <= kView; }

}  // namespace

TEST(DevServerSpawns, EnteringPlayerSeesMonstersAndItemsInViewAndWanderersKeepToTheirArea) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_spawns_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    const std::vector<SpawnRow> spawns = ReadSpawns(dir + "/Data/Server/spawns.txt");
    ASSERT_GE(spawns.size(), 3u);
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Gamma"}}}));
    {
        std::string error;
        ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
        DevProgress place;
        ASSERT_TRUE(LoadDevCharacterProgress("Gamma", &place));
        place.x = kStartX;
        place.y = kStartY;
        ASSERT_TRUE(SaveDevCharacterProgress("Gamma", place));
        CloseDevStore();
    }
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log", {"--wander-ms", "150"})) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer player(kHost, kGamePort);
    ASSERT_TRUE(player.Connect());
    ASSERT_FALSE(player.Await(0xF1, 0x00).empty());
    ASSERT_EQ(player.LogIn("wren", "tidal9moss"), 1);
    player.Join("Gamma");
    ASSERT_FALSE(player.Await(0xF3, 0x03).empty()) << server.Log();

    // One frame with every spawn of world 0 in view of the starting place, inside its area (the
    // wanderers may have stepped before the player came).
    const std::vector<uint8_t> monsters = player.Await(0x13);
    ASSERT_GE(monsters.size(), 5u) << server.Log();
    std::map<int, SpawnRow> expected;
    for (size_t i = 0; i < spawns.size(); ++i)
        if (spawns[i].world == 0 && Near(spawns[i].x, spawns[i].y, kStartX, kStartY))
            expected[0x200 + static_cast<int>(i)] = spawns[i];
    ASSERT_LT(expected.size(), spawns.size());  // the sample keeps one spawn out of view
    ASSERT_EQ(monsters[4], expected.size());
    ASSERT_EQ(monsters.size(), 5u + 10u * expected.size());
    DeleteCharactersExcept(-1);
    ReceiveCreateMonsterViewport(monsters.data());
    for (const auto& e : expected) {
        SCOPED_TRACE(e.first);
        const int index = FindCharacterByKey(e.first);
        ASSERT_LT(index, MAX_CHARACTERS);
        const CHARACTER& c = g_Characters[index];
        EXPECT_EQ(c.MonsterFlag, 128);
        EXPECT_EQ(c.MonsterType, e.second.type);
        EXPECT_LE(std::abs(c.PositionX - e.second.x), e.second.radius);
        EXPECT_LE(std::abs(c.PositionY - e.second.y), e.second.radius);
        EXPECT_FLOAT_EQ(c.Object.Angle[2], (e.second.direction - 1) * 45.0f);
    }
    DeleteCharactersExcept(-1);

    // The drop table's items in view lie on the ground at their tiles.
    const std::vector<uint8_t> items = player.Await(0x20);
    ASSERT_GT(items.size(), 5u);
    ASSERT_EQ(items.size(), 5u + 16u * items[4]);
    ReceiveCreateItemViewport(items.data());
    for (int e = 0; e < items[4]; ++e) {
        const int index = (items[5 + 16 * e] << 8 | items[6 + 16 * e]) & 0x7FFF;
        EXPECT_TRUE(g_GroundItems[index].Object.Live) << index;
        EXPECT_FLOAT_EQ(g_GroundItems[index].Object.Position[0], (items[7 + 16 * e] + 0.5f) * 100.0f);
        g_GroundItems[index].Object.Live = 0;
    }

    // Wanderers step by the move frame to another tile of their area; NPCs stand. The client walks
    // each step from where it stands: between two ticks no monster's drawn place moves a tile or more,
    // and each ends on the tile of its last step.
    const OpenGround ground;
    // The hero holds record 0, as in the game, so no monster lands on the record the path step skips.
    ASSERT_EQ(CreateCharacter(1, MODEL_PLAYER, kStartX, kStartY, 0.0f), g_pHero);
    ReceiveCreateMonsterViewport(monsters.data());
    std::map<int, std::pair<int, int>> last;
    auto tick = [&]() {
        std::map<int, std::pair<float, float>> before;
        for (const auto& e : expected) {
            const OBJECT& o = g_Characters[FindCharacterByKey(e.first)].Object;
            before[e.first] = {o.Position[0], o.Position[1]};
        }
        MoveCharacters();
        for (const auto& e : expected) {
            const OBJECT& o = g_Characters[FindCharacterByKey(e.first)].Object;
            const float dx = o.Position[0] - before[e.first].first, dy = o.Position[1] - before[e.first].second;
            ASSERT_LT(dx * dx + dy * dy, 100.0f * 100.0f) << "monster " << e.first << " jumped";
        }
    };
    int steps = 0;
    for (const std::vector<uint8_t>& f : player.Collect(0xD4, 2500)) {
        ASSERT_EQ(f.size(), 8u);
        const int key = f[3] << 8 | f[4];
        ASSERT_TRUE(expected.count(key)) << key;
        const SpawnRow& home = expected[key];
        EXPECT_GT(home.radius, 0) << "a standing NPC moved";
        EXPECT_LE(std::abs(f[5] - home.x), home.radius);
        EXPECT_LE(std::abs(f[6] - home.y), home.radius);
        last[key] = {f[5], f[6]};
        ++steps;
        ReceiveMoveCharacter(f.data());
        const CHARACTER& walker = g_Characters[FindCharacterByKey(key)];
        for (int t = 0; t < 300 && walker.Moving; ++t) ASSERT_NO_FATAL_FAILURE(tick());
        // The client marks the tiles characters hold at the start of a tick, so after the tick that
        // ended the walk the walker's last tile but one is still marked: one tick more, as the next
        // frame before its steps arrive. Without it a wanderer sent to that tile stopped beside it.
        ASSERT_NO_FATAL_FAILURE(tick());
    }
    EXPECT_GE(steps, 3);
    for (const auto& l : last) {
        const CHARACTER& c = g_Characters[FindCharacterByKey(l.first)];
        EXPECT_EQ(c.PositionX, l.second.first) << l.first;
        EXPECT_EQ(c.PositionY, l.second.second) << l.first;
        EXPECT_EQ(c.Moving, 0) << l.first;
    }
    DeleteCharactersExcept(-1);

    // Far off, in teleports of at most 8 tiles, the old spawns and items leave the view and the far ones
    // come into it.
    const std::vector<std::pair<int, int>> hops =
        nettest::TeleportHops(nettest::WalkableTiles(dir, 0), kStartX, kStartY, 200, 195, 8);
    ASSERT_FALSE(hops.empty());
    for (const auto& hop : hops) {
        CStreamPacketEngine teleport;
        teleport.Init(0xC1, 0x1C);
        teleport.AddByte(0);
        teleport.AddWord(0);
        teleport.AddByte(static_cast<uint8_t>(hop.first));
        teleport.AddByte(static_cast<uint8_t>(hop.second));
        player.Send(teleport, true);
        ASSERT_FALSE(player.Await(0x1C).empty()) << server.Log();
    }
    // Spawns met on the way come into the view and leave it too; each of the start's leaves it.
    std::set<int> goneKeys;
    for (std::vector<uint8_t> gone; goneKeys.size() < expected.size() && !(gone = player.Await(0x14, -1, 500)).empty();)
        for (size_t k = 0; k < gone[3] && 5 + 2 * k < gone.size(); ++k) {
            const int key = (gone[4 + 2 * k] << 8 | gone[5 + 2 * k]) & 0x7FFF;
            if (expected.count(key)) goneKeys.insert(key);
        }
    ASSERT_EQ(goneKeys.size(), expected.size());
    std::vector<uint8_t> far;
    // Steps sent before the teleport may still be on the way, and spawns met on the way came into view.
    const auto farOne = [&](const std::vector<uint8_t>& f) {
        const size_t row = static_cast<size_t>((f[5] << 8 | f[6]) - 0x200);
        return row < spawns.size() && Near(spawns[row].x, spawns[row].y, 200, 195);
    };
    for (int tries = 0; tries < 40; ++tries) {
        far = player.Await(0x13);
        if (far.size() < 7 || farOne(far)) break;
    }
    ASSERT_EQ(far.size(), 15u);
    const SpawnRow& farRow = spawns[static_cast<size_t>((far[5] << 8 | far[6]) - 0x200)];
    EXPECT_TRUE(Near(farRow.x, farRow.y, 200, 195));
    EXPECT_LE(std::abs(far[9] - farRow.x), farRow.radius);
    EXPECT_FALSE(player.Await(0x21).empty());
    EXPECT_FALSE(player.Await(0x20).empty());
    player.Close();
    EXPECT_EQ(server.Stop(), 0);
}
