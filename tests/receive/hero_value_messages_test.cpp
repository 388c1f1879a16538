// The statistic-point answer, the life and shield refresh and the combo skills' target list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/dualweapon/monk_system.h"
#include "characters/character_table.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "receive/combat_handlers.h"
#include "receive/hero_handlers.h"

namespace {

void Put32(std::vector<uint8_t>& f, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> AddPoint(int result) {
    std::vector<uint8_t> f(52, 0);
    f[0] = 0xC1;
    f[1] = 52;
    f[2] = 0xF3;
    f[3] = 0x06;
    f[4] = static_cast<uint8_t>(result);
    for (int i = 0; i < 10; ++i) Put32(f, 12 + 4 * i, 100 + i);
    return f;
}

class HeroValueMessages : public ::testing::Test {
protected:
    void SetUp() override {
        m_Saved = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        InitHeroAttributes(m_Hero.get());
        g_HeroAttributes = m_Hero.get();
        // The recalculation reads the hero's buffs: a test before may have left no hero.
        m_SavedHero = g_pHero;
        g_pHero = &g_Characters[0];
        g_MonkSystem.ClearTargets();
    }
    void TearDown() override {
        g_MonkSystem.ClearTargets();
        g_HeroAttributes = m_Saved;
        g_pHero = m_SavedHero;
    }

private:
    HeroAttributes* m_Saved = nullptr;
    CHARACTER* m_SavedHero = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
};

TEST_F(HeroValueMessages, AddPointStoresItsTenValuesOnlyForResults16To20) {
    for (int result : {15, 21}) {
        const std::vector<uint8_t> f = AddPoint(result);
        ReceiveAddPoint(f.data());
        EXPECT_EQ(g_HeroAttributes->levelUpPoints, 0);
        EXPECT_EQ(g_HeroAttributes->maxShield, 0);
    }
    const std::vector<uint8_t> f = AddPoint(18);
    ReceiveAddPoint(f.data());
    const HeroAttributes& h = *g_HeroAttributes;
    EXPECT_EQ(h.levelUpPoints, 100);
    EXPECT_EQ(h.maxLife, 101);
    EXPECT_EQ(h.maxMana, 102);
    EXPECT_EQ(h.maxAbility, 103);
    EXPECT_EQ(h.maxShield, 104);
    // Bytes 32 to 48 are the statistics themselves, so a spent point shows at once.
    EXPECT_EQ(h.strength, 105);
    EXPECT_EQ(h.agility, 106);
    EXPECT_EQ(h.vitality, 107);
    EXPECT_EQ(h.energy, 108);
    EXPECT_EQ(h.command, 109);
}

TEST_F(HeroValueMessages, AttributeUpdateTakesLifeAndShield) {
    std::vector<uint8_t> f(16, 0);
    f[0] = 0xC1;
    f[1] = 16;
    f[2] = 0xF3;
    f[3] = 0x07;
    Put32(f, 8, 321);
    Put32(f, 12, 45);
    ReceiveHeroAttributeUpdate(f.data());
    EXPECT_EQ(g_HeroAttributes->life, 321);
    EXPECT_EQ(g_HeroAttributes->shield, 45);
    f.resize(14);
    f[1] = 14;
    Put32(f, 8, 999);
    ReceiveHeroAttributeUpdate(f.data());  // the shield is past the frame
    EXPECT_EQ(g_HeroAttributes->life, 321);
}

TEST_F(HeroValueMessages, ComboTargetsOnlyForTheDashSkills) {
    const std::vector<uint8_t> other = {0xC1, 10, 0x4B, 0, 0x06, 0x01, 0x01, 0x00, 0x10, 0x27};
    ReceiveMonkSkillTargets(other.data());  // skill 262
    EXPECT_EQ(g_MonkSystem.GetTargetCount(), 0);
    // Skill 263 with two keys and the rest of the places past the frame: two targets.
    const std::vector<uint8_t> dash = {0xC1, 10, 0x4B, 0, 0x07, 0x01, 0x01, 0x00, 0x02, 0x00};
    ReceiveMonkSkillTargets(dash.data());
    EXPECT_EQ(g_MonkSystem.GetTargetCount(), 2);
}

}  // namespace
