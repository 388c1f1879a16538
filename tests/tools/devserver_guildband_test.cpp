// The dev server's guild answers that show the unions and rivalries of the players in view, and the
// places of a guild's members.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/social/guild_relations.h"
#include "devserver/social/guilds.h"
#include "devserver/store/guild_store.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;
using Frames = std::vector<std::vector<uint8_t>>;

const uint8_t kMark[DEV_GUILD_MARK_BYTES] = {0x11, 0x22};

std::vector<uint8_t> Key(int slot) {
    const uint16_t key = DevPlayerKey(slot);
    return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
}

void Call(bool (*handler)(int, PacketReader&), int slot, std::vector<uint8_t> body) {
    PacketReader r(body.data(), body.size());
    ASSERT_TRUE(handler(slot, r));
}

class GuildBandWorld : public Players {
protected:
    // Three side by side, the fourth far off.
    void SetUp() override { Start({{"Leader", 125, 125}, {"Second", 127, 126}, {"Faraway", 200, 200}, {"Fourth", 124, 126}}); }
};

class GuildBandUnions : public GuildBandWorld {
protected:
    void SetUp() override {
        GuildBandWorld::SetUp();
        m_Oak = CreateDevGuild("Oakhold", kMark, "Leader");
        m_Ash = CreateDevGuild("Ashgrove", kMark, "Second");
        ASSERT_NE(m_Oak, 0);
        ASSERT_NE(m_Ash, 0);
        ASSERT_TRUE(AddDevGuildMember(m_Oak, "Fourth", DEV_GUILD_MEMBER));
        Sent().clear();
    }
    // Second's master asks Leader's for the relation, and Leader says yes.
    static void Relate(uint8_t kind, uint8_t action) {
        const std::vector<uint8_t> asker = Key(1);
        Call(OnGuildRelationRequest, 1, {kind, action, Key(0)[0], Key(0)[1]});
        Call(OnGuildRelationAnswer, 0, {kind, action, 1, asker[0], asker[1]});
    }
    using Entry = std::tuple<int, int64_t, int, std::string>;  // key, guild, relation, union name
    // The entries of the C2 0x67 frames sent to the slot, frame by frame.
    static std::vector<std::vector<Entry>> UnionsTo(int slot) {
        std::vector<std::vector<Entry>> out;
        for (const std::vector<uint8_t>& f : WideTo(slot, 0x67)) {
            PacketReader r(f.data(), f.size());
            r.Skip(4);
            std::vector<Entry> entries(r.Byte());
            for (Entry& e : entries) {
                const int key = r.WordBE();
                r.Skip(2);
                const int64_t guild = r.Dword();
                const int relation = r.Byte();
                char name[DEV_GUILD_NAME_BYTES + 1] = {};
                r.Text(name, sizeof name, DEV_GUILD_NAME_BYTES);
                r.Skip(3);
                e = {key, guild, relation, name};
            }
            EXPECT_FALSE(r.Overrun());
            EXPECT_EQ(r.Remaining(), 0u);
            out.push_back(entries);
        }
        return out;
    }
    Entry Seen(int slot, int64_t guild, int relation, const std::string& name) const {
        return {DevPlayerKey(slot), guild, relation, name};
    }
    int64_t m_Oak = 0, m_Ash = 0;
};

TEST_F(GuildBandUnions, AUnionOrRivalryMadeOrLeftIsShownToThoseWhoSeeItsMembers) {
    Relate(1, 1);
    // Ashgrove joined the union Oakhold leads: its master sees the three in view, its own guild no ally of
    // itself; Oakhold's members see Ashgrove's master as an ally under their lead; the one far off, nothing.
    EXPECT_EQ(UnionsTo(1), (std::vector<std::vector<Entry>>{{Seen(0, m_Oak, 4, "Oakhold"), Seen(1, m_Ash, 0, "Oakhold"),
                                                             Seen(3, m_Oak, 4, "Oakhold")}}));
    for (int slot : {0, 3})
        EXPECT_EQ(UnionsTo(slot), (std::vector<std::vector<Entry>>{{Seen(0, m_Oak, 0, "Oakhold"),
                                                                    Seen(1, m_Ash, 1, "Oakhold"),
                                                                    Seen(3, m_Oak, 0, "Oakhold")}}))
            << slot;
    EXPECT_TRUE(UnionsTo(2).empty());

    // Coming into view later: a player of no guild learns the union name alone.
    Sent().clear();
    SendDevGuildViewport(2, 1);
    EXPECT_EQ(UnionsTo(2), (std::vector<std::vector<Entry>>{{Seen(1, m_Ash, 0, "Oakhold")}}));

    // Left: the same players learn it is gone.
    Sent().clear();
    Call(OnGuildRelationRequest, 1, {1, 2, Key(1)[0], Key(1)[1]});
    EXPECT_EQ(UnionsTo(0), (std::vector<std::vector<Entry>>{{Seen(0, m_Oak, 0, ""), Seen(1, m_Ash, 0, ""),
                                                             Seen(3, m_Oak, 0, "")}}));
    Sent().clear();
    SendDevGuildViewport(2, 1);
    EXPECT_TRUE(UnionsTo(2).empty()) << "a guild in no union and no rivalry has nothing to show";

    // Rivals: each side sees the other's members as such, and one who comes into view learns it.
    Sent().clear();
    Relate(2, 1);
    EXPECT_EQ(UnionsTo(3), (std::vector<std::vector<Entry>>{{Seen(0, m_Oak, 0, ""), Seen(1, m_Ash, 2, ""),
                                                             Seen(3, m_Oak, 0, "")}}));
    Sent().clear();
    SendDevGuildViewport(1, 3);
    EXPECT_EQ(UnionsTo(1), (std::vector<std::vector<Entry>>{{Seen(3, m_Oak, 2, "")}}));
}

TEST_F(GuildBandUnions, AGuildPutOutOfItsUnionIsShownOutOfIt) {
    Relate(1, 1);
    Sent().clear();
    std::vector<uint8_t> name(DEV_GUILD_NAME_BYTES, 0);
    std::copy_n("Ashgrove", 8, name.begin());
    Call(OnUnionPutOut, 0, name);
    EXPECT_EQ(SentTo(0, 0xEB), (Frames{{0xC1, 0x05, 0xEB, 0x01, 1}}));
    EXPECT_EQ(UnionsTo(1), (std::vector<std::vector<Entry>>{{Seen(0, m_Oak, 0, ""), Seen(1, m_Ash, 0, ""),
                                                             Seen(3, m_Oak, 0, "")}}));
}

TEST_F(GuildBandWorld, AGuildsPlacesListTheOtherMembersWhereTheyStandNow) {
    const int64_t oak = CreateDevGuild("Oakhold", kMark, "Leader");
    ASSERT_NE(oak, 0);
    ASSERT_TRUE(AddDevGuildMember(oak, "Second", DEV_GUILD_ASSISTANT));
    ASSERT_TRUE(AddDevGuildMember(oak, "Fourth", DEV_GUILD_MEMBER));
    // Kind 1 for a rank, 0 for a member, the asker left out; a hero of no guild has no such map.
    SendDevGuildPositions(0);
    SendDevGuildPositions(2);
    EXPECT_EQ(WideTo(0, 0xBB), (Frames{{0xC2, 0x00, 0x0B, 0xBB, 2, 1, 127, 126, 0, 124, 126}}));
    EXPECT_TRUE(WideTo(2, 0xBB).empty());
    // The next list holds those in the world now: one far off in it too, not one who left it.
    ASSERT_TRUE(AddDevGuildMember(oak, "Faraway", DEV_GUILD_MEMBER));
    OnWorldConnectionClosed(3);
    Sent().clear();
    SendDevGuildPositions(0);
    EXPECT_EQ(WideTo(0, 0xBB), (Frames{{0xC2, 0x00, 0x0B, 0xBB, 2, 1, 127, 126, 0, 200, 200}}));
}

}  // namespace
