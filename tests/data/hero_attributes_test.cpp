// Worked cases of the hero's attribute recalculation: damage, rates, defences, speeds, buffs, wrap.
#include "rules_fixture.h"

#include "data/table_file.h"

namespace {

// Add-option primary values for the buff potions.
ItemAddOptioninfo* AddOptions(std::initializer_list<std::pair<int, int>> values) {
    // The block has the layout of the table file: one record per item type, the type number being
    // the record's index.
    std::vector<uint8_t> block(MAX_ITEM_TYPES * ADD_OPTION_RECORD_FILE_SIZE, 0);
    for (const auto& v : values) {
        // The primary value is 16 bits at offset 2 of the record, low byte first.
        block[v.first * ADD_OPTION_RECORD_FILE_SIZE + 2] = static_cast<uint8_t>(v.second);
        block[v.first * ADD_OPTION_RECORD_FILE_SIZE + 3] = static_cast<uint8_t>(v.second >> 8);
    }
    // The key runs over the whole block in one pass, not record by record, so it must be applied
    // after all values are written.
    Xor3ByteKey(block.data(), static_cast<int>(block.size()));
    auto* info = new ItemAddOptioninfo();
    info->LoadFromBytes(block.data(), block.size());
    // The caller owns the table and must delete it.
    return info;
}

}  // namespace

TEST_F(RulesTest, BareHeroOfEachClass) {
    struct Case {
        int cls, S, A, V, E, level;
        int min, max, defense, attackRate, defenseRate, levelAttack, levelDefense, magicMin, magicMax;
    } cases[] = {
        {0, 100, 40, 0, 0, 10, 12, 25, 10, 135, 13, 190, 30, 0, 0},
        {1, 30, 20, 0, 90, 1, 5, 7, 6, 42, 6, 93, 12, 10, 22},
        {2, 50, 70, 0, 0, 5, 17, 30, 7, 142, 17, 57, 17, 0, 0},
        {3, 60, 30, 0, 36, 20, 13, 19, 6, 160, 10, 165, 47, 4, 9},
        {4, 70, 20, 0, 28, 30, 12, 16, 2, 211, 2, 170, 70, 3, 7},
        {6, 70, 40, 30, 0, 12, 12, 16, 5, 97, 4, 175, 26, 0, 0},
    };
    for (const Case& c : cases) {
        SetHeroClass(static_cast<uint8_t>(c.cls));
        HeroAttributes& h = Hero();
        h.strength = c.S;
        h.agility = c.A;
        h.vitality = c.V;
        h.energy = c.E;
        h.level = static_cast<uint16_t>(c.level);
        RecalculateHeroAttributes();
        EXPECT_EQ(h.attackDamageMin1, c.min) << "class " << c.cls;
        EXPECT_EQ(h.attackDamageMax1, c.max) << "class " << c.cls;
        // With no weapon in either hand both sides must show the same range.
        EXPECT_EQ(h.attackDamageMin2, c.min) << "class " << c.cls;
        EXPECT_EQ(h.attackDamageMax2, c.max) << "class " << c.cls;
        EXPECT_EQ(h.defense, c.defense) << "class " << c.cls;
        EXPECT_EQ(h.attackRate, c.attackRate) << "class " << c.cls;
        EXPECT_EQ(h.defenseRate, c.defenseRate) << "class " << c.cls;
        EXPECT_EQ(h.attackRateByLevel, c.levelAttack) << "class " << c.cls;
        EXPECT_EQ(h.defenseRateByLevel, c.levelDefense) << "class " << c.cls;
        EXPECT_EQ(h.magicDamageMin, c.magicMin) << "class " << c.cls;
        EXPECT_EQ(h.magicDamageMax, c.magicMax) << "class " << c.cls;
        EXPECT_EQ(h.magicDefense, 0);
        EXPECT_EQ(h.walkSpeed, 0);
    }
}

TEST_F(RulesTest, WeaponsBowsWearAndBrokenItems) {
    HeroAttributes& h = Hero();
    h.strength = 100;
    h.agility = 70;
    ItemInfo& sword = Kind(0, 20, 40);
    sword.minDamage = 20;
    sword.maxDamage = 30;
    // Slot 0 feeds the first hand only, so the second hand's minimum stays at the bare 12.
    h.equipment[0] = Make(0, 0, 0, 0, 0, 40);
    RecalculateHeroAttributes();
    EXPECT_EQ(h.attackDamageMin1, 12 + 20);
    EXPECT_EQ(h.attackDamageMax1, 25 + 30);
    EXPECT_EQ(h.attackDamageMin2, 12);

    h.equipment[0].durability = 8;  // 1 - 8/40 = 0.8: not above, 0.3 taken off
    RecalculateHeroAttributes();
    // The wear is taken from the weapon's own damage, not from the total: 20 x 0.3 = 6 and 30 x
    // 0.3 = 9.
    EXPECT_EQ(h.attackDamageMin1, 12 + 20 - 6);
    EXPECT_EQ(h.attackDamageMax1, 25 + 30 - 9);

    h.equipment[0].durability = 0;  // broken: nothing from it
    RecalculateHeroAttributes();
    EXPECT_EQ(h.attackDamageMin1, 12);
    EXPECT_TRUE(h.HasBrokenEquipment());

    // A crossbow in slot 0 switches to the bow formula only while it has durability.
    Kind(2056, 0, 40);
    h.equipment[0] = Make(2056, 0, 0, 0, 0, 0);
    RecalculateHeroAttributes();
    // At durability 0 the crossbow leaves the strength formula in force: 100 / 8 = 12.
    EXPECT_EQ(h.attackDamageMin1, 100 / 8);
    h.equipment[0].durability = 40;
    RecalculateHeroAttributes();
    // The bow formula mixes agility and strength, and each term is cut to a whole number on its
    // own: 10 + 7 = 17 here and 17 + 12 = 29 for the maximum.
    EXPECT_EQ(h.attackDamageMin1, 70 / 7 + 100 / 14);
    EXPECT_EQ(h.attackDamageMax1, 70 / 4 + 100 / 8);

    // An item the hero may not use gives no options.
    ItemInfo& axe = Kind(512, 20, 40);
    axe.minDamage = 10;
    h.equipment[0] = Make(512, 0, 0, 0, 1, 40);  // additional option (80, 4)
    RecalculateHeroAttributes();
    EXPECT_EQ(h.attackDamageMin1, 12 + 10 + 4);
    // Clearing the class grades makes the axe unusable for the hero. Its base damage of 10 still
    // counts; only the option's 4 drops out.
    std::memset(axe.classGrade, 0, 7);
    RecalculateHeroAttributes();
    EXPECT_EQ(h.attackDamageMin1, 12 + 10);
}

TEST_F(RulesTest, DefenceMagicDefenceAndWalkingSpeedFromArmour) {
    HeroAttributes& h = Hero();
    h.agility = 40;
    for (int s = 0; s < MAX_EQUIPMENT; ++s) h.equipment[s].durability = 1;  // empty slots, not broken
    ItemInfo& helm = Kind(3584, 0, 30);
    helm.defense = 10;
    helm.magicDefense = 5;
    ItemInfo& boots = Kind(5632, 0, 30);
    boots.defense = 4;
    boots.walkSpeed = 3;
    ItemInfo& wings = Kind(6144, 0, 200);
    wings.walkSpeed = 2;
    h.equipment[2] = Make(3584, 0, 0, 0, 0, 30);
    h.equipment[6] = Make(5632, 0, 0, 0, 0, 30);
    h.equipment[7] = Make(6144, 0, 0, 0, 0, 200);
    RecalculateHeroAttributes();
    // Agility 40 gives 40 / 4 = 10, then the helm adds 10 and the boots 4.
    EXPECT_EQ(h.defense, 10 + 10 + 4);
    EXPECT_EQ(h.magicDefense, 0);  // the last of slots 2-7 with durability is the wings
    // The walking speeds of boots and wings add up, unlike magic defence, which comes from a
    // single slot.
    EXPECT_EQ(h.walkSpeed, 3 + 2);
    h.equipment[6].durability = 0;  // boots broken: the wings alone
    RecalculateHeroAttributes();
    EXPECT_EQ(h.walkSpeed, 2);
    h.equipment[7].durability = 0;
    h.equipment[6].durability = 30;
    h.equipment[6].type = -1;
    // This takes in slot 6 too, so slot 2 is the only one of the armour slots left with
    // durability.
    for (int s = 3; s <= 7; ++s) h.equipment[s].durability = 0;
    RecalculateHeroAttributes();
    EXPECT_EQ(h.magicDefense, 5);  // the helm is now the last slot with durability
    // The helm keeps its durability but has no type now, so it gives neither defence nor magic
    // defence, and only the 10 from agility remains.
    for (int s = 2; s <= 7; ++s) h.equipment[s].type = -1;
    RecalculateHeroAttributes();
    EXPECT_EQ(h.magicDefense, 0);
    EXPECT_EQ(h.defense, 10);
}

TEST_F(RulesTest, StatBuffsFirstOfFiveAndEnergyBuff) {
    // The buffs take their strength from these item records: with buff 50 the hero gains the 25 of
    // type 7246.
    g_pItemAddOptioninfo = AddOptions({{7246, 25}, {7247, 30}, {7242, 7}});
    HeroAttributes& h = Hero();
    h.strength = 100;
    h.energy = 1132;
    g_pHero->Object.Buffs.RegisterBuff(50);
    g_pHero->Object.Buffs.RegisterBuff(51);
    RecalculateHeroAttributes();
    EXPECT_EQ(h.addedStrength, 25);
    // Buff 51 is active as well, but the first match ends the search, so its 30 is not added.
    EXPECT_EQ(h.addedAgility, 0);
    EXPECT_EQ(h.attackDamageMin1, 125 / 8);  // the added strength counts in the totals

    g_pHero->Object.Buffs.ClearBuffs();
    g_pHero->Object.Buffs.RegisterBuff(130);
    RecalculateHeroAttributes();
    // (1132 - 132) / 10 + 30 = 130.
    EXPECT_EQ(h.addedVitality, 130);
    h.energy = 3000;
    RecalculateHeroAttributes();
    // The formula would give (3000 - 132) / 10 + 30 = 316, which is held at 200.
    EXPECT_EQ(h.addedVitality, 200);

    g_pHero->Object.Buffs.RegisterBuff(46);
    g_pHero->Object.Buffs.RegisterBuff(94);
    h.energy = 0;
    RecalculateHeroAttributes();
    // On top of 100 / 8 = 12, the 7 reaches physical damage only, while the 30 is added to magic
    // damage as well.
    EXPECT_EQ(h.attackDamageMin1, 12 + 7 + 30);
    EXPECT_EQ(h.magicDamageMin, 30);
    delete g_pItemAddOptioninfo;
    // The pointer is global, so it must not be left pointing at the deleted table.
    g_pItemAddOptioninfo = nullptr;
}

TEST_F(RulesTest, DerivedValuesWrapAtSixteenBits) {
    HeroAttributes& h = Hero();
    // The cut happens before the formulas: 70000 - 65536 = 4464, and for agility 200000 - 3 x
    // 65536 = 3392.
    h.strength = 70000;  // total cut to 16 bits: 4464
    h.agility = 200000;  // 3392
    h.level = 65535;
    RecalculateHeroAttributes();
    EXPECT_EQ(h.attackDamageMin1, 4464 / 8);
    EXPECT_EQ(h.defense, 3392 / 4);
    // The result is cut once more: 327675 + 5088 + 1116 = 333879, which leaves 6199 in 16 bits.
    EXPECT_EQ(h.attackRate, static_cast<uint16_t>(5 * 65535 + 3 * 3392 / 2 + 4464 / 4));
    // The sum 196605 + 13568 = 210173 goes through int first, because converting a float that does
    // not fit straight to 16 bits is undefined in C++. The cut then leaves 13565.
    EXPECT_EQ(h.attackRateByLevel, static_cast<uint16_t>(static_cast<int>(65535 * 3.0f + 3392 * 4.0f)));
}

TEST_F(RulesTest, ServerStatisticsAtTheirLimitsStillCutToSixteenBits) {
    // Base values straight from the server: sums with the added values wrap, they never overflow.
    HeroAttributes& h = Hero();
    g_pHero->Object.Buffs.RegisterBuff(130);
    h.strength = 0x7FFFFFFF;
    h.vitality = 0x7FFFFFFF;
    // The buff formula gives -214748348 here. The upper limit of 200 does not touch a negative
    // value, and the 16-bit cut turns it into 13124.
    h.energy = static_cast<int32_t>(0x80000000u);
    RecalculateHeroAttributes();
    EXPECT_EQ(h.attackDamageMin1, 0xFFFF / 8);
    // The energy buff's vitality, (energy - 132) / 10 + 30 and at most 200, on the most negative energy.
    EXPECT_EQ(h.addedVitality, static_cast<uint16_t>((-2147483648LL - 132) / 10 + 30));

    Kind(0, 0).requiredStrength = 1;  // needs 1 x 0 x 3 / 100 + 20 = 20
    ITEM sword = Make(0);
    h.addedStrength = 20;  // total 0x80000013: 19 in 16 bits
    EXPECT_FALSE(CanHeroUseItem(&sword));
    // One more point makes the low 16 bits exactly 20, and meeting the requirement exactly is
    // enough.
    h.addedStrength = 21;
    EXPECT_TRUE(CanHeroUseItem(&sword));
}

TEST_F(RulesTest, InitAndBrokenEquipment) {
    HeroAttributes& h = Hero();
    // Filler that is neither zero nor -1, so the values checked below must have been written by
    // the init.
    std::memset(&h, 0x5A, sizeof h);
    InitHeroAttributes(&h);
    for (const ITEM& e : h.equipment) EXPECT_EQ(e.type, -1);
    EXPECT_EQ(h.money, 0);
    EXPECT_EQ(h.storageMoney, 0);
    EXPECT_EQ(h.effectFlag, 0);
    EXPECT_EQ(h.skillFlag, 0);
    // Empty slots count as broken at durability 0, so the init must leave every slot with a
    // nonzero durability.
    EXPECT_FALSE(h.HasBrokenEquipment());
    h.equipment[9].durability = 0;  // empty, yet counted
    EXPECT_TRUE(h.HasBrokenEquipment());
}
