// One asker who re-asks a guild master at once, after his request was refused or lapsed, keeps no other
// guild from the master: once another was turned away, the other has his turn first. For applications
// to a guild and for relations between guilds alike.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/items/shop_requests.h"
#include "devserver/social/guild_relations.h"
#include "devserver/social/guilds.h"
#include "devserver/store/guild_store.h"
#include "devserver/world/spawns.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;

constexpr uint16_t kKeeper = 0x0200;  // the first spawn's key

class GuildTurns : public Players {
protected:
    void SetUp() override {
        Start({{"Leader", 125, 125}, {"Second", 127, 126}, {"Faraway", 200, 200}, {"Fourth", 124, 126}});
        std::ofstream(m_Folder.Path() + "/Data/Server/spawns.txt")
            << "0\t" << DEV_GUILD_KEEPER << "\t126\t124\t3\t0\t0\n";
        ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
        for (int slot : {0, 1, 3}) {
            DevPlayerState s{};
            ASSERT_TRUE(DevPlayerStateOf(slot, &s));
            RefreshSpawnView(slot, true, s.world, s.x, s.y);
        }
        TickDevPlayers(1000);
        Sent().clear();
    }
    void TearDown() override {
        InitDevSpawns(m_Folder.Path(), nullptr, 0);
        Players::TearDown();
    }
    static std::vector<uint8_t> Key(int slot) {
        const uint16_t key = DevPlayerKey(slot);
        return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
    }
    static void Call(bool (*handler)(int, PacketReader&), int slot, const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(slot, r));
    }
    static void Create(int slot, const std::string& name) {
        Call(OnTalk, slot, {kKeeper >> 8, kKeeper & 0xFF});
        std::vector<uint8_t> f(1 + DEV_GUILD_NAME_BYTES + DEV_GUILD_MARK_BYTES, 0);
        std::copy(name.begin(), name.end(), f.begin() + 1);
        f[1 + DEV_GUILD_NAME_BYTES] = 0x12;
        Call(OnCreateGuild, slot, f);
    }
    // The keys of the players the master was asked about (C1 0x50, or C1 0xE5 for a relation), in order.
    static std::vector<std::vector<uint8_t>> AskedAbout(int master, uint8_t opcode) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : SentTo(master, opcode)) out.push_back({f[f.size() - 2], f[f.size() - 1]});
        return out;
    }
};

TEST_F(GuildTurns, AnApplicantWhoReAppliesAtOnceLetsTheOneTurnedAwayHaveHisTurn) {
    Create(0, "Oakhold");
    const std::vector<uint8_t> refuseSecond = {0, Key(1)[0], Key(1)[1]};
    for (bool lapse : {false, true}) {
        SCOPED_TRACE(lapse ? "the application lapsed" : "the master refused");
        Sent().clear();
        Call(OnGuildApply, 1, Key(0));
        Call(OnGuildApply, 3, Key(0));  // turned away: the master is held
        if (lapse)
            TickDevPlayers(DevWorldNowMs() + DEV_GUILD_APPLICATION_MS);
        else
            Call(OnGuildApplyAnswer, 0, refuseSecond);
        Call(OnGuildApply, 1, Key(0));  // at once again
        Call(OnGuildApply, 3, Key(0));
        EXPECT_EQ(AskedAbout(0, 0x50), (std::vector<std::vector<uint8_t>>{Key(1), Key(3)}));
        Call(OnGuildApplyAnswer, 0, {0, Key(3)[0], Key(3)[1]});
        // His rest over, the first may ask again.
        TickDevPlayers(DevWorldNowMs() + DEV_GUILD_APPLICATION_MS);
        Sent().clear();
        Call(OnGuildApply, 1, Key(0));
        EXPECT_EQ(AskedAbout(0, 0x50), (std::vector<std::vector<uint8_t>>{Key(1)}));
        Call(OnGuildApplyAnswer, 0, refuseSecond);
        TickDevPlayers(DevWorldNowMs() + DEV_GUILD_APPLICATION_MS);
    }
}

TEST_F(GuildTurns, AMasterWhoReAsksAtOnceLetsTheOneTurnedAwayHaveHisTurn) {
    Create(0, "Oakhold");
    Create(1, "Ashgrove");
    Create(3, "Elmwood");
    const std::vector<uint8_t> unionOf1 = {1, 1, Key(0)[0], Key(0)[1]};
    Call(OnGuildRelationRequest, 1, unionOf1);
    Call(OnGuildRelationRequest, 3, unionOf1);  // turned away: the master is held
    Call(OnGuildRelationAnswer, 0, {1, 1, 0, Key(1)[0], Key(1)[1]});
    Call(OnGuildRelationRequest, 1, unionOf1);  // at once again
    Call(OnGuildRelationRequest, 3, unionOf1);
    EXPECT_EQ(AskedAbout(0, 0xE5), (std::vector<std::vector<uint8_t>>{Key(1), Key(3)}));
    const auto busy = SentTo(1, 0xE6);
    ASSERT_FALSE(busy.empty());
    EXPECT_EQ(busy.back()[5], 0x1A) << "the one who re-asked at once is told the master is busy";
}

}  // namespace
