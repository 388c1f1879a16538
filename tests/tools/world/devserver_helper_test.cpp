// The dev server's auto-play helper and event schedule: the settings record kept per character and sent
// back at the entry, the start and stop answers with the zen each minute costs, and the timetable answer.
#include "tools/devserver_hero.h"

#include "devserver/events/event_times.h"
#include "devserver/world/helper.h"
#include "platform/clock.h"

namespace {

// The manual clock's reading when the hero enters. The tests hand their tick times to
// TickDevHelpers as offsets from it, so a helper started in a test owes its next minute at 1000 +
// DEV_HELPER_PERIOD_MS.
constexpr uint32_t kStartMs = 1000;

// The frames of the opcode (and sub-code at the frame's own place) sent to slot 0, C1 and C2 alike.
std::vector<std::vector<uint8_t>> FramesOf(uint8_t opcode, int subCode = -1) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : s_Sent) {
        // A C2 frame has a two-byte size where C1 has one, which moves the opcode from offset 2 to
        // 3 and the sub-code along with it.
        const size_t at = f.bytes[0] == 0xC2 ? 3 : 2;
        if (f.slot != 0 || f.bytes.size() <= at + 1 || f.bytes[at] != opcode) continue;
        if (subCode < 0 || f.bytes[at + 1] == subCode) out.push_back(f.bytes);
    }
    return out;
}

// The start/stop answer as the tests read it. Kind 0 goes with a running helper, 1 with a stopped
// or refused one, 2 with zen too short to pay; flag 1 marks the charge of a later minute, with its
// cost as the value.
struct Answer {
    uint32_t flag, value;
    int kind;
    bool operator==(const Answer& o) const { return flag == o.flag && value == o.value && kind == o.kind; }
};
std::ostream& operator<<(std::ostream& os, const Answer& a) {
    return os << "{flag " << a.flag << ", value " << a.value << ", kind " << a.kind << "}";
}

// An answer of any length but 13 is passed over, so a wrongly sized one shows up as missing in the
// comparison.
std::vector<Answer> HelperAnswers() {
    std::vector<Answer> out;
    for (const auto& f : FramesOf(0xBF, 0x51))
        if (f.size() == 13) out.push_back({Dword(f, 4), Dword(f, 8), f[12]});
    return out;
}

class DevServerHelper : public DevServerHero {
protected:
    void SetUp() override {
        // The clock is fixed before the base fixture starts the server and its hero, and is
        // released only after the base has torn them down, so neither phase sees real time.
        platform::UseManualClock(kStartMs);
        DevServerHero::SetUp();
    }
    void TearDown() override {
        DevServerHero::TearDown();
        platform::ResetClockHooks();
    }
    // Calls a handler directly for slot 0 with only the body bytes, no frame header; taken is the
    // return value expected of it.
    static void Request(bool (*handler)(int, PacketReader&), const std::vector<uint8_t>& fields, bool taken = true) {
        PacketReader r(fields.data(), fields.size());
        EXPECT_EQ(handler(0, r), taken);
    }
    static void StartOrStop(uint8_t what) { Request(OnHelperStartStop, {what}); }
    // Reads the stored character, not the hero in the world, so a charge counts here only once it
    // has been saved.
    static uint32_t Zen() {
        DevProgress p;
        EXPECT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        return p.zen;
    }
    // The stored zen is changed between the connection's close and the new entry, so the hero
    // enters with the new sum. The entry's own frames are cleared to leave only what the test
    // causes. Callers need ASSERT_NO_FATAL_FAILURE, as an ASSERT in here returns from this method
    // alone.
    void GiveZen(uint32_t zen) {
        OnWorldConnectionClosed(0);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.zen = zen;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
    }
};

TEST_F(DevServerHelper, TheSavedRecordComesBackAtEveryEntryAndAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    auto entry = FramesOf(0xAE);
    ASSERT_EQ(entry.size(), 1u);
    ASSERT_EQ(entry[0].size(), 5u + DEV_HELPER_RECORD_SIZE);
    EXPECT_EQ(entry[0][4], 1) << "nothing stored yet: the client keeps its defaults";

    // The request has one byte ahead of the record, hence the + 1 here and in the comparisons. The
    // multiples of 7 make neighbouring bytes differ, so a record shifted by one would not match.
    std::vector<uint8_t> fields(1 + DEV_HELPER_RECORD_SIZE);
    for (size_t i = 1; i < fields.size(); ++i) fields[i] = static_cast<uint8_t>(i * 7);
    // One byte short of the record: dropped, nothing stored.
    Request(OnHelperSettings, std::vector<uint8_t>(fields.begin(), fields.end() - 1), false);
    uint8_t stored[DEV_HELPER_RECORD_SIZE];
    EXPECT_FALSE(LoadDevHelperRecord("Fighter", stored));
    Request(OnHelperSettings, fields);
    // Flipping every bit turns this byte from 63 into 192, so the second save cannot be mistaken
    // for the first.
    fields[9] ^= 0xFF;
    Request(OnHelperSettings, fields);  // the second save replaces the first
    ASSERT_TRUE(LoadDevHelperRecord("Fighter", stored));
    EXPECT_EQ(std::vector<uint8_t>(stored, stored + sizeof(stored)), std::vector<uint8_t>(fields.begin() + 1, fields.end()));

    // The plain reconnect comes first; the restart then shows that the record does not depend on
    // the running server's memory.
    for (bool restart : {false, true}) {
        s_Sent.clear();
        if (restart) ASSERT_NO_FATAL_FAILURE(Restart());
        else ASSERT_NO_FATAL_FAILURE(Reconnect());
        entry = FramesOf(0xAE);
        ASSERT_EQ(entry.size(), 1u) << "restart " << restart;
        EXPECT_EQ(entry[0][4], 0);
        EXPECT_EQ(std::vector<uint8_t>(entry[0].begin() + 5, entry[0].end()),
                  std::vector<uint8_t>(fields.begin() + 1, fields.end()))
            << "restart " << restart;
    }
}

TEST_F(DevServerHelper, EachMinuteIsPaidBeforeItsAnswerUntilTheZenRunsOut) {
    const uint32_t cost = DevHelperCost(1);
    ASSERT_GT(cost, 0u);
    StartOrStop(0);
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{0, 0, 2}})) << "no zen: the line that it cannot pay";
    EXPECT_FALSE(DevHelperRunning(0));

    // Enough for two minutes and a half: with a cost of 100, 250 is given, 150 is left after the
    // start, 50 after the second minute, and the third cannot be paid.
    ASSERT_NO_FATAL_FAILURE(GiveZen(2 * cost + cost / 2));
    StartOrStop(0);
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{0, 0, 0}}));
    EXPECT_EQ(StoredAtFirst(0xBF, 0x51).zen, cost + cost / 2) << "the first minute stored before the answer";
    EXPECT_TRUE(DevHelperRunning(0));
    s_Sent.clear();
    StartOrStop(0);  // asked again while it runs: answered, not paid twice
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{0, 0, 0}}));
    EXPECT_EQ(Zen(), cost + cost / 2);

    s_Sent.clear();
    // The period's end is inclusive: one millisecond earlier nothing is charged, at the exact time
    // the minute is.
    TickDevHelpers(kStartMs + DEV_HELPER_PERIOD_MS - 1);
    EXPECT_TRUE(HelperAnswers().empty());
    TickDevHelpers(kStartMs + DEV_HELPER_PERIOD_MS);
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{1, cost, 0}})) << "the second minute's line";
    EXPECT_EQ(StoredAtFirst(0xBF, 0x51).zen, cost / 2);
    s_Sent.clear();
    TickDevHelpers(kStartMs + 2 * DEV_HELPER_PERIOD_MS);
    // Order matters here: the line that it cannot pay comes first, then the stop. The half cost
    // left over stays with the hero.
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{0, 0, 2}, {0, 0, 1}})) << "too little for a third: stopped";
    EXPECT_FALSE(DevHelperRunning(0));
    EXPECT_EQ(Zen(), cost / 2);
    s_Sent.clear();
    TickDevHelpers(kStartMs + 5 * DEV_HELPER_PERIOD_MS);
    EXPECT_TRUE(HelperAnswers().empty());
}

TEST_F(DevServerHelper, StopAndALeavingHeroEndTheRunAndTheSafeZoneRefusesTheStart) {
    // Zen for a hundred minutes, so that a run ending in this test cannot be put down to lack of
    // money.
    ASSERT_NO_FATAL_FAILURE(GiveZen(100 * DevHelperCost(1)));
    StartOrStop(0);
    StartOrStop(1);
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(DevHelperRunning(0));
    const uint32_t zen = Zen();
    TickDevHelpers(kStartMs + 3 * DEV_HELPER_PERIOD_MS);
    EXPECT_EQ(Zen(), zen) << "a stopped helper costs nothing";

    StartOrStop(0);
    EXPECT_TRUE(DevHelperRunning(0));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    EXPECT_FALSE(DevHelperRunning(0)) << "a new entry starts stopped";
    TickDevHelpers(kStartMs + 9 * DEV_HELPER_PERIOD_MS);
    // The one cost missing is the second start's first minute; the late tick adds none, as the new
    // entry left the helper stopped.
    EXPECT_EQ(Zen(), zen - DevHelperCost(1));

    s_Sent.clear();
    StandAt(kSafeZoneEnd - 1, 125);
    StartOrStop(0);
    // The refusal looks the same as the answer to a stop.
    EXPECT_EQ(HelperAnswers(), (std::vector<Answer>{{0, 0, 1}}));
    EXPECT_FALSE(DevHelperRunning(0));
    Request(OnHelperStartStop, {7});  // neither start nor stop: taken, unanswered
    Request(OnHelperStartStop, {}, false);
    // The frames were not cleared since the refusal, so a count of 1 means that neither request
    // above added an answer.
    EXPECT_EQ(HelperAnswers().size(), 1u);
}

TEST_F(DevServerHelper, TheScheduleAnswerCarriesTheTimetableRowsThatHold) {
    // Six rows, three good: ids 0, 0 and 3. Both rows of id 0 are kept, so an id may repeat, and
    // weekdays -1 and 7 both pass.
    Write(m_Folder.Path() + "/Data/Server/event_times.txt",
          "# id\tweekday\thour\tminute\ttext\n0\t-1\t1\t30\t3590\n0\t7\t23\t59\t3591\n"
          "1\t0\t1\t0\t3592\n1\t2\t24\t0\t3592\n2\t1\t0\t0\n3\t1\t0\t0\t3593\n");
    InitDevEventTimes(m_Folder.Path());
    Request(OnEventTimes, {0x10, 0x20, 0x30, 0x40});
    auto frames = FramesOf(0xFB, 0x0B);
    ASSERT_EQ(frames.size(), 1u);
    const std::vector<uint8_t>& f = frames[0];
    ASSERT_EQ(f[0], 0xC2);
    // A 12-byte head, then 20 bytes a row for five 4-byte numbers: 72 in all. The frame's size
    // field holds that total, high byte first.
    ASSERT_EQ(f.size(), 12u + 3 * 20);
    EXPECT_EQ((f[1] << 8 | f[2]), static_cast<int>(f.size()));
    EXPECT_EQ(Dword(f, 8), 3u) << "weekday 0, hour 24 and a short row are left out";
    const int32_t expected[3][5] = {{0, -1, 1, 30, 3590}, {0, 7, 23, 59, 3591}, {3, 1, 0, 0, 3593}};
    // The cast to a signed number is what lets the weekday -1 compare equal, since Dword gives it
    // back unsigned.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(static_cast<int32_t>(Dword(f, 12 + 20 * r + 4 * k)), expected[r][k]) << r << "," << k;
    Request(OnEventTimes, {0x10, 0x20}, false);
    InitDevEventTimes("");
}

}  // namespace
