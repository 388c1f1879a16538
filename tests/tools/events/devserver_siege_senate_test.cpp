// The dev server's castle senate, driven through its handlers: gates and statues bought back, repaired
// and strengthened from the treasury, the rates set and told to the players, zen withdrawn.
#include "devserver/events/castle_senate.h"
#include "tools/events/devserver_siege.h"

namespace {

// Keys follow the order of the spawn rows: the eight siege NPCs take 0x0208 to 0x020F, so the row
// appended after them gets 0x0210. A row added before this one would shift the key.
constexpr uint16_t kSenate = 0x0210;  // the row after the siege's NPCs

// The hero's guild holds the castle; he stands beside the senate in town.
class SiegeSenate : public SiegeServer {
protected:
    // The row puts the senate at 124,126 of world 0, one tile diagonally from where SetUp places
    // the hero. It goes last so that the siege NPCs keep the keys TakeCastle talks to.
    std::string SpawnRows() const override { return SiegeServer::SpawnRows() + "0\t239\t124\t126\t1\t0\t0\n"; }
    // The castle is won in the siege's world first, since TakeCastle needs the guard and the
    // switch there; only then does the hero log in again in town. The final clear drops the frames
    // of the siege and the login, so the tests count only their own answers.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SiegeServer::SetUp());
        ASSERT_NO_FATAL_FAILURE(TakeCastle());
        ASSERT_NO_FATAL_FAILURE(EnterAgainAt(0, 125, 125));
        s_Sent.clear();
    }
    static void TalkToSenate() {
        const uint8_t fields[2] = {kSenate >> 8, kSenate & 0xFF};
        PacketReader r(fields, sizeof fields);
        ASSERT_TRUE(OnTalk(0, r));
    }
    // Hides the base fixture's Request of the same name and has no default for the fields, so a
    // request without any passes {} explicitly.
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    // Lowest byte first, four bytes a value: 277 is 0x115 and becomes 15 01 00 00.
    static std::vector<uint8_t> Dwords(std::initializer_list<uint32_t> values) {
        std::vector<uint8_t> out;
        for (uint32_t v : values)
            for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
        return out;
    }
    // The treasury is read highest byte first, the opposite of Dwords: eight bytes ending in 03 E8
    // give 1000.
    static int64_t Treasury(const std::vector<uint8_t>& f, size_t at) {
        int64_t v = 0;
        for (size_t i = 0; i < 8; ++i) v = v << 8 | f[at + i];
        return v;
    }
    // Asks anew each time, so it adds a 0x08 frame to s_Sent and reads the latest; -1 means that
    // no answer came.
    static int64_t TreasuryNow() {
        Request(OnCastleSenateInfo, {});
        const auto info = SentOf(0xB2, 0x08);
        return info.empty() ? -1 : Treasury(info.back(), 7);
    }
};

TEST_F(SiegeSenate, CastleSenateWorksOnItsRecordsFromTheTreasury) {
    Request(OnCastleNpcRepair, Dwords({277, 1}));
    EXPECT_TRUE(SentOf(0xB2, 0x06).empty()) << "answered only at the senate";
    TalkToSenate();
    // These are the numbers the requests name a record by, not NPC keys; this kGate hides the
    // siege's 0x020A.
    constexpr uint32_t kGate = 277, kStatue = 283;
    const struct {
        const char* what;
        bool (*handler)(int, PacketReader&);
        std::vector<uint8_t> fields;
        uint8_t subCode, result;
    } steps[] = {
        {"the damaged first gate is repaired", OnCastleNpcRepair, Dwords({kGate, 1}), 0x06, 1},
        {"a gate at full life is not", OnCastleNpcRepair, Dwords({kGate, 1}), 0x06, 0},
        {"the broken second gate cannot be repaired", OnCastleNpcRepair, Dwords({kGate, 2}), 0x06, 0},
        {"nor strengthened", OnCastleNpcUpgrade, Dwords({kGate, 2, 1, 1}), 0x07, 4},
        {"but bought back", OnCastleNpcBuy, Dwords({kGate, 2}), 0x05, 1},
        {"a standing gate is not bought back", OnCastleNpcBuy, Dwords({kGate, 1}), 0x05, 4},
        {"a gate of no record", OnCastleNpcBuy, Dwords({kGate, 7}), 0x05, 0},
        {"the defence one step up", OnCastleNpcUpgrade, Dwords({kGate, 1, 1, 1}), 0x07, 1},
        {"not two steps", OnCastleNpcUpgrade, Dwords({kGate, 1, 1, 3}), 0x07, 5},
        {"a gate has no recovery", OnCastleNpcUpgrade, Dwords({kGate, 1, 2, 1}), 0x07, 5},
        {"a statue's recovery", OnCastleNpcUpgrade, Dwords({kStatue, 1, 2, 1}), 0x07, 1},
        {"the life raised", OnCastleNpcUpgrade, Dwords({kGate, 3, 3, 2500000}), 0x07, 1},
        {"not lowered", OnCastleNpcUpgrade, Dwords({kGate, 3, 3, 2000000}), 0x07, 5},
        {"a step the treasury cannot pay", OnCastleNpcUpgrade, Dwords({kGate, 4, 1, 1}), 0x07, 3},
    };
    // The rows share one state, so their order matters: the second repair is refused because the
    // first filled the gate's life, and gate 2 is bought back only after its refusals.
    for (const auto& s : steps) {
        // Frames pile up over the rows, so the count taken before shows that the answer is new and
        // not an earlier one with the same sub-code.
        const size_t before = SentOf(0xB2, s.subCode).size();
        Request(s.handler, s.fields);
        const auto answers = SentOf(0xB2, s.subCode);
        ASSERT_EQ(answers.size(), before + 1) << s.what;
        EXPECT_EQ(answers.back()[4], s.result) << s.what;
    }
    // Repair 700,000, buy-back 1,900,000, defence 3,000,000, recovery 5,000,000, life 1,000,000.
    EXPECT_EQ(TreasuryNow(), DEV_CASTLE_TREASURY - 700000 - 1900000 - 3000000 - 5000000 - 1000000);
    // The records as the window reads them again.
    Request(OnCastleNpcList, {1});
    const auto gates = SentOf(0xB3);
    ASSERT_EQ(gates.size(), 1u);
    // Records of 28 bytes follow 12 bytes of header, so gate 2 starts at 40 and gate 3 at 68; gate
    // 2's standing flag is byte 66.
    const auto& g = gates[0];
    EXPECT_EQ(Dword(g, 12 + 20), 1900000u) << "the first gate's life is whole";
    EXPECT_EQ(Dword(g, 12 + 8), 1u) << "its defence";
    EXPECT_EQ(g[12 + 28 + 26], 1) << "the second gate stands";
    EXPECT_EQ(Dword(g, 12 + 56 + 16), 2500000u);
    EXPECT_EQ(Dword(g, 12 + 56 + 20), 2500000u);
}

TEST_F(SiegeSenate, CastleSenateRatesAreToldToThePlayersAndTheTreasuryPaysOut) {
    TalkToSenate();
    // The first byte picks the rate and the last gives its value.
    Request(OnSiegeGateFee, {1, 0, 0, 0, 2});
    ASSERT_EQ(SentOf(0xB2, 0x09).size(), 1u);
    EXPECT_EQ(SentOf(0xB2, 0x09)[0][4], 1);
    EXPECT_EQ(SentOf(0xB2, 0x09)[0][5], 1);
    // The players' frame numbers the rates the other way round: request 1 is told as 2, and
    // request 2 as 1.
    const auto tax = SentOf(0xB2, 0x1A);
    ASSERT_EQ(tax.size(), 1u);
    EXPECT_EQ(tax[0][4], 2) << "the first rate is the shop tax";
    EXPECT_EQ(tax[0][5], 2);
    Request(OnSiegeGateFee, {2, 0, 0, 0, 4});
    EXPECT_EQ(SentOf(0xB2, 0x09).back()[4], 0) << "above the top rate";
    EXPECT_EQ(SentOf(0xB2, 0x1A).size(), 1u);
    Request(OnSiegeGateFee, {2, 0, 0, 0, 3});
    EXPECT_EQ(SentOf(0xB2, 0x1A).back()[4], 1) << "the second the mix tax";
    Request(OnCastleSenateInfo, {});
    EXPECT_EQ(SentOf(0xB2, 0x08).back()[5], 2);
    EXPECT_EQ(SentOf(0xB2, 0x08).back()[6], 3);

    DevProgress before;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &before));
    Request(OnCastleWithdraw, Dwords({1000}));
    ASSERT_EQ(SentOf(0xB2, 0x10).size(), 1u);
    EXPECT_EQ(SentOf(0xB2, 0x10)[0][4], 1);
    EXPECT_EQ(Treasury(SentOf(0xB2, 0x10)[0], 5), DEV_CASTLE_TREASURY - 1000);
    EXPECT_EQ(StoredAtFirst(0xB2, 0x10).zen, before.zen + 1000) << "stored before the answer";
    // The full opening sum is now 1000 more than what is left, so it is refused.
    Request(OnCastleWithdraw, Dwords({static_cast<uint32_t>(DEV_CASTLE_TREASURY)}));
    EXPECT_EQ(SentOf(0xB2, 0x10).back()[4], 0) << "more than the treasury holds";
    Request(OnCastleWithdraw, Dwords({0}));
    EXPECT_EQ(SentOf(0xB2, 0x10).back()[4], 0);
    DevProgress after;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &after));
    EXPECT_EQ(after.zen, before.zen + 1000);
}

// Only the master of the guild that holds the castle changes its treasury, records and rates: a member of
// that guild and the master of a guild that holds no castle are answered 2, and nothing changes.
TEST_F(SiegeSenate, CastleSenateRefusesAllButTheMasterOfTheCastlesGuild) {
    const struct {
        const char* who;
        void (*become)();
    } people[] = {
        {"a member of the castle's guild", [] { ASSERT_TRUE(SetDevGuildMemberStatus("Fighter", DEV_GUILD_MEMBER)); }},
        {"the master of a guild that holds no castle", [] { ResetDevSiege(); }},
    };
    // The other tests show each of these requests granted to the castle's master, so the answer 2
    // here can come only from the hero's standing.
    const struct {
        const char* what;
        bool (*handler)(int, PacketReader&);
        std::vector<uint8_t> fields;
        uint8_t subCode;
    } asks[] = {
        {"a withdrawal", OnCastleWithdraw, Dwords({1000}), 0x10},
        {"a rate", OnSiegeGateFee, {1, 0, 0, 0, 2}, 0x09},
        {"a repair", OnCastleNpcRepair, Dwords({277, 1}), 0x06},
        {"a buy-back", OnCastleNpcBuy, Dwords({277, 2}), 0x05},
        {"a step of strengthening", OnCastleNpcUpgrade, Dwords({277, 1, 1, 1}), 0x07},
    };
    for (const auto& p : people) {
        SCOPED_TRACE(p.who);
        // Makes him master again before each case, so that the second is refused for want of the
        // castle and not for the membership left by the first.
        ASSERT_TRUE(SetDevGuildMemberStatus("Fighter", DEV_GUILD_MASTER));
        p.become();
        TalkToSenate();
        DevProgress before;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &before));
        for (const auto& a : asks) {
            SCOPED_TRACE(a.what);
            s_Sent.clear();
            Request(a.handler, a.fields);
            const auto answers = SentOf(0xB2, a.subCode);
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(answers[0][4], 2);
            EXPECT_TRUE(SentOf(0xB2, 0x1A).empty()) << "no rate told";
        }
        s_Sent.clear();
        // TreasuryNow also sends for the frame whose rate is read next, so it must come first
        // after the clear.
        EXPECT_EQ(TreasuryNow(), DEV_CASTLE_TREASURY);
        EXPECT_EQ(SentOf(0xB2, 0x08).back()[5], 0) << "the rates as they were";
        DevProgress after;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &after));
        EXPECT_EQ(after.zen, before.zen);
    }
}

}  // namespace
