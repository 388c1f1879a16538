// The master skill tree window: the class's trees from the tables, the learnability tests, the learn
// click's refusals and confirmation, and the base skill of a chain.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "support/text_recorder.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/hud/master_skill_learn.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace {

using namespace VORN3B;

// Drives the shared master skill tree window over small made-up tables and checks its tree map,
// learn clicks, tooltip, point sums and drawn texts. Record builds one table row; a test writes
// its rows first and then calls SetTreeClass, which builds the window's map from them. ClearSkills
// and ResetPoints empty the learned state before SetSkill fills it by position. The fixture swaps
// the global skill, hero and text data for its own and puts the old data back afterwards, so the
// order of its steps matters.
MASTER_SKILL_TREE_DATA Record(int position, int mask, int tree, int cost, int maxLevel, int pre1, int skill) {
    MASTER_SKILL_TREE_DATA d{};
    d.position = static_cast<uint16_t>(position);
    d.classMask = static_cast<uint16_t>(mask);
    d.tree = static_cast<uint8_t>(tree);
    d.cost = static_cast<uint8_t>(cost);
    d.maxLevel = static_cast<uint8_t>(maxLevel);
    d.prerequisite1 = pre1;
    d.skill = skill;
    d.value = -1.0f;
    return d;
}

class MasterSkillTreeTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        std::memcpy(m_SavedTree.get(), g_MasterSkillTreeData, sizeof(g_MasterSkillTreeData));
        // With the table emptied, the records a test writes are the ones SetTreeClass can find.
        std::memset(g_MasterSkillTreeData, 0, sizeof(g_MasterSkillTreeData));
        m_pSavedSkills = g_SkillInfo;
        g_SkillInfo = m_Skills.get();
        m_pSavedHero = g_HeroAttributes;
        g_HeroAttributes = &m_Hero;
        m_wSavedPoints = g_wMasterPoint;
        m_iSavedClass = Tree()->GetTreeClass();
        // The whole text table is copied, because TearDown clears it and adds every entry again.
        m_SavedTexts = g_TextTable.Entries();
        for (int t : {3325, 3326, 3327}) g_TextTable.RemoveText(t);
        g_TextTable.AddText(3325, "%d more points needed");
        g_TextTable.AddText(3326, "Already at its highest level");
        g_TextTable.AddText(3327, "Its requirements are not met");
        // Skill 75 is an ordinary skill the hero may know; 300 to 303 are master skills.
        g_SkillInfo[301].useKind = g_SkillInfo[300].useKind = 4;
        // The tree row comes from the skill table, not from the tree record: 300 and 301 stand in
        // row 1, 302 in row 2.
        g_SkillInfo[300].treeRow = g_SkillInfo[301].treeRow = 1;
        g_SkillInfo[302].treeRow = 2;
        g_SkillInfo[303].treeRow = 1;
        // Makes 75 the parent of 303, so that learning 303 depends on the hero's own skill list.
        g_SkillInfo[303].baseSkill = 75;
    }
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        g_TextTable.Clear();
        for (const auto& t : m_SavedTexts) g_TextTable.AddText(t.first, t.second.c_str());
        // Must come before SetTreeClass below, which would otherwise rebuild the window's map from
        // the test's records.
        std::memcpy(g_MasterSkillTreeData, m_SavedTree.get(), sizeof(g_MasterSkillTreeData));
        Tree()->ClearSkills();
        Tree()->ResetPoints();
        Tree()->SetTreeClass(m_iSavedClass);
        g_wMasterPoint = m_wSavedPoints;
        // The hero and the skill array belong to the fixture, so both global pointers must leave
        // them before the fixture is destroyed.
        g_HeroAttributes = m_pSavedHero;
        g_SkillInfo = m_pSavedSkills;
        ClearMouse();
        framework_test::FrameworkTest::TearDown();
    }
    static CNewUIMasterSkillTree* Tree() { return GetNewUIMasterSkillTree(); }
    // The lines of the box on top, or none.
    std::vector<std::string> BoxLines() {
        std::vector<std::string> lines;
        // The cast gives null when no box is open or the top one is of another type, and the list
        // stays empty.
        if (auto* box = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox()))
            for (const MsgBoxTextLine* l : box->GetLines()) lines.push_back(l->text);
        return lines;
    }
    static void ClearMouse() { g_bMouseLeftPressed = g_bMouseLeftHeld = g_bMouseLeftReleased = false; }

    std::unique_ptr<MASTER_SKILL_TREE_DATA[]> m_SavedTree{new MASTER_SKILL_TREE_DATA[MASTER_SKILL_RECORDS]};
    // The trailing parentheses set every skill to zero, so a skill the test does not fill in has
    // no parent and no row.
    std::unique_ptr<SkillInfo[]> m_Skills{new SkillInfo[MAX_SKILLS]()};
    SkillInfo* m_pSavedSkills = nullptr;
    HeroAttributes m_Hero{};
    HeroAttributes* m_pSavedHero = nullptr;
    uint16_t m_wSavedPoints = 0;
    int m_iSavedClass = 0;
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(MasterSkillTreeTest, TheClassStepPicksItsMaskTextsAndRecords) {
    g_MasterSkillTreeData[0] = Record(1, 64, 0, 1, 20, 0, 300);
    g_MasterSkillTreeData[1] = Record(2, 1, 0, 1, 20, 0, 301);    // another class's
    g_MasterSkillTreeData[2] = Record(5, 64 | 2, 1, 1, 20, 0, 302);
    g_MasterSkillTreeData[3] = Record(261, 64, 2, 1, 20, 0, 303);  // key 5 again: the scan stops here
    // Its mask fits step 17, yet 304 is not expected there: 261 is 256 + 5, equal to 5 as an
    // eight-bit key, and the repeat ends the scan before this record.
    g_MasterSkillTreeData[4] = Record(7, 64, 2, 1, 20, 0, 304);
    struct Case {
        int step, mask, title, name;
        std::vector<int> skills;
    };
    // Steps below 11 keep the mask of the step before and take the texts of their third class.
    const Case cases[] = {{17, 64, 3330, 3151, {300, 302}}, {11, 2, 1751, 1669, {302}},
                          {1, 2, 1755, 1668, {302}},        {20, 2, 1755, 1668, {302}},
                          {12, 1, 1755, 1668, {301}}};
    // The order of the cases counts: steps 1 and 20 come after 11 and are expected to keep its
    // mask, 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Tree()->SetTreeClass(c.step);
        EXPECT_EQ(Tree()->GetClassMask(), c.mask);
        EXPECT_EQ(Tree()->GetTreeTitleText(), c.title);
        EXPECT_EQ(Tree()->GetClassNameText(), c.name);
        std::vector<int> skills;
        // The map is walked in the order of its position keys, so the expected skills are sorted
        // by position and not by skill number.
        for (const auto& e : Tree()->GetTreeMap()) skills.push_back(e.second.skill);
        EXPECT_EQ(skills, c.skills);
    }
}

TEST_F(MasterSkillTreeTest, ALearnClickRefusesOrOpensTheConfirmation) {
    // Tree 0: 300 (row 1), 301 (row 1, needs 300 at 10), 302 (row 2); 303 hangs below skill 75.
    g_MasterSkillTreeData[0] = Record(1, 1, 0, 2, 20, 0, 300);
    g_MasterSkillTreeData[1] = Record(2, 1, 0, 1, 20, 300, 301);
    g_MasterSkillTreeData[2] = Record(5, 1, 0, 1, 20, 0, 302);
    g_MasterSkillTreeData[3] = Record(3, 1, 0, 1, 20, 0, 303);
    struct Case {
        const char* what;
        int position, skill, points, level300, knows75;
        std::string refusal;  // empty: the confirmation opens
    };
    // The highest level is tested before the points, so level 20 with 0 points gives the first
    // refusal. Skill 300 costs 2, so 1 point leaves 1 more needed. A prerequisite, or some skill
    // of the row above, must have reached 10; 9 is refused.
    const Case cases[] = {
        {"at its highest level, even without points", 1, 300, 0, 20, 0, "Already at its highest level"},
        {"short of points", 1, 300, 1, 0, 0, "1 more points needed"},
        {"a row-1 root with points", 1, 300, 2, 0, 0, ""},
        {"its prerequisite at 9", 2, 301, 5, 9, 0, "Its requirements are not met"},
        {"its prerequisite at 10", 2, 301, 5, 10, 0, ""},
        {"row 2 while row 1 is below 10", 5, 302, 5, 9, 0, "Its requirements are not met"},
        {"row 2 once row 1 has a 10", 5, 302, 5, 10, 0, ""},
        {"an ordinary parent the hero lacks", 3, 303, 5, 0, 0, "Its requirements are not met"},
        {"an ordinary parent the hero knows", 3, 303, 5, 0, 75, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree()->SetTreeClass(12);
        // The window keeps its state from case to case, and SetSkill refuses a skill already
        // learned, so both resets must precede it.
        Tree()->ClearSkills();
        Tree()->ResetPoints();
        if (c.level300) { ASSERT_TRUE(Tree()->SetSkill(1, static_cast<uint8_t>(c.level300), 1.0f, 2.0f)); }
        // The column holds the skill number itself: 75 puts it into the hero's first slot, 0
        // leaves the slot empty.
        m_Hero.skills[0] = static_cast<uint16_t>(c.knows75);
        g_wMasterPoint = static_cast<uint16_t>(c.points);
        // A known start value, so that a refused click can be shown to leave the pending skill
        // alone.
        Tree()->SetPendingSkill(0);
        // The drawing builds the row maxima the row test reads.
        for (const auto& e : Tree()->GetTreeMap()) Tree()->IsLearnable(e.second);
        int x = 0, y = 0;
        const MASTER_SKILL_TREE_DATA& record = Tree()->GetTreeMap().at(static_cast<uint8_t>(c.position));
        Tree()->GetSlot(record, &x, &y);
        // GetSlot gives the slot's corner; the icon is offset inside it, and 3 more units put the
        // mouse within the icon.
        g_iMouseX = x + MASTER_ICON_DX + 3;
        g_iMouseY = y + MASTER_ICON_DY + 3;
        g_bMouseLeftPressed = true;
        EXPECT_FALSE(Tree()->UpdateMouseEvent()) << "the press over the window goes no further";
        if (c.refusal.empty()) {
            EXPECT_EQ(Tree()->GetPendingSkill(), c.skill);
            // One click asks for one point, also for skill 300, whose cost is 2.
            EXPECT_EQ(Tree()->GetPendingPoints(), 1);
            // An accepted click is used up, so the press does not reach the box that has just
            // opened.
            EXPECT_FALSE(g_bMouseLeftPressed);
            auto* box = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetKind(), MSGBOX_COMMON_TYPE_OKCANCEL);
        } else {
            EXPECT_EQ(BoxLines(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(Tree()->GetPendingSkill(), 0);
        }
        Boxes()->DeleteAllMsgBoxes();
        ClearMouse();
    }
}

TEST_F(MasterSkillTreeTest, TheTooltipOfAHoveredIconGivesItsLinesInTheColoursOfWhatIsMet) {
    // The tooltip table comes back however the test ends.
    struct SavedTips {
        std::unique_ptr<MASTER_SKILL_TOOLTIP[]> copy{new MASTER_SKILL_TOOLTIP[MASTER_SKILL_RECORDS]};
        SavedTips() { std::memcpy(copy.get(), g_MasterSkillTooltip, sizeof(g_MasterSkillTooltip)); }
        // Runs on every way out of the test, including the early return of a failed ASSERT.
        ~SavedTips() { std::memcpy(g_MasterSkillTooltip, copy.get(), sizeof(g_MasterSkillTooltip)); }
    } saved;
    std::memset(g_MasterSkillTooltip, 0, sizeof(g_MasterSkillTooltip));
    MASTER_SKILL_TOOLTIP& tip = g_MasterSkillTooltip[0];
    tip.skill = 302;
    tip.classMask = 1;
    // The line is itself a format, so it is copied through "%s"; passed directly, its own %d would
    // be taken as conversions.
    std::snprintf(tip.levelLine, sizeof tip.levelLine, "%s", "Row %d: %d/%d");
    std::snprintf(tip.description, sizeof tip.description, "%s", "Adds %.1f");
    std::snprintf(tip.costLine, sizeof tip.costLine, "%s", "Costs %d");
    std::snprintf(tip.parentLine, sizeof tip.parentLine, "%s", "Parent");
    std::snprintf(tip.rowLine, sizeof tip.rowLine, "%s", "Row");
    std::snprintf(tip.prerequisite1Line, sizeof tip.prerequisite1Line, "%s", "First");
    std::snprintf(tip.prerequisite2Line, sizeof tip.prerequisite2Line, "%s", "Second");
    for (int t : {3328, 3329}) g_TextTable.RemoveText(t);
    g_TextTable.AddText(3328, "Next level");
    g_TextTable.AddText(3329, "To learn");
    std::snprintf(g_SkillInfo[302].name, sizeof g_SkillInfo[302].name, "%s", "Frost Ring");
    g_MasterSkillTreeData[0] = Record(1, 1, 0, 1, 20, 0, 300);
    g_MasterSkillTreeData[1] = Record(5, 1, 0, 4, 20, 300, 302);  // row 2, needs 300 at 10, costs 4
    g_MasterSkillTreeData[1].prerequisite2 = 301;
    g_MasterSkillTreeData[1].value = 2.5f;
    Tree()->SetTreeClass(12);
    Tree()->ClearSkills();
    Tree()->ResetPoints();
    ASSERT_TRUE(Tree()->SetSkill(1, 9, 0.0f, 0.0f));   // 300 at 9: neither the row nor the prerequisite
    // The last two arguments are the values for the present and the next level: they appear as
    // Adds 1.5 and Adds 2.0, while the record's 2.5 does not show for a learned skill.
    ASSERT_TRUE(Tree()->SetSkill(5, 3, 1.5f, 2.0f));  // 302 at 3 of 20
    g_wMasterPoint = 2;                                 // short of the cost
    int x = 0, y = 0;
    Tree()->GetSlot(Tree()->GetTreeMap().at(5), &x, &y);
    g_iMouseX = x + MASTER_ICON_DX + 2;
    g_iMouseY = y + MASTER_ICON_DY + 2;
    // No button is down, so hovering alone must bring up the tooltip.
    ClearMouse();
    EXPECT_TRUE(Tree()->Render());
    std::vector<std::string> lines;
    // The first empty text ends the tooltip's lines.
    for (int i = 0; i < MAX_TOOLTIP_LINES && g_TooltipText[i][0]; ++i) {
        std::string line = g_TooltipText[i];
        while (!line.empty() && line.front() == ' ') line.erase(line.begin());
        lines.push_back(line + " " + std::to_string(g_TooltipColor[i]) + (g_TooltipBold[i] ? " bold" : ""));
    }
    // Each entry is text, then colour number. Colour 2 marks what is not met: a cost of 4 with 2
    // points, the row and first prerequisite with 300 at 9, and the second with 301 not learned.
    // Skill 302 has no parent, so that line keeps colour 0. "Row 2" near the end is the text Row
    // in colour 2, not a row number.
    EXPECT_EQ(lines, (std::vector<std::string>{"Frost Ring 3 bold", "Row 2: 3/20 0", "Adds 1.5 0", "Next level 4",
                                               "Adds 2.0 0", "To learn 1", "Costs 4 2", "Parent 0", "Row 2",
                                               "First 2", "Second 2"}));
}

TEST_F(MasterSkillTreeTest, AListReplacesTheLearnedSkillsAndTheSpentPointsPerTree) {
    g_MasterSkillTreeData[0] = Record(1, 1, 0, 1, 20, 0, 300);
    g_MasterSkillTreeData[1] = Record(2, 1, 2, 1, 20, 0, 301);
    Tree()->SetTreeClass(12);
    Tree()->ClearSkills();
    Tree()->ResetPoints();
    EXPECT_TRUE(Tree()->SetSkill(1, 7, 0, 0));
    // The second call changes nothing: the level stays 7 and tree 0 counts 7 points, not 9 or 16.
    EXPECT_FALSE(Tree()->SetSkill(1, 9, 0, 0)) << "a skill already learned";
    EXPECT_TRUE(Tree()->SetSkill(2, 4, 0, 0));
    // Accepted, but with no record there is no tree to charge, so the three sums stay 7, 0 and 4.
    EXPECT_TRUE(Tree()->SetSkill(9, 5, 0, 0)) << "a position the class has not";
    EXPECT_EQ(Tree()->GetLearnedLevel(300), 7);
    EXPECT_TRUE(Tree()->IsLearned(301));
    EXPECT_FALSE(Tree()->IsLearned(302));
    EXPECT_EQ(Tree()->GetSpentPoints(0), 7);
    EXPECT_EQ(Tree()->GetSpentPoints(1), 0);
    EXPECT_EQ(Tree()->GetSpentPoints(2), 4);
}

TEST_F(MasterSkillTreeTest, TheBaseSkillIsWhereTheParentChainEndsBelow75) {
    g_SkillInfo[400].baseSkill = 401;
    g_SkillInfo[401].baseSkill = 402;
    g_SkillInfo[402].baseSkill = 75;
    g_SkillInfo[410].baseSkill = 411;
    g_SkillInfo[420].baseSkill = 421;  // a loop in the data
    g_SkillInfo[421].baseSkill = 420;
    // The walk goes up while there is a parent other than 75: 400 passes 401 and stops at 402.
    // Skill 411 has no parent and ends the chain of 410; 5 is its own base, and 650 gives 0.
    const int cases[][2] = {{400, 402}, {402, 402}, {303, 303}, {410, 411}, {650, 0}, {5, 5}};
    for (const auto& c : cases) EXPECT_EQ(CNewUIMasterSkillTree::GetBaseSkill(c[0]), c[1]) << c[0];
    // In a loop either member is accepted; what counts is that the call returns at all.
    const int looped = CNewUIMasterSkillTree::GetBaseSkill(420);
    EXPECT_TRUE(looped == 420 || looped == 421);
}

TEST_F(MasterSkillTreeTest, TheFrameShowsEachLevelInItsSlotsColourAndTheTopLine) {
    const uint16_t savedLevel = g_wMasterLevel;
    const int64_t savedNext = g_i64MasterNextExperience;
    const int texts[] = {1746, 1747, 1755, 1756, 1757, 1668};
    // Paired by index with the text numbers above: 1755 becomes "Left %d" and 1668 becomes "Iron".
    const char* formats[] = {"Level %d", "Points %d", "Left %d", "Middle %d", "Right %d", "Iron"};
    for (int i = 0; i < 6; ++i) {
        g_TextTable.RemoveText(texts[i]);
        g_TextTable.AddText(texts[i], formats[i]);
    }
    g_MasterSkillTreeData[0] = Record(1, 1, 0, 1, 20, 0, 300);  // row 1, no prerequisite: white
    g_MasterSkillTreeData[1] = Record(5, 1, 0, 1, 20, 0, 302);  // row 2 while row 1 is below 10: grey
    Tree()->SetTreeClass(12);
    Tree()->ClearSkills();
    Tree()->ResetPoints();
    // The only ASSERT here stands before the master level and experience are changed, so an early
    // return cannot skip putting them back.
    ASSERT_TRUE(Tree()->SetSkill(1, 3, 1.0f, 2.0f));
    g_wMasterLevel = 5;
    g_wMasterPoint = 7;
    g_i64MasterNextExperience = 0;  // no percentage
    // Below the 480 units of the interface, so no icon is hovered and no tooltip adds its texts.
    g_iMouseX = g_iMouseY = 630;
    // Installed just before the drawing, so the list holds the texts of this one frame.
    textrec::Install();
    EXPECT_TRUE(Tree()->Render());
    std::vector<std::string> seen;
    for (const textrec::Text& t : textrec::Texts())
        seen.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + t.text + " " + std::to_string(t.colour));
    const uint32_t white = textrec::Rgba(255, 255, 255), grey = textrec::Rgba(120, 120, 120),
                   orange = textrec::Rgba(255, 155, 0);
    const auto at = [](int x, int y, const char* text, uint32_t colour) {
        return std::to_string(x) + "," + std::to_string(y) + " " + text + " " + std::to_string(colour);
    };
    // Texts are compared in drawing order. Each level number sits 34 right of and 24 below its
    // slot's corner: position 1 at (11, 55) gives (45, 79), and position 5, one row down at (11,
    // 96), gives (45, 120). The level 3 of skill 300 is also the 3 points spent in the left tree.
    EXPECT_EQ(seen, (std::vector<std::string>{at(45, 79, "3", white), at(45, 120, "0", grey), at(275, 11, "Level 5", white),
                                              at(372, 11, "Points 7", white), at(154, 11, "Iron", white),
                                              at(92, 40, "Left 3", orange), at(302, 40, "Middle 0", orange),
                                              at(513, 40, "Right 0", orange)}));
    // The fixture restores the master points but not these two, so the test does it.
    g_wMasterLevel = savedLevel;
    g_i64MasterNextExperience = savedNext;
}

}  // namespace
