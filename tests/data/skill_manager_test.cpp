// Tests of the skill manager: energy needs, requirements, cool-down starts and the count-down.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/object_records.h"
#include "data/rules_fixture.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/data_calls.h"

namespace {

// Replaces the global skill table with 650 zeroed records and puts back the table, the active
// world and the hero's target afterwards. A test fills in just the fields it needs; the others
// count as 0.
class SkillManagerTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        m_skills.assign(650, SkillInfo{});
        std::memset(m_skills.data(), 0, m_skills.size() * sizeof(SkillInfo));
        m_saved = g_SkillInfo;
        // The global points into the vector, so m_skills must not grow or shrink while a test
        // runs.
        g_SkillInfo = m_skills.data();
        m_savedWorld = g_MapManager.WorldActive;
        m_savedTarget = g_pHero->TargetIndex;
    }
    void TearDown() override {
        // The vector goes away with the fixture, so the global must stop pointing into it.
        g_SkillInfo = m_saved;
        g_MapManager.WorldActive = m_savedWorld;
        g_pHero->TargetIndex = m_savedTarget;
        RulesTest::TearDown();
    }
    // Gives a reference into the table that the skill manager reads, so a change takes effect at
    // once. n must be 0 to 649.
    SkillInfo& Skill(int n) { return m_skills[n]; }

private:
    std::vector<SkillInfo> m_skills;
    SkillInfo* m_saved = nullptr;
    int m_savedWorld = 0;
    int16_t m_savedTarget = 0;
};

TEST_F(SkillManagerTest, RequiredEnergyByClassAndSkill) {
    for (int s : {223, 224, 9}) {
        Skill(s).requiredLevel = 100;
        Skill(s).energyFactor = 10;
    }
    struct Case {
        uint8_t classByte;
        int skill, energy;
    } cases[] = {{0, 223, 50}, {0, 224, 50}, {0, 9, 60}, {1, 223, 50}, {1, 9, 50}, {0, 5, 0}};
    for (const Case& c : cases) {
        SetHeroClass(c.classByte);
        // Starts at -1 so that a result of 0 is seen to have been written.
        int out = -1;
        CSkillManager::GetSkillRequiredEnergy(c.skill, &out);
        EXPECT_EQ(out, c.energy) << c.skill << " class " << int(c.classByte);
    }
}

TEST_F(SkillManagerTest, InfoQuestionsAndReach) {
    std::strcpy(Skill(12).name, "Frost Ring");
    Skill(12).manaCost = 40;
    Skill(12).distance = 6;
    Skill(12).abilityCost = 9;
    Skill(12).damage = 77;
    Skill(12).requiredCommand = 20;
    Skill(12).setOptionKind = 3;
    char name[32];
    int mana = 0, distance = 0, ability = 0, damage = 0, command = 0;
    // Outputs passed as null are left out, so a caller can ask for just the values it wants.
    CSkillManager::GetSkillInfo(12, name, &mana, nullptr, &ability);
    CSkillManager::GetSkillInfo(12, nullptr, nullptr, &distance, nullptr);
    CSkillManager::GetSkillDamage(12, &damage);
    CSkillManager::GetRequiredCommand(12, &command);
    EXPECT_STREQ(name, "Frost Ring");
    EXPECT_EQ(mana, 40);
    EXPECT_EQ(distance, 6);
    EXPECT_EQ(ability, 9);
    EXPECT_EQ(damage, 77);
    EXPECT_EQ(command, 20);
    EXPECT_EQ(CSkillManager::GetSkillSetOptionKind(12), 3);

    EXPECT_FLOAT_EQ(CSkillManager::GetSkillDistance(12, nullptr), 6.0f);
    EXPECT_FLOAT_EQ(CSkillManager::GetSkillDistance(12, g_pHero), 6.0f);
    Hero().equipment[8] = Make(7797 - 1137);
    // The item of type 6660 in slot 8 adds 2 to the skill's distance of 6. Without a character, no
    // item is looked at.
    EXPECT_FLOAT_EQ(CSkillManager::GetSkillDistance(12, g_pHero), 8.0f);
    EXPECT_FLOAT_EQ(CSkillManager::GetSkillDistance(700, nullptr), 0.0f);  // out of range reads nothing
}

TEST_F(SkillManagerTest, CooldownStartsOnlyWhenFreeAndCommandSuffices) {
    Hero().skillCount = 3;
    // The manager is called with the position in this list, not with the skill number: position 0
    // is skill 10.
    Hero().skills[0] = 10;  // cool-down 500, command 30
    Hero().skills[1] = 11;  // no cool-down
    Hero().skills[2] = 262;  // needs an attackable target
    Skill(10).coolDown = 500;
    Skill(10).requiredCommand = 30;
    Hero().command = 20;
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(0));
    EXPECT_EQ(Hero().coolDowns[0], 0);
    Hero().addedCommand = 10;
    // Own and added command count together: 20 + 10 just reaches the required 30. The refused try
    // before it left the cool-down at 0.
    EXPECT_TRUE(CSkillManager::TryStartSkillCooldown(0));
    EXPECT_EQ(Hero().coolDowns[0], 500);
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(0));  // still cooling down
    EXPECT_TRUE(CSkillManager::TryStartSkillCooldown(1));
    // A skill without a cool-down leaves its counter at 0, so it can start again at once.
    EXPECT_TRUE(CSkillManager::TryStartSkillCooldown(1));
    // The target skills ask hero control's attack permission; without it they do not start.
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(2));
    // The refused start still asked for the permission, and it did so once.
    EXPECT_EQ(fakes::Count("CanAttackCharacter"), 1);
    fakes::g_bMayAttack = true;
    EXPECT_TRUE(CSkillManager::TryStartSkillCooldown(2));
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(650));
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(-1));
}

TEST_F(SkillManagerTest, CountDownStopsAtZeroAndCoversTheListPlusTwo) {
    Hero().skillCount = 1;
    Hero().coolDowns[0] = 30;
    Hero().coolDowns[1] = 0;
    Hero().coolDowns[2] = 120;
    Hero().coolDowns[3] = 120;  // beyond skills + 2
    // With one skill, positions 0 to 2 are counted down. 30 - 50 stops at 0, 120 - 50 gives 70,
    // and position 3 keeps its 120.
    CSkillManager::TickSkillCooldowns(50);
    EXPECT_EQ(Hero().coolDowns[0], 0);
    EXPECT_EQ(Hero().coolDowns[1], 0);
    EXPECT_EQ(Hero().coolDowns[2], 70);
    EXPECT_EQ(Hero().coolDowns[3], 120);
    // 255 skills plus two make 257 counters, the last at 256. An index or sum kept in 8 bits would
    // wrap round and miss it.
    Hero().skillCount = 255;
    Hero().coolDowns[256] = 10;
    CSkillManager::TickSkillCooldowns(5);
    EXPECT_EQ(Hero().coolDowns[256], 5);
}

TEST_F(SkillManagerTest, RequirementsOfMasterSkillsAndWorlds) {
    // The left number is the skill asked about, the right one the skill whose requirements apply.
    // A skill without a base, such as 12 or 405, stands for itself.
    const int bases[][2] = {{330, 41}, {481, 41}, {333, 42}, {404, 16}, {405, 405}, {456, 230}, {520, 78},
                            {5447, 39}, {12, 12}};
    for (auto& b : bases) EXPECT_EQ(CSkillManager::GetRequirementSkill(b[0]), b[1]) << b[0];

    Skill(41).requiredStrength = 100;
    Skill(41).requiredLevel = 50;
    Skill(41).energyFactor = 10;  // energy 50 x 10 x 0.04 + 20 = 40
    Skill(330).energyFactor = 1;  // its own factor only decides whether it is checked
    Skill(331).requiredStrength = 999;  // energy factor 0: passes unchecked
    Hero().strength = 100;
    Hero().energy = 39;
    EXPECT_FALSE(CSkillManager::IsSkillRequirementMet(330));
    // Added energy counts: 39 + 1 reaches the 40 needed by base skill 41.
    Hero().addedEnergy = 1;
    EXPECT_TRUE(CSkillManager::IsSkillRequirementMet(330));
    Hero().strength = 99;
    EXPECT_FALSE(CSkillManager::IsSkillRequirementMet(330));
    EXPECT_TRUE(CSkillManager::IsSkillRequirementMet(331));
    EXPECT_FALSE(CSkillManager::IsSkillRequirementMet(650));

    // Skill 6 has an empty record and would pass, so the refusal comes from world 70 alone. Skill
    // 7 is not affected there.
    g_MapManager.WorldActive = 70;
    EXPECT_FALSE(CSkillManager::IsSkillRequirementMet(6));
    EXPECT_TRUE(CSkillManager::IsSkillRequirementMet(7));
    g_MapManager.WorldActive = 0;
    EXPECT_TRUE(CSkillManager::IsSkillRequirementMet(6));
}

}  // namespace
