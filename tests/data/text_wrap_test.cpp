// Tests of the line wrapper on code page 949 texts.
#include <gtest/gtest.h>

#include <cstring>

#include "data/text_wrap.h"

TEST(WrapTextToBuffer, RowsBreakAtBlanksAndNeverSplitACharacter) {
    char rows[5][8];
    std::memset(rows, 0x7F, sizeof rows);
    EXPECT_EQ(WrapTextToBuffer("aaaa bbbbbbb", &rows[0][0], 5, 8), 2);
    EXPECT_STREQ(rows[0], "aaaa ");
    EXPECT_STREQ(rows[1], "bbbbbbb");
    EXPECT_EQ(rows[2][0], 0x7F);  // rows not used are not written

    EXPECT_EQ(WrapTextToBuffer("abcdefghijk", &rows[0][0], 5, 8), 2);
    EXPECT_STREQ(rows[0], "abcdefg");
    EXPECT_STREQ(rows[1], "hijk");

    // A blank too far back (4 or more bytes before the character) is not gone back to.
    EXPECT_EQ(WrapTextToBuffer("ab cdefgh", &rows[0][0], 5, 8), 2);
    EXPECT_STREQ(rows[0], "ab cdef");
    EXPECT_STREQ(rows[1], "gh");

    // Three double-byte characters: the one that would straddle the end moves whole.
    EXPECT_EQ(WrapTextToBuffer("ab\xB0\xA1\xB0\xA2\xB0\xA3", &rows[0][0], 5, 8), 2);
    EXPECT_STREQ(rows[0], "ab\xB0\xA1\xB0\xA2");
    EXPECT_STREQ(rows[1], "\xB0\xA3");

    EXPECT_EQ(WrapTextToBuffer("abcdefghijklmnopqrstuvwxyz", &rows[0][0], 1, 8), 1);
    EXPECT_STREQ(rows[0], "abcdefg");
    EXPECT_EQ(WrapTextToBuffer("", &rows[0][0], 5, 8), 1);
    EXPECT_STREQ(rows[0], "");
}
