// Language codes, UTF-8 validation, conversions, line breaks and full-width folding.
#include <gtest/gtest.h>

#include "core/language_helper.h"
#include "platform/fonts.h"

// Checks how CLanguageHelper picks a language and code page, validates UTF-8, converts between
// bytes and UTF-16, breaks lines, folds full-width characters and measures text. GetLanguageHelper
// returns the helper while it lives and null before and after, so the lifetimes here are scoped on
// purpose. The conversion test reuses its output strings from step to step, so its order matters.
// The drawing test needs a font selected into the text DC before measuring, and a bitmap set
// before drawing.
TEST(LanguageHelper, CodesAndInstanceLifetime) {
    EXPECT_EQ(GetLanguageHelper(), nullptr);
    struct Case {
        const char* code;
        int language, codePage;
    } cases[] = {{"eng", 0, 949}, {"Eng", 0, 949}, {"ENG", 0, 949}, {"por", 1, 949},
                 {"Spn", 2, 949}, {"rus", 3, 1251}, {"XYZ", 0, 949}, {nullptr, 0, 949}};
    for (const Case& c : cases) {
        // The helper lives for one pass, so it is gone before the next is built and null is back
        // after the loop.
        CLanguageHelper helper(c.code);
        EXPECT_EQ(GetLanguageHelper(), &helper);
        EXPECT_EQ(helper.GetLanguage(), c.language) << (c.code ? c.code : "null");
        EXPECT_EQ(helper.GetCodePage(), c.codePage);
        EXPECT_EQ(helper.GetBytesPerChar(), 2);
    }
    EXPECT_EQ(GetLanguageHelper(), nullptr);
}

TEST(LanguageHelper, IsValidUtf8) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {nullptr, true}, {"", true}, {"plain", true}, {"\xC3", false}, {"\xC3\xA9", true}, {"\x80", false},
        {"\xF4\x90\x80\x80", true}, {"\xE2\x82", false}, {"\xE2\x82\xAC", true}, {"\xF8\x80\x80\x80\x80", false},
        {"\xC7\xD1\xB1\xDB", false},  // Hangul in 949 is not UTF-8
    };
    // Byte structure is checked, not the code point's range: F4 90 80 80 would be U+110000, past
    // Unicode's end, yet passes.
    for (const Case& c : cases) EXPECT_EQ(CLanguageHelper::IsValidUtf8(c.text), c.valid);
}

TEST(LanguageHelper, Conversions) {
    CLanguageHelper helper("Eng");
    std::u16string wide = u"stale";
    // The output starts non-empty, so a string left untouched would show: null input returns 0 and
    // clears it.
    EXPECT_EQ(helper.ToWide(wide, nullptr), 0);
    EXPECT_TRUE(wide.empty());
    EXPECT_EQ(helper.ToWide(wide, "Hello"), 5);
    EXPECT_EQ(wide, u"Hello");
    EXPECT_EQ(helper.ToWide(wide, "\xC7\xD1\xB1\xDB"), 2);  // not UTF-8: read in 949, as the game's texts are
    EXPECT_EQ(wide, u"\uD55C\uAE00");
    EXPECT_EQ(helper.ToWide(wide, "caf\xE9"), 0);  // a lead byte without its trail byte does not convert
    EXPECT_TRUE(wide.empty());
    // In 949 these two bytes would be one double-byte character, so the count of 2 shows that 1251
    // was used.
    EXPECT_EQ(CLanguageHelper("rus").ToWide(wide, "\xC4\xE0"), 2);  // Russian texts stay in 1251
    EXPECT_EQ(wide, u"\u0414\u0430");
    EXPECT_EQ(helper.ToWide(wide, "\xED\x95\x9C\xEA\xB8\x80"), 2);  // UTF-8 Hangul
    EXPECT_EQ(wide, u"\uD55C\uAE00");

    std::string narrow;
    // The input is the Hangul pair left by the last ToWide call: two bytes a syllable here, three
    // in UTF-8 below.
    EXPECT_EQ(helper.ToMultiByte(narrow, wide.c_str(), 0), 4);  // system code page 949
    EXPECT_EQ(narrow, "\xC7\xD1\xB1\xDB");
    EXPECT_EQ(helper.ToMultiByte(narrow, wide.c_str(), 65001), 6);
    EXPECT_EQ(helper.ToMultiByte(narrow, wide.c_str(), 1252), 0);  // no such characters in 1252
    EXPECT_TRUE(narrow.empty());
    EXPECT_EQ(helper.ToMultiByte(narrow, u"", 0), 0);

    helper.ConvertText(narrow, "\xED\x95\x9C\xEA\xB8\x80");  // UTF-8 leaves as the system code page
    EXPECT_EQ(narrow, "\xC7\xD1\xB1\xDB");
    helper.ConvertText(narrow, "\xC7\xD1\xB1\xDB");  // 949 leaves as UTF-8
    EXPECT_EQ(narrow, "\xED\x95\x9C\xEA\xB8\x80");
}

TEST(LanguageHelper, FindLineBreakAndHalfWidth) {
    struct Case {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"abcdef", 3}, {u"ab cdef gh", 7}, {u"a bcdefgh", 1}, {u"abcd efgh", 4}, {u"abcdefg h", 7},
        {u"ab cd", 2}, {u"", 0}, {u"a bc d", 4},
    };
    // The break is the space nearest the middle, or the middle itself without one: "ab cdef gh"
    // has middle 5 and spaces at 2 and 7, so 7 wins.
    for (const Case& c : cases) EXPECT_EQ(CLanguageHelper::FindLineBreak(c.text), c.expected);

    // Folding subtracts 0xFEE0: 0xFF21 becomes 0x41. The wide space 0x3000 lies outside that block
    // and needs its own case.
    EXPECT_EQ(CLanguageHelper::ToHalfWidth(0xFF21), u'A');
    EXPECT_EQ(CLanguageHelper::ToHalfWidth(0xFF01), u'!');
    EXPECT_EQ(CLanguageHelper::ToHalfWidth(0xFF5A), u'z');
    EXPECT_EQ(CLanguageHelper::ToHalfWidth(0x3000), u' ');
    EXPECT_EQ(CLanguageHelper::ToHalfWidth(0xFF5E), 0xFF5E);
    EXPECT_EQ(CLanguageHelper::ToHalfWidth(u'q'), u'q');
}

TEST(LanguageHelper, MeasuresAndDrawsTheWholeConvertedText) {
    CLanguageHelper helper("Eng");
    platform::Font* font = platform::CreateFont("Gulim", 14, false);
    ASSERT_NE(font, nullptr);
    platform::TextDC* dc = platform::CreateTextDC();
    platform::SelectTextFont(dc, font);
    const char* text = "\xED\x95\x9C\xEA\xB8\x80 ok";  // 2 Hangul syllables in UTF-8, then " ok"
    platform::TextSize whole, viaWide, cut;
    ASSERT_TRUE(platform::GetTextExtentPoint32W(dc, u"\uD55C\uAE00 ok", 5, &whole));
    ASSERT_TRUE(helper.GetTextExtentW(dc, u"\uD55C\uAE00 ok", 5, &viaWide));
    ASSERT_TRUE(helper.GetTextExtent(dc, text, 2, &cut));  // the byte count is not used
    EXPECT_EQ(viaWide.cx, whole.cx);
    EXPECT_EQ(cut.cx, whole.cx);
    EXPECT_EQ(cut.cy, whole.cy);
    ASSERT_TRUE(platform::SetTextDCBitmap(dc, 64, 24));
    platform::SetTextDCTextColor(dc, 0xFFFFFF);
    platform::SetTextDCBkMode(dc, platform::kBkModeTransparent);
    EXPECT_TRUE(helper.TextOut(dc, 0, 0, text, 1));
    int ink = 0;
    for (int i = 0; i < platform::TextDCStride(dc) * 24; ++i) ink += platform::TextDCPixels(dc)[i] != 0;
    EXPECT_GT(ink, 30);
    // The font is still selected into the DC, so the DC goes first.
    platform::DeleteTextDC(dc);
    platform::DeleteFont(font);
}
