// The shop-name rule: forbidden words even when spread by blanks, and two blanks at either end.
#include <gtest/gtest.h>

#include <cstring>

#include "data/small_tables.h"
#include "ui/windows/window_item_rules.h"

namespace {

// Checks the shop-name rule against a word list the fixture controls: before the test it puts the
// single word "rude" in slot 0 of the global filter list and sets the count to 1, and afterwards
// it puts back the old word and count.
class NameRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_iSavedCount = g_FilterNameWordCount;
        std::memcpy(m_Saved, g_FilterNameWords[0], sizeof(m_Saved));
        std::memset(g_FilterNameWords[0], 0, FILTER_WORD_LENGTH);
        std::strcpy(g_FilterNameWords[0], "rude");
        g_FilterNameWordCount = 1;
    }
    void TearDown() override {
        std::memcpy(g_FilterNameWords[0], m_Saved, sizeof(m_Saved));
        g_FilterNameWordCount = m_iSavedCount;
    }
    int m_iSavedCount = 0;
    char m_Saved[FILTER_WORD_LENGTH] = {};
};

TEST_F(NameRuleTest, ForbiddenWordsAndBlanksAtTheEnds) {
    struct Case {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"Good wares", true}, {"Good  wares", true}, {"  Good", false}, {"Good  ", false},
        {"Good ", true},      {" Good", true},       {"so rude", false}, {"r u d e", false},
        {"", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNameAllowed(c.name), c.allowed) << "'" << c.name << "'";
    // These 2048 letters hold no blank and no forbidden word, so the refusal comes from the length
    // alone.
    const std::string tooLong(2048, 'x');
    EXPECT_FALSE(IsNameAllowed(tooLong.c_str()));
}

}  // namespace
