// The item explanation window: its layout by window width, which types it explains, and closing it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/screen_size.h"
#include "data/items/item_table.h"
#include "data/set_files.h"
#include "data/items/tooltip_lines.h"
#include "ui/windows/hud_fixture.h"
#include "ui/framework/new_ui_manager.h"
#include "support/gl_recorder.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/item_explanation_window.h"
#include "ui/windows/items/set_item_explanation.h"

namespace {

// Width 640 is expected to give the same numbers as 1280, so the metrics don't simply grow or
// shrink with the width.
TEST(ItemExplanationLayout, MetricsFollowTheWindowWidth) {
    struct Case {
        unsigned width;
        int base, header, table;
    } cases[] = {{800, 90, 33, 47}, {1024, 103, 28, 40}, {1280, 123, 22, 32}, {640, 123, 22, 32}};
    for (const Case& c : cases) {
        const ItemExplanationMetrics m = GetItemExplanationMetrics(c.width);
        EXPECT_EQ(m.baseWidth, c.base) << c.width;
        EXPECT_EQ(m.headerY, c.header) << c.width;
        EXPECT_EQ(m.tableY, c.table) << c.width;
    }
}

// The first column is a fixed distance divided by the base width for that window width, in whole
// numbers: 2160 / 103 gives 20, and 4000 / 123 gives 32. Type 2585 at width 800 adds 800 / 90 = 8
// to 20 and starts at 28. Type 7700 at width 1600 is still explained as kind 5, but its column is
// 0.
TEST(ItemExplanationLayout, TheTypeGivesTheKindAndTheFirstColumn) {
    struct Case {
        int type;
        unsigned width;
        int kind, x0;
    } cases[] = {
        {0, 1024, 1, 20},            // a sword: 2160 / 103
        {2560, 800, 2, 20},          {3100, 800, 3, 20},
        {4000, 1280, 4, 4000 / 123}, {4000, 1024, 4, 1800 / 103},
        {2585, 800, 6, 20 + 8},      // the magic-power weapons move right by 800 / 90
        {7700, 1280, 5, 5940 / 123}, {7700, 1024, 5, 5200 / 103}, {7700, 1600, 5, 0},
        {2055, 800, 0, -1},          {2063, 800, 0, -1}, {6144, 800, 0, -1}, {7679, 1024, 0, -1},
        {8192, 1024, 0, -1},         {-1, 1024, 0, -1},
    };
    for (const Case& c : cases) {
        // Set to -1 again for each case, so that the rows of kind 0 show that the function leaves
        // the caller's value alone when it explains nothing. Types -1 and 8192 are among them.
        int x0 = -1;
        EXPECT_EQ(GetItemExplanationKind(c.type, c.width, &x0), c.kind) << c.type << " at " << c.width;
        EXPECT_EQ(x0, c.x0) << c.type << " at " << c.width;
    }
}

class ItemExplanationWindow : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedTable = g_ItemInfo;
        m_Table.reset(new ItemInfo[MAX_ITEM_TYPES]());
        // Type 1 is the sword the drawing test explains, so it gets a size, a damage range and a
        // grade of 1 for each class.
        m_Table[1].width = 1;
        m_Table[1].height = 3;
        m_Table[1].minDamage = 10;
        m_Table[1].maxDamage = 14;
        for (uint8_t& c : m_Table[1].classGrade) c = 1;
        g_ItemInfo = m_Table.get();
        m_SavedType = g_ExplainedItemType;
        // The key states live in a singleton shared by the tests, so a key left down earlier would
        // be seen by the window here. TearDown clears them again for the tests that follow.
        CKeyStateTable::GetInstance().Clear();
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        g_ExplainedItemType = m_SavedType;
        g_ItemInfo = m_SavedTable;
        hud_test::HudTest::TearDown();
    }
    // The cast does not check the class, but a null from the lookup stays null, which is what the
    // tests assert before using the window.
    CNewUIItemExplanationWindow* Window() const {
        return static_cast<CNewUIItemExplanationWindow*>(CNewUISystem::GetInstance()->GetNewUIManager()->FindUIObj(37));
    }
    std::unique_ptr<ItemInfo[]> m_Table;
    ItemInfo* m_SavedTable = nullptr;
    int m_SavedType = 0;
};

TEST_F(ItemExplanationWindow, AnExplainedKindIsDrawnAnUnexplainedOneClosesTheWindow) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_NE(Window(), nullptr);
    ui->Show(37);
    g_ExplainedItemType = 1;
    // The recorder is emptied just before each Render, so that the calls counted belong to that
    // Render and not to setting up or showing the window.
    glrec::Calls().clear();
    EXPECT_TRUE(Window()->Render());
    EXPECT_TRUE(ui->IsVisible(37));
    EXPECT_FALSE(glrec::Calls().empty()) << "the box and its columns are drawn";

    // This type lies between 6144 and 7679, which both give kind 0. The window is closed by Render
    // itself, before it draws anything.
    g_ExplainedItemType = 6500;
    glrec::Calls().clear();
    Window()->Render();
    EXPECT_FALSE(ui->IsVisible(37));
    EXPECT_TRUE(glrec::Calls().empty());
}

TEST_F(ItemExplanationWindow, EscapeOrF1ClosesTheShownWindowAndUsesTheKey) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_NE(Window(), nullptr);
    // UpdateKeyEvent returns true to let the key go on to other windows and false when it has used
    // it.
    EXPECT_TRUE(Window()->UpdateKeyEvent()) << "no key";
    // 27 and 112 are the Windows virtual key codes of Escape and F1.
    for (int key : {27, 112}) {
        ui->Show(37);
        // Without this, Escape would still be down in the second round and could close the window
        // in place of F1.
        CKeyStateTable::GetInstance().Clear();
        CKeyStateTable::GetInstance().StepKey(key, true);
        EXPECT_FALSE(Window()->UpdateKeyEvent()) << key;
        EXPECT_FALSE(ui->IsVisible(37)) << key;
        // Hidden, the key passes on.
        EXPECT_TRUE(Window()->UpdateKeyEvent()) << key;
    }
}

// The "/name" chat line's set window: the named set's box while shown, nothing without a set, and its
// own keys close it alone (the command already hid the item explanation).
TEST_F(ItemExplanationWindow, TheSetWindowDrawsTheNamedSetAndEscapeClosesOnlyIt) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // A null here means that window 38 is missing or of another class, and the assertion below
    // stops the test before it is used.
    auto* window = dynamic_cast<CNewUISetItemExplanation*>(ui->GetNewUIManager()->FindUIObj(38));
    ASSERT_NE(window, nullptr);
    CSItemOption* options = CSItemOption::GetInstance();
    // The set's name is what counts here: "/Warden" looks it up, and the tooltip has to start with
    // it.
    const fixture::Bytes file = fixture::SetOptionFile({{1, "Warden", {{0, 1}}, {10, 5}, 4, {}, {1, 1, 1, 1, 1, 1, 1}}});
    options->LoadSetOptionFromBytes(file.data(), file.size());
    options->FindSetByCommand("/Nobody");  // forgets a set an earlier test asked for

    ClearTooltipLines();
    ui->Show(38);
    EXPECT_TRUE(window->Render());
    EXPECT_EQ(g_TooltipText[1][0], 0) << "no set asked for: nothing drawn";

    // The item explanation is opened so that the command has something to hide: FindSetByCommand
    // itself closes window 37 when it finds the set.
    ui->Show(37);
    options->FindSetByCommand("/Warden");
    EXPECT_TRUE(ui->IsVisible(38));
    EXPECT_FALSE(ui->IsVisible(37));
    window->Render();
    // Finding the name with rfind from position 0 tests for a prefix, so more text may follow the
    // name on that line.
    EXPECT_EQ(std::string(g_TooltipText[1]).rfind("Warden", 0), 0u) << g_TooltipText[1];

    // The key is stepped down once and stays down for both updates. The second one returns true
    // because the window is hidden by then, not because the key was released.
    CKeyStateTable::GetInstance().StepKey(27, true);
    EXPECT_FALSE(window->UpdateKeyEvent());
    EXPECT_FALSE(ui->IsVisible(38));
    EXPECT_TRUE(window->UpdateKeyEvent()) << "hidden, the key passes on";
    // The options object is a singleton that outlives the test, so the chosen set is dropped and
    // the loader is called with no data before the next test runs.
    options->FindSetByCommand("/Nobody");
    options->LoadSetOptionFromBytes(nullptr, 0);
    ClearTooltipLines();
}

}  // namespace
