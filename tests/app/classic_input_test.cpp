// The text boxes' guard over the input method.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/window_proc.h"
#include "platform/ime.h"
#include "platform/window.h"
#include "ui/classic/ime_control.h"

namespace {

TEST(ImeControl, GuardSwitchesModesOffOnceAndSwallowsTheNoticeOfItsOwnChange) {
    struct Case {
        int ready, flags;
        uint32_t conversion, sentence;        // after the call
        uint32_t savedConversion, savedSentence;
        int forcedConversion, forcedSentence;
    } cases[] = {
        {0, 1, 5, 6, 0, 0, 0, 0},  // not ready: nothing
        {1, 1, 0, 0, 5, 0, 1, 0},  // conversion on: saved, both off, marked as forced
        {1, 2, 0, 0, 0, 6, 0, 1},
        {1, 3, 5, 6, 0, 0, 0, 0},  // no such flag
    };
    for (const Case& c : cases) {
        g_dwSavedIMEConversion = g_dwSavedIMESentence = 0;
        g_bIMEConversionForced = g_bIMESentenceForced = 0;
        platform::SetImeConversionStatus(5, 6);
        g_bIMEGuardReady = c.ready;
        DisableIMEForInput(c.flags);
        uint32_t conversion = 0, sentence = 0;
        platform::GetImeConversionStatus(&conversion, &sentence);
        EXPECT_EQ(conversion, c.conversion) << c.ready << " " << c.flags;
        EXPECT_EQ(sentence, c.sentence) << c.ready << " " << c.flags;
        EXPECT_EQ(g_dwSavedIMEConversion, c.savedConversion);
        EXPECT_EQ(g_dwSavedIMESentence, c.savedSentence);
        EXPECT_EQ(g_bIMEConversionForced, c.forcedConversion);
        EXPECT_EQ(g_bIMESentenceForced, c.forcedSentence);
    }

    // The notice that follows the guard's own switch is swallowed: the next mode the player sets is
    // not switched off by it, the one after is.
    g_bIMEGuardReady = 1;
    g_bIMEConversionForced = 0;
    platform::SetImeConversionStatus(7, 0);
    DisableIMEForInput(1);
    EXPECT_EQ(g_bIMEConversionForced, 1);
    platform::SetImeConversionStatus(9, 0);
    DisableIMEForInput(1);  // the notice of the guard's change
    uint32_t conversion = 0, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 9u);
    EXPECT_EQ(g_bIMEConversionForced, 0);
    DisableIMEForInput(1);
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);
    EXPECT_EQ(g_dwSavedIMEConversion, 9u);

    // Saving switches both modes off; restoring brings the saved modes back.
    platform::SetImeConversionStatus(9, 2);
    SaveIMEConversion();
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);
    EXPECT_EQ(sentence, 0u);
    RestoreIMEConversion();
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 9u);
    EXPECT_EQ(sentence, 2u);
    platform::SetImeConversionStatus(0, 0);
    g_bIMEConversionForced = g_bIMESentenceForced = 0;
    g_bIMEGuardReady = 0;
}

}  // namespace
