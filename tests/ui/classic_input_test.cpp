// The restricted text boxes' IME switch-off and the login windows' Escape toggle.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/window_proc.h"
#include "platform/ime.h"
#include "platform/window.h"
#include "ui/classic/ime_control.h"
#include "ui/framework/key_state_table.h"
#include "ui/login/ui_mng.h"

namespace {

// Drives the IME mode helpers and the login window manager through process-wide state: the
// platform's conversion status, g_iIMERestriction, the key table and g_bWindowActive. Nothing here
// resets that state between the tests, so each sets what it needs first and puts plain values back
// at its end.
TEST(ImeControl, RestrictedBoxesSwitchModesOffOnlyWhileTheRestrictionHolds) {
    struct Case {
        int32_t restriction;
        int mode;
        uint32_t conversion, sentence;
    } cases[] = {{0, 1, 5, 6}, {1, 1, 0, 6}, {1, 2, 5, 0}, {1, 3, 5, 6}};
    for (const Case& c : cases) {
        // Set anew for each case, because the call under test zeroes a mode: after {1, 1} the
        // status is 0/6, and the next case expects 5/0.
        platform::SetImeConversionStatus(5, 6);
        g_iIMERestriction = c.restriction;
        DisableIMEForInput(c.mode);
        uint32_t conversion = 0, sentence = 0;
        platform::GetImeConversionStatus(&conversion, &sentence);
        EXPECT_EQ(conversion, c.conversion) << c.restriction << " " << c.mode;
        EXPECT_EQ(sentence, c.sentence) << c.restriction << " " << c.mode;
    }
    g_iIMERestriction = 1;

    // Saving switches conversion off; restoring brings the saved modes back.
    platform::SetImeConversionStatus(9, 2);
    SaveIMEConversion();
    // Starts at 1 so that the 0 expected below can only come from the status call.
    uint32_t conversion = 1, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);
    RestoreIMEConversion();
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 9u);
    EXPECT_EQ(sentence, 2u);
    platform::SetImeConversionStatus(0, 0);
}

TEST(UIMng, EscapeFlipsTheToggleOncePerPressAndStartUpClearsIt) {
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    keys.Clear();
    g_bWindowActive = true;
    CUIMng& mng = GetUIMng();
    mng.ClearStateFlags();

    keys.StepKey(platform::VK_ESCAPE, true);  // pressed in this tick
    mng.Update(40);
    EXPECT_TRUE(mng.IsEscapeToggled());
    keys.StepKey(platform::VK_ESCAPE, true);  // held: no new press
    mng.Update(40);
    EXPECT_TRUE(mng.IsEscapeToggled());
    keys.StepKey(platform::VK_ESCAPE, false);
    keys.StepKey(platform::VK_ESCAPE, true);
    mng.Update(40);
    EXPECT_FALSE(mng.IsEscapeToggled());
    // This third press turns the toggle on again, so that ClearStateFlags has something to clear;
    // straight after the second press it was already off.
    keys.StepKey(platform::VK_ESCAPE, false);
    keys.StepKey(platform::VK_ESCAPE, true);
    mng.Update(40);
    mng.ClearStateFlags();
    EXPECT_FALSE(mng.IsEscapeToggled());

    keys.Clear();
    g_bWindowActive = false;
}

}  // namespace
