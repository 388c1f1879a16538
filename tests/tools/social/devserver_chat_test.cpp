// The dev server's chat: a line reaches the speaker and those who see it, a whisper only its target, a
// post and an operator's notice every player in the world; the kinds it keeps no members for and
// unknown commands are answered to the speaker alone.
#include "devserver/social/chat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/control.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"
#include "net/packet_builder.h"

namespace {

using namespace devserver_players;

// Slots 0 and 1 stand side by side, slot 2 far out of their view; slot 3 is connected but has entered
// no world.
constexpr int kSpeaker = 0, kNeighbour = 1, kFar = 2;
const char* const kNames[] = {"Speaker", "Neighbour", "Faraway"};

class DevServerChat : public Players {
protected:
    void SetUp() override {
        // Where each stands: the speaker at the start, its neighbour two tiles off, the third far away.
        Start({{kNames[0], 125, 125}, {kNames[1], 127, 126}, {kNames[2], 200, 200}, {nullptr, 0, 0}});
        ASSERT_TRUE(DevPlayerSees(kNeighbour, kSpeaker));
        ASSERT_FALSE(DevPlayerSees(kFar, kSpeaker));
    }
    static void Say(int slot, const std::string& text) {
        const std::vector<uint8_t> f = Fields(kNames[slot], text);
        PacketReader r(f.data(), f.size());
        ASSERT_TRUE(OnChat(slot, r));
    }
    static void Whisper(int slot, const std::string& target, const std::string& text) {
        const std::vector<uint8_t> f = Fields(target, text);
        PacketReader r(f.data(), f.size());
        ASSERT_TRUE(OnWhisper(slot, r));
    }
};

TEST_F(DevServerChat, ALineReachesTheSpeakerAndThoseInViewUnderTheSpeakersOwnName) {
    // The name field is not trusted: the line goes out under the character of the connection.
    const std::vector<uint8_t> f = Fields("Faraway", "hello there");
    PacketReader r(f.data(), f.size());
    ASSERT_TRUE(OnChat(kSpeaker, r));
    EXPECT_EQ(Receivers(0x00), (std::vector<int>{kSpeaker, kNeighbour}));
    for (const auto& line : SentTo(kNeighbour, 0x00)) {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&line[3]), 7), "Speaker");
        EXPECT_EQ(line[10], 0) << "the name is zero-padded to ten bytes";
        EXPECT_EQ(TextAt(line, 13), "hello there");
    }
    // A "#" line is said in view as well; the client tells it apart.
    Sent().clear();
    Say(kSpeaker, "#loud");
    EXPECT_EQ(Receivers(0x00), (std::vector<int>{kSpeaker, kNeighbour}));
    EXPECT_NE(Log().find("# chat: Speaker says a line to 2 players\n"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("hello there"), std::string::npos) << "no line's text in the event lines";
}

TEST_F(DevServerChat, ALineLongerThanTheFieldIsCutAndStillEndsInItsZero) {
    Say(kSpeaker, std::string(120, 'x'));
    const auto lines = SentTo(kNeighbour, 0x00);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(TextAt(lines[0], 13), std::string(DEV_CHAT_TEXT_BYTES, 'x'));
    EXPECT_EQ(lines[0].size(), 103u) << "the name's 10 bytes and the text's 90, zero-padded";
}

// The cut falls on a character's edge: a two-byte character (lead byte 0x81 to 0xFE) that would straddle
// it goes whole, one that fits stays whole.
TEST_F(DevServerChat, ALineIsCutBeforeATwoByteCharacterThatWouldBeSplit) {
    const std::string wide = "\xB0\xA1";
    struct Case {
        std::string said, heard;
    };
    const Case cases[] = {
        {std::string(DEV_CHAT_TEXT_BYTES - 1, 'x') + wide, std::string(DEV_CHAT_TEXT_BYTES - 1, 'x')},
        {std::string(DEV_CHAT_TEXT_BYTES - 2, 'x') + wide + "y", std::string(DEV_CHAT_TEXT_BYTES - 2, 'x') + wide},
    };
    for (const Case& c : cases) {
        Sent().clear();
        Say(kSpeaker, c.said);
        const auto lines = SentTo(kNeighbour, 0x00);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(TextAt(lines[0], 13), c.heard) << c.heard.size();
    }
}

TEST_F(DevServerChat, KindsWithoutMembersAndUnknownCommandsAnswerTheSpeakerAlone) {
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"~to the party", "You are in no party."},
        {"@to the guild", "You are in no guild."},
        {"@@to the alliance", "You are in no guild."},
        {"$to the faction", "You have joined no faction."},
        {"/dance", "No such command on this server."},
        {"/poster hi", "No such command on this server."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Sent().clear();
        Say(kSpeaker, c.line);
        EXPECT_TRUE(Receivers(0x00).empty()) << "nobody hears it as a line";
        ASSERT_EQ(Receivers(0x0D), std::vector<int>{kSpeaker});
        const auto notice = SentTo(kSpeaker, 0x0D);
        EXPECT_EQ(notice[0][3], DEV_NOTICE_SYSTEM);
        EXPECT_EQ(TextAt(notice[0], 13), c.answer);
    }
}

TEST_F(DevServerChat, APostReachesEveryPlayerInTheWorldWithoutItsCommandWord) {
    Say(kSpeaker, "/post  market at noon");
    EXPECT_EQ(Receivers(0x00), (std::vector<int>{kSpeaker, kNeighbour, kFar}));
    for (const int slot : {kSpeaker, kNeighbour, kFar}) {
        const auto lines = SentTo(slot, 0x00);
        ASSERT_EQ(lines.size(), 1u) << slot;
        EXPECT_EQ(TextAt(lines[0], 13), "market at noon");
    }
    // The word alone posts nothing.
    Sent().clear();
    Say(kSpeaker, "/post   ");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DevServerChat, AWhisperReachesOnlyItsTargetAndAnAbsentOneIsAnsweredNotHere) {
    Whisper(kSpeaker, "Faraway", "psst");
    ASSERT_EQ(Receivers(0x02), std::vector<int>{kFar}) << "out of view, still reached";
    const auto whisper = SentTo(kFar, 0x02)[0];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&whisper[3]), 7), "Speaker");
    EXPECT_EQ(TextAt(whisper, 13), "psst");
    EXPECT_TRUE(Receivers(0x0C).empty());
    EXPECT_NE(Log().find("# chat: Speaker whispers to Faraway\n"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("psst"), std::string::npos);

    for (const char* absent : {"Nobodyhere", "faraway"}) {
        SCOPED_TRACE(absent);
        Sent().clear();
        Whisper(kSpeaker, absent, "psst");
        EXPECT_TRUE(Receivers(0x02).empty());
        const auto answers = SentTo(kSpeaker, 0x0C);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], (std::vector<uint8_t>{0xC1, 0x04, 0x0C, 0x00}));
    }
    // To oneself: no "not online" about the speaker, a notice that says what happened.
    Sent().clear();
    Whisper(kSpeaker, "Speaker", "psst");
    EXPECT_TRUE(Receivers(0x02).empty());
    EXPECT_TRUE(Receivers(0x0C).empty());
    const auto notices = SentTo(kSpeaker, 0x0D);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(TextAt(notices[0], 13), "You cannot whisper to yourself.");
}

TEST_F(DevServerChat, ANoticeOfTheOperatorReachesEveryPlayerInTheWorldInTheMiddleOfTheScreen) {
    ASSERT_TRUE(RunDevControlLine("notice The gates close at dusk"));
    EXPECT_EQ(Receivers(0x0D), (std::vector<int>{kSpeaker, kNeighbour, kFar})) << "not the one outside the world";
    for (const int slot : {kSpeaker, kNeighbour, kFar}) {
        const auto notice = SentTo(slot, 0x0D)[0];
        EXPECT_EQ(notice[3], DEV_NOTICE_CENTRE);
        EXPECT_EQ(TextAt(notice, 13), "The gates close at dusk");
    }
    EXPECT_NE(Log().find("# control: a notice to 3 players"), std::string::npos) << Log();
    Sent().clear();
    EXPECT_FALSE(RunDevControlLine("notice "));
    EXPECT_FALSE(RunDevControlLine("notices for all"));
    EXPECT_TRUE(Sent().empty());
}

// The lobby's notice reaches only the logged-in connection that is in no world (slot 3), the login's only
// the game connection that has not logged in (slot 4, opened here).
TEST_F(DevServerChat, TheLobbyAndLoginNoticesReachOnlyTheConnectionsOfTheirScenes) {
    constexpr int kChoosing = 3, kAtTheLogin = 4;
    OnWorldConnectionOpened(kAtTheLogin);
    const struct {
        const char* command;
        int reached;
        const char* log;
    } cases[] = {
        {"lobby", kChoosing, "# control: a notice to 1 players choosing a character"},
        {"login", kAtTheLogin, "# control: a notice to 1 players at the login"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Sent().clear();
        EXPECT_TRUE(RunDevControlLine(std::string(c.command) + " The doors open soon"));
        EXPECT_EQ(Receivers(0x0D), (std::vector<int>{c.reached}));
        const auto notice = SentTo(c.reached, 0x0D);
        EXPECT_EQ(notice.size(), 1u);
        if (!notice.empty()) {
            EXPECT_EQ(notice[0][3], DEV_NOTICE_CENTRE);
            EXPECT_EQ(TextAt(notice[0], 13), "The doors open soon");
        }
        EXPECT_NE(Log().find(c.log), std::string::npos) << Log();
        Sent().clear();
        EXPECT_FALSE(RunDevControlLine(std::string(c.command) + " "));
        EXPECT_TRUE(Sent().empty());
    }
    OnWorldConnectionClosed(kAtTheLogin);
}

TEST(DevServerNotice, TheFrameHoldsItsFieldsWhereTheClientReadsThemAndALongTextIsCut) {
    for (const size_t length : {size_t{0}, size_t{5}, DEV_NOTICE_TEXT_BYTES, DEV_NOTICE_TEXT_BYTES + 60}) {
        SCOPED_TRACE(length);
        CStreamPacketEngine e;
        BuildDevNotice(e, 1, std::string(length, 'n'));
        e.WriteSize();
        const std::vector<uint8_t> f(e.GetBuffer(), e.GetBuffer() + e.GetLength());
        const size_t kept = std::min(length, DEV_NOTICE_TEXT_BYTES);
        ASSERT_EQ(f.size(), 13 + kept + 1);
        EXPECT_EQ(f[0], 0xC1);
        EXPECT_EQ(f[1], f.size());
        EXPECT_EQ(f[2], 0x0D);
        EXPECT_EQ(f[3], 1) << "kind";
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 4, f.begin() + 13), std::vector<uint8_t>(9, 0))
            << "priority, repeat count, colour and speed: none";
        EXPECT_EQ(TextAt(f, 13), std::string(kept, 'n'));
    }
}

}  // namespace
