// Area skills, ended skill states, hits on several targets, monster and dual-weapon skills, pushes and
// one-shot effects on characters.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/bmd_model.h"
#include "buff_table_fixture.h"
#include "characters/character_table.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/game_session.h"
#include "receive/combat_handlers.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

// Builds raw message frames byte by byte, hands them to the Receive functions and then reads back
// what they leave: fields of the characters, the hero's attributes, and the counts in the effect,
// ribbon and number pools. Player creates a character under a key, and the frame names the same
// key, high byte first except in the monster skill message. The fixture gives each test a fresh
// HeroAttributes, world 0 and cleared pools, because the handlers work on globals and the counts
// are exact. A test that needs a hero sets g_pHero itself.
constexpr int kPlayerModel = 1129;

// Hi and Lo split a skill number over two frame bytes: 5459 is 0x1553, so Hi gives 0x15 and Lo
// gives 0x53.
uint8_t Hi(int v) { return static_cast<uint8_t>(v >> 8); }
uint8_t Lo(int v) { return static_cast<uint8_t>(v); }

class AreaSkillHandlers : public buffs::WithBuffTable {
protected:
    // Holds every buff number that the tests register: the ones in the rows below, and 99, the
    // bystander that no row removes.
    AreaSkillHandlers() : WithBuffTable({1, 2, 4, 5, 7, 8, 9, 18, 19, 55, 56, 57, 58, 61, 86, 99}) {}
    void SetUp() override {
        WithBuffTable::SetUp();
        m_SavedActions = g_ModelTable[kPlayerModel].ActionCount;
        // The action numbers expected below go up to 185, so 300 leaves them all within the count.
        g_ModelTable[kPlayerModel].ActionCount = 300;
        m_SavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        // The global points into an object the fixture owns, so TearDown has to put the old
        // pointer back before m_Hero is destroyed with the fixture.
        g_HeroAttributes = m_Hero.get();
        m_SavedHeroKey = g_HeroKey;
        DeleteCharactersExcept(-1);
        g_pHero = nullptr;
        g_MapManager.WorldActive = 0;
        g_LastAttackerIndex = 0;
        ClearPools();
    }
    void TearDown() override {
        DeleteCharactersExcept(-1);
        // The entry at index MAX_CHARACTERS lies behind the ordinary ones. The straight attack
        // test gets this index as the target for a key nobody has, so it is reset as well.
        g_Characters[MAX_CHARACTERS].Reset();
        g_ModelTable[kPlayerModel].ActionCount = m_SavedActions;
        g_HeroAttributes = m_SavedHero;
        g_HeroKey = m_SavedHeroKey;
        g_pHero = nullptr;
        // This is a fixed value, not a saved one: after each test the world is -1, whatever it was
        // before.
        g_MapManager.WorldActive = -1;
        g_LastAttackerIndex = 0;
        ClearPools();
        WithBuffTable::TearDown();
    }
    static CHARACTER* Player(int key, int x = 10, int y = 10) {
        CHARACTER* c = CreateCharacter(key, kPlayerModel, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0.0f);
        // Kind 1 marks a player, which the display effects need. The result may be null, so
        // callers assert it before use.
        if (c) c->Object.Kind = 1;
        return c;
    }

private:
    int m_SavedActions = 0;
    HeroAttributes* m_SavedHero = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
    uint16_t m_SavedHeroKey = 0;
};

TEST_F(AreaSkillHandlers, EndedSkillsRemoveTheirBuff) {
    const struct {
        int skill;
        int buff;
    } rows[] = {{1, 55}, {38, 55}, {7, 56}, {39, 56}, {16, 4}, {27, 2}, {28, 1}, {48, 8}, {51, 57},
                {53, 7}, {55, 58}, {64, 5}, {67, 61}, {69, 9}, {70, 18}, {75, 19}, {232, 86}};
    CHARACTER* c = Player(0x101);
    ASSERT_NE(c, nullptr);
    // One character serves all rows. Each pass registers the buff anew, since several skills share
    // one: 1 and 38 both end buff 55.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        c->Object.Buffs.RegisterBuff(row.buff);
        c->Object.Buffs.RegisterBuff(99);
        const std::vector<uint8_t> f = C1({0x1B, Lo(row.skill), 0x01, 0x01});
        ReceiveMagicFinish(f.data());
        EXPECT_FALSE(c->Object.Buffs.IsBuffed(row.buff));
        EXPECT_TRUE(c->Object.Buffs.IsBuffed(99));
    }
    // A skill without a row leaves every buff.
    c->Object.Buffs.RegisterBuff(55);
    const std::vector<uint8_t> none = C1({0x1B, 2, 0x01, 0x01});
    ReceiveMagicFinish(none.data());
    EXPECT_TRUE(c->Object.Buffs.IsBuffed(55));
}

TEST_F(AreaSkillHandlers, EndOf201And202OnAMonsterDropsTheOtherBuffAsWell) {
    CHARACTER* m = Player(0x102);
    ASSERT_NE(m, nullptr);
    // Only Type changes; Kind keeps the 1 that Player set.
    m->Object.Type = 400;  // not the player model
    m->Object.Buffs.RegisterBuff(2);
    m->Object.Buffs.RegisterBuff(4);
    const std::vector<uint8_t> f = C1({0x1B, 201, 0x01, 0x02});
    ReceiveMagicFinish(f.data());
    EXPECT_FALSE(m->Object.Buffs.IsBuffed(2));
    EXPECT_FALSE(m->Object.Buffs.IsBuffed(4));
}

TEST_F(AreaSkillHandlers, AreaSkillOfTheHeroLeavesItsAnimation) {
    CHARACTER* hero = Player(0x103);
    ASSERT_NE(hero, nullptr);
    g_pHero = hero;
    hero->Object.CurrentAction = 1;
    hero->Object.AnimationFrame = 3.0f;
    // After the code come the skill (0, 10), the key (0x0103), the tile (44, 45) and the angle as
    // one byte. The byte spans a full turn in 255 steps, so 64 gives about 90.35 degrees. The
    // frame names a tile and no target, which is why TargetIndex ends at -1.
    const std::vector<uint8_t> f = C1({0x1E, 0, 10, 0x01, 0x03, 44, 45, 64});
    EXPECT_TRUE(ReceiveMagicContinue(f.data(), static_cast<int>(f.size()), false));
    EXPECT_EQ(hero->Object.CurrentAction, 1);
    EXPECT_FLOAT_EQ(hero->Object.AnimationFrame, 3.0f);
    EXPECT_EQ(hero->Skill, 10);
    EXPECT_NEAR(hero->Object.Angle[2], 64 / 255.0f * 360.0f, 1e-3);
    EXPECT_EQ(hero->AttackTime, 1);
    EXPECT_EQ(hero->TargetIndex, -1);
    EXPECT_EQ(hero->SkillTargetX, 44);
    EXPECT_EQ(hero->SkillTargetY, 45);
}

TEST_F(AreaSkillHandlers, AreaSkillActionsOfOtherPlayersByRow) {
    const struct {
        int skill;
        int mount;
        int action;
    } rows[] = {
        {10, -1, 154}, {388, -1, 154}, {12, -1, 152}, {381, -1, 153}, {41, -1, 65},  {333, -1, 66},
        {5459, -1, 71}, {47, 7830, 99}, {47, -1, 70}, {482, -1, 145}, {65, 7830, 95}, {65, -1, 152},
        {70, -1, 67},  {78, 7796, 82}, {518, 7830, 92}, {520, -1, 80}, {214, 7795, 169}, {458, 7796, 170},
        {462, 7830, 171}, {214, -1, 168}, {216, 7796, 166}, {221, 7830, 159}, {222, -1, 156}, {456, -1, 185},
        {337, -1, 176}, {236, -1, 184}, {237, -1, 183},
    };
    // g_pHero stays null here, so this character is not the hero: skill 10, which leaves the
    // hero's action alone, now gives action 154.
    CHARACTER* c = Player(0x104);
    ASSERT_NE(c, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        c->Helper.Type = static_cast<int16_t>(row.mount);
        // Action and frame are set back for each row. Skills 10 and 388 both expect 154, so
        // without this the second would pass even if the handler did nothing.
        c->Object.CurrentAction = 1;
        c->Object.AnimationFrame = 2.0f;
        const std::vector<uint8_t> f = C1({0x1E, Hi(row.skill), Lo(row.skill), 0x01, 0x04, 5, 6, 0});
        ReceiveMagicContinue(f.data(), static_cast<int>(f.size()), false);
        EXPECT_EQ(c->Object.CurrentAction, row.action);
        EXPECT_FLOAT_EQ(c->Object.AnimationFrame, 0.0f);
    }
}

TEST_F(AreaSkillHandlers, Skill234StrikesOnTheCasterItself) {
    CHARACTER* c = Player(0x105);
    ASSERT_NE(c, nullptr);
    const std::vector<uint8_t> f = C1({0x1E, 0, 234, 0x01, 0x05, 5, 6, 0});
    ReceiveMagicContinue(f.data(), static_cast<int>(f.size()), false);
    EXPECT_EQ(Ribbons(32131), 19);
    EXPECT_EQ(Effects(405), 1);
    EXPECT_EQ(Effects(32402), 3);
}

TEST_F(AreaSkillHandlers, HitsOnSeveralTargetsShowOnlyPositiveDamageAndLowerTheHerosLife) {
    CHARACTER* caster = Player(0x106);
    CHARACTER* hero = Player(0x107, 12, 12);
    CHARACTER* unhurt = Player(0x108, 14, 14);
    ASSERT_TRUE(caster && hero && unhurt);
    g_pHero = hero;
    g_HeroKey = 0x107;
    // Life is below the stored damage on purpose: 50 - 80 has to end at 0, not at -30.
    g_HeroAttributes->life = 50;
    hero->LastDamage = 80;
    unhurt->LastDamage = 0;
    SetRandomScript({1, 1, 1, 1});
    // The count 2 is followed by two bytes for each key. The frame carries no damage; the handler
    // takes it from the LastDamage set above, so the character with 0 gets no number.
    std::vector<uint8_t> f = C1({0x1A, 0x01, 0x06, 0, 9, 0, 0, 2, 0x01, 0x07, 0x01, 0x08});
    ReceiveMagicPosition(f.data(), static_cast<int>(f.size()));
    EXPECT_EQ(g_LastAttackerIndex, FindCharacterByKey(0x106));
    EXPECT_EQ(caster->Skill, 9);
    EXPECT_EQ(caster->AttackTime, 1);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->Value, 80);
    EXPECT_FLOAT_EQ(numbers[0]->Colour[1], 0.6f);
    EXPECT_EQ(g_HeroAttributes->life, 0);
    // A count beyond the frame reads only the keys that are there.
    ClearPools();
    g_HeroAttributes->life = 500;
    // The count says 200 but one key follows. The hero's LastDamage is still 80 after the first
    // message, so one hit takes life from 500 to 420.
    f = C1({0x1A, 0x01, 0x06, 0, 9, 0, 0, 200, 0x01, 0x07});
    ReceiveMagicPosition(f.data(), static_cast<int>(f.size()));
    EXPECT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(g_HeroAttributes->life, 420);
    // The empty script keeps the scripted values from reaching later tests.
    SetRandomScript({});
}

TEST_F(AreaSkillHandlers, MonsterSkillKeysAreLittleEndianAndSkill0StartsNoAttack) {
    CHARACTER* monster = Player(0x0109);
    CHARACTER* target = Player(0x010A, 20, 10);
    ASSERT_TRUE(monster && target);
    monster->Object.CurrentAction = 1;
    // The caster's bytes 0x09, 0x01 read as 0x0109. The target's 0x0A, 0x81 read as 0x810A: the
    // top bit becomes SkillHit 1 and the rest is key 0x010A. Skill 0 still stores the target and
    // the hit; only AttackTime stays 0.
    std::vector<uint8_t> f = C1({0x69, 0, 0, 0, 0x09, 0x01, 0x0A, 0x81});
    EXPECT_TRUE(ReceiveMonsterSkill(f.data(), static_cast<int>(f.size()), false));
    EXPECT_EQ(monster->MonsterSkill, 0);
    EXPECT_EQ(monster->SkillHit, 1);
    EXPECT_EQ(monster->TargetIndex, FindCharacterByKey(0x010A));
    EXPECT_EQ(monster->AttackTime, 0);
    f = C1({0x69, 0, 12, 0, 0x09, 0x01, 0x0A, 0x01});
    ReceiveMonsterSkill(f.data(), static_cast<int>(f.size()), false);
    EXPECT_EQ(monster->MonsterSkill, 12);
    EXPECT_EQ(monster->SkillHit, 0);
    EXPECT_EQ(monster->AttackTime, 1);
    EXPECT_NEAR(monster->Object.Angle[2], CalcAngle(monster->Object.Position[0], monster->Object.Position[1],
                                                    target->Object.Position[0], target->Object.Position[1]),
                1e-3);
    // A target nobody has changes nothing.
    f = C1({0x69, 0, 30, 0, 0x09, 0x01, 0x77, 0x07});
    ReceiveMonsterSkill(f.data(), static_cast<int>(f.size()), false);
    EXPECT_EQ(monster->MonsterSkill, 12);
}

TEST_F(AreaSkillHandlers, StraightAttackOnAnUnknownTargetGoesOnOnlyForTheDashSkills) {
    CHARACTER* caster = Player(0x10B);
    ASSERT_NE(caster, nullptr);
    std::vector<uint8_t> f = C1({0x4A, Hi(261), Lo(261), 0x01, 0x0B, 0x07, 0x77});
    ReceiveStraightAttack(f.data(), static_cast<int>(f.size()), false);
    EXPECT_EQ(caster->Skill, 0);
    // Here the target's high byte comes first and carries the flag: 0x87, 0x77 is key 0x0777 with
    // the hit bit set. Skill 261 was dropped for the same unknown key, while 263 is stored and
    // aims at the spare entry.
    f = C1({0x4A, Hi(263), Lo(263), 0x01, 0x0B, 0x87, 0x77});
    ReceiveStraightAttack(f.data(), static_cast<int>(f.size()), false);
    EXPECT_EQ(caster->Skill, 263);
    EXPECT_EQ(caster->SkillHit, 1);
    EXPECT_EQ(caster->TargetIndex, MAX_CHARACTERS);
    EXPECT_EQ(caster->AttackTime, 1);
}

TEST_F(AreaSkillHandlers, PushedBouncerJumpsFromItsOldTile) {
    CHARACTER* c = Player(0x10C, 10, 20);
    ASSERT_NE(c, nullptr);
    c->Object.Type = 288;
    // Moves the character from tile (10, 20) to (12, 17). The tile fields take the new place at
    // once, while Motion and FallSpeed carry the visible jump.
    const std::vector<uint8_t> f = C1({0x15, 0x01, 0x0C, 12, 17});
    ReceivePushBack(f.data());
    EXPECT_FLOAT_EQ(c->Object.Motion[1], 800.0f);
    EXPECT_FLOAT_EQ(c->Object.Motion[0], 1200.0f);
    EXPECT_FLOAT_EQ(c->Object.FallSpeed, 20.0f);
    EXPECT_EQ(c->PositionX, 12);
    EXPECT_EQ(c->TargetY, 17);
    EXPECT_EQ(c->PushCounter, 1);
}

TEST_F(AreaSkillHandlers, DisplayEffectsByKindAndWorld) {
    CHARACTER* c = Player(0x10D);
    ASSERT_NE(c, nullptr);
    const std::vector<uint8_t> three = C1({0x48, 0x01, 0x0D, 3});
    ReceiveDisplayEffect(three.data());
    EXPECT_EQ(Effects(32141), 1);
    const std::vector<uint8_t> seventeen = C1({0x48, 0x01, 0x0D, 17});
    // World 18 comes first: its expected count is 0, which could not be checked once world 0 has
    // added the effect.
    g_MapManager.WorldActive = 18;
    ReceiveDisplayEffect(seventeen.data());
    EXPECT_EQ(Effects(393), 0);
    g_MapManager.WorldActive = 0;
    ReceiveDisplayEffect(seventeen.data());
    EXPECT_EQ(Effects(393), 1);
    // Kind 16 also creates effect 32141, and kind 3 has already left one in the pool. Without
    // clearing, the count below would not be 1.
    ClearPools();
    const std::vector<uint8_t> sixteen = C1({0x48, 0x01, 0x0D, 16});
    ReceiveDisplayEffect(sixteen.data());
    EXPECT_EQ(Ribbons(32131), 15);
    EXPECT_EQ(Effects(32141), 1);
    // Only players (kind 1) show them.
    ClearPools();
    c->Object.Kind = 2;
    ReceiveDisplayEffect(three.data());
    EXPECT_EQ(Effects(32141), 0);
}

}  // namespace
