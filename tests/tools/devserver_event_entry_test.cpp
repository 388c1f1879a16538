// The dev server's answers to the entry items: the question of when an event lets in (0x91), the keep's
// entry by its sigil (AF 01) and the keep's round with its state, sounds and result.
#include "devserver_hero.h"

#include <ctime>

#include "devserver/events/event_times.h"
#include "devserver/events/events.h"
#include "devserver/world/moves.h"
#include "devserver/world/movement.h"

namespace {

constexpr int kSigilPlace = 12;

// 9:58:30 of a day, local time: the rows below start at 10:00 (square, keep) and 10:30 (castle).
std::time_t BeforeTen() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 58;
    t.tm_sec = 30;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class EntriesEventEntry : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        const std::string data = m_Folder.Path() + "/Data";
        CopyRunWorlds({9, 11, 18});
        InitDevMoves(m_Folder.Path());
        InitDevMovement(m_Folder.Path());
        // schedule world castle lowest highest npc arrival return players open run result kills zen
        Write(data + "/Server/events.txt",
              "crimson\t4\t11\t1\t1\t80\t237\t46\t4\t10\t60\t300\t15\t10\t5000\n"
              "ashen\t6\t9\t1\t1\t130\t245\t47\t4\t10\t60\t300\t15\t3\t3000\n"
              "storm\t5\t18\t1\t1\t400\t0\t48\t4\t100\t60\t200\t15\t2\t6000\n");
        Write(data + "/Server/event_times.txt", "6\t-1\t10\t0\t39\n5\t-1\t10\t0\t1147\n4\t-1\t10\t30\t1146\n");
        InitDevEventTimes(m_Folder.Path());
        InitDevEvents(m_Folder.Path());
        TickDevEvents(m_Now, BeforeTen());
        s_Sent.clear();
    }
    void TearDown() override {
        InitDevEvents("");
        InitDevEventTimes("");
        InitDevMoves("");
        DevServerHero::TearDown();
    }
    static std::vector<uint8_t> Ask(uint8_t kind, uint8_t level) {
        s_Sent.clear();
        const uint8_t fields[2] = {kind, level};
        PacketReader r(fields, sizeof fields);
        EXPECT_TRUE(OnEventEntryAsk(0, r));
        const auto answers = SentOf(0x91);
        return answers.empty() ? std::vector<uint8_t>() : answers.back();
    }
    static int EnterKeep(uint8_t keep, uint8_t place) {
        s_Sent.clear();
        const uint8_t fields[2] = {keep, place};
        PacketReader r(fields, sizeof fields);
        EXPECT_TRUE(OnKeepEntry(0, r));
        const auto answers = SentOf(0xAF, 0x01);
        return answers.empty() ? -1 : answers.back()[4];
    }
    void Run(uint32_t ms) {
        for (uint32_t step = 0; step < ms; step += 500) {
            m_Now += 500;
            TickDevEvents(m_Now, BeforeTen());
        }
    }
    uint32_t m_Now = 1000;
};

// Bytes 3 to 6 of each answer: the kind, then the number (kinds 1, 2) or the wait's high byte, the count
// inside and its low byte (kind 4).
TEST_F(EntriesEventEntry, TheEntryItemsQuestionIsAnsweredWithTheWaitOfItsEvent) {
    const struct {
        const char* open;  // the operator opens it first, or null
        uint8_t kind, level;
        std::vector<uint8_t> answer;  // empty: none
    } cases[] = {
        {nullptr, 1, 0, {1, 2, 0, 0}},      // any square: 90 s, two minutes begun
        {nullptr, 1, 1, {1, 2, 0, 0}},
        {nullptr, 1, 4, {}},                // no fourth square
        {nullptr, 2, 0, {2, 255, 0, 0}},    // the first castle: 1,890 s, as much as a byte holds
        {nullptr, 4, 1, {4, 0, 0, 90}},     // the keep: 90 s
        {nullptr, 4, 2, {}},
        {nullptr, 5, 1, {}},                // no temple runs here
        {"storm start", 4, 1, {4, 0, 0, 0}},
        {"ashen start", 1, 0, {1, 0, 0, 0}},
        {"crimson start", 2, 0, {2, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.open ? c.open : "closed") << ", kind " << int(c.kind) << " level "
                                        << int(c.level));
        if (c.open) ASSERT_TRUE(RunDevEventCommand(c.open));
        const std::vector<uint8_t> answer = Ask(c.kind, c.level);
        if (c.answer.empty()) {
            EXPECT_TRUE(answer.empty());
            continue;
        }
        ASSERT_EQ(answer.size(), 7u);
        EXPECT_EQ(std::vector<uint8_t>(answer.begin() + 3, answer.end()), c.answer);
    }
}

// The sigil of the keep's level in the bag lets the hero in once the keep is open, and is used up before
// the answer; the answer's count of those inside grows.
TEST_F(EntriesEventEntry, TheKeepLetsInWithItsSigilOnceOpen) {
    ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace, DEV_KEEP_TICKET, 2, 1}));
    ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace + 1, DEV_KEEP_TICKET, 1, 1}));
    EXPECT_EQ(EnterKeep(1, kSigilPlace + 1), DEV_EVENT_NOT_OPEN);
    ASSERT_TRUE(RunDevEventCommand("storm start"));
    EXPECT_EQ(EnterKeep(1, kSigilPlace), DEV_EVENT_NO_TICKET);  // a sigil of another keep
    EXPECT_EQ(EnterKeep(1, 40), DEV_EVENT_NO_TICKET);           // nothing there
    EXPECT_EQ(EnterKeep(3, kSigilPlace + 1), DEV_KEEP_NO_WAY);  // no such keep
    EXPECT_EQ(EnterKeep(1, kSigilPlace + 1), DEV_EVENT_ENTERED);
    bool stored = false;
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0xAF) {
            stored = true;
            for (const DevStoredItem& item : f.items) EXPECT_NE(item.place, kSigilPlace + 1);
        }
    EXPECT_TRUE(stored);
    DevPlayerState state{};
    ASSERT_TRUE(DevPlayerStateOf(0, &state));
    EXPECT_EQ(state.world, 18);
    EXPECT_EQ(Ask(4, 1), (std::vector<uint8_t>{0xC1, 7, 0x91, 4, 0, 1, 0}));
}

// The keep's round: its start notice, the match's own state types (5 start, 6 running, 7 end) with the
// monsters left, the start, last minutes and end sounds, and a won result of the keep's kind with the
// reward stored before it is told.
TEST_F(EntriesEventEntry, TheKeepsRoundTellsItsStateSoundsAndResult) {
    ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace, DEV_KEEP_TICKET, 1, 1}));
    ASSERT_TRUE(RunDevEventCommand("storm start"));
    ASSERT_EQ(EnterKeep(1, kSigilPlace), DEV_EVENT_ENTERED);
    s_Sent.clear();
    Run(61000);
    const auto notices = SentOf(0x92);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0][3], 10);
    ASSERT_EQ(DevEventStateOf("storm"), DevEventState::Running);
    Run(21000);  // 200 s run: three minutes left after 20
    CountDevEventKill(0, 18);
    CountDevEventKill(0, 18);
    EXPECT_EQ(DevEventStateOf("storm"), DevEventState::Ended);
    std::vector<int> types, sounds;
    for (const auto& f : SentOf(0x9B))
        if (types.empty() || types.back() != f[3]) types.push_back(f[3]);
    for (const auto& f : SentOf(0x9E)) sounds.push_back(f[4] | f[5] << 8);
    EXPECT_EQ(types, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(sounds, (std::vector<int>{1, 0, 2}));
    const auto running = SentOf(0x9B);
    ASSERT_GE(running.size(), 2u);
    EXPECT_EQ(running[running.size() - 2][8], 1);  // one of two monsters left before the last kill
    const auto results = SentOf(0x93);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0][3], 1);
    EXPECT_EQ(results[0][4], 254);
    EXPECT_EQ(Dword(results[0], 17), 0u);     // monsters left
    EXPECT_EQ(Dword(results[0], 21), 6000u);  // the reward
    EXPECT_EQ(StoredAtFirst(0x93).zen, 6000u);
}

// A hero let into a round is refused a second entry with its answer's word for it, whatever ticket it
// brings, and the second ticket stays in the bag.
TEST_F(EntriesEventEntry, AHeroEntersARoundOnceAndKeepsItsSecondTicket) {
    const struct {
        const char* open;
        bool (*enter)(int, PacketReader&);
        uint8_t opcode;
        size_t resultAt;
        uint8_t number;  // the castle, the square's stage from 0, the keep
        int placeShift;  // the wire slot over the bag place
        int ticket, ticketLevel;
        uint8_t again;  // the second entry's answer
    } cases[] = {
        {"crimson start", OnCastleEntry, 0x9A, 3, 1, 0, DEV_CASTLE_TICKET, 1, DEV_EVENT_ENTERED_ALREADY},
        {"ashen start", OnSquareEntry, 0x90, 3, 0, DEV_SQUARE_SLOT_SHIFT, DEV_SQUARE_INVITATION, 0, DEV_SQUARE_NO_WAY},
        {"storm start", OnKeepEntry, 0xAF, 4, 1, 0, DEV_KEEP_TICKET, 1, DEV_EVENT_ENTERED_ALREADY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace, c.ticket, c.ticketLevel, 1}));
        ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace + 1, c.ticket, c.ticketLevel, 1}));
        ASSERT_TRUE(RunDevEventCommand(c.open));
        std::vector<int> answers;
        for (int place : {kSigilPlace, kSigilPlace + 1}) {
            s_Sent.clear();
            const uint8_t fields[2] = {c.number, static_cast<uint8_t>(place + c.placeShift)};
            PacketReader r(fields, sizeof fields);
            ASSERT_TRUE(c.enter(0, r));
            for (const SentFrame& f : s_Sent)
                if (f.bytes[2] == c.opcode) answers.push_back(f.bytes[c.resultAt]);
        }
        EXPECT_EQ(answers, (std::vector<int>{DEV_EVENT_ENTERED, c.again}));
        std::vector<std::vector<int>> bag;
        for (const DevStoredItem& item : LoadDevItems("Fighter"))
            if (item.type == c.ticket) bag.push_back({item.place, item.level});
        EXPECT_EQ(bag, (std::vector<std::vector<int>>{{kSigilPlace + 1, c.ticketLevel}}));
        ASSERT_TRUE(DeleteDevItem("Fighter", kSigilPlace + 1));
    }
}

// The round pays its entrant once: a second sigil brought in does not make a second member.
TEST_F(EntriesEventEntry, TheKeepPaysAHeroWhoTriedTwiceOnce) {
    ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace, DEV_KEEP_TICKET, 1, 1}));
    ASSERT_TRUE(InsertDevItem("Fighter", {kSigilPlace + 1, DEV_KEEP_TICKET, 1, 1}));
    ASSERT_TRUE(RunDevEventCommand("storm start"));
    ASSERT_EQ(EnterKeep(1, kSigilPlace), DEV_EVENT_ENTERED);
    EnterKeep(1, kSigilPlace + 1);
    EXPECT_EQ(Ask(4, 1), (std::vector<uint8_t>{0xC1, 7, 0x91, 4, 0, 1, 0}));
    Run(61000);
    CountDevEventKill(0, 18);
    CountDevEventKill(0, 18);
    ASSERT_EQ(DevEventStateOf("storm"), DevEventState::Ended);
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    EXPECT_EQ(p.zen, 6000u);
}

}  // namespace
