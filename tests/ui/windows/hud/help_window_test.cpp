// The help window: its four pages from the text table, F1 turning them and closing after the last,
// Esc closing on any page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/items/tooltip_lines.h"
#include "platform/window.h"
#include "support/scoped_texts.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud/help_window.h"
#include "ui/windows/hud_fixture.h"

namespace {

// Drives the help window, number 36, through the same key handling as the HUD. The page texts land
// in global tooltip lines.
class HelpWindowTest : public hud_test::HudTest {
protected:
    void TearDown() override {
        // The tooltip lines outlive the window, so they are emptied before another test can read
        // them.
        ClearTooltipLines();
        hud_test::HudTest::TearDown();
    }
    static CNewUIHelpWindow* Help() {
        return static_cast<CNewUIHelpWindow*>(CNewUISystem::GetInstance()->GetNewUIManager()->FindUIObj(36));
    }
    // The key is down for exactly one tick. Without the release the next Press of the same key
    // would look like a held key and turn no page.
    static void Press(int vk) {
        PressKeys({vk});
        Tick();
        ReleaseKeys();
    }
    test_support::ScopedTexts texts;
};

// Each text carries its own number, so a line shows which table entry it came from.
TEST_F(HelpWindowTest, EachPageTakesItsTextsInOrderWithItsHeadingsInLightBlue) {
    for (int n = 120; n <= 156; ++n) texts.Set(n, "help " + std::to_string(n));
    // The percent sign has to come through to the page unchanged, which the heading check confirms
    // for the last two pages.
    for (int n = 2421; n <= 2464; ++n) texts.Set(n, "help " + std::to_string(n) + " 100%");
    struct Case {
        // The line count includes the blank line at the top and the one at the bottom.
        int page, lines, alignment, heading, firstText, firstTextLine;
        int blueLines[4];  // lines in colour 1, bold; 0 ends the list
    } const cases[] = {{0, 23, 3, 120, 121, 3, {1}},
                       {1, 20, 3, 140, 141, 3, {1}},
                       {2, 27, 1, 2421, 2422, 2, {1}},
                       {3, 21, 1, 2446, 2447, 2, {1, 2, 10, 11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ClearTooltipLines();
        int alignment = -1;
        ASSERT_EQ(CNewUIHelpWindow::FillPage(c.page, &alignment), c.lines);
        EXPECT_EQ(alignment, c.alignment);
        EXPECT_STREQ(g_TooltipText[0], "\n");
        EXPECT_STREQ(g_TooltipText[c.lines - 1], "\n");
        EXPECT_EQ(std::string(g_TooltipText[1]), "help " + std::to_string(c.heading) + (c.page >= 2 ? " 100%" : ""));
        // Compares only the start of the line, which leaves out the " 100%" that the later pages
        // carry.
        EXPECT_EQ(std::string(g_TooltipText[c.firstTextLine]).rfind("help " + std::to_string(c.firstText), 0), 0u);
        for (int line = 1; line < c.lines - 1; ++line) {
            // Spacer lines carry no text, so their colour and weight are not checked.
            if (!std::strcmp(g_TooltipText[line], "\n")) continue;
            bool blue = false;
            for (int b : c.blueLines) blue = blue || (b != 0 && b == line);
            EXPECT_EQ(g_TooltipColor[line], blue ? 1 : 0) << "line " << line;
            EXPECT_EQ(g_TooltipBold[line], blue ? 1 : 0) << "line " << line;
        }
    }
    int alignment = 0;
    EXPECT_EQ(CNewUIHelpWindow::FillPage(4, &alignment), 0) << "there is no fifth page";
    // A text of 100 bytes or more keeps the 99 a line holds.
    texts.Set(121, std::string(150, 'x'));
    CNewUIHelpWindow::FillPage(0, &alignment);
    EXPECT_EQ(std::strlen(g_TooltipText[3]), 99u);
}

// The first F1 opens at page 0, three more reach page 3 and the fifth closes. Esc is then tried on
// page 1, after one open and one turn.
TEST_F(HelpWindowTest, FOneOpensTurnsTheFourPagesAndClosesEscClosesOnAnyPage) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_FALSE(ui->IsVisible(36));
    Press(platform::VK_F1);
    ASSERT_TRUE(ui->IsVisible(36));
    EXPECT_EQ(Help()->GetPage(), 0);
    for (int page = 1; page <= 3; ++page) {
        Press(platform::VK_F1);
        EXPECT_TRUE(ui->IsVisible(36));
        EXPECT_EQ(Help()->GetPage(), page);
    }
    Press(platform::VK_F1);
    EXPECT_FALSE(ui->IsVisible(36)) << "F1 on the last page closes";
    Press(platform::VK_F1);
    EXPECT_TRUE(ui->IsVisible(36));
    EXPECT_EQ(Help()->GetPage(), 0) << "opening starts at the first page";
    Press(platform::VK_F1);
    Press(platform::VK_ESCAPE);
    EXPECT_FALSE(ui->IsVisible(36));
    // Esc also opens the game menu when nothing uses it first, so the help window must keep the
    // key to itself.
    EXPECT_TRUE(Boxes()->IsEmpty()) << "the Esc that closed the help opened no game menu";
}

}  // namespace
