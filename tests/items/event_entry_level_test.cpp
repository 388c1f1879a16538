// The free event ticket's level by the hero's class and level.
#include <gtest/gtest.h>

#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "items/event_entry_level.h"

namespace {

// Checks GetEventEntryLevel over a table of class, level and kind values. The function takes only
// the kind; class and level reach it through g_pHero and g_HeroAttributes, so the fixture points
// both globals at its own objects and puts the old pointers back afterwards.
class EventEntryLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSavedAttributes = g_HeroAttributes;
        m_pSavedHero = g_pHero;
        g_HeroAttributes = &m_Attributes;
        g_pHero = &m_Hero;
    }
    void TearDown() override {
        g_HeroAttributes = m_pSavedAttributes;
        g_pHero = m_pSavedHero;
    }
    HeroAttributes m_Attributes{};
    CHARACTER m_Hero;
    HeroAttributes* m_pSavedAttributes = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(EventEntryLevelTest, StepsOfFiftyLevelsByClassUpTo400) {
    struct Case {
        int classByte, level, kind, ticket;
    };
    // For class 3 and kind 0 the first ticket starts at level 111 and the next one 50 levels
    // later: (161 - 111) / 50 + 1 = 2. The last step is longer: 311 and 400 both give 5. Class 1
    // starts 20 levels later, and 0 means no ticket.
    const Case cases[] = {
        {3, 111, 0, 1},  {3, 110, 0, 0},  {3, 160, 0, 1},  {3, 161, 0, 2}, {3, 311, 0, 5},  {3, 400, 0, 5},
        {3, 401, 0, 0},  {0x0B, 111, 0, 1},  // only the low three bits tell the class
        {1, 111, 0, 0},  {1, 131, 0, 1},  {1, 330, 0, 4},  {1, 331, 0, 5}, {3, 60, 1, 0},   {3, 61, 1, 1},
        {3, 311, 1, 6},  {1, 81, 1, 1},   {1, 280, 1, 4},  {1, 400, 1, 6}, {1, 401, 1, 0},  {1, 200, 2, 0},
        {3, 200, 3, 0},  {1, 200, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.classByte << " level " << c.level << " kind " << c.kind);
        m_Hero.Class = static_cast<uint8_t>(c.classByte);
        m_Attributes.level = static_cast<uint16_t>(c.level);
        EXPECT_EQ(GetEventEntryLevel(c.kind), c.ticket);
    }
}

}  // namespace
