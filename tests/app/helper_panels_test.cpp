// The helper's two small panels: the event timer's schedule and its countdowns by the calendar, and the
// hunting log's minute counters, dragging and moving aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "../net/request_wire.h"
#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "helper/event_timer.h"
#include "helper/hunting_log.h"
#include "net/game_dispatcher.h"
#include "platform/clock.h"
#include "ui/framework/key_state_table.h"

namespace {

void PutInt(std::vector<uint8_t>& f, int32_t v) {
    for (int b = 0; b < 4; ++b) f.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
}

// A C1 schedule answer: head, padding to byte 8, the count, then the records given (maybe fewer).
std::vector<uint8_t> Schedule(int32_t count, const std::vector<EventTimeRecord>& records) {
    std::vector<uint8_t> f = {0xC1, 0x00, 0xFB, 0x0B, 0, 0, 0, 0};
    PutInt(f, count);
    for (const EventTimeRecord& r : records)
        for (int32_t v : {r.id, r.weekday, r.hour, r.minute, r.text}) PutInt(f, v);
    f[1] = static_cast<uint8_t>(f.size());
    return f;
}

std::time_t Local(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

int Weekday(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_wday + 1;
}

TEST(EventTimer, TheAnswerKeepsOnlyTheRecordsItsFrameHolds) {
    CNewUIEventTimer timer;
    // The count says five, the frame holds two: reading five would run past the frame.
    std::vector<uint8_t> frame = Schedule(5, {{3, -1, 10, 0, 900}, {1, 2, 20, 30, 901}});
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    ASSERT_EQ(timer.GetSchedule().size(), 2u);
    EXPECT_EQ(timer.GetSchedule()[1].minute, 30);
    EXPECT_EQ(timer.GetHighestId(), 3);
    // Part of a record left over is not read as one.
    frame = Schedule(2, {{4, -1, 1, 2, 3}});
    frame.resize(frame.size() + 7, 0);
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(timer.GetSchedule().size(), 1u);
    for (int32_t count : {0, -3}) {
        frame = Schedule(count, {{4, -1, 1, 2, 3}});
        timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
        EXPECT_TRUE(timer.GetSchedule().empty()) << count;
        EXPECT_EQ(timer.GetHighestId(), -1);
    }
    const uint8_t head[] = {0xC1, 0x06, 0xFB, 0x0B, 0, 0};
    timer.ReceiveEventTimes(head, sizeof head);
    EXPECT_TRUE(timer.GetSchedule().empty());
}

TEST(EventTimer, TheServersAnswerReachesTheRunsWindowThroughTheDispatcher) {
    std::vector<uint8_t> frame = Schedule(1, {{2, -1, 1, 0, 5}});
    EXPECT_TRUE(DispatchGamePacket(0xFB, frame.data(), static_cast<int>(frame.size()), false));
    ASSERT_EQ(GetNewUIEventTimer()->GetSchedule().size(), 1u);
    EXPECT_EQ(GetNewUIEventTimer()->GetHighestId(), 2);
    frame = Schedule(0, {});
    EXPECT_TRUE(DispatchGamePacket(0xFB, frame.data(), static_cast<int>(frame.size()), false));
    EXPECT_TRUE(GetNewUIEventTimer()->GetSchedule().empty());
}

TEST(EventTimer, TheRequestCarriesTheLocalClock) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(111));
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    SendRequestEventTimes();
    const std::vector<uint8_t> frame = wire.Next(8);
    ASSERT_EQ(frame.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 4), (std::vector<uint8_t>{0xC1, 0x08, 0xFF, 0x0B}));
    const int32_t sent = static_cast<int32_t>(frame[4] | frame[5] << 8 | frame[6] << 16 | uint32_t(frame[7]) << 24);
    EXPECT_GE(sent, before);
    EXPECT_LE(sent, before + 5);
}

TEST(EventTimer, CountdownsFollowTheCalendarAcrossDaysMonthsAndLeapYears) {
    const std::time_t jan31 = Local(2027, 1, 31, 12, 0);
    const std::time_t feb28 = Local(2028, 2, 28, 12, 0);
    const int janDay = Weekday(jan31), febDay = Weekday(feb28);
    const auto next = [](int weekday) { return weekday % 7 + 1; };
    const struct {
        const char* what;
        std::time_t now;
        std::vector<EventTimeRecord> records;
        const char* countdown;  // of id 0; null: no row
    } cases[] = {
        {"daily, still ahead", jan31, {{0, -1, 13, 30, 1}}, "0d 01:30:00"},
        {"daily, passed: tomorrow", jan31, {{0, -1, 11, 59, 1}}, "0d 23:59:00"},
        {"daily, exactly now", jan31, {{0, -1, 12, 0, 1}}, "0d 00:00:00"},
        {"weekly today, ahead", jan31, {{0, janDay, 18, 0, 1}}, "0d 06:00:00"},
        {"weekly today, passed: a week on", jan31, {{0, janDay, 11, 0, 1}}, "6d 23:00:00"},
        {"weekly tomorrow across the month end", jan31, {{0, next(janDay), 12, 0, 1}}, "1d 00:00:00"},
        {"weekly tomorrow on 29 February", feb28, {{0, next(febDay), 0, 0, 1}}, "0d 12:00:00"},
        {"the sooner of daily and weekly", jan31, {{0, -1, 9, 0, 1}, {0, next(janDay), 6, 0, 2}}, "0d 18:00:00"},
        {"the sooner of weekly and daily", jan31, {{0, -1, 14, 0, 1}, {0, janDay, 13, 0, 2}}, "0d 01:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CNewUIEventTimer timer;
        std::vector<uint8_t> frame = Schedule(static_cast<int32_t>(c.records.size()), c.records);
        timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
        CNewUIEventTimer::Row rows[EVENT_TIMER_MAX_ROWS];
        ASSERT_EQ(timer.BuildRows(c.now, rows), 1);
        EXPECT_STREQ(rows[0].countdown, c.countdown);
    }
    // 29 February itself is a day of 2028 and of no year a hundred apart from a fourth hundred.
    EXPECT_EQ(DaysInMonth(2028, 2), 29);
    EXPECT_EQ(DaysInMonth(2027, 2), 28);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
}

TEST(EventTimer, RowsArePackedInIdOrderAndStopAtTwenty) {
    CNewUIEventTimer timer;
    std::vector<EventTimeRecord> records = {{7, -1, 1, 0, 707}, {2, -1, 3, 0, 202}};
    std::vector<uint8_t> frame = Schedule(2, records);
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    CNewUIEventTimer::Row rows[EVENT_TIMER_MAX_ROWS];
    ASSERT_EQ(timer.BuildRows(Local(2027, 3, 10, 0, 0), rows), 2);
    EXPECT_EQ(rows[0].text, 202);
    EXPECT_EQ(rows[1].text, 707);
    records.clear();
    for (int id = 0; id < 25; ++id) records.push_back({id, -1, 5, 0, 1000 + id});
    frame = Schedule(25, records);
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    ASSERT_EQ(timer.BuildRows(Local(2027, 3, 10, 0, 0), rows), EVENT_TIMER_MAX_ROWS);
    EXPECT_EQ(rows[EVENT_TIMER_MAX_ROWS - 1].text, 1019);
}

// Only the ids the server sent are visited, in increasing order: a huge id costs one step, not one per
// id below it, and a negative one never shows.
TEST(EventTimer, RowsVisitOnlyTheIdsReceived) {
    CNewUIEventTimer timer;
    const std::vector<EventTimeRecord> records = {
        {INT32_MAX, -1, 4, 0, 904}, {2000000000, -1, 2, 0, 902}, {-7, -1, 1, 0, 907}, {3, -1, 3, 0, 903},
        {2000000000, -1, 1, 0, 912}};
    std::vector<uint8_t> frame = Schedule(static_cast<int32_t>(records.size()), records);
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(timer.GetHighestId(), INT32_MAX);
    CNewUIEventTimer::Row rows[EVENT_TIMER_MAX_ROWS];
    ASSERT_EQ(timer.BuildRows(Local(2027, 3, 10, 0, 0), rows), 3);
    const struct {
        int text;
        const char* countdown;
    } expected[] = {{903, "0d 03:00:00"}, {912, "0d 01:00:00"}, {904, "0d 04:00:00"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].text, expected[i].text) << i;
        EXPECT_STREQ(rows[i].countdown, expected[i].countdown) << i;
    }
}

// The rows as the window's rule gives them, every record of every id from 0 to the highest looked at.
std::vector<std::pair<int, std::string>> RulesRows(const std::vector<EventTimeRecord>& schedule, std::time_t now) {
    std::tm today{};
    localtime_r(&now, &today);
    const int year = today.tm_year + 1900, month = today.tm_mon + 1;
    int highest = -1;
    for (const EventTimeRecord& r : schedule) highest = std::max(highest, r.id);
    std::vector<std::pair<int, std::string>> rows;
    for (int id = 0; id <= highest && rows.size() < EVENT_TIMER_MAX_ROWS; ++id) {
        std::time_t best = now + 86400;
        const EventTimeRecord* chosen = nullptr;
        for (const EventTimeRecord& r : schedule) {
            if (r.id != id) continue;
            if (r.weekday == -1) {
                std::time_t t = Local(year, month, today.tm_mday, r.hour, r.minute);
                if (t < now) t += 86400;
                if (t >= now && t < best) best = t, chosen = &r;
                continue;
            }
            for (int d = 0; d <= 7; ++d) {
                int y = year, m = month, day = today.tm_mday + d;
                if (day > DaysInMonth(y, m)) {
                    day -= DaysInMonth(y, m);
                    if (++m > 12) m = 1, ++y;
                }
                const std::time_t t = Local(y, m, day, r.hour, r.minute);
                if (t < now || Weekday(t) != r.weekday || (chosen && best < t)) continue;
                best = t, chosen = &r;
            }
        }
        if (!chosen) continue;
        const long long s = best - now;
        char text[32];
        std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", s / 86400, s % 86400 / 3600, s % 3600 / 60,
                      s % 60);
        rows.emplace_back(chosen->text, text);
    }
    return rows;
}

// In a zone with daylight saving, so that a short and a long day are crossed.
class EventTimerClock : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        m_bHadZone = zone != nullptr;
        if (zone) m_SavedZone = zone;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override {
        if (m_bHadZone)
            setenv("TZ", m_SavedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool m_bHadZone = false;
    std::string m_SavedZone;
};

// The starts are kept between frames and worked out again as the clock moves: over days, a month's end, the
// change to summer time, whole minutes and midnights, forward and back, the rows are those the rule gives
// at each moment.
TEST_F(EventTimerClock, KeptStartsGiveTheRulesRowsAtEveryMoment) {
    std::vector<EventTimeRecord> records;
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 16) % n);
    };
    for (int k = 0; k < 400; ++k) {
        const int32_t id = k % 53 == 7 ? -2 : next(45);  // some ids never sent, one below zero
        const int32_t weekday = next(10) - 1;              // -1 every day, 0 and 8 never match
        const int32_t hour = next(26) - 1;                 // -1 and 24 roll over to the next or last day
        const int32_t minute = next(8) == 0 ? 75 : next(60);
        records.push_back({id, weekday, hour, minute, 100 + k});
    }
    CNewUIEventTimer timer;
    std::vector<uint8_t> frame = Schedule(static_cast<int32_t>(records.size()), records);
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    ASSERT_EQ(timer.GetSchedule().size(), records.size());
    std::vector<std::time_t> moments;
    for (int day = 27; day <= 32; ++day) {
        const std::time_t midnight = Local(2027, 3, day, 0, 0);
        for (int s : {-1, 0, 1}) moments.push_back(midnight + s);
    }
    for (std::time_t t = Local(2027, 3, 27, 22, 58, 30); t < Local(2027, 4, 1, 12, 0); t += 47 * 60 + 13)
        for (int s : {0, 29, 30, 31, 60, 91}) moments.push_back(t + s);
    // Each side of some starts themselves.
    for (size_t k = 0; k < 30; ++k)
        for (int day = 27; day <= 31; ++day)
            for (int s : {-1, 0, 1}) moments.push_back(Local(2027, 3, day, records[k].hour, records[k].minute) + s);
    std::sort(moments.begin(), moments.end());
    // Forward, then back, as a clock set back goes.
    moments.insert(moments.end(), moments.rbegin(), moments.rend());
    CNewUIEventTimer::Row rows[EVENT_TIMER_MAX_ROWS];
    for (std::time_t now : moments) {
        const std::vector<std::pair<int, std::string>> expected = RulesRows(records, now);
        const int count = timer.BuildRows(now, rows);
        ASSERT_EQ(count, static_cast<int>(expected.size())) << now;
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(rows[i].text, expected[static_cast<size_t>(i)].first) << now << " row " << i;
            ASSERT_EQ(rows[i].countdown, expected[static_cast<size_t>(i)].second) << now << " row " << i;
        }
    }
}

class HuntingLog : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseManualClock(1000000);
        m_pSaved = g_HeroAttributes;
        InitHeroAttributes(&m_Attributes);
        g_HeroAttributes = &m_Attributes;
        CKeyStateTable::GetInstance().Clear();
        m_bSavedActive = g_bWindowActive;
        g_bWindowActive = true;  // the key states count only for the active window
    }
    void TearDown() override {
        g_bWindowActive = m_bSavedActive;
        g_HeroAttributes = m_pSaved;
        CKeyStateTable::GetInstance().Clear();
        g_bMouseLeftHeld = false;
        platform::ResetClockHooks();
    }
    std::string Row(int row, uint32_t now) {
        char rows[CNewUIHuntingLog::ROWS][32];
        log.FormatRows(now, rows);
        return rows[row];
    }
    CNewUIHuntingLog log;
    HeroAttributes m_Attributes{};
    HeroAttributes* m_pSaved = nullptr;
    bool m_bSavedActive = false;
};

TEST_F(HuntingLog, MinuteCountersRollAtTheBoundaryAndTheEstimateNeedsAFullMinute) {
    log.OpeningProcess();
    const uint32_t start = platform::GetTickCount();
    m_Attributes.experience = 1000;
    m_Attributes.nextExperience = 7000;
    log.AddExperience(300);
    log.AddZen(40);
    log.AddZen(60);
    log.AddDamage(25);
    EXPECT_EQ(Row(1, start), "25");
    EXPECT_EQ(Row(2, start), "60");
    EXPECT_EQ(Row(3, start), "100");
    EXPECT_EQ(Row(6, start), "00:00:00");
    // Second 0 of the next minute without second 59 before it changes nothing.
    log.UpdateClock(start + 60000);
    EXPECT_EQ(Row(1, start), "25");
    log.UpdateClock(start + 59000);
    log.UpdateClock(start + 60000);
    EXPECT_EQ(Row(0, start + 61000), "00:01:01");
    EXPECT_EQ(Row(1, start), "0");
    EXPECT_EQ(Row(3, start), "100");  // the last full minute's, the running one being 0
    EXPECT_EQ(Row(5, start), "300");
    // 6000 still needed at 300 a minute: twenty minutes.
    EXPECT_EQ(Row(6, start), "00:20:00");
    log.AddZen(150);
    EXPECT_EQ(Row(3, start), "150");
    EXPECT_EQ(Row(2, start), "150");
    // An opening starts the clock and the minute counters again; the last gains stay.
    platform::ManualClockAdvance(5000);
    log.OpeningProcess();
    EXPECT_EQ(Row(0, platform::GetTickCount()), "00:00:00");
    EXPECT_EQ(Row(5, start), "0");
    EXPECT_EQ(Row(4, start), "300");
}

TEST_F(HuntingLog, DraggingSnapsToTheScreenEdges) {
    const struct {
        int dx, dy, x, y;
    } cases[] = {{-400, 0, 3, 200}, {340, 0, 534, 200}, {0, -300, 200, 17}, {0, 250, 200, 330}, {10, 5, 210, 205}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        log.SetPos(200, 200);
        CKeyStateTable::GetInstance().Clear();
        g_iMouseX = 250;
        g_iMouseY = 190;  // on the title strip
        CKeyStateTable::GetInstance().StepKey(1, true);
        g_bMouseLeftHeld = true;
        EXPECT_FALSE(log.UpdateMouseEvent());
        g_iMouseX += c.dx;
        g_iMouseY += c.dy;
        CKeyStateTable::GetInstance().StepKey(1, true);
        EXPECT_FALSE(log.UpdateMouseEvent());
        EXPECT_EQ(log.GetX(), c.x);
        EXPECT_EQ(log.GetY(), c.y);
        g_bMouseLeftHeld = false;
        CKeyStateTable::GetInstance().StepKey(1, false);
        EXPECT_TRUE(log.UpdateMouseEvent());
    }
    // A press on the panel below the strip is the world's.
    log.SetPos(200, 200);
    g_iMouseX = 220;
    g_iMouseY = 250;
    CKeyStateTable::GetInstance().StepKey(1, true);
    EXPECT_TRUE(log.UpdateMouseEvent());
}

TEST_F(HuntingLog, MovingAsideOnlyWhenInTheWayAndBackWhenThePanelsClose) {
    log.SetPos(534, 330);
    log.MoveAside(534, 175);
    EXPECT_EQ(log.GetY(), 175);
    EXPECT_TRUE(log.IsMovedAside());
    log.Update();  // no event panel shows: it goes back
    EXPECT_EQ(log.GetY(), 330);
    EXPECT_FALSE(log.IsMovedAside());
    log.SetPos(300, 100);
    log.MoveAside(534, 243);
    EXPECT_EQ(log.GetX(), 300);
    EXPECT_FALSE(log.IsMovedAside());
}

}  // namespace
