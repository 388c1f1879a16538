// The server's notice box: its place and close button, growth with its lines, and what closes it.
#include <gtest/gtest.h>

#include "data/text_table.h"
#include "platform/window.h"
#include "ui/framework/dialog_msgbox.h"
#include "ui/framework/framework_fixture.h"

using namespace VORN3B;

namespace {

// Opens the notice box through its layout and checks how it grows and what shuts it. ClickAt feeds
// a full click through the global mouse flags and then runs the ticks that the answer and the
// close need, so a test can look at the result at once. Keys go through the key table in a similar
// way, with a tick for the press and more after the release.
class DialogMsgBoxTest : public framework_test::FrameworkTest {
protected:
    static CDialogMsgBox* Open() {
        CLayoutHolder<CDialogMsgBoxLayout> holder;
        CDialogMsgBox* box = nullptr;
        // A failed expectation does not stop the test, so each test asserts on the returned
        // pointer before it uses it.
        EXPECT_TRUE(OpenMsgBox(&holder, &box));
        return box;
    }
    // Cursor onto (x, y), press and release there, and the ticks the posted messages take.
    void ClickAt(float x, float y) {
        g_iMouseX = static_cast<int>(x);
        g_iMouseY = static_cast<int>(y);
        Tick();
        g_bMouseLeftPressed = g_bMouseLeftHeld = true;
        Tick();
        g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        g_bMouseLeftReleased = true;
        Tick();
        g_bMouseLeftReleased = false;
        Tick();
        Tick();
    }
};

TEST_F(DialogMsgBoxTest, TheCloseButtonSitsCentredAndMovesDownAsTheBoxGrows) {
    g_TextTable.AddText(609, "Close");
    CDialogMsgBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetX(), 205);
    EXPECT_EQ(box->GetY(), 100);
    EXPECT_EQ(box->GetWidth(), 230);
    EXPECT_EQ(box->GetHeight(), 117);
    EXPECT_EQ(box->GetDepth(), 3.0f);
    CNewUIMessageBoxButton& close = box->GetCloseButton();
    EXPECT_EQ(close.GetImage(), TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL);
    // Half of the box's 230 less half of the button's 64 centres it: 205 + 115 - 32 = 288.
    EXPECT_EQ(close.GetX(), 205 + 115 - 32);
    EXPECT_EQ(close.GetY(), 100 + 117 - 49);
    EXPECT_EQ(close.GetWidth(), 64);
    EXPECT_EQ(close.GetHeight(), 29);
    EXPECT_EQ(close.GetText(), "Close");

    const struct {
        const char* text;
        int height;
    } steps[] = {{"one", 117}, {"two", 117}, {"three", 132}, {"four", 147}};
    // The button is read after each text: with three lines the box is 132 high and the button's
    // top stands at 100 + 132 - 49 = 183.
    for (const auto& s : steps) {
        box->AddText(s.text);
        EXPECT_EQ(box->GetHeight(), s.height) << s.text;
        EXPECT_EQ(close.GetY(), 100 + s.height - 49) << s.text;
    }
    ASSERT_EQ(box->GetLines().size(), 4u);
    EXPECT_EQ(box->GetLines()[3]->text, "four");
    EXPECT_EQ(box->GetLines()[3]->colour, 0xFFFFFFFFu);
    EXPECT_FALSE(box->GetLines()[3]->bold);
    // The base's move leaves the close button where it was.
    box->SetPos(10, 20);
    EXPECT_EQ(close.GetY(), 100 + 147 - 49);
}

TEST_F(DialogMsgBoxTest, EnterAndEscapeLeaveItOpenOnlyTheCloseButtonShutsIt) {
    CDialogMsgBox* box = Open();
    ASSERT_NE(box, nullptr);
    box->AddText("The gates open at dusk.");
    for (int key : {platform::VK_RETURN, platform::VK_ESCAPE}) {
        PressKeys({key});
        Tick();
        ReleaseKeys();
        // Two ticks after the key is let go leave time for a posted answer and its close, had
        // there been one.
        Tick();
        Tick();
        EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box) << key;
    }
    // A click beside the button does nothing.
    ClickAt(box->GetCloseButton().GetX() - 10, box->GetCloseButton().GetY() + 5);
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box);
    ClickAt(box->GetCloseButton().GetX() + 5, box->GetCloseButton().GetY() + 5);
    EXPECT_TRUE(Boxes()->IsEmpty());
}

}  // namespace
