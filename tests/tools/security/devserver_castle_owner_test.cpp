// A disbanded guild's castle is nobody's: a guild made after it, even by its former master, neither gets
// its id nor rules the castle at the senate.
#include "devserver/events/castle_senate.h"
#include "devserver/events/castle_siege.h"
#include "devserver/social/guilds.h"
#include "devserver/store/guild_store.h"
#include "tools/events/devserver_siege.h"

namespace {

constexpr uint16_t kSenate = 0x0210;  // the row after the siege's NPCs

class CastleOwner : public SiegeServer {
protected:
    std::string SpawnRows() const override { return SiegeServer::SpawnRows() + "0\t239\t124\t126\t1\t0\t0\n"; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SiegeServer::SetUp());
        ASSERT_NO_FATAL_FAILURE(TakeCastle());
        ASSERT_NO_FATAL_FAILURE(EnterAgainAt(0, 125, 125));
        s_Sent.clear();
    }
    static std::vector<uint8_t> Dwords(std::initializer_list<uint32_t> values) {
        std::vector<uint8_t> out;
        for (uint32_t v : values)
            for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
        return out;
    }
    // The senate's answer to each of a withdrawal and a rate, in that order.
    static std::vector<int> SenateAnswers() {
        Talk(kSenate);
        s_Sent.clear();
        Request(OnCastleWithdraw, Dwords({1000}));
        Request(OnSiegeGateFee, {1, 0, 0, 0, 2});
        std::vector<int> out;
        for (uint8_t sub : {0x10, 0x09}) {
            const auto answers = SentOf(0xB2, sub);
            out.push_back(answers.size() == 1 ? answers[0][4] : -1);
        }
        return out;
    }
};

TEST_F(CastleOwner, AGuildMadeAfterTheOwnerDisbandsGetsNeitherItsIdNorTheCastle) {
    DevGuild lions;
    uint8_t status = 0;
    ASSERT_TRUE(LoadDevGuildOf("Fighter", &lions, &status));
    ASSERT_EQ(status, DEV_GUILD_MASTER);
    ASSERT_TRUE(IsDevCastleMaster(0));
    // The master leaving, with the account's delete code, disbands the guild.
    std::vector<uint8_t> leave(10 + 20, 0);
    std::copy_n("Fighter", 7, leave.begin());
    std::copy_n("1234567", 7, leave.begin() + 10);
    Request(OnGuildLeave, leave);
    ASSERT_FALSE(LoadDevGuildOf("Fighter", &lions, &status));
    EXPECT_FALSE(IsDevCastleMaster(0));
    const uint8_t mark[DEV_GUILD_MARK_BYTES] = {0x56};
    const int64_t jackals = CreateDevGuild("Jackals", mark, "Fighter");
    ASSERT_NE(jackals, 0);
    EXPECT_NE(jackals, lions.id) << "a disbanded guild's id given again";
    EXPECT_FALSE(IsDevCastleMaster(0));
    DevProgress before;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &before));
    EXPECT_EQ(SenateAnswers(), (std::vector<int>{2, 2})) << "the new guild's master ruled the castle";
    DevProgress after;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &after));
    EXPECT_EQ(after.zen, before.zen);
    // Ids stay apart after a restart of the store too.
    ASSERT_TRUE(DeleteDevGuild(jackals));
    ASSERT_NO_FATAL_FAILURE(Restart());
    const int64_t hounds = CreateDevGuild("Hounds", mark, "Fighter");
    EXPECT_GT(hounds, jackals);
}

}  // namespace
