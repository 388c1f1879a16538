// Tooltip tables: loading with the stored checksum, the maps' building rules, the helpers of the
// composition, the format codes and the datakit round trip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "core/language_helper.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/items/tooltip_lines.h"
#include "data/items/tooltip_tables.h"
#include "data/data_fixture.h"
#include "data/tooltip_fixture.h"

using namespace fixture;

namespace {

class TooltipTables : public ::testing::Test {
protected:
    void SetUp() override { m_dir = TempDir(); }
    std::string Write(const char* name, const Bytes& bytes) {
        const std::string path = m_dir + "/" + name;
        WriteFile(path, bytes);
        return path;
    }
    std::string m_dir;
};

}  // namespace

TEST_F(TooltipTables, LoadsFieldsAndBuildsMapsUpToTheFirstEmptyOrDuplicateRecord) {
    // An item's key is group * 512 + number, so these records have the keys 1, 1540, 1 again and
    // 2565. Building stops at the repeated 1 and does not just skip it, so the valid "Late" is
    // missing from the map as well.
    const std::string items =
        Write("TooltipItem.bmd", MakeFile({ItemRecord(0, 1, "Blade", -1, {7, 8}), ItemRecord(3, 4, "Spear", 10),
                                           ItemRecord(0, 1, "Again", -1), ItemRecord(5, 5, "Late", -1)},
                                          TOOLTIP_ITEM_RECORDS, TOOLTIP_ITEM_RECORD_SIZE));
    const std::string levels = Write("TooltipLevel.bmd", MakeFile({LevelRecord(13, "Spear +3"), Bytes(102, 0),
                                                                   LevelRecord(14, "Unreached")},
                                                                  TOOLTIP_LEVEL_RECORDS, TOOLTIP_LEVEL_RECORD_SIZE));
    FailureRecorder recorder(m_dir);
    ItemTooltipTables t;
    ASSERT_TRUE(t.LoadItemTable(items.c_str()));
    ASSERT_TRUE(t.LoadLevelTable(levels.c_str()));
    t.BuildItemMap();
    t.BuildLevelMap();
    // The duplicate key 1 ends the item map; the empty record ends the level map.
    EXPECT_EQ(t.ItemMap().size(), 2u);
    EXPECT_EQ(t.LevelMap().size(), 1u);
    const TooltipItemRecord* blade = t.FindItem(1);
    ASSERT_NE(blade, nullptr);
    EXPECT_STREQ(blade->title, "Blade");
    EXPECT_EQ(blade->titleColour, 5);
    EXPECT_EQ(blade->titleBold, 1);
    EXPECT_EQ(blade->showLevel, 1);
    EXPECT_EQ(blade->levelBase, -1);
    EXPECT_EQ(blade->lines[1].textId, 8);
    EXPECT_EQ(blade->lines[1].colour, 1);
    EXPECT_EQ(blade->lines[1].bold, 1);
    EXPECT_EQ(t.FindItem(3 * 512 + 4)->levelBase, 10);
    EXPECT_EQ(t.FindItem(5 * 512 + 5), nullptr);
    const TooltipLevelRecord* level = t.FindLevel(10 + 3);
    ASSERT_NE(level, nullptr);
    EXPECT_STREQ(level->title, "Spear +3");
    EXPECT_EQ(level->titleColour, 7);
    EXPECT_EQ(level->lines[0].textId, 42);
    EXPECT_EQ(level->lines[0].colour, 3);
    EXPECT_EQ(t.FindLevel(14), nullptr);
    // A map that ends early is no failure: neither file led to a fatal report.
    EXPECT_EQ(recorder.SentDestroys(), 0);
}

TEST_F(TooltipTables, FullTextTableHoldsEveryRecordAndTitlesStayTerminated) {
    std::vector<Bytes> texts;
    // All places are filled, so no empty record ends the map early and it reaches its full 512
    // entries.
    for (int i = 0; i < TOOLTIP_TEXT_RECORDS; ++i) texts.push_back(TextRecord(i, "t", -1));
    std::string full(255, 'x');
    Bytes longest = TextRecord(0, "", 3);
    // The text starts at offset 2 and fills 256 bytes. The loader has to end it itself, which
    // costs the last character, so 255 remain, and the format code must still read as 3.
    std::memset(&longest[2], 'x', 256);  // no terminator in the file
    texts[0] = longest;
    const std::string path =
        Write("TooltipText.bmd", MakeFile(texts, TOOLTIP_TEXT_RECORDS, TOOLTIP_TEXT_RECORD_SIZE));
    FailureRecorder recorder(m_dir);
    ItemTooltipTables t;
    ASSERT_TRUE(t.LoadTextTable(path.c_str()));
    t.BuildTextMap();
    EXPECT_EQ(t.TextMap().size(), 512u);
    EXPECT_EQ(std::string(t.FindText(0)->text), full);
    EXPECT_EQ(t.FindText(0)->formatCode, 3);
}

TEST_F(TooltipTables, MissingOrDamagedFilesLeaveTheTablesEmptyWithTheirReports) {
    Bytes file = MakeFile({ItemRecord(0, 1, "Blade", -1)}, TOOLTIP_ITEM_RECORDS, TOOLTIP_ITEM_RECORD_SIZE);
    // One flipped bit makes the content disagree with the stored checksum while the size stays
    // right. The level file below fails by its length instead, being two bytes short. Both give
    // the same report, unlike the missing text file.
    file[10] ^= 1;
    const std::string damaged = Write("TooltipItem.bmd", file);
    Bytes shortFile = MakeFile({LevelRecord(1, "a")}, TOOLTIP_LEVEL_RECORDS, TOOLTIP_LEVEL_RECORD_SIZE);
    shortFile.resize(shortFile.size() - 2);
    const std::string cut = Write("TooltipLevel.bmd", shortFile);
    FailureRecorder recorder(m_dir);
    ItemTooltipTables t;
    EXPECT_FALSE(t.LoadItemTable(damaged.c_str()));
    EXPECT_FALSE(t.LoadLevelTable(cut.c_str()));
    EXPECT_FALSE(t.LoadTextTable((m_dir + "/none.bmd").c_str()));
    // The maps may be built after a failed load; they come out empty because no records were kept.
    t.BuildItemMap();
    t.BuildLevelMap();
    t.BuildTextMap();
    EXPECT_TRUE(t.ItemMap().empty());
    EXPECT_TRUE(t.LevelMap().empty());
    EXPECT_TRUE(t.TextMap().empty());
    const std::string log = recorder.Log();
    EXPECT_NE(log.find(damaged + " - File corrupted."), std::string::npos);
    EXPECT_NE(log.find(cut + " - File corrupted."), std::string::npos);
    EXPECT_NE(log.find("none.bmd - File not exist."), std::string::npos);
}

TEST(TooltipHelpers, SocketOptionIndexAndTitleGroups) {
    const struct {
        int type, level, expected;
    } cases[] = {
        {6204, 2, 2},   {6205, 2, 12}, {6209, 0, 34}, {6245, 1, 11}, {6250, 3, 3},
        {6244, 0, 0},   {6203, 0, 255}, {6210, 4, 255}, {6251, 0, 10}, {101, 0, 255},
    };
    // The index is the element's first option plus the level, and the element comes from the type:
    // 6205 is the second seed, so 10 + 2 = 12. Spheres repeat the elements every six types, so
    // 6250 is the first element again and gives 0 + 3. Types that are neither seed nor sphere give
    // 255.
    for (const auto& c : cases)
        EXPECT_EQ(ItemTooltipTables::GetSocketOptionIndex(c.type, c.level), c.expected) << c.type;
    for (int type : {19, 1037, 2066, 2570, 2596}) EXPECT_TRUE(ItemTooltipTables::IsTitleGroupA(type)) << type;
    // The refused types sit right beside accepted ones, as 18 and 20 do around 19, so a range that
    // is one too wide fails here.
    for (int type : {18, 20, 2597}) EXPECT_FALSE(ItemTooltipTables::IsTitleGroupA(type)) << type;
    for (int type : {6147, 6150, 6180, 6184, 6186, 6187, 6193, 6194, 6356, 6362, 6686})
        EXPECT_TRUE(ItemTooltipTables::IsTitleGroupB(type)) << type;
    for (int type : {6146, 6151, 6185, 6188, 6195, 6355, 6363, 6685}) EXPECT_FALSE(ItemTooltipTables::IsTitleGroupB(type)) << type;
    EXPECT_STREQ(g_MoveCheckWorldNames[0], "Dedizuve");
    EXPECT_STREQ(g_MoveCheckWorldNames[5], "VidoVired");
}

TEST(TooltipFormat, CodesFillTheirValuesAndTurnShortfallsRed) {
    HeroAttributes hero{};
    // The formatter reads the hero through this global, so it points to a local object during the
    // test and must be set back before that object goes out of scope. The checks in between are
    // EXPECTs, which do not leave the function early.
    HeroAttributes* saved = g_HeroAttributes;
    g_HeroAttributes = &hero;
    hero.level = 40;
    hero.strength = 50;
    ITEM item{};
    item.type = 3;
    item.minDamage = 12;
    item.maxDamage = 20;
    item.durability = 7;
    item.requiredLevel = 50;
    item.requiredStrength = 80;
    item.harmonyLevel = 99;  // no harmony bonus at the item's level
    const struct {
        int code;
        const char* text;
        int level;
        const char* expected;
        int colour, previous;
    } cases[] = {
        {0, "Damage %d~%d", 0, "Damage 12~20", 9, 9},
        {1, "Durability %d", 0, "Durability 7", 9, 9},
        {5, "Level %d", 0, "Level 50", 2, 2},
        {201, "%d more", 0, "10 more", 2, 2},
        {202, "%d short", 0, "30 short", 2, 2},
        {14, "+%d", 6, "+7", 9, 9},
        {16, "%d", 0, "70", 9, 9},
        {208, "%d", 3, "45", 9, 9},
        {225, "%d/%d", 0, "20/20", 9, 9},
        {13, "shown", 3, "", 9, 9},
        {13, "shown", 5, "shown", 9, 9},
        {999, "unknown %d", 0, "", 9, 9},
        // A data text asking for more than the code gives is printed without reading further values.
        {1, "%d %s %d", 0, "7 %s %d", 9, 9},
    };
    // Both colours start at 9, so a 9 afterwards means the code left them alone. The hero's level
    // 40 and strength 50 stand against needs of 50 and 80, so code 201 prints 10 and code 202
    // prints 30, and the line and the one before it both take colour 2. Code 13 shows its text at
    // level 5 but not at level 3, and the unknown code 999 gives an empty text.
    for (const auto& c : cases) {
        int colour = 9, previous = 9;
        EXPECT_EQ(FormatTooltipValue(c.text, &colour, &previous, c.code, &item, nullptr, c.level), c.expected)
            << c.code;
        EXPECT_EQ(colour, c.colour) << c.code;
        EXPECT_EQ(previous, c.previous) << c.code;
    }
    // Equal minimum and maximum print the maximum twice; excellent bits colour the damage line.
    item.minDamage = 30;
    item.excellent = 1;
    int colour = 0;
    // The previous line's colour may be null when there is no line to recolour; the long text
    // below passes null for both colours.
    EXPECT_EQ(FormatTooltipValue("%d~%d", &colour, nullptr, 0, &item, nullptr, 0), "20~20");
    EXPECT_EQ(colour, 1);
    // A hero who meets the requirement gets an empty text and no colour change.
    hero.level = 60;
    // The damage line left 1 here, so the colour is reset to show that a met requirement does not
    // touch it.
    colour = 0;
    EXPECT_EQ(FormatTooltipValue("%d", &colour, nullptr, 201, &item, nullptr, 0), "");
    EXPECT_EQ(colour, 0);
    std::string longText(400, 'a');
    // Results are cut to 254 characters, however long the table's text is.
    EXPECT_EQ(FormatTooltipValue(longText.c_str(), nullptr, nullptr, 1, &item, nullptr, 0).size(), 254u);
    g_HeroAttributes = saved;
}

// Each of the five statistic lines counts base plus added, as the wear rule does: a requirement the
// total meets shows nothing, a higher one shows only what the total lacks.
TEST(TooltipFormat, StatisticShortfallsCountBaseAndAddedPoints) {
    HeroAttributes hero{};
    HeroAttributes* saved = g_HeroAttributes;
    g_HeroAttributes = &hero;
    hero.strength = hero.agility = hero.vitality = hero.energy = hero.command = 30;
    hero.addedStrength = hero.addedAgility = hero.addedVitality = hero.addedEnergy = hero.addedCommand = 20;
    ITEM item{};
    item.type = 3;
    item.harmonyLevel = 99;  // no harmony reduction
    ItemField<uint16_t>* required[] = {&item.requiredStrength, &item.requiredAgility, &item.requiredVitality,
                            &item.requiredEnergy, &item.requiredCommand};
    for (int code = 202; code <= 206; ++code) {
        SCOPED_TRACE(code);
        // The codes 202 to 206 follow the order of the array, so code - 202 picks the field. It
        // goes back to 0 at the end of the round, so that one requirement at a time is in force.
        ItemField<uint16_t>& need = *required[code - 202];
        // 30 base and 20 added points make 50, so this need is just met; counting the base alone
        // would report 20 short. The need of 62 further down lacks 62 - 50 = 12.
        need = 50;
        int colour = 9;
        EXPECT_EQ(FormatTooltipValue("%d short", &colour, nullptr, code, &item, nullptr, 0), "");
        EXPECT_EQ(colour, 9);
        need = 62;
        EXPECT_EQ(FormatTooltipValue("%d short", &colour, nullptr, code, &item, nullptr, 0), "12 short");
        EXPECT_EQ(colour, 2);
        need = 0;
    }
    g_HeroAttributes = saved;
}

TEST(TooltipDatakit, WrittenTablesLoadAndDumpTheSourceRows) {
    const std::string dir = TempDir(), set = test_support::SampleRunFolder();
    const std::string datakit = std::string(VASK_BINARY_DIR) + "/datakit";
    FailureRecorder recorder(dir);
    ItemTooltipTables t;
    ASSERT_TRUE(t.LoadItemTable((set + "/Data/Local/TooltipItem.bmd").c_str()));
    ASSERT_TRUE(t.LoadLevelTable((set + "/Data/Local/TooltipLevel.bmd").c_str()));
    ASSERT_TRUE(t.LoadTextTable((set + "/Data/Local/TooltipText.bmd").c_str()));
    t.BuildItemMap();
    t.BuildLevelMap();
    t.BuildTextMap();
    ASSERT_NE(t.FindItem(0), nullptr);
    EXPECT_STREQ(t.FindItem(0)->title, "Short Blade");
    // A level base of 0 is a real base, unlike -1: item 19 at level 2 takes level record 0 + 2,
    // the one looked up next.
    EXPECT_EQ(t.FindItem(19)->levelBase, 0);
    ASSERT_NE(t.FindLevel(2), nullptr);
    EXPECT_EQ(t.FindLevel(2)->lines[3].textId, 12);
    ASSERT_NE(t.FindText(1), nullptr);
    EXPECT_STREQ(t.FindText(1)->text, "Damage: %d~%d");
    EXPECT_EQ(t.FindText(10)->formatCode, -1);
    for (const char* name : {"TooltipItem.bmd", "TooltipText.bmd"}) {
        const std::string out = dir + "/dump.txt";
        // std::system returns the exit status and not the output, so the dump is sent to a file
        // and read back. A nonzero status ends the test before the text is searched.
        ASSERT_EQ(std::system((datakit + " dump '" + set + "/Data/Local/" + name + "' > '" + out + "'").c_str()), 0);
        const std::string dump = ReadWholeFile(out);
        EXPECT_NE(dump.find(std::string(name) == "TooltipItem.bmd" ? "0\t1\tLong Blade\t0\t1\t0\t1\t-1\t1:0:0,2:0:0"
                                                                  : "12\t201\t%d more levels needed"),
                  std::string::npos)
            << dump;
    }
}

namespace {

// Returning a std::string makes EXPECT_EQ compare the characters and not the addresses of two
// buffers.
std::string Line(int i) { return g_TooltipText[i]; }

}  // namespace

TEST_F(TooltipTables, CompositionWritesTitleAndLinesFromTheRecords) {
    Bytes blade = ItemRecord(0, 1, "Blade", -1, {1, 2, 3, 9, 1});
    // The title colour becomes 0 in place of the 5 that ItemRecord writes, so the level 0 title
    // can be told from the level 9 title with its colour 3.
    Put8(blade, 68, 0);
    Bytes spear = ItemRecord(3, 4, "Spear", 10);
    const std::string items = Write("TooltipItem.bmd", MakeFile({blade, spear}, TOOLTIP_ITEM_RECORDS, TOOLTIP_ITEM_RECORD_SIZE));
    Bytes level13 = LevelRecord(13, "Spear of Three");
    // LevelRecord gives the first line text id 42, which this text table does not hold. Id 3 is
    // the "%d more" text, so the level record yields the line " 10 more".
    Put16(level13, 70, 3);
    const std::string levels =
        Write("TooltipLevel.bmd", MakeFile({level13}, TOOLTIP_LEVEL_RECORDS, TOOLTIP_LEVEL_RECORD_SIZE));
    const std::string texts = Write(
        "TooltipText.bmd", MakeFile({TextRecord(1, "Sharp", -1), TextRecord(2, "Level %d", 5), TextRecord(3, "%d more", 201)},
                                    TOOLTIP_TEXT_RECORDS, TOOLTIP_TEXT_RECORD_SIZE));
    FailureRecorder recorder(m_dir);
    ItemTooltipTables t;
    ASSERT_TRUE(t.LoadItemTable(items.c_str()) && t.LoadLevelTable(levels.c_str()) && t.LoadTextTable(texts.c_str()));
    t.BuildItemMap();
    t.BuildLevelMap();
    t.BuildTextMap();
    HeroAttributes hero{};
    HeroAttributes* saved = g_HeroAttributes;
    g_HeroAttributes = &hero;
    hero.level = 40;
    CLanguageHelper language("Eng");  // the body lines are wrapped through it

    ITEM item{};
    item.type = 1;
    item.requiredLevel = 50;
    // Level 0 with the show-level flag: the name alone; level 9: "name +9" in the level-7 colour.
    for (const auto& [level, title, colour] : {std::tuple<int, const char*, int>{0, "Blade", 0}, {9, "Blade +9", 3}}) {
        // The item level is kept from bit 3 up in levelOption, so level 9 is stored as 72. Both
        // passes write to the same global line buffer, and the second must replace all the first
        // one wrote.
        item.levelOption = static_cast<uint32_t>(level << 3);
        const int count = t.ComposeItemTooltipLines(&item, false, 0, false);
        EXPECT_EQ(Line(0), title);
        EXPECT_EQ(g_TooltipColor[0], colour);
        EXPECT_EQ(Line(1), "\n");
        // Entries in order, each with its leading blank; text 9 has no record and ends them, the later
        // entry 1 is not reached.
        EXPECT_EQ(Line(2), " Sharp");
        EXPECT_EQ(g_TooltipColor[2], 2);  // the line before a shortfall turns red
        EXPECT_EQ(Line(3), " Level 50");
        EXPECT_EQ(g_TooltipColor[3], 2);
        EXPECT_EQ(Line(4), " 10 more");
        EXPECT_EQ(g_TooltipColor[4], 2);
        // Title, blank line, three texts and the closing blank line make 6.
        EXPECT_EQ(count, 6);
        EXPECT_EQ(Line(5), "\n");
        EXPECT_EQ(Line(6), "");
    }
    // Level base 10 at level 3 takes level record 13; at level 4 there is no record and no tooltip.
    item.type = 3 * 512 + 4;
    item.levelOption = 3 << 3;
    // Type 1540 has level base 10, and level 3 adds up to key 13. The title and its colour 7 come
    // from the level record and not from "Spear"; with a blank line, one text and the closing
    // blank line the count is 4.
    EXPECT_EQ(t.ComposeItemTooltipLines(&item, false, 0, false), 4);
    EXPECT_EQ(Line(0), "Spear of Three");
    EXPECT_EQ(g_TooltipColor[0], 7);
    EXPECT_EQ(Line(2), " 10 more");
    item.levelOption = 4 << 3;
    // -1 sets "no tooltip" apart from a line count. A missing level record, a negative type and a
    // type without an item record all give it.
    EXPECT_EQ(t.ComposeItemTooltipLines(&item, false, 0, false), -1);
    item.type = -1;
    EXPECT_EQ(t.ComposeItemTooltipLines(&item, false, 0, false), -1);
    item.type = 77;
    EXPECT_EQ(t.ComposeItemTooltipLines(&item, false, 0, false), -1);
    g_HeroAttributes = saved;
}

TEST(TooltipClassLines, OneLinePerUsableClassColouredByTheHerosClassAndGrade) {
    ItemInfo info{};
    for (uint8_t& g : info.classGrade) g = 1;
    ClearTooltipLines();
    int count = 0;
    ItemTooltipTables::AddClassLines(&info, 0, &count);
    EXPECT_EQ(count, 0);  // every base class may use it: no lines
    // The index is the class and the value the grade it needs, with 0 barring the class. Classes
    // 0, 2, 3 and 4 are open, but class 3 gets no line for want of a text.
    const uint8_t grades[7] = {2, 0, 1, 2, 3, 0, 0};  // class 3 has no grade-2 text
    std::memcpy(info.classGrade, grades, 7);
    const uint8_t savedClass = g_pHero->Class;
    g_pHero->Class = 0x08 | 0;  // a second-grade class 0 hero
    // The start index and the running count are separate: the lines go to 2 to 5, while count
    // rises from 0 to 4.
    ItemTooltipTables::AddClassLines(&info, 2, &count);
    EXPECT_EQ(count, 4);  // spacer, classes 0, 2 and 4
    EXPECT_EQ(Line(2), "\n");
    EXPECT_EQ(g_TooltipColor[3], 0);  // class 0 from grade 2: the hero qualifies
    // The hero is of class 0, so the lines of classes 2 and 4 take the colour of a class that does
    // not match, whatever grade they ask for.
    EXPECT_EQ(g_TooltipColor[4], 5);
    EXPECT_EQ(g_TooltipColor[5], 5);
    EXPECT_EQ(g_TooltipBold[3], 0);
    g_pHero->Class = savedClass;
}

TEST_F(TooltipTables, FeeTableCapsTheLastBandAndMarksTheHerosRow) {
    // Group 13, number 29 is 13 * 512 + 29 = 6685, the type composed below; the record supplies
    // its title.
    const std::string items = Write(
        "TooltipItem.bmd", MakeFile({ItemRecord(13, 29, "Pass", -1)}, TOOLTIP_ITEM_RECORDS, TOOLTIP_ITEM_RECORD_SIZE));
    FailureRecorder recorder(m_dir);
    ItemTooltipTables t;
    ASSERT_TRUE(t.LoadItemTable(items.c_str()));
    t.BuildItemMap();
    HeroAttributes hero{};
    HeroAttributes* saved = g_HeroAttributes;
    g_HeroAttributes = &hero;
    const uint8_t savedClass = g_pHero->Class;
    g_pHero->Class = 0;
    ITEM item{};
    item.type = 6685;
    // Level 500 lies past the last ordinary band, 300 to 400, and must still mark that row. The
    // seven rows start at index 3, after title, spacer and header, so row six is at index 8 and
    // row seven at index 9.
    hero.level = 500;
    const int count = t.ComposeItemTooltipLines(&item, false, 0, false);
    EXPECT_EQ(count, 13);  // title, spacer, header, 7 rows, spacer, closing text, spacer
    EXPECT_EQ(Line(8), "        6             300~400     650,000");
    EXPECT_EQ(g_TooltipColor[8], 8);
    EXPECT_EQ(g_TooltipColor[7], 0);
    EXPECT_EQ(g_TooltipColor[9], 0);
    EXPECT_EQ(g_TooltipColor[11], 7);
    // A third-class hero gets the seventh row instead.
    g_pHero->Class = 0x10;
    t.ComposeItemTooltipLines(&item, false, 0, false);
    EXPECT_EQ(g_TooltipColor[8], 0);
    EXPECT_EQ(g_TooltipColor[9], 8);
    // The hero's class and the attribute pointer are global, so both are put back; the pointer
    // would otherwise refer to a local object that is gone.
    g_pHero->Class = savedClass;
    g_HeroAttributes = saved;
}
