// Item names by kind and level: the table name with its level, and the kinds named by text, skill, NPC or prize.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/items/item_names.h"
#include "data/items/item_table.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"

namespace {

// A text of the test's own, over whatever an earlier test left under that number.
void SetText(int number, const char* text) {
    g_TextTable.RemoveText(number);
    g_TextTable.AddText(number, text);
}

// The flat type number of a group and index, 512 types to a group: T(12, 30) is 12 * 512 + 30 =
// 6174, hence "Kind6174" in the expected names.
constexpr int T(int group, int index) { return group * 512 + index; }

// Puts small tables of its own behind the global pointers and global lists that GetItemName reads,
// and puts the former contents back after each test.
class ItemNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_items.assign(MAX_ITEM_TYPES, ItemInfo{});
        m_skills.assign(MAX_SKILLS, SkillInfo{});
        m_savedItems = g_ItemInfo;
        m_savedSkills = g_SkillInfo;
        g_ItemInfo = m_items.data();
        g_SkillInfo = m_skills.data();
        // The texts and NPC names are changed in place, not swapped by pointer, so copies must be
        // taken before the first SetText or entry below.
        m_savedTexts = g_TextTable.Entries();
        std::memcpy(m_savedNpcs, g_NpcNames, sizeof m_savedNpcs);
        m_savedNpcCount = g_NpcNameCount;
        // Each name carries its type number, so an expected name shows which table entry was read.
        // Types left out here, such as T(12, 11), are expected to be named without their table
        // name.
        for (int t : {T(0, 0), T(12, 30), T(12, 60), T(14, 11), T(13, 10), T(14, 12), T(13, 31), T(13, 15), T(14, 23),
                      T(12, 137), T(14, 25)})
            std::snprintf(g_ItemInfo[t].name, sizeof g_ItemInfo[t].name, "Kind%d", t);
        std::snprintf(g_ItemInfo[T(0, 0)].name, sizeof g_ItemInfo[0].name, "Short Blade");
        for (int n : {115, 117, 1650, 105, 103, 102, 100, 101, 1187, 1214, 166, 1900, 906, 1413, 1414, 809})
            SetText(n, ("text" + std::to_string(n)).c_str());
        SetText(1651, "Whole %d%s");  // taken as it stands, not as a format
        // The skill number is 30 plus the item level: level 0 of T(12, 11) reads skill 30 and
        // level 15 reads skill 45, the two ends tested.
        std::snprintf(g_SkillInfo[30].name, sizeof g_SkillInfo[30].name, "Fire Burst");
        std::snprintf(g_SkillInfo[45].name, sizeof g_SkillInfo[45].name, "Ice Storm");
        g_NpcNameCount = 3;
        g_NpcNames[0] = {8, "Old Guard"};
        g_NpcNames[1] = {14, "Sentinel"};
        g_NpcNames[2] = {8, "Gate Guard"};  // the last entry of a type wins
        g_ItemInfo[T(14, 12)].durability = 4;   // prize number
    }
    // The global pointers must leave m_items and m_skills before the fixture frees them. The text
    // table is emptied first, so numbers that only this test added do not stay behind.
    void TearDown() override {
        g_ItemInfo = m_savedItems;
        g_SkillInfo = m_savedSkills;
        g_TextTable.Clear();
        for (const auto& [n, text] : m_savedTexts) g_TextTable.AddText(n, text.c_str());
        std::memcpy(g_NpcNames, m_savedNpcs, sizeof m_savedNpcs);
        g_NpcNameCount = m_savedNpcCount;
    }
    static std::string Name(int type, int level) {
        // The filler makes an empty name a real result: had GetItemName returned without writing,
        // the comparison with "" would fail.
        char out[64] = "untouched";
        GetItemName(type, level, out, sizeof out);
        return out;
    }

private:
    // Backing storage of g_ItemInfo and g_SkillInfo during a test; resizing either vector would
    // leave the global pointer dangling.
    std::vector<ItemInfo> m_items;
    std::vector<SkillInfo> m_skills;
    ItemInfo* m_savedItems = nullptr;
    SkillInfo* m_savedSkills = nullptr;
    std::map<int, std::string> m_savedTexts;
    NpcNameEntry m_savedNpcs[MAX_NPC_NAMES];
    int m_savedNpcCount = 0;
};

// For T(14, 11), levels 8 to 12 show the level less 7, so level 10 gives "+3". The last two rows
// lie just outside the type range on either side and must give an empty name.
TEST_F(ItemNamesTest, EachKindAndLevelHasItsName) {
    const struct {
        int type, level;
        const char* name;
    } cases[] = {
        {T(0, 0), 0, "Short Blade"},
        {T(0, 0), 7, "Short Blade +7"},
        {T(12, 30), 0, "Kind6174 +1"},  // jewel packs count from 1
        {T(12, 30), 15, "Kind6174 +16"},
        {T(12, 137), 2, "Kind6281 +3"},
        {T(12, 60), 9, "Kind6204"},     // no level in the name
        {T(14, 25), 5, "Kind7193"},
        {T(14, 11), 0, "Kind7179"},
        {T(14, 11), 1, "text105"},
        {T(14, 11), 4, ""},
        {T(14, 11), 10, "text115 +3"},
        {T(14, 11), 8, "text115 +1"},
        {T(14, 11), 12, "text115 +5"},
        {T(14, 11), 13, "text117"},
        {T(14, 11), 14, "text1650"},
        {T(14, 11), 15, "Whole %d%s"},
        {T(13, 10), 3, "Gate Guard text103"},  // ring form of level 3: NPC type 8
        {T(13, 10), 2, "Sentinel text103"},
        {T(13, 10), 0, ""},                    // no NPC of type 2
        {T(13, 10), 6, ""},
        {T(12, 11), 0, "Fire Burst text102"},
        {T(12, 11), 15, "Ice Storm text102"},
        {T(14, 12), 0, "text100"},
        {T(14, 12), 1, "text101"},
        {T(14, 12), 2, "256 MB memory module"},  // prize number 4: the fifth prize
        {T(14, 12), 3, ""},
        {T(13, 31), 0, "text1187 Kind6687"},
        {T(13, 31), 1, "text1214 Kind6687"},
        {T(13, 31), 2, ""},
        {T(13, 15), 3, "text166 Kind6671"},
        {T(13, 15), 4, "text1900 Kind6671"},
        {T(13, 15), 5, ""},
        {T(14, 23), 0, "Kind7191"},
        {T(14, 23), 1, "text906"},
        {T(14, 23), 2, ""},
        {T(13, 19), 7, "text809"},
        {T(14, 7), 0, "text1413"},
        {T(14, 7), 9, "text1414"},
        {-1, 0, ""},
        {MAX_ITEM_TYPES, 0, ""},
    };
    // The rows have no label, so type and level are printed to identify a failing one.
    for (const auto& c : cases) EXPECT_EQ(Name(c.type, c.level), c.name) << c.type << " level " << c.level;
}

TEST_F(ItemNamesTest, APrizeNumberOutsideTheTableGivesNoName) {
    // The prize number is read from the item's durability and counts from 0: 10 is past the end,
    // while 0 below is the first prize.
    g_ItemInfo[T(14, 12)].durability = 10;
    EXPECT_EQ(Name(T(14, 12), 2), "");
    g_ItemInfo[T(14, 12)].durability = 0;
    EXPECT_EQ(Name(T(14, 12), 2), "Holiday trip voucher");
}

}  // namespace
