// The speech-balloon table: slots by owner, label timers, text lives, the line moving up, the ageing
// and a full table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/camera.h"
#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "hero/speech_balloons.h"
#include "platform/fonts.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"

namespace {

class SpeechBalloons : public ::testing::Test {
protected:
    void SetUp() override {
        // A camera of their own: from in front of the point, so what stands higher is higher on the
        // screen, whatever camera an earlier test left.
        std::memcpy(savedCamera_, g_mCameraMatrix, sizeof savedCamera_);
        savedW_ = g_iWindowWidth;
        savedH_ = g_iWindowHeight;
        g_iWindowWidth = 640;
        g_iWindowHeight = 480;
        // The line height follows the interface rate: the one a fresh process starts with (800 x 600), which
        // the cases are laid out at, not one an earlier test's window left.
        savedRateX_ = g_fScreenRateX;
        savedRateY_ = g_fScreenRateY;
        g_fScreenRateX = 800.0f / 640.0f;
        g_fScreenRateY = 600.0f / 480.0f;
        platform::LoadNullGlApi();
        SetViewport(0, 0, 640, 480);
        SetPerspective(35.0f, 640.0f / 480.0f, 10.0f, 10000.0f);
        const float camera[3][4] = {{-1, 0, 0, 1000}, {0, 0, -1, 0}, {0, 1, 0, 0}};
        std::memcpy(g_mCameraMatrix, camera, sizeof camera);
        ClearSpeechBalloons();
        for (int i = 0; i < 3; ++i) {
            CHARACTER& c = g_Characters[10 + i];
            // A model type or box an earlier test left would lift the balloon's anchor.
            c.Reset();
            c.Object.Live = 1;
            c.Object.Visible = 1;
            c.Object.Kind = 1;
            c.PKLevel = 3;
        }
    }
    void TearDown() override {
        std::memcpy(g_mCameraMatrix, savedCamera_, sizeof savedCamera_);
        g_iWindowWidth = savedW_;
        g_iWindowHeight = savedH_;
        g_fScreenRateX = savedRateX_;
        g_fScreenRateY = savedRateY_;
        platform::LoadRealGlApi();
        ClearSpeechBalloons();
        for (int i = 0; i < 3; ++i) g_Characters[10 + i].Object.Live = 0;
        if (font_) {
            CUIRenderText::GetInstance()->Release();
            g_hFontNormal = savedNormal_;
            g_hFontBold = savedBold_;
            platform::DeleteFont(font_);
        }
    }
    // The balloons are measured with a real font, as the name window draws them.
    void UseFont() {
        if (!GetLanguageHelper()) language_.reset(new CLanguageHelper("ENG"));
        savedNormal_ = g_hFontNormal;
        savedBold_ = g_hFontBold;
        font_ = platform::CreateFont("Gulim", 12, false);
        g_hFontNormal = g_hFontBold = font_;
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    }
    std::unique_ptr<CLanguageHelper> language_;
    platform::Font* font_ = nullptr;
    platform::Font* savedNormal_ = nullptr;
    platform::Font* savedBold_ = nullptr;
    mat34_t savedCamera_ = {};
    unsigned savedW_ = 0, savedH_ = 0;
    float savedRateX_ = 1.0f, savedRateY_ = 1.0f;
    static CHARACTER* C(int i) { return &g_Characters[10 + i]; }
};

TEST_F(SpeechBalloons, TextsAndLabelsTakeTheirLivesAndTheOwnersSlot) {
    SetSpeechBalloon("Ash", "", C(0), 0, -1);
    EXPECT_EQ(g_SpeechBalloons[0].owner, C(0));
    EXPECT_EQ(g_SpeechBalloons[0].labelTimer, 100);  // a fresh label
    EXPECT_EQ(g_SpeechBalloons[0].colourType, 3);    // the player's PK level
    SetSpeechBalloon("Ash", "", C(0), 0, -1);
    EXPECT_EQ(g_SpeechBalloons[0].labelTimer, 10);  // refreshed

    SetSpeechBalloon("Bo", "hello", C(1), 0, 2);
    EXPECT_STREQ(g_SpeechBalloons[1].lines[0], "hello");
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[0], 170);  // 160 + 2 per byte
    EXPECT_EQ(g_SpeechBalloons[1].colourType, 2);
    for (int tick = 0; tick < 30; ++tick) UpdateSpeechBalloons();
    SetSpeechBalloon("Bo", "again", C(1), 1, 2);
    // The older line moves up with the life it had left; the new one lasts 1000 ticks in mode 1.
    EXPECT_STREQ(g_SpeechBalloons[1].lines[1], "hello");
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[1], 140);
    EXPECT_STREQ(g_SpeechBalloons[1].lines[0], "again");
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[0], 1000);

    C(2)->Object.Kind = 4;  // an NPC's own colour is 0
    SetSpeechBalloon("Cy", "x", C(2), 0, -1);
    EXPECT_EQ(g_SpeechBalloons[2].colourType, 0);

    // Hidden or gone characters get no balloon.
    ClearSpeechBalloons();
    const struct {
        uint8_t live, visible;
    } absent[] = {{0, 1}, {1, 0}};
    for (const auto& a : absent) {
        C(0)->Object.Live = a.live;
        C(0)->Object.Visible = a.visible;
        SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
        EXPECT_EQ(g_SpeechBalloons[0].owner, nullptr);
    }
}

TEST_F(SpeechBalloons, BalloonsAgeRunOutWhenTheOwnerLeavesAndComeBackToTheirSlot) {
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    SetSpeechBalloon("Bo", "", C(1), 0, -1);
    UpdateSpeechBalloons();
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 163);
    EXPECT_EQ(g_SpeechBalloons[1].labelTimer, 99);
    C(0)->Object.Visible = 0;
    UpdateSpeechBalloons();
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 0);
    EXPECT_EQ(g_SpeechBalloons[0].owner, C(0));  // kept
    // Slot 0 is free now, but Bo keeps its own slot; Ash, back in view, gets slot 0 again.
    SetSpeechBalloon("Bo", "yo", C(1), 0, -1);
    EXPECT_STREQ(g_SpeechBalloons[1].lines[0], "yo");
    C(0)->Object.Visible = 1;
    SetSpeechBalloon("Ash", "back", C(0), 0, -1);
    EXPECT_STREQ(g_SpeechBalloons[0].lines[0], "back");
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[1], 0);  // the run-out line does not move up
}

TEST_F(SpeechBalloons, AFullTableDropsTheRequestAndLongTextsAreCut) {
    for (SpeechBalloon& b : g_SpeechBalloons) b.labelTimer = 5;
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    for (const SpeechBalloon& b : g_SpeechBalloons) EXPECT_NE(b.owner, C(0));
    ClearSpeechBalloons();
    // Split in two, each half is still longer than a line.
    const std::string name(50, 'n'), text(600, 't');
    SetSpeechBalloon(name.c_str(), text.c_str(), C(0), 0, -1);
    EXPECT_EQ(std::strlen(g_SpeechBalloons[0].name), sizeof(g_SpeechBalloons[0].name) - 1);
    EXPECT_EQ(std::strlen(g_SpeechBalloons[0].lines[0]), sizeof(g_SpeechBalloons[0].lines[0]) - 1);
    EXPECT_EQ(std::strlen(g_SpeechBalloons[0].lines[1]), sizeof(g_SpeechBalloons[0].lines[1]) - 1);
}

TEST_F(SpeechBalloons, TextsOfTwentyBytesOrMoreShowOnTwoLines) {
    SetSpeechBalloon("Ash", "nineteen bytes long", C(0), 0, -1);
    EXPECT_STREQ(g_SpeechBalloons[0].lines[0], "nineteen bytes long");
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 198);
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[1], 0);

    SetSpeechBalloon("Bo", "twenty bytes of talk", C(1), 0, -1);
    const SpeechBalloon& b = g_SpeechBalloons[1];
    EXPECT_STREQ(b.lines[1], "twenty bytes ");  // the first part goes above
    EXPECT_STREQ(b.lines[0], "of talk");
    EXPECT_EQ(b.lineLife[0], 200);
    EXPECT_EQ(b.lineLife[1], 200);
}

TEST_F(SpeechBalloons, BalloonsOverOnePointArePushedApart) {
    for (int i = 0; i < 3; ++i) {
        C(i)->Object.Position[0] = 1000;
        C(i)->Object.Position[1] = 1000;
        C(i)->Object.Position[2] = 0;
    }
    UseFont();
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    SetSpeechBalloon("Bo", "", C(1), 0, -1);
    std::strcpy(g_SpeechBalloons[0].shopTitle, "Wares");
    RenderSpeechBalloons();
    const SpeechBalloon *a = &g_SpeechBalloons[0], *b = &g_SpeechBalloons[1];
    EXPECT_GT(a->height, b->height);  // a shop title row besides the rows every balloon measures
    // Both stand centred on the point; the first, reaching higher, moves just above the second.
    EXPECT_EQ(a->x, b->x + b->width / 2 - a->width / 2);
    EXPECT_EQ(a->y + a->height, b->y);
    // A balloon that starts below the middle of the other (its owner stands lower) goes below it.
    ClearSpeechBalloons();
    C(0)->Object.Position[2] = -40;
    SetSpeechBalloon("Ash", "", C(0), 0, -1);
    SetSpeechBalloon("Bo", "two words and a few more", C(1), 0, -1);
    RenderSpeechBalloons();
    EXPECT_EQ(b->height, a->height);
    EXPECT_EQ(a->y, b->y + b->height);
}

}  // namespace
