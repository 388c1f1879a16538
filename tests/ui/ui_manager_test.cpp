// The classic UI manager publishes the two option tables for its life and clears them after.
#include <gtest/gtest.h>

#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "ui/login/ui_manager.h"

TEST(UIManager, OwnsTheHarmonyAndAddOptionTables) {
    ASSERT_EQ(g_pJewelHarmonyInfo, nullptr);
    ASSERT_EQ(g_pItemAddOptioninfo, nullptr);
    {
        CUIManager manager;
        EXPECT_NE(g_pJewelHarmonyInfo, nullptr);
        EXPECT_NE(g_pItemAddOptioninfo, nullptr);
    }
    EXPECT_EQ(g_pJewelHarmonyInfo, nullptr);
    EXPECT_EQ(g_pItemAddOptioninfo, nullptr);
}
