// The Korvath entrance ticket's tooltip lines by the hero's level and the ticket's level.
#include <gtest/gtest.h>

#include <string>

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "items/korvath_ticket_tooltip.h"

namespace {

// Checks the lines built for one ticket against the hero's level and the ticket's own, and the
// lookup from hero level to band. The fixture points the global attributes at its own record,
// loads the five texts the lines are made of and empties the tooltip arrays; teardown undoes this.
// The builder writes from a given start index and returns the index after its last line, so the
// tests read their results back from the global arrays.
class KorvathTicketTooltip : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSavedAttributes = g_HeroAttributes;
        g_HeroAttributes = &m_Attributes;
        for (auto [n, text] : kTexts) g_TextTable.AddText(n, text);
        ClearTooltipLines();
    }
    void TearDown() override {
        for (auto [n, text] : kTexts) g_TextTable.RemoveText(n);
        ClearTooltipLines();
        g_HeroAttributes = m_pSavedAttributes;
    }
    static constexpr std::pair<int, const char*> kTexts[] = {
        {58, "Band"}, {368, "Level"}, {935, "Range"}, {1184, "Enter at the portal"}, {1123, "From level %d"}};
    HeroAttributes m_Attributes{};
    HeroAttributes* m_pSavedAttributes = nullptr;
};

TEST_F(KorvathTicketTooltip, SevenBandsCappedAt400AndTheWaitLineOnlyBelowTheFirstBand) {
    // Ten lines come with every case here; a hero below 40 gets a spacer and the wait line on top,
    // so level 39 gives 12 and level 40 gives 10.
    const struct {
        int heroLevel, ticketLevel, lines;
    } cases[] = {{39, 3, 12}, {40, 3, 10}, {1, 7, 12}, {400, 0, 10}};
    for (const auto& c : cases) {
        // A 12-line case leaves text at start + 10, which the next 10-line case expects to be
        // empty.
        ClearTooltipLines();
        m_Attributes.level = static_cast<uint16_t>(c.heroLevel);
        ITEM ticket{};
        ticket.type = 7196;
        // The level sits above the three low bits, so ticket level 3 is stored as 24.
        ticket.levelOption = static_cast<uint32_t>(c.ticketLevel << 3);
        const int start = 2;
        EXPECT_EQ(BuildKorvathTicketTooltip(&ticket, start), start + c.lines) << c.heroLevel;
        EXPECT_STREQ(g_TooltipText[start], "Band Level       Range    ");
        EXPECT_STREQ(g_TooltipText[start + 1], "        1              40~400     ");
        EXPECT_STREQ(g_TooltipText[start + 7], "        7             350~400     ");
        // Only the row of the ticket's own level has colour 8; ticket level 0 matches no row, so
        // all seven stay 0.
        for (int band = 1; band <= 7; ++band)
            EXPECT_EQ(g_TooltipColor[start + band], band == c.ticketLevel ? 8 : 0) << band;
        EXPECT_STREQ(g_TooltipText[start + 8], "\n");
        EXPECT_STREQ(g_TooltipText[start + 9], "Enter at the portal");
        EXPECT_EQ(g_TooltipColor[start + 9], 7);
        if (c.lines == 12) {
            EXPECT_STREQ(g_TooltipText[start + 10], "\n");
            EXPECT_STREQ(g_TooltipText[start + 11], "From level 40");
            EXPECT_EQ(g_TooltipColor[start + 11], 5);
        } else {
            EXPECT_EQ(g_TooltipText[start + 10][0], 0);
        }
    }
}

TEST_F(KorvathTicketTooltip, EveryLevelFromFortyFallsInTheFirstBand) {
    // Each band's maximum is 999, so no level reaches a later band; below the first band it is the last.
    const struct {
        int level, band;
    } cases[] = {{40, 1}, {131, 1}, {350, 1}, {999, 1}, {39, 7}, {1000, 7}};
    for (const auto& c : cases) EXPECT_EQ(KorvathWorld::GetKorvathLevelBand(c.level), c.band) << c.level;
}

}  // namespace
