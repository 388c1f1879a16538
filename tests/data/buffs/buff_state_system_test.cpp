// Buff descriptions, the buff system's window-message entry, the buff timers and the buff values.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "data/buff_fixture.h"
#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_time_control.h"
#include "data/buffs/buff_value_control.h"
#include "platform/messages.h"

namespace {

using buffs::BuildFile;
using buffs::Rec;

// Checks how buff records turn into descriptions, timers and values. The first fixture loads good
// and damaged files and queries the loader; the second adds item times and values, then drives
// countdowns by moving the clock and handing timer messages to the system. A timed buff's category
// picks its timer id, 1005 plus the category, so buffs of one category share one countdown. The
// loader, the timers and the values are used only once the system has been made.
class BuffScriptTest : public buffs::BuffTest {};

TEST_F(BuffScriptTest, LoadsRecordsAndAnswersByNumberAndItem) {
    fixture::FailureRecorder rec(m_dir);
    MakeSystem();
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(rec.SentDestroys(), 0);

    const BuffInfo power = loader->GetBuffInfo(36);
    EXPECT_EQ(power.m_sBuffIndex, 36);
    EXPECT_EQ(power.m_byCategory, 4);  // the first record of 36 wins
    EXPECT_EQ(power.GetItemType(), 14 * 512 + 13);
    EXPECT_STREQ(power.m_szName, "Power");
    EXPECT_EQ(power.m_byStored56, 7);
    EXPECT_EQ(power.m_byStored57, 9);
    EXPECT_EQ(power.m_Lines, (std::list<std::string>{"A", "B"}));
    EXPECT_EQ(loader->GetBuffKind(4), 1);
    EXPECT_EQ(loader->GetBuffKind(99), 2);
    EXPECT_EQ(loader->GetBuffKind(3), 2);  // no entry

    // Stored, but numbers from 206 up are unknown.
    EXPECT_EQ(loader->Entries().count(300), 1u);
    EXPECT_EQ(loader->GetBuffKind(300), 2);
    const BuffInfo beyond = loader->GetBuffInfo(300);
    EXPECT_EQ(beyond.m_sBuffIndex, 0);
    EXPECT_EQ(beyond.m_byItemGroup, 255);
    EXPECT_STREQ(beyond.m_szName, "");

    // Two buffs name item 14/13: the lower number's category.
    EXPECT_EQ(loader->FindBuffByItem(14 * 512 + 13), 6);
    // The result is a category, not a buff number: type 7246 belongs to buff 35, whose category is
    // 3. No match gives -1, since 0 is a real category.
    EXPECT_EQ(loader->FindBuffByItem(14 * 512 + 78), 3);
    EXPECT_EQ(loader->FindBuffByItem(0), -1);
}

TEST_F(BuffScriptTest, SplitsDescriptionsAtSlashes) {
    // A slash ends a piece and the terminator ends the last one, so "/" gives two empty pieces and
    // "A/" a trailing empty one, while an empty text gives none.
    struct Case {
        std::string text;
        std::list<std::string> lines;
    } cases[] = {
        {"", {}}, {"/", {"", ""}}, {"A/B", {"A", "B"}}, {"A/", {"A", ""}}, {"One line", {"One line"}},
    };
    for (const Case& c : cases) {
        char d[100] = {};
        std::memcpy(d, c.text.data(), c.text.size());
        // The splitter appends and leaves earlier entries in place, so one is planted first and
        // dropped before the comparison.
        std::list<std::string> lines{"kept"};
        SplitBuffDescription(d, lines);
        lines.pop_front();
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    // All 100 bytes used, no terminator: only pieces ending in '/' are taken.
    char full[100];
    std::memset(full, 'x', sizeof full);
    // The ten bytes before the slash make one piece; the 89 after it never reach an end and are
    // dropped.
    full[10] = '/';
    std::list<std::string> lines;
    SplitBuffDescription(full, lines);
    EXPECT_EQ(lines, (std::list<std::string>{std::string(10, 'x')}));
}

TEST_F(BuffScriptTest, EmptyFileLoadsAndDamagedFilesAreFatal) {
    {
        fixture::FailureRecorder rec(m_dir);
        MakeSystem({});  // count 0, checksum of nothing
        EXPECT_TRUE(GetBuffScriptLoader()->Entries().empty());
        EXPECT_EQ(rec.SentDestroys(), 0);
    }
    fixture::Bytes good = BuildFile(buffs::SampleRecords());
    fixture::Bytes badSum = good;
    // Byte 10 of the file is byte 6 of the first record, inside its name, so count and size still
    // fit and the checksum has to tell.
    badSum[10] ^= 1;
    fixture::Bytes shortFile(good.begin(), good.begin() + 4 + 158);  // count says 20
    fixture::Bytes hugeCount = good;
    // Times 158, this count no longer fits in 32 bits, so a size worked out that way would wrap;
    // the file must still be refused.
    fixture::Put32(hugeCount, 0, 0x7FFFFFFF);
    fixture::Bytes negative = good;
    fixture::Put32(negative, 0, 0xFFFFFFFF);
    for (const fixture::Bytes* bytes : {&badSum, &shortFile, &hugeCount, &negative}) {
        // A new recorder for each file keeps the counts apart: one destroy request and one message
        // box per damaged file.
        fixture::FailureRecorder rec(m_dir);
        WriteBuffFile(*bytes);
        g_BuffStateSystem = MakeBuffStateSystem();
        EXPECT_TRUE(GetBuffScriptLoader()->Entries().empty());
        EXPECT_EQ(GetBuffScriptLoader()->GetBuffKind(36), 2);
        EXPECT_EQ(rec.SentDestroys(), 1);
        EXPECT_NE(rec.Log().find("Data/Local/BuffEffect.bmd - File corrupted."), std::string::npos);
        ASSERT_EQ(rec.Boxes().size(), 1u);
    }
    fixture::FailureRecorder rec(m_dir);
    std::filesystem::remove(m_dir + "/Data/Local/BuffEffect.bmd");
    g_BuffStateSystem = MakeBuffStateSystem();
    EXPECT_TRUE(GetBuffScriptLoader()->Entries().empty());
    EXPECT_NE(rec.Log().find("Data/Local/BuffEffect.bmd - File not exist."), std::string::npos);
    EXPECT_EQ(rec.SentDestroys(), 1);
}

class BuffTimerTest : public buffs::BuffTest {
protected:
    void SetUp() override {
        // The base goes first: it creates the add-option table and the working folder that the
        // next two calls fill.
        BuffTest::SetUp();
        // Item 14/13 carries the values 40 and 25 and 3600 seconds; item 14/78 has values but time
        // 0, which means no countdown.
        SetAddOptions({{14 * 512 + 13, 40, 25, 3600}, {14 * 512 + 78, 5, 6, 0}});
        MakeSystem();
        m_timers = GetBuffTimeControl();
    }
    bool Tick(uint32_t id, uint32_t ms) {
        // The clock moves before the message because the countdown goes by elapsed time, not by
        // the number of messages. The result tells whether the system took the message.
        platform::ManualClockAdvance(ms);
        return g_BuffStateSystem->HandleWindowMessage(platform::MSG_TIMER, id, 0, nullptr);
    }
    std::string Text(int buff) {
        // The preset word survives when the buff has no countdown, which makes a missing text
        // visible.
        std::string t = "none";
        m_timers->GetRemainingTimeText(buff, t);
        return t;
    }
    BuffTimeControl* m_timers = nullptr;
};

TEST_F(BuffTimerTest, CountdownFollowsElapsedTimeAndSharesTheCategoryTimer) {
    m_timers->RegisterBuffTime(36, 0);  // category 4: id 1009, 3600 s from its item
    ASSERT_TRUE(m_timers->HasBuffTimer(1009));
    EXPECT_TRUE(platform::IsTimerSet(1009));
    EXPECT_EQ(Text(36), "1 h 0 m 0 s");
    EXPECT_TRUE(Tick(1009, 900));
    EXPECT_TRUE(Tick(1009, 900));
    // Two ticks took 1.8 s off 3600 s; the 3598.2 s left show as 3598, which is 59 minutes and 58
    // seconds.
    EXPECT_EQ(Text(36), "59 m 58 s");
    platform::ManualClockAdvance(500);  // between two timer messages nothing changes
    EXPECT_EQ(Text(36), "59 m 58 s");

    // 37 shares category 4: nothing new starts and it has no text of its own.
    m_timers->RegisterBuffTime(37, 0);
    EXPECT_EQ(Text(37), "none");
    // Both buffs map to id 1009, so removing 37 ends the countdown that 36 started, and removing
    // 36 afterwards finds nothing.
    EXPECT_TRUE(m_timers->UnregisterBuffTime(37));  // stops the shared timer
    EXPECT_FALSE(m_timers->HasBuffTimer(1009));
    EXPECT_FALSE(platform::IsTimerSet(1009));
    EXPECT_FALSE(m_timers->UnregisterBuffTime(36));
    EXPECT_EQ(Text(36), "none");
}

TEST_F(BuffTimerTest, RunOutKillsTheTimerAndKeepsTheRecordUntilUnregistered) {
    m_timers->RegisterBuffTime(36, 2);  // given seconds win over the item's
    EXPECT_EQ(Text(36), "soon");
    EXPECT_TRUE(Tick(1009, 1500));
    EXPECT_TRUE(platform::IsTimerSet(1009));
    // 2400 ms have now passed against the 2000 given; after the first tick 500 ms were still left.
    EXPECT_TRUE(Tick(1009, 900));  // run out
    EXPECT_FALSE(platform::IsTimerSet(1009));
    EXPECT_TRUE(m_timers->HasBuffTimer(1009));
    EXPECT_FALSE(m_timers->AdvanceTimer(1009));
    m_timers->RegisterBuffTime(36, 0);  // the run-out record blocks a new start
    EXPECT_FALSE(platform::IsTimerSet(1009));
    EXPECT_TRUE(m_timers->UnregisterBuffTime(36));
    m_timers->RegisterBuffTime(36, 0);
    EXPECT_TRUE(platform::IsTimerSet(1009));
}

TEST_F(BuffTimerTest, OnlyTimedBuffsStartAndOnlyBuffTimerMessagesAreTaken) {
    // By category the ids would be 1007 for 40, 1008 for 35 and 1005 for 9, the ones checked
    // below.
    m_timers->RegisterBuffTime(40, 0);  // no item
    m_timers->RegisterBuffTime(99, 30);  // kind 2
    m_timers->RegisterBuffTime(35, 0);  // item record without time
    m_timers->RegisterBuffTime(3, 30);  // unknown: kind 2
    m_timers->RegisterBuffTime(9, 0);  // category 0: its id 1005 is the window procedure's
    EXPECT_FALSE(platform::IsTimerSet(1005));
    EXPECT_FALSE(m_timers->HasBuffTimer(1007));
    EXPECT_FALSE(m_timers->HasBuffTimer(1008));
    EXPECT_FALSE(m_timers->HasBuffTimer(1005));
    // Passing 0 seconds asks for the item's own time; an item time of 0 gives -1, no countdown.
    EXPECT_EQ(BuffTimeControl::GetBuffDuration(35, 0), -1);
    EXPECT_EQ(BuffTimeControl::GetBuffDuration(36, 0), 3600);
    EXPECT_EQ(BuffTimeControl::GetBuffTimerId(99), 0);

    EXPECT_FALSE(g_BuffStateSystem->HandleWindowMessage(platform::MSG_TIMER, 1003, 0, nullptr));
    EXPECT_FALSE(g_BuffStateSystem->HandleWindowMessage(platform::MSG_TIMER, 0, 0, nullptr));
    EXPECT_FALSE(g_BuffStateSystem->HandleWindowMessage(platform::MSG_MOUSEMOVE, 1009, 0, nullptr));
    // 1020 counts as a buff id, so the message is taken and the timer killed; left alone it would
    // keep firing with nothing to count down.
    platform::SetTimer(1020, 900);  // a buff id without a record is stopped
    EXPECT_TRUE(g_BuffStateSystem->HandleWindowMessage(platform::MSG_TIMER, 1020, 0, nullptr));
    EXPECT_FALSE(platform::IsTimerSet(1020));

    // Releasing the system stops the running timers.
    m_timers->RegisterBuffTime(36, 0);
    ASSERT_TRUE(platform::IsTimerSet(1009));
    g_BuffStateSystem.reset();
    EXPECT_FALSE(platform::IsTimerSet(1009));
}

TEST_F(BuffTimerTest, FormatsDaysHoursMinutesAndSeconds) {
    struct Case {
        uint32_t seconds;
        const char* text;
    } cases[] = {
        {86400 + 3600 + 60 + 1, "1 d 1 h 1 m 1 s"}, {86400, "1 d 0 h 0 m 0 s"}, {7322, "2 h 2 m 2 s"},
        {61, "1 m 1 s"}, {59, "soon"}, {0, "soon"},
    };
    // Leading units that are zero are left out, later zeros stay: 7322 is 2 * 3600 + 2 * 60 + 2
    // and shows no days, while 86400 shows all four units.
    for (const Case& c : cases) {
        std::string t;
        BuffTimeControl::FormatTime(c.seconds, t);
        EXPECT_EQ(t, c.text) << c.seconds;
    }
    g_TextTable.RemoveText(2298);
    g_TextTable.AddText(2298, std::string(120, 'D').c_str());  // cut at 99 characters
    std::string t;
    BuffTimeControl::FormatTime(86400, t);
    EXPECT_EQ(t.size(), 99u);
}

TEST_F(BuffTimerTest, ValuesComeFromTheItemOnlyForKindFourAndAreCached) {
    BuffStateValueControl* values = GetBuffStateValueControl();
    ASSERT_NE(values, nullptr);
    const BuffValueRecord power = values->GetBuffValue(36);
    EXPECT_EQ(power.firstValue, 40);
    EXPECT_EQ(power.secondValue, 25);
    EXPECT_EQ(power.duration, 3600);
    const BuffValueRecord five = values->GetBuffValue(5);  // an item, but value kind 0
    // The OR is zero only when all three fields are zero. Buff 5 names the same item as 36, so the
    // value kind alone makes the difference.
    EXPECT_EQ(five.firstValue | five.secondValue | five.duration, 0);
    EXPECT_FALSE(values->IsCached(40));
    const BuffValueRecord none = values->GetBuffValue(40);  // no item
    EXPECT_EQ(none.firstValue | none.secondValue | none.duration, 0);
    EXPECT_TRUE(values->IsCached(40));
    SetAddOptions({});  // a cached record no longer looks at the table
    EXPECT_EQ(values->GetBuffValue(36).firstValue, 40);
    EXPECT_EQ(BuffStateValueControl::GetValueKind(28), 0);
    EXPECT_EQ(BuffStateValueControl::GetValueKind(29), 4);
    EXPECT_EQ(BuffStateValueControl::GetValueKind(0), 4);
}

TEST_F(BuffTimerTest, TooltipLinesAreNameBreakAndDescription) {
    BuffStateValueControl* values = GetBuffStateValueControl();
    std::list<std::string> lines{"old"};
    values->GetBuffTextLines(36, lines);
    EXPECT_EQ(lines, (std::list<std::string>{"Power", "\n", "A", "B"}));
    values->GetBuffTextLines(150, lines);
    // The list is replaced, not extended, and an unknown buff still gives an empty name and the
    // break.
    EXPECT_EQ(lines, (std::list<std::string>{"", "\n"}));
    EXPECT_TRUE(values->IsCached(150));
}

}  // namespace
