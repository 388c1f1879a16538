// The edit field: typing and caret keys, the limit at whole characters, selection and the clipboard,
// password masking, painting, multi-line wrap and scroll, focus routing, and the input method's composition.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/edit_field.h"
#include "platform/fonts.h"
#include "platform/gl_context.h"
#include "platform/ime.h"
#include "platform/messages.h"
#include "platform/text_dc.h"
#include "platform/window.h"
#include "support/display.h"

using namespace platform;

namespace {

// Drives edit fields with window messages and checks text, selection, pixels and clipboard
// afterwards. Sent messages act at once, while posted ones wait in a queue that this helper
// dispatches until it is empty. The fixture installs a window procedure that answers colour
// requests and a controllable shift key, and resets the queue and the composition around its
// tests. The last test works without the fixture and pushes SDL events through a window.
void DispatchMessagesForTest() {
    Message m;
    while (PeekMessage(&m, true)) DispatchMessage(m);
}

// Shared by the tests through ShiftSource; SetUp clears it so that a held shift does not leak from
// one test into the next.
bool s_bShift = false;
bool ShiftSource(int vk) { return vk == VK_SHIFT && s_bShift; }

// Answers the field's request for its colours: wParam carries the drawing context to set up, and
// the returned brush gives the background. Other messages get 0.
intptr_t WhiteOnBlack(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message != MSG_CTLCOLOREDIT) return 0;
    auto* dc = reinterpret_cast<TextDC*>(wParam);
    SetTextDCBkColor(dc, 0x000000);
    SetTextDCTextColor(dc, 0xFFFFFF);
    return EditBrush(0x000000);
}

// Shows which messages reached the main window instead of a field; tests clear it before each
// stretch they examine.
std::vector<uint32_t> s_MainMessages;
// Passes the message on after noting it, so a field still gets its colours while this procedure is
// installed.
intptr_t Recording(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    s_MainMessages.push_back(message);
    return WhiteOnBlack(message, wParam, lParam);
}

// Owns the font and the fields made through Make, and replaces the global window procedure and key
// source for the length of a test.
class EditFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pFont = CreateFont("Gulim", 12, false);
        ASSERT_NE(m_pFont, nullptr);
        SetWindowProc(WhiteOnBlack);
        SetKeyHeldSource(ShiftSource);
        s_bShift = false;
        ResetMessageQueue();
        ResetImeComposition();
    }
    // The fields go before the font because they were handed it in Make; the global hooks are
    // taken out so that later tests do not call into this one's.
    void TearDown() override {
        for (EditField* f : m_Fields) DestroyEditField(f);
        SetFocusEditField(nullptr);
        SetKeyHeldSource(nullptr);
        SetWindowProc(nullptr);
        ResetMessageQueue();
        ResetImeComposition();
        DeleteFont(m_pFont);
    }
    // A limit of 0 sends no limit message at all, leaving the field's default. The field is
    // remembered for TearDown, so a test that destroys one itself must also take it out of
    // m_Fields.
    EditField* Make(uint32_t style, int width = 200, int height = 20, size_t limit = 0) {
        EditField* f = CreateEditField(style, 0, 0, width, height);
        SendEditFieldMessage(f, MSG_SETFONT, reinterpret_cast<uintptr_t>(m_pFont), 1);
        if (limit) SendEditFieldMessage(f, EM_LIMITTEXT, limit, 0);
        m_Fields.push_back(f);
        return f;
    }
    // Sends straight to the field, past the queue and the focus, one message for each UTF-16 unit;
    // a surrogate pair would go as two.
    static void Type(EditField* f, const std::u16string& s) {
        for (char16_t c : s) SendEditFieldMessage(f, MSG_CHAR, c, 1);
    }
    static void Key(EditField* f, int vk) { SendEditFieldMessage(f, MSG_KEYDOWN, static_cast<uintptr_t>(vk), 1); }
    // Negative positions survive the cast to the unsigned wParam as bit patterns, so the field can
    // still recognise -1 and -2.
    static void Select(EditField* f, intptr_t a, intptr_t b) {
        SendEditFieldMessage(f, EM_SETSEL, static_cast<uintptr_t>(a), b);
    }
    // The ends come in ascending order even when the selection was made backwards, so this does
    // not tell at which end the caret is.
    static std::pair<size_t, size_t> Sel(EditField* f) {
        size_t a = 0, b = 0;
        GetEditFieldSelection(f, &a, &b);
        return {a, b};
    }
    // Measures with the field's own font, so that expected pixel positions follow the font instead
    // of being fixed numbers.
    int Width(const std::u16string& s) {
        TextDC* dc = CreateTextDC();
        SelectTextFont(dc, m_pFont);
        TextSize size{0, 0};
        GetTextExtentPoint32W(dc, s.data(), static_cast<int>(s.size()), &size);
        DeleteTextDC(dc);
        return size.cx;
    }
    Font* m_pFont = nullptr;
    std::vector<EditField*> m_Fields;
};

TEST_F(EditFieldTest, TypingBackspaceDeleteAndCaretKeys) {
    EditField* f = Make(kEditAutoHScroll);
    Type(f, u"hello");
    EXPECT_EQ(GetEditFieldText(f), u"hello");
    // The rows form one continuous session: each starts from the text and selection the row before
    // it left, so inserting or reordering rows changes what later ones must expect.
    struct Step {
        int key;      // a virtual key, or 0 for the typed text
        const char16_t* typed;
        bool shift;
        const char16_t* text;
        size_t selStart, selEnd;
    } steps[] = {
        {VK_LEFT, nullptr, false, u"hello", 4, 4},
        {VK_LEFT, nullptr, false, u"hello", 3, 3},
        {0, u"\b", false, u"helo", 2, 2},
        {VK_DELETE, nullptr, false, u"heo", 2, 2},
        {VK_HOME, nullptr, false, u"heo", 0, 0},
        {0, u"X", false, u"Xheo", 1, 1},
        {VK_RIGHT, nullptr, true, u"Xheo", 1, 2},  // shift extends the selection
        {VK_END, nullptr, true, u"Xheo", 1, 4},
        {0, u"y", false, u"Xy", 2, 2},              // typing replaces the selection
        {VK_UP, nullptr, false, u"Xy", 1, 1},       // up and down act as left and right on one line
        {VK_DOWN, nullptr, false, u"Xy", 2, 2},
        {0, u"\x01", false, u"Xy", 0, 2},           // Control+A selects everything
        {VK_RIGHT, nullptr, false, u"Xy", 2, 2},    // an arrow collapses the selection at its end
        {0, u"\x1B\x07\x7F", false, u"Xy", 2, 2},   // other control characters type nothing
    };
    for (const Step& s : steps) {
        s_bShift = s.shift;
        // A key of 0 marks a row that types characters instead of pressing a key.
        if (s.key) Key(f, s.key);
        else Type(f, s.typed);
        EXPECT_EQ(GetEditFieldText(f), s.text);
        EXPECT_EQ(Sel(f), std::make_pair(s.selStart, s.selEnd)) << "after step with key " << s.key;
    }
    // A surrogate pair and the Hangul syllables move and delete as whole characters.
    SetEditFieldText(f, u"a\U0001F600\uD55C");
    // Puts the caret at the end, position 4. The first left arrow passes the syllable to 3, the
    // second passes both units of the pair to 1, and Delete then removes those two units together.
    Select(f, -2, -1);
    Key(f, VK_LEFT);
    Key(f, VK_LEFT);
    EXPECT_EQ(Sel(f).first, 1u);
    Key(f, VK_DELETE);
    EXPECT_EQ(GetEditFieldText(f), u"a\uD55C");
}

TEST_F(EditFieldTest, LimitHoldsForTypingPastingAndSetTextAtWholeCharacters) {
    // The limit of 5 counts UTF-16 units, so a surrogate pair uses up two of them.
    EditField* f = Make(kEditAutoHScroll, 200, 20, 5);
    Type(f, u"abcdefg");
    EXPECT_EQ(GetEditFieldText(f), u"abcde");
    Select(f, 1, 3);
    Type(f, u"Z");  // replacing two with one fits
    EXPECT_EQ(GetEditFieldText(f), u"aZde");

    // In the second row x brings the text to 4 units, which leaves room for one while the pair
    // needs two.
    struct Case {
        const char16_t* start;
        const char16_t* clip;
        const char16_t* result;
    } cases[] = {
        {u"ab", u"cdefgh", u"abcde"},          // cut, not overflowed
        {u"abc", u"x\U0001F600", u"abcx"},     // the pair does not fit whole: left out
        {u"", u"one\r\ntwo", u"one"},          // one line only
        {u"", u"t\tab\x01", u"tab"},           // control characters do not enter
        {u"ab", u"", u"ab"},
    };
    for (const Case& c : cases) {
        SetEditFieldText(f, c.start);
        // Setting the text leaves the caret at 0, as checked below, so it has to be moved to the
        // end for the paste to land after the start text.
        Select(f, -2, -1);
        ASSERT_TRUE(SetClipboardText(c.clip));
        Type(f, u"\x16");  // Control+V
        EXPECT_EQ(GetEditFieldText(f), c.result) << "pasting into '" << std::string(c.start, c.start + 0) << "'";
    }
    SetEditFieldText(f, u"abc\U0001F600");  // 5 units, the pair inside the limit
    EXPECT_EQ(GetEditFieldText(f), u"abc\U0001F600");
    SetEditFieldText(f, u"abcd\U0001F600");  // the pair would straddle the limit
    EXPECT_EQ(GetEditFieldText(f), u"abcd");
    EXPECT_EQ(Sel(f), std::make_pair(size_t(0), size_t(0)));

    // The text in code page 949 into a small buffer: never half a double-byte character.
    SetEditFieldText(f, u"\uAC00\uB098\uB2E4");
    // The size includes the terminator: three syllables are 6 bytes and need 7, while a size of 4
    // has room for 3 bytes and so holds just one syllable.
    struct Cut {
        size_t size;
        const char* bytes;
    } cuts[] = {{1, ""}, {2, ""}, {3, "\xB0\xA1"}, {4, "\xB0\xA1"}, {5, "\xB0\xA1\xB3\xAA"}, {7, "\xB0\xA1\xB3\xAA\xB4\xD9"}};
    for (const Cut& c : cuts) {
        char buffer[8];
        std::memset(buffer, 'Q', sizeof(buffer));
        size_t n = GetEditFieldTextA(f, buffer, c.size);
        EXPECT_STREQ(buffer, c.bytes) << c.size;
        EXPECT_EQ(n, std::strlen(c.bytes));
    }
}

TEST_F(EditFieldTest, SelectMessagesCopyCutAndAPasswordFieldThatNeverGivesItsTextAway) {
    EditField* f = Make(kEditAutoHScroll);
    SetEditFieldText(f, u"abcdef");
    // An end of -1 means the end of the text, a start of -2 puts the caret there, and 10000 is cut
    // back to the length of 6. Reversed ends, as in 4 and 1, are sorted.
    struct Case {
        intptr_t start, end;
        size_t a, b;
    } cases[] = {{0, -1, 0, 6}, {-2, -1, 6, 6}, {10000, -1, 6, 6}, {4, 1, 1, 4}, {2, 2, 2, 2}};
    for (const Case& c : cases) {
        Select(f, c.start, c.end);
        EXPECT_EQ(Sel(f), std::make_pair(c.a, c.b)) << c.start << "," << c.end;
    }
    Select(f, 1, 4);
    // A start of -1 keeps the caret, which the selection from 1 to 4 left at 4, and ignores the
    // end given.
    Select(f, -1, 0);  // drops the selection where the caret is
    EXPECT_EQ(Sel(f), std::make_pair(size_t(4), size_t(4)));

    Select(f, 1, 3);
    Type(f, u"\x03");  // copy
    std::u16string clip;
    ASSERT_TRUE(GetClipboardText(&clip));
    EXPECT_EQ(clip, u"bc");
    Select(f, 3, 5);
    Type(f, u"\x18");  // cut
    EXPECT_EQ(GetEditFieldText(f), u"abcf");
    ASSERT_TRUE(GetClipboardText(&clip));
    EXPECT_EQ(clip, u"de");

    EditField* p = Make(kEditPassword | kEditAutoHScroll);
    Type(p, u"s3cret");
    EXPECT_EQ(GetEditFieldText(p), u"s3cret");
    Select(p, 0, -1);
    // A known value in the clipboard shows whether the copy or the cut below wrote to it; the cut
    // must also leave the field's text in place.
    SetClipboardText(u"untouched");
    Type(p, u"\x03");
    Type(p, u"\x18");
    ASSERT_TRUE(GetClipboardText(&clip));
    EXPECT_EQ(clip, u"untouched");
    EXPECT_EQ(GetEditFieldText(p), u"s3cret");

    // The picture of a password field is the same for any text of that length, and shows no letter.
    auto paint = [&](EditField* field) {
        TextDC* dc = CreateTextDC();
        // The same size as Make's default field, so the captured bytes cover the whole field.
        SetTextDCBitmap(dc, 200, 20);
        SendEditFieldMessage(field, MSG_ERASEBKGND, reinterpret_cast<uintptr_t>(dc), 0);
        SendEditFieldMessage(field, MSG_PAINT, reinterpret_cast<uintptr_t>(dc), 0);
        // Copies the pixels out before the context that holds them is deleted.
        std::vector<uint8_t> px(TextDCPixels(dc), TextDCPixels(dc) + TextDCStride(dc) * 20);
        DeleteTextDC(dc);
        return px;
    };
    Select(p, -2, -1);
    std::vector<uint8_t> masked = paint(p);
    // Six characters, like the text before it, since the masked picture still depends on the
    // length.
    SetEditFieldText(p, u"zq9xw!");
    EXPECT_EQ(paint(p), masked);
    EditField* stars = Make(kEditAutoHScroll);
    // A plain field with six asterisks must give the same picture, which fixes the asterisk as the
    // masking character.
    SetEditFieldText(stars, u"******");
    EXPECT_EQ(paint(stars), masked);
    EditField* plain = Make(kEditAutoHScroll);
    SetEditFieldText(plain, u"zq9xw!");
    // Shows that the comparison can tell texts apart; without it, a field that painted nothing
    // would pass the checks above.
    EXPECT_NE(paint(plain), masked);
}

TEST_F(EditFieldTest, PaintsInTheAnsweredColoursWithSelectionAndUnderlinedComposition) {
    EditField* f = Make(kEditAutoHScroll, 120, 20);
    SetEditFieldText(f, u"WWWW");
    TextDC* dc = CreateTextDC();
    ASSERT_TRUE(SetTextDCBitmap(dc, 120, 20));
    // Reads the first of the three bytes of a pixel. It is compared with the top byte of the
    // highlight colour, which is why that constant is shifted by 16.
    auto blue = [&](int x, int y) { return TextDCPixels(dc)[y * TextDCStride(dc) + x * 3]; };
    auto paint = [&] {
        SendEditFieldMessage(f, MSG_ERASEBKGND, reinterpret_cast<uintptr_t>(dc), 0);
        SendEditFieldMessage(f, MSG_PAINT, reinterpret_cast<uintptr_t>(dc), 0);
    };
    auto count = [&](int x0, int x1, uint8_t value) {
        // Counts matching pixels over the full height of 20 rows, between columns x0 and x1 with
        // x1 left out.
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = x0; x < x1; ++x) n += blue(x, y) == value;
        return n;
    };
    // The measured widths split the field into selected text, unselected text and empty space. The
    // ink checks use low minimums because the exact count depends on the glyphs.
    const int w2 = Width(u"WW"), w4 = Width(u"WWWW");
    paint();
    EXPECT_GT(count(0, w4, 255), 20);          // white ink
    EXPECT_EQ(count(w4, 120, 255), 0);          // black beyond the text
    EXPECT_EQ(count(0, 120, 0xD7), 0);          // nothing selected

    // The focus has to be set before painting, since the highlight is drawn only in the focused
    // field, as the repaint without focus confirms.
    SetFocusEditField(f);
    Select(f, 0, 2);
    paint();
    EXPECT_GT(count(0, w2, kEditHighlightColour >> 16), 30) << "the selection's own colour";
    EXPECT_EQ(count(w2, 120, kEditHighlightColour >> 16), 0);
    EXPECT_GT(count(0, w2, 255), 10) << "selected ink stays white";
    SetFocusEditField(nullptr);
    paint();
    EXPECT_EQ(count(0, 120, kEditHighlightColour >> 16), 0) << "no selection shown without the focus";

    // Unanswered, the field paints black on white.
    SetWindowProc(nullptr);
    paint();
    // The empty area right of the text is now white, and the dark pixels are inside the text's
    // width.
    EXPECT_GT(count(w4, 120, 255), 100);
    EXPECT_GT(count(0, w4, 0), 20);
    SetWindowProc(WhiteOnBlack);

    // A composition shows at the caret, underlined, without entering the text.
    Select(f, -2, -1);
    SetFocusEditField(f);
    OnImeTextEditing("\xED\x95\x9C");  // UTF-8 of U+D55C
    // The composition arrives as queued messages, so the field shows it only after they have been
    // dispatched.
    DispatchMessagesForTest();
    EXPECT_EQ(GetEditFieldText(f), u"WWWW");
    int cx = 0, cy = 0;
    GetEditFieldCaretPos(f, &cx, &cy);
    // The caret stands behind the composed syllable although that syllable is not yet part of the
    // text.
    EXPECT_EQ(cx, Width(u"WWWW\uD55C"));
    paint();
    int underline = 0;
    TextSize line{0, 0};
    TextDC* m = CreateTextDC();
    SelectTextFont(m, m_pFont);
    // Measuring an empty string still gives the line height, from which the underline's row is
    // found.
    GetTextExtentPoint32W(m, u"", 0, &line);
    DeleteTextDC(m);
    // The underline lies in the last pixel row of the line and must be unbroken: each column
    // between the end of the text and the end of the syllable has to be white.
    for (int x = w4; x < Width(u"WWWW\uD55C"); ++x) underline += blue(x, line.cy - 1) == 255;
    EXPECT_EQ(underline, Width(u"WWWW\uD55C") - w4);
    DeleteTextDC(dc);
}

TEST_F(EditFieldTest, MultiLineWrapsCountsScrollsAndMovesByLines) {
    const int lineH = [&] {
        TextDC* m = CreateTextDC();
        SelectTextFont(m, m_pFont);
        TextSize s{0, 0};
        GetTextExtentPoint32W(m, u"", 0, &s);
        DeleteTextDC(m);
        return s.cy;
    }();
    // Two words wide and three lines high, so that wrapping and page size follow from the font's
    // measurements.
    EditField* f = Make(kEditMultiline | kEditAutoVScroll | kEditVScroll, Width(u"word word"), lineH * 3);
    SetEditFieldText(f, u"word word word word\r\nnext");
    EXPECT_EQ(SendEditFieldMessage(f, EM_GETLINECOUNT, 0, 0), 3);  // "word word " twice, then "next"
    SetEditFieldText(f, u"one two three four five six seven eight nine ten eleven twelve");
    const intptr_t lines = SendEditFieldMessage(f, EM_GETLINECOUNT, 0, 0);
    // With three lines shown, the last possible first line is lines - 3; more than 4 lines leave
    // room for the steps up and down below.
    ASSERT_GT(lines, 4);
    // Each row scrolls on from where the one before stopped, and first is the top line expected
    // afterwards. A page is the three shown lines, so paging down from 1 gives 4.
    struct Scroll {
        uint32_t message;
        uintptr_t w;
        intptr_t l;
        int first;
    } scrolls[] = {
        {EM_SCROLL, SB_LINEDOWN, 0, 1},
        {EM_SCROLL, SB_PAGEDOWN, 0, 4},
        {EM_SCROLL, SB_PAGEDOWN, 0, static_cast<int>(lines) - 3},  // the last line stays at the bottom
        {EM_SCROLL, SB_LINEUP, 0, static_cast<int>(lines) - 4},
        {EM_LINESCROLL, 0, -10000, 0},
        {EM_LINESCROLL, 0, 2, 2},
    };
    for (const Scroll& s : scrolls) {
        SendEditFieldMessage(f, s.message, s.w, s.l);
        // Caps the expectation at the last full page: with 6 lines the top line cannot pass 3,
        // even where the table says 4.
        EXPECT_EQ(GetEditFieldFirstLine(f), std::min(s.first, static_cast<int>(lines) - 3));
        // Scrolling the text takes the bar along; the step after the loop shows that moving the
        // bar does not take the text along.
        EXPECT_EQ(GetEditFieldScrollPos(f), GetEditFieldFirstLine(f));
    }
    SetEditFieldScrollPos(f, 0);  // the bar alone: the text stays
    EXPECT_EQ(GetEditFieldFirstLine(f), 2);

    // The caret on the third line from the top, drawn one line below the first shown one.
    SendEditFieldMessage(f, EM_LINESCROLL, 0, -10000);
    Select(f, 0, 0);
    Key(f, VK_DOWN);
    Key(f, VK_DOWN);
    int x = -1, y = -1;
    GetEditFieldCaretPos(f, &x, &y);
    EXPECT_EQ(x, 0);
    // The caret position is measured from the top of the shown area, not of the whole text.
    EXPECT_EQ(y, 2 * lineH);
    Key(f, VK_DOWN);  // past the shown lines: the text scrolls with the caret
    GetEditFieldCaretPos(f, &x, &y);
    EXPECT_EQ(GetEditFieldFirstLine(f), 1);
    EXPECT_EQ(y, 2 * lineH);

    // Enter breaks the line, and Backspace takes the break back whole.
    SetEditFieldText(f, u"ab");
    Select(f, 1, 1);
    Type(f, u"\r");
    // Enter is typed as one character but stored as two units, so a single Backspace has to remove
    // both.
    EXPECT_EQ(GetEditFieldText(f), u"a\r\nb");
    Type(f, u"\b");
    EXPECT_EQ(GetEditFieldText(f), u"ab");
}

TEST_F(EditFieldTest, KeyboardMessagesGoToTheFocusedFieldAndPostedOnesDieWithIt) {
    SetWindowProc(Recording);
    s_MainMessages.clear();
    EditField* f = Make(kEditAutoHScroll);
    // Posted with no field in focus, so it must end up at the main window procedure.
    PostMessage(MSG_CHAR, 'a', 1);
    DispatchMessagesForTest();
    EXPECT_EQ(GetEditFieldText(f), u"");
    EXPECT_EQ(s_MainMessages, std::vector<uint32_t>{MSG_CHAR});

    // Returns the field that had the focus before, here none.
    EXPECT_EQ(SetFocusEditField(f), nullptr);
    EXPECT_EQ(GetFocusEditField(), f);
    s_MainMessages.clear();
    PostMessage(MSG_CHAR, 'b', 1);
    PostMessage(MSG_KEYDOWN, VK_LEFT, 1);
    PostMessage(MSG_CHAR, 'c', 1);
    PostMessage(MSG_MOUSEMOVE, 0, 0);
    DispatchMessagesForTest();
    // The left arrow between the two letters moves the caret in front of b, so c goes in before
    // it. This also proves that posted messages keep their order.
    EXPECT_EQ(GetEditFieldText(f), u"cb");
    // Mouse messages do not follow the keyboard focus.
    EXPECT_EQ(s_MainMessages, std::vector<uint32_t>{MSG_MOUSEMOVE});

    // A message posted to a field is delivered to it; once the field is gone, dropped.
    PostMessageTo(f, EM_SETSEL, 0, -1);
    DispatchMessagesForTest();
    EXPECT_EQ(Sel(f), std::make_pair(size_t(0), size_t(2)));
    // Left in the queue on purpose: the field is destroyed before the queue is dispatched.
    PostMessageTo(f, EM_SETSEL, 1, 1);
    DestroyEditField(f);
    // Keeps TearDown from destroying the same field a second time.
    m_Fields.clear();
    EXPECT_EQ(GetFocusEditField(), nullptr);
    EXPECT_FALSE(IsEditField(f));
    s_MainMessages.clear();
    DispatchMessagesForTest();
    // The message for the destroyed field must not fall through to the main window either.
    EXPECT_TRUE(s_MainMessages.empty());
}

// A procedure in front of the field's own, as the text boxes put there.
intptr_t Uppercase(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // The field's user data holds the procedure that was replaced, so it must be set before the
    // field gets its next message.
    auto previous = reinterpret_cast<EditFieldProc>(GetEditFieldUserData(field));
    // Lower and upper case letters lie 32 apart in ASCII: q is 113 and becomes 81, which is Q.
    // Everything else goes on unchanged.
    if (message == MSG_CHAR && wParam >= 'a' && wParam <= 'z') wParam -= 32;
    return CallEditFieldProc(previous, field, message, wParam, lParam);
}

TEST_F(EditFieldTest, AProcedureInFrontSeesEveryMessageFirst) {
    EditField* f = Make(kEditAutoHScroll);
    EditFieldProc previous = SetEditFieldProc(f, Uppercase);
    EXPECT_EQ(previous, DefEditFieldProc);
    SetEditFieldUserData(f, reinterpret_cast<void*>(previous));
    SetFocusEditField(f);
    PostMessage(MSG_CHAR, 'q', 1);
    DispatchMessagesForTest();
    // One letter comes through the queue and the other is sent directly; both must pass the
    // procedure in front.
    Type(f, u"r");
    EXPECT_EQ(GetEditFieldText(f), u"QR");
}

// Follows Hangul input from SDL events to the field: editing events change only the composition,
// and the committed text then arrives as characters. Afterwards the same commit is repeated
// without a focused field.
TEST(EditFieldIme, TextEditingEventsComposeAndTheCommitArrivesAsTypedText) {
    SKIP_WITHOUT_DISPLAY();
    // Keeps Mesa's software renderer from starting worker threads; it has to be set before the
    // window creates its GL context.
    setenv("LP_NUM_THREADS", "0", 1);
    ResetMessageQueue();
    ResetImeComposition();
    ScopedGlWindow window(160, 120);
    ASSERT_TRUE(window.Ok()) << window.Error();
    Font* font = CreateFont("Gulim", 12, false);
    ASSERT_NE(font, nullptr);
    EditField* f = CreateEditField(kEditAutoHScroll, 0, 0, 150, 20);
    SendEditFieldMessage(f, MSG_SETFONT, reinterpret_cast<uintptr_t>(font), 1);
    SetEditFieldText(f, u"ab");
    SendEditFieldMessage(f, EM_SETSEL, static_cast<uintptr_t>(-2), -1);
    SetFocusEditField(f);

    std::vector<uint32_t> seen;
    auto pump = [&] {
        SDL_PumpEvents();
        Message m;
        while (PeekMessage(&m, true)) {
            // Notes only keyboard and input method messages, so that other window traffic cannot
            // upset the exact lists compared below, but dispatches all of them.
            if (IsKeyboardMessage(m.message)) seen.push_back(m.message);
            DispatchMessage(m);
        }
    };
    auto editing = [](const char* text) {
        SDL_Event e = {};
        e.type = SDL_TEXTEDITING;
        // The event names the main window, as one from the real input method would.
        e.edit.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(NativeMainWindow()));
        std::snprintf(e.edit.text, sizeof(e.edit.text), "%s", text);
        SDL_PushEvent(&e);
    };
    // Drains what creating the window and setting the focus left in the queue, so that the
    // recording starts clean.
    pump();
    seen.clear();
    editing("\xE3\x85\x8E");  // ㅎ
    editing("\xED\x95\x98");  // 하
    pump();
    EXPECT_TRUE(IsImeComposing());
    EXPECT_EQ(GetImeCompositionString(), u"\uD558");
    EXPECT_EQ(GetEditFieldText(f), u"ab");
    // The start is announced once, while each of the two editing events brings its own composition
    // message.
    EXPECT_EQ(seen, (std::vector<uint32_t>{MSG_IME_STARTCOMPOSITION, MSG_IME_COMPOSITION, MSG_IME_COMPOSITION}));
    seen.clear();
    SDL_Event commit = {};
    commit.type = SDL_TEXTINPUT;
    commit.text.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(NativeMainWindow()));
    std::snprintf(commit.text.text, sizeof(commit.text.text), "%s", "\xED\x95\x9C");  // 한
    SDL_PushEvent(&commit);
    pump();
    EXPECT_FALSE(IsImeComposing());
    // The composition must end before the character arrives, or the field would show the syllable
    // twice for a moment.
    EXPECT_EQ(seen, (std::vector<uint32_t>{MSG_IME_ENDCOMPOSITION, MSG_CHAR}));
    EXPECT_EQ(GetEditFieldText(f), u"ab\uD55C");  // UTF-16 to a focused field, not 949 bytes

    // Without a focused field typed Hangul reaches the main window as code page 949 bytes.
    SetFocusEditField(nullptr);
    seen.clear();
    SDL_PushEvent(&commit);
    SDL_PumpEvents();
    Message m;
    std::vector<uintptr_t> bytes;
    // Only reads the messages without dispatching them, since the bytes in wParam are what is
    // checked.
    while (PeekMessage(&m, true))
        if (m.message == MSG_CHAR) bytes.push_back(m.wParam);
    // The syllable U+D55C is the two bytes C7 D1 in code page 949, and each byte comes as a
    // character message of its own.
    EXPECT_EQ(bytes, (std::vector<uintptr_t>{0xC7, 0xD1}));

    // The clipboard goes through the window system now.
    ASSERT_TRUE(SetClipboardText(u"\uD55C\uAE00 12"));
    std::u16string clip;
    ASSERT_TRUE(GetClipboardText(&clip));
    EXPECT_EQ(clip, u"\uD55C\uAE00 12");
    // Without the fixture the test cleans up itself, the field before the font it uses.
    DestroyEditField(f);
    DeleteFont(font);
}

}  // namespace
