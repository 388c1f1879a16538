// Two-line split: the blank nearest the middle for UTF-8 texts, the byte walk for code-page texts,
// double-byte characters kept whole and parts cut to their buffers.
#include <gtest/gtest.h>

#include <string>

#include "core/text_split.h"

namespace {

struct SplitCase {
    const char* what;
    std::string text;
    std::string first, second;
};

TEST(TextSplit, PartsFallWhereTheBreakRuleSays) {
    const std::string dbcs = "\xB0\xA1";  // one double-byte character of the Korean code page
    const SplitCase cases[] = {
        {"blank at the middle is in neither search", "abcde fghij", "abcde ", "fghij"},
        {"the nearer blank after the middle", "ab cdefgh ij", "ab cdefgh ", "ij"},
        {"a tie goes after the middle", "abc defgh ij", "abc defgh ", "ij"},
        {"no blank cuts at the middle", std::string(30, 'x'), std::string(16, 'x'), std::string(14, 'x')},
        {"a blank before the middle when none after", "abcd efghijklm", "abcd ", "efghijklm"},
        {"code page: a blank from two before the middle", dbcs + "abcdefg hijklmnopq", dbcs + "abcdefg",
         " hijklmnopq"},
        {"code page: no blank cuts two past the middle", dbcs + std::string(18, 'a'), dbcs + std::string(10, 'a'),
         std::string(8, 'a')},
        {"code page: a double-byte character is not cut", dbcs + "abcdefghi" + dbcs + "jklmnop",
         dbcs + "abcdefghi" + dbcs, "jklmnop"},
        {"code page: a leading blank of a short text", " " + dbcs + "ab", "", " " + dbcs + "ab"},
    };
    for (const SplitCase& c : cases) {
        char first[TEXT_SPLIT_BUFFER] = "junk", second[TEXT_SPLIT_BUFFER] = "junk";
        SplitTextLine(c.text.c_str(), second, first, static_cast<int>(c.text.size()));
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
}

TEST(TextSplit, PartsAreCutToTheirBuffersAndTheLengthToTheText) {
    char first[4], second[4];
    SplitTextLine("abcde fghij", second, first, 11, sizeof(first));
    EXPECT_STREQ(first, "abc");
    EXPECT_STREQ(second, "fgh");
    // A byte count past the text reads no further than its end.
    char a[TEXT_SPLIT_BUFFER], b[TEXT_SPLIT_BUFFER];
    const std::string text = "\xB0\xA1xyz";
    SplitTextLine(text.c_str(), b, a, 200);
    EXPECT_EQ(std::string(a) + b, text);
}

}  // namespace
