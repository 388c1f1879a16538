// Worked cases of the item rules: derived attributes, requirements, options, wear, prices, use.
#include "data/rules_fixture.h"

#include "data/items/harmony_options.h"
#include "data/items/item_record.h"
#include "data/table_file.h"

namespace {

// Both base values are narrowed to uint8_t before use, so a row must keep them within 0 to 255;
// the expected results may go beyond that.
struct DamageCase {
    int type, itemLevel, minBase, maxBase, level, excellent, setOption;
    int expectMin, expectMax;
};

}  // namespace

TEST_F(RulesTest, DamageOfEachWeaponGroupAtLevelsAndOptions) {
    // The level 15 row traces as 3*15 + (15-9)*(15-8)/2 = 45 + 21, added to 20 and 30. In the set
    // row the excellent term counts although the excellent bits are 0: 20 + 15 + (50+30)/40 + 5 =
    // 42.
    const DamageCase cases[] = {
        // group 0 sword, excellent at L0: 20 + 20*25/50 + 5, 30 + 15 (the max's term from the minimum)
        {0, 50, 20, 30, 0, 1, 0, 35, 45},
        {0, 50, 20, 30, 11, 0, 0, 56, 66},     // 3L + (L-9)(L-8)/2
        {0, 50, 20, 30, 0, 0, 1, 42, 52},      // set: excellent term + (lv+30)/40 + 5
        {0, 50, 20, 30, 15, 0, 0, 86, 96},     // 45 + 21
        {512, 30, 10, 14, 4, 0, 0, 22, 26},    // group 1
        {1030, 40, 10, 20, 0, 1, 0, 25, 35},   // the fixed excellent term 15 of type 1030
        {1536, 0, 8, 12, 2, 1, 0, 14, 18},     // item level 0: no excellent term
        {2054, 60, 30, 40, 0, 2, 0, 60, 70},   // fixed term 30
        {2048, 20, 5, 9, 9, 4, 0, 43, 47},     // bow: 5 + (5*25/20 + 5) + 27
        {19, 90, 90, 120, 0, 1, 0, 90, 120},   // in the set that takes no excellent bonus
    };
    for (const DamageCase& c : cases) {
        // The base values have to be in the kind's record before Make runs, since the finished
        // item already carries the damage derived from them.
        ItemInfo& k = Kind(c.type, c.itemLevel);
        k.minDamage = static_cast<uint8_t>(c.minBase);
        k.maxDamage = static_cast<uint8_t>(c.maxBase);
        ITEM i = Make(c.type, c.level, c.excellent, c.setOption);
        EXPECT_EQ(i.minDamage, c.expectMin) << "type " << c.type << " L" << c.level;
        EXPECT_EQ(i.maxDamage, c.expectMax) << "type " << c.type << " L" << c.level;
    }
}

TEST_F(RulesTest, MagicPowerDefencesAndEquipKinds) {
    Kind(2565, 20).magicPower = 10;
    // The division is an integer one, so 19/2 gives 9 and the result is 15 with the 2L term; type
    // 1035 stays at 9.
    EXPECT_EQ(Make(2565, 3).magicPower, (10 + 9) / 2 + 6);
    Kind(1035, 20).magicPower = 10;
    EXPECT_EQ(Make(1035, 3).magicPower, (10 + 9) / 2);  // group 2 set: no 2L

    Kind(3584, 0).magicDefense = 10;
    EXPECT_EQ(Make(3584, 13).magicDefense, 10 + 34);
    EXPECT_EQ(Make(3584, 14).magicDefense, 10 + 27);
    EXPECT_EQ(Make(3584, 15).magicDefense, 10 + 36);

    Kind(4096, 40).defense = 20;  // armour: 20 + 20*12/40 + 40/5 + 4, + 3L, + 1
    // Traced: 20 + 6 + 8 + 4 = 38, then 30 for the level, then (10-9)*(10-8)/2 = 1 for the part
    // above level 9, which makes 69.
    EXPECT_EQ(Make(4096, 10, 1).defense, 69);
    Kind(3072, 30).defense = 10;  // shield with set: 10 + L, then + 14*20/60 + 2
    // The set term is scaled from the defence that already holds the level: 14*20/60 = 4, plus 2,
    // gives 20. Scaling the bare 10 would give 3 and end at 19.
    EXPECT_EQ(Make(3072, 4, 0, 1).defense, 20);
    Kind(6147, 0).defense = 10;  // wings of W2: 2 x min(L, 9)
    // The last 6 is the part above level 9, (12-9)*(12-8)/2; the 2L part stops growing at 18.
    EXPECT_EQ(Make(6147, 12).defense, 10 + 18 + 6);
    Kind(6193, 0).defense = 0;
    EXPECT_EQ(Make(6193, 0).defense, 15 + 0);
    // Making an item of this kind changes the shared record, so this check must come after Make,
    // and later reads of the kind see 15 instead of 0.
    EXPECT_EQ(g_ItemInfo[6193].defense, 15);  // written into the table

    Kind(0, 10).defenseRate = 0;
    Kind(3073, 20).defenseRate = 10;
    // Integer steps: 10*25/20 is 12, so the rate is 10 + 12 + 5 + 6 = 33.
    EXPECT_EQ(Make(3073, 2, 1).defenseRate, 10 + 10 * 25 / 20 + 5 + 6);

    // Pairs of type and expected equip kind. A group spans 512 types, and in the groups from 6144
    // on single types decide: 6661 gives 1 while 6656 gives 8 and 6664 gives 10.
    const int kinds[][2] = {{2581, 1}, {100, 0}, {3100, 1}, {3600, 2}, {4200, 3}, {4700, 4}, {5200, 5},
                            {5700, 6}, {6144, 7}, {6185, 7}, {6661, 1}, {6656, 8}, {6664, 10}, {6681, 9},
                            {6700, 9}, {6193, 7}, {6360, 7}, {6300, 255}, {7200, 255}};
    for (const auto& c : kinds) {
        Kind(c[0]);
        EXPECT_EQ(Make(c[0]).equipKind, c[1]) << c[0];
    }
    Kind(6676);
    // For this type the level decides as well, so its equip kind cannot be worked out from the
    // type alone.
    EXPECT_EQ(Make(6676, 3).equipKind, 10);
    EXPECT_EQ(Make(6676, 1).equipKind, 9);
}

TEST_F(RulesTest, RequirementsWithLevelExcellenceAndTheSixteenBitWrap) {
    ItemInfo& k = Kind(0, 50);
    k.requiredStrength = 100;
    k.requiredAgility = 30;
    k.requiredLevel = 20;
    ITEM plain = Make(0, 5);
    // The 65 is the item level 50 plus 3 for each of the 5 levels; excellence adds 25 more and
    // makes it 90 below.
    EXPECT_EQ(plain.requiredStrength, 100 * 65 * 3 / 100 + 20);
    EXPECT_EQ(plain.requiredAgility, 30 * 65 * 3 / 100 + 20);
    // A requirement of 0 in the record stays 0 and does not receive the constant 20.
    EXPECT_EQ(plain.requiredEnergy, 0);
    EXPECT_EQ(plain.requiredLevel, 20);
    ITEM exc = Make(0, 5, 1);
    EXPECT_EQ(exc.requiredStrength, 100 * 90 * 3 / 100 + 20);
    EXPECT_EQ(exc.requiredLevel, 40);
    ITEM withOption = Make(0, 5, 0, 0, 2);  // additional option 2: (80, 8) and 5A more strength
    EXPECT_EQ(withOption.requiredStrength, plain.requiredStrength + 10);
    ASSERT_EQ(withOption.specialCount, 1);
    EXPECT_EQ(withOption.specialId[0], 80);
    EXPECT_EQ(withOption.specialValue[0], 8);

    Kind(3613, 50).requiredLevel = 20;  // no +20 for the excellent kinds of set R
    EXPECT_EQ(Make(3613, 0, 1).requiredLevel, 20);
    Kind(6150, 0).requiredLevel = 100;  // wings: the level step D = 5
    EXPECT_EQ(Make(6150, 4).requiredLevel, 120);
    Kind(6666).requiredLevel = 1;
    // Here the level selects the requirement, 20 or 50, and the 1 in the record does not show in
    // the result.
    EXPECT_EQ(Make(6666, 2).requiredLevel, 20);
    EXPECT_EQ(Make(6666, 3).requiredLevel, 50);

    Kind(6155).requiredEnergy = 1;
    EXPECT_EQ(Make(6155, 3).requiredEnergy, 130);
    EXPECT_EQ(Make(6155, 8).requiredEnergy, 0);
    ItemInfo& scroll = Kind(7680, 30);
    scroll.requiredEnergy = 20;
    scroll.requiredLevel = 14;
    // A scroll scales with its required level 14 and the factor 4, not with its item level 30:
    // 1120/100 = 11, plus 20, is 31.
    EXPECT_EQ(Make(7680).requiredEnergy, 20 * 14 * 4 / 100 + 20);
    Kind(2581, 10).requiredEnergy = 50;
    // For this type each level counts once, not three times: 10 + 2 = 12.
    EXPECT_EQ(Make(2581, 2).requiredEnergy, 50 * 12 * 3 / 100 + 20);

    ItemInfo& huge = Kind(1, 0);
    huge.requiredStrength = 65535;
    // The full value is 88472 + 20 = 88492, which does not fit in 16 bits; 88492 - 65536 = 22956
    // is what remains.
    EXPECT_EQ(Make(1, 15).requiredStrength, static_cast<uint16_t>(65535 * 45 * 3 / 100 + 20));
    huge.minDamage = 255;
    // The excellent term divides by the item level and is left out at 0, so the level is set to 1
    // to get the largest term. The sum 6701 still fits in 16 bits.
    huge.itemLevel = 1;
    EXPECT_EQ(Make(1, 15, 1).minDamage, static_cast<uint16_t>(255 + 255 * 25 + 5 + 45 + 21));
}

TEST_F(RulesTest, SpecialOptionsKeepTheFirstEight) {
    ItemInfo& k = Kind(0, 50);
    k.minDamage = 20;
    k.skillNumber = 19;
    // The hero's level must be set before Make, because the value 140/20 = 7 is stored in the item
    // when it is made.
    Hero().level = 140;
    // Three options come from the bits 0x80, 0x04 and 0x01, ahead of those from the six excellent
    // bits. The list is full at eight entries, so what follows is dropped.
    ITEM i = Make(0, 0, 0x3F, 0, 0x80 | 0x04 | 0x01);
    const uint16_t ids[8] = {19, 85, 80, 93, 94, 95, 98, 99};
    ASSERT_EQ(i.specialCount, 8);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(i.specialId[n], ids[n]) << n;
    EXPECT_EQ(i.specialValue[2], 4);
    EXPECT_EQ(i.specialValue[4], 7);  // hero level / 20
    EXPECT_EQ(i.specialValue[6], 7);

    Kind(2600, 20);
    ITEM staff = Make(2600, 0, 0x18);
    ASSERT_EQ(staff.specialCount, 2);
    EXPECT_EQ(staff.specialId[0], 96);
    EXPECT_EQ(staff.specialId[1], 97);

    Kind(4100, 20);
    ITEM armour = Make(4100, 0, 0x21);
    ASSERT_EQ(armour.specialCount, 2);
    EXPECT_EQ(armour.specialId[0], 87);
    EXPECT_EQ(armour.specialId[1], 92);

    // The winged kinds' additional option by the b4 (m) and b5 (k) columns.
    struct Wing {
        int type, excellent, id, value;
    } wings[] = {{6180, 0x10, 80, 4}, {6180, 0x20, 84, 4}, {6180, 0, 86, 1}, {6147, 0x10, 80, 4},
                 {6147, 0x20, 86, 1}, {6357, 0x20, 84, 5}, {6360, 0x10, 81, 4}, {6686, 0x20, 80, 4}};
    for (const Wing& w : wings) {
        Kind(w.type);
        // One step of the additional option is asked for, so the expected value is the amount per
        // step: 4 for id 84 on type 6180, but 5 on type 6357.
        ITEM it = Make(w.type, 0, w.excellent, 0, 1);
        bool found = false;
        // The option is searched for by id and value because excellent options may share the list;
        // only the first specialCount slots are looked at.
        for (int n = 0; n < it.specialCount; ++n)
            if (it.specialId[n] == w.id && it.specialValue[n] == w.value) found = true;
        EXPECT_TRUE(found) << w.type << " excellent " << w.excellent;
    }
    Kind(6659);
    // The amount is split over two arguments: the low two bits give 3 and bit 0x40 of the
    // excellent byte adds 4.
    ITEM pendant = Make(6659, 0, 0x40, 0, 3);  // A = 7: bits 0, 1 and >= 4
    ASSERT_EQ(pendant.specialCount, 3);
    EXPECT_EQ(pendant.specialId[0], 105);
    EXPECT_EQ(pendant.specialId[1], 104);
    EXPECT_EQ(pendant.specialId[2], 98);
}

TEST_F(RulesTest, DurabilityPenaltySteps) {
    // The bonuses raise the full durability f before the share is taken, so 19 of 80 with a set
    // counts as 19 of 100. The level sits above the low three bits of levelOption. A full
    // durability of 0 gives no penalty.
    const struct {
        int d, f, levelOption, excellent, setOption;
        float share;
    } cases[] = {{10, 100, 0, 0, 0, 0.5f}, {25, 100, 0, 0, 0, 0.3f}, {45, 100, 0, 0, 0, 0.2f},
                 {60, 100, 0, 0, 0, 0.0f}, {19, 80, 0, 0, 1, 0.5f},  // 80 + 20
                 {29, 85, 0, 1, 0, 0.3f},                             // 85 + 15
                 {9, 38, 6 << 3, 0, 0, 0.5f},                         // 38 + 4 + 2 + 2 = 46
                 {0, 0, 0, 0, 0, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GetDurabilityPenalty(c.d, c.f, c.levelOption, c.excellent, c.setOption), c.share) << c.d << "/" << c.f;
}

TEST_F(RulesTest, PricesByMode) {
    struct Case {
        const char* what;
        // The extra bits come before the excellent bits here, the reverse of Make's argument
        // order.
        int type, level, extra, excellent, durability;
        uint32_t buy, sell, repair;
    };
    ItemInfo& sword = Kind(0, 30, 30);
    sword.minDamage = 10;
    Kind(1, 30, 30).minDamage = 10;
    g_ItemInfo[1].twoHanded = 1;
    Kind(2, 0).fixedPrice = 1234;
    Kind(3, 0).fixedPrice = 150;
    Kind(4, 0).fixedPrice = 99;
    Kind(7168, 0, 1).value = 5;
    Kind(6656, 28, 255);
    Kind(2063, 0, 255);
    Kind(6174, 0, 0);
    Kind(6688);
    Kind(6660);
    Kind(6144, 400, 200);
    // Buying 6380 shows as 6300, and a third of it, 2126, as 2100: four figures are cut to
    // hundreds, three figures to tens (411 to 410), and 99 stays. Wear lowers the selling price
    // only, so the half worn sword still has the repair price 2100. The capped price exceeds the
    // signed 32-bit range, so prices have to stay unsigned.
    const Case cases[] = {
        // ((30+40)*30*30)/8 + 100 = 7975, one-handed x 0.8 = 6380
        {"sword", 0, 0, 0, 0, 30, 6300, 2100, 2100},
        {"two-handed", 1, 0, 0, 0, 30, 7900, 2600, 2600},
        {"half worn", 0, 0, 0, 0, 15, 6300, 1400, 2100},
        {"level 5", 0, 5, 0, 0, 30, 21400, 6400, 7100},  // worn: full durability is 36 at L5
        {"luck", 0, 0, 4, 0, 30, 7900, 2600, 2600},
        {"fixed 1234", 2, 0, 0, 0, 1, 1200, 410, 410},
        {"fixed 150", 3, 0, 0, 0, 1, 150, 50, 50},
        {"fixed 99", 4, 0, 0, 0, 1, 99, 33, 33},
        {"potion stack", 7168, 0, 0, 0, 3, 60, 20, 20},
        {"group 13", 6656, 0, 0, 0, 255, 22000, 7300, 7300},
        {"arrows", 2063, 1, 0, 0, 200, 940, 310, 310},
        {"bundle", 6174, 1, 0, 0, 1, 180000000, 60000000, 60000000},
        {"d x 50", 6688, 0, 0, 0, 10, 500, 500, 500},
        {"capped wings", 6144, 15, 0, 0, 247, 3000000000u, 1000000000u, 1000000000u},
    };
    for (const Case& c : cases) {
        ITEM i = Make(c.type, c.level, c.excellent, 0, c.extra, c.durability);
        EXPECT_EQ(ComputeItemPrice(&i, PRICE_BUY), c.buy) << c.what;
        EXPECT_EQ(ComputeItemPrice(&i, PRICE_SELL), c.sell) << c.what;
        EXPECT_EQ(ComputeItemPrice(&i, PRICE_REPAIR), c.repair) << c.what;
    }
    ITEM none{};
    none.type = -1;
    EXPECT_EQ(ComputeItemPrice(&none, PRICE_BUY), 0u);
    ITEM pet = Make(6660);
    // The result is 4294967295, which a caller must tell apart from a real price and from the 0 of
    // an empty item.
    EXPECT_EQ(ComputeItemPrice(&pet, PRICE_BUY), static_cast<uint32_t>(-1));  // no pet information
}

TEST_F(RulesTest, HeroMayUseItemsByClassStatsAndHarmony) {
    ItemInfo& k = Kind(0, 20);
    // Grade 0 bars a class, so after clearing all seven only classes 0 and 1 are let in directly.
    std::memset(k.classGrade, 0, 7);
    k.classGrade[0] = 1;
    k.classGrade[1] = 1;
    k.requiredStrength = 50;
    k.requiredLevel = 10;
    ITEM i = Make(0);  // requirement 50*20*3/100+20 = 50
    Hero().strength = 50;
    Hero().level = 10;
    SetHeroClass(0);
    EXPECT_TRUE(CanHeroUseItem(&i));
    SetHeroClass(3);  // class 3 may use what classes 0 and 1 both may
    EXPECT_TRUE(CanHeroUseItem(&i));
    SetHeroClass(2);
    EXPECT_FALSE(CanHeroUseItem(&i));
    SetHeroClass(1);
    // The grade is read from the record at the time of the check, so the item need not be made
    // again. Grade 2 asks for the second class, which bit 8 supplies.
    k.classGrade[1] = 2;
    EXPECT_FALSE(CanHeroUseItem(&i));
    SetHeroClass(1 | 8);  // second class
    EXPECT_TRUE(CanHeroUseItem(&i));

    SetHeroClass(0);
    Hero().strength = 40;
    EXPECT_FALSE(CanHeroUseItem(&i));
    Hero().addedStrength = 10;
    EXPECT_TRUE(CanHeroUseItem(&i));
    Hero().level = 9;
    EXPECT_FALSE(CanHeroUseItem(&i));
    Hero().level = 10;

    // A harmony option lowers the strength need when its level is at most the item's.
    Hero().addedStrength = 0;
    JewelHarmonyInfo* info = new JewelHarmonyInfo();
    std::vector<uint8_t> block(HARMONY_FILE_BLOCK, 0);
    // Option n lies in record n - 1, so option 3 starts after two records. It lowers the need from
    // 50 to 38, which strength 40 meets.
    block[2 * HARMONY_RECORD_FILE_SIZE + 68] = 12;  // kind 0 option 3 at level 0: 12
    block[3 * HARMONY_RECORD_FILE_SIZE + 71] = 0x80;  // option 4 at level 0: the most negative value
    // The loader undoes this encoding, so every plain byte must be written before this line.
    Xor3ByteKey(block.data(), static_cast<int>(block.size()));
    info->LoadFromBytes(block.data(), block.size());
    JewelHarmonyInfo* saved = g_pJewelHarmonyInfo;
    g_pJewelHarmonyInfo = info;
    i.harmonyKind = 3;
    i.harmonyLevel = 0;
    EXPECT_TRUE(CanHeroUseItem(&i));
    ITEM high = Make(0, 0);
    high.harmonyKind = 3;
    high.harmonyLevel = 1;  // above the item level 0: no reduction
    EXPECT_FALSE(CanHeroUseItem(&high));
    // A negative reduction from the file raises the need instead of wrapping round to nothing.
    ITEM negative = Make(0, 0);
    negative.harmonyKind = 4;
    // Strength 50 meets the plain need exactly, so the refusal below can only come from the need
    // having been raised.
    Hero().strength = 50;
    EXPECT_TRUE(CanHeroUseItem(&i));
    EXPECT_FALSE(CanHeroUseItem(&negative));
    // The global has to point back to the old table before the temporary one is deleted.
    g_pJewelHarmonyInfo = saved;
    delete info;

    ITEM empty{};
    empty.type = -1;
    EXPECT_FALSE(CanHeroUseItem(&empty));
    EXPECT_FALSE(CanHeroUseItem(nullptr));
}
