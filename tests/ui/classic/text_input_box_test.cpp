// The classic text input box: character filters, Enter and Tab, text limits at whole characters, the
// caret and colours it draws, password masking, tiles, the mouse, the scroll thumb and the IME hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ime.h"
#include "platform/window.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_text_helpers.h"

using namespace classic_test;

namespace {

std::vector<platform::Message> s_Main;
intptr_t RecordingMain(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    s_Main.push_back({message, wParam, lParam});
    return AnswerEditColours(message, wParam, lParam);
}

int s_iTexUploads = 0;
void CountTexImage(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) { ++s_iTexUploads; }

class TextBoxTest : public ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        s_Main.clear();
        platform::SetWindowProc(RecordingMain);
        s_iTexUploads = 0;
        gl.TexImage2D = CountTexImage;
    }
    void TearDown() override {
        GetFriendMenu()->Reset();
        ClassicTest::TearDown();
    }
    void Make(CUITextInputBox& box, int limit = 12, int password = 0, int width = 200, int height = 20) {
        box.Init(&m_Parent, width, height, limit, password);
        box.SetState(0);
        box.GiveFocus(0);
        DispatchAll();
    }
    // Typed as the window system delivers it: to whichever field holds the focus.
    void Type(const std::u16string& s) {
        for (char16_t c : s) platform::PostMessage(platform::MSG_CHAR, c, 1);
        DispatchAll();
    }
    static std::string Text(CUITextInputBox& box) {
        char buffer[256];
        box.GetText(buffer, sizeof(buffer));
        return buffer;
    }
    static uint32_t Texel(int x, int y) {
        const uint8_t* t = FontStripBuffer() + (y * FONT_STRIP_WIDTH + x) * 4;
        return t[0] | (t[1] << 8) | (t[2] << 16) | (static_cast<uint32_t>(t[3]) << 24);
    }
    int m_Parent = 0;  // stands for the main window's handle
};

}  // namespace

TEST_F(TextBoxTest, DigitAndLetterBoxesFilterWhatIsTypedAndPasted) {
    CUITextInputBox digits;
    digits.SetOption(TEXTBOX_DIGITS_ONLY);
    Make(digits);
    Type(u"4a2\uFF13-");  // a full-width 3 from an input method stays out
    EXPECT_EQ(Text(digits), "42");
    struct Paste {
        const char16_t* clip;
        const char* result;
    } pastes[] = {{u"12x", "42"}, {u"345", "42345"}, {u"", "42345"}};
    for (const Paste& p : pastes) {
        platform::SetClipboardText(p.clip);
        Type(u"\x16");
        EXPECT_EQ(Text(digits), p.result) << "pasting";
    }
    Type(u"\b");
    EXPECT_EQ(Text(digits), "4234");
    platform::SendEditFieldMessage(digits.GetHandle(), platform::EM_SETSEL, 0, 2);
    Type(u"\x03");  // copy passes in a digit box
    std::u16string clip;
    platform::GetClipboardText(&clip);
    EXPECT_EQ(clip, u"42");

    CUITextInputBox letters;
    letters.SetOption(TEXTBOX_LETTERS_AND_DIGITS);
    Make(letters);
    Type(u"aB3-z\uAC00");
    EXPECT_EQ(Text(letters), "AB3Z");
    platform::SetClipboardText(u"before");
    platform::SendEditFieldMessage(letters.GetHandle(), platform::EM_SETSEL, 0, -1);
    Type(u"\x03");  // copy does not pass here
    platform::GetClipboardText(&clip);
    EXPECT_EQ(clip, u"before");

    CUITextInputBox plain;
    Make(plain);
    Type(u"\uFF21\u3000b\x1B\x19");  // full-width forms fold to ASCII; Escape and 25 are dropped
    EXPECT_EQ(Text(plain), "A b");
}

TEST_F(TextBoxTest, EnterPostsMessage7InAWindowAndGoesToTheMainWindowOtherwise) {
    CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
    const int window = mgr->AddWindow(0, 0, 0, "chat");
    CUITextInputBox inWindow;
    inWindow.SetParentId(window);
    Make(inWindow);
    Type(u"hi\r");
    EXPECT_EQ(Text(inWindow), "hi");
    CUIBaseWindow* w = mgr->GetWindow(window);
    ASSERT_TRUE(w->HasUIMessage());
    w->FetchUIMessage();
    EXPECT_EQ(w->GetMessageId(), UI_MSG_ENTER);
    EXPECT_EQ(w->GetMessageParam(), 0);

    CUITextInputBox top;
    Make(top);
    s_Main.clear();
    Type(u"\r");
    ASSERT_EQ(s_Main.size(), 1u);
    EXPECT_EQ(s_Main[0].message, platform::MSG_CHAR);
    EXPECT_EQ(s_Main[0].wParam, 13u);

    // Ignoring Enter, or the friend menu switching windows, hands it to the field: one line, no text.
    top.SetIgnoreEnter(1);
    s_Main.clear();
    Type(u"\r");
    EXPECT_TRUE(s_Main.empty());
    EXPECT_EQ(Text(top), "");

    CUITextInputBox multi;
    multi.SetMultiline(1);
    Make(multi, 100, 0, 200, 60);
    Type(u"a\rb");
    EXPECT_EQ(Text(multi), "a\r\nb");
}

TEST_F(TextBoxTest, TabMovesToAShownTargetWithItsTextSelected) {
    CUITextInputBox first, second;
    Make(second);
    Type(u"name");
    Make(first);
    first.SetTabTarget(&second);
    Type(u"\t");
    EXPECT_TRUE(second.HaveFocus());
    EXPECT_EQ(g_iFocusControlId, second.GetControlId());
    size_t a = 9, b = 9;
    platform::GetEditFieldSelection(second.GetHandle(), &a, &b);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 4u);
    EXPECT_EQ(Text(second), "name");  // the Tab itself typed nothing

    // A hidden target inside a window: dropped. A top-level box: the main window gets the Tab.
    CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
    first.SetParentId(mgr->AddWindow(0, 0, 0, "w"));
    second.SetState(UI_STATE_HIDDEN);
    first.GiveFocus(0);
    DispatchAll();
    s_Main.clear();
    Type(u"\t");
    EXPECT_TRUE(first.HaveFocus());
    EXPECT_TRUE(s_Main.empty());
    first.SetParentId(0);
    Type(u"\t");
    ASSERT_EQ(s_Main.size(), 1u);
    EXPECT_EQ(s_Main[0].wParam, 9u);
}

// Keys typed right after a Tab or a click wait in the queue behind it: they belong to the new box,
// after its select-all, so they replace its old text and none of them is selected or lost.
TEST_F(TextBoxTest, KeysWaitingBehindATabOrAClickLandWholeInTheNewBox) {
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "tab");
        CUITextInputBox first, second;
        Make(second, 20);
        Type(u"old");
        Make(first, 20);
        first.SetTabTarget(&second);
        if (!click) platform::PostMessage(platform::MSG_CHAR, 9, 1);
        for (char16_t c : std::u16string(u"abcdefghij")) platform::PostMessage(platform::MSG_CHAR, c, 1);
        if (click) {
            g_iMouseX = second.GetX() + 10;
            g_iMouseY = second.GetY() + 5;
            g_bMouseLeftPressed = true;
            second.Update();
            g_bMouseLeftPressed = false;
        }
        DispatchAll();
        EXPECT_EQ(Text(first), "");
        EXPECT_EQ(Text(second), "abcdefghij");
        size_t a = 0, b = 0;
        platform::GetEditFieldSelection(second.GetHandle(), &a, &b);
        EXPECT_EQ(a, 10u);
        EXPECT_EQ(b, 10u);
    }
}

TEST_F(TextBoxTest, TextsOverTheLimitAreCutAtWholeCharacters) {
    CUITextInputBox box;
    Make(box, 4);
    box.SetText("\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\xB8\xB6");  // five Hangul syllables in 949
    EXPECT_EQ(Text(box), "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3");
    char small[6];
    box.GetText(small, sizeof(small));
    EXPECT_STREQ(small, "\xB0\xA1\xB3\xAA");  // not five bytes with half a character
    char16_t wide[3];
    box.GetTextW(wide, 3);
    EXPECT_EQ(std::u16string(wide), u"\uAC00\uB098");
    Type(u"x");
    EXPECT_EQ(Text(box), "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3");  // full

    platform::SetClipboardText(u"123456789");
    box.SetText("ab");
    platform::SendEditFieldMessage(box.GetHandle(), platform::EM_SETSEL, static_cast<uintptr_t>(-2), -1);
    Type(u"\x16");
    EXPECT_EQ(Text(box), "ab12");  // an over-long paste is cut

    std::string longText(300, 'x');
    box.SetText(longText.c_str());  // 256 characters or more: refused
    EXPECT_EQ(Text(box), "ab12");
    box.SetText(nullptr);
    EXPECT_EQ(Text(box), "");
}

TEST_F(TextBoxTest, DrawsInkBackgroundAndABlinkingCaretInItsColours) {
    CUITextInputBox box;
    Make(box);
    box.SetTextColor(255, 255, 230, 210);
    box.SetBackColor(255, 10, 20, 30);
    Type(u"WW");
    platform::TextSize ww{0, 0};
    GetLanguageHelper()->GetTextExtent(box.GetBitmapDC(), "WW", 0, &ww);
    const uint32_t ink = MakeColorARGB(255, 255, 230, 210), back = MakeColorARGB(255, 10, 20, 30);
    const uint32_t caret = 0xFFC8C8C8u;
    int caretX = 0, caretY = 0;
    platform::GetEditFieldCaretPos(box.GetHandle(), &caretX, &caretY);
    EXPECT_EQ(caretX, ww.cx);
    auto count = [&](int x0, int x1, uint32_t colour) {
        int n = 0;
        for (int y = 0; y < ww.cy; ++y)
            for (int x = x0; x < x1; ++x) n += Texel(x, y) == colour;
        return n;
    };
    glrec::Clear();
    box.Render();  // blink counter 0: the caret shows
    EXPECT_GT(count(0, ww.cx, ink), 20);
    EXPECT_GT(count(0, ww.cx, back), 20);
    EXPECT_EQ(count(ww.cx, ww.cx + 1, caret), ww.cy);
    EXPECT_EQ(count(ww.cx + 1, ww.cx + 4, caret), 0);  // one pixel wide
    // The strip is the text's width plus the caret's 4 pixels, not the whole box.
    std::vector<glrec::Call> v = glrec::Named("Vertex2f");
    ASSERT_GE(v.size(), 4u);
    EXPECT_NEAR(v[v.size() - 2].args[0] - v[v.size() - 4].args[0], ww.cx + 4, 0.01);

    for (int i = 1; i < 12; ++i) box.Render();  // frames 1 to 11 still show it
    EXPECT_EQ(count(ww.cx, ww.cx + 1, caret), ww.cy);
    box.Render();  // frame 12: off for 12 frames
    EXPECT_EQ(count(ww.cx, ww.cx + 1, caret), 0);
    Type(u"W");  // typing shows it again at once
    EXPECT_EQ(box.GetCaretCount(), 0);
    box.Render();
    platform::GetEditFieldCaretPos(box.GetHandle(), &caretX, &caretY);
    EXPECT_EQ(count(caretX, caretX + 1, caret), ww.cy);
    // Without the focus no caret is drawn.
    platform::SetFocusEditField(nullptr);
    box.ResetCaretCount();
    box.Render();
    EXPECT_EQ(count(0, 60, caret), 0);

    // An empty box: a 4-pixel strip of background.
    CUITextInputBox empty;
    Make(empty);
    glrec::Clear();
    empty.Render();
    v = glrec::Named("Vertex2f");
    ASSERT_GE(v.size(), 4u);
    EXPECT_NEAR(v[v.size() - 2].args[0] - v[v.size() - 4].args[0], 4, 0.01);
    // A hidden box draws nothing.
    empty.SetState(UI_STATE_HIDDEN);
    glrec::Clear();
    empty.Render();
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

TEST_F(TextBoxTest, APasswordBoxDrawsMasksOnlyAndTheSelectionHasItsOwnColour) {
    CUITextInputBox box;
    Make(box, 9, 1);
    auto picture = [&](const char* text) {
        box.SetText(text);
        platform::SetFocusEditField(nullptr);  // no caret in the picture
        box.Render();
        return std::vector<uint8_t>(FontStripBuffer(), FontStripBuffer() + FONT_STRIP_WIDTH * FONT_STRIP_ROWS * 4);
    };
    const std::vector<uint8_t> a = picture("s3cret"), b = picture("zq9xw!");
    EXPECT_EQ(a, b);
    EXPECT_EQ(Text(box), "zq9xw!");
    CUITextInputBox plain;
    Make(plain);
    plain.SetText("zq9xw!");
    platform::SetFocusEditField(nullptr);
    plain.Render();
    EXPECT_NE(std::vector<uint8_t>(FontStripBuffer(), FontStripBuffer() + FONT_STRIP_WIDTH * FONT_STRIP_ROWS * 4), a);

    // Selected text: the selection colour around white ink.
    plain.GiveFocus(1);
    DispatchAll();
    plain.Render();
    int selection = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) selection += Texel(x, y) == MakeColorARGB(100, 210, 240, 240);
    EXPECT_GT(selection, 20);
}

TEST_F(TextBoxTest, AMultiLineBoxIsDrawnInWholeTilesWithItsScrollBarAndItsThumbScrolls) {
    CUITextInputBox box;
    box.SetMultiline(1);
    box.SetPosition(0, 0);
    Make(box, 2000, 0, 512, 96);
    box.Render();
    EXPECT_EQ(s_iTexUploads, 6);  // 2 x 3 tiles of 256 x 32
    EXPECT_TRUE(box.IsMultiline());

    std::string text;
    for (int i = 0; i < 20; ++i) text += "l " + std::to_string(i) + "\r\n";
    box.SetText(text.c_str());
    box.Render();  // lays out the bar
    platform::SendEditFieldMessage(box.GetHandle(), platform::EM_LINESCROLL, 0, 12);
    ASSERT_GT(platform::GetEditFieldFirstLine(box.GetHandle()), 0);
    box.Render();
    // Press on the thumb and drag it above the track: the text goes back to its first line.
    const int lines = static_cast<int>(platform::SendEditFieldMessage(box.GetHandle(), platform::EM_GETLINECOUNT, 0, 0));
    const float span = 96 - 18;
    const int first = platform::GetEditFieldFirstLine(box.GetHandle());
    g_iMouseX = box.GetX() + box.GetWidth() - 10;
    g_iMouseY = box.GetY() + 9 + static_cast<int>(span * first / lines) + 2;
    g_bMouseLeftPressed = true;
    box.Update();
    ASSERT_EQ(box.GetState(), UI_STATE_DRAG);
    EXPECT_EQ(g_iCaptureControlId, box.GetControlId());
    g_iMouseY = box.GetY();  // above the track top
    g_iHoverControlId = 0;
    box.Update();
    EXPECT_EQ(platform::GetEditFieldFirstLine(box.GetHandle()), 0);
    g_bMouseLeftPressed = false;
    box.Update();
    EXPECT_EQ(box.GetState(), 0);
    EXPECT_EQ(g_iCaptureControlId, 0);
}

TEST_F(TextBoxTest, AClickFocusesTheBoxAndKeepsTheHeroStill) {
    CUITextInputBox box;
    Make(box);
    Type(u"abc");
    platform::SetFocusEditField(nullptr);
    g_iHeroClickRepeat = 5;
    g_iHeroClickDelay = 0;
    g_iMouseX = box.GetX() + 10;
    g_iMouseY = box.GetY() - 3;  // 4 units above still belong to the box
    g_bMouseLeftPressed = true;
    EXPECT_EQ(box.Update(), 1);
    DispatchAll();
    EXPECT_TRUE(box.HaveFocus());
    EXPECT_TRUE(g_bMouseOverInterface);
    EXPECT_EQ(g_iHeroClickRepeat, 0);
    EXPECT_EQ(g_iHeroClickDelay, 6);
    size_t a = 9, b = 9;
    platform::GetEditFieldSelection(box.GetHandle(), &a, &b);
    EXPECT_EQ(a, 0u);  // a click selects the whole text
    EXPECT_EQ(b, 3u);
    g_iMouseY = box.GetY() + 25;
    g_iHoverControlId = 0;
    EXPECT_EQ(box.Update(), 0);

    // Without the option bits the focus brings the saved input modes back.
    g_dwSavedIMEConversion = 1;
    platform::SetImeConversionStatus(0, 0);
    platform::SetFocusEditField(nullptr);
    box.GiveFocus(0);
    uint32_t conversion = 0, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 1u);
    CUITextInputBox digits;
    digits.SetOption(TEXTBOX_DIGITS_ONLY);
    Make(digits);
    platform::SetImeConversionStatus(0, 0);
    platform::SetFocusEditField(nullptr);
    digits.GiveFocus(0);
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);
    g_dwSavedIMEConversion = 0;
}

TEST_F(TextBoxTest, ImeMessagesPlaceTheCompositionAndDigitBoxesSwitchTheImeOff) {
    CUITextInputBox box;
    box.SetPosition(100, 200);
    Make(box);
    Type(u"ab");
    box.Render();
    int x = 0, y = 0, caretX = 0, caretY = 0;
    platform::GetEditFieldCaretPos(box.GetHandle(), &caretX, &caretY);  // where the composition starts
    platform::OnImeTextEditing("\xED\x95\x9C");
    s_Main.clear();
    DispatchAll();
    platform::GetImeCompositionWindow(&x, &y);
    EXPECT_EQ(x, 100 + caretX);
    EXPECT_EQ(y, 200 + caretY);
    ASSERT_EQ(s_Main.size(), 2u);  // the main window hears the IME messages too
    EXPECT_EQ(s_Main[0].message, platform::MSG_IME_STARTCOMPOSITION);
    EXPECT_EQ(Text(box), "ab");  // the composition is not text yet
    platform::ResetImeComposition();

    CUITextInputBox digits;
    digits.SetOption(TEXTBOX_DIGITS_ONLY);
    Make(digits);
    g_bIMEGuardReady = 1;
    platform::SetImeConversionStatus(1, 0);
    platform::PostMessage(platform::MSG_IME_NOTIFY, platform::IMN_SETOPENSTATUS, 0);
    DispatchAll();
    uint32_t conversion = 9, sentence = 9;
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);
    g_bIMEGuardReady = 0;
    g_bIMEConversionForced = 0;
    g_dwSavedIMEConversion = 0;

    // F5 in a box switches between the chat windows the friend menu lists; a held F5 does not repeat.
    CUIBaseWindow chat;
    GetFriendMenu()->AddChatWindow(11, &chat);
    GetFriendMenu()->AddChatWindow(12, &chat);
    platform::PostMessage(platform::MSG_KEYDOWN, platform::VK_F5, 1);
    platform::PostMessage(platform::MSG_KEYDOWN, platform::VK_F5, 1 | platform::KEY_REPEATED);
    DispatchAll();
    EXPECT_TRUE(GetFriendMenu()->IsSwitchMode());
    EXPECT_EQ(GetFriendMenu()->GetSwitchChoice(), 11) << "one press: the first window, none being in front";
}
