// The skill tooltip's lines: the class's damage or effect line, the costs, the requirement notes, the
// riding warning, and data that names a skill out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/skill_tooltip.h"

namespace {

// Builds the tooltip for a skill slot of a made-up hero and compares the lines left in the global
// tooltip arrays. The fixture replaces the hero, attributes, skill table and party count the
// builder reads, and restores them afterwards. These texts are loaded as their own number followed
// by two placeholders, so a line such as "t175 9 %d" tells which text was used and which value
// filled it; a placeholder without a value stays as written.
const int kTexts[] = {170, 171, 172, 174, 175, 360, 578, 880, 881, 879, 1185, 1237, 1481, 2040};

class SkillTooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSavedAttributes = g_HeroAttributes;
        m_pSavedHero = g_pHero;
        m_pSavedSkills = g_SkillInfo;
        m_iSavedParty = g_iPartyCount;
        // The empty parentheses zero the records, so fields a test does not set, such as costs and
        // distance, are 0.
        m_Skills.reset(new SkillInfo[MAX_SKILLS]());
        for (int i = 0; i < MAX_SKILLS; ++i) m_Skills[i].setOptionKind = 255;
        g_SkillInfo = m_Skills.get();
        m_Attributes.reset(new HeroAttributes());
        // Type 0 is a real item, so zeroed equipment would not read as empty; -1 stands for no
        // item, and likewise for the helper below.
        for (ITEM& e : m_Attributes->equipment) e.type = -1;
        g_HeroAttributes = m_Attributes.get();
        g_pHero = &m_Hero;
        m_Hero.Helper.Type = -1;
        g_iPartyCount = 0;
        for (int n : kTexts) g_TextTable.AddText(n, ("t" + std::to_string(n) + " %d %d").c_str());
        // This text takes a name, not numbers, so it is loaded apart from the others.
        g_TextTable.AddText(1480, "from %s");
    }
    void TearDown() override {
        for (int n : kTexts) g_TextTable.RemoveText(n);
        g_TextTable.RemoveText(1480);
        ClearTooltipLines();
        g_iPartyCount = m_iSavedParty;
        g_SkillInfo = m_pSavedSkills;
        g_pHero = m_pSavedHero;
        g_HeroAttributes = m_pSavedAttributes;
    }
    // Copies the lines into strings, so that a later build, which reuses the global arrays, cannot
    // change what is being compared.
    static std::vector<std::string> Lines(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.emplace_back(g_TooltipText[i]);
        return out;
    }
    std::unique_ptr<SkillInfo[]> m_Skills;
    std::unique_ptr<HeroAttributes> m_Attributes;
    CHARACTER m_Hero;
    HeroAttributes* m_pSavedAttributes = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
    SkillInfo* m_pSavedSkills = nullptr;
    int m_iSavedParty = 0;
};

TEST_F(SkillTooltipTest, EachClassShowsItsValuesCostsAndNotes) {
    struct Case {
        int heroClass, skill, mount;
        uint16_t mana, ability;
        uint32_t distance;
        int32_t baseSkill;
        uint8_t useKind;
        std::vector<std::string> shown;
        const char* what;
    } const cases[] = {
        {0, 16, -1, 9, 0, 0, 0, 0, {"t578 22 %d", "t880 20 %d", "t881 72 %d", "t175 9 %d"},
         "the heal: agility / 50 + 10 + energy / 200, 2 % of the mana, energy / 40 + 60"},
        {2, 26, -1, 14, 3, 5, 0, 0, {"t171 105 %d", "t174 5 %d", "t175 14 %d", "t360 3 %d"},
         "an effect of class 2 from its energy, then distance, mana and AG"},
        {1, 20, 7795, 0, 0, 0, 0, 0, {"t879 ", "t175 0 %d", "Not used on ride pet"},
         "a riding knight's warning, after its base range"},
        {4, 63, -1, 0, 0, 0, 0, 0, {"t1185 %d %d"}, "class 4's party skill without a party"},
        {3, 62, -1, 0, 0, 0, 0, 0, {"t1237 %d %d"}, "the pet skills warn instead of a base range"},
        {1, 3, -1, 0, 0, 0, 100000, 2, {"from ", "t1481 0 %d"}, "a base skill past the table names nothing"},
        {2, 417, -1, 0, 0, 0, 0, 0, {"t172 64 %d"}, "a value below 10 does not divide by zero"},
    };
    HeroAttributes& h = *g_HeroAttributes;
    // With these values the heal case gives 500 / 50 + 10 + 500 / 200 = 10 + 10 + 2 = 22, then 2 %
    // of 1000 = 20, then 500 / 40 + 60 = 12 + 60 = 72; the divisions drop their remainders.
    h.agility = 500;
    h.energy = 500;
    h.maxMana = 1000;
    for (const Case& c : cases) {
        m_Hero.Class = static_cast<uint8_t>(c.heroClass);
        m_Hero.Helper.Type = static_cast<int16_t>(c.mount);
        h.classCode = static_cast<uint8_t>(c.heroClass);
        // Slot 0 is reused by each case, but the skill numbers all differ, so costs set for one
        // case do not reach another.
        h.skills[0] = static_cast<uint16_t>(c.skill);
        SkillInfo& s = g_SkillInfo[c.skill];
        std::snprintf(s.name, sizeof s.name, "Skill %d", c.skill);
        s.manaCost = c.mana;
        s.abilityCost = c.ability;
        s.distance = c.distance;
        s.baseSkill = c.baseSkill;
        s.useKind = c.useKind;
        s.damage = c.skill == 417 ? 5 : 0;
        const int count = BuildSkillTooltipLines(0);
        const std::vector<std::string> lines = Lines(count);
        // Stops the test before lines[1] is read from a list that is too short.
        ASSERT_GE(lines.size(), 3u) << c.what;
        EXPECT_EQ(lines[1], "Skill " + std::to_string(c.skill)) << c.what;
        EXPECT_EQ(g_TooltipBold[1], 1) << c.what;
        // Wanted lines are matched by their beginning and in order, with other lines allowed
        // between them. A match moves the start past itself; a miss leaves it, so the remaining
        // wanted lines are still looked for.
        size_t from = 0;
        for (const std::string& want : c.shown) {
            size_t at = from;
            while (at < lines.size() && lines[at].rfind(want, 0) != 0) ++at;
            EXPECT_LT(at, lines.size()) << c.what << ": no line \"" << want << "\" in order";
            from = at < lines.size() ? at + 1 : from;
        }
    }
    h.energy = 1500;  // energy / 40 + 60 = 97
    // classCode still holds 2 from the last case, so the heal line found below follows the hero
    // record's class.
    m_Hero.Class = 0;
    h.skills[0] = 16;
    const std::vector<std::string> lines = Lines(BuildSkillTooltipLines(0));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "t881 97 %d"), lines.end());
}

TEST_F(SkillTooltipTest, SkillSeventySevenShowsOnlyItsWarningAndCosts) {
    m_Hero.Class = 1;
    g_HeroAttributes->skills[0] = 77;
    g_SkillInfo[77].manaCost = 30;
    g_SkillInfo[77].abilityCost = 8;
    // No damage or distance line appears: the warning is at 3, directly followed by the mana cost
    // and the ability cost, which ends the list at six.
    const std::vector<std::string> lines = Lines(BuildSkillTooltipLines(0));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "t2040 %d %d");
    EXPECT_EQ(lines[4], "t175 30 %d");
    EXPECT_EQ(lines[5], "t360 8 %d");
    EXPECT_EQ(g_TooltipColor[3], 5);
}

TEST_F(SkillTooltipTest, AnEmptyOrUnknownSlotWritesNothing) {
    // The attributes start zeroed, so slot 0 holds skill 0, which counts as empty. The next two
    // indexes lie just outside the slots at either end.
    EXPECT_EQ(BuildSkillTooltipLines(0), 0);
    EXPECT_EQ(BuildSkillTooltipLines(-1), 0);
    EXPECT_EQ(BuildSkillTooltipLines(MAX_HERO_SKILLS), 0);
}

}  // namespace
