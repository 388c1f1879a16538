// A text-table format filled with a name and a number, as the server lines and the connect line are.
#include <gtest/gtest.h>

#include "data/text_format.h"

namespace {

TEST(TextNameNumber, TheNameFillsTheFirstStringAndStaysLiteralTheNumberFillsTheInteger) {
    const struct {
        const char* format;
        const char* name;
        int64_t number;
        const char* want;
    } cases[] = {
        {"%s-%d", "Harbor", 2, "Harbor-2"},
        {"Connected to %s:%d.", "127.0.0.2", 55901, "Connected to 127.0.0.2:55901."},
        {"%s %s %d", "a%db", 7, "a%db %s 7"},     // the name's own '%' is no specifier
        {"100%% %s", "x", 1, "100% x"},           // "%%" is no place for the name
        {"%d only", "unused", 5, "5 only"},
        {"%s", nullptr, 0, ""},
        {nullptr, "x", 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTextNameNumber(c.format, c.name, c.number), c.want) << (c.format ? c.format : "null");
}

// A text-table entry that holds more specifiers than the call gives, %n among them: the name fills the
// first %s and every other specifier is written as it stands, so nothing is read or written past the
// arguments given (the notice and siege-command lines format their table texts this way).
TEST(TextNameNumber, ANameAloneLeavesEveryOtherSpecifierAsItStands) {
    const struct {
        const char* format;
        const char* name;
        const char* want;
    } cases[] = {
        {"%s%s%n", "Notice", "Notice%s%n"},
        {"[%s] %d%%", "Gate", "[Gate] %d%"},
        {"%n%p%s", "x", "%n%px"},
        {"%s", "50%", "50%"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTextName(c.format, c.name), c.want) << c.format;
}

}  // namespace
