// Digit date texts into calendar fields, with the caller's values kept where the text is short.
#include <gtest/gtest.h>

#include <ctime>

#include "core/date_text.h"

// Parses digit texts over a preset 15 June 2000, 07:08:09, so a field the text does not reach
// shows its preset value. Years count from 1900 and months from 0.
static struct tm Preset() {
    struct tm t = {};
    t.tm_year = 100;
    t.tm_mon = 5;
    t.tm_mday = 15;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    return t;
}

TEST(DateText, ShortTextsKeepCallerFields) {
    struct tm t = Preset();
    ParseDateTimeText(&t, "20240302");
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 2);
    EXPECT_EQ(t.tm_hour, 7);
    EXPECT_EQ(t.tm_min, 8);
    EXPECT_EQ(t.tm_sec, 9);
    EXPECT_EQ(t.tm_wday, 6);  // normalised: 2 March 2024 was a Saturday

    struct tm u = Preset(), ref = Preset();
    ParseDateTimeText(&u, "202");
    // Three digits do not fill a year, so the parser changes no field; the reference gets the same
    // normalising before the comparison.
    std::mktime(&ref);
    EXPECT_EQ(u.tm_year, ref.tm_year);
    EXPECT_EQ(u.tm_mon, ref.tm_mon);
    EXPECT_EQ(u.tm_mday, ref.tm_mday);
    EXPECT_EQ(u.tm_hour, ref.tm_hour);
    EXPECT_EQ(u.tm_sec, ref.tm_sec);
}

TEST(DateText, SecondsCarryIntoNextDay) {
    struct tm t = Preset();
    // 23:59:60 carries through minute, hour, day, month and year to midnight on 1 January 2024.
    ParseDateTimeText(&t, "20231231235960");
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 0);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(t.tm_min, 0);
    EXPECT_EQ(t.tm_sec, 0);
    EXPECT_EQ(t.tm_yday, 0);
}
