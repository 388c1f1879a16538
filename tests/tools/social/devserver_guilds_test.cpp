// The dev server's guilds: made at the keeper and kept in the store, applications and their answers, the
// member list every member gets, the marks over the members' heads, leaving, putting out and disbanding,
// a guild line heard by the members alone, and the unions and rivalries masters ask each other for.
#include "devserver/social/guilds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/social/chat.h"
#include "devserver/store/guild_relation_store.h"
#include "devserver/social/guild_relations.h"
#include "devserver/store/guild_store.h"
#include "devserver/social/guild_wars.h"
#include "devserver/requests.h"
#include "devserver/items/shop_requests.h"
#include "devserver/world/spawns.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;

// Holds because SetUp writes a spawns file of a single line, the keeper. A line put before it
// would give the keeper another key, and the talks in these tests would no longer reach it.
constexpr uint16_t kKeeper = 0x0200;  // the first spawn's key
// The two bytes set are the first and the last of the 32, so a mark that comes back shifted or cut
// short does not compare equal. At least one byte must be nonzero, since a blank mark is refused
// with 4.
const std::vector<uint8_t> kMark = [] {
    std::vector<uint8_t> m(DEV_GUILD_MARK_BYTES, 0);
    m[0] = 0x12;
    m[31] = 0x30;
    return m;
}();

using Frames = std::vector<std::vector<uint8_t>>;

// Drives the server's handlers directly: a test builds a request's body, Call hands it to the
// handler, and the frames sent back are read from Sent() by slot and opcode. Sent() keeps growing
// until it is cleared, so a test clears it before the step whose frames it counts. The slots stay
// fixed throughout: 0 Leader, 1 Second, 2 Faraway, 3 Fourth.
class DevServerGuilds : public Players {
protected:
    void SetUp() override {
        // The first two and the fourth side by side by the keeper, the third far off.
        Start({{"Leader", 125, 125}, {"Second", 127, 126}, {"Faraway", 200, 200}, {"Fourth", 124, 126}});
        // The stream is a temporary, closed at the end of this statement. The line is therefore on
        // disk when InitDevSpawns reads the file just below; a named stream still open there could
        // leave it unwritten.
        std::ofstream(m_Folder.Path() + "/Data/Server/spawns.txt")
            << "0\t" << DEV_GUILD_KEEPER << "\t126\t124\t3\t0\t0\n";
        ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
        // Faraway is left out, as it stands out of the keeper's sight. The clear after the loop
        // drops the frames of entering and of the keeper coming into view, so tests count from
        // nothing.
        for (int slot : {0, 1, 3}) Walk(slot);
        Sent().clear();
    }
    // The spawns are set up again without a sender before the base fixture ends, so that Capture
    // is not left with them past the test. The base call comes last because m_Folder's path is
    // still needed here.
    void TearDown() override {
        InitDevSpawns(m_Folder.Path(), nullptr, 0);
        Players::TearDown();
    }
    static uint16_t KeyOf(int slot) { return DevPlayerKey(slot); }
    // Keys travel high byte first: 0x0200 goes out as 02 00. Guild ids in the same requests go the
    // other way, low byte first.
    static std::vector<uint8_t> Key(uint16_t key) { return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }
    // A true result means that the handler took the request, not that it granted it: a guild named
    // "Oak" passes here and is still answered with 2. The assertion leaves this helper alone, so
    // the calling test runs on after a failure.
    static void Call(bool (*handler)(int, PacketReader&), int slot, const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(slot, r));
    }
    // The NPCs round the player come into its view, as after a step.
    static void Walk(int slot) {
        // The place comes from the player's own state, so the view is refreshed where it stands
        // and nothing is moved.
        DevPlayerState s{};
        ASSERT_TRUE(DevPlayerStateOf(slot, &s));
        RefreshSpawnView(slot, true, s.world, s.x, s.y);
    }
    // Byte 0 stays zero, the name starts at byte 1 and is filled up with zeros, and the mark
    // follows. The name must fit in DEV_GUILD_NAME_BYTES, as the copy checks no length. "Oakhold"
    // takes bytes 1 to 7.
    static std::vector<uint8_t> CreateFields(const std::string& name, const std::vector<uint8_t>& mark = kMark) {
        std::vector<uint8_t> f(1 + DEV_GUILD_NAME_BYTES, 0);
        std::copy(name.begin(), name.end(), f.begin() + 1);
        f.insert(f.end(), mark.begin(), mark.end());
        return f;
    }
    // Talks to the keeper and sends the creation window's request.
    static void Create(int slot, const std::string& name, const std::vector<uint8_t>& mark = kMark) {
        // The talk must come first: a creation request from a player who is not talking to the
        // keeper gets no answer at all. The talk's own frame, 0x54 or the keeper's line, stays in
        // Sent() beside the result.
        Call(OnTalk, slot, Key(kKeeper));
        Call(OnCreateGuild, slot, CreateFields(name, mark));
    }
    // Both halves of joining: the applicant names the master's key, then the master answers 1 with
    // the applicant's key. It checks only that the handlers took the requests, so the slot given
    // as master must lead a guild and have no other application waiting.
    static void Join(int applicant, int master) {
        Call(OnGuildApply, applicant, Key(KeyOf(master)));
        Call(OnGuildApplyAnswer, master, {1, static_cast<uint8_t>(KeyOf(applicant) >> 8),
                                          static_cast<uint8_t>(KeyOf(applicant))});
    }
    // The name fills bytes 0 to 9 and the code starts at byte 10; the rest of the 30 stays zero.
    // The name is that of the character who is to go, which need not be the sender: a master puts
    // a member out with the same request.
    static std::vector<uint8_t> LeaveFields(const std::string& name, const std::string& code) {
        std::vector<uint8_t> f(30, 0);
        std::copy(name.begin(), name.end(), f.begin());
        std::copy(code.begin(), code.end(), f.begin() + 10);
        return f;
    }
    // Each slot's delete code, as the players fixture made its account.
    static std::string CodeOf(int slot) { return std::string(7, static_cast<char>('1' + slot)); }
    // The members of a C2 0x52 list as name, connection byte and status.
    static std::vector<std::string> Listed(const std::vector<uint8_t>& list) {
        std::vector<std::string> out;
        // The head takes 24 bytes and each member 13: the name at 0, the connection byte at 11,
        // the status at 12. The first member's are thus at 24, 35 and 36, the second's at 37, 48
        // and 49. The second condition stops at an entry that does not fit, so a count too high
        // gives a short list instead of a read past the end.
        for (size_t i = 0; i < list[5] && 24 + 13 * (i + 1) <= list.size(); ++i) {
            const char* name = reinterpret_cast<const char*>(&list[24 + 13 * i]);
            // A name of ten letters fills its field and has no zero after it, hence the bounded
            // length.
            out.push_back(std::string(name, strnlen(name, 10)) + " " + std::to_string(list[35 + 13 * i]) + " " +
                          std::to_string(list[36 + 13 * i]));
        }
        return out;
    }
    // Asks the guild store instead of the frames, so a test can tell what was kept from what was
    // announced. The number is the status in decimal: 128 (0x80) for the master, 64 (0x40) for an
    // assistant, 0 for a plain member.
    static std::string GuildNameOf(const std::string& character) {
        DevGuild guild;
        uint8_t status = 0;
        return LoadDevGuildOf(character, &guild, &status) ? guild.name + " " + std::to_string(status) : "none";
    }
    // The status as the account's character list gives it, a second view of the membership that
    // must agree with GuildNameOf. It looks at the account's first character and gives -1 if there
    // is none.
    static int ListStatus(int slot) {
        const std::vector<DevCharacter> list = LoadDevCharacters("acct" + std::to_string(slot));
        return list.empty() ? -1 : list[0].guildStatus;
    }
};

TEST_F(DevServerGuilds, TheKeeperOpensTheCreationWindowAndAGuildIsMadeOnlyByItsRules) {
    Call(OnTalk, 0, Key(kKeeper));
    // A C1 frame is the type, its whole length in one byte, then the opcode, here 3 bytes in all.
    // A C2 frame has two length bytes, which moves its opcode from index 2 to 3 and everything
    // after it by one.
    EXPECT_EQ(SentTo(0, 0x54), (Frames{{0xC1, 0x03, 0x54}}));
    struct Case {
        const char* what;
        std::string name;
        std::vector<uint8_t> mark;
        int result;  // of C1 0x56
    };
    const std::vector<uint8_t> blank(DEV_GUILD_MARK_BYTES, 0);
    // Each case has one thing wrong and the rest good, so the result shows which rule refused it.
    // None of them makes a guild, and the Leader is still free to make one further down.
    const Case refused[] = {
        {"three letters", "Oak", kMark, 2},
        {"a sign in the name", "Oak_hold", kMark, 2},
        {"no colour in the mark", "Oakhold", blank, 4},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        Create(0, c.name, c.mark);
        EXPECT_EQ(SentTo(0, 0x56), (Frames{{0xC1, 0x04, 0x56, static_cast<uint8_t>(c.result)}}));
        EXPECT_EQ(GuildNameOf("Leader"), "none");
    }
    // Not at the keeper: nothing is made or answered.
    Sent().clear();
    // Second stands next to the keeper and has it in view but has not talked to it. What counts is
    // the open talk, not the distance: from the same spot Create gets an answer later on.
    Call(OnCreateGuild, 1, CreateFields("Ashgrove"));
    EXPECT_TRUE(SentTo(1, 0x56).empty());
    EXPECT_EQ(GuildNameOf("Second"), "none");

    Sent().clear();
    Create(0, "Oakhold");
    EXPECT_EQ(SentTo(0, 0x56), (Frames{{0xC1, 0x04, 0x56, 1}}));
    EXPECT_EQ(GuildNameOf("Leader"), "Oakhold 128");
    EXPECT_EQ(ListStatus(0), DEV_GUILD_MASTER);
    EXPECT_NE(Log().find("# guild: Leader makes Oakhold\n"), std::string::npos) << Log();
    // The master and those who see it learn its guild: key, status 0x80, the master's key.
    DevGuild made;
    uint8_t status = 0;
    ASSERT_TRUE(LoadDevGuildOf("Leader", &made, &status));
    // The frame is 17 bytes long. The guild's id starts at byte 5, low byte first, with the upper
    // three taken as zero, which holds for ids below 256. The status is byte 9, and the master's
    // key is at 12 and 13, high byte first.
    const std::vector<uint8_t> viewport = {0xC2, 0x00, 17, 0x65, 1, static_cast<uint8_t>(made.id), 0, 0, 0,
                                           0x80, 0, 0, static_cast<uint8_t>(KeyOf(0) >> 8),
                                           static_cast<uint8_t>(KeyOf(0)), 0, 0, 0};
    for (int slot : {0, 1, 3}) EXPECT_EQ(WideTo(slot, 0x65), (Frames{viewport})) << slot;
    EXPECT_TRUE(WideTo(2, 0x65).empty());
    // Its mark and name, asked by the key.
    Sent().clear();
    Call(OnGuildMarkRequest, 1, {0, static_cast<uint8_t>(made.id), 0, 0, 0});
    // The answer's 57 bytes are a head of 9, the union's name in 8 (9 to 16), the guild's name in
    // 8 (17 to 24) and the mark in 32 (25 to 56).
    const Frames marks = SentTo(1, 0x66);
    ASSERT_EQ(marks.size(), 1u);
    ASSERT_EQ(marks[0].size(), 57u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&marks[0][17]), 7), "Oakhold");
    EXPECT_EQ(std::vector<uint8_t>(marks[0].begin() + 25, marks[0].end()), kMark);

    // The name is taken in any letter case; the master cannot make a second guild.
    Sent().clear();
    Create(1, "OAKHOLD");
    EXPECT_EQ(SentTo(1, 0x56), (Frames{{0xC1, 0x04, 0x56, 0}}));
    Call(OnTalk, 0, Key(kKeeper));
    EXPECT_EQ(SentTo(0, 0x01).size(), 1u) << "the keeper's line to one in a guild";
    EXPECT_TRUE(SentTo(0, 0x54).empty());
    // The keeper did not open its window this time, yet the request is sent all the same. The 3
    // shows that the creation handler checks for a guild itself and does not lean on the window
    // staying shut.
    Call(OnCreateGuild, 0, CreateFields("Elmwood"));
    EXPECT_EQ(SentTo(0, 0x56), (Frames{{0xC1, 0x04, 0x56, 3}}));

    // Kept: after the store opens again, and shown to the master when it enters again.
    CloseDevStore();
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;
    EXPECT_EQ(GuildNameOf("Leader"), "Oakhold 128");
    Sent().clear();
    // The array fills the name up with zeros to the ten bytes a join request carries. The slot
    // enters again without having been closed first.
    char name[10] = "Leader";
    PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof name);
    ASSERT_TRUE(OnJoinWorld(0, join));
    EXPECT_EQ(WideTo(0, 0x65).size(), 1u);
}

TEST_F(DevServerGuilds, TheKeepersTalkEndsWhenItsWindowClosesOrTheGuildIsMade) {
    // The window closed without a guild: the talk ends once; a second close, talking to no one, says nothing.
    Call(OnTalk, 0, Key(kKeeper));
    // Answer 1 goes on to the creation window and 0 closes it. Three calls may bring a single 0x55
    // between them, and afterwards the player has no talk partner, which reads as -1.
    Call(OnGuildKeeperAnswer, 0, {1});
    Call(OnGuildKeeperAnswer, 0, {0});
    Call(OnGuildKeeperAnswer, 0, {0});
    EXPECT_EQ(SentTo(0, 0x55), (Frames{{0xC1, 0x03, 0x55}}));
    EXPECT_EQ(DevTalkPartnerType(0), -1);

    // Made: the result first, then the end; the window the result closes ends nothing more.
    Sent().clear();
    Create(0, "Oakhold");
    Call(OnGuildKeeperAnswer, 0, {0});
    std::vector<int> opcodes;
    // Takes the C1 opcodes in the order they were sent, which SentTo, asked for one opcode at a
    // time, cannot show. C2 frames are passed over because their byte 2 is part of the length. The
    // order wanted is window, result, end of talk.
    for (const SentFrame& f : Sent())
        if (f.slot == 0 && f.bytes[0] == 0xC1) opcodes.push_back(f.bytes[2]);
    EXPECT_EQ(opcodes, (std::vector<int>{0x54, 0x56, 0x55}));

    // A refused name keeps the talk open.
    Sent().clear();
    Create(1, "Oakhold");
    EXPECT_EQ(SentTo(1, 0x56), (Frames{{0xC1, 0x04, 0x56, 0}}));
    EXPECT_TRUE(SentTo(1, 0x55).empty());
    EXPECT_EQ(DevTalkPartnerType(1), DEV_GUILD_KEEPER);
}

TEST_F(DevServerGuilds, AnAcceptedApplicationJoinsTheGuildAndEveryMemberGetsTheList) {
    Create(0, "Oakhold");
    Sent().clear();
    // The two halves of Join are called apart here, so that the state between the application and
    // the answer can be checked.
    Call(OnGuildApply, 1, Key(KeyOf(0)));
    EXPECT_EQ(SentTo(0, 0x50), (Frames{{0xC1, 0x05, 0x50, static_cast<uint8_t>(KeyOf(1) >> 8),
                                        static_cast<uint8_t>(KeyOf(1))}}));
    EXPECT_EQ(GuildNameOf("Second"), "none") << "not before the answer";
    Call(OnGuildApplyAnswer, 0, {1, static_cast<uint8_t>(KeyOf(1) >> 8), static_cast<uint8_t>(KeyOf(1))});
    EXPECT_EQ(SentTo(1, 0x51), (Frames{{0xC1, 0x04, 0x51, 1}}));
    EXPECT_EQ(GuildNameOf("Second"), "Oakhold 0");
    EXPECT_EQ(ListStatus(1), 0);
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        const Frames lists = WideTo(slot, 0x52);
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].size(), 24u + 2 * 13);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&lists[0][13]), 7), "Oakhold");
        // The first number is 128 for a member in the world and 0 for one who is away, the second
        // is the rank. Leader has 128 for both, Second 128 and then 0 as a plain member.
        EXPECT_EQ(Listed(lists[0]), (std::vector<std::string>{"Leader 128 128", "Second 128 0"}));
    }
    EXPECT_TRUE(WideTo(3, 0x52).empty());
    EXPECT_EQ(WideTo(3, 0x65).size(), 1u) << "the one beside sees the new member's guild";
    EXPECT_NE(Log().find("# guild: Second joins Oakhold of 2\n"), std::string::npos) << Log();

    // The list asked for goes to the one who asks; one who left the world is listed as away.
    Sent().clear();
    // Closing the connection takes Second out of the world but not out of the guild: it stays in
    // the list and its connection byte drops from 128 to 0.
    OnWorldConnectionClosed(1);
    Call(OnGuildMemberList, 0, {});
    ASSERT_EQ(WideTo(0, 0x52).size(), 1u);
    EXPECT_EQ(Listed(WideTo(0, 0x52)[0]), (std::vector<std::string>{"Leader 128 128", "Second 0 0"}));
}

TEST_F(DevServerGuilds, TheApplicantIsToldWhyItDidNotJoin) {
    Create(0, "Oakhold");
    struct Case {
        const char* what;
        int applicant, target;  // target -1: a key nobody has
        bool refuse;
        int result;  // of C1 0x51 to the applicant
    };
    // The cases share one guild and run in order, and none may leave an application waiting, or
    // the next applicant to that master would get 6 instead of its own result. That is why the one
    // case that reaches the master is answered at once.
    const Case cases[] = {
        {"nobody of the key", 1, -1, false, 3},
        {"itself", 1, 1, false, 3},
        {"one who leads no guild", 3, 1, false, 4},
        {"the master refuses", 1, 0, true, 0},
        {"one in a guild already", 0, 1, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        Call(OnGuildApply, c.applicant, Key(c.target < 0 ? 0x7FFF : KeyOf(c.target)));
        if (c.refuse)
            Call(OnGuildApplyAnswer, c.target,
                 {0, static_cast<uint8_t>(KeyOf(c.applicant) >> 8), static_cast<uint8_t>(KeyOf(c.applicant))});
        EXPECT_EQ(SentTo(c.applicant, 0x51), (Frames{{0xC1, 0x04, 0x51, static_cast<uint8_t>(c.result)}}));
    }
    // A second applicant while one waits; an answer to no application joins no one.
    Sent().clear();
    Call(OnGuildApply, 1, Key(KeyOf(0)));
    Call(OnGuildApply, 3, Key(KeyOf(0)));
    EXPECT_EQ(SentTo(3, 0x51), (Frames{{0xC1, 0x04, 0x51, 6}}));
    // The answer names Fourth while it is Second's application that waits. An answer counts for
    // the applicant whose key it carries, not for whoever applied last.
    Call(OnGuildApplyAnswer, 0, {1, static_cast<uint8_t>(KeyOf(3) >> 8), static_cast<uint8_t>(KeyOf(3))});
    EXPECT_EQ(GuildNameOf("Fourth"), "none");
    // The applicant left: its application is gone with it.
    OnWorldConnectionClosed(1);
    Call(OnGuildApply, 3, Key(KeyOf(0)));
    // Counted since the last clear: one question about Second and now one about Fourth. Fourth's
    // earlier try, answered with 6, was not put to the master.
    EXPECT_EQ(SentTo(0, 0x50).size(), 2u);
}

// An application the master leaves unanswered lapses in time: the next applicant is asked about, and an
// answer to the lapsed one joins no one.
TEST_F(DevServerGuilds, AnUnansweredApplicationLapsesAndHoldsTheGuildNoLonger) {
    Create(0, "Oakhold");
    // The clock moves by these ticks, so the application below is dated 1000. One millisecond
    // short of DEV_GUILD_APPLICATION_MS it still blocks the next applicant; at exactly that age it
    // is gone. The two ticks pin the limit from both sides.
    TickDevPlayers(1000);
    Sent().clear();
    Call(OnGuildApply, 1, Key(KeyOf(0)));
    TickDevPlayers(1000 + DEV_GUILD_APPLICATION_MS - 1);
    Call(OnGuildApply, 3, Key(KeyOf(0)));
    EXPECT_EQ(SentTo(3, 0x51), (Frames{{0xC1, 0x04, 0x51, 6}})) << "the first one waits still";
    TickDevPlayers(1000 + DEV_GUILD_APPLICATION_MS);
    Call(OnGuildApplyAnswer, 0, {1, static_cast<uint8_t>(KeyOf(1) >> 8), static_cast<uint8_t>(KeyOf(1))});
    EXPECT_EQ(GuildNameOf("Second"), "none") << "an answer to a lapsed application";
    Call(OnGuildApply, 3, Key(KeyOf(0)));
    ASSERT_EQ(SentTo(0, 0x50).size(), 2u);
    EXPECT_EQ(SentTo(0, 0x50).back(), (Frames::value_type{0xC1, 0x05, 0x50, static_cast<uint8_t>(KeyOf(3) >> 8),
                                                         static_cast<uint8_t>(KeyOf(3))}));
    Call(OnGuildApplyAnswer, 0, {1, static_cast<uint8_t>(KeyOf(3) >> 8), static_cast<uint8_t>(KeyOf(3))});
    EXPECT_EQ(GuildNameOf("Fourth"), "Oakhold 0");
}

TEST_F(DevServerGuilds, LeavingPuttingOutAndDisbandingEachNeedTheCodeAndTheirRank) {
    Create(0, "Oakhold");
    Join(1, 0);
    Join(3, 0);
    struct Step {
        const char* what;
        int slot;
        const char* name;
        int codeOf;
        std::vector<std::pair<int, int>> told;  // slot and C1 0x53 result
        const char* second;                     // Second's guild after it
        const char* fourth;
    };
    // The steps build on each other, so their order matters: Second must still be a member for the
    // first three and is gone after the fourth. The code checked is that of the sender, not of the
    // one named: the Leader puts Fourth out with its own code.
    const Step steps[] = {
        {"a wrong code", 1, "Second", 0, {{1, 0}}, "Oakhold 0", "Oakhold 0"},
        {"a member puts out another", 1, "Fourth", 1, {{1, 2}}, "Oakhold 0", "Oakhold 0"},
        {"the master puts out one of no guild", 0, "Faraway", 0, {{0, 3}}, "Oakhold 0", "Oakhold 0"},
        {"a member leaves", 1, "Second", 1, {{1, 1}}, "none", "Oakhold 0"},
        {"the master puts one out", 0, "Fourth", 0, {{3, 1}, {0, 5}}, "none", "none"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Sent().clear();
        Call(OnGuildLeave, s.slot, LeaveFields(s.name, CodeOf(s.codeOf)));
        std::vector<std::pair<int, int>> told;
        // Gathers the results of all slots in sending order, so the last step also fixes who hears
        // first: Fourth is told 1, that it is out, and then the master 5, that it was done.
        for (const SentFrame& f : Sent())
            if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x53) told.push_back({f.slot, f.bytes[3]});
        EXPECT_EQ(told, s.told);
        EXPECT_EQ(GuildNameOf("Second"), s.second);
        EXPECT_EQ(GuildNameOf("Fourth"), s.fourth);
    }
    // The one put out loses its mark for itself and those who see it.
    const uint8_t gone[] = {0xC1, 0x05, 0x5D, static_cast<uint8_t>(KeyOf(3) >> 8), static_cast<uint8_t>(KeyOf(3))};
    // Sent() holds the last step alone, as the loop clears it at the start of each. Second is in
    // no guild by now and is told because Fourth stands in its sight.
    for (int slot : {0, 1, 3})
        EXPECT_EQ(SentTo(slot, 0x5D), (Frames{std::vector<uint8_t>(gone, gone + 5)})) << slot;
    EXPECT_EQ(ListStatus(3), DEV_NO_GUILD);
    ASSERT_EQ(WideTo(0, 0x52).size(), 1u);
    EXPECT_EQ(Listed(WideTo(0, 0x52)[0]), (std::vector<std::string>{"Leader 128 128"}));

    // The master leaving disbands the guild: its name is free again.
    Join(1, 0);
    Sent().clear();
    // The same request that lets a member leave, but sent by the master about itself. Each member
    // then gets 4 and not the 1 of a single departure. Second was taken in again just before, so
    // that there is someone besides the master to be told.
    Call(OnGuildLeave, 0, LeaveFields("Leader", CodeOf(0)));
    for (int slot : {0, 1}) EXPECT_EQ(SentTo(slot, 0x53), (Frames{{0xC1, 0x04, 0x53, 4}})) << slot;
    EXPECT_EQ(GuildNameOf("Leader"), "none");
    EXPECT_EQ(GuildNameOf("Second"), "none");
    EXPECT_EQ(ListStatus(0), DEV_NO_GUILD);
    EXPECT_FALSE(IsDevGuildNameTaken("Oakhold"));
}

TEST_F(DevServerGuilds, AGuildLineReachesTheMembersWhereverTheyStandAndNoOneElse) {
    Create(0, "Oakhold");
    Join(1, 0);
    Call(OnGuildApply, 2, Key(KeyOf(0)));  // far off, answered all the same
    Call(OnGuildApplyAnswer, 0, {1, static_cast<uint8_t>(KeyOf(2) >> 8), static_cast<uint8_t>(KeyOf(2))});
    Sent().clear();
    Call(OnChat, 1, Fields("Second", "@to the hall"));
    // The speaker gets its own line back, and Faraway hears it from across the map. Fourth stands
    // right beside the speaker and hears nothing, as it is no member.
    EXPECT_EQ(Receivers(0x00), (std::vector<int>{0, 1, 2}));
    for (int slot : {0, 1, 2}) EXPECT_EQ(TextAt(SentTo(slot, 0x00)[0], 13), "@to the hall");
    EXPECT_NE(Log().find("# chat: Second says a line to a guild of 3\n"), std::string::npos) << Log();
    Sent().clear();
    // Without a guild the line goes to nobody, not even to those nearby as ordinary talk; the
    // speaker alone gets a 0x0D notice.
    Call(OnChat, 3, Fields("Fourth", "@anyone"));
    EXPECT_TRUE(Receivers(0x00).empty());
    EXPECT_EQ(Receivers(0x0D), std::vector<int>{3});
}

TEST_F(DevServerGuilds, TheMasterGivesRanksWithinTheirNumbersAndTakesThemAway) {
    Create(0, "Oakhold");
    Join(1, 0);
    Join(3, 0);
    // Sends one rank request, kind and rank first and the name in the ten bytes from 2 on, and
    // gives back the result byte. It clears Sent() beforehand, so the frames left afterwards
    // belong to this call. Anything but a single 5-byte answer gives -1, which no case expects.
    const auto assign = [](int slot, uint8_t kind, uint8_t rank, const std::string& name) {
        std::vector<uint8_t> f = {kind, rank};
        f.resize(12, 0);
        std::copy(name.begin(), name.end(), f.begin() + 2);
        Sent().clear();
        Call(OnGuildAssign, slot, f);
        const Frames answers = SentTo(slot, 0xE1);
        return answers.size() == 1 && answers[0].size() == 5 ? answers[0][4] : -1;
    };
    struct Case {
        const char* what;
        int slot;
        uint8_t kind, rank;
        const char* name;
        int result;         // of C1 0xE1
        const char* after;  // the named one's guild and status
    };
    // Kind 1 gives a rank, 2 changes one and 3 takes it away. The refusal is 0x13 when the asker
    // may not give ranks and 0x12 when the request itself cannot be met. The status read
    // afterwards shows that nothing changed.
    const Case refused[] = {
        {"a member gives a rank", 1, 1, 0x40, "Fourth", 0x13, "Oakhold 0"},
        {"one outside the guild", 0, 1, 0x40, "Faraway", 0x12, "none"},
        {"the master himself", 0, 1, 0x40, "Leader", 0x12, "Oakhold 128"},
        {"a rank that is none", 0, 1, 0x10, "Fourth", 0x12, "Oakhold 0"},
        {"no rank to take away", 0, 3, 0, "Fourth", 0x12, "Oakhold 0"},
        {"a kind that is none", 0, 4, 0x40, "Fourth", 0x12, "Oakhold 0"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(assign(c.slot, c.kind, c.rank, c.name), c.result);
        EXPECT_EQ(GuildNameOf(c.name), c.after);
        EXPECT_TRUE(WideTo(c.slot, 0x52).empty());
    }

    EXPECT_EQ(assign(0, 1, 0x40, "Second"), 1);
    EXPECT_EQ(GuildNameOf("Second"), "Oakhold 64");
    EXPECT_EQ(ListStatus(1), 0x40);
    // Those who see the member learn its rank, and every member gets the list with it.
    for (int slot : {0, 1, 3}) {
        SCOPED_TRACE(slot);
        const Frames views = WideTo(slot, 0x65);
        ASSERT_EQ(views.size(), 1u);
        // Byte 9 of the guild view is the status, the same place that holds 0x80 for a master.
        EXPECT_EQ(views[0][9], 0x40);
        ASSERT_EQ(WideTo(slot, 0x52).size(), 1u);
        EXPECT_EQ(Listed(WideTo(slot, 0x52)[0]),
                  (std::vector<std::string>{"Leader 128 128", "Second 128 64", "Fourth 128 0"}));
    }
    // One assistant at most; a rank changed frees the old one; a rank taken away leaves a member.
    EXPECT_EQ(assign(0, 1, 0x40, "Fourth"), 0x12);
    // Second still holds 0x40, so Fourth starts with 0x20. Second then changes to 0x20 as well,
    // which two may hold at once, and this frees 0x40 for Fourth (64 in decimal). Without Second's
    // change Fourth would be refused again.
    EXPECT_EQ(assign(0, 1, 0x20, "Fourth"), 1);
    EXPECT_EQ(assign(0, 2, 0x20, "Second"), 1);
    EXPECT_EQ(assign(0, 2, 0x40, "Fourth"), 1);
    EXPECT_EQ(GuildNameOf("Fourth"), "Oakhold 64");
    EXPECT_EQ(assign(0, 3, 0, "Second"), 1);
    EXPECT_EQ(GuildNameOf("Second"), "Oakhold 0");
    // Taking a rank away is logged in the same words as giving one, with rank 0.
    EXPECT_NE(Log().find("# guild: Leader gives Second rank 0 in Oakhold\n"), std::string::npos) << Log();
}

// Two masters' guilds beside each other, Oakhold (slot 0, with Fourth its member) and Ashgrove (slot 1).
class DevServerGuildRelations : public DevServerGuilds {
protected:
    void SetUp() override {
        // The base comes first, since it puts the keeper in place and both guilds are made by
        // talking to it. The guilds are loaded after they are made because the tests compare by
        // their ids.
        DevServerGuilds::SetUp();
        Create(0, "Oakhold");
        Create(1, "Ashgrove");
        Join(3, 0);
        ASSERT_TRUE(LoadDevGuildOf("Leader", &m_Oak, &m_Status));
        ASSERT_TRUE(LoadDevGuildOf("Second", &m_Ash, &m_Status));
        Sent().clear();
    }
    // Kind 1 is a union and 2 a rivalry; action 1 starts it and 2 ends it. The key is normally
    // that of the master asked, but a guild leaving its union sends its own master's key.
    static std::vector<uint8_t> Ask(uint8_t kind, uint8_t action, uint16_t key) {
        return {kind, action, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
    }
    // The key here is that of the master who asked: it tells the server which request is being
    // answered, as a guild application's answer does.
    static std::vector<uint8_t> Answer(uint8_t kind, uint8_t action, bool yes, uint16_t key) {
        return {kind, action, static_cast<uint8_t>(yes), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
    }
    static std::vector<uint8_t> Result(uint8_t kind, uint8_t action, uint8_t result, uint16_t key) {
        return {0xC1, 0x08, 0xE6, kind, action, result, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
    }
    // The union name of the guild's mark answer.
    std::string UnionNameSeen(int64_t id) {
        // This clears Sent(), so frames of an earlier step must be checked before the call.
        // Faraway asks, as one outside both guilds. One byte of the id is sent, enough for ids
        // below 256. A guild in no union gives "", which is kept apart from "no answer".
        Sent().clear();
        Call(OnGuildMarkRequest, 2, {0, static_cast<uint8_t>(id), 0, 0, 0});
        const Frames marks = SentTo(2, 0x66);
        return marks.size() == 1 && marks[0].size() == 57 ? TextAt(marks[0], 9) : "no answer";
    }
    DevGuild m_Oak, m_Ash;
    uint8_t m_Status = 0;
};

TEST_F(DevServerGuildRelations, AnAcceptedUnionIsKeptShownOverHeadsAndLeftByItsMember) {
    Call(OnGuildRelationRequest, 1, Ask(1, 1, KeyOf(0)));
    EXPECT_EQ(SentTo(0, 0xE5), (Frames{{0xC1, 0x07, 0xE5, 1, 1, static_cast<uint8_t>(KeyOf(1) >> 8),
                                        static_cast<uint8_t>(KeyOf(1))}}));
    EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), 0) << "not before the answer";
    Call(OnGuildRelationAnswer, 0, Answer(1, 1, true, KeyOf(1)));
    for (int slot : {0, 1}) EXPECT_EQ(SentTo(slot, 0xE6), (Frames{Result(1, 1, 1, KeyOf(1))})) << slot;
    // Ashgrove asked and Oakhold accepted, so the asked guild leads. The leader points at itself,
    // and 0 stands for no union.
    EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), m_Oak.id);
    EXPECT_EQ(LoadDevUnionLeader(m_Oak.id), m_Oak.id);
    EXPECT_NE(Log().find("# guild: Ashgrove and Oakhold start a union\n"), std::string::npos) << Log();
    EXPECT_EQ(UnionNameSeen(m_Ash.id), "Oakhold");
    EXPECT_EQ(UnionNameSeen(m_Oak.id), "Oakhold");

    // Kept after the store opens again.
    CloseDevStore();
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;
    EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), m_Oak.id);

    // The leader cannot leave the union it leads; the member leaves with its own key, and the union of
    // one is none.
    Sent().clear();
    Call(OnGuildRelationRequest, 0, Ask(1, 2, KeyOf(0)));
    EXPECT_EQ(SentTo(0, 0xE6), (Frames{Result(1, 2, 0x1C, KeyOf(0))}));
    // Leaving needs nobody's consent: the result comes straight back with no answer from the other
    // master, unlike the end of a rivalry. With Ashgrove gone, Oakhold is alone and its leader
    // goes back to 0 too.
    Call(OnGuildRelationRequest, 1, Ask(1, 2, KeyOf(1)));
    EXPECT_EQ(SentTo(1, 0xE6), (Frames{Result(1, 2, 1, KeyOf(1))}));
    EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), 0);
    EXPECT_EQ(LoadDevUnionLeader(m_Oak.id), 0);
    EXPECT_EQ(UnionNameSeen(m_Ash.id), "");
}

TEST_F(DevServerGuildRelations, ARequestThatCannotBeMadeIsAnsweredToTheAskerAloneWithWhy) {
    struct Case {
        const char* what;
        int asker;
        uint8_t kind, action;
        uint16_t key;  // of the one asked
        uint8_t result;
    };
    const Case cases[] = {
        {"a member asks", 3, 1, 1, KeyOf(1), 0x15},
        {"a member is asked", 1, 2, 1, KeyOf(3), 0x16},
        {"no one has the key", 1, 1, 1, 0x7FFF, 0x17},
        {"the master asks himself", 1, 2, 1, KeyOf(1), 0x17},
        {"ending a rivalry there is not", 1, 2, 2, KeyOf(0), 0x19},
        {"leaving a union while in none", 1, 1, 2, KeyOf(1), 0x19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        Call(OnGuildRelationRequest, c.asker, Ask(c.kind, c.action, c.key));
        EXPECT_EQ(Receivers(0xE5), std::vector<int>{});
        // The result repeats the key that was sent, except for the asker who is no master: Fourth
        // sends the key of slot 1 and gets its own back.
        EXPECT_EQ(SentTo(c.asker, 0xE6), (Frames{Result(c.kind, c.action, c.result, c.asker == 3 ? KeyOf(3) : c.key)}));
        EXPECT_EQ(Receivers(0xE6), std::vector<int>{c.asker});
    }
    // A second request while the first waits for its answer; an answer to what was never asked.
    Sent().clear();
    // Made straight in the store, because Faraway is too far from the keeper to talk to it. The
    // call gives the new guild's id, or 0 if it made none.
    ASSERT_NE(CreateDevGuild("Birchen", kMark.data(), "Faraway"), 0);
    Call(OnGuildRelationRequest, 1, Ask(2, 1, KeyOf(0)));
    Call(OnGuildRelationRequest, 2, Ask(2, 1, KeyOf(0)));
    EXPECT_EQ(SentTo(2, 0xE6), (Frames{Result(2, 1, 0x1A, KeyOf(0))}));
    EXPECT_EQ(SentTo(0, 0xE5).size(), 1u);
    // The yes names Faraway, whose request was turned away as busy and so was not put to this
    // master. It must not be taken as a yes to Second's request, which is the one that waits.
    Call(OnGuildRelationAnswer, 0, Answer(2, 1, true, KeyOf(2)));
    EXPECT_EQ(Receivers(0xE6), std::vector<int>{2}) << "only the busy answer";
    EXPECT_FALSE(AreDevGuildRivals(m_Oak.id, m_Ash.id));
}

TEST_F(DevServerGuildRelations, ARivalryStartsAndEndsOnlyWhenTheOtherMasterSaysYes) {
    Call(OnGuildRelationRequest, 1, Ask(2, 1, KeyOf(0)));
    Call(OnGuildRelationAnswer, 0, Answer(2, 1, false, KeyOf(1)));
    // A refusal is told to the asker alone; the master who said no gets no result. When a rivalry
    // does start, both masters are told, each with the asker's key.
    EXPECT_EQ(SentTo(1, 0xE6), (Frames{Result(2, 1, 0, KeyOf(1))}));
    EXPECT_TRUE(SentTo(0, 0xE6).empty());
    EXPECT_FALSE(AreDevGuildRivals(m_Ash.id, m_Oak.id));

    Sent().clear();
    Call(OnGuildRelationRequest, 1, Ask(2, 1, KeyOf(0)));
    Call(OnGuildRelationAnswer, 0, Answer(2, 1, true, KeyOf(1)));
    for (int slot : {0, 1}) EXPECT_EQ(SentTo(slot, 0xE6), (Frames{Result(2, 1, 1, KeyOf(1))})) << slot;
    EXPECT_TRUE(AreDevGuildRivals(m_Ash.id, m_Oak.id));
    EXPECT_TRUE(AreDevGuildRivals(m_Oak.id, m_Ash.id));
    // Rivals are not asked to be rivals again.
    Sent().clear();
    // Asked from the other side this time, as the rivalry holds in both directions whoever began
    // it.
    Call(OnGuildRelationRequest, 0, Ask(2, 1, KeyOf(1)));
    EXPECT_EQ(SentTo(0, 0xE6), (Frames{Result(2, 1, 0x18, KeyOf(1))}));

    Sent().clear();
    // The Leader was the one asked at the start and now asks for the end: either side may, and the
    // other must agree. The result then carries slot 0's key, as the asker has changed.
    Call(OnGuildRelationRequest, 0, Ask(2, 2, KeyOf(1)));
    EXPECT_EQ(SentTo(1, 0xE5), (Frames{{0xC1, 0x07, 0xE5, 2, 2, static_cast<uint8_t>(KeyOf(0) >> 8),
                                        static_cast<uint8_t>(KeyOf(0))}}));
    Call(OnGuildRelationAnswer, 1, Answer(2, 2, true, KeyOf(0)));
    EXPECT_EQ(SentTo(0, 0xE6), (Frames{Result(2, 2, 1, KeyOf(0))}));
    EXPECT_FALSE(AreDevGuildRivals(m_Ash.id, m_Oak.id));
    EXPECT_NE(Log().find("# guild: Oakhold and Ashgrove end a rivalry\n"), std::string::npos) << Log();
}

// A request the asked master leaves unanswered lapses as an application does: another master may ask
// him then, and an answer to the lapsed one makes nothing.
TEST_F(DevServerGuildRelations, AnUnansweredRequestLapsesAndKeepsTheMasterBusyNoLonger) {
    ASSERT_NE(CreateDevGuild("Birchen", kMark.data(), "Faraway"), 0);
    TickDevPlayers(1000);
    Call(OnGuildRelationRequest, 1, Ask(1, 1, KeyOf(0)));
    // The waiting request is for a union and the new one for a rivalry. Busy is counted by the
    // master asked, not by the kind, so the second gets 0x1A until the first has lapsed.
    TickDevPlayers(1000 + DEV_GUILD_APPLICATION_MS - 1);
    Sent().clear();
    Call(OnGuildRelationRequest, 2, Ask(2, 1, KeyOf(0)));
    EXPECT_EQ(SentTo(2, 0xE6), (Frames{Result(2, 1, 0x1A, KeyOf(0))})) << "the first one waits still";
    TickDevPlayers(1000 + DEV_GUILD_APPLICATION_MS);
    Sent().clear();
    Call(OnGuildRelationAnswer, 0, Answer(1, 1, true, KeyOf(1)));
    EXPECT_EQ(Receivers(0xE6), std::vector<int>{}) << "an answer to a lapsed request";
    EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), 0);
    Call(OnGuildRelationRequest, 2, Ask(2, 1, KeyOf(0)));
    EXPECT_EQ(SentTo(0, 0xE5), (Frames{{0xC1, 0x07, 0xE5, 2, 1, static_cast<uint8_t>(KeyOf(2) >> 8),
                                        static_cast<uint8_t>(KeyOf(2))}}));
}

TEST_F(DevServerGuildRelations, AnAnswerAfterTheAskerLeftHisGuildMakesNothing) {
    Call(OnGuildRelationRequest, 1, Ask(1, 1, KeyOf(0)));
    // The guild is deleted in the store, past the handlers, so the request is still waiting when
    // the yes arrives. The answer has to look at the asker's guild afresh; it gives 0x15, the same
    // as for an asker who is no master, and Oakhold is not left in a union by itself.
    ASSERT_TRUE(DeleteDevGuild(m_Ash.id));
    Sent().clear();
    Call(OnGuildRelationAnswer, 0, Answer(1, 1, true, KeyOf(1)));
    EXPECT_EQ(SentTo(1, 0xE6), (Frames{Result(1, 1, 0x15, KeyOf(1))}));
    EXPECT_TRUE(SentTo(0, 0xE6).empty());
    EXPECT_EQ(CountDevUnion(m_Oak.id), 0);
}

// Oakhold (slot 0, Fourth its member) declares on Ashgrove (slot 1); the names as the client reads them.
class DevServerGuildWars : public DevServerGuildRelations {
protected:
    static void Say(int slot, const std::string& line) { Call(OnChat, slot, Fields(DevPlayerName(slot), line)); }
    // Hides the five-byte Answer of the fixture above, so in the war tests the name means the
    // answer to a declaration. It carries no key: yes or no is all there is.
    static void Answer(int slot, bool yes) { Call(OnGuildWarAnswer, slot, {static_cast<uint8_t>(yes)}); }
    static void Strike(int slot, int target) {
        Call(OnAttack, slot, {static_cast<uint8_t>(KeyOf(target) >> 8), static_cast<uint8_t>(KeyOf(target)), 0, 0});
    }
    // The enemy's name fills bytes 3 to 10, then come the kind (0 a war, 1 a match) and the side
    // (0 for the guild that declared, 1 for the one declared on). "Ashgrove" takes all eight bytes
    // and has no ending zero, which is why the length copied is bounded.
    static std::vector<uint8_t> WarStart(const char* enemy, uint8_t kind, uint8_t side) {
        std::vector<uint8_t> f = {0xC1, 0x0D, 0x62, 0, 0, 0, 0, 0, 0, 0, 0, kind, side};
        std::memcpy(&f[3], enemy, strnlen(enemy, 8));
        return f;
    }
    // The receiver's own score comes first, so one state of the war reads 0 and 1 in one guild and
    // 1 and 0 in the other.
    static std::vector<uint8_t> Score(uint8_t own, uint8_t theirs) { return {0xC1, 0x05, 0x64, own, theirs}; }
    static std::vector<uint8_t> Byte(uint8_t opcode, uint8_t value) { return {0xC1, 0x04, opcode, value}; }
    // The guild's lasting score, raised by one for a war won, not the count of blows within a war.
    // An id with no guild gives -1.
    static int ScoreOf(int64_t id) {
        DevGuild g;
        return LoadDevGuild(id, &g) ? g.score : -1;
    }
    // Brings the two guilds to war and drops the frames of getting there. It checks nothing
    // itself, so a test that uses it must start with neither guild at war or waiting on a
    // declaration.
    void War() {
        Say(0, "/GuildWar Ashgrove");
        Answer(1, true);
        Sent().clear();
    }
};

TEST_F(DevServerGuildWars, AnAcceptedWarMarksBothGuildsAndTheFirstToTheWinningScoreOfBlowsWins) {
    // Command and guild name are both written in small letters on purpose: either is found in any
    // letter case, and the frames that follow show the names as they were made.
    Say(0, "/guildwar ashgrove");
    EXPECT_EQ(SentTo(0, 0x60), (Frames{Byte(0x60, 1)}));
    std::vector<uint8_t> asked = {0xC1, 0x0C, 0x61, 'O', 'a', 'k', 'h', 'o', 'l', 'd', 0, 0};
    EXPECT_EQ(SentTo(1, 0x61), (Frames{asked}));
    EXPECT_EQ(Receivers(0x00), std::vector<int>{}) << "a declaration is no chat line";
    EXPECT_EQ(Receivers(0x0D), std::vector<int>{});
    Strike(3, 1);
    EXPECT_EQ(Receivers(0x64), std::vector<int>{}) << "no war before the answer";

    Sent().clear();
    Answer(1, true);
    for (int slot : {0, 3}) {
        EXPECT_EQ(SentTo(slot, 0x62), (Frames{WarStart("Ashgrove", 0, 0)})) << slot;
        EXPECT_EQ(SentTo(slot, 0x64), (Frames{Score(0, 0)})) << slot;
    }
    EXPECT_EQ(SentTo(1, 0x62), (Frames{WarStart("Oakhold", 0, 1)}));
    // The order is compared too: the members of the guild that declared come first, then those of
    // the other.
    EXPECT_EQ(Receivers(0x62), (std::vector<int>{0, 3, 1})) << "no one outside the two guilds";
    EXPECT_NE(Log().find("# guild: Oakhold and Ashgrove are at war\n"), std::string::npos) << Log();

    // Blows at those outside the war, or at one's own guild, score nothing.
    Sent().clear();
    Strike(3, 2);
    Strike(3, 0);
    EXPECT_EQ(Receivers(0x64), std::vector<int>{});
    Strike(1, 0);
    // Second has struck once, Fourth now strikes one time fewer than it takes to win. The war must
    // still be open at that point, with the two guilds seeing the same score mirrored.
    for (int i = 0; i < DEV_GUILD_WAR_WINNING_SCORE - 1; ++i) Strike(3, 1);
    EXPECT_EQ(SentTo(0, 0x64).back(), Score(DEV_GUILD_WAR_WINNING_SCORE - 1, 1));
    EXPECT_EQ(SentTo(1, 0x64).back(), Score(1, DEV_GUILD_WAR_WINNING_SCORE - 1));
    EXPECT_EQ(Receivers(0x63), std::vector<int>{});

    Sent().clear();
    // The deciding blow comes from the Leader after Fourth struck all the others, which shows that
    // members add to one score for their guild.
    Strike(0, 1);
    for (int slot : {0, 3}) EXPECT_EQ(SentTo(slot, 0x63), (Frames{Byte(0x63, 1)})) << slot;
    EXPECT_EQ(SentTo(1, 0x63), (Frames{Byte(0x63, 0)}));
    EXPECT_EQ(ScoreOf(m_Oak.id), 1);
    EXPECT_EQ(ScoreOf(m_Ash.id), 0);
    Sent().clear();
    Strike(0, 1);
    EXPECT_EQ(Receivers(0x64), std::vector<int>{}) << "the war is over";
    // The points won are in the member list.
    Call(OnGuildMemberList, 3, {});
    ASSERT_EQ(WideTo(3, 0x52).size(), 1u);
    EXPECT_EQ(WideTo(3, 0x52)[0][8], 1);
}

TEST_F(DevServerGuildWars, ADeclarationThatCannotBeMadeOrIsRefusedIsAnsweredToTheDeclarerWithWhy) {
    struct Case {
        const char* what;
        int slot;
        const char* line;
        uint8_t result;  // of C1 0x60
    };
    // The result is 4 for one who is no master, with or without a guild, 2 when no guild is found
    // or named, and 6 for the declarer's own guild. The war and match commands keep the same
    // rules, so the cases use both.
    const Case cases[] = {
        {"a member declares", 3, "/GuildWar Ashgrove", 4},
        {"one in no guild declares", 2, "/GuildWar Ashgrove", 4},
        {"no guild of the name", 0, "/GuildWar Nowhere", 2},
        {"no name", 0, "/BattleSoccer", 2},
        {"its own guild", 0, "/BattleSoccer OAKHOLD", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        Say(c.slot, c.line);
        EXPECT_EQ(SentTo(c.slot, 0x60), (Frames{Byte(0x60, c.result)}));
        EXPECT_EQ(Receivers(0x61), std::vector<int>{});
    }
    // A guild whose master is not in the world cannot be asked.
    ASSERT_NE(CreateDevGuild("Birchen", kMark.data(), "Faraway"), 0);
    OnWorldConnectionClosed(2);
    Sent().clear();
    Say(0, "/GuildWar Birchen");
    EXPECT_EQ(SentTo(0, 0x60), (Frames{Byte(0x60, 0)}));

    // While one declaration waits, neither guild can be declared on again; a refusal tells the declarer.
    Sent().clear();
    Say(0, "/BattleSoccer Ashgrove");
    EXPECT_EQ(SentTo(1, 0x61).at(0).at(11), 1) << "a match";
    // The guild declared on is held as well: Second has not answered yet and gets 5 when it tries
    // a declaration of its own.
    Say(1, "/GuildWar Oakhold");
    EXPECT_EQ(SentTo(1, 0x60), (Frames{Byte(0x60, 5)}));
    Answer(1, false);
    // Two frames for one declaration: 1 when it was passed on, 0 when it was refused. The refusal
    // also uses the declaration up, so the late yes below starts nothing.
    EXPECT_EQ(SentTo(0, 0x60), (Frames{Byte(0x60, 1), Byte(0x60, 0)}));
    EXPECT_EQ(Receivers(0x62), std::vector<int>{});
    Sent().clear();
    Answer(1, true);
    EXPECT_EQ(Receivers(0x62), std::vector<int>{}) << "an answer to nothing declared";

    // At war, neither declares again.
    War();
    Say(0, "/GuildWar Ashgrove");
    EXPECT_EQ(SentTo(0, 0x60), (Frames{Byte(0x60, 5)}));
}

TEST_F(DevServerGuildWars, AMemberWhoComesLaterLearnsTheWarAMasterWhoLeavesLosesItAndDisbandingCallsItOff) {
    War();
    // A blow at a plain member counts like one at the master. It makes the score 0 to 1, so that
    // the score sent at entry cannot be mistaken for a fresh start.
    Strike(1, 3);
    Sent().clear();
    char name[10] = "Fourth";
    PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof name);
    ASSERT_TRUE(OnJoinWorld(3, join));
    EXPECT_EQ(SentTo(3, 0x62), (Frames{WarStart("Ashgrove", 0, 0)}));
    EXPECT_EQ(SentTo(3, 0x64), (Frames{Score(0, 1)}));

    Sent().clear();
    OnWorldConnectionClosed(1);
    for (int slot : {0, 3}) EXPECT_EQ(SentTo(slot, 0x63), (Frames{Byte(0x63, 3)})) << slot;
    // The frame is still recorded for the slot that has just closed: the master who left gets 4,
    // those left standing get 3.
    EXPECT_EQ(SentTo(1, 0x63), (Frames{Byte(0x63, 4)}));
    EXPECT_EQ(ScoreOf(m_Oak.id), 1) << "the guild left standing wins";

    // A war with a guild that is disbanded ends for the other guild as called off.
    const int64_t birchen = CreateDevGuild("Birchen", kMark.data(), "Faraway");
    ASSERT_NE(birchen, 0);
    Say(2, "/GuildWar Oakhold");
    Answer(0, true);
    Sent().clear();
    Call(OnGuildLeave, 2, LeaveFields("Faraway", CodeOf(2)));
    EXPECT_EQ(SentTo(2, 0x53), (Frames{Byte(0x53, 4)}));
    for (int slot : {0, 3}) EXPECT_EQ(SentTo(slot, 0x63), (Frames{Byte(0x63, 5)})) << slot;
    // Still the one point from the first war: a war called off gives the remaining guild nothing.
    EXPECT_EQ(ScoreOf(m_Oak.id), 1);
}

TEST_F(DevServerGuilds, AMastersNoticeReachesTheMembersNowAndLaterAndOutlastsARestart) {
    Create(0, "Oakhold");
    Join(3, 0);
    const auto say = [](int slot, const std::string& line) { Call(OnChat, slot, Fields(DevPlayerName(slot), line)); };
    // Opcode 0x0D carries more than one sort of line, told apart by byte 3: 1 for a line to the
    // player alone, 2 for the guild's notice. The text starts at byte 13.
    const auto notices = [](int slot, uint8_t kind) {
        std::vector<std::string> out;
        for (const auto& f : SentTo(slot, 0x0D))
            if (f[3] == kind) out.push_back(TextAt(f, 13));
        return out;
    };
    using Texts = std::vector<std::string>;
    Sent().clear();
    // Both refused lines must leave the store as it was; the empty notice read below is what a
    // guild has before one is set.
    say(3, "/guildnotice Not mine to set");
    say(1, "/guildnotice Nor mine");
    EXPECT_EQ(notices(3, 1), Texts{"Only the guild master sets the guild notice."});
    EXPECT_EQ(notices(1, 1), Texts{"You are in no guild."});
    DevGuild oak;
    uint8_t status = 0;
    ASSERT_TRUE(LoadDevGuildOf("Leader", &oak, &status));
    EXPECT_EQ(LoadDevGuildNotice(oak.id), "");

    Sent().clear();
    say(0, "/guildnotice Meet at the gate at dusk");
    EXPECT_EQ(Receivers(0x0D), (std::vector<int>{0, 3}));
    for (int slot : {0, 3}) EXPECT_EQ(notices(slot, 2), Texts{"Meet at the gate at dusk"}) << slot;
    EXPECT_EQ(Receivers(0x00), std::vector<int>{});
    EXPECT_NE(Log().find("# guild: Leader sets the notice of Oakhold\n"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("dusk"), std::string::npos) << "the log holds no notice text";

    // Kept: after the store opens again a member who enters finds it, and so does one who joins.
    CloseDevStore();
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;
    Sent().clear();
    char name[10] = "Fourth";
    PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof name);
    ASSERT_TRUE(OnJoinWorld(3, join));
    EXPECT_EQ(notices(3, 2), Texts{"Meet at the gate at dusk"});
    Join(1, 0);
    EXPECT_EQ(notices(1, 2), Texts{"Meet at the gate at dusk"});

    // Taken down, it is told to no one who comes later.
    say(0, "/guildnotice");
    // The command with no text clears the notice, which then reads the same as one that was not
    // set.
    EXPECT_EQ(LoadDevGuildNotice(oak.id), "");
    Sent().clear();
    // A new reader over the same name, since the first has already been read through.
    PacketReader again(reinterpret_cast<const uint8_t*>(name), sizeof name);
    ASSERT_TRUE(OnJoinWorld(3, again));
    EXPECT_EQ(notices(3, 2), Texts{});
}

TEST_F(DevServerGuildRelations, AMemberSeesItsUnionsGuildsAndTheLeaderPutsAGuildOut) {
    Call(OnGuildRelationRequest, 1, Ask(1, 1, KeyOf(0)));
    Call(OnGuildRelationAnswer, 0, Answer(1, 1, true, KeyOf(1)));
    ASSERT_NE(CreateDevGuild("Birchen", kMark.data(), "Faraway"), 0);
    Sent().clear();
    // Asked by Fourth, a plain member, as the list is not for masters alone. Birchen exists by now
    // but is in no union, so it must be missing here; it serves below as the guild that cannot be
    // put out.
    Call(OnUnionList, 3, {});
    const Frames lists = WideTo(3, 0xE9);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 8u + 2 * 41);
    EXPECT_EQ(lists[0][4], 2);
    EXPECT_EQ(lists[0][5], 1);
    struct Row {
        int members;
        std::string name;
    };
    const Row rows[] = {{2, "Oakhold"}, {1, "Ashgrove"}};
    for (size_t i = 0; i < 2; ++i) {
        // Each guild takes 41 bytes after the head of 8: one for the number of members, 32 for the
        // mark and 8 for the name. The first starts at 8 with its name at 41, the second at 49
        // with its name at 82. The leading guild comes first.
        const size_t at = 8 + 41 * i;
        EXPECT_EQ(lists[0][at], rows[i].members) << i;
        EXPECT_EQ(std::vector<uint8_t>(lists[0].begin() + at + 1, lists[0].begin() + at + 33), kMark) << i;
        const char* name = reinterpret_cast<const char*>(&lists[0][at + 33]);
        EXPECT_EQ(std::string(name, strnlen(name, 8)), rows[i].name) << i;
    }
    // A guild in no union has an empty list.
    Call(OnUnionList, 2, {});
    EXPECT_EQ(WideTo(2, 0xE9), (Frames{{0xC2, 0x00, 0x08, 0xE9, 0, 0, 0, 0}}));

    // The request is the guild's name alone in eight bytes, filled up with zeros. "Ashgrove" fits
    // exactly; a longer one would be copied past the end.
    const auto putOut = [](int slot, const std::string& name) {
        std::vector<uint8_t> f(8, 0);
        std::copy(name.begin(), name.end(), f.begin());
        Call(OnUnionPutOut, slot, f);
    };
    const std::vector<uint8_t> refused = {0xC1, 0x05, 0xEB, 0x01, 0};
    struct Case {
        const char* what;
        int slot;
        const char* name;
    };
    // Each refusal must leave the union standing, so the check after every case is also what the
    // next one starts from.
    for (const Case& c : {Case{"a member guild's master", 1, "Ashgrove"}, Case{"a member", 3, "Ashgrove"},
                          Case{"the leader itself", 0, "Oakhold"}, Case{"a guild not in the union", 0, "Birchen"}}) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        putOut(c.slot, c.name);
        EXPECT_EQ(SentTo(c.slot, 0xEB), (Frames{refused}));
        EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), m_Oak.id);
    }
    Sent().clear();
    // The name is found in any letter case, as in a declaration. Ashgrove's master is not asked;
    // it simply gets the result that its own leaving would bring, union and action 2, with its own
    // key.
    putOut(0, "ashgrove");
    EXPECT_EQ(SentTo(0, 0xEB), (Frames{{0xC1, 0x05, 0xEB, 0x01, 1}}));
    EXPECT_EQ(SentTo(1, 0xE6), (Frames{Result(1, 2, 1, KeyOf(1))})) << "told as if it left";
    EXPECT_EQ(LoadDevUnionLeader(m_Ash.id), 0);
    EXPECT_EQ(UnionNameSeen(m_Ash.id), "");
}

}  // namespace
