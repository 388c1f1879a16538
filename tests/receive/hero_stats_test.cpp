// The hero statistics messages: F3 E0 stores the values as they come and recalculates nothing; a
// short message changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/hero_attributes.h"
#include "receive/hero_handlers.h"

namespace {

// Low byte first, four bytes from the given offset.
void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Only the size byte follows the argument freely: the last field fills bytes 108 to 111, so the
// vector needs at least 112 bytes.
std::vector<uint8_t> StatsFrame(size_t size) {
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = 0xF3;
    f[3] = 0xE0;
    f[4] = 0x90;  // level 400
    f[5] = 0x01;
    Put32(f, 8, 123456789);
    Put32(f, 12, 223456789);
    f[52] = 17;
    Put32(f, 60, 900);
    Put32(f, 64, 1000);
    Put32(f, 72, 555);
    Put32(f, 88, 321);
    Put32(f, 92, 40);
    Put32(f, 108, 9);
    return f;
}

class HeroStats : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSaved = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        g_HeroAttributes = m_Hero.get();
        // Marker values the frames do not carry. If a handler recalculated the derived values or
        // overwrote the base strength, these numbers would change.
        g_HeroAttributes->attackDamageMin1 = 31;
        g_HeroAttributes->defense = 77;
        g_HeroAttributes->strength = 50;
    }
    // The global is restored first. The private record is freed afterwards with the fixture.
    void TearDown() override { g_HeroAttributes = m_pSaved; }
    HeroAttributes* m_pSaved = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
};

TEST_F(HeroStats, LevelAndExperienceAreStoredAndNothingIsRecalculated) {
    std::vector<uint8_t> f = StatsFrame(112);
    Receive_CharacterStats(f.data());
    const HeroAttributes& h = *g_HeroAttributes;
    EXPECT_EQ(h.level, 400);
    EXPECT_EQ(h.experience, 123456789);
    EXPECT_EQ(h.nextExperience, 223456789);
    EXPECT_EQ(h.levelUpPoints, 17);
    EXPECT_EQ(h.life, 900);
    EXPECT_EQ(h.maxLife, 1000);
    EXPECT_EQ(h.maxMana, 555);
    EXPECT_EQ(h.maxShield, 321);
    EXPECT_EQ(h.addedStrength, 40);
    EXPECT_EQ(h.addedCommand, 9);
    // The derived values and the base statistics stay as they were.
    EXPECT_EQ(h.attackDamageMin1, 31);
    EXPECT_EQ(h.defense, 77);
    EXPECT_EQ(h.strength, 50);

    // One byte short of the last field: nothing changes.
    std::vector<uint8_t> shorter = StatsFrame(112);
    // Only the size byte is shortened. The vector keeps its 112 bytes, so the handler must refuse
    // the frame by its declared length.
    shorter[1] = 111;
    // Level 1 instead of 400, so that a partly stored message would show.
    shorter[4] = 1;
    shorter[5] = 0;
    Receive_CharacterStats(shorter.data());
    EXPECT_EQ(h.level, 400);
}

TEST_F(HeroStats, CharacterInfoFillsTheDetailValuesAndTakesTheSpeedsFromInsideThem) {
    std::vector<uint8_t> f(172, 0);
    f[0] = 0xC1;
    f[1] = 172;
    f[2] = 0xF3;
    f[3] = 0xE1;
    Put32(f, 4, 700);
    Put32(f, 32, 88);
    // 21 values from offset 36 and 13 from offset 120 lie back to back and fill the display values
    // 0 to 33. Offset 112 is (112 - 36) / 4 = 19, hence the attack speed 1019.
    for (int i = 0; i < 21; ++i) Put32(f, 36 + 4 * i, 1000 + i);
    for (int i = 0; i < 13; ++i) Put32(f, 120 + 4 * i, 2000 + i);
    Receive_CharacterInfo(f.data());
    const HeroAttributes& h = *g_HeroAttributes;
    EXPECT_EQ(h.life, 700);
    EXPECT_EQ(h.maxShield, 88);
    EXPECT_EQ(g_HeroDisplayValues[0], 1000);
    EXPECT_EQ(g_HeroDisplayValues[20], 1020);
    EXPECT_EQ(g_HeroDisplayValues[33], 2012);
    EXPECT_EQ(h.attackSpeed, 1019);  // offset 112 is detail value 19
    EXPECT_EQ(h.magicSpeed, 1020);
    EXPECT_EQ(h.strength, 50);
    // The last detail value cut off: nothing changes.
    f[1] = 171;
    Put32(f, 4, 1);
    Receive_CharacterInfo(f.data());
    EXPECT_EQ(h.life, 700);
}

}  // namespace
