// The classic text and drawing helpers: the half-open mouse box, cutting at whole characters, word wrap
// by pixel width, packed colours and the check mark.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/classic/classic_fixture.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_text_helpers.h"

using namespace classic_test;

TEST(ClassicHelpers, MouseBoxIsHalfOpenInBothModes) {
    struct Case {
        int mx, my, mode, inside;
    } cases[] = {
        {10, 20, 1, 1}, {59, 49, 1, 1}, {60, 30, 1, 0}, {30, 50, 1, 0}, {9, 30, 1, 0}, {30, 19, 1, 0},
        {10, -10, 2, 1}, {30, 19, 2, 1}, {30, 20, 2, 0}, {30, -11, 2, 0}, {60, 0, 2, 0},
    };
    for (const Case& c : cases) {
        g_iMouseX = c.mx;
        g_iMouseY = c.my;
        EXPECT_EQ(IsMouseInBox(10, 20, 50, 30, c.mode), c.inside) << c.mx << "," << c.my << " mode " << c.mode;
    }
    g_iMouseX = g_iMouseY = 0;
}

TEST(ClassicHelpers, CutTextAtBytesNeverSplitsADoubleByteCharacter) {
    struct Case {
        const char* text;
        int maxBytes;
        const char* head;
        const char* tail;
    } cases[] = {
        {"abcd\xB0\xA1xy", 5, "abcd", "\xB0\xA1xy"},  // the 5th byte leads a character: kept whole for the tail
        {"abcd\xB0\xA1xy", 6, "abcd\xB0\xA1", "xy"},
        {"\xB0\xA1\xB3\xAA", 3, "\xB0\xA1", "\xB3\xAA"},
        {"short", 10, "short", ""},
        {"ab\xB0", 3, "ab\xB0", ""},  // a lead byte before the terminator counts alone
        {"abc", 0, "", "abc"},
    };
    for (const Case& c : cases) {
        char head[16], tail[16];
        std::memset(head, 'Q', sizeof(head));
        std::memset(tail, 'Q', sizeof(tail));
        CutTextAtBytes(c.text, head, tail, c.maxBytes);
        EXPECT_STREQ(head, c.head) << c.text << " " << c.maxBytes;
        EXPECT_STREQ(tail, c.tail) << c.text << " " << c.maxBytes;
    }
    char head[8] = "keep", tail[8] = "keep";
    CutTextAtBytes("", head, tail, 3);
    CutTextAtBytes(nullptr, head, tail, 3);
    EXPECT_STREQ(head, "keep");
    EXPECT_STREQ(tail, "keep");
}

TEST(ClassicHelpers, PackedColoursHaveRedInTheLowByte) {
    const uint32_t c = MakeColorARGB(0x44, 0x11, 0x22, 0x33);
    EXPECT_EQ(c, 0x44332211u);
    EXPECT_EQ(MakeColorRGBA(0x11, 0x22, 0x33, 0x44), c);
    EXPECT_EQ(ColorRed(c), 0x11);
    EXPECT_EQ(ColorGreen(c), 0x22);
    EXPECT_EQ(ColorBlue(c), 0x33);
    EXPECT_EQ(ColorAlpha(c), 0x44);
    EXPECT_EQ(MakeColorARGB(0x1FF, -1, 0x100, 0), 0xFF0000FFu);  // the low byte of each
}

namespace {

int TextWidth(const std::string& s) {
    platform::TextSize size{0, 0};
    GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), s.c_str(), 0, &size);
    return size.cx;
}

std::vector<std::string> Wrap(const char* text, int width, int maxLines, int lineSize, int indent, int* count) {
    std::vector<char> buffer(static_cast<size_t>(maxLines * lineSize), 'Q');
    *count = WrapTextByWidth(text, buffer.data(), width, maxLines, lineSize, indent);
    std::vector<std::string> lines;
    for (int i = 0; i < *count; ++i) lines.emplace_back(&buffer[static_cast<size_t>(i * lineSize)]);
    return lines;
}

}  // namespace

TEST_F(ClassicTest, WrapTextBreaksAtBlanksByPixelWidthAndKeepsWholeCharacters) {
    int n = -1;
    char untouched[4] = "abc";
    EXPECT_EQ(WrapTextByWidth("", untouched, 100, 1, 4, 0), 0);
    EXPECT_STREQ(untouched, "abc");
    EXPECT_EQ(WrapTextByWidth("text", untouched, 100, 1, 4, -1), 0);
    EXPECT_EQ(WrapTextByWidth(nullptr, untouched, 100, 1, 4, 0), 0);

    EXPECT_EQ(Wrap("fits", 200, 4, 32, 0, &n), std::vector<std::string>{"fits"});
    EXPECT_EQ(n, 1);

    // The limit is width - 5 pixels; a blank where the line breaks stays at its end.
    const int width = TextWidth("alpha beta") + 5 + 1;
    std::vector<std::string> lines = Wrap("alpha beta gamma delta", width, 8, 64, 0, &n);
    ASSERT_GE(n, 2);
    EXPECT_EQ(lines[0], "alpha beta ");
    EXPECT_EQ(lines[1].rfind("gamma", 0), 0u);
    for (const std::string& l : lines) EXPECT_LT(TextWidth(l.substr(0, l.find_last_not_of(' ') + 1)), width - 5);

    // A word longer than the line breaks at the character that crossed the limit, which stays.
    lines = Wrap("abcdefghijklmnopqrstuvwxyz", TextWidth("abcdefgh") + 5, 8, 64, 0, &n);
    ASSERT_GE(n, 3);
    EXPECT_EQ(lines[0], "abcdefgh");
    std::string joined;
    for (const std::string& l : lines) joined += l;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");

    // maxLines reached: the rest is dropped.
    lines = Wrap("abcdefghijklmnopqrstuvwxyz", TextWidth("abcd") + 5, 2, 64, 0, &n);
    EXPECT_EQ(n, 2);

    // An indent makes the first line narrower.
    std::vector<std::string> plain = Wrap("aaaa aaaa aaaa aaaa aaaa aaaa", 120, 8, 64, 0, &n);
    std::vector<std::string> indented = Wrap("aaaa aaaa aaaa aaaa aaaa aaaa", 120, 8, 64, 40, &n);
    EXPECT_LT(indented[0].size(), plain[0].size());

    // The byte size of a line holds too, and a double-byte character is never cut in two.
    lines = Wrap("\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3", 600, 8, 6, 0, &n);  // 4 syllables of 2 bytes, lines of 5 bytes
    ASSERT_EQ(n, 2);
    EXPECT_EQ(lines[0], "\xB0\xA1\xB3\xAA");
    EXPECT_EQ(lines[1], "\xB4\xD9\xB6\xF3");
}

TEST_F(ClassicTest, CheckMarkDrawsTheOutlineAndTheTickOnlyWhenTicked) {
    glrec::Clear();
    RenderCheckBoxMark(10, 10, 0);
    EXPECT_EQ(glrec::Count("Begin"), 4);  // four edges
    EXPECT_EQ(glrec::Named("Color4ub").front().args, (std::vector<double>{146, 134, 121, 255}));
    glrec::Clear();
    RenderCheckBoxMark(10, 10, 1);
    EXPECT_EQ(glrec::Count("Begin"), 5);
    glrec::Clear();
    RenderBorderBox(10, 10, 50, 30, 1);
    EXPECT_EQ(glrec::Count("Begin"), 5);  // the fill and four edges
    glrec::Clear();
    RenderBorderBox(10, 10, 50, 30, 0);
    EXPECT_EQ(glrec::Count("Begin"), 4);
}
