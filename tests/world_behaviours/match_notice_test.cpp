// The event state notice of the current match (its 30 s life, the sticky codes, the line by code) and
// the rank result records a match keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world_behaviours/match_event.h"

namespace {

// Every test here starts at clock 100000 with the notice texts loaded and a match of world 9 in
// the global pointer. TearDown undoes all three, because the text table, the match and the clock
// are shared with other tests.
class MatchNotice : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseManualClock(100000);
        for (const auto& t : kTexts) g_TextTable.AddText(t.number, t.text);
        CreateMatchEvent(9);
    }
    void TearDown() override {
        DestroyMatchEvent();
        for (const auto& t : kTexts) g_TextTable.RemoveText(t.number);
        platform::ResetClockHooks();
    }
    struct Text {
        int number;
        const char* text;
    };
    // Text 825 is code 33's; code 12 must take 828, not 813 + 12.
    static constexpr Text kTexts[] = {{642, "three %d"},          {824, "%s four %d"},  {1146, "Square"},
                                      {828, "%s twelve %d"},      {1147, "Castle"},     {2386, "sixteen %d"},
                                      {2861, "eighteen %d"},      {2862, "nineteen %d"}, {2324, "Arena"},
                                      {825, "%s thirty-three %d"}};
    // Looks the global up on each call, so it follows a match that a test replaces with
    // CreateMatchEvent(). It must not be used once the match is destroyed.
    CSBaseMatch& match() { return *g_pCurrentMatch; }
};

TEST_F(MatchNotice, LinesByCodeAndTheSecondsLeft) {
    const struct {
        int code;
        // Milliseconds since the notice was set. The line shows 30 less the whole seconds gone:
        // 1999 ms counts as 1 and gives 29, 29999 ms counts as 29 and gives 1.
        uint32_t after;
        const char* line;
    } cases[] = {{3, 0, "three 30"},       {4, 1999, "Square four 29"}, {12, 0, "Castle twelve 30"},
                 {16, 29999, "sixteen 1"}, {18, 30000, "eighteen 0"},   {33, 0, "Arena thirty-three 30"},
                 {34, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Clears the previous case's code first; otherwise the sticky 18 would refuse the 33 that
        // follows it.
        match().SetEventStateNotice(0);
        match().SetEventStateNotice(c.code);
        // The time is passed in, so the clock itself stands still and each case starts from the
        // same tick.
        EXPECT_EQ(match().EventStateNoticeLine(platform::GetTickCount() + c.after), c.line);
    }
}

TEST_F(MatchNotice, LivesThirtySecondsAndTheStickyCodesGiveWayOnlyToTheirOwnOrNone) {
    match().SetEventStateNotice(18);
    const uint32_t start = platform::GetTickCount();
    // Moves the clock so that a refused code 3 that still restarted the time would show up as
    // 105000 instead of 100000.
    platform::ManualClockAdvance(5000);
    match().SetEventStateNotice(3);
    EXPECT_EQ(match().GetEventStateNotice(), 18);
    EXPECT_EQ(match().m_dwEventStateTime, start);
    match().SetEventStateNotice(19);
    EXPECT_EQ(match().GetEventStateNotice(), 19);
    const uint32_t restarted = platform::GetTickCount();
    // Counted from the restart at 105000, this is the last tick with a line; counted from the
    // first notice at 100000 it would be 5 seconds too late.
    EXPECT_EQ(match().EventStateNoticeLine(restarted + 30000), "nineteen 0");
    EXPECT_EQ(match().GetEventStateNotice(), 19);
    // Asking for the line is what expires the notice: one millisecond past 30000 it returns
    // nothing and resets the code to 0.
    EXPECT_EQ(match().EventStateNoticeLine(restarted + 30001), "");
    EXPECT_EQ(match().GetEventStateNotice(), 0);
    match().SetEventStateNotice(20);
    match().SetEventStateNotice(0);
    EXPECT_EQ(match().GetEventStateNotice(), 0);
}

// Rank records of 24 bytes: name, two unread bytes, three values.
std::vector<uint8_t> Records(int count) {
    // The zero fill also ends each one-letter name.
    std::vector<uint8_t> out(static_cast<size_t>(count) * 24, 0);
    for (int i = 0; i < count; ++i) {
        uint8_t* r = out.data() + i * 24;
        r[0] = static_cast<uint8_t>('A' + i);
        // The values differ by field and by record, so a swapped column or a shifted row is
        // noticed.
        const int32_t values[3] = {1000 + i, 20 + i, 30 + i};
        // Three 4-byte values from offset 12 end exactly at byte 24.
        std::memcpy(r + 12, values, sizeof values);
    }
    return out;
}

TEST_F(MatchNotice, RankResultKeepsAtMostElevenRecordsAndNoMoreThanItWasGiven) {
    const struct {
        int kind;
        int given;
        int kept;
    } cases[] = {{3, 3, 3}, {0, 0, 0}, {11, 11, 11}, {199, 14, 11}, {10, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new match for each case, so that records kept by an earlier one cannot fill the slot
        // checked as empty below.
        CreateMatchEvent(9);
        const std::vector<uint8_t> records = Records(c.given);
        match().ReceiveMatchResult(c.kind, 5, records.data(), records.size(), 5);
        EXPECT_EQ(match().m_iResult, c.kept);
        EXPECT_EQ(match().m_iOwnRank, 5);
        if (c.kept > 0) {
            // With 14 records given, the last one kept is index 10: name K, values 1010 and 40.
            const MatchResultRecord& last = match().m_Records[c.kept - 1];
            EXPECT_EQ(last.name[0], 'A' + c.kept - 1);
            EXPECT_EQ(last.value1, 1000 + c.kept - 1);
            EXPECT_EQ(last.value3, 30 + c.kept - 1);
        }
        // A full table has no next slot to look at.
        if (c.kept < CSBaseMatch::kMaxRecords) { EXPECT_EQ(match().m_Records[c.kept].name[0], 0); }
    }
    match().ReceiveMatchResult(200, 1, nullptr, 0, 1);
    EXPECT_EQ(match().m_iOwnRank, 5);  // 200 and above are no rank result
}

// A rank result opens the ranking box; the rows follow the box's place, the ranked ones first in
// yellow, the hero's own (record 0) last under its heading with the hero's rank.
TEST_F(MatchNotice, TheRankResultOpensItsBoxAndDrawsTheHerosRowLast) {
    const std::vector<uint8_t> records = Records(3);
    match().ReceiveMatchResult(3, 7, records.data(), records.size(), 7);
    EXPECT_EQ(fakes::Count("OpenDevilSquareRankBox"), 1);
    match().SetPosition(205, 60);
    match().RenderMatchResult();
    std::vector<std::string> rows;
    // Keeps only the yellow texts, in the order they were drawn.
    for (const std::string& call : fakes::Calls())
        if (call.rfind("DrawMatchResultText", 0) == 0 && call.find("255.255.0") != std::string::npos) rows.push_back(call);
    // Ranks start at record 1, so B is first. From the box at 205,60 the first row lies 15 right
    // and 100 down, and the next is 16 lower. Numbers are padded on the left, the rank to 2
    // characters and the values to 10, 6 and 6.
    const std::vector<std::string> expected = {
        "DrawMatchResultText 220,160  1 255.255.0 0/1", "DrawMatchResultText 235,160 B 255.255.0 0/1",
        "DrawMatchResultText 295,160       1001 255.255.0 0/1", "DrawMatchResultText 345,160     21 255.255.0 0/1",
        "DrawMatchResultText 383,160     31 255.255.0 0/1", "DrawMatchResultText 220,176  2 255.255.0 0/1",
        "DrawMatchResultText 235,176 C 255.255.0 0/1", "DrawMatchResultText 295,176       1002 255.255.0 0/1",
        "DrawMatchResultText 345,176     22 255.255.0 0/1", "DrawMatchResultText 383,176     32 255.255.0 0/1"};
    EXPECT_EQ(rows, expected);
    int ownRows = 0;
    for (const std::string& call : fakes::Calls()) {
        // The hero's row shows the rank 7 that came with the result, not a place counted from the
        // records.
        if (call == "DrawMatchResultText 220,340  7 200.120.0 0/1") ++ownRows;
        if (call == "DrawMatchResultText 235,340 A 200.120.0 0/1") ++ownRows;
    }
    EXPECT_EQ(ownRows, 2) << "the hero's rank and name 160 + 20 below the first row";
}

TEST(MatchInit, ReturnsToIdleAndKeepsTheNoticeAndResult) {
    CreateMatchEvent(65);
    ASSERT_NE(g_pCurrentMatch, nullptr);
    // Moves the match away from its idle values, so that the checks after Init() can fail.
    g_pCurrentMatch->SetMatchInfo(7, 120, 3, 4);
    g_pCurrentMatch->SetPosition(205, 60);
    g_pCurrentMatch->SetEventStateNotice(17);
    g_pCurrentMatch->m_iResult = 2;
    g_pCurrentMatch->Init();
    EXPECT_EQ(g_pCurrentMatch->GetMatchState(), 0);
    EXPECT_EQ(g_pCurrentMatch->m_iTimeLeft, -1);
    EXPECT_EQ(g_pCurrentMatch->m_iCount2, -1);
    // Init() also drops the x of 205 set above and puts its own in place.
    EXPECT_EQ(g_pCurrentMatch->m_iPosX, 525);
    EXPECT_EQ(g_pCurrentMatch->GetEventStateNotice(), 17);
    EXPECT_EQ(g_pCurrentMatch->m_iResult, 2);
    DestroyMatchEvent();
}

}  // namespace
