// The point-reset box: its reset button sends the request once and closes, its close button and Esc
// close it without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "ui/framework/framework_fixture.h"
#include "net/request_wire.h"
#include "ui/framework/reset_point_msgbox.h"

namespace {

using namespace VORN3B;

// Opens the real box with a known caption on its reset button. A test places the cursor with Point
// and posts a message, and the box decides from both what to do.
class ResetPointBoxTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        // Any text already stored under this id is removed first, so the caption compared later is
        // certainly the one added here.
        g_TextTable.RemoveText(1884);
        g_TextTable.AddText(1884, "Reset points");
    }
    void TearDown() override {
        g_TextTable.RemoveText(1884);
        Boxes()->DeleteAllMsgBoxes();
        framework_test::FrameworkTest::TearDown();
    }
    // May return null after a failed opening, so callers check the pointer before they touch the
    // box.
    static CResetCharacterPointMsgBox* Open() {
        CLayoutHolder<CResetCharacterPointMsgBoxLayout> holder;
        CResetCharacterPointMsgBox* box = nullptr;
        EXPECT_TRUE(OpenMsgBox(&holder, &box));
        return box;
    }
    static void Point(const CNewUIMessageBoxButton& b) {
        // Five pixels in from the top left corner, so the cursor is clearly inside the button and
        // not on its edge.
        g_iMouseX = static_cast<int>(b.GetX()) + 5;
        g_iMouseY = static_cast<int>(b.GetY()) + 5;
    }
};

TEST_F(ResetPointBoxTest, TheButtonsAndEscapeAnswerAsTheirPurpose) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(234));
    struct Case {
        const char* what;
        int message;      // posted to the box
        bool overReset;   // the cursor over the reset button, else over the close button
        bool sent;
    };
    // In the escape row the cursor lies over the reset button on purpose: a cancel must close the
    // box without being taken for a click there.
    const Case cases[] = {
        {"reset button", MSGBOX_MSG_LEFT_CLICK, true, true},
        {"close button", MSGBOX_MSG_LEFT_CLICK, false, false},
        {"escape", MSGBOX_MSG_CANCEL, true, false},
    };
    for (const Case& c : cases) {
        CResetCharacterPointMsgBox* box = Open();
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_EQ(box->GetWidth(), 230) << c.what;
        EXPECT_EQ(box->GetHeight(), 222) << c.what;
        EXPECT_EQ(box->GetResetButton().GetText(), std::string("Reset points")) << c.what;
        Point(c.overReset ? box->GetResetButton() : box->GetCloseButton());
        Boxes()->PostMsg(box, c.message);
        // Gives the posted message several updates to be handled and the box to be deleted; a
        // request sent again in a later update would be seen below.
        for (int i = 0; i < 3; ++i) Tick();
        EXPECT_TRUE(Boxes()->IsEmpty()) << c.what;
        if (c.sent) { EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0xF2, 0x00, 0x02})) << c.what; }
        // Runs after the expected request has been taken off the wire, so it also catches a second
        // one.
        EXPECT_TRUE(wire.Quiet(20)) << c.what;
        Boxes()->DeleteAllMsgBoxes();
    }
}

TEST_F(ResetPointBoxTest, EnterLeavesItOpen) {
    CResetCharacterPointMsgBox* box = Open();
    ASSERT_NE(box, nullptr);
    // Enter's message must not spend the request: the box stays until a button or Esc answers it.
    Boxes()->PostMsg(box, MSGBOX_MSG_OK);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_FALSE(Boxes()->IsEmpty());
}

}  // namespace
