// The class lines of an item kind: the separator, which classes get a line, and which fit the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/class_requirement_lines.h"

namespace {

// Checks the tooltip lines that AddItemClassRequirementLines appends for an item kind's class
// grades, against a text table and a hero of the test's own. The function writes to the global
// tooltip arrays and counters, so SetUp empties them, and a loop must do so again before each
// case. The first line is the separator, and Lines reads what follows it as pairs of text and
// colour.
class ClassRequirementLines : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy, because the table itself is cleared below and refilled from this in TearDown.
        m_SavedTexts = g_TextTable.Entries();
        m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
        g_TextTable.Clear();
        // Text 61 is the pattern of a line and the texts below are the class names put into it.
        g_TextTable.AddText(61, "For %s");
        const std::map<int, const char*> names = {{20, "Tracker"}, {21, "Sage"},   {26, "High Sage"},
                                                  {22, "Runner"},  {23, "Smith"}, {1671, "Arch Smith"},
                                                  {24, "Bard"},    {1687, "Warden"}, {3150, "Diver"}};
        for (const auto& [n, text] : names) g_TextTable.AddText(n, text);
        ClearTooltipLines();
        g_TooltipLineCount = g_TooltipHalfLineCount = 0;
    }
    void TearDown() override {
        g_pHero = m_pSavedHero;
        g_TextTable.Clear();
        for (const auto& [n, text] : m_SavedTexts) g_TextTable.AddText(n, text.c_str());
        ClearTooltipLines();
        g_TooltipLineCount = g_TooltipHalfLineCount = 0;
    }
    // The appended lines after the separator, each with its colour.
    static std::vector<std::pair<std::string, int>> Lines() {
        std::vector<std::pair<std::string, int>> out;
        for (int i = 1; i < g_TooltipLineCount; ++i) out.emplace_back(g_TooltipText[i], g_TooltipColor[i]);
        return out;
    }
    CHARACTER m_Hero{};
    CHARACTER* m_pSavedHero = nullptr;
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(ClassRequirementLines, EveryClassFromItsBaseGradeAddsOnlyTheSeparator) {
    ItemInfo info{};
    // Grade 1 for all classes restricts nobody, so no class is named.
    for (uint8_t& c : info.classGrade) c = 1;
    AddItemClassRequirementLines(&info);
    EXPECT_EQ(g_TooltipLineCount, 1);
    EXPECT_EQ(g_TooltipHalfLineCount, 1);
    EXPECT_STREQ(g_TooltipText[0], "\n");
    // A null kind adds nothing, not even the separator, so the count stays 1.
    AddItemClassRequirementLines(nullptr);
    EXPECT_EQ(g_TooltipLineCount, 1);
}

TEST_F(ClassRequirementLines, TheHerosClassIsWhiteOnlyAtItsGradeTheOthersOnDarkRed) {
    m_Hero.Class = 1;  // base class 1, first grade
    struct Case {
        // One entry per base class, 0 for a class that cannot use the item. In the second row the
        // hero's class 1 asks for grade 1 and gets colour 0, the other classes get 5, and class 3
        // at grade 3 is named "Arch Smith".
        uint8_t grades[7];
        std::vector<std::pair<std::string, int>> lines;
    } cases[] = {
        // Class 1 from its second grade is out of reach; class 3 has no second grade and no line.
        {{0, 2, 0, 2, 0, 0, 0}, {{"For High Sage", 5}}},
        {{1, 1, 0, 3, 0, 1, 1}, {{"For Tracker", 5}, {"For Sage", 0}, {"For Arch Smith", 5}, {"For Warden", 5}, {"For Diver", 5}}},
        {{0, 0, 1, 0, 1, 0, 0}, {{"For Runner", 5}, {"For Bard", 5}}},
    };
    for (const Case& c : cases) {
        ClearTooltipLines();
        g_TooltipLineCount = 0;
        ItemInfo info{};
        std::copy(std::begin(c.grades), std::end(c.grades), info.classGrade);
        AddItemClassRequirementLines(&info);
        EXPECT_EQ(Lines(), c.lines);
        for (int i = 1; i < g_TooltipLineCount; ++i) EXPECT_EQ(g_TooltipBold[i], 0);
    }
    // A second-grade hero of class 1 meets the grade-2 line.
    m_Hero.Class = 1 | 8;
    ClearTooltipLines();
    g_TooltipLineCount = 0;
    ItemInfo info{};
    info.classGrade[1] = 2;
    AddItemClassRequirementLines(&info);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, int>>{{"For High Sage", 0}}));
}

}  // namespace
