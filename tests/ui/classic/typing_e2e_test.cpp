// Typing into the classic text boxes through the X server: Latin, digits, Backspace, Tab and a
// paste, read back from the boxes and from the picture; a password box shows masks only. Driven by
// xdotool, so it runs only alone (ctest runs it serially with VASK_XDOTOOL_TESTS=1).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/camera.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "support/shell_command.h"
#include "support/x_window.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/text_input_box.h"

using namespace classic_test;

namespace {

using test_support::Shell;

std::vector<uintptr_t> s_MainChars;
intptr_t MainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == platform::MSG_CHAR) s_MainChars.push_back(wParam);
    return AnswerEditColours(message, wParam, lParam);
}

class TypingTest : public ClassicPixelTest {
protected:
    void SetUp() override {
        const char* enabled = std::getenv("VASK_XDOTOOL_TESTS");
        if (!enabled || std::string(enabled) != "1") GTEST_SKIP() << "needs the serial xdotool run";
        ClassicPixelTest::SetUp();
        if (HasFatalFailure()) return;
        platform::SetWindowProc(MainWindow);
        m_Plain.SetPosition(100, 100);
        m_Secret.SetPosition(100, 150);
        m_Digits.SetPosition(100, 200);
        m_Plain.Init(&m_Parent, 200, 20, 12, 0);
        m_Secret.Init(&m_Parent, 200, 20, 9, 1);
        m_Digits.SetOption(TEXTBOX_DIGITS_ONLY);
        m_Digits.Init(&m_Parent, 200, 20, 8, 0);
        m_Plain.SetTabTarget(&m_Secret);
        m_Secret.SetTabTarget(&m_Digits);
        for (CUITextInputBox* b : {&m_Plain, &m_Secret, &m_Digits}) b->SetState(0);
        m_Plain.GiveFocus(0);
    }
    // Frames of the box owner for a while: messages, updates, drawing.
    void RunFor(uint32_t ms) {
        const uint32_t end = platform::GetTickCount() + ms;
        while (static_cast<int32_t>(platform::GetTickCount() - end) < 0) {
            platform::Message m;
            while (platform::PeekMessage(&m, true)) platform::DispatchMessage(m);
            Draw();
            platform::SwapGlBuffers();
            platform::SleepMs(15);
        }
    }
    // Frames until the condition holds or the time is up: the X server and a busy machine set the pace.
    template <typename Fn>
    void RunUntil(Fn done, uint32_t ms = 4000) {
        const uint32_t end = platform::GetTickCount() + ms;
        while (!done() && static_cast<int32_t>(platform::GetTickCount() - end) < 0) RunFor(50);
    }
    void Draw() {
        ClearTo(0, 0, 0.3f);
        Begin2DMode();
        EnableAlphaBlend(true);
        for (CUITextInputBox* b : {&m_Plain, &m_Secret, &m_Digits}) b->Render();
        End2DMode();
    }
    static std::string Text(CUITextInputBox& box) {
        char buffer[64];
        box.GetText(buffer, sizeof(buffer));
        return buffer;
    }
    // The drawn box, without its caret.
    std::vector<uint8_t> Picture(CUITextInputBox& box) {
        platform::SetFocusEditField(nullptr);
        Draw();
        std::vector<uint8_t> frame = ReadFrame(), out;
        for (int y = box.GetY(); y < box.GetY() + box.GetHeight(); ++y)
            for (int x = box.GetX(); x < box.GetX() + box.GetWidth(); ++x) out.insert(out.end(), At(frame, x, y), At(frame, x, y) + 3);
        box.GiveFocus(0);
        return out;
    }
    static int Ink(const std::vector<uint8_t>& picture) {
        int n = 0;
        for (size_t i = 0; i + 2 < picture.size(); i += 3) n += picture[i] > 200 && picture[i + 1] > 200;
        return n;
    }
    int m_Parent = 0;
    CUITextInputBox m_Plain, m_Secret, m_Digits;
};

}  // namespace

TEST_F(TypingTest, LatinDigitsBackspaceTabAndAPasteReachTheBoxes) {
    RunFor(300);
    const std::string id = test_support::MappedMainWindowId();
    ASSERT_FALSE(id.empty());
    Shell("xdotool windowfocus --sync " + id);
    RunFor(300);

    Shell("xdotool type --delay 40 'Hello 42'");
    RunUntil([&] { return Text(m_Plain) == "Hello 42"; });
    EXPECT_EQ(Text(m_Plain), "Hello 42");
    Shell("xdotool key --delay 40 BackSpace BackSpace");
    RunUntil([&] { return Text(m_Plain) == "Hello "; });
    EXPECT_EQ(Text(m_Plain), "Hello ");
    // The clipboard holds more than the box takes: the paste is cut at the limit of 12.
    ASSERT_TRUE(platform::SetClipboardText(u"xyz789abc"));
    Shell("xdotool key ctrl+v");
    RunUntil([&] { return Text(m_Plain) != "Hello "; });
    EXPECT_EQ(Text(m_Plain), "Hello xyz789");
    Shell("xdotool type --delay 40 'more'");
    RunFor(300);
    EXPECT_EQ(Text(m_Plain), "Hello xyz789");
    EXPECT_GT(Ink(Picture(m_Plain)), 60) << "the typed text is drawn";

    // Tab to the password box: its text reads back, its picture is the same for any text that long.
    Shell("xdotool key Tab");
    RunUntil([&] { return m_Secret.HaveFocus(); });
    ASSERT_TRUE(m_Secret.HaveFocus());
    Shell("xdotool type --delay 40 's3cret'");
    RunUntil([&] { return Text(m_Secret) == "s3cret"; });
    EXPECT_EQ(Text(m_Secret), "s3cret");
    const std::vector<uint8_t> masked = Picture(m_Secret);
    EXPECT_GT(Ink(masked), 20);
    RunFor(100);
    Shell("xdotool key ctrl+a");
    Shell("xdotool type --delay 40 'zq9xw!'");  // replaces the selected text
    RunUntil([&] { return Text(m_Secret) == "zq9xw!"; });
    EXPECT_EQ(Text(m_Secret), "zq9xw!");
    EXPECT_EQ(Picture(m_Secret), masked);

    // Tab to the digit box: letters stay out; Enter in a box of no window goes to the main window.
    RunFor(100);
    Shell("xdotool key Tab");
    RunUntil([&] { return m_Digits.HaveFocus(); });
    ASSERT_TRUE(m_Digits.HaveFocus());
    s_MainChars.clear();
    Shell("xdotool type --delay 40 '4a2b'");
    Shell("xdotool key Return");
    RunUntil([&] { return !s_MainChars.empty(); });
    EXPECT_EQ(Text(m_Digits), "42");
    EXPECT_EQ(s_MainChars, std::vector<uintptr_t>{13});
}
