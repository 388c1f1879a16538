// Code-page conversion: Hangul in 949 both ways, bounded output never splitting a character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/codepage.h"

using namespace platform;

namespace {
// Takes one short Hangul text through code page conversion in each direction, then tries failing
// input, capped output and lead-byte tests. The two constants hold the same text in both
// encodings, 8 bytes in 949 and 6 units in UTF-16, so the round trips and the bounded cases can be
// checked against them.
const char kHangul949[] = "\xC7\xD1\xB1\xDB abc";  // "han-geul abc"
const char16_t kHangul16[] = u"\uD55C\uAE00 abc";
}  // namespace

TEST(Codepage, HangulRoundTripsThrough949AndAnsi) {
    // The ANSI page must give the same bytes as 949, which agrees with SystemCodePage() being 949
    // in the last test.
    for (int cp : {kCodePageKorean, kCodePageAnsi}) {
        std::u16string wide;
        ASSERT_TRUE(MultiByteToUtf16(cp, kHangul949, std::string::npos, wide));
        EXPECT_EQ(wide, kHangul16);
        std::string back;
        ASSERT_TRUE(Utf16ToMultiByte(cp, wide.c_str(), wide.size(), back));
        EXPECT_EQ(back, kHangul949);
    }
    std::string utf8;
    ASSERT_TRUE(Utf16ToMultiByte(kCodePageUtf8, kHangul16, std::string::npos, utf8));
    EXPECT_EQ(utf8, "\xED\x95\x9C\xEA\xB8\x80 abc");
    std::u16string wide;
    ASSERT_TRUE(MultiByteToUtf16(1252, "\xE9t\xE9", std::string::npos, wide));
    EXPECT_EQ(wide, u"\u00E9t\u00E9");
    ASSERT_TRUE(MultiByteToUtf16(1251, "\xC0", std::string::npos, wide));
    EXPECT_EQ(wide, u"\u0410");
}

TEST(Codepage, FailuresGiveEmptyResults) {
    // Starts non-empty so that the check for empty proves the failed call cleared it.
    std::u16string wide = u"old";
    EXPECT_FALSE(MultiByteToUtf16(949, "\xC7", std::string::npos, wide));  // lead byte cut off
    EXPECT_TRUE(wide.empty());
    EXPECT_FALSE(MultiByteToUtf16(437, "abc", std::string::npos, wide));  // code page we do not carry
    // A null source fails even at length zero, while the empty string further down succeeds with
    // an empty result.
    EXPECT_FALSE(MultiByteToUtf16(949, nullptr, 0, wide));
    std::string narrow = "old";
    EXPECT_FALSE(Utf16ToMultiByte(1252, u"\uD55C", std::string::npos, narrow));  // no such character
    EXPECT_TRUE(narrow.empty());
    EXPECT_TRUE(MultiByteToUtf16(949, "", std::string::npos, wide));
    EXPECT_TRUE(wide.empty());
}

TEST(Codepage, BoundedOutputNeverSplitsADoubleByteCharacter) {
    struct Case {
        int codePage;
        // The room counts the terminator: 6 bytes of room take 5 bytes of text and the zero.
        size_t cap;
        const char* expected;
    } cases[] = {
        {949, 1, ""},
        {949, 2, ""},           // one byte of room: the double-byte character does not go in half
        {949, 3, "\xC7\xD1"},
        {949, 4, "\xC7\xD1"},
        {949, 5, "\xC7\xD1\xB1\xDB"},
        {949, 6, "\xC7\xD1\xB1\xDB "},
        {949, 64, kHangul949},
        {65001, 3, ""},         // a three-byte UTF-8 sequence needs 3 bytes of room
        {65001, 4, "\xED\x95\x9C"},
        {65001, 7, "\xED\x95\x9C\xEA\xB8\x80"},
    };
    for (const Case& c : cases) {
        // One byte more than the largest cap of 64, so that buf[c.cap] is a valid element in each
        // case.
        char buf[65];
        std::memset(buf, 'X', sizeof buf);
        size_t n = Utf16ToMultiByteBounded(c.codePage, kHangul16, std::string::npos, buf, c.cap);
        EXPECT_EQ(n, std::strlen(c.expected)) << c.codePage << " cap " << c.cap;
        EXPECT_STREQ(buf, c.expected) << c.codePage << " cap " << c.cap;
        EXPECT_EQ(buf[c.cap], 'X');  // nothing beyond the buffer
    }
}

TEST(Codepage, LeadBytes) {
    EXPECT_FALSE(IsLeadByte(0x41));
    EXPECT_FALSE(IsLeadByte(0x80));
    EXPECT_TRUE(IsLeadByte(0x81));
    EXPECT_TRUE(IsLeadByte(0xC7));
    // Lead bytes run from 0x81 to 0xFE, and both edges are tried from either side.
    EXPECT_TRUE(IsLeadByte(0xFE));
    EXPECT_FALSE(IsLeadByte(0xFF));
    EXPECT_FALSE(IsLeadByteEx(1252, 0xC7));
    EXPECT_EQ(SystemCodePage(), 949);
}
