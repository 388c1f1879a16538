// The entry of the class 0/3/5 skill use: the costs of the charge of skill 40, energy before mana, the
// cool-down of skills that then end, and skill 76 aimed only at a character the hero may attack.
#include "skill_cast_fixture.h"

#include "hero/class035_skill_use.h"
#include "hero/skill_dispatch.h"

namespace {

using namespace cast_test;

class Class035EntryTest : public SkillCastTest {
protected:
    void SetUp() override {
        SkillCastTest::SetUp();
        Hero().Class = 0;
        m_Attributes->ability = 100;
        ASSERT_TRUE(CNewUISystem::GetInstance()->GetNewUIMyInventory()->InsertItem(3, kPotion));
    }
    void TearDown() override {
        CancelSkillTrigger();
        SkillCastTest::TearDown();
    }
    static constexpr uint8_t kPotion[12] = {6, 0, 1, 0, 0, 14 << 4, 0xFF, 0, 0, 0, 0, 0};
};

TEST_F(Class035EntryTest, TheGatesInTheirOrder) {
    const struct {
        const char* what;
        int skill;
        int manaCost40, agCost40, agCost58, energyFactor;  // costs of skills 40 and 58
        bool coolDownStarts, drinks, chargeCancelled;
    } cases[] = {
        {"58 pays the AG of 40", 58, 0, 150, 0, 0, false, false, true},
        {"40 pays no AG", 40, 0, 150, 0, 0, true, false, false},
        {"58 pays the mana of 40", 58, 1500, 0, 0, 0, false, true, false},
        {"58 needs its own energy: short before the mana, no drink", 58, 1500, 0, 0, 10, false, false, false},
        {"58 with everything", 58, 0, 0, 150, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_PotionUseDelay = 0;
        m_Attributes->coolDowns[2] = 0;
        m_Skills[40] = m_Skills[58] = SkillInfo{};
        m_Skills[40].coolDown = m_Skills[58].coolDown = 500;
        m_Skills[40].manaCost = static_cast<uint16_t>(c.manaCost40);
        m_Skills[40].abilityCost = static_cast<uint16_t>(c.agCost40);
        m_Skills[58].abilityCost = static_cast<uint16_t>(c.agCost58);
        m_Skills[58].requiredLevel = 100;
        m_Skills[58].energyFactor = c.energyFactor;
        Learn(2, 40);
        g_SkillChargeTicks = 1;
        g_bMouseRightHeld = true;
        UseClass035Skill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(m_Attributes->coolDowns[2] != 0, c.coolDownStarts);
        EXPECT_EQ(g_PotionUseDelay != 0, c.drinks);
        EXPECT_EQ(g_SkillChargeTicks == 0 && !g_bMouseRightHeld, c.chargeCancelled);
        Requests();
    }
}

TEST_F(Class035EntryTest, SkillNineteenStartsItsCoolDownAndEnds) {
    m_Skills[19].coolDown = 500;
    Learn(2, 19);
    Target(101, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    UseClass035Skill(&Hero(), 19, 3.0f);
    EXPECT_EQ(m_Attributes->coolDowns[2], 500);
    EXPECT_EQ(g_TargetX, 101) << "the target point is fetched";
    EXPECT_TRUE(Requests().empty());
}

TEST_F(Class035EntryTest, SkillSeventySixAimsOnlyAtACharacterTheHeroMayAttack) {
    Learn(2, 76);
    const struct {
        const char* what;
        uint8_t kind;  // 2 a monster, 1 a player the hero may not attack
        int x;
        int queued, targetIndex, held;
        bool sends, walks;
    } cases[] = {
        {"a monster in reach", 2, 102, 3, 3, 2, true, false},
        {"a player in reach: nothing but the target index", 1, 102, -1, -1, 2, false, false},
        {"a player beyond reach: the repetition ends", 1, 110, -1, 7, -1, false, false},
        {"a monster beyond reach: the walk", 2, 110, 3, 7, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(c.x, 100, 0x0456).Object.Kind = c.kind;
        g_SelectedCharacter = 3;
        Hero().TargetIndex = 7;
        Hero().Moving = 0;
        g_HeldAttackMode = 2;
        UseClass035Skill(&Hero(), 76, 3.0f);
        EXPECT_EQ(g_QueuedSkillTarget, c.queued);
        EXPECT_EQ(Hero().TargetIndex, c.targetIndex);
        EXPECT_EQ(g_HeldAttackMode, c.held);
        EXPECT_EQ(!Requests().empty(), c.sends);
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
    }
}

}  // namespace
