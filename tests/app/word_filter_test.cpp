// Tests of the chat and name filters on code page 949 texts; the short number form.
#include <gtest/gtest.h>

#include <cstring>

#include "app/word_filter.h"
#include "data/short_number.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "core/text_search.h"
#include "hero/chat/chat_input.h"

namespace {

// Two double-byte characters whose trail and lead bytes read "\xB0\xA1" across their boundary.
const char kStraddle[] = "\xC7\xB0\xA1\xC1";
const char kStraddleWord[] = "\xB0\xA1";

// The filter tables, the chat line and the text table are globals, so each test starts from two
// chat words and one name word. TearDown zeroes only the counts and leaves the words in their
// slots.
class WordFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(g_FilterWords, 0, sizeof g_FilterWords);
        std::memset(g_FilterNameWords, 0, sizeof g_FilterNameWords);
        std::strcpy(g_FilterWords[0], "curse");
        std::strcpy(g_FilterWords[1], kStraddleWord);
        g_FilterWordCount = 2;
        std::strcpy(g_FilterNameWords[0], "admin");
        g_FilterNameWordCount = 1;
        std::memset(&g_ChatInputLines, 0, sizeof g_ChatInputLines);
        g_TextTable.Clear();
    }
    void TearDown() override {
        g_FilterWordCount = 0;
        g_FilterNameWordCount = 0;
        g_TextTable.Clear();
    }
    // IsForbiddenName takes no argument and reads the name from the first chat input line. The
    // copy is unbounded, so a name must fit that line.
    static bool Forbidden(const char* name) {
        std::strcpy(g_ChatInputLines.text[0], name);
        return IsForbiddenName();
    }
};

}  // namespace

TEST_F(WordFilterTest, ChatFilterSkipsCommandsIgnoresBlanksAndKeepsCharactersWhole) {
    // Without its blanks the text reads "youcursed", which holds "curse".
    EXPECT_TRUE(CheckNameCharacters("you c u r s e d", 1));
    EXPECT_FALSE(CheckNameCharacters("/c u r s e", 1));
    EXPECT_TRUE(CheckNameCharacters("/c u r s e", 0));
    EXPECT_FALSE(CheckNameCharacters("hello", 0));
    // The characters are C7 B0 and A1 C1, so B0 A1 matches only at byte 1, the middle of the
    // first.
    EXPECT_FALSE(CheckNameCharacters(kStraddle, 0));  // no search starts inside a character
    EXPECT_TRUE(CheckNameCharacters("a\xB0\xA1", 0));
    EXPECT_TRUE(ContainsText(kStraddle, "\xA1\xC1", 0));
    EXPECT_FALSE(ContainsText(kStraddle, "\xA1\xC1", 1));
    EXPECT_TRUE(ContainsText("abc", "", 0));
    EXPECT_FALSE(ContainsText("ab", "abc", 0));
    // The words stay in their slots; the count alone decides how many are searched.
    g_FilterWordCount = 0;
    EXPECT_FALSE(CheckNameCharacters("curse", 0));  // an empty table lets everything pass

    // A text longer than the work buffer is searched up to what it holds, never past it.
    std::string longText(5000, 'x');
    longText += "curse";
    // Without the count restored, the long text would pass for want of words, not because "curse"
    // starts at byte 5000.
    g_FilterWordCount = 2;
    EXPECT_FALSE(CheckNameCharacters(longText.c_str(), 0));
    EXPECT_TRUE(ContainsFilterNameWord("ad min"));
}

TEST_F(WordFilterTest, ForbiddenNames) {
    g_TextTable.AddText(457, "Keeper");
    struct Case {
        const char* name;
        bool forbidden;
    } cases[] = {
        {"Hero", false},       {"He ro", true},      {"Her.o", true},      {"xadminx", true},
        {"curser", true},      {"\xA1\xA1Hero", true}, {"A\xA1\xA4" "B", true}, {"A\xA1\xAD", true},
        {"HalVornX", true},    {"halvorn", true},    {"HALVORN", true},    {"Halvorn", true},
        {"hALVORN", false},    {"TheKeeper", true},  {"Keep", false},      {kStraddle, false},
    };
    // Both word tables count here: "xadminx" falls to the name words, "curser" to the chat words,
    // "TheKeeper" to text 457. "hALVORN" passes, so case matters.
    for (const Case& c : cases) EXPECT_EQ(Forbidden(c.name), c.forbidden) << c.name;
}

TEST(FormatNumberShort, KAndKkSuffixes) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{9999, "9999"},          {10000, "10k"},      {12345, "12k"},
                 {9999999, "9999k"},      {10000000, "10kk"},  {2147483647, "2147kk"},
                 {0, "0"},                {-5000000, "-5000000"}};
    // Division cuts off rather than rounds: 12345 / 1000 gives "12k", and 9999999 stays "9999k".
    // Negative values lie below the 10000 threshold and keep all their digits.
    for (const auto& c : cases) EXPECT_EQ(FormatNumberShort(c.value), c.text) << c.value;
}
