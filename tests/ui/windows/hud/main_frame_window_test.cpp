// The bottom frame: the gauges' empty part and low-life rule, the experience bar's base and fill, the
// gain highlight's two seconds, and the pressed look of the menu buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/master_level.h"
#include "fakes/fake_calls.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/letter_list.h"
#include "platform/clock.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace {

using framework_test::Quad;
using framework_test::RecordedQuads;
using framework_test::TextureName;
using hud_test::HudTest;

// Renders the bottom frame into a recorder and compares the recorded quads, after plain checks of
// the helper functions for gauges and level bases. A fixture test sets the hero's attributes,
// calls RenderFrame, which empties the recorder and draws one frame, and then picks the quads of
// one texture with QuadsOf. The frame window, friend menu and letter list are shared objects, so
// SetUp and TearDown bring the clock, highlight and letters back to a known state around each
// test. The highlight's length is measured on the manual clock, without waiting.
TEST(MainFrameGauges, TheEmptyPartNeverDividesByANonPositiveMaximum) {
    struct Case {
        int64_t current, maximum;
        // The share left empty is 1 - current / maximum, held between 0 and 1: 19 of 100 leaves
        // 0.81 and 150 of 100 leaves 0. A maximum of 0 or less gives 0, which is a full gauge.
        float empty;
    } const cases[] = {{0, 100, 1.0f}, {19, 100, 0.81f}, {100, 100, 0.0f}, {150, 100, 0.0f},
                       {-5, 100, 1.0f}, {5, 0, 0.0f},     {5, -3, 0.0f},   {0, 1, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(GetGaugeEmptyFraction(c.current, c.maximum), c.empty, 1e-6) << c.current << "/" << c.maximum;
}

TEST(MainFrameGauges, TheHeartBeatsBelowAFifthOfLifeButNotWhenDeadOrWithoutMaximum) {
    struct Case {
        int64_t life, maximum;
        // The limit is strict: 19 of 100 is low, 20 of 100 is exactly a fifth and is not.
        bool low;
    } const cases[] = {{19, 100, true}, {1, 100, true}, {20, 100, false}, {0, 100, false}, {5, 0, false}, {-1, 100, false}};
    for (const Case& c : cases) EXPECT_EQ(IsLifeLow(c.life, c.maximum), c.low) << c.life << "/" << c.maximum;
}

TEST(MainFrameExperience, TheLevelBaseIsTakenIn32Bits) {
    struct Case {
        uint16_t level;
        // With n = level - 1 the base is n * n * (n + 9) * 10, so level 3 gives 4 * 11 * 10 = 440.
        // From level 257 on, m * m * (m + 9) * 1000 with m = level - 256 is added. Level 400
        // reaches 3822148080, which fits an unsigned 32-bit number but not a signed one.
        uint32_t base;
    } const cases[] = {{1, 0}, {2, 100}, {3, 440}, {256, 171666000u}, {257, 173680400u}, {400, 3822148080u}};
    for (const Case& c : cases) EXPECT_EQ(GetLevelExperienceBase(c.level), c.base) << c.level;
}

class MainFrameTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it has to be asked for
        // here before its objects are used.
        if (HasFatalFailure()) return;
        platform::UseManualClock(50000);
        g_iMouseX = g_iMouseY = 0;
        GetFriendMenu()->Reset();
    }
    void TearDown() override {
        // The frame's highlight ends where the client ends it: in an Update two seconds on.
        platform::ManualClockAdvance(5000);
        // Needs the manual clock still in place, so ResetClockHooks comes later; otherwise a
        // highlight could run on into the next test.
        GetNewUIMainFrameWindow()->Update();
        GetNewUIMainFrameWindow()->SetPriorExperience(0);
        // Letters and alerts go where a session's end takes them.
        GetLetterList()->RemoveAll();
        GetFriendMenu()->Reset();
        platform::ResetClockHooks();
        HudTest::TearDown();
    }
    // Keeps the drawing order, which the tests rely on when they index the pieces of the
    // experience bar.
    static std::vector<Quad> QuadsOf(int texture) {
        std::vector<Quad> out;
        for (const Quad& q : RecordedQuads())
            if (q.texture == TextureName(texture)) out.push_back(q);
        return out;
    }
    static void RenderFrame() {
        glrec::Clear();
        GetNewUIMainFrameWindow()->Render();
    }
};

TEST_F(MainFrameTest, TheLifeGaugeIsCutFromAboveAndAZeroMaximumDrawsItFull) {
    g_HeroAttributes->maxLife = 100;
    g_HeroAttributes->life = 25;
    RenderFrame();
    std::vector<Quad> life = QuadsOf(31297);
    ASSERT_EQ(life.size(), 1u);
    EXPECT_NEAR(life[0].x, 158, 0.01);
    // 25 of 100 leaves 0.75 empty: the top edge drops by 29.25 to 461.25 and 9.75 of the 39 units
    // remain, so the lower edge stays in place.
    EXPECT_NEAR(life[0].y, 432 + 0.75 * 39, 0.01);
    EXPECT_NEAR(life[0].h, 39 * 0.25, 0.01);
    g_HeroAttributes->maxLife = 0;
    RenderFrame();
    life = QuadsOf(31297);
    ASSERT_EQ(life.size(), 1u);
    EXPECT_NEAR(life[0].y, 432, 0.01);
    EXPECT_NEAR(life[0].h, 39, 0.01);
    // The poisoned look while buff 55 lasts.
    g_pHero->Object.Buffs.RegisterBuff(55);
    RenderFrame();
    EXPECT_EQ(QuadsOf(31297).size(), 0u);
    EXPECT_EQ(QuadsOf(31296).size(), 1u);
}

TEST_F(MainFrameTest, AnAgMaximumOfZeroIsTakenAsOneAndDrawsAnEmptyGauge) {
    // Unlike life, a zero maximum is replaced by 1 here: 0 of 1 is wholly empty, so the quad is
    // still recorded but with height 0.
    g_HeroAttributes->maxAbility = 0;
    g_HeroAttributes->ability = 0;
    SetText(214, "AG %d / %d");
    // The mouse rests on the gauge so that its text is drawn; the text shows the replaced maximum,
    // 0 / 1.
    g_iMouseX = 425;
    g_iMouseY = 440;
    RenderFrame();
    const std::vector<Quad> ag = QuadsOf(31298);
    ASSERT_EQ(ag.size(), 1u);
    EXPECT_NEAR(ag[0].h, 0, 0.01);
    const std::vector<std::string>& calls = fakes::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RenderFramedText 400,418 AG 0 / 1"), calls.end());
}

TEST_F(MainFrameTest, TheExperienceBarFillsFromTheLevelsBase) {
    g_HeroAttributes->level = 2;
    g_HeroAttributes->experience = 150;  // base 100
    g_HeroAttributes->nextExperience = 300;
    RenderFrame();
    const std::vector<Quad> bar = QuadsOf(31300);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].x, 2, 0.01);
    EXPECT_NEAR(bar[0].y, 474, 0.01);
    // (150 - 100) / (300 - 100) = 0.25 of the 629 units.
    EXPECT_NEAR(bar[0].w, 629 * 0.25, 0.01);
}

TEST_F(MainFrameTest, AGainWithinTheLevelHighlightsOnlyTheNewPiece) {
    g_HeroAttributes->level = 2;
    g_HeroAttributes->experience = 200;
    g_HeroAttributes->nextExperience = 300;
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    // Prior 150 lies 50 of 200 above the base, so the old piece takes 0.25 of the bar; the gain to
    // 200 adds another 0.25, starting at 2 + 157.25.
    frame->SetPriorExperience(150);
    frame->SetGainedExperience(50);
    RenderFrame();
    // The old piece, the new piece, and the white layer over the new one only.
    const std::vector<Quad> bar = QuadsOf(31300);
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_NEAR(bar[0].w, 629 * 0.25, 0.01);
    EXPECT_NEAR(bar[1].x, 2 + 629 * 0.25, 0.01);
    EXPECT_NEAR(bar[1].w, 629 * 0.25, 0.01);
    EXPECT_NEAR(bar[2].x, bar[1].x, 0.01);
    EXPECT_NEAR(bar[2].w, bar[1].w, 0.01);
}

TEST_F(MainFrameTest, AGainAcrossTheLevelsStartHighlightsTheWholeFill) {
    g_HeroAttributes->level = 2;
    g_HeroAttributes->experience = 150;
    g_HeroAttributes->nextExperience = 300;
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    frame->SetPriorExperience(50);  // below the level's base of 100
    frame->SetGainedExperience(100);
    RenderFrame();
    const std::vector<Quad> bar = QuadsOf(31300);
    // No old piece is drawn: one quad is the fill and the other the highlight over it, both with
    // the same place and width.
    ASSERT_EQ(bar.size(), 2u);
    for (const Quad& q : bar) {
        EXPECT_NEAR(q.x, 2, 0.01);
        EXPECT_NEAR(q.w, 629 * 0.25, 0.01);
    }
}

TEST_F(MainFrameTest, TheHighlightRunsTwoSecondsFromTheLastGain) {
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    frame->SetGainedExperience(10);
    platform::ManualClockAdvance(1500);
    frame->SetGainedMasterExperience(7);
    // 3000 ms after the first gain but 1500 after the second, so the highlight is still on; the
    // master gain restarted the two seconds. The next step brings it to 2001 ms and ends it.
    platform::ManualClockAdvance(1500);
    frame->Update();
    EXPECT_TRUE(frame->IsHighlightOn());
    platform::ManualClockAdvance(501);
    frame->Update();
    EXPECT_FALSE(frame->IsHighlightOn());
    EXPECT_EQ(frame->GetGainedExperience(), 0u);
    frame->SetGainedExperience(0);  // no gain, no highlight
    EXPECT_FALSE(frame->IsHighlightOn());
}

TEST_F(MainFrameTest, AMasterLevelPastTheTableReadsItsLastEntry) {
    g_HeroAttributes->classCode = 0x18;  // third class
    g_HeroAttributes->level = 400;
    const uint16_t savedLevel = g_wMasterLevel;
    const int64_t savedExperience = g_i64MasterExperience, savedNext = g_i64MasterNextExperience;
    const uint64_t* table = GetNewUIMasterSkillTree()->GetExpTable();
    // Far past the table, so the base must come from entry 1000: the hero is 10 of 40 above it,
    // again 0.25 of the bar.
    g_wMasterLevel = 60000;
    g_i64MasterExperience = static_cast<int64_t>(table[1000]) + 10;
    g_i64MasterNextExperience = static_cast<int64_t>(table[1000]) + 40;
    RenderFrame();
    const std::vector<Quad> bar = QuadsOf(31301);
    // The globals go back before the ASSERT, since a failing ASSERT returns at once and would
    // leave them changed.
    g_wMasterLevel = savedLevel;
    g_i64MasterExperience = savedExperience;
    g_i64MasterNextExperience = savedNext;
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].w, 629 * 0.25, 0.5);
}

TEST_F(MainFrameTest, AnUnreadLetterLightsTheFriendButtonAndANewOneBlinksItSixTimes) {
    auto friendQuads = [] { return QuadsOf(31305).size(); };
    RenderFrame();
    EXPECT_EQ(friendQuads(), 1u);  // the button alone
    GetLetterList()->AddLetter(4, "Ann", "hi", "2026-12-01", "10:00", 0);
    RenderFrame();
    EXPECT_EQ(friendQuads(), 2u);  // steady highlight
    // The unread letter goes first, or its steady highlight would be counted as blinking.
    GetLetterList()->RemoveAll();
    GetFriendMenu()->Reset();
    GetFriendMenu()->SetNewLetter(1);
    int lit = 0;
    // The blink counts rendered frames, not time: the clock stands still here. Each blink is 24
    // frames with 12 of them lit, so 144 frames give 72 lit ones, and the new-letter flag then
    // clears itself.
    for (int frame = 0; frame < 24 * 6; ++frame) {
        RenderFrame();
        lit += friendQuads() == 2u;
    }
    EXPECT_EQ(lit, 12 * 6);
    EXPECT_FALSE(GetFriendMenu()->GetNewLetter());
    RenderFrame();
    EXPECT_EQ(friendQuads(), 1u);
}

TEST_F(MainFrameTest, APressedMenuButtonShowsItsPressedRowsAndComesBack) {
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    frame->SetMenuButtonState(2, 1);
    EXPECT_EQ(frame->GetMenuButton(2).GetRow(), 2);
    EXPECT_EQ(frame->GetMenuButton(2).GetPicture(), 31304);
    frame->SetMenuButtonState(2, 0);
    EXPECT_EQ(frame->GetMenuButton(2).GetRow(), 0);
    // A state set on a missing button is ignored and reads back as 0.
    frame->SetMenuButtonState(5, 1);  // no such button
    EXPECT_EQ(frame->GetMenuButtonState(5), 0);
}

}  // namespace
