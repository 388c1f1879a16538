// The hero's damage range: which hand's pair, the two-weapon rules by class, the speed effect's bonus.
#include <gtest/gtest.h>

#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "fakes/hero/items_calls.h"
#include "items/hero_damage.h"

namespace {

// Checks GetHeroDamageRange, which writes a minimum and a maximum and returns whether the range is
// highlighted. Its input comes from globals: the hero's class, the two weapon slots, the damage
// pairs of both hands and the effect flags. The fixture points those globals at its own objects,
// and Wear fills slot 0 for the right hand and slot 1 for the left. Item types are packed as group
// x 512 + index.
constexpr int T(int group, int index) { return group * 512 + index; }
constexpr int NONE = -1;

class HeroDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSavedAttributes = g_HeroAttributes;
        m_pSavedHero = g_pHero;
        g_HeroAttributes = &m_Attributes;
        g_pHero = &m_Hero;
        // Zeroed equipment would have type 0, which is group 0, index 0 and not an empty slot, so
        // each type is set to -1.
        for (ITEM& e : m_Attributes.equipment) e.type = -1;
    }
    void TearDown() override {
        g_HeroAttributes = m_pSavedAttributes;
        g_pHero = m_pSavedHero;
    }
    void Wear(int slot, int type, int level = 0) {
        m_Attributes.equipment[slot].type = static_cast<int16_t>(type);
        // The level sits above the three lowest bits of the word: level 2 is stored as 16, with
        // the other option bits clear.
        m_Attributes.equipment[slot].levelOption = static_cast<uint32_t>(level << 3);
    }
    HeroAttributes m_Attributes{};
    CHARACTER m_Hero;
    HeroAttributes* m_pSavedAttributes = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(HeroDamageTest, EachClassAndPairOfWeapons) {
    // Two swords add both hands before scaling: (100 + 80) x 0.55 = 99 and (200 + 120) x 0.55 =
    // 176. Two maces use a different factor for each end: 180 x 0.60 = 108 and 320 x 0.65 = 208.
    const struct {
        int heroClass, right, rightLevel, left, leftLevel;
        int min, max;
        bool highlight;
        const char* what;
    } cases[] = {
        {1, T(0, 1), 0, T(0, 2), 0, 99, 176, true, "two swords: 55 % of each"},
        {3, T(5, 1), 0, T(1, 2), 0, 99, 176, true, "a staff and an axe count as two weapons"},
        {1, T(0, 1), 0, T(6, 2), 0, 100, 200, false, "sword and shield: the right-hand pair"},
        {1, NONE, 0, T(0, 2), 0, 80, 120, false, "right hand empty: the left-hand pair"},
        {4, T(5, 1), 0, T(0, 2), 0, 80, 120, false, "a staff in the right hand: the left-hand pair"},
        {6, T(2, 1), 0, T(2, 3), 0, 108, 208, true, "two maces: 60 % and 65 % of the sums"},
        {6, T(3, 1), 0, T(2, 3), 0, 100, 200, false, "a spear is no one-hand weapon for class 6"},
        {2, T(4, 3), 0, T(4, 7), 0, 100, 200, false, "arrows of level 0: no highlight"},
        {2, T(4, 3), 0, T(4, 7), 1, 100, 200, true, "arrows of level 1"},
        {2, T(4, 15), 2, T(4, 10), 0, 80, 120, true, "bolts of level 2; a group-4 weapon on the left takes its pair"},
        {2, T(4, 15), 1, NONE, 0, 100, 200, false, "bolts alone: no second group-4 weapon, the right pair"},
        {0, T(0, 1), 0, T(0, 2), 0, 100, 200, false, "other classes: the pair stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Hero.Class = static_cast<uint8_t>(c.heroClass | 0x10);  // grade bits do not change the class
        Wear(0, c.right, c.rightLevel);
        Wear(1, c.left, c.leftLevel);
        // The pairs of the two hands differ, so the result tells which one was taken: 100 to 200
        // is the right hand, 80 to 120 the left.
        m_Attributes.attackDamageMin1 = 100;
        m_Attributes.attackDamageMax1 = 200;
        m_Attributes.attackDamageMin2 = 80;
        m_Attributes.attackDamageMax2 = 120;
        int min = 0, max = 0;
        EXPECT_EQ(GetHeroDamageRange(&min, &max), c.highlight);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
    }
}

TEST_F(HeroDamageTest, TwoEqualMacesAndTheSpeedEffect) {
    m_Hero.Class = 6;
    Wear(0, T(2, 1));
    Wear(1, T(2, 3));
    m_Attributes.attackDamageMin1 = m_Attributes.attackDamageMin2 = 100;
    m_Attributes.attackDamageMax1 = m_Attributes.attackDamageMax2 = 200;
    int min = 0, max = 0;
    EXPECT_TRUE(GetHeroDamageRange(&min, &max));
    EXPECT_EQ(min, 120);
    EXPECT_EQ(max, 260);
    // Flag 2 adds a flat 15 to both ends after the scaling: 200 x 0.60 + 15 = 135 and 400 x 0.65 +
    // 15 = 275.
    m_Attributes.effectFlag = 2;
    EXPECT_TRUE(GetHeroDamageRange(&min, &max));
    EXPECT_EQ(min, 135);
    EXPECT_EQ(max, 275);
    m_Attributes.effectFlag = 1 | 8;  // the other timed effects add nothing
    GetHeroDamageRange(&min, &max);
    EXPECT_EQ(min, 120);
}

TEST_F(HeroDamageTest, AWeaponInTransitStandsInItsNewHand) {
    m_Hero.Class = 1;
    // By the stored equipment alone this is the empty right hand of the table above, which gives
    // 80 to 120 and no highlight.
    Wear(0, NONE);
    Wear(1, T(0, 2));
    m_Attributes.attackDamageMin1 = 100;
    m_Attributes.attackDamageMax1 = 200;
    m_Attributes.attackDamageMin2 = 80;
    m_Attributes.attackDamageMax2 = 120;
    ITEM sword{};
    sword.type = T(0, 5);
    fakes::g_pWeaponInTransit = &sword;
    fakes::g_iWeaponInTransitHand = 0;
    int min = 0, max = 0;
    EXPECT_TRUE(GetHeroDamageRange(&min, &max));  // two swords once the moved one counts
    EXPECT_EQ(min, 99);
    EXPECT_EQ(max, 176);
}

}  // namespace
