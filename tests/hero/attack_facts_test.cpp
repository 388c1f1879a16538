// The facts the attack rule is asked with, gathered off the hero, the character table, the guild
// mark cache and the duel: the rival relation, the same guild by name, the duel opponent.
#include <gtest/gtest.h>

#include <cstring>

#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "receive/guild_war_marks.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "world_behaviours/duel_manager.h"

namespace {

constexpr int kHero = 0, kTarget = 5;

class AttackFactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i : {kHero, kTarget}) {
            CHARACTER& c = g_Characters[i];
            c.Reset();
            c.Object.Buffs.ClearBuffs();
            c.Object.Kind = 1;
            c.Object.Live = 1;
            c.GuildIndex = -1;
        }
        std::strcpy(g_Characters[kHero].Name, "Halde");
        std::strcpy(g_Characters[kTarget].Name, "Brisk");
        g_Characters[kTarget].Key = 0x1234;
        g_pHero = &g_Characters[kHero];
        g_SelectedCharacter = kTarget;
        g_GuildCache.Reset();
        g_DuelMgr.Reset();
        g_bGuildWarActive = g_bGuildWarSoccer = 0;
        g_bAutoCtrl = false;
    }
    void TearDown() override {
        g_GuildCache.Reset();
        g_DuelMgr.Reset();
        g_bGuildWarActive = 0;
        for (int i : {kHero, kTarget}) g_Characters[i].Reset();
        g_pHero = nullptr;
        g_SelectedCharacter = -1;
    }
    // A slot of the mark cache for a new key, holding the guild name.
    static int16_t GuildSlot(int32_t key, const char* name) {
        const int slot = g_GuildCache.AddGuildKey(key);
        EXPECT_EQ(g_GuildCache.SetGuildMark(key, "", name, nullptr), slot);
        return static_cast<int16_t>(slot);
    }
    static bool BothForms() {
        const bool cursor = CanAttackCharacter();
        EXPECT_EQ(IsAttackableCharacter(&g_Characters[kTarget]), cursor);
        return cursor;
    }
};

TEST_F(AttackFactsTest, ARivalGuildPlayerIsAttackableAndAnAlliedOneIsNot) {
    const struct {
        uint8_t relation;
        bool attackable;
    } cases[] = {{0, false}, {1, false}, {2, true}, {4, false}, {8, true}, {9, false}};
    for (const auto& c : cases) {
        g_Characters[kTarget].GuildRelationship = c.relation;
        EXPECT_EQ(BothForms(), c.attackable) << "relation " << int(c.relation);
    }
}

TEST_F(AttackFactsTest, InAWarAPlayerKillerOfTheHerosGuildIsSparedWhicheverSlotHoldsTheGuild) {
    g_bGuildWarActive = 1;
    CHARACTER& target = g_Characters[kTarget];
    target.PKLevel = 6;
    target.GuildWarState = 2;
    const struct {
        const char* heroGuild;
        const char* targetGuild;
        bool attackable;
    } cases[] = {
        {"Hawks", "Hawks", false},  // two slots of one guild
        {"Hawks", "Crows", true},
        {"Hawks", "Hawk", true},
    };
    int32_t key = 100;
    for (const auto& c : cases) {
        g_GuildCache.Reset();
        g_pHero->GuildIndex = GuildSlot(key++, c.heroGuild);
        target.GuildIndex = GuildSlot(key++, c.targetGuild);
        ASSERT_NE(g_pHero->GuildIndex, target.GuildIndex);
        EXPECT_EQ(BothForms(), c.attackable) << c.heroGuild << " / " << c.targetGuild;
    }
    // Without a guild on one side no names are compared: the enemy mark decides.
    target.GuildIndex = -1;
    EXPECT_TRUE(BothForms());
}

TEST_F(AttackFactsTest, InADuelOnlyTheOpponentAndItsSummonsAreAttackable) {
    CHARACTER& target = g_Characters[kTarget];
    g_bAutoCtrl = true;  // would allow any player outside a duel
    EXPECT_TRUE(CanAttackCharacter());
    g_DuelMgr.m_bDuelOn = true;
    const struct {
        int32_t key;
        const char* name;
        uint8_t targetClass;
        const char* owner;
        bool attackable;
    } cases[] = {
        {0x1234, "Brisk", 1, "", true},
        {0x1234, "Brisc", 1, "", false},
        {0x1235, "Brisk", 1, "", false},
        {0x7777, "Orla", 0, "Orla", true},   // a creature its summoner's name ties to the opponent
        {0x7777, "Orla", 1, "Orla", false},  // only base class 0 counts as a summon
    };
    for (const auto& c : cases) {
        g_DuelMgr.SetDuelPlayer(1, c.key, c.name);
        target.Class = c.targetClass;
        std::strcpy(target.OwnerName, c.owner);
        EXPECT_EQ(CanAttackCharacter(), c.attackable) << c.name << " " << c.key;
    }
    // The hero's own record (duellist 0) is no opponent.
    g_DuelMgr.SetDuelPlayer(1, 0x0999, "Other");
    g_DuelMgr.SetDuelPlayer(0, 0x1234, "Brisk");
    target.OwnerName[0] = 0;
    EXPECT_FALSE(CanAttackCharacter());
}

}  // namespace

namespace {

// The hero counts as staff by the staff skin on the player skeleton, by the staff mark or by authority
// bit 0x08 or 0x20; the other bits and another body with the same skin do not.
TEST_F(AttackFactsTest, TheHeroCountsAsStaffBySkinMarkOrAuthorityBit) {
    const struct {
        int type, skin, buff;
        uint8_t flags;
        bool staff;
    } cases[] = {
        {MODEL_PLAYER, 0, 0, 0, false},      {MODEL_PLAYER, 194, 0, 0, true}, {MODEL_PLAYER + 1, 194, 0, 0, false},
        {MODEL_PLAYER, 0, 28, 0, true},      {MODEL_PLAYER, 0, 0, 0x08, true}, {MODEL_PLAYER, 0, 0, 0x20, true},
        {MODEL_PLAYER, 0, 0, 0x04, false},   {MODEL_PLAYER, 0, 0, 0x10 | 0x01, false},
    };
    CHARACTER& hero = g_Characters[kHero];
    for (const auto& c : cases) {
        hero.Object.Type = c.type;
        hero.Object.Skin = c.skin;
        hero.Object.Buffs.ClearBuffs();
        if (c.buff) hero.Object.Buffs.RegisterBuff(c.buff);
        hero.ControlFlags = c.flags;
        EXPECT_EQ(IsHeroStaffCharacter(), c.staff) << c.type << " skin " << c.skin << " buff " << c.buff << " flags "
                                                 << int(c.flags);
    }
    g_pHero = nullptr;
    EXPECT_FALSE(IsHeroStaffCharacter());
}

}  // namespace
