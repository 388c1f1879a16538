// Tests of the harmony option table and the item add-option table: loading, lookups, effects, texts.
#include <gtest/gtest.h>

#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "data/items/item_record.h"
#include "data/text_table.h"
#include "data_fixture.h"

using namespace fixture;

namespace {

// The 5400-byte harmony block laid out by offset; value at level l of option o of kind k = 100k + 10o + l.
Bytes HarmonyFile() {
    // Bytes not written below stay zero until the XOR.
    Bytes f(HARMONY_FILE_BLOCK, 0);
    // Options count from 1 but slots from 0, ten to a kind. Option 7 of kind 2 lies in slot 2 * 10
    // + 7 - 1 = 26, and its value at level 13 is 200 + 70 + 13 = 283.
    for (int k = 0; k < 3; ++k)
        for (int o = 1; o <= 10; ++o) {
            const size_t r = (k * 10 + o - 1) * HARMONY_RECORD_FILE_SIZE;
            Put32(f, r, static_cast<uint32_t>(o));
            PutText(f, r + 4, ("opt" + std::to_string(k) + "_" + std::to_string(o)).c_str());
            for (int l = 0; l < 14; ++l) {
                // Fourteen 4-byte values fill offsets 68 to 123, so the second set begins at 124.
                // That set starts at 5000, which no value of the first set reaches, so a mix-up of
                // the two shows.
                Put32(f, r + 68 + 4 * l, static_cast<uint32_t>(100 * k + 10 * o + l));
                Put32(f, r + 124 + 4 * l, static_cast<uint32_t>(5000 + l));
            }
        }
    Xor(f.data(), f.size(), RECORD_KEY);  // one run over the whole block
    return f;
}

// Everything except the type and the two harmony fields is zero, so an effect found by the tests
// can come only from these three arguments.
ITEM Item(int type, int harmonyOption, int harmonyLevel) {
    ITEM i{};
    i.type = static_cast<int16_t>(type);
    i.harmonyKind = static_cast<uint16_t>(harmonyOption);
    i.harmonyLevel = static_cast<uint16_t>(harmonyLevel);
    return i;
}

}  // namespace

TEST(HarmonyOptions, KindsValidOptionsAndRecordsFromTheWholeBlockXor) {
    // The probes sit on the edges: 2560, 3072 and 6144 are 5, 6 and 12 times 512, and each starts
    // a new kind. Kind 3 is the answer for types without harmony options, negative ones included.
    EXPECT_EQ(JewelHarmonyInfo::GetItemKind(2559), 0);
    EXPECT_EQ(JewelHarmonyInfo::GetItemKind(2560), 1);
    EXPECT_EQ(JewelHarmonyInfo::GetItemKind(3072), 2);
    EXPECT_EQ(JewelHarmonyInfo::GetItemKind(6144), 3);
    EXPECT_EQ(JewelHarmonyInfo::GetItemKind(-1), 3);
    // The highest valid option depends on the kind: 10 is accepted for kind 0, while kind 1
    // already refuses 9 and kind 2 refuses 10.
    EXPECT_TRUE(JewelHarmonyInfo::IsValidOption(0, 10));
    EXPECT_FALSE(JewelHarmonyInfo::IsValidOption(1, 9));
    EXPECT_FALSE(JewelHarmonyInfo::IsValidOption(2, 10));
    EXPECT_FALSE(JewelHarmonyInfo::IsValidOption(3, 0));

    JewelHarmonyInfo info;
    EXPECT_EQ(info.GetOption(1, 4).values[3], -1);  // the empty form
    Bytes f = HarmonyFile();
    info.LoadFromBytes(f.data(), f.size());
    EXPECT_STREQ(info.GetOption(2, 7).name, "opt2_7");
    EXPECT_EQ(info.GetOption(2, 7).values[13], 283);
    EXPECT_EQ(info.GetOption(1, 1).values2[2], 5002);

    // A short file leaves the records it does not hold whole in their empty form.
    JewelHarmonyInfo part;
    // The length covers the first record and 20 bytes of the second. Option 1 of kind 0 therefore
    // reads 10, while option 2 keeps -1 rather than a half-filled record.
    part.LoadFromBytes(f.data(), HARMONY_RECORD_FILE_SIZE + 20);
    EXPECT_EQ(part.GetOption(0, 1).values[0], 10);
    EXPECT_EQ(part.GetOption(0, 2).values[0], -1);
}

TEST(HarmonyOptions, ItemEffectsByUse) {
    JewelHarmonyInfo info;
    Bytes f = HarmonyFile();
    info.LoadFromBytes(f.data(), f.size());
    // Each row gives an item, the use asked for and the effect expected. The numbers follow the
    // value rule of HarmonyFile: type 2600 is kind 1, so option 2 at level 1 gives 100 + 20 + 1 =
    // 121. An option asked for under another use gives zeros and no valid flag, as the second 3100
    // row shows. Valid can also be true with all six numbers at zero, as for option 6 of type 100.
    struct Case {
        int type, option, level, use;
        int minAtk, maxAtk, magic, strRed, agiRed, def;
        bool valid;
    } cases[] = {
        {100, 5, 2, HARMONY_USE_ATTACK, 52, 52, 0, 0, 0, 0, true},
        {100, 1, 0, HARMONY_USE_ATTACK, 10, 0, 0, 0, 0, 0, true},
        {100, 3, 4, HARMONY_USE_REQUIREMENT, 0, 0, 0, 34, 0, 0, true},
        {100, 4, 4, HARMONY_USE_REQUIREMENT, 0, 0, 0, 0, 44, 0, true},
        {2600, 2, 1, HARMONY_USE_REQUIREMENT, 0, 0, 0, 121, 0, 0, true},
        {2600, 1, 1, HARMONY_USE_ATTACK, 0, 0, 111, 0, 0, 0, true},
        {3100, 1, 3, HARMONY_USE_DEFENSE, 0, 0, 0, 0, 0, 213, true},
        {3100, 1, 3, HARMONY_USE_ATTACK, 0, 0, 0, 0, 0, 0, false},
        {100, 0, 3, HARMONY_USE_ATTACK, 0, 0, 0, 0, 0, 0, false},
        {2600, 9, 3, HARMONY_USE_ATTACK, 0, 0, 0, 0, 0, 0, false},
        {7000, 1, 3, HARMONY_USE_ATTACK, 0, 0, 0, 0, 0, 0, false},
        {100, 6, 2, HARMONY_USE_ATTACK, 0, 0, 0, 0, 0, 0, true},
        {100, 1, 20, HARMONY_USE_ATTACK, 0, 0, 0, 0, 0, 0, true},  // a level beyond the record gives nothing
    };
    for (const Case& c : cases) {
        // A new effect for each row keeps one case's numbers out of the next.
        HarmonyOptionEffect e;
        ITEM item = Item(c.type, c.option, c.level);
        info.GetItemOption(&e, &item, c.use);
        EXPECT_EQ(e.minAttackDamage, c.minAtk) << c.type << "/" << c.option;
        EXPECT_EQ(e.maxAttackDamage, c.maxAtk) << c.type << "/" << c.option;
        EXPECT_EQ(e.magicDamage, c.magic);
        EXPECT_EQ(e.strengthReduction, c.strRed);
        EXPECT_EQ(e.agilityReduction, c.agiRed);
        EXPECT_EQ(e.defense, c.def);
        // The three flags are joined, so a row states only whether some use was accepted, not
        // which one.
        EXPECT_EQ(e.attackValid || e.requirementValid || e.defenseValid, c.valid) << c.type << "/" << c.option;
    }
}

TEST(HarmonyOptions, MissingFileReportsNotFoundAndPostsTheDestroy) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    const std::string cwd = std::filesystem::current_path();
    // Both create functions look for their files relative to the working directory, so an empty
    // folder makes both files missing. The old directory is put back before the checks, because it
    // belongs to the whole process.
    std::filesystem::current_path(dir);
    JewelHarmonyInfo* info = CreateJewelHarmonyInfo();
    ItemAddOptioninfo* add = CreateItemAddOptionInfo();
    std::filesystem::current_path(cwd);
    // Both objects exist even though their files are missing, and lookups answer with the empty
    // forms: -1 for harmony values, 0 for add-option values. The caller owns both objects.
    EXPECT_EQ(info->GetOption(0, 1).values[0], -1);
    EXPECT_EQ(add->GetOption(5).primaryValue, 0);
    delete info;
    delete add;
    EXPECT_EQ(rec.Log(),
              "JewelOfHarmonyOption.bmd && JewelOfHarmonySmelt.bmd file not found.\r\n"
              "Data\\Local\\ItemAddOption.bmd file not found.\r\n");
    // Each missing file brings one message box and one posted message. Nothing is sent directly,
    // so the create functions return before the destroy is handled.
    EXPECT_EQ(rec.Boxes().size(), 2u);
    EXPECT_EQ(rec.SentDestroys(), 0);
    EXPECT_EQ(rec.PostedMessages(), 2);
}

TEST(ItemAddOptions, RecordsAcrossTheWholeBlockXorAndTheirTexts) {
    Bytes f(8192 * ADD_OPTION_RECORD_FILE_SIZE, 0);
    // Records are found by item type alone: the block has one slot for each type from 0 to 8191.
    const size_t o = 7246 * ADD_OPTION_RECORD_FILE_SIZE;
    Put8(f, o, 1);
    Put16(f, o + 2, 25);
    Put8(f, o + 4, 3);
    Put16(f, o + 6, 40);
    Put8(f, o + 8, 0);
    Put32(f, o + 12, 1800);
    const size_t p = 7247 * ADD_OPTION_RECORD_FILE_SIZE;
    Put8(f, p + 4, 7);
    Put16(f, p + 6, 99);
    Put8(f, p + 8, 8);
    Put16(f, p + 10, 12);
    Xor(f.data(), f.size(), RECORD_KEY);
    auto* info = new ItemAddOptioninfo();
    info->LoadFromBytes(f.data(), f.size());
    EXPECT_EQ(info->GetOption(7246).primaryValue, 25);
    EXPECT_EQ(info->GetOption(7246).time, 1800);
    // Types just outside the table, -1 and 8192, must give an empty record instead of reading past
    // either end.
    EXPECT_EQ(info->GetOption(-1).primaryValue, 0);
    EXPECT_EQ(info->GetOption(8192).primaryValue, 0);

    // The text table is global. It is cleared before and after, so texts of other tests cannot
    // fill the expected empty line and these cannot leak out.
    g_TextTable.Clear();
    g_TextTable.AddText(2186, "Vitality +%d");
    g_TextTable.AddText(2190, "Immune %s%%");
    g_TextTable.AddText(2191, "Damage -%d%%");
    std::vector<std::string> lines;
    info->BuildOptionText(lines, 7246);
    info->BuildOptionText(lines, 7247);
    // The text number is 2183 plus the option number: 3 gives 2186, 7 gives 2190 and 8 gives 2191.
    // The Immune text has no number to fill in, so its %s stays as written, the 99 is not shown
    // and only %% becomes a single percent sign. The 25 stored at offset 2 appears in no line.
    EXPECT_EQ(lines, (std::vector<std::string>{"Vitality +40", "", "Immune %s%", "Damage -12%"}));
    g_TextTable.Clear();
    delete info;
}
