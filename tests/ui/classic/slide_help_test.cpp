// The slide-help tickers: the hint file, the hint by level, the timer step, queueing by type, the
// queue's due times, the scroll with its hover stop and clearing, and the band and text drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "classic_fixture.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/table_file.h"
#include "fakes/ui_windows/ui_classic_calls.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "support/gl_recorder.h"
#include "support/slide_block.h"
#include "support/text_recorder.h"
#include "ui/classic/slide_help.h"
#include "ui/classic/ui_text_helpers.h"

namespace {

int s_Destroys = 0;
intptr_t CountDestroys(uint32_t message, uintptr_t, intptr_t) {
    if (message == platform::MSG_DESTROY) ++s_Destroys;
    return 0;
}


class SlideHelpTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        g_iSceneState = 5;
        g_iMouseX = 300;
        g_iMouseY = 400;  // away from the band
        platform::UseManualClock(100000);
        m_Hero = HeroAttributes{};
        g_HeroAttributes = &m_Hero;
    }
    void TearDown() override {
        g_HeroAttributes = nullptr;
        SetRandomScript({});
        platform::ResetClockHooks();
        platform::KillAllTimers();
        g_iSceneState = 0;
        ClassicTest::TearDown();
    }
    // Draws the ticker until its text has gone or the frames run out; answers the frames drawn.
    static int DrawUntilIdle(CUISlideHelp& t, int frames) {
        int n = 0;
        while (!t.IsIdle() && n < frames) {
            t.Draw(0);
            ++n;
        }
        return n;
    }
    HeroAttributes m_Hero;
};

}  // namespace

TEST_F(SlideHelpTest, TheBlockIsReadFieldByFieldAndAWrongSizeIsRefused) {
    const std::string full(300, 'q');  // no NUL inside its 256 bytes
    std::vector<std::string> many;
    for (int i = 0; i < 32; ++i) many.push_back("hint " + std::to_string(i));
    std::vector<uint8_t> b = slidetest::Block(37, 3.25f, {{15, 2, {"first", full}}, {-4, 0, {"unread"}},
                                                          {80, 45, many}, {120, -3, {"negative"}}});
    CSlideHelpMgr mgr;
    ASSERT_TRUE(mgr.ReadSlideHelp(b.data(), b.size()));
    EXPECT_EQ(mgr.GetHintInterval(), 37u);
    EXPECT_FLOAT_EQ(mgr.GetHelpSpeed(), 3.25f);
    const int thresholds[] = {15, -4, 80, 120, 0};
    const size_t sizes[] = {2, 0, 32, 0, 0};
    for (int i = 0; i < SLIDE_BRACKETS; ++i) {
        EXPECT_EQ(mgr.GetThreshold(i), thresholds[i]) << i;
        EXPECT_EQ(mgr.GetHints(i).size(), sizes[i]) << i;
    }
    EXPECT_EQ(mgr.GetHintCount(2), 45);  // more than a bracket holds: 32 are read
    EXPECT_EQ(mgr.GetHints(0).front(), "first");
    EXPECT_EQ(mgr.GetHints(0).back(), std::string(255, 'q'));
    EXPECT_EQ(mgr.GetHints(2).back(), "hint 31");

    // A block one byte short or long is not read at all; what was held stays.
    for (size_t size : {b.size() - 1, b.size() + 1, size_t{0}}) {
        std::vector<uint8_t> other(b);
        other.resize(size);
        EXPECT_FALSE(mgr.ReadSlideHelp(other.data(), other.size())) << size;
        EXPECT_EQ(mgr.GetHints(0).size(), 2u);
    }
    mgr.Clear();
    for (int i = 0; i < SLIDE_BRACKETS; ++i) EXPECT_TRUE(mgr.GetHints(i).empty() && mgr.GetThreshold(i) == 0);
}

TEST_F(SlideHelpTest, TheFileIsDescrambledAndAMissingOrShortOneEndsTheClient) {
    const std::string dir = classic_test::ScratchDir("slide_file");
    std::vector<uint8_t> b = slidetest::Block(12, 2.0f, {{30, 1, {"Drink before the fight"}}});
    Xor3ByteKey(b.data(), static_cast<int>(b.size()));
    auto write = [&](const std::string& name, size_t size) {
        std::ofstream(dir + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(size));
        return dir + "/" + name;
    };
    platform::SetWindowProc(CountDestroys);
    s_Destroys = 0;
    CSlideHelpMgr mgr;
    mgr.LoadSlideHelp(write("Slide.bmd", b.size()).c_str());
    EXPECT_EQ(s_Destroys, 0);
    ASSERT_EQ(mgr.GetHints(0).size(), 1u);
    EXPECT_EQ(mgr.GetHints(0).front(), "Drink before the fight");
    EXPECT_EQ(mgr.GetHintInterval(), 12u);

    // Each failure leaves the tables empty and ends the client.
    const std::string bad[] = {dir + "/Missing.bmd", write("Short.bmd", b.size() - 8)};
    for (const std::string& path : bad) {
        SCOPED_TRACE(path);
        mgr.LoadSlideHelp((dir + "/Slide.bmd").c_str());
        ASSERT_EQ(mgr.GetHints(0).size(), 1u);
        mgr.LoadSlideHelp(path.c_str());
        EXPECT_TRUE(mgr.GetHints(0).empty());
        EXPECT_EQ(mgr.GetThreshold(0), 0);
    }
    EXPECT_EQ(s_Destroys, 2);
}

TEST_F(SlideHelpTest, TheHintComesFromTheFirstBracketThatReachesTheLevel) {
    std::vector<uint8_t> b = slidetest::Block(
        10, 2.0f, {{20, 2, {"low a", "low b"}}, {40, 0, {}}, {60, 40, {"mid"}}, {90, 1, {"high"}}, {10, 1, {"never"}}});
    CSlideHelpMgr mgr;
    ASSERT_TRUE(mgr.ReadSlideHelp(b.data(), b.size()));
    const struct {
        int level, random;
        const char* hint;  // null: none
    } cases[] = {{1, 1, "low b"}, {20, 2, "low a"},  {21, 0, nullptr},  {41, 0, "mid"},
                 {60, 35, nullptr}, {61, 0, "high"}, {91, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SetRandomScript({c.random});
        const char* hint = mgr.GetHelpText(c.level);
        if (!c.hint) {
            EXPECT_EQ(hint, nullptr);
        } else {
            ASSERT_NE(hint, nullptr);
            EXPECT_STREQ(hint, c.hint);
        }
    }
}

TEST_F(SlideHelpTest, TheTimerQueuesAHintOnlyInTheGameWithTheOptionOnAndTheBandGone) {
    std::vector<uint8_t> b = slidetest::Block(9, 3.5f, {{50, 1, {"Rest by the well"}}});
    CSlideHelpMgr mgr;
    ASSERT_TRUE(mgr.ReadSlideHelp(b.data(), b.size()));
    m_Hero.level = 12;
    mgr.Init();  // the first step runs at once
    EXPECT_TRUE(platform::IsTimerSet(SLIDE_HELP_TIMER_ID));
    EXPECT_EQ(platform::NextTimerDueIn(), 9000);
    ASSERT_EQ(mgr.GetHelpTicker().GetQueue().size(), 1u);
    const auto& first = *mgr.GetHelpTicker().GetQueue().begin();
    EXPECT_EQ(first.first, 10);
    EXPECT_EQ(first.second.kind, 0);
    EXPECT_EQ(*first.second.text, "Rest by the well");
    EXPECT_FLOAT_EQ(first.second.speed, 3.5f);
    EXPECT_EQ(first.second.colour, MakeColorARGB(255, 230, 220, 200));

    fakes::g_bSlideHelpOptionOn = false;
    mgr.OnTimer();
    fakes::g_bSlideHelpOptionOn = true;
    g_iSceneState = 4;
    mgr.OnTimer();
    g_iSceneState = 5;
    EXPECT_EQ(mgr.GetHelpTicker().GetQueue().size(), 1u);
    // While the band shows, no hint comes.
    mgr.Update();
    mgr.Render();
    ASSERT_GT(mgr.GetHelpTicker().GetFade(), 0);
    mgr.OnTimer();
    EXPECT_TRUE(mgr.GetHelpTicker().GetQueue().empty());
    // A level above every threshold gives nothing to queue.
    DrawUntilIdle(mgr.GetHelpTicker(), 2000);
    while (mgr.GetHelpTicker().GetFade() > 0) mgr.Render();
    m_Hero.level = 51;
    mgr.OnTimer();
    EXPECT_TRUE(mgr.GetHelpTicker().GetQueue().empty());
    m_Hero.level = 50;
    mgr.OnTimer();
    EXPECT_EQ(mgr.GetHelpTicker().GetQueue().size(), 1u);
}

TEST_F(SlideHelpTest, TextsGoToTheirTickerByTypeWithTheirDueTimes) {
    CSlideHelpMgr mgr;
    mgr.Init();
    mgr.AddSlideText(2, 5, "earlier", 1, 1.0f, 1);  // due 10 and 15
    const struct {
        int count, interval, type;
        bool notice;
        int kind;
        std::vector<int> due;  // empty: refused
    } cases[] = {
        {3, 20, 0, false, -1, {10, 30, 50}}, {1, 0, 1, false, 0, {10}},  {2, 7, 2, false, 1, {0, 0}},
        {1, 0, 3, true, -1, {10}},           {2, 4, 4, true, 0, {10, 14}}, {1, 9, 5, true, 1, {0}},
        {30, 1, 4, true, 0, {}},  // accepted: checked by size below
        {31, 1, 4, true, 0, {}},  {1, 0, 6, true, 0, {}},  {1, 0, -1, false, 0, {}},
    };
    for (const auto& c : cases) {
        const std::string text = "t" + std::to_string(c.count) + "_" + std::to_string(c.type);
        SCOPED_TRACE(text);
        const size_t help = mgr.GetHelpTicker().GetQueue().size(), notice = mgr.GetNoticeTicker().GetQueue().size();
        mgr.AddSlideText(c.count, c.interval, text.c_str(), c.type, 2.0f, 7);
        const CUISlideHelp& ticker = c.notice ? mgr.GetNoticeTicker() : mgr.GetHelpTicker();
        const size_t added = mgr.GetHelpTicker().GetQueue().size() + mgr.GetNoticeTicker().GetQueue().size() -
                             help - notice;
        if (c.count == 30) {
            EXPECT_EQ(mgr.GetNoticeTicker().GetQueue().size(), notice + 30);
            continue;
        }
        EXPECT_EQ(added, c.due.size());
        std::vector<int> due;
        for (const auto& e : ticker.GetQueue())
            if (*e.second.text == text) {
                due.push_back(e.first);
                EXPECT_EQ(e.second.kind, c.kind);
            }
        EXPECT_EQ(due, c.due);
    }
    // Type 2 comes before the help texts queued earlier; all showings share one text.
    const auto& q = mgr.GetHelpTicker().GetQueue();
    EXPECT_EQ(*q.begin()->second.text, "t2_2");
    EXPECT_EQ(q.begin()->second.text, std::next(q.begin())->second.text);
    // Outside the game scene nothing is queued.
    g_iSceneState = 2;
    const size_t before = q.size();
    mgr.AddSlideText(1, 0, "later", 1, 1.0f, 1);
    EXPECT_EQ(q.size(), before);
}

TEST_F(SlideHelpTest, DueEntriesReachTheTickerOnlyWhileItIsIdle) {
    CUISlideHelp t;
    t.SetUp(0, 0);
    t.QueueText(2, 3, "Gather at the bridge", 0, 0.0f, 11);  // due 10 and 13
    t.QueueText(1, 0, "Late notice", -1, 4.0f, 22);         // due 10, dropped if 60 s late
    t.QueueText(1, 100, "Far", 0, 1.5f, 33);                // due 10 as well
    t.PopQueuedText();
    EXPECT_STREQ(t.GetText(), "Gather at the bridge");
    EXPECT_FLOAT_EQ(t.GetMaxSpeed(), 2.5f);  // no speed of its own
    EXPECT_EQ(t.GetQueue().size(), 3u);
    // Busy: the next due one waits.
    t.PopQueuedText();
    EXPECT_EQ(t.GetQueue().size(), 3u);
    DrawUntilIdle(t, 3000);
    ASSERT_TRUE(t.IsIdle());
    // The clock moves 70 seconds: the late notice is dropped, its speed still taken.
    for (int i = 0; i < 70; ++i) {
        platform::ManualClockAdvance(1001);
        t.Tick();
    }
    EXPECT_EQ(t.GetSeconds(), 80);
    t.PopQueuedText();
    EXPECT_STREQ(t.GetText(), "");
    EXPECT_FLOAT_EQ(t.GetMaxSpeed(), 4.0f);
    EXPECT_EQ(t.GetQueue().size(), 2u);
    // A late entry of kind 0 still shows.
    t.PopQueuedText();
    EXPECT_STREQ(t.GetText(), "Far");
    // An entry not yet due stays queued.
    CUISlideHelp u;
    u.SetUp(0, 0);
    u.QueueText(1, 0, "now", 0, 1.0f, 1);
    u.QueueText(2, 2, "soon", 0, 1.0f, 1);  // due 10, 12
    u.PopQueuedText();
    DrawUntilIdle(u, 3000);
    u.PopQueuedText();
    EXPECT_STREQ(u.GetText(), "soon");
    DrawUntilIdle(u, 3000);
    u.PopQueuedText();
    EXPECT_STREQ(u.GetText(), "");
    platform::ManualClockAdvance(1001);
    u.PopQueuedText();
    EXPECT_STREQ(u.GetText(), "");  // second 11
    platform::ManualClockAdvance(1001);
    u.PopQueuedText();
    EXPECT_STREQ(u.GetText(), "soon");
}

TEST_F(SlideHelpTest, ANoticeFloodStopsAtTheQueuesRoomAndAShowingMakesRoomAgain) {
    CSlideHelpMgr mgr;
    mgr.Init();
    const CUISlideHelp& notices = mgr.GetNoticeTicker();
    const size_t start = notices.GetQueue().size();
    ASSERT_EQ(start, 0u);
    // Whole texts go in while every showing fits; one that does not fit is refused whole.
    size_t expected = 0;
    for (int i = 0; i < 10; ++i) {
        const std::string text = "Flood " + std::to_string(i);
        mgr.AddSlideText(SLIDE_MAX_REPEAT, 1, text.c_str(), 4, 2.0f, 1);
        if (expected + SLIDE_MAX_REPEAT <= SLIDE_MAX_QUEUED) expected += SLIDE_MAX_REPEAT;
        EXPECT_EQ(notices.GetQueue().size(), expected) << text;
    }
    const size_t room = SLIDE_MAX_QUEUED - expected;
    ASSERT_GT(room, 0u);
    mgr.AddSlideText(static_cast<int>(room) + 1, 1, "one too many", 5, 2.0f, 1);
    EXPECT_EQ(notices.GetQueue().size(), expected);
    mgr.AddSlideText(static_cast<int>(room), 1, "the last room", 5, 2.0f, 1);
    EXPECT_EQ(notices.GetQueue().size(), SLIDE_MAX_QUEUED);
    mgr.AddSlideText(1, 0, "full", 5, 2.0f, 1);
    EXPECT_EQ(notices.GetQueue().size(), SLIDE_MAX_QUEUED);
    // The help ticker keeps its own room.
    mgr.AddSlideText(1, 0, "A hint", 1, 2.0f, 1);
    EXPECT_EQ(mgr.GetHelpTicker().GetQueue().size(), 1u);
    // Once a showing has moved into the ticker, one more fits.
    mgr.Update();
    EXPECT_EQ(notices.GetQueue().size(), SLIDE_MAX_QUEUED - 1);
    mgr.AddSlideText(1, 0, "room again", 5, 2.0f, 1);
    EXPECT_EQ(notices.GetQueue().size(), SLIDE_MAX_QUEUED);
}

TEST_F(SlideHelpTest, TheTextScrollsStopsUnderTheMouseAndClearsOnceItHasLeft) {
    CUISlideHelp t;
    t.SetUp(0, 0);
    t.QueueText(1, 0, "Mind the river", 0, 3.0f, MakeColorARGB(255, 200, 200, 200));
    t.PopQueuedText();
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        t.Draw(0);
        xs.push_back(t.GetTextX());
    }
    // The speed rises by one a frame up to the maximum.
    const std::vector<float> want = {639, 637, 634, 631, 628};
    EXPECT_EQ(xs, want);
    ASSERT_GT(t.GetLineHeight(), 0);
    ASSERT_GT(t.GetTextWidth(), 0);
    // Over the band it slows to a stop, and away it speeds up again.
    g_iMouseY = 5;
    for (int i = 0; i < 5; ++i) t.Draw(0);
    EXPECT_FLOAT_EQ(t.GetSpeed(), 0.0f);
    const float stopped = t.GetTextX();
    t.Draw(0);
    EXPECT_FLOAT_EQ(t.GetTextX(), stopped);
    g_iMouseY = 400;
    for (int i = 0; i < 4; ++i) t.Draw(0);
    EXPECT_FLOAT_EQ(t.GetSpeed(), 3.0f);
    // It runs until the whole text is left of the screen, then is cleared and the band fades.
    const int width = t.GetTextWidth();
    const int frames = DrawUntilIdle(t, 2000);
    EXPECT_GT(frames, (static_cast<int>(stopped) + width) / 3 - 4);
    EXPECT_LE(frames, (static_cast<int>(stopped) + width) / 3 + 2);
    EXPECT_STREQ(t.GetText(), "");
    EXPECT_FLOAT_EQ(t.GetTextX(), 640.0f - 3.0f);  // back at the right edge, moved on by that frame's step
    std::vector<int> fades;
    for (int i = 0; i < 8; ++i) {
        t.Draw(0);
        fades.push_back(t.GetFade());
    }
    EXPECT_EQ(fades, (std::vector<int>{175, 145, 115, 85, 55, 25, 0, 0}));
}

TEST_F(SlideHelpTest, TheBandAndTextAreDrawnAsTheFadeAllows) {
    textrec::Install();
    CSlideHelpMgr mgr;
    mgr.Init();
    mgr.AddSlideText(1, 0, "Help line", 1, 2.0f, MakeColorARGB(200, 10, 20, 30));
    mgr.Update();
    glrec::Calls().clear();
    mgr.Render();
    // First frame: fade 30, band level 5, so only the lines' and band's black at 5/255 are drawn.
    ASSERT_EQ(textrec::Texts().size(), 1u);
    const textrec::Text& first = textrec::Texts()[0];
    EXPECT_EQ(first.text, "Help line");
    EXPECT_EQ(first.x, 640);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(first.font, g_hFontNormal);
    EXPECT_EQ(first.colour, textrec::Rgba(10, 20, 30, 200 * 55 / 255));
    int black = 0;
    for (const auto& c : glrec::Calls())
        if (c.name == "Color4f" && c.args[0] == 0 && c.args[3] > 0) {
            EXPECT_NEAR(c.args[3], 5 / 255.0, 1e-6);
            ++black;
        }
    EXPECT_EQ(black, 3 * 4);  // three rectangles of four corners
    // Full fade: the lines at 205, the band at 180, the text at full alpha.
    for (int i = 0; i < 7; ++i) mgr.Render();
    EXPECT_EQ(mgr.GetHelpTicker().GetFade(), 205);
    EXPECT_EQ(textrec::Texts().back().colour, textrec::Rgba(10, 20, 30, 200));

    // A notice takes over: the help text goes on while its band fades, the notice waits for it.
    mgr.AddSlideText(1, 0, "Notice", 4, 2.0f, MakeColorARGB(255, 1, 2, 3));
    mgr.Update();
    textrec::Texts().clear();
    int frames = 0;
    while (mgr.GetHelpTicker().GetFade() > 0 && frames < 20) {
        glrec::Calls().clear();
        mgr.Render();
        ++frames;
        // At fade 25 the band's black has no alpha left: no rectangle at all, not one in another colour.
        if (mgr.GetHelpTicker().GetFade() == 25) {
            for (const auto& c : glrec::Calls()) EXPECT_NE(c.name, "Vertex2f");
        }
    }
    // The seventh frame takes the help band to 0 and draws the notice in its place.
    EXPECT_EQ(frames, 7);
    ASSERT_EQ(textrec::Texts().size(), 7u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(textrec::Texts()[i].text, "Help line") << i;
    EXPECT_EQ(textrec::Texts()[6].text, "Notice");
    EXPECT_EQ(textrec::Texts()[6].font, g_hFontBold);

    // With the option off nothing is drawn.
    fakes::g_bSlideHelpOptionOn = false;
    textrec::Texts().clear();
    glrec::Calls().clear();
    mgr.Render();
    EXPECT_TRUE(textrec::Texts().empty());
    EXPECT_TRUE(glrec::Calls().empty());
}
