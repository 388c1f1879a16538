// The five client options of the option window: their values before any saved options arrive.
#include <gtest/gtest.h>

#include "characters/upcalls.h"
#include "ui/windows/hud/option_window.h"

namespace {

TEST(ClientOptions, AFreshWindowHoldsTheStartValuesAndTheSettersStoreUnchecked) {
    CNewUIOptionWindow options;
    // Checked before any setter runs, so these are the constructor's own values.
    EXPECT_TRUE(options.IsAutoAttack());
    EXPECT_FALSE(options.IsWhisperSound());
    EXPECT_TRUE(options.IsSlideHelp());
    EXPECT_EQ(options.GetVolumeLevel(), 0);
    EXPECT_EQ(options.GetRenderLevel(), 4);
    // The setter keeps the number as given, so 12 comes back as 12; a clamp added to it would fail
    // here.
    options.SetVolumeLevel(12);
    EXPECT_EQ(options.GetVolumeLevel(), 12);
}

TEST(ClientOptions, ThePartRenderersReadTheGameWindowsRenderLevel) {
    CNewUIOptionWindow* options = GetNewUIOptionWindow();
    // The window outlives this test, so its level is read first and put back at the end.
    const int saved = options->GetRenderLevel();
    options->SetRenderLevel(1);
    EXPECT_EQ(GetRenderLevel(), 1);
    options->SetRenderLevel(saved);
}

}  // namespace
