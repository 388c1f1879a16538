// Buttons and sliders of the login scenes: the frame of each state, press and release on the same
// button, check buttons, disabled buttons, captions by state; sliders by drag, by holding in the track
// and by their value rules.
#include <gtest/gtest.h>

#include "core/language_helper.h"
#include "platform/fonts.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/button.h"
#include "ui/login/login_fixture.h"
#include "ui/login/slider.h"

using namespace login_test;

namespace {

constexpr uint32_t kButtonTexture = 910;

class LoginButtonTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        LoadPicture(kButtonTexture, 54, 240);
    }
    // A button at (100, 100), 54 x 30, shown and registered nowhere.
    void Make(CButton& b, int x, int frames, int pressed, int hover, int disabled = -1, int checked = -1,
              int checkedPressed = -1, int checkedHover = -1, int checkedDisabled = -1) {
        b.Create(54, 30, kButtonTexture, frames, pressed, hover, disabled, checked, checkedPressed, checkedHover,
                 checkedDisabled);
        b.SetPosition(x, 100);
        b.Show(true);
    }
    // One tick of every button given, in order.
    void Step(std::initializer_list<CButton*> buttons) {
        Tick([&] {
            for (CButton* b : buttons) b->Update();
        });
    }
};

TEST_F(LoginButtonTest, EachStateShowsItsFrameAndOnlyAReleaseOverThePressedButtonClicks) {
    CButton b;
    Make(b, 100, 3, 2, 1);
    struct Beat {
        int x;
        bool press, release;
        int frame;
        bool clicked;
    };
    // Idle, hover, pressed, the pressed cursor leaves and returns, released over it.
    const Beat beats[] = {{0, false, false, 0, false},   {110, false, false, 1, false}, {110, true, false, 2, false},
                          {300, false, false, 0, false}, {120, false, false, 2, false}, {120, false, true, 1, true},
                          {120, false, false, 1, false}};
    for (const Beat& s : beats) {
        MoveTo(s.x, 110);
        Input().press = s.press;
        Input().release = s.release;
        Step({&b});
        EXPECT_EQ(b.GetCurrentFrame(), s.frame) << s.x;
        EXPECT_EQ(b.IsClicked(), s.clicked) << s.x;
    }
    EXPECT_EQ(g_pPressedButton, nullptr);

    // Pressed outside, released over it: no click.
    MoveTo(0, 110);
    Input().press = true;
    Step({&b});
    MoveTo(110, 110);
    Input().release = true;
    Step({&b});
    EXPECT_FALSE(b.IsClicked());
}

TEST_F(LoginButtonTest, PressOnOneAndReleaseOnAnotherClicksNeitherAndBlocksHover) {
    CButton a, b;
    Make(a, 100, 3, 2, 1);
    Make(b, 200, 3, 2, 1);
    MoveTo(110, 110);
    Input().press = true;
    Step({&a, &b});
    EXPECT_EQ(g_pPressedButton, &a);
    MoveTo(210, 110);
    Step({&a, &b});
    EXPECT_EQ(b.GetCurrentFrame(), 0);  // no hover while another button is pressed
    Input().release = true;
    Step({&a, &b});
    EXPECT_FALSE(a.IsClicked());
    EXPECT_FALSE(b.IsClicked());
    EXPECT_EQ(g_pPressedButton, nullptr);
    Input().press = true;
    Step({&a, &b});
    Input().release = true;
    Step({&a, &b});
    EXPECT_TRUE(b.IsClicked());
    EXPECT_FALSE(a.IsClicked());

    // An inactive button (its window is not the one under the cursor) ignores the cursor.
    b.SetActive(false);
    Input().press = true;
    Step({&b});
    Input().release = true;
    Step({&b});
    EXPECT_FALSE(b.IsClicked());
    EXPECT_EQ(b.GetCurrentFrame(), 0);
}

TEST_F(LoginButtonTest, CheckButtonsToggleOnEachClickAndUseTheirCheckedFrames) {
    CButton check, plain;
    Make(check, 100, 8, 1, 2, 3, 4, 5, 6, 7);
    Make(plain, 200, 3, 2, 1);
    auto click = [&](CButton& b, int x) {
        MoveTo(x, 110);
        Input().press = true;
        Step({&b});
        const int pressedFrame = b.GetCurrentFrame();
        Input().release = true;
        Step({&b});
        return pressedFrame;
    };
    EXPECT_EQ(click(check, 110), 1);
    EXPECT_TRUE(check.IsCheck());
    EXPECT_EQ(check.GetCurrentFrame(), 6);  // checked hover
    MoveTo(0, 0);
    Step({&check});
    EXPECT_EQ(check.GetCurrentFrame(), 4);  // checked
    EXPECT_EQ(click(check, 110), 5);        // checked pressed
    EXPECT_FALSE(check.IsCheck());
    check.SetCheck(true);
    check.SetEnable(false);
    Step({&check});
    EXPECT_EQ(check.GetCurrentFrame(), 7);  // checked disabled

    click(plain, 210);
    EXPECT_TRUE(plain.IsClicked());
    EXPECT_FALSE(plain.IsCheck());  // a checked frame of -1 never toggles
}

TEST_F(LoginButtonTest, DisabledButtonsNeverClickAndWithoutADisabledFrameAreNotDrawn) {
    CButton hidden, greyed;
    Make(hidden, 100, 3, 2, 1);
    Make(greyed, 200, 4, 2, 1, 3);
    hidden.SetEnable(false);
    greyed.SetEnable(false);
    for (int x : {110, 210}) {
        MoveTo(x, 110);
        Input().press = true;
        Step({&hidden, &greyed});
        Input().release = true;
        Step({&hidden, &greyed});
    }
    EXPECT_FALSE(hidden.IsClicked());
    EXPECT_FALSE(greyed.IsClicked());
    EXPECT_EQ(g_pPressedButton, nullptr);
    EXPECT_EQ(greyed.GetCurrentFrame(), 3);
    glrec::Clear();
    hidden.Render();
    EXPECT_TRUE(DrawnQuads().empty());
    greyed.Render();
    EXPECT_EQ(DrawnQuads().size(), 1u);

    // Hiding a button in the tick of its click takes the click back.
    CButton b;
    Make(b, 300, 3, 2, 1);
    MoveTo(310, 110);
    Input().press = true;
    Step({&b});
    Input().release = true;
    Step({&b});
    ASSERT_TRUE(b.IsClicked());
    b.Show(false);
    EXPECT_FALSE(b.IsClicked());
}

// The caption is drawn by the text renderer: its colour follows the state and it sits lower while pressed.
class LoginCaptionTest : public LoginButtonTest {
protected:
    void SetUp() override {
        LoginButtonTest::SetUp();
        if (HasFatalFailure()) return;
        g_hFontNormal = platform::CreateFont("Gulim", 12, false);
        g_hFontFixed = platform::CreateFont("Gulim", 12, false);
        ASSERT_NE(g_hFontFixed, nullptr);
        m_pHelper = new CLanguageHelper("Eng");
        const std::string strip = m_Dir + "/FontInput";
        WriteWhiteOzt(strip + ".OZT", FONT_STRIP_WIDTH, FONT_STRIP_ROWS);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_FONT_STRIP, (strip + ".tga").c_str(), GL_NEAREST,
                                             GL_CLAMP_TO_EDGE));
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    }
    void TearDown() override {
        CUIRenderText::GetInstance()->Release();
        delete m_pHelper;
        platform::DeleteFont(g_hFontNormal);
        platform::DeleteFont(g_hFontFixed);
        g_hFontNormal = g_hFontFixed = nullptr;
        LoginButtonTest::TearDown();
    }
    CLanguageHelper* m_pHelper = nullptr;
};

TEST_F(LoginCaptionTest, TheCaptionTakesTheColourOfTheStateAndDropsWhilePressed) {
    CButton b;
    Make(b, 100, 3, 2, 1);
    const uint32_t colours[4] = {0xFF0000AAu, 0xFF00BB00u, 0xFFCC0000u, 0x11111111u};
    b.SetText("Exit", colours);
    // The text's quad follows the button's own.
    auto textTop = [&] {
        glrec::Clear();
        b.Render();
        std::vector<Quad> q = DrawnQuads();
        EXPECT_GE(q.size(), 2u);
        return q.size() >= 2 ? q.back().y[0] : 0.0;
    };
    MoveTo(0, 0);
    Step({&b});
    EXPECT_EQ(b.GetTextColor(), colours[0]);
    const double idle = textTop();
    MoveTo(110, 110);
    Step({&b});
    EXPECT_EQ(b.GetTextColor(), colours[2]);
    Input().press = true;
    Step({&b});
    EXPECT_EQ(b.GetTextColor(), colours[1]);
    EXPECT_LT(textTop(), idle);  // lower on the screen: y counts upwards
    b.SetEnable(false);
    Step({&b});
    EXPECT_EQ(b.GetTextColor(), colours[3]);

    b.ReleaseText();
    glrec::Clear();
    b.SetEnable(true);
    b.Render();
    EXPECT_EQ(DrawnQuads().size(), 1u);  // no caption, no text
}

class LoginSliderTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        LoadPicture(920, 10, 10);   // thumb
        LoadPicture(921, 110, 10);  // track
        LoadPicture(922, 4, 4);     // gauge
    }
    // A 110-pixel track with a 10-pixel thumb: a travel of 100 pixels, at (100, 200).
    void Make(CSlider& s, int maximum, bool vertical = false) {
        const SpriteImage thumb = {920, 0, 0, 10, 10};
        const SpriteImage track = vertical ? SpriteImage{921, 0, 0, 10, 110} : SpriteImage{921, 0, 0, 110, 10};
        const SpriteImage gauge = {922, 0, 0, 4, 4};
        const GaugeRect rect = {0, 3, 100, 7};
        s.Create(thumb, track, vertical ? nullptr : &gauge, vertical ? nullptr : &rect, vertical);
        s.SetMaxValue(maximum);
        s.SetPosition(100, 200);
        s.Show(true);
    }
};

TEST_F(LoginSliderTest, DroppingTheThumbRoundsToTheNearestValueAndTheReleaseSnapsIt) {
    CSlider s;
    Make(s, 10);
    EXPECT_EQ(s.GetThumb().GetXPos(), 100);
    // Grab the thumb 5 pixels into it and drag it below the track (where no step zone is), 34 pixels on.
    MoveTo(105, 205);
    Input().press = true;
    Tick([&] { s.Update(40); });
    EXPECT_NE(s.GetState() & SLIDER_DRAG, 0);
    MoveTo(120, 230);
    Tick([&] { s.Update(40); });
    EXPECT_EQ(s.GetThumb().GetXPos(), 115);
    EXPECT_EQ(s.GetValue(), 2);  // 15 + 5 = 20, / 10
    MoveTo(139, 230);
    Tick([&] { s.Update(40); });
    EXPECT_EQ(s.GetThumb().GetXPos(), 134);
    EXPECT_EQ(s.GetValue(), 3);  // 34 + 5 = 39, / 10 = 3.9
    Input().release = true;
    Tick([&] { s.Update(40); });
    EXPECT_EQ(s.GetState(), 0);
    EXPECT_EQ(s.GetThumb().GetXPos(), 130);
}

TEST_F(LoginSliderTest, HoldingInTheTrackStepsOncePerTickUntilTheThumbReachesTheCursor) {
    CSlider s;
    Make(s, 10);
    MoveTo(185, 205);  // over value 8 or 9
    Input().press = true;
    std::vector<int> values;
    for (int i = 0; i < 12; ++i) {
        Tick([&] { s.Update(40); });
        values.push_back(s.GetValue());
    }
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values[7], 8);
    EXPECT_EQ(values.back(), values[8]) << "the thumb stopped under the cursor";
    EXPECT_NE(s.GetState() & SLIDER_STEP_UP, 0);
    // The far end: the up zone is empty, the value stays at the maximum.
    MoveTo(209, 205);
    for (int i = 0; i < 12; ++i) Tick([&] { s.Update(40); });
    EXPECT_EQ(s.GetValue(), 10);
    EXPECT_EQ(s.GetThumb().GetXPos(), 200);
    MoveTo(100, 205);
    for (int i = 0; i < 12; ++i) Tick([&] { s.Update(40); });
    EXPECT_EQ(s.GetValue(), 0);

    // Vertical: the same down the track.
    CSlider v;
    Make(v, 4, true);
    MoveTo(105, 305);
    Input().press = true;
    for (int i = 0; i < 6; ++i) Tick([&] { v.Update(40); });
    EXPECT_EQ(v.GetValue(), 4);
    EXPECT_EQ(v.GetThumb().GetYPos(), 300);
}

TEST_F(LoginSliderTest, MaximumAndValueAreHeldToTheirBoundsAndTheGaugeFollows) {
    CSlider s;
    Make(s, 10);
    struct Case {
        int maximum, value, expected;
    };
    for (const Case& c : {Case{1, 5, 1}, Case{0, 5, 1}, Case{-3, 5, 1}, Case{10, -5, 0}, Case{10, 99, 10},
                          Case{10, 4, 4}}) {
        s.SetMaxValue(c.maximum);
        s.SetValue(c.value);
        EXPECT_EQ(s.GetValue(), c.expected) << c.maximum << " " << c.value;
        EXPECT_GE(s.GetMaxValue(), 1);
    }
    EXPECT_EQ(s.GetThumb().GetXPos(), 140);
    // A maximum the travel does not divide: on a 62-pixel travel with maximum 7 the thumb of the last
    // value stands a pixel short of the end, leaving a sliver of the up zone; holding there keeps the
    // value at the maximum.
    LoadPicture(923, 72, 10);
    CSlider sliver;
    sliver.Create(SpriteImage{920, 0, 0, 10, 10}, SpriteImage{923, 0, 0, 72, 10}, nullptr, nullptr, false);
    sliver.SetMaxValue(7);
    sliver.SetPosition(100, 200);
    sliver.Show(true);
    sliver.SetValue(7);
    EXPECT_EQ(sliver.GetThumb().GetXPos(), 161);
    MoveTo(171, 205);
    Input().press = true;
    for (int i = 0; i < 3; ++i) Tick([&] { sliver.Update(40); });
    EXPECT_EQ(sliver.GetValue(), 7);
    EXPECT_EQ(sliver.GetThumb().GetXPos(), 161);
    Input().release = true;
    Tick([&] { sliver.Update(40); });
    s.SetEnable(false);
    EXPECT_EQ(s.GetState(), 0);
}

}  // namespace
