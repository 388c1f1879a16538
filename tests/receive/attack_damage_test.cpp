// Damage numbers of a hit by kind, the hero's life and shield, and the stored last damage.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/damage_numbers.h"
#include "fakes/fake_calls.h"
#include "net/game_session.h"
#include "receive/combat_handlers.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

// Sends hand-built 28-byte hit frames to ReceiveAttackDamage and checks what each leaves: the
// numbers in the pool, the hero's life and shield, LastDamage on the struck character and the
// recorded hunting log call. Damage builds the frame, and the fixture supplies the two characters
// it can name, 0x50 for the hero and 0x51 for another player. The fixture marks the hero through
// g_HeroKey alone, so that key has to match the one the hero is created with.
constexpr int kPlayerModel = 1129;

// Writes the low byte first: 700 is 0x2BC and becomes BC 02 00 00. There is no bounds check, so at
// + 4 must not pass the end of the vector.
void Put32(std::vector<uint8_t>& f, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> Damage(int key, bool plain, int kind, int damage, int shieldDamage, int life = 0, int shield = 0) {
    std::vector<uint8_t> f(28, 0);
    f[0] = 0xC1;
    f[1] = 28;
    f[2] = 0x11;
    // The top bit of the key field is the plain flag: key 0x50 with it is 0x8050, stored high byte
    // first, unlike the four-byte values.
    const int field = key | (plain ? 0x8000 : 0);
    f[3] = static_cast<uint8_t>(field >> 8);
    f[4] = static_cast<uint8_t>(field);
    f[7] = static_cast<uint8_t>(kind);
    Put32(f, 12, life);
    Put32(f, 16, shield);
    Put32(f, 20, damage);
    Put32(f, 24, shieldDamage);
    return f;
}

class AttackDamage : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedActions = g_ModelTable[kPlayerModel].ActionCount;
        g_ModelTable[kPlayerModel].ActionCount = 300;
        m_SavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        g_HeroAttributes = m_Hero.get();
        m_SavedHeroKey = g_HeroKey;
        g_HeroKey = 0x50;
        DeleteCharactersExcept(-1);
        g_MapManager.WorldActive = 0;
        ClearPools();
        hero = CreateCharacter(0x50, kPlayerModel, 10, 10, 0.0f);
        other = CreateCharacter(0x51, kPlayerModel, 12, 12, 0.0f);
        // A fatal failure here skips the test body, so tests use both pointers unchecked.
        ASSERT_TRUE(hero && other);
    }
    void TearDown() override {
        DeleteCharactersExcept(-1);
        g_Characters[MAX_CHARACTERS].Reset();
        g_ModelTable[kPlayerModel].ActionCount = m_SavedActions;
        g_HeroAttributes = m_SavedHero;
        g_HeroKey = m_SavedHeroKey;
        g_MapManager.WorldActive = -1;
        ClearPools();
    }
    CHARACTER* hero = nullptr;
    CHARACTER* other = nullptr;

private:
    int m_SavedActions = 0;
    HeroAttributes* m_SavedHero = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
    uint16_t m_SavedHeroKey = 0;
};

TEST_F(AttackDamage, NumbersByKind) {
    // The sizes list the numbers in pool order, while colour and value are checked for the last
    // one only. A value of -1 stands for a miss. Kind 0x80 keeps the orange of kind 0 and only
    // adds the large numbers; 0x81 is kind 1 with the same bit.
    const struct {
        int key;
        int kind;
        int damage;
        std::vector<float> sizes;
        float r, g, b;  // of the last (ordinary) number
        int value;
    } rows[] = {
        {0x50, 0, 0, {15}, 1.0f, 1.0f, 1.0f, -1},         // a miss on the hero: white
        {0x51, 0, 0, {15}, 0.5f, 0.5f, 0.5f, -1},         // on anyone else: grey
        {0x50, 0, 30, {15}, 1.0f, 0.0f, 0.0f, 30},        // kind 0 on the hero: red
        {0x51, 0, 30, {15}, 1.0f, 0.6f, 0.0f, 30},        // on another player: orange
        {0x51, 0x81, 30, {50, 55, 60, 50}, 0.0f, 1.0f, 1.0f, 30},  // bit 7: four cyan numbers
        {0x51, 0x44, 30, {15, 20, 15}, 1.0f, 0.0f, 1.0f, 30},       // bit 6: two dimmer ones first
        {0x51, 0x80, 30, {50, 55, 60, 50}, 1.0f, 0.6f, 0.0f, 30},   // bit 7 makes any kind large
        {0x51, 9, 30, {15}, 1.0f, 1.0f, 1.0f, 30},
    };
    for (const auto& row : rows) {
        // Makes a failing row easy to find: kind 0 with damage 30 on key 0x51 traces as 0 + 30 +
        // 81 = 111.
        SCOPED_TRACE(row.kind * 1000 + row.damage + row.key);
        ClearPools();
        const std::vector<uint8_t> f = Damage(row.key, false, row.kind, row.damage, 0);
        ReceiveAttackDamage(f.data());
        const auto n = Numbers();
        // Has to be fatal, since back() on an empty vector is undefined.
        ASSERT_EQ(n.size(), row.sizes.size());
        for (size_t i = 0; i < n.size(); ++i) EXPECT_FLOAT_EQ(n[i]->Size, row.sizes[i]) << i;
        EXPECT_EQ(n.back()->Value, row.value);
        EXPECT_FLOAT_EQ(n.back()->Colour[0], row.r);
        EXPECT_FLOAT_EQ(n.back()->Colour[1], row.g);
        EXPECT_FLOAT_EQ(n.back()->Colour[2], row.b);
    }
}

TEST_F(AttackDamage, HeroTakesLifeAndShieldInBothPathsAndOthersFeedTheHuntingLog) {
    const std::vector<uint8_t> plain = Damage(0x50, true, 0, 0, 0, 700, 80);
    ReceiveAttackDamage(plain.data());
    EXPECT_EQ(g_HeroAttributes->life, 700);
    EXPECT_EQ(g_HeroAttributes->shield, 80);
    const std::vector<uint8_t> ordinary = Damage(0x50, false, 0, 0, 0, 650, 70);
    ReceiveAttackDamage(ordinary.data());
    EXPECT_EQ(g_HeroAttributes->life, 650);
    EXPECT_EQ(g_HeroAttributes->shield, 70);
    EXPECT_EQ(fakes::Count("HuntingLogAddDamage"), 0);
    const std::vector<uint8_t> onOther = Damage(0x51, false, 0, 40, 5);
    ReceiveAttackDamage(onOther.data());
    // The log gets damage and shield damage together, 40 + 5, while LastDamage keeps the 40 alone.
    EXPECT_EQ(fakes::Calls().back(), "HuntingLogAddDamage 45");
    EXPECT_EQ(other->LastDamage, 40);
}

TEST_F(AttackDamage, ComboHitShowsOnlyTheShieldNumberAndStoresTheDamage) {
    // With kind 0x10 the 33 is only stored and gets no number here; the one number shown is the
    // shield's 7.
    const std::vector<uint8_t> f = Damage(0x51, false, 0x10, 33, 7);
    ReceiveAttackDamage(f.data());
    const auto n = Numbers();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0]->Value, 7);
    EXPECT_FLOAT_EQ(n[0]->Colour[0], 0.8f);
    EXPECT_EQ(other->LastDamage, 33);
}

TEST_F(AttackDamage, ShortFrameIsDropped) {
    std::vector<uint8_t> f = Damage(0x51, false, 0, 40, 0);
    // Cut at 24 bytes, the frame still holds the whole damage field at 20 to 23 but lacks the
    // shield damage. The length byte is lowered too, because the handler gets only a pointer.
    f.resize(24);
    f[1] = 24;
    // A value other than 0 or 40 shows that the dropped frame neither stored its damage nor
    // cleared the old one.
    other->LastDamage = 3;
    ReceiveAttackDamage(f.data());
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(other->LastDamage, 3);
}

}  // namespace
