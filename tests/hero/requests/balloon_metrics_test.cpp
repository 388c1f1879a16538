// Speech balloon metrics and colours, the composition window's place, and the charge release test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "hero/skills/charge_release.h"
#include "hero/requests/balloon_metrics.h"
#include "hero/chat/speech_balloons.h"
#include "platform/fonts.h"
#include "platform/ime.h"
#include "platform/text_dc.h"
#include "support/text_recorder.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/ui_render_text.h"

namespace {

// Checks balloon measuring, balloon colours, the composition window and the charge test against
// fixed cases. The fixture puts known fonts, a 640 x 480 window, a screen rate of 1 and a known
// text 1104 into the globals that measuring reads, and TearDown puts the earlier values back. Its
// tests fill balloon_, call MeasureSpeechBalloon, and compare the width and height left there with
// the same texts measured independently through dc_. The plain tests after it have no fixture, so
// those that change input or window globals save and restore them in their own bodies.
class BalloonMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        // Filled before anything can fail: gtest runs TearDown even when an ASSERT ends SetUp
        // early, and it must find the real values to put back.
        saved_ = {g_iWindowWidth, g_iWindowHeight, g_fScreenRateX, g_fScreenRateY, g_hFontNormal, g_hFontBold,
                  g_iFontBaseSize};
        normal_ = platform::CreateFont("Gulim", 12, false);
        // A larger size, so a bold measurement shows in the width whatever face the fallback finds.
        bold_ = platform::CreateFont("Gulim", 16, true);
        ASSERT_NE(normal_, nullptr);
        g_hFontNormal = normal_;
        g_hFontBold = bold_;
        g_iWindowWidth = 640;
        g_iWindowHeight = 480;
        // At a rate of 1 a pixel equals an interface unit, so expected widths can come straight
        // from Width.
        g_fScreenRateX = g_fScreenRateY = 1.0f;
        g_iFontBaseSize = 14;
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        dc_ = platform::CreateTextDC();
        // Leaves the texts empty, the line lives at 0 and no owner, so a test sets just the parts
        // it is about.
        std::memset(&balloon_, 0, sizeof balloon_);
        // Whether the entry existed is kept apart from its text, so TearDown does not leave an
        // empty entry where there was none.
        had1104_ = g_TextTable.Entries().count(1104) != 0;
        if (had1104_) saved1104_ = g_TextTable.Get(1104);
        g_TextTable.RemoveText(1104);
        g_TextTable.AddText(1104, " (shop)");
        owner_ = CHARACTER{};
    }
    void TearDown() override {
        g_TextTable.RemoveText(1104);
        if (had1104_) g_TextTable.AddText(1104, saved1104_.c_str());
        CUIRenderText::GetInstance()->Release();
        platform::DeleteTextDC(dc_);
        g_iWindowWidth = saved_.width;
        g_iWindowHeight = saved_.height;
        g_fScreenRateX = saved_.rateX;
        g_fScreenRateY = saved_.rateY;
        g_hFontNormal = saved_.normal;
        g_hFontBold = saved_.bold;
        g_iFontBaseSize = saved_.base;
        // The fonts go after the globals point at the saved ones again, so neither global is left
        // holding a deleted font.
        platform::DeleteFont(normal_);
        platform::DeleteFont(bold_);
    }
    // What the text-extent service gives for a text in a font.
    int Width(const char* text, platform::Font* font) {
        // The font stays selected in dc_ after the call, so code that measures on dc_ directly has
        // to select its own first.
        platform::SelectTextFont(dc_, font);
        platform::TextSize size{0, 0};
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(language_.GetTextExtent(dc_, text, static_cast<int>(std::strlen(text)), &size));
        return size.cx;
    }
    // SetUp fills this by position, so the order of the members must match the order of its
    // initialiser list.
    struct Saved {
        unsigned width, height;
        float rateX, rateY;
        platform::Font *normal, *bold;
        int base;
    } saved_{};
    CLanguageHelper language_{"ENG"};
    platform::Font* normal_ = nullptr;
    platform::Font* bold_ = nullptr;
    platform::TextDC* dc_ = nullptr;
    SpeechBalloon balloon_{};
    CHARACTER owner_{};
    bool had1104_ = false;
    std::string saved1104_;
};

TEST_F(BalloonMetrics, TheWidthTakesTheShownLinesAndTheHeightCountsEveryMeasuredRow) {
    std::strcpy(balloon_.name, "Orla");
    std::strcpy(balloon_.lines[0], "a newer line that is rather long");
    std::strcpy(balloon_.lines[1], "the oldest line of the balloon, longest of all here");
    std::strcpy(balloon_.labels[0], "Guild of the Reed");
    std::strcpy(balloon_.labels[1], "Rank");
    const int name = Width("Orla", normal_) + 3;
    const int line1 = Width(balloon_.lines[0], normal_);
    const int line2 = Width(balloon_.lines[1], normal_);
    const int label = Width(balloon_.labels[0], normal_);
    // The three checks demand strictly falling widths. With a tie, the cases below could not tell
    // which row had set the balloon's width.
    ASSERT_GT(line2, line1);
    ASSERT_GT(line1, label);
    ASSERT_GT(label, name);
    // Lives 5 and 5 show both lines, so the second sets the width; 5 and 0 drop it and the first
    // takes over; 0 and 0 leave the label as the widest.
    const struct {
        int life0, life1;
        int width;
    } cases[] = {{5, 5, line2}, {5, 0, line1}, {0, 0, label}};
    for (const auto& c : cases) {
        balloon_.lineLife[0] = c.life0;
        balloon_.lineLife[1] = c.life1;
        MeasureSpeechBalloon(&balloon_);
        EXPECT_EQ(balloon_.width, c.width) << c.life0 << c.life1;
        EXPECT_EQ(balloon_.height, 5 * 14);  // the expired rows are measured all the same
    }
    // Only the name and labels shown: the name counts with its 3 more.
    balloon_.labels[0][0] = 0;
    balloon_.labels[1][0] = 0;
    MeasureSpeechBalloon(&balloon_);
    // Both line lives are still 0 from the last case, so with the labels emptied the name is the
    // widest text left.
    EXPECT_EQ(balloon_.width, name);

    // On an 800 x 600 window the pixels become interface units, truncated.
    g_fScreenRateX = g_fScreenRateY = 1.25f;
    MeasureSpeechBalloon(&balloon_);
    // A name of 33 pixels, for example, gives 33 / 1.25 = 26.4 and is kept as 26. The five rows
    // give 70 / 1.25 = 56, although most of them are now empty or expired.
    EXPECT_EQ(balloon_.width, static_cast<int>(static_cast<float>(name) / 1.25f));
    EXPECT_EQ(balloon_.height, static_cast<int>(70 / 1.25f));
}

TEST_F(BalloonMetrics, AStaffNameIsMeasuredBoldAndAShopTitleAddsItsRow) {
    std::strcpy(balloon_.name, "Wide Staff Name");
    balloon_.owner = &owner_;
    // The values 8 and 32 bring the bold font and 16 does not, so a non-zero value alone is not
    // enough.
    const struct {
        uint8_t authority;
        bool bold;
    } cases[] = {{0, false}, {32, true}, {8, true}, {16, false}};
    for (const auto& c : cases) {
        owner_.ControlFlags = c.authority;
        MeasureSpeechBalloon(&balloon_);
        EXPECT_EQ(balloon_.width, Width(balloon_.name, c.bold ? bold_ : normal_) + 3) << int(c.authority);
        // The normal font is selected again afterwards.
        platform::TextSize size{0, 0};
        // Measured on the renderer's own context without selecting a font first, so the result
        // shows which font the call left there. 15 is the length of the name in bytes.
        language_.GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), balloon_.name, 15, &size);
        EXPECT_EQ(size.cx, Width(balloon_.name, normal_));
    }
    // If both fonts gave the same width, the loop above would pass whichever one was used.
    ASSERT_NE(Width("Wide Staff Name", bold_), Width("Wide Staff Name", normal_));

    owner_.ControlFlags = 0;
    // A one-letter name keeps the title the widest row.
    std::strcpy(balloon_.name, "O");
    std::strcpy(balloon_.shopTitle, "Bargains galore");
    MeasureSpeechBalloon(&balloon_);
    // Width returns no height, so the title is measured directly here; the last Width call left
    // the normal font selected.
    platform::SelectTextFont(dc_, bold_);
    platform::TextSize title{0, 0};
    language_.GetTextExtent(dc_, balloon_.shopTitle, 15, &title);
    // The title and the text of entry 1104 are measured separately in bold and added, without the
    // 3 that a name gets.
    EXPECT_EQ(balloon_.width, Width(balloon_.shopTitle, bold_) + Width(" (shop)", bold_));
    // The title's row adds its measured height, not the base size of 14 used for the other five.
    EXPECT_EQ(balloon_.height, 5 * 14 + title.cy);

    // A title that cannot be measured (no bold font) leaves the size of the rows.
    g_hFontBold = nullptr;
    // The title text is still set, yet it now adds neither width nor height. bold_ still holds the
    // font for TearDown to delete.
    MeasureSpeechBalloon(&balloon_);
    EXPECT_EQ(balloon_.width, Width("O", normal_) + 3);
    EXPECT_EQ(balloon_.height, 5 * 14);
}

TEST(BalloonColours, TypesZeroToFiveHaveTheirColourAndTheRestAreRed) {
    textrec::Install();
    // The type counts by its low 8 bits: 256 becomes 0 and takes that colour, while -1 becomes 255
    // and is red.
    const struct {
        int type;
        uint32_t colour;
    } cases[] = {{0, textrec::Rgba(150, 255, 240)}, {2, textrec::Rgba(140, 180, 255)}, {5, textrec::Rgba(255, 80, 30)},
                 {6, textrec::Rgba(255, 0, 0)},     {255, textrec::Rgba(255, 0, 0)},   {256, textrec::Rgba(150, 255, 240)},
                 {-1, textrec::Rgba(255, 0, 0)}};
    for (const auto& c : cases) {
        SetBalloonTextColor(c.type);
        EXPECT_EQ(CUIRenderText::GetInstance()->GetTextColor(), c.colour) << c.type;
    }
    CUIRenderText::GetInstance()->Release();
}

TEST(ImeHelpers, TheCompositionPointScalesToTheClientAndTheModeHelpersWaitForTheFlag) {
    const unsigned w = g_iWindowWidth, h = g_iWindowHeight;
    int savedX = 0, savedY = 0;
    platform::GetImeCompositionWindow(&savedX, &savedY);
    // Points are given on a 640 x 480 layout and scaled per axis: 320 * 800 / 640 = 400 and 50 *
    // 768 / 480 = 80. At 640 x 480 they pass unchanged.
    const struct {
        unsigned width, height;
        float x, y;
        int px, py;
    } cases[] = {{800, 600, 320, 240, 400, 300}, {1024, 768, 100, 50, 160, 80}, {640, 480, 639, 479, 639, 479}};
    for (const auto& c : cases) {
        g_iWindowWidth = c.width;
        g_iWindowHeight = c.height;
        SetImeCompositionWindow(c.x, c.y);
        int x = 0, y = 0;
        platform::GetImeCompositionWindow(&x, &y);
        EXPECT_EQ(x, c.px);
        EXPECT_EQ(y, c.py);
    }
    g_iWindowWidth = w;
    g_iWindowHeight = h;
    // The saved point is already in client pixels, so it goes back through the platform call,
    // which skips the scaling.
    platform::SetImeCompositionWindow(savedX, savedY);

    uint32_t conversion = 0, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    const uint32_t savedConversion = g_dwSavedIMEConversion, savedSentence = g_dwSavedIMESentence;
    // Two different non-zero values, so that a cleared mode and a swapped pair would both show.
    platform::SetImeConversionStatus(1, 2);
    // The test ends by setting this flag to 1 and not to a saved value, so it must start at 1.
    ASSERT_EQ(g_bUseTextInputBoxes, 1);
    EXPECT_FALSE(QueryImeConversion(true, 3));  // the text boxes keep the modes themselves
    RestoreImeConversion(true);
    uint32_t c = 0, s = 0;
    platform::GetImeConversionStatus(&c, &s);
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(s, 2u);
    g_bUseTextInputBoxes = 0;
    EXPECT_TRUE(QueryImeConversion(true, 3));
    platform::GetImeConversionStatus(&c, &s);
    // Both are unsigned and a sum of 0 stands for both modes being cleared by the query.
    EXPECT_EQ(c + s, 0u);
    // The 1 and 2 come back after being cleared, so the query has to keep the modes before it
    // resets them.
    RestoreImeConversion(false);
    platform::GetImeConversionStatus(&c, &s);
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(s, 2u);
    g_bUseTextInputBoxes = 1;
    platform::SetImeConversionStatus(conversion, sentence);
    g_dwSavedIMEConversion = savedConversion;
    g_dwSavedIMESentence = savedSentence;
}

TEST(ChargeRelease, OnlySkillFortyWithAFreshLeftPress) {
    const bool saved = g_bMouseLeftPressed, held = g_bMouseLeftHeld;
    // Holding the button without a fresh press does not release. 296 is 256 + 40, so it would pass
    // as skill 40 if the number were cut to 8 bits.
    const struct {
        int skill;
        bool pressed, held;
        bool releases;
    } cases[] = {{40, true, false, true}, {40, false, false, false}, {40, false, true, false},
                 {41, true, false, false}, {0, true, true, false},  {296, true, false, false}};
    for (const auto& c : cases) {
        g_bMouseLeftPressed = c.pressed;
        g_bMouseLeftHeld = c.held;
        EXPECT_EQ(IsChargingSkill(c.skill), c.releases) << c.skill << c.pressed << c.held;
        // The check reads the press without using it up, so code that runs later in the tick can
        // still see it.
        EXPECT_EQ(g_bMouseLeftPressed, c.pressed);
    }
    g_bMouseLeftPressed = saved;
    g_bMouseLeftHeld = held;
}

}  // namespace
