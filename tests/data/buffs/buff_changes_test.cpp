// Buff changes on characters and the hero: replacement rules, timers, attribute updates, the duel-watch
// windows, the system-log lines and the effect removal hook.
#include <gtest/gtest.h>

#include <vector>

#include "data/buff_changes_fixture.h"
#include "data/buffs/buff_changes.h"
#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/buffs/buff_time_control.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/receive/data_calls.h"
#include "data/window_recorder.h"

namespace {

using buffs::BuffChangesTest;

TEST_F(BuffChangesTest, SubstituteModelsTakeTheirOwnNumbers) {
    hero()->Type = 1074;
    Register(11, hero());
    EXPECT_EQ(Contents(*hero()), (std::vector<int>{21}));
    UnregisterBuff(11, hero());
    EXPECT_TRUE(Contents(*hero()).empty());
    // 12 on a substitute: 25 goes in, and removing 12 takes 25 out with the rest of its list.
    Register(12, hero());
    EXPECT_EQ(Contents(*hero()), (std::vector<int>{25}));
    hero()->Buffs.RegisterBuff(12);
    UnregisterBuff(12, hero());
    EXPECT_TRUE(Contents(*hero()).empty());
}

TEST_F(BuffChangesTest, BattleSidesReplaceEachOther) {
    struct Case {
        std::vector<int> before;
        int buff;
        std::vector<int> after;
    } cases[] = {{{16}, 14, {14}}, {{14}, 16, {16}}, {{}, 17, {17}}, {{14, 2}, 17, {2, 17}}};
    for (const Case& c : cases) {
        m_other.Buffs.ClearBuffs();
        for (int n : c.before) m_other.Buffs.RegisterBuff(n);
        Register(c.buff, &m_other);
        EXPECT_EQ(Contents(m_other), c.after) << c.buff;
    }
    // 14 is absorbed by its replacing group: no hero timer starts.
    Register(14, hero());
    EXPECT_TRUE(hero()->Buffs.IsBuffed(14));
    EXPECT_EQ(GetBuffTimeControl()->GetBuffTimerId(14), 1005);
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1005));
}

TEST_F(BuffChangesTest, HeroBuffsStartTimersAndRecalculate) {
    g_HeroAttributes->classCode = 3;
    g_HeroAttributes->attackDamageMin1 = 9999;
    g_HeroAttributes->magicDamageMin = 9999;
    Register(36, hero());
    EXPECT_TRUE(GetBuffTimeControl()->HasBuffTimer(1009));
    EXPECT_NE(g_HeroAttributes->attackDamageMin1, 9999);
    EXPECT_EQ(g_HeroAttributes->magicDamageMin, 9999);
    g_HeroAttributes->attackDamageMin1 = 9999;
    UnregisterBuff(36, hero());
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1009));
    EXPECT_NE(g_HeroAttributes->magicDamageMin, 9999);  // class 3 recalculates magic damage
    EXPECT_EQ(g_HeroAttributes->attackDamageMin1, 9999);

    // Other characters leave the hero's timers and record alone.
    g_HeroAttributes->attackDamageMin1 = 9999;
    Register(36, &m_other);
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1009));
    EXPECT_EQ(g_HeroAttributes->attackDamageMin1, 9999);
    ApplyHeroBuffAttributes(36, nullptr, 0);
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1009));
}

TEST_F(BuffChangesTest, RemovingBuff36AsksTheWholeClassCode) {
    // Codes 0, 3 and 5 recalculate magic damage; a second-grade code (base class in the low bits,
    // grade above) and any other code recalculate attack damage.
    const struct {
        uint8_t code;
        bool magic;
    } cases[] = {{0, true}, {3, true}, {5, true}, {1, false}, {8, false}, {8 | 3, false}, {16 | 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        g_HeroAttributes->classCode = c.code;
        Register(36, hero());
        g_HeroAttributes->attackDamageMin1 = 9999;
        g_HeroAttributes->magicDamageMin = 9999;
        UnregisterBuff(36, hero());
        EXPECT_EQ(g_HeroAttributes->magicDamageMin != 9999, c.magic);
        EXPECT_EQ(g_HeroAttributes->attackDamageMin1 != 9999, !c.magic);
    }
}

TEST_F(BuffChangesTest, ScrollBuffsWriteTheirSystemLogLineOnlyWhenStarting) {
    g_TextTable.AddText(2591, "Blessed %d");  // unformatted: the specifier stays
    g_TextTable.AddText(2594, "Attack +%d, %s");
    fixture::WindowRecorder windows;
    const std::vector<fixture::WindowRecorder::Line>& log = windows.systemLog;
    for (int buff : {91, 94}) {
        hero()->Buffs.RegisterBuff(buff);
        ApplyHeroBuffAttributes(buff, hero(), 0);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, "Blessed %d");
    EXPECT_EQ(log[1].text, "Attack +30, %s");  // data's own %s is not read
    EXPECT_EQ(log[1].kind, 3);
    RemoveHeroBuffAttributes(94, hero());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(BuffChangesTest, DuelWatchSwapsTheWindows) {
    fixture::WindowRecorder windows;
    bool* visible = windows.visible;
    visible[54] = visible[57] = true;
    visible[13] = visible[33] = visible[111] = true;  // inventory, chat input and the last id
    Register(98, hero());
    EXPECT_FALSE(visible[54] || visible[57]);
    EXPECT_TRUE(visible[64] && visible[65]);
    // Every other window closes as well.
    EXPECT_FALSE(visible[13] || visible[33] || visible[111]);
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1005));
    UnregisterBuff(98, hero());
    EXPECT_TRUE(visible[54] && visible[57]);
    EXPECT_FALSE(visible[64] || visible[65]);
}

TEST_F(BuffChangesTest, HiddenBuffsAndAMissingTableChangeNothing) {
    Register(99, &m_other);
    EXPECT_FALSE(m_other.Buffs.HasAnyBuff());
    m_other.Buffs.RegisterBuff(99);
    UnregisterBuff(99, &m_other);
    EXPECT_TRUE(m_other.Buffs.IsBuffed(99));
    g_BuffStateSystem.reset();
    m_other.Buffs.RegisterBuff(7);
    UnregisterBuff(7, &m_other);  // without descriptions every buff is hidden
    EXPECT_TRUE(m_other.Buffs.IsBuffed(7));
    UnregisterBuff(7, nullptr);
}

// The removal path hands each buff it takes to the effect code, before the set changes.
TEST_F(BuffChangesTest, RemovalsAskTheEffectCodeForEachBuffTheyTake) {
    const std::vector<fakes::DeletedBuffEffect>& calls = fakes::g_DeletedBuffEffects;
    for (int n : {7, 58, 99}) m_other.Buffs.RegisterBuff(n);  // 99: hidden, never removed
    ClearBuffs(&m_other);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].buff, 7);
    EXPECT_EQ(calls[1].buff, 58);
    EXPECT_EQ(calls[0].object, &m_other);
    EXPECT_TRUE(calls[0].stillBuffed && calls[1].stillBuffed);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{99}));

    // A single removal asks once and takes the buff out of the set.
    m_other.Buffs.RegisterBuff(7);
    UnregisterBuff(7, &m_other);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].buff, 7);
    EXPECT_TRUE(calls[2].stillBuffed);
    EXPECT_FALSE(m_other.Buffs.IsBuffed(7));
}

}  // namespace
