// The dev server's guild keeper speaking by key to one in a guild, and the ball match's board that every
// player in the world follows.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/items/shop_requests.h"
#include "devserver/social/chat.h"
#include "devserver/social/guild_wars.h"
#include "devserver/social/guilds.h"
#include "devserver/store/guild_store.h"
#include "devserver/world/spawns.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;
using Frames = std::vector<std::vector<uint8_t>>;

// SetUp writes a single spawn row, so this key can only mean the keeper.
constexpr uint16_t kKeeper = 0x0200;  // the first spawn's key
const uint8_t kMark[DEV_GUILD_MARK_BYTES] = {0x12};

// High byte first: 0x0200 becomes 02 00.
std::vector<uint8_t> Key(uint16_t key) { return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }

// A failed assertion leaves only this helper; the calling test runs on.
void Call(bool (*handler)(int, PacketReader&), int slot, const std::vector<uint8_t>& body) {
    PacketReader r(body.data(), body.size());
    ASSERT_TRUE(handler(slot, r));
}

// Oakhold's master Leader (slot 0) with its member Fourth (slot 3), Ashgrove's master Second (slot 1) and
// Faraway (slot 2), in no guild, all by the keeper.
class GuildTalkWorld : public Players {
protected:
    void SetUp() override {
        Start({{"Leader", 125, 125}, {"Second", 127, 126}, {"Faraway", 126, 126}, {"Fourth", 124, 126}});
        // World 0, the keeper's type, tile 126,124, direction 3, no respawn time and no radius.
        // The stream is a temporary, closed at the end of the statement, so the row is on disk
        // before InitDevSpawns reads it.
        std::ofstream(m_Folder.Path() + "/Data/Server/spawns.txt") << "0\t" << DEV_GUILD_KEEPER << "\t126\t124\t3\t0\t0\n";
        ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
        // The players entered before the spawns were loaded, so the view of each is refreshed by
        // hand from where it stands.
        for (int slot : {0, 1, 2, 3}) {
            DevPlayerState s{};
            ASSERT_TRUE(DevPlayerStateOf(slot, &s));
            RefreshSpawnView(slot, true, s.world, s.x, s.y);
        }
        const int64_t oak = CreateDevGuild("Oakhold", kMark, "Leader");
        ASSERT_NE(oak, 0);
        ASSERT_NE(CreateDevGuild("Ashgrove", kMark, "Second"), 0);
        ASSERT_TRUE(AddDevGuildMember(oak, "Fourth", DEV_GUILD_MEMBER));
        // Drops the frames of entering and of founding the guilds, so a test counts only what it
        // causes itself.
        Sent().clear();
    }
    void TearDown() override {
        // Takes Capture away from the spawns before the base class tears down. gtest runs this
        // even when an assertion in SetUp failed.
        InitDevSpawns(m_Folder.Path(), nullptr, 0);
        Players::TearDown();
    }
};

TEST_F(GuildTalkWorld, TheKeeperSpeaksByKeyToOneInAGuildAndOpensTheCreationOnlyForTheGuildless) {
    struct Case {
        const char* what;
        int slot;
        const char* line;  // the keeper's keyed line; null: the creation window opens
    };
    const Case cases[] = {
        {"a master", 0, "You stand in Oakhold already."},
        {"a member", 3, "You stand in Oakhold already."},
        {"another guild's master", 1, "You stand in Ashgrove already."},
        {"one in no guild", 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        Call(OnTalk, c.slot, Key(kKeeper));
        EXPECT_EQ(SentTo(c.slot, 0x56), Frames{}) << "no creation answer to a talk";
        if (!c.line) {
            EXPECT_EQ(SentTo(c.slot, 0x54), (Frames{{0xC1, 0x03, 0x54}}));
            EXPECT_EQ(SentTo(c.slot, 0x01), Frames{});
            continue;
        }
        // The whole frame is compared: five bytes of header and key, then 90 of text. The Oakhold
        // line has 29 characters, so bytes 5 to 33 hold it and the other 61 must be zero.
        std::vector<uint8_t> said = {0xC1, 95, 0x01, kKeeper >> 8, kKeeper & 0xFF};
        said.resize(95, 0);
        std::memcpy(&said[5], c.line, std::strlen(c.line));
        EXPECT_EQ(SentTo(c.slot, 0x01), Frames{said});
        EXPECT_EQ(SentTo(c.slot, 0x54), Frames{});
        EXPECT_EQ(Receivers(0x01), std::vector<int>{c.slot}) << "the line is for the one who talks";
    }
}

class GuildTalkMatch : public GuildTalkWorld {
protected:
    using Frame = std::vector<uint8_t>;
    static void Say(int slot, const std::string& line) { Call(OnChat, slot, Fields(DevPlayerName(slot), line)); }
    // The target goes out as its player key, high byte first, not as its slot.
    static void Strike(int slot, int target) {
        const uint16_t key = DevPlayerKey(target);
        Call(OnAttack, slot, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 0, 0});
    }
    // Four header bytes, then twice an eight-byte name and a score: 4 + 9 + 9 = 22. "Oakhold"
    // leaves byte 11 zero, while "Ashgrove" fills its field with no terminator.
    static std::vector<uint8_t> Board(uint8_t first, uint8_t second) {
        std::vector<uint8_t> f = {0xC1, 22, 0xF3, 0x23};
        f.resize(22, 0);
        std::memcpy(&f[4], "Oakhold", 7);
        f[12] = first;
        std::memcpy(&f[13], "Ashgrove", 8);
        f[21] = second;
        return f;
    }
    // The F3 23 frames sent to the slot.
    static Frames BoardsTo(int slot) {
        // Other answers may share opcode F3, so the sub-code picks out the board, read only once
        // the size allows it.
        Frames out;
        for (const Frame& f : SentTo(slot, 0xF3))
            if (f.size() > 3 && f[3] == 0x23) out.push_back(f);
        return out;
    }
    // The war's and the board's frames sent to the slot, in order: their opcodes, 0xF323 for the board.
    static std::vector<int> OrderTo(int slot) {
        std::vector<int> out;
        for (const SentFrame& f : Sent()) {
            // C2 frames have a two-byte length, which moves their opcode to byte 3; only C1 frames
            // have it at byte 2.
            if (f.slot != slot || f.bytes[0] != 0xC1) continue;
            // Sub-code 0x23 gives 0xF323; another F3 sub-code gives a number the next line drops.
            const int code = f.bytes[2] == 0xF3 ? 0xF300 + f.bytes[3] : f.bytes[2];
            if (code == 0x62 || code == 0x63 || code == 0x64 || code == 0xF323) out.push_back(code);
        }
        return out;
    }
};

TEST_F(GuildTalkMatch, EveryPlayerInTheWorldFollowsAMatchFromItsStartGoalByGoalToItsEnd) {
    Say(0, "/BattleSoccer Ashgrove");
    EXPECT_EQ(BoardsTo(0), Frames{}) << "not before the answer";
    // Ashgrove's master accepts, and only this starts the match.
    Call(OnGuildWarAnswer, 1, {1});
    for (int slot : {0, 1, 2, 3}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(BoardsTo(slot), Frames{Board(0, 0)});
    }
    // The board comes before the members' own score, which is what their board then keeps.
    EXPECT_EQ(OrderTo(1), (std::vector<int>{0xF323, 0x62, 0x64}));

    Sent().clear();
    // Ashgrove's master strikes a member of Oakhold, which counts for the second side: 0:1.
    // Faraway, in no guild, sees it too.
    Strike(1, 3);
    EXPECT_EQ(BoardsTo(2), Frames{Board(0, 1)});
    EXPECT_EQ(OrderTo(1), (std::vector<int>{0xF323, 0x64}));
    EXPECT_EQ(Receivers(0x63), std::vector<int>{});

    Sent().clear();
    Frames boards;
    std::vector<int> order;
    // The expected frames are gathered while the goals fall. Ashgrove keeps its one goal, so the
    // boards run 1:1, 2:1 and so on up to 5:1, each followed by the members' own score.
    for (int goals = 1; goals <= DEV_GUILD_WAR_WINNING_SCORE; ++goals) {
        Strike(0, 1);
        boards.push_back(Board(static_cast<uint8_t>(goals), 1));
        order.push_back(0xF323);
        order.push_back(0x64);
    }
    // The closing board has 255 in place of the first side's goals and keeps the second's, while
    // the log still gives 5:1. It comes after the last goal's board and after 0x63.
    boards.push_back(Board(255, 1));
    order.push_back(0x63);
    order.push_back(0xF323);
    for (int slot : {0, 1, 2, 3}) EXPECT_EQ(BoardsTo(slot), boards) << slot;
    EXPECT_EQ(OrderTo(0), order);
    EXPECT_NE(Log().find("# guild: the match of Oakhold and Ashgrove ends at 5:1 (won)\n"), std::string::npos) << Log();

    // A war has no such board.
    Sent().clear();
    // The same guilds can begin a war right after their match; neither its start nor a strike in
    // it may send a board.
    Say(0, "/GuildWar Ashgrove");
    Call(OnGuildWarAnswer, 1, {1});
    Strike(0, 1);
    for (int slot : {0, 1, 2, 3}) EXPECT_EQ(BoardsTo(slot), Frames{}) << slot;
}

TEST_F(GuildTalkMatch, AMatchThatEndsWithoutItsGoalsStillClosesEveryBoard) {
    Say(0, "/BattleSoccer Ashgrove");
    Call(OnGuildWarAnswer, 1, {1});
    // Drops the opening 0:0 board, so the closing one must stand alone.
    Sent().clear();
    // Ashgrove's master leaves with no goal scored, hence 255 and 0. Slot 1 is gone and is left
    // out of the check below.
    OnWorldConnectionClosed(1);
    for (int slot : {0, 2, 3}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(BoardsTo(slot), Frames{Board(255, 0)});
    }
}

}  // namespace
