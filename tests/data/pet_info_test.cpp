// Pet information records: the derived values of both pets, the record an item reads, the horse's
// option, the price, and the request that asks for a record once per place.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "net/request_wire.h"

namespace {

// Checks how pet records are derived, chosen, priced and requested, with a hero whose statistics
// are fixed by the test. SetUp puts its own attributes and character behind the global pointers,
// and TearDown puts the old ones back, so the hero's equipment and pet records belong to the
// fixture. The request test depends on order: a request goes out, a record written to
// g_RequestedPetInfo plays the answer, and only then is a repeated question held back.
class PetInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero = std::make_unique<HeroAttributes>();
        std::memset(hero.get(), 0, sizeof *hero);
        // The memset leaves type 0, which is an item number of its own; -1 marks the slots as
        // empty.
        for (ITEM& e : hero->equipment) e.type = -1;
        // Base and added points count together: strength 300 + 20 = 320, command 400 + 80 = 480.
        // The added agility of 45 feeds the horse's option.
        hero->strength = 300;
        hero->addedStrength = 20;
        hero->command = 400;
        hero->addedCommand = 80;
        hero->addedAgility = 45;
        savedAttributes = g_HeroAttributes;
        savedHero = g_pHero;
        g_HeroAttributes = hero.get();
        character.Reset();
        g_pHero = &character;
        savedRequested = g_RequestedPetInfo;
        ClearPetInfoCache();
    }
    void TearDown() override {
        // Clearing comes before the restore, so it cannot disturb the record that is handed back.
        ClearPetInfoCache();
        g_RequestedPetInfo = savedRequested;
        g_HeroAttributes = savedAttributes;
        g_pHero = savedHero;
    }
    static PetInfoRecord Record(int type, int level) {
        PetInfoRecord r = {};
        r.type = type;
        r.level = static_cast<uint16_t>(level);
        return r;
    }
    std::unique_ptr<HeroAttributes> hero;
    CHARACTER character;
    HeroAttributes* savedAttributes = nullptr;
    CHARACTER* savedHero = nullptr;
    PetInfoRecord savedRequested = {};
};

TEST_F(PetInfoTest, EachPetDerivesItsValuesFromLevelAndTheHerosStatistics) {
    // A = 320 (first statistic), B = 480 (fifth).
    const struct {
        int type, level;
        int next, min, max, speed, rate;
    } cases[] = {
        {0, 0, 1100, 240, 320, 29, 1000},
        {1, 0, 1100, 80, 120, 29, 1000},
        {0, 10, 2795100, 390, 470, 37, 1160},
        {1, 10, 2795100, 130, 195, 37, 1160},
    };
    for (const auto& c : cases) {
        PetInfoRecord r = Record(c.type, c.level);
        DerivePetStats(&r);
        EXPECT_EQ(r.nextExperience, c.next) << c.type << "/" << c.level;
        EXPECT_EQ(r.damageMin, c.min) << c.type << "/" << c.level;
        EXPECT_EQ(r.damageMax, c.max) << c.type << "/" << c.level;
        EXPECT_EQ(r.attackSpeed, c.speed) << c.type << "/" << c.level;
        EXPECT_EQ(r.successRate, c.rate) << c.type << "/" << c.level;
    }
    // A type that is neither pet leaves the record as it was, here with zero experience.
    PetInfoRecord none = Record(-1, 5);
    DerivePetStats(&none);
    EXPECT_EQ(none.nextExperience, 0);
}

TEST_F(PetInfoTest, TheWornPetsReadTheHerosRecordsAndAnyOtherItemTheLastAnswer) {
    // Every equipment slot still has type -1, so the slot itself, not the item's type, selects the
    // record. The indices cross: slot 8 reads record 1 and slot 1 reads record 0.
    EXPECT_EQ(GetPetInfoOfItem(&hero->equipment[8]), &character.PetItemInfo[1]);
    EXPECT_EQ(GetPetInfoOfItem(&hero->equipment[1]), &character.PetItemInfo[0]);
    ITEM bagItem = {};
    EXPECT_EQ(GetPetInfoOfItem(&bagItem), &g_RequestedPetInfo);
    const PetInfoRecord spirit = Record(0, 4), horse = Record(1, 6), none = Record(-1, 3);
    // The price grows with the level, 1000000 a level for type 0 and 2000000 for type 1: 4 levels
    // give 4000000, 6 give 12000000.
    EXPECT_EQ(GetPetItemValue(&spirit), 4000000u);
    EXPECT_EQ(GetPetItemValue(&horse), 12000000u);
    EXPECT_EQ(GetPetItemValue(&none), 0u);
}

TEST_F(PetInfoTest, TheHorseKeepsOneOption176HoweverOftenItIsUpdated) {
    ITEM horse = {};
    horse.type = 6660;
    horse.specialCount = 1;
    horse.specialId[0] = 80;
    horse.specialValue[0] = 9;
    const PetInfoRecord r = Record(1, 7);
    // The first update appends option 176 and raises the count from 1 to 2; the later ones must
    // find it and rewrite it, or the count would reach 4.
    for (int i = 0; i < 3; ++i) UpdatePetItemInfo(&horse, &r);
    ASSERT_EQ(horse.specialCount, 2);
    EXPECT_EQ(horse.specialId[1], 176);
    // The division drops the remainder: 2 + 14 + 5 = 21.
    EXPECT_EQ(horse.specialValue[1], 45 / 20 + 7 * 2 + 5);
    EXPECT_EQ(horse.specialValue[0], 9);
    // Another item keeps its options.
    ITEM spirit = horse;
    spirit.type = 6661;
    spirit.specialCount = 0;
    UpdatePetItemInfo(&spirit, &r);
    EXPECT_EQ(spirit.specialCount, 0);
}

TEST_F(PetInfoTest, AnsweredPlacesAreNotAskedAgain) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(58));
    ITEM horse = {};
    horse.type = 6660;
    horse.levelOption = 0x18;
    ASSERT_TRUE(SendRequestPetInfo(100, 200, &horse, 0, 8));
    // The fourth byte tells the pets apart, 1 for item 6660 and 0 for 6661; the last two bytes
    // repeat the place arguments.
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 6, 0xA9, 1, 0, 8}));
    g_RequestedPetInfo = Record(1, 2);  // the answer came
    // The same position, item and place with an answer at hand: the call returns false and nothing
    // reaches the wire.
    EXPECT_FALSE(SendRequestPetInfo(100, 200, &horse, 0, 8));
    EXPECT_TRUE(wire.Quiet());
    ITEM spirit = horse;
    spirit.type = 6661;
    ASSERT_TRUE(SendRequestPetInfo(100, 200, &spirit, 0, 1));  // another item at the same place
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 6, 0xA9, 0, 0, 1}));
    g_RequestedPetInfo = Record(0, 2);
    // Only the first coordinate changed, from 100 to 101, yet that counts as a new question
    // despite the stored answer.
    EXPECT_TRUE(SendRequestPetInfo(101, 200, &spirit, 0, 1));  // the tooltip moved
    EXPECT_EQ(wire.Next(6).size(), 6u);
    // Leaving the slot forgets the answer, so the next look asks again.
    ClearPetInfoCache();
    EXPECT_TRUE(SendRequestPetInfo(101, 200, &spirit, 0, 1));
    EXPECT_EQ(wire.Next(6).size(), 6u);
}

}  // namespace
