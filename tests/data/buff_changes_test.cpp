// Buff changes on characters and the hero: replacement rules, effects, timers and attribute updates.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "buff_fixture.h"
#include "data/object_records.h"
#include "data/buff_changes.h"
#include "data/buff_script_loader.h"
#include "data/buff_time_control.h"
#include "data/hero_attributes.h"
#include "data/item_table.h"
#include "effects/effect_pool.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_pool.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/system_log_window.h"

namespace {

// Puts buffs on the hero and on a second object, takes them off again, and checks the buff set,
// the effect pools, the hero's timers and attributes, the system log and the windows. Register
// runs the adding steps in the handler's order, while calls on Buffs itself change the set without
// effects or hero updates, which the tests use to build special starting states. The pools, the
// item table and the hero record are globals, so SetUp installs fresh contents and TearDown
// restores the saved pointers.
class BuffChangesTest : public buffs::BuffTest {
protected:
    void SetUp() override {
        BuffTest::SetUp();
        SetAddOptions({{14 * 512 + 13, 40, 25, 3600}});
        MakeSystem();
        m_items.assign(MAX_ITEM_TYPES, ItemInfo{});
        std::memset(static_cast<void*>(m_items.data()), 0, m_items.size() * sizeof(ItemInfo));
        m_savedItems = g_ItemInfo;
        g_ItemInfo = m_items.data();
        m_hero.reset(new HeroAttributes{});
        std::memset(static_cast<void*>(m_hero.get()), 0, sizeof(HeroAttributes));
        // Must follow the memset, which would wipe whatever the initialiser writes.
        InitHeroAttributes(m_hero.get());
        m_savedHero = g_HeroAttributes;
        g_HeroAttributes = m_hero.get();
        ClearPools();
        g_pHero->Object.Buffs.ClearBuffs();
        g_pHero->Object.Type = PLAYER_MODEL;
        m_other.Type = PLAYER_MODEL;
    }
    void TearDown() override {
        ClearPools();
        g_pHero->Object.Buffs.ClearBuffs();
        g_pHero->Object.Type = 0;
        // The globals go back to the saved pointers before the fixture's own table and record are
        // destroyed, or they would dangle.
        g_ItemInfo = m_savedItems;
        g_HeroAttributes = m_savedHero;
        BuffTest::TearDown();
    }
    // Frees the slots by their Live flag alone. Old types and owners stay in them, so each count
    // below has to test Live as well.
    static void ClearPools() {
        for (OBJECT& o : g_EffectPool) o.Live = 0;
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        for (Particle& p : g_ParticlePool) p.Live = 0;
    }
    // The register steps the buff-state handler runs.
    static void Register(int buff, OBJECT* o) {
        // Kind 2 is turned away before any effect or set change; 99 is such a buff.
        if (GetBuffScriptLoader()->GetBuffKind(buff) == 2) return;
        CreateBuffEffect(buff, o);
        // False means the exclusion step has already settled the set itself. For 11 on a
        // substitute model it leaves 21 there, and adding 11 as well would be wrong.
        if (ApplyBuffExclusions(buff, o, false)) {
            o->Buffs.RegisterBuff(buff);
            ApplyHeroBuffAttributes(buff, o, 0);
        }
    }
    // An effect's subtype is compared with Skin, a ribbon's with SubType. Matching the owner keeps
    // another object's effects out of the count.
    static int Effects(int type, int sub, const OBJECT* owner) {
        int n = 0;
        for (const OBJECT& e : g_EffectPool) n += e.Live && e.Type == type && e.Skin == sub && e.Owner == owner;
        return n;
    }
    static int Ribbons(int type, int sub, const OBJECT* target) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type && r.SubType == sub && r.Target == target;
        return n;
    }
    // Keeps the order of the set, so the expected lists check positions as well as membership.
    static std::vector<int> Contents(const OBJECT& o) {
        std::vector<int> out;
        for (int i = 0; i < o.Buffs.GetBuffCount(); ++i) out.push_back(o.Buffs.GetBuffAt(i));
        return out;
    }
    OBJECT m_other;
    OBJECT* hero() { return &g_pHero->Object; }

private:
    std::vector<ItemInfo> m_items;
    std::unique_ptr<HeroAttributes> m_hero;
    ItemInfo* m_savedItems = nullptr;
    HeroAttributes* m_savedHero = nullptr;
};

TEST_F(BuffChangesTest, SubstituteModelsTakeTheirOwnNumbers) {
    hero()->Type = 1074;
    Register(11, hero());
    EXPECT_EQ(Contents(*hero()), (std::vector<int>{21}));
    // The set holds 21, not 11, yet removal is asked for by the number first reported and has to
    // find its substitute.
    UnregisterBuff(11, hero());
    EXPECT_TRUE(Contents(*hero()).empty());
    // 12 on a substitute: 25 goes in, and removing 12 takes 25 out with the rest of its list.
    Register(12, hero());
    EXPECT_EQ(Contents(*hero()), (std::vector<int>{25}));
    // Register left only 25, so 12 is put in directly to show that one removal takes both.
    hero()->Buffs.RegisterBuff(12);
    UnregisterBuff(12, hero());
    EXPECT_TRUE(Contents(*hero()).empty());
}

TEST_F(BuffChangesTest, BattleSidesReplaceEachOther) {
    struct Case {
        std::vector<int> before;
        int buff;
        // In the last case 17 pushes out 14 but not the unrelated 2, and joins at the end: {14, 2}
        // becomes {2, 17}.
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
    // Confirms that 1005 is the timer id of 14, so the missing timer on the next line is the right
    // one.
    EXPECT_EQ(GetBuffTimeControl()->GetBuffTimerId(14), 1005);
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1005));
}

TEST_F(BuffChangesTest, CleansingDropsItsListWithoutTouchingTheirEffects) {
    Register(7, &m_other);
    Register(58, &m_other);
    Register(2, &m_other);
    Register(12, &m_other);
    // Proves the effect exists first; otherwise the zero after the removal would show nothing.
    ASSERT_EQ(Effects(32002, 2, &m_other), 1);
    // These two enter without effects. 61 is on the list that 12 clears and 36 is not, so only 36
    // is left.
    m_other.Buffs.RegisterBuff(61);
    m_other.Buffs.RegisterBuff(36);
    UnregisterBuff(12, &m_other);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{36}));
    // 12's own removal takes 32002/2 and 32226/0; the listed buffs' own removals did not run.
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Effects(32226, 0, &m_other), 0);
}

TEST_F(BuffChangesTest, EffectsComeOnceAndGoWithTheirBuff) {
    Register(7, &m_other);
    // Takes 7 out of the set only, past the free UnregisterBuff that deals with effects, so the
    // second Register meets the effect of the first.
    m_other.Buffs.UnregisterBuff(7);
    Register(7, &m_other);  // reported twice: one copy
    EXPECT_EQ(Effects(32002, 2, &m_other), 1);
    Register(4, &m_other);
    EXPECT_EQ(Ribbons(322, 0, &m_other), 5);
    Register(74, &m_other);
    m_other.Buffs.UnregisterBuff(74);
    Register(74, &m_other);  // the summoner's mark comes once
    EXPECT_EQ(Effects(434, 1, &m_other), 1);
    Register(61, &m_other);
    ASSERT_EQ(Ribbons(322, 8, &m_other), 3);
    std::vector<float> heights;
    // Subtype 8 leaves out the five ribbons of buff 4, which have subtype 0. The three are read in
    // pool order, each 10 lower than the one before.
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.SubType == 8) heights.push_back(r.Position[2]);
    EXPECT_EQ(heights, (std::vector<float>{0.0f, -10.0f, -20.0f}));
    Register(113, &m_other);
    int particles = 0;
    for (const Particle& p : g_ParticlePool) particles += p.Live && p.Type == 32434;
    EXPECT_EQ(particles, 15);

    ClearBuffs(&m_other);
    EXPECT_FALSE(m_other.Buffs.HasAnyBuff());
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Ribbons(322, 0, &m_other), 0);
    EXPECT_EQ(Effects(434, 1, &m_other), 0);
    EXPECT_EQ(Ribbons(322, 8, &m_other), 3);  // 61's removal takes only its effect 32226/5
    particles = 0;
    for (const Particle& p : g_ParticlePool) particles += p.Live && p.Type == 32434;
    EXPECT_EQ(particles, 14);  // 113's removal frees the first of them

    // A monster model gets no poison ribbons.
    OBJECT monster;
    monster.Type = 700;
    // The model decides only about the ribbons; the buff itself still enters the set.
    Register(4, &monster);
    EXPECT_EQ(Ribbons(322, 0, &monster), 0);
    EXPECT_TRUE(monster.Buffs.IsBuffed(4));
}

TEST_F(BuffChangesTest, ClearBuffsRemovesEffectsAndEmptiesTheSet) {
    Register(7, &m_other);
    Register(58, &m_other);
    ASSERT_EQ(Effects(32226, 0, &m_other), 1);
    ClearBuffs(&m_other);
    EXPECT_FALSE(m_other.Buffs.HasAnyBuff());
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Effects(32226, 0, &m_other), 0);
}

TEST_F(BuffChangesTest, ClearBuffsStepsOverABuffThatStays) {
    // 99 goes in first on purpose: a clear that kept removing the front entry until the set was
    // empty would never end.
    m_other.Buffs.RegisterBuff(99);  // hidden kind: never removed by UnregisterBuff
    Register(7, &m_other);
    Register(58, &m_other);
    ClearBuffs(&m_other);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{99}));
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Effects(32226, 0, &m_other), 0);
    // What cleansing takes out of the set keeps its effects, as on the server's word.
    Register(72, &m_other);
    // 72 leaves the set through 12 and not through its own removal, so its effect 218/4 outlives
    // the clear.
    Register(12, &m_other);
    ClearBuffs(&m_other);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{99}));
    EXPECT_EQ(Effects(218, 4, &m_other), 1);
}

TEST_F(BuffChangesTest, HeroBuffsStartTimersAndRecalculate) {
    g_HeroAttributes->classCode = 3;
    // 9999 is a marker that the recalculation does not produce here, so a changed field shows
    // which calculation ran.
    g_HeroAttributes->attackDamageMin1 = 9999;
    g_HeroAttributes->magicDamageMin = 9999;
    Register(36, hero());
    EXPECT_TRUE(GetBuffTimeControl()->HasBuffTimer(1009));
    EXPECT_NE(g_HeroAttributes->attackDamageMin1, 9999);
    EXPECT_EQ(g_HeroAttributes->magicDamageMin, 9999);
    // Adding has overwritten the marker. It is set again so that the removal can be seen to leave
    // attack damage alone.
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
    // A null object is accepted and, not being the hero, starts no timer.
    ApplyHeroBuffAttributes(36, nullptr, 0);
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1009));
}

TEST_F(BuffChangesTest, ScrollBuffsWriteTheirSystemLogLineOnlyWhenStarting) {
    g_TextTable.AddText(2591, "Blessed %d");  // unformatted: the specifier stays
    g_TextTable.AddText(2594, "Attack +%d, %s");
    CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
    // The log window is shared, so lines from elsewhere would shift the count and the indexes; it
    // is emptied again at the end.
    log->Clear();
    for (int buff : {91, 94}) {
        hero()->Buffs.RegisterBuff(buff);
        // Called without Register, so neither effects nor exclusions play a part and the lines
        // come from the attribute step alone.
        ApplyHeroBuffAttributes(buff, hero(), 0);
    }
    ASSERT_EQ(log->GetLineCount(), 2);
    EXPECT_EQ(log->GetLine(0)->text, "Blessed %d");
    EXPECT_EQ(log->GetLine(1)->text, "Attack +30, %s");  // data's own %s is not read
    EXPECT_EQ(log->GetLine(1)->kind, 3);
    RemoveHeroBuffAttributes(94, hero());
    EXPECT_EQ(log->GetLineCount(), 2);
    log->Clear();
}

TEST_F(BuffChangesTest, DuelWatchSwapsTheWindows) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Both windows must be open beforehand, or their being hidden by 98 could not be told from
    // never having been shown.
    ui->Show(54);
    ui->Show(57);
    Register(98, hero());
    EXPECT_FALSE(ui->IsVisible(54) || ui->IsVisible(57));
    EXPECT_TRUE(ui->IsVisible(64) && ui->IsVisible(65));
    EXPECT_FALSE(GetBuffTimeControl()->HasBuffTimer(1005));
    UnregisterBuff(98, hero());
    EXPECT_TRUE(ui->IsVisible(54) && ui->IsVisible(57));
    EXPECT_FALSE(ui->IsVisible(64) || ui->IsVisible(65));
}

TEST_F(BuffChangesTest, HiddenBuffsAndAMissingTableChangeNothing) {
    Register(99, &m_other);
    EXPECT_FALSE(m_other.Buffs.HasAnyBuff());
    // Register refused 99, so it is put in directly to check that removal refuses it too.
    m_other.Buffs.RegisterBuff(99);
    UnregisterBuff(99, &m_other);
    EXPECT_TRUE(m_other.Buffs.IsBuffed(99));
    // Comes last because every later lookup in this test finds no descriptions; the next SetUp
    // builds the system again.
    g_BuffStateSystem.reset();
    m_other.Buffs.RegisterBuff(7);
    UnregisterBuff(7, &m_other);  // without descriptions every buff is hidden
    EXPECT_TRUE(m_other.Buffs.IsBuffed(7));
    // Nothing is left to compare: the check is that the call returns with a null object.
    UnregisterBuff(7, nullptr);
}

}  // namespace
