// Tests of the set item tables, the set recount, the active set options and the skill energy rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>

#include "data/data_fixture.h"
#include "data/rules_fixture.h"
#include "data/set_files.h"
#include "data/items/set_item_options.h"
#include "data/skill_table.h"
#include "data/items/socket_items.h"
#include "data/text_table.h"
#include "data/tooltip_fixture.h"
#include "data/items/tooltip_lines.h"
#include "data/window_recorder.h"

using namespace fixture;

namespace {

// Item types are group x 512 + index, so the helm is 3585 and the blade 0. Zero is a valid type
// here; an empty slot is made with -1.
constexpr int kHelm = 7 * 512 + 1, kArmour = 8 * 512 + 1, kPants = 9 * 512 + 1, kGloves = 10 * 512 + 1,
              kBoots = 11 * 512 + 1, kBlade = 0;

// Loads small set tables into the one CSItemOption instance that the whole program shares. Tests
// put items into the hero's equipment, call CheckItemSetOptions to recount, and then read the
// active options.
class SetTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        for (int t : {kHelm, kArmour, kPants, kGloves, kBoots, kBlade}) Kind(t);
        // The five armour parts belong to set 1 through tier 1. The blade belongs to set 2 in tier
        // 1 and to set 3 in tier 2, which lets the tests tell the tiers apart.
        Bytes types = SetTypeFile({{kHelm, {1, 0}}, {kArmour, {1, 0}}, {kPants, {1, 0}}, {kGloves, {1, 0}},
                                   {kBoots, {1, 0}}, {kBlade, {2, 3}}});
        // A refused type table would make the later results meaningless, so this stops the test.
        ASSERT_TRUE(So()->LoadSetTypeFromBytes(types.data(), types.size()));
        // Set 1 gives options 0 and 1 at two parts, 10 at three and 24 at four, and option 9 as
        // its full-set option. The other two sets have one step each and full counts that the
        // tests do not reach.
        Bytes options = SetOptionFile({
            {1, "Warden", {{0, 1}, {10, 255}, {24, 255}}, {10, 5, 20, 0, 7, 0}, 4, {{9, 30}}, {1, 2, 0, 0, 0, 0, 0}},
            {2, "Duelist", {{5, 255}}, {8, 0}, 3, {}, {1, 1, 1, 1, 1, 1, 1}},
            {3, "Twin", {{6, 255}}, {4, 0}, 9, {}, {1, 1, 1, 1, 1, 1, 1}},
        });
        So()->LoadSetOptionFromBytes(options.data(), options.size());
    }
    // The instance outlives the test, so both tables are emptied. The recount comes after that, so
    // that the active options are worked out again without any set, and before the base class
    // takes down the hero.
    void TearDown() override {
        Bytes types = SetTypeFile({});
        So()->LoadSetTypeFromBytes(types.data(), types.size());
        So()->LoadSetOptionFromBytes(nullptr, 0);
        So()->CheckItemSetOptions();
        RulesTest::TearDown();
    }
    static CSItemOption* So() { return CSItemOption::GetInstance(); }
    // Wears set parts of tier 1 in armour slots 2, 3, ...
    void WearArmour(int parts) {
        const int types[5] = {kHelm, kArmour, kPants, kGloves, kBoots};
        // Fills slots from 2 upwards and leaves the others as they are, so a test that wants fewer
        // parts than before must empty the slots first. parts may be 5 at most, the length of
        // types.
        for (int i = 0; i < parts; ++i) Hero().equipment[2 + i] = Make(types[i], 0, 0, 1);
    }
    std::vector<std::pair<int, int>> Active() {
        std::vector<std::pair<int, int>> out;
        // One index runs through both counts: the extra options follow directly after the normal
        // ones.
        for (int j = 0; j < So()->GetActiveOptionCount() + So()->GetActiveExtraOptionCount(); ++j)
            out.push_back({So()->GetActiveOption(j), So()->GetActiveValue(j)});
        return out;
    }
    using Options = std::vector<std::pair<int, int>>;
};

TEST_F(SetTest, LoadersReadTheLayoutAndCheckTheSetTypeChecksum) {
    EXPECT_EQ(So()->GetSetNumber(kHelm, 1), 1);
    EXPECT_EQ(So()->GetSetNumber(kHelm, 2), 0);
    EXPECT_EQ(So()->GetSetNumber(kBlade, 2), 3);
    // Tier 0 means that the item is of no set, so the answer is 0 even for a type that has sets.
    EXPECT_EQ(So()->GetSetNumber(kBlade, 0), 0);
    const ItemSetOptionRecord& r = So()->GetSetOption(1);
    EXPECT_STREQ(r.name, "Warden");
    // The steps are stored flat, two entries each: index 1 is the second option of the first step,
    // and value index 2 is the first value of the second step.
    EXPECT_EQ(r.stepOptions[1], 1);
    EXPECT_EQ(r.stepValues[2], 20);
    EXPECT_EQ(r.fullCount, 4);
    EXPECT_EQ(r.fullOptions[0], 9);
    EXPECT_EQ(r.classes[1], 2);

    Bytes bad = SetTypeFile({{kHelm, {5, 0}}});
    // Changes one bit after the checksum was made. Byte 10 lies in the record of type 2, not in
    // the helm's, yet the helm's set is not taken either: the file is refused as a whole.
    bad[10] ^= 1;
    // A separate object takes the failing loads, so the shared instance keeps the tables from
    // SetUp.
    CSItemOption other;
    EXPECT_FALSE(other.LoadSetTypeFromBytes(bad.data(), bad.size()));
    EXPECT_EQ(other.GetSetNumber(kHelm, 1), 0);  // nothing copied from a corrupted file

    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    WriteFile(dir + "/ItemSetType.bmd", bad);
    EXPECT_FALSE(other.OpenItemSetType((dir + "/ItemSetType.bmd").c_str()));
    EXPECT_FALSE(other.OpenItemSetOption((dir + "/NoItemSetOption.bmd").c_str()));
    EXPECT_NE(rec.Log().find("ItemSetType.bmd - File corrupted."), std::string::npos);
    EXPECT_NE(rec.Log().find("NoItemSetOption.bmd - File not exist."), std::string::npos);
    // A corrupted file and a missing one both count as fatal, one destroy request for each.
    EXPECT_EQ(rec.SentDestroys(), 2);
}

TEST_F(SetTest, OptionStepsGrowWithWornParts) {
    // Step n needs n + 1 worn parts: one part gives nothing, two give the first step, four the
    // third. The full-set option 9 comes after the step options in the list.
    struct Case {
        int parts;
        Options active;
        bool full;
    } cases[] = {
        {1, {}, false},
        {2, {{0, 10}, {1, 5}}, false},
        {3, {{0, 10}, {1, 5}, {10, 20}, {9, 30}}, true},  // full set at fullCount - 1
        {4, {{0, 10}, {1, 5}, {10, 20}, {24, 7}, {9, 30}}, true},
    };
    for (const Case& c : cases) {
        // Type -1 empties the slot; without this the parts of the case before would still count.
        for (ITEM& e : Hero().equipment) e = Make(-1);
        WearArmour(c.parts);
        So()->CheckItemSetOptions();
        EXPECT_EQ(Active(), c.active) << c.parts;
        EXPECT_EQ(So()->IsHeroFullSet(), c.full) << c.parts;
    }
    // The stat options reach the hero's added statistics.
    for (ITEM& e : Hero().equipment) e = Make(-1);
    WearArmour(2);
    So()->CheckItemSetOptions();
    // Option 0 goes to strength and option 1 to agility, with the values 10 and 5 of the first
    // step.
    EXPECT_EQ(Hero().addedStrength, 10);
    EXPECT_EQ(Hero().addedAgility, 5);
    // The slot state is the number of worn parts, here 2, until the set is full; then it is 255. A
    // slot without a set item has 0.
    EXPECT_EQ(So()->GetSlotSetState(2), 2);
    WearArmour(3);
    So()->CheckItemSetOptions();
    EXPECT_EQ(So()->GetSlotSetState(3), 255);
    EXPECT_EQ(So()->GetSlotSetState(0), 0);
}

TEST_F(SetTest, SameItemInBothHandsCountsOnceAndBrokenItemsNotAtAll) {
    Hero().equipment[0] = Make(kBlade, 0, 0, 1);
    Hero().equipment[1] = Make(kBlade, 0, 0, 1);
    So()->CheckItemSetOptions();
    // Two equal blades count as one part, and set 2 needs two for its first step.
    EXPECT_EQ(Active(), Options{});
    // The same kind in the other tier is another item: the twin set counts it, each set once.
    Hero().equipment[1] = Make(kBlade, 0, 0, 2);
    // The tier 2 blades in slots 1 and 10 are two parts of set 3 and bring its option 6. The tier
    // 1 blade in slot 0 is a single part of set 2 and adds nothing.
    Hero().equipment[10] = Make(kBlade, 0, 0, 2);
    So()->CheckItemSetOptions();
    EXPECT_EQ(Active(), (Options{{6, 4}}));

    for (ITEM& e : Hero().equipment) e = Make(-1);
    WearArmour(3);
    // With no durability left, the part in slot 4 drops out, so three worn parts count as two.
    Hero().equipment[4].durability = 0;
    So()->CheckItemSetOptions();
    EXPECT_EQ(Active(), (Options{{0, 10}, {1, 5}}));
}

TEST_F(SetTest, UnmetRequirementsCountInTheFirstPassOnly) {
    WearArmour(3);
    Hero().strength = 40;
    // The first pass counts the part although 40 strength is below 45, and its options add 10. The
    // second pass then compares 50 with 45 and keeps the part.
    Hero().equipment[4].requiredStrength = 45;  // only the first pass's strength bonus (10) would reach it
    So()->CheckItemSetOptions();
    EXPECT_EQ(Active(), (Options{{0, 10}, {1, 5}, {10, 20}, {9, 30}}));
    // One more than the 50 reached with the bonus: the second pass drops the part, and with two
    // parts left the third-part option and the full set go too.
    Hero().equipment[4].requiredStrength = 51;
    So()->CheckItemSetOptions();
    EXPECT_EQ(Active(), (Options{{0, 10}, {1, 5}}));
}

TEST_F(SetTest, ClassBytesDecideTheClassFlagAndTheRestrictedOptions) {
    WearArmour(4);
    // The low three bits of the class byte are the base class, which picks one of the set's class
    // entries. Entry 1 admits the class as it is, entry 2 needs bit 3 of the class byte as well (1
    // fails, 1 | 8 passes), and entry 0 does not admit it.
    struct Case {
        uint8_t classByte;
        bool hasOption24;
        int flag;
        int first;
    } cases[] = {{0, true, 1, 0}, {1, false, 0, 0}, {1 | 8, true, 1, 0}, {2, false, 0, 0},
                 {7, false, 0, SET_NONE}};  // base class 7 may use no item: nothing counts
    for (const Case& c : cases) {
        SetHeroClass(c.classByte);
        So()->CheckItemSetOptions();
        bool has24 = false;
        for (auto& o : Active()) has24 |= o.first == 24;
        EXPECT_EQ(has24, c.hasOption24) << int(c.classByte);
        EXPECT_EQ(So()->GetActiveClassFlag(0), c.flag) << int(c.classByte);
        // With nothing counted the list is empty, and asking for its first entry gives SET_NONE.
        EXPECT_EQ(So()->GetActiveOption(0), c.first) << int(c.classByte);  // options below 24 are for every class
    }
}

TEST_F(SetTest, EachActiveOptionIsAppliedOnceBetweenClearings) {
    WearArmour(3);
    So()->CheckItemSetOptions();
    // An option whose flag is still set is skipped, so the flags have to be cleared before a new
    // calculation.
    So()->ClearAppliedFlags();
    uint16_t defense = 100;
    So()->ApplySetOptionPercent(&defense, 10 + SET_STAT_ID_BASE);
    // Option 10 has the value 20: as a percentage it takes 100 to 120. The plain form for the same
    // option then changes nothing until the flags are cleared, after which it adds 20 and gives
    // 140.
    EXPECT_EQ(defense, 120);
    So()->ApplySetOption(&defense, 10 + SET_STAT_ID_BASE);
    EXPECT_EQ(defense, 120);
    So()->ClearAppliedFlags();
    So()->ApplySetOption(&defense, 10 + SET_STAT_ID_BASE);
    EXPECT_EQ(defense, 140);
    // Per count: class-flagged entries only, count x (base x value / 100).
    uint16_t rate = 0;
    So()->ApplySetOptionPerCount(&rate, 200, 9 + SET_STAT_ID_BASE);
    // One set with option 9 at value 30: 1 x (200 x 30 / 100) = 60.
    EXPECT_EQ(rate, 60);
    SetHeroClass(1);
    So()->CheckItemSetOptions();
    So()->ClearAppliedFlags();
    rate = 0;
    So()->ApplySetOptionPerCount(&rate, 200, 9 + SET_STAT_ID_BASE);
    // For class byte 1 the class flag of set 1 is 0, so its option is left out of the count
    // although it is active.
    EXPECT_EQ(rate, 0);
}

TEST_F(SetTest, NamesHandOptionsAndOptionTexts) {
    char name[40];
    // The low two bits pick the tier: 1 | 4 is 5, which still means tier 1. The helm has no set in
    // tier 2, and 0 names no tier, so both of those fail.
    EXPECT_TRUE(So()->GetSetItemName(name, sizeof name, kHelm, 1 | 4));
    // The name ends in a space, ready for the item name to follow.
    EXPECT_STREQ(name, "Warden ");
    EXPECT_FALSE(So()->GetSetItemName(name, sizeof name, kHelm, 2));
    EXPECT_FALSE(So()->GetSetItemName(name, sizeof name, kHelm, 0));

    EXPECT_FALSE(So()->FindHandItemOption(0));
    Hero().equipment[1] = Make(kBlade);
    // The search goes through as many entries as specialCount says, so it has to be 2 for the
    // entry at index 1 to be seen. The argument is the hand: the item in slot 1 is found for 1 and
    // not for 0.
    Hero().equipment[1].specialCount = 2;
    Hero().equipment[1].specialId[1] = 24;
    EXPECT_FALSE(So()->FindHandItemOption(0));
    EXPECT_TRUE(So()->FindHandItemOption(1));

    std::string text = "kept";
    // 35 is the last option with a text. A refused option leaves the string as it was, so the
    // caller's old text survives.
    EXPECT_FALSE(CSItemOption::FormatSetOptionText(text, 36, 5));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(CSItemOption::FormatSetOptionText(text, 35, 5));
}

TEST_F(SetTest, TooltipMarksTheActiveStepsOfTheWornSet) {
    // Collects the colours of the lines from up to, but not including, to.
    auto colours = [](int from, int to) {
        std::vector<int> c;
        for (int i = from; i < to; ++i) c.push_back(g_TooltipColor[i]);
        return c;
    };
    ClearTooltipLines();
    WearArmour(3);
    So()->CheckItemSetOptions();
    ITEM* worn = &Hero().equipment[2];
    // IsFullSetWorn is stricter than IsHeroFullSet, which already holds at three of these parts.
    EXPECT_FALSE(So()->IsFullSetWorn(worn));
    // Header of four, options 0, 1, 10, 24 and the full-set 9, two closing lines.
    EXPECT_EQ(So()->BuildSetOptionTooltip(worn, 0, true), 11);
    EXPECT_EQ(g_TooltipColor[1], 3);
    // Colour 1 marks a reached option and 10 one not reached. Three parts reach options 0, 1 and
    // 10, while 24 and the full-set line stay at 10.
    EXPECT_EQ(colours(4, 9), (std::vector<int>{1, 1, 1, 10, 10}));
    // With the last argument false the same eleven lines come out, but none is marked as reached.
    EXPECT_EQ(So()->BuildSetOptionTooltip(worn, 0, false), 11);
    EXPECT_EQ(colours(4, 9), (std::vector<int>{10, 10, 10, 10, 10}));

    WearArmour(5);
    So()->CheckItemSetOptions();
    EXPECT_TRUE(So()->IsFullSetWorn(worn));
    So()->BuildSetOptionTooltip(worn, 0, true);
    EXPECT_EQ(colours(4, 9), (std::vector<int>{1, 1, 1, 1, 1}));

    ITEM loose = Make(kBlade);  // no set tier
    // The return value is the next free line. An item without a set tier adds none, so the 3
    // passed in comes back.
    EXPECT_EQ(So()->BuildSetOptionTooltip(&loose, 3, true), 3);

    // The set stat bonus line: bits 2 and 3 give the level, the kind's stat kind the text.
    g_ItemInfo[kHelm].setStatKind = 2;
    // 1 | (2 << 2) is 9: tier 1 in the low two bits and level 2 in the bits above. With setOption
    // 1 the level is 0 and no line is added.
    ITEM bonus = Make(kHelm, 0, 0, 1 | (2 << 2));
    EXPECT_EQ(So()->AppendSetItemTooltip(&bonus, 5), 6);
    EXPECT_EQ(g_TooltipColor[5], 1);
    bonus.setOption = 1;
    EXPECT_EQ(So()->AppendSetItemTooltip(&bonus, 5), 5);
    // The tooltip lines are global arrays, so they are emptied for the next test.
    ClearTooltipLines();
}

TEST_F(SetTest, TooltipOfAnItemElsewhereShowsTheStateOfItsWornSet) {
    auto colours = [](int from, int to) {
        std::vector<int> c;
        for (int i = from; i < to; ++i) c.push_back(g_TooltipColor[i]);
        return c;
    };
    WearArmour(3);
    So()->CheckItemSetOptions();
    // The record the equipment window points at is a copy of the worn armour: it reads the state of
    // the slot where its set is worn, as the worn record itself does.
    ITEM copy = Hero().equipment[3];
    ClearTooltipLines();
    EXPECT_EQ(So()->BuildSetOptionTooltip(&copy, 0, true), 11);
    EXPECT_EQ(colours(4, 9), (std::vector<int>{1, 1, 1, 10, 10}));
    EXPECT_EQ(So()->SetStateOfItem(&copy), So()->GetSlotSetState(3));
    // A part of the set in the bag while the set is worn: the worn state; of a set not worn: 0.
    ITEM gloves = Make(kGloves, 0, 0, 1);
    // The gloves themselves are not worn. The state comes from the slots where other parts of the
    // same set are, here slot 2.
    EXPECT_EQ(So()->SetStateOfItem(&gloves), So()->GetSlotSetState(2));
    for (ITEM& e : Hero().equipment) e = Make(-1);
    So()->CheckItemSetOptions();
    EXPECT_EQ(So()->SetStateOfItem(&gloves), 0);
    ClearTooltipLines();
    EXPECT_EQ(So()->BuildSetOptionTooltip(&gloves, 0, true), 11);
    // The lines are the same eleven, but with nothing worn none is marked, even though the last
    // argument is true.
    EXPECT_EQ(colours(4, 9), (std::vector<int>{10, 10, 10, 10, 10}));
    ClearTooltipLines();
}

TEST_F(SetTest, ActiveOptionListIsDrawnOncePerRequest) {
    // Options 0 and 1 use texts 950 and 951, while 9 and 10 use 958 and 959. So option 10 with
    // value 20 appears as "Life +20" and the full-set option 9 as "Mana +30". Text 1089 follows
    // the set name in the title.
    for (auto [n, text] : std::vector<std::pair<int, const char*>>{
             {950, "Strength +%d"}, {951, "Agility +%d"}, {958, "Mana +%d"}, {959, "Life +%d"}, {1089, "Set"}})
        g_TextTable.AddText(n, text);
    TooltipBoxRecorder box;
    WearArmour(3);
    So()->CheckItemSetOptions();
    So()->RenderSetOptionList(10, 20);  // not asked for
    EXPECT_TRUE(box.boxes.empty());
    So()->SetShowSetOptions(true);
    So()->RenderSetOptionList(10, 20);
    ASSERT_EQ(box.boxes.size(), 1u);
    EXPECT_EQ(box.boxes[0].x, 105);
    EXPECT_EQ(box.boxes[0].y, 60);
    EXPECT_EQ(box.boxes[0].width, 120);
    const TooltipBoxRecorder::Line half{"\n", 0, 0};
    // One title for the set, then its active options in order.
    EXPECT_EQ(box.lines[0], (std::vector<TooltipBoxRecorder::Line>{half, half, half, {"Warden Set", 3, 1},
                                                                    {"Strength +10", 1, 0}, {"Agility +5", 1, 0},
                                                                    {"Life +20", 1, 0}, {"Mana +30", 1, 0}}));
    // Drawing uses up the request, so the caller has to ask again for each frame that should show
    // the list.
    EXPECT_FALSE(So()->IsShowingSetOptions());
    So()->RenderSetOptionList(10, 20);
    EXPECT_EQ(box.boxes.size(), 1u);
    // Nothing active: nothing drawn even when asked.
    for (ITEM& e : Hero().equipment) e = Make(-1);
    So()->CheckItemSetOptions();
    So()->SetShowSetOptions(true);
    So()->RenderSetOptionList(10, 20);
    EXPECT_EQ(box.boxes.size(), 1u);
    ClearTooltipLines();
}

TEST_F(SetTest, SlashCommandExplainsANamedSetOnly) {
    WindowRecorder windows;
    // The command swaps two windows: when a set is found, 37 is hidden and 38 shown. A command
    // that finds nothing leaves both alone.
    windows.visible[37] = true;
    // The name must be complete; a beginning such as "/Warde" does not match. Without the slash,
    // the text is not taken as a command.
    So()->FindSetByCommand("/Warde");
    EXPECT_EQ(So()->GetExplainedSet(), 0);
    EXPECT_FALSE(windows.visible[38]);
    So()->FindSetByCommand("Duelist");
    EXPECT_EQ(So()->GetExplainedSet(), 0);
    So()->FindSetByCommand("/Duelist");
    // The set number is kept plus one, so that 0 can mean that no set is explained.
    EXPECT_EQ(So()->GetExplainedSet(), 2 + 1);
    EXPECT_TRUE(windows.visible[38]);
    EXPECT_FALSE(windows.visible[37]);
    // BuildSetInfoText also draws, so the recorder has to exist before the call.
    TooltipBoxRecorder box;
    EXPECT_TRUE(So()->BuildSetInfoText());
    EXPECT_EQ(g_TooltipColor[1], 3);
    EXPECT_EQ(g_TooltipColor[4], 1);  // the one step option
    // The explanation is drawn at the top left, as wide as its lines: header of four, the option, two.
    ASSERT_EQ(box.boxes.size(), 1u);
    EXPECT_EQ(box.boxes[0].x, 0);
    EXPECT_EQ(box.boxes[0].y, 0);
    EXPECT_EQ(box.boxes[0].width, 0);
    EXPECT_EQ(box.boxes[0].lines, 7);
    So()->ClearActiveOptions();
    // ClearActiveOptions also forgets the explained set, so there is nothing to build and no
    // second box.
    EXPECT_FALSE(So()->BuildSetInfoText());
    EXPECT_EQ(box.boxes.size(), 1u);
    ClearTooltipLines();
}

TEST_F(SetTest, SkillEnergyAndCommandRule) {
    std::vector<SkillInfo> skills(650);
    std::memset(skills.data(), 0, skills.size() * sizeof(SkillInfo));
    // The global is pointed at a local vector, so the old pointer must be back before the test
    // ends.
    SkillInfo* saved = g_SkillInfo;
    g_SkillInfo = skills.data();
    for (int s : {223, 9, 17, 31}) {
        skills[s].requiredLevel = 100;
        skills[s].energyFactor = 10;
    }
    skills[9].requiredCommand = 50;
    // Level 100 and factor 10 give 1000; x 3 / 100 + 20 is 50 and x 4 / 100 + 20 is 60. A command
    // of 0 is not compared: skill 9 needs 50, passes with energy 60 and command 0, and fails with
    // energy 100 and command 10. Skill 17 has the same level and factor but needs no energy.
    struct Case {
        uint8_t classByte;
        int skill, energy, command;
        bool lacking;
    } cases[] = {
        {0, 223, 49, 0, true},  {0, 223, 50, 0, false},  // x 3: 50
        {0, 9, 59, 0, true},    {0, 9, 60, 0, false},    // x 4: 60
        {1, 9, 49, 0, true},    {1, 223, 50, 0, false},  // base class 1: x 4 / 100 + 10
        {0, 17, 0, 0, false},                            // needs nothing
        {0, 31, 59, 0, true},   {0, 31, 60, 0, false},   // fixed at 60
        {0, 9, 100, 10, true},  {0, 9, 100, 50, false},  // command below the skill's
    };
    for (const Case& c : cases) {
        SetHeroClass(c.classByte);
        EXPECT_EQ(So()->IsSkillEnergyLacking(c.skill, c.energy, c.command), c.lacking) << c.skill << " " << c.energy;
    }
    g_SkillInfo = saved;
}

}  // namespace

namespace {

// datakit writes the three files from their sources; its dumps (through these loaders) give the rows back
// and the client's file loaders read them without a failure.
TEST(ItemOptionsRoundTrip, SampleFilesDumpToTheirSourcesAndLoad) {
    const std::string dir = TempDir(), set = test_support::SampleRunFolder();
    const std::string datakit = std::string(VASK_BINARY_DIR) + "/datakit";
    const char* pairs[][2] = {{"ItemSetType.bmd", "set_types.txt"},
                              {"ItemSetOption.bmd", "set_options.txt"},
                              {"SocketItem.bmd", "socket_items.txt"}};
    for (auto& p : pairs) {
        const std::string out = dir + "/dump.txt";
        // A failed dump leaves nothing useful to compare, so the test stops here. The quotes keep
        // paths with spaces whole in the shell.
        ASSERT_EQ(std::system((datakit + " dump '" + set + "/Data/Local/" + p[0] + "' > '" + out + "'").c_str()), 0);
        EXPECT_EQ(test_support::DataRows(ReadWholeFile(out)),
                  test_support::DataRows(ReadWholeFile(std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/" + p[1])))
            << p[0];
    }

    // Has to exist before the loads, since the empty log at the end is the proof that none of them
    // reported a failure.
    FailureRecorder rec(dir);
    auto sets = std::make_unique<CSItemOption>();
    EXPECT_TRUE(sets->OpenItemSetType((set + "/Data/Local/ItemSetType.bmd").c_str()));
    EXPECT_TRUE(sets->OpenItemSetOption((set + "/Data/Local/ItemSetOption.bmd").c_str()));
    EXPECT_EQ(sets->GetSetNumber(8 * 512 + 1, 2), 3);
    EXPECT_STREQ(sets->GetSetOption(3).name, "Ancient Warden");
    auto sockets = std::make_unique<VORN4A::CSocketItemMgr>();
    sockets->Load((set + "/Data/Local/SocketItem.bmd").c_str());
    // The record at index 34 carries the option number 34, so index and number agree.
    EXPECT_EQ(sockets->GetRecord(0, 34)->optionId, 34);
    EXPECT_EQ(sockets->GetCombinationCount(), 2);
    EXPECT_EQ(rec.Log(), "");
    EXPECT_EQ(rec.SentDestroys(), 0);
}

}  // namespace
