// Tests of the item and skill tables: loaders on hand-made files laid out by offset, and the predicates.
#include <gtest/gtest.h>

#include "data/items/item_table.h"
#include "data/skill_table.h"
#include "data_fixture.h"

using namespace fixture;

namespace {

// Swaps the global item table for a zeroed one of its own and puts the old pointer back when it
// goes out of scope, even if an assertion leaves the test early. The table is gone after that, so
// no pointer into it may be kept.
struct ItemTableScope {
    std::vector<ItemInfo> items = std::vector<ItemInfo>(MAX_ITEM_TYPES);
    ItemInfo* saved = g_ItemInfo;
    ItemTableScope() {
        std::memset(items.data(), 0, items.size() * sizeof(ItemInfo));
        g_ItemInfo = items.data();
    }
    ~ItemTableScope() { g_ItemInfo = saved; }
};

}  // namespace

TEST(ItemTable, LoadsFieldsFromTheirOffsets) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    const size_t R = ITEM_INFO_FILE_SIZE;
    Bytes file(MAX_ITEM_TYPES * R, 0);
    // Types run 512 to a group: 2 x 512 + 6 = 1030, which is also the record's index in the file.
    const size_t o = 1030 * R;  // group 2, index 6
    PutText(file, o, "Star Mace");
    Put16(file, o + 30, 1);
    Put16(file, o + 32, 56);
    Put16(file, o + 34, 0);
    // Stored as 0xFFFD, so the field must be read as signed to give -3 back.
    Put16(file, o + 36, static_cast<uint16_t>(-3));
    Put8(file, o + 38, 1);
    Put8(file, o + 39, 4);
    Put8(file, o + 40, 44);
    Put8(file, o + 41, 60);
    Put8(file, o + 42, 7);
    Put8(file, o + 43, 8);
    Put8(file, o + 44, 9);
    // Attack speed is a signed byte: 0xF6 is 246 - 256 = -10.
    Put8(file, o + 45, 0xF6);  // -10
    Put8(file, o + 46, 11);
    Put8(file, o + 47, 46);
    Put8(file, o + 48, 47);
    Put8(file, o + 49, 3);
    Put16(file, o + 50, 501);
    Put16(file, o + 52, 502);
    Put16(file, o + 54, 503);
    Put16(file, o + 56, 504);
    Put16(file, o + 58, 505);
    Put16(file, o + 60, 506);
    Put16(file, o + 62, 507);
    Put32(file, o + 64, 123456789);
    Put8(file, o + 68, 2);
    // The seven class grades become 0, 1, 2, 3, 0, 1, 2, so a shift by one byte would show up at
    // index 3.
    for (int c = 0; c < 7; ++c) Put8(file, o + 69 + c, static_cast<uint8_t>(c % 4));
    // Offsets 76 to 82 are the seven resistances. Setting just the first and the last pins down
    // both ends of the array.
    Put8(file, o + 76, 1);
    Put8(file, o + 82, 1);
    Put8(file, o + 83, 0x5A);
    // Each record is encoded on its own, with the key starting afresh at its first byte.
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) Xor(&file[t * R], R, ITEM_RECORD_KEY);
    // The checksum covers the encoded bytes, so it is computed after the loop above and appended
    // behind the last record.
    Append32(file, RefChecksum(file.data(), MAX_ITEM_TYPES * R, ITEM_FILE_CHECKSUM_KEY));
    WriteFile(dir + "/Item.bmd", file);

    ItemTableScope scope;
    ASSERT_TRUE(LoadItemTable((dir + "/Item.bmd").c_str()));
    EXPECT_EQ(rec.Log(), "");
    const ItemInfo& i = g_ItemInfo[1030];
    EXPECT_STREQ(i.name, "Star Mace");
    EXPECT_EQ(i.twoHanded, 1);
    EXPECT_EQ(i.itemLevel, 56);
    EXPECT_EQ(i.skillNumber, -3);
    EXPECT_EQ(i.width, 1);
    EXPECT_EQ(i.height, 4);
    EXPECT_EQ(i.minDamage, 44);
    EXPECT_EQ(i.maxDamage, 60);
    EXPECT_EQ(i.defenseRate, 7);
    EXPECT_EQ(i.defense, 8);
    EXPECT_EQ(i.magicDefense, 9);
    EXPECT_EQ(i.attackSpeed, -10);
    EXPECT_EQ(i.walkSpeed, 11);
    EXPECT_EQ(i.durability, 46);
    EXPECT_EQ(i.magicDurability, 47);
    EXPECT_EQ(i.magicPower, 3);
    EXPECT_EQ(i.requiredStrength, 501);
    EXPECT_EQ(i.requiredAgility, 502);
    EXPECT_EQ(i.requiredEnergy, 503);
    EXPECT_EQ(i.requiredVitality, 504);
    EXPECT_EQ(i.requiredCommand, 505);
    EXPECT_EQ(i.requiredLevel, 506);
    EXPECT_EQ(i.value, 507);
    EXPECT_EQ(i.fixedPrice, 123456789u);
    EXPECT_EQ(i.setStatKind, 2);
    EXPECT_EQ(i.classGrade[3], 3);
    EXPECT_EQ(i.resistance[0], 1);
    EXPECT_EQ(i.resistance[6], 1);
    EXPECT_EQ(i.unused83, 0x5A);
    // The record before stays empty, so nothing was written one record too low.
    EXPECT_EQ(g_ItemInfo[1029].name[0], 0);
}

TEST(ItemTable, TruncatedFileIsCorruptedAndReadsNothingPastItsEnd) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    Bytes file(1000, 0x33);  // far shorter than the block
    WriteFile(dir + "/Item.bmd", file);
    ItemTableScope scope;
    EXPECT_FALSE(LoadItemTable((dir + "/Item.bmd").c_str()));
    EXPECT_EQ(rec.Log(), dir + "/Item.bmd - File corrupted.\r\n");
    // The table was zeroed by the scope, so a zero here shows that no byte of the damaged file
    // reached it.
    EXPECT_EQ(g_ItemInfo[0].name[0], 0);
}

TEST(ItemTypes, WireBytesScrollSkillsGroupTwoSetAndPackedJewels) {
    // The type is spread over three bytes: byte 0 gives the low 8 bits, the top bit of byte 3 adds
    // 256 and the high half of byte 5 counts groups of 512. Here that is 5 + 256 + 7 x 512 = 3845.
    uint8_t wire[12] = {0x05, 0, 0, 0x80, 0, 0x70};
    EXPECT_EQ(GetItemTypeFromBytes(wire), 3845);
    wire[3] = 0;
    wire[5] = 0x0F;  // low nibble is no part of the type
    EXPECT_EQ(GetItemTypeFromBytes(wire), 5);

    // The skill is normally the distance from 7680 plus one, as in 7695 - 7680 + 1 = 16. Types
    // 7696 to 7698 break the run with 38 to 40, and 7699 is back on it with 20.
    const int scrolls[][2] = {{7680, 1}, {7695, 16}, {7696, 38}, {7697, 39}, {7698, 40}, {7699, 20}};
    for (const auto& c : scrolls) EXPECT_EQ(GetScrollSkillNumber(c[0]), c[1]) << c[0];

    // 1031 and 1043 lie just outside the set, while 1040 is a gap between two members.
    for (int t : {1031, 1040, 1043}) EXPECT_FALSE(IsItemInGroup2Set(t)) << t;
    for (int t : {1032, 1035, 1039, 1041, 1042}) EXPECT_TRUE(IsItemInGroup2Set(t)) << t;

    EXPECT_EQ(GetPackedJewelIndex(6174, 0), 1);
    // With 1 as the second argument the type is taken 1137 lower: 7311 - 1137 = 6174, the same
    // bundle as above. The last case shows that the same type with 0 is not recognised.
    EXPECT_EQ(GetPackedJewelIndex(7311, 1), 1);
    EXPECT_EQ(GetPackedJewelIndex(6175, 0), 3);
    EXPECT_EQ(GetPackedJewelIndex(6287, 0), 19);
    // 6159 is a single jewel, and only bundles have an index here.
    EXPECT_EQ(GetPackedJewelIndex(6159, 0), -1);
    EXPECT_EQ(GetPackedJewelIndex(6174 + 1137, 0), -1);
}

TEST(SkillTable, LoadsRecordsByOffsetWithoutCheckingTheTrailingField) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    const size_t R = SKILL_INFO_FILE_SIZE;
    // The four extra bytes make room for the trailing field, so the file has its full length.
    Bytes file(MAX_SKILLS * R + 4, 0);
    const size_t o = 38 * R;
    PutText(file, o, "Shatter");
    Put16(file, o + 32, 100);
    Put16(file, o + 34, 80);
    Put16(file, o + 36, 60);
    Put16(file, o + 38, 10);
    Put32(file, o + 40, 6);
    Put32(file, o + 44, 1000);
    Put32(file, o + 48, 10);
    Put16(file, o + 52, 25);
    Put8(file, o + 54, 4);
    Put8(file, o + 55, 2);
    Put32(file, o + 56, 75);
    Put8(file, o + 60, 9);
    Put8(file, o + 61, 1);
    Put8(file, o + 64, 1);
    // Offsets 64 to 70 hold the seven class flags, of which the first and the last are set.
    Put8(file, o + 70, 1);
    Put8(file, o + 71, 3);
    Put16(file, o + 72, 38);
    Put8(file, o + 74, 3);
    Put16(file, o + 76, 140);
    Put16(file, o + 80, 60);
    Put8(file, o + 85, 2);
    Put16(file, o + 86, 19);
    for (int n = 0; n < MAX_SKILLS; ++n) Xor(&file[n * R], R, RECORD_KEY);
    // Written after the encoding loop and deliberately wrong: the load below must still succeed,
    // unlike an item table load, whose file carries a real checksum.
    Put32(file, MAX_SKILLS * R, 0xDEADBEEF);  // not a checksum of anything
    WriteFile(dir + "/Skill.bmd", file);

    std::vector<SkillInfo> skills(MAX_SKILLS);
    // The global pointer is put back by hand at the end of the test, so the checks in between use
    // EXPECT, which does not leave the function.
    SkillInfo* saved = g_SkillInfo;
    g_SkillInfo = skills.data();
    EXPECT_TRUE(LoadSkillTable((dir + "/Skill.bmd").c_str()));
    const SkillInfo& s = g_SkillInfo[38];
    EXPECT_STREQ(s.name, "Shatter");
    EXPECT_EQ(s.requiredLevel, 100);
    EXPECT_EQ(s.damage, 80);
    EXPECT_EQ(s.manaCost, 60);
    EXPECT_EQ(s.abilityCost, 10);
    EXPECT_EQ(s.distance, 6u);
    EXPECT_EQ(s.coolDown, 1000);
    EXPECT_EQ(s.energyFactor, 10);
    EXPECT_EQ(s.requiredCommand, 25);
    EXPECT_EQ(s.setOptionKind, 4);
    EXPECT_EQ(s.useKind, 2);
    EXPECT_EQ(s.baseSkill, 75);
    EXPECT_EQ(s.requiredCount, 9);
    EXPECT_EQ(s.guildRankFlags[0], 1);
    EXPECT_EQ(s.classFlags[0], 1);
    EXPECT_EQ(s.classFlags[6], 1);
    EXPECT_EQ(s.treeRow, 3);
    EXPECT_EQ(s.iconIndex, 38);
    EXPECT_EQ(s.skillType, 3);
    EXPECT_EQ(s.requiredStrength, 140);
    EXPECT_EQ(s.requiredAgility, 60);
    EXPECT_EQ(s.treeGroup, 2);
    EXPECT_EQ(s.buffNumber, 19);

    EXPECT_TRUE(IsSkillType3(38));
    EXPECT_FALSE(IsSkillType1(38));
    // -1 and 650 are the numbers just outside the valid range.
    EXPECT_FALSE(IsValidSkill(-1));
    EXPECT_FALSE(IsValidSkill(650));
    // An unused record has type 0, so asking for type 0 shows that a number out of range is
    // refused rather than matched.
    EXPECT_FALSE(IsSkillOfType(650, 0));
    EXPECT_FALSE(IsSkillOfType(-1, 0));
    // Energy: 100 x 10 x 4 / 100 + 20 = 60, and 50 for base class 1; no factor, no requirement.
    EXPECT_EQ(GetSkillEnergyRequirement(38, 0), 60);
    // Base class 1 adds 10 instead of 20: 100 x 10 x 4 / 100 + 10 = 50.
    EXPECT_EQ(GetSkillEnergyRequirement(38, 1), 50);
    // Record 37 is all zero, and with a factor of 0 even the constant 20 is left out.
    EXPECT_EQ(GetSkillEnergyRequirement(37, 0), 0);
    // Skills 223 and 224 take x 3 / 100 + 20, except for base class 1, whose rule holds for every skill.
    g_SkillInfo[223].requiredLevel = 200;
    g_SkillInfo[223].energyFactor = 10;
    // 2000 x 3 / 100 + 20 = 80, while class 1 gets 2000 x 4 / 100 + 10 = 90 on the next line.
    EXPECT_EQ(GetSkillEnergyRequirement(223, 0), 200 * 10 * 3 / 100 + 20);
    EXPECT_EQ(GetSkillEnergyRequirement(223, 1), 200 * 10 * 4 / 100 + 10);

    // A short file is damaged: the corrupted-file failure, and the table stays as it was.
    file.resize(2 * R + 10);
    WriteFile(dir + "/Short.bmd", file);
    // Filler that differs from anything a load would write, so an untouched table can be told from
    // one that was cleared or partly filled.
    std::memset(skills.data(), 0xCC, skills.size() * sizeof(SkillInfo));
    EXPECT_FALSE(LoadSkillTable((dir + "/Short.bmd").c_str()));
    // Record 0 is complete even in the short file, so finding the filler here shows that the
    // length is checked before any record is stored.
    EXPECT_EQ(static_cast<uint8_t>(g_SkillInfo[0].name[0]), 0xCC);
    EXPECT_EQ(static_cast<uint8_t>(g_SkillInfo[38].name[0]), 0xCC);
    g_SkillInfo = saved;
    // One request for both loads together: the good one sent none, the short one exactly one.
    EXPECT_EQ(rec.SentDestroys(), 1);
    EXPECT_NE(rec.Log().find("/Short.bmd - File corrupted."), std::string::npos) << rec.Log();
}
