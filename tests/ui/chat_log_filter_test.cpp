// The chat log's filter words: at most six, none twice, matched anywhere in a name, gone after a reset.
#include <gtest/gtest.h>

#include "ui/windows/social/chat_log_window.h"

TEST(ChatLogFilter, SixWordsAtMostMatchedAtCharacterStartsAndResetForgetsThem) {
    CNewUIChatLogWindow log;
    for (const char* word : {"aa", "bb", "aa", "cc", "dd", "ee", "ff", "gg"}) log.AddFilterWord(word);
    struct Case {
        const char* name;
        bool filtered;
    };
    const Case cases[] = {
        {"xaax", true}, {"ff", true}, {"gg", false},  // the seventh word was refused
        {"a", false},   {nullptr, false},
        // "bb" inside the trail byte and the next lead byte of two Hangul characters is no match.
        {"\xB0\xA1\xB0\xA1", false}, {"\xB0\x62\x62\xA1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(none)");
        EXPECT_EQ(log.IsFilteredName(c.name), c.filtered);
    }
    log.ResetFilter();
    EXPECT_FALSE(log.IsFilteredName("xaax"));
    log.AddFilterWord("gg");
    EXPECT_TRUE(log.IsFilteredName("gg"));
}
