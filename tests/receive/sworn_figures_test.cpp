// The hero's sworn figures: the faction and grade on the hero, the figures into the ranking window.
#include <gtest/gtest.h>

#include <vector>

#include "data/object_records.h"
#include "receive/event_handlers.h"
#include "support/started_window_system.h"
#include "ui/windows/social/sworn_ranking.h"

namespace {

// The three 32-bit figures lie at offsets 8, 16 and 20, low byte first, and the bytes not set here
// stay zero. A negative figure goes as its two's complement: -5 becomes FB FF FF FF.
std::vector<uint8_t> Figures(uint8_t faction, int32_t ranking, uint8_t grade, int32_t contribution, int32_t next) {
    std::vector<uint8_t> f(24, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(f.size());
    f[2] = 0xF8;
    f[3] = 0x07;
    f[4] = faction;
    f[12] = grade;
    for (int b = 0; b < 4; ++b) {
        f[8 + b] = static_cast<uint8_t>(ranking >> (8 * b));
        f[16 + b] = static_cast<uint8_t>(contribution >> (8 * b));
        f[20 + b] = static_cast<uint8_t>(next >> (8 * b));
    }
    return f;
}

TEST(SwornFigures, TheAnswerSetsTheHeroAndTheWindowsFiguresWithTheirBounds) {
    test_support::StartedWindowSystem windows;
    ASSERT_TRUE(windows.Start());
    CHARACTER* saved = g_pHero;
    CHARACTER hero{};
    g_pHero = &hero;
    CNewUISwornRanking* window = GetNewUISwornRanking();
    ASSERT_NE(window, nullptr);
    // Each row tries different bounds: ranking 0 shows as a dash, a next grade of -5 is stored as
    // -1, and a contribution of -3 as 0. Values within the bounds, such as 50 and 200, pass
    // unchanged.
    const struct {
        int32_t ranking, contribution, next;
        const char* rankText;
        int32_t storedContribution, storedNext;
    } cases[] = {{0, 50, -5, "-", 50, -1}, {17, -3, 200, "17", 0, 200}};
    for (const auto& c : cases) {
        ReceivePlayerSwornInfo(Figures(2, c.ranking, 9, c.contribution, c.next).data());
        EXPECT_EQ(hero.SwornFaction, 2);
        EXPECT_EQ(hero.SwornRank, 9);
        EXPECT_STREQ(window->GetRanking(), c.rankText);
        EXPECT_EQ(window->GetContribution(), c.storedContribution);
        EXPECT_EQ(window->GetNextGradePoints(), c.storedNext);
    }
    // A frame too short for the last field changes nothing.
    std::vector<uint8_t> shortFrame = Figures(1, 5, 3, 1, 1);
    // Twenty bytes end just before the last figure. The length byte is lowered too, so the frame
    // is consistent and merely short; faction 1 must not replace the 2 from before.
    shortFrame.resize(20);
    shortFrame[1] = 20;
    ReceivePlayerSwornInfo(shortFrame.data());
    EXPECT_EQ(hero.SwornFaction, 2);
    // The hero is a local record, so the global must stop pointing to it before the function
    // returns.
    g_pHero = saved;
}

}  // namespace
