// A character's skill on a target character: the caster's action, the buffs and effects by skill,
// the refused skills and targets nobody has.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/bmd_model.h"
#include "buff_table_fixture.h"
#include "characters/character_table.h"
#include "characters/character_update.h"
#include "world_behaviours/upcalls.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "fakes/fake_calls.h"
#include "receive/combat_handlers.h"
#include "receive/skill_use_handler.h"
#include "ui/windows/hud/system_log_window.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

constexpr int kPlayerModel = 1129;
constexpr int kCasterKey = 0x120;
constexpr int kTargetKey = 0x121;

// Skill and keys go high byte first, and the top bit of the target field carries the hit. Target
// 0x121 with a hit becomes 0x8121, sent as 0x81 0x21, so a target key has to stay below 0x8000.
std::vector<uint8_t> Magic(int skill, int casterKey, int targetKey, bool hit) {
    const int field = targetKey | (hit ? 0x8000 : 0);
    return {0xC1, 9, 0x19, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
            static_cast<uint8_t>(casterKey >> 8), static_cast<uint8_t>(casterKey),
            static_cast<uint8_t>(field >> 8), static_cast<uint8_t>(field)};
}

class SkillUseHandler : public buffs::WithBuffTable {
protected:
    // The list covers each buff number the tests below expect to find on a character; a new row
    // with another buff needs its number here.
    SkillUseHandler() : WithBuffTable({1, 2, 4, 5, 7, 8, 9, 18, 19, 55, 56, 57, 58, 61}) {}
    void SetUp() override {
        WithBuffTable::SetUp();
        m_SavedActions = g_ModelTable[kPlayerModel].ActionCount;
        // The count is the limit for a skill's action: 300 lets through the highest one expected
        // here, 177, and keeps out the 369 that skill 328 asks for.
        g_ModelTable[kPlayerModel].ActionCount = 300;
        m_SavedHero = g_HeroAttributes;
        // A fresh record keeps the skill cost that skill 77 writes away from the real hero's
        // attributes.
        m_Hero.reset(new HeroAttributes());
        g_HeroAttributes = m_Hero.get();
        DeleteCharactersExcept(-1);
        g_pHero = nullptr;
        g_MapManager.WorldActive = 0;
        g_LastAttackerIndex = 0;
        ClearPools();
        GetNewUISystemLogWindow()->ClearAllLines();
        // The refused skills log this text, and their test compares the line with it.
        g_TextTable.AddText(2249, "Out of reach");
        caster = CreateCharacter(kCasterKey, kPlayerModel, 10, 10, 0.0f);
        target = CreateCharacter(kTargetKey, kPlayerModel, 14, 10, 0.0f);
        ASSERT_TRUE(caster && target);
        target->Object.Visible = 1;
    }
    void TearDown() override {
        DeleteCharactersExcept(-1);
        // This slot lies behind those a key lookup can find, so it is reset by its own index.
        g_Characters[MAX_CHARACTERS].Reset();
        g_ModelTable[kPlayerModel].ActionCount = m_SavedActions;
        // The global must be put back before the fixture dies, because m_Hero then frees the
        // record it points to.
        g_HeroAttributes = m_SavedHero;
        g_pHero = nullptr;
        g_MapManager.WorldActive = -1;
        g_LastAttackerIndex = 0;
        ClearPools();
        GetNewUISystemLogWindow()->ClearAllLines();
        WithBuffTable::TearDown();
    }
    bool Send(int skill, bool hit, int targetKey = kTargetKey) {
        const std::vector<uint8_t> f = Magic(skill, kCasterKey, targetKey, hit);
        return ReceiveMagic(f.data(), static_cast<int>(f.size()), false);
    }

    CHARACTER* caster = nullptr;
    CHARACTER* target = nullptr;

private:
    int m_SavedActions = 0;
    HeroAttributes* m_SavedHero = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
};

TEST_F(SkillUseHandler, RowsSetActionsBuffsAndEffects) {
    const struct {
        int skill;
        bool hit;
        int action;        // -1: the caster's action is left as it was
        int targetBuff;    // 0: none expected
        int casterBuff;
        int effect;        // 0: none expected
        int effectCount;
        int attackFlag;
    } rows[] = {
        {19, true, 60, 0, 0, 0, 0, 1},
        {22, false, 63, 0, 0, 0, 0, 1},
        {328, true, -1, 0, 0, 0, 0, 1},  // action 369 is past the model's actions
        {21, true, 62, 0, 0, 0, 0, 1},
        {48, true, 67, 8, 0, 32002, 1, 1},
        {51, true, -1, 57, 0, 228, 2, 1},
        {51, false, -1, 0, 0, 0, 0, 1},
        {55, true, -1, 58, 0, 32226, 1, 0},  // the player model casts it without action or flag
        {69, true, 67, 0, 9, 363, 1, 1},
        {70, true, 67, 18, 0, 0, 0, 1},
        {75, false, 146, 19, 0, 0, 0, 1},
        {201, true, -1, 0, 4, 0, 0, 1},
        {202, true, -1, 0, 2, 0, 0, 1},
        {77, true, -1, 0, 0, 395, 1, 0},
        {233, true, 177, 0, 0, 502, 1, 0},
        {73, true, 138, 0, 0, 0, 0, 1},
        {47, true, 70, 0, 0, 0, 0, 1},
    };
    // The rows share one caster and one target, so what a row checks is put back first. Action 1
    // is not the result of any row, which lets a changed action show.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        caster->Object.CurrentAction = 1;
        caster->AttackTime = 0;
        caster->Object.Buffs.ClearBuffs();
        target->Object.Buffs.ClearBuffs();
        ClearPools();
        EXPECT_TRUE(Send(row.skill, row.hit));
        EXPECT_EQ(caster->Skill, row.skill);
        EXPECT_EQ(caster->SkillHit, row.hit ? 1 : 0);
        // The message carries keys, but the caster and the last-attacker global keep table
        // indices.
        EXPECT_EQ(caster->TargetIndex, FindCharacterByKey(kTargetKey));
        EXPECT_EQ(g_LastAttackerIndex, FindCharacterByKey(kCasterKey));
        // Where the row says -1, only skills 328 and 55 are held to the starting action; the other
        // such rows leave the action unchecked.
        if (row.action >= 0) { EXPECT_EQ(caster->Object.CurrentAction, row.action); }
        else if (row.skill == 328 || row.skill == 55) { EXPECT_EQ(caster->Object.CurrentAction, 1); }
        // A row without a target buff demands that the target has no buff at all. The two rows of
        // skill 51 show why: the hit gives buff 57 and two effects 228, the miss gives no buff.
        if (row.targetBuff) EXPECT_TRUE(target->Object.Buffs.IsBuffed(row.targetBuff));
        else EXPECT_FALSE(target->Object.Buffs.HasAnyBuff());
        if (row.casterBuff) { EXPECT_TRUE(caster->Object.Buffs.IsBuffed(row.casterBuff)); }
        if (row.effect) { EXPECT_EQ(Effects(row.effect), row.effectCount); }
        EXPECT_EQ(caster->AttackTime, row.attackFlag);
    }
    // g_pHero is null throughout this test, so the cost is written without any check that the
    // caster is the hero.
    EXPECT_EQ(g_HeroAttributes->extraSkillCost, 10);  // from skill 77, whoever cast it
}

// The message's hit bit decides at the release whether the target gets the skill's buff.
TEST_F(SkillUseHandler, TheHitBitGivesTheTargetItsBuffWhenTheAttackIsReleased) {
    // Skill 28 appears only with a hit, because without one it is refused and the ASSERT_TRUE on
    // Send would fail.
    const struct {
        int skill;
        bool hit;
        int buff;
    } cases[] = {{1, true, 55}, {1, false, 0}, {7, true, 56}, {7, false, 0}, {28, true, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.skill << (k.hit ? " hit" : " missed"));
        target->Object.Buffs.ClearBuffs();
        caster->Object.Buffs.ClearBuffs();
        ClearPools();
        ASSERT_TRUE(Send(k.skill, k.hit));
        EXPECT_FALSE(target->Object.Buffs.HasAnyBuff()) << "only the release buffs the target";
        // The message only prepares the attack. The release and the update after it together bring
        // the buff, so both calls are needed before the target is looked at.
        ReleaseCharacterAttack(caster);
        UpdateCharacterActions(caster, &caster->Object);
        // All three buffs are looked at in each case, so a wrong buff fails as well as a missing
        // one. A miss has buff 0, which equals none of them, and so expects all three to be off.
        for (int b : {1, 55, 56}) EXPECT_EQ(target->Object.Buffs.IsBuffed(b), b == k.buff) << "buff " << b;
    }
}

TEST_F(SkillUseHandler, RefusedSkillsWithoutHitOnlyLogAndAnswerFalse) {
    for (int skill : {27, 28, 417, 420, 422, 423}) {
        SCOPED_TRACE(skill);
        // The log is emptied for each skill so that a line count of 1 proves one line per refusal.
        GetNewUISystemLogWindow()->ClearAllLines();
        EXPECT_FALSE(Send(skill, false));
        EXPECT_EQ(caster->Skill, 0);
        ASSERT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
        EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->text, "Out of reach");
        EXPECT_EQ(GetNewUISystemLogWindow()->GetLine(0)->type, 3);
    }
    // The same skill with the hit bit set is carried out, so the refusal hangs on the missing hit
    // and not on the number alone.
    EXPECT_TRUE(Send(27, true));
    EXPECT_EQ(caster->Skill, 27);
    EXPECT_EQ(caster->AttackTime, 1);
}

// No character has key 0x333. The answer is true, unlike that of a refused skill, so true does not
// prove that the skill was applied.
TEST_F(SkillUseHandler, UnknownTargetAnswersTrueAndChangesNothing) {
    EXPECT_TRUE(Send(19, true, 0x333));
    EXPECT_EQ(caster->Skill, 0);
    EXPECT_EQ(g_LastAttackerIndex, 0);
    EXPECT_EQ(caster->AttackTime, 0);
}

TEST_F(SkillUseHandler, Skill59LeavesTheCastersFieldsAndStillShowsItsEffect) {
    // The target stands four tiles straight along x, so turning to it would not leave the caster
    // at 33.
    caster->Object.Angle[2] = 33.0f;
    caster->Skill = 0;
    caster->SkillHit = 0;
    EXPECT_TRUE(Send(59, true));
    EXPECT_EQ(caster->Skill, 0);
    EXPECT_EQ(caster->SkillHit, 0);
    EXPECT_FLOAT_EQ(caster->Object.Angle[2], 33.0f);
    EXPECT_EQ(Effects(325), 1);
}

TEST_F(SkillUseHandler, HeroKeepsItsOwnAnimationOnCastRows) {
    g_pHero = caster;
    caster->Object.CurrentAction = 1;
    // A restarted animation would show as a changed frame even if the action number stayed the
    // same, so both are checked. The attack flag is still set for the hero.
    caster->Object.AnimationFrame = 4.0f;
    EXPECT_TRUE(Send(16, true));
    EXPECT_EQ(caster->Object.CurrentAction, 1);
    EXPECT_FLOAT_EQ(caster->Object.AnimationFrame, 4.0f);
    EXPECT_EQ(caster->AttackTime, 1);
}

TEST_F(SkillUseHandler, Skill23AlternatesItsSwingAndSkill70OnOneselfAddsNoBuff) {
    Send(23, true);
    EXPECT_EQ(caster->Object.CurrentAction, 64);
    Send(23, true);
    EXPECT_EQ(caster->Object.CurrentAction, 45);
    // The third cast returns to 64, which shows that the two swings take turns rather than the
    // second one staying.
    Send(23, true);
    EXPECT_EQ(caster->Object.CurrentAction, 64);
    // Caster and target are the same key here. Against another character the same skill gives the
    // target buff 18, as the table test shows.
    const std::vector<uint8_t> self = Magic(70, kCasterKey, kCasterKey, true);
    ReceiveMagic(self.data(), static_cast<int>(self.size()), false);
    EXPECT_FALSE(caster->Object.Buffs.IsBuffed(18));
}

// The charge skill's answer forgets the right button and its charge count only when the hero cast it.
TEST_F(SkillUseHandler, TheHerosOwnChargeAnswerEndsItsRightButtonCharge) {
    const struct {
        bool heroCasts;
        int calls;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroCasts);
        // The fake's count runs on across the cases, so only the difference belongs to this one.
        const int before = fakes::Count("CancelSkillTrigger");
        // In the first case the hero is the target, not null, so the test tells a handler that
        // compares the caster with the hero from one that only asks whether there is a hero.
        g_pHero = c.heroCasts ? caster : target;
        EXPECT_TRUE(Send(40, true));
        EXPECT_EQ(caster->Object.CurrentAction, 73);
        EXPECT_EQ(fakes::Count("CancelSkillTrigger") - before, c.calls);
    }
}

}  // namespace
