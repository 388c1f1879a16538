// The data code's upward calls reaching their providers: buff changes reach the effects, the windows and
// the system log; quests reach the progress windows, the chat log and the bag; target skills ask hero
// control.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/started_window_system.h"
#include "data/buffs/buff_changes.h"
#include "data/buff_changes_fixture.h"
#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
#include "data/skill_manager.h"
#include "data/text_table.h"
#include "effects/effect_pool.h"
#include "hero/hero_control.h"
#include "receive/buff_effects.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/npcs/quest_progress.h"
#include "ui/windows/hud/system_log_window.h"
#include "support/test_files.h"

namespace {

// Runs buff, quest and skill code against a started window system and checks what arrives in the
// global effect pool, the windows, the logs and the bag. Those places outlive a single test, so
// the fixture empties the windows both after starting them and before stopping them, and frees the
// effects on the way out. The base fixture is set up first and torn down last, with the window
// system's run nested inside it. Tests therefore count from zero and can expect exact line and
// item totals.
class DataHooks : public buffs::BuffChangesTest {
protected:
    void SetUp() override {
        BuffChangesTest::SetUp();
        ASSERT_TRUE(m_Windows.Start());
        ResetWindows();
    }
    void TearDown() override {
        ResetWindows();
        m_Windows.Stop();
        // The pool is global, so an effect left live here would still be occupied when the next
        // test counts.
        for (OBJECT& e : g_EffectPool) e.Live = 0;
        BuffChangesTest::TearDown();
    }
    static void ResetWindows() {
        ui()->HideAll();
        ui()->GetNewUIChatLogWindow()->ClearAllLines();
        ui()->GetNewUIMyInventory()->RemoveAllItems();
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    static CNewUISystem* ui() { return CNewUISystem::GetInstance(); }
    // Adds one for each live slot matching type, sub-type and owner; owners are compared by
    // address, so an equal effect on another object does not count.
    static int Effects(int type, int sub, const OBJECT* owner) {
        int n = 0;
        for (const OBJECT& e : g_EffectPool) n += e.Live && e.Type == type && e.Skin == sub && e.Owner == owner;
        return n;
    }
    test_support::StartedWindowSystem m_Windows;
};

TEST_F(DataHooks, BuffChangesReachTheEffectsTheWindowsAndTheSystemLog) {
    Register(7, &m_other, CreateBuffEffect);
    ASSERT_EQ(Effects(32002, 2, &m_other), 1);
    UnregisterBuff(7, &m_other);
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);

    // Both windows must be open beforehand, since the end of buff 98 is expected to bring them
    // back in place of 64 and 65.
    ui()->Show(54);
    ui()->Show(57);
    Register(98, hero());
    EXPECT_FALSE(ui()->IsVisible(54) || ui()->IsVisible(57));
    EXPECT_TRUE(ui()->IsVisible(64) && ui()->IsVisible(65));
    UnregisterBuff(98, hero());
    EXPECT_TRUE(ui()->IsVisible(54) && ui()->IsVisible(57));
    EXPECT_FALSE(ui()->IsVisible(64) || ui()->IsVisible(65));

    g_TextTable.AddText(2594, "Attack +%d");
    hero()->Buffs.RegisterBuff(94);
    ApplyHeroBuffAttributes(94, hero(), 0);
    CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
    // Stops the test unless exactly one line arrived, so that GetLine(0) below has a line to
    // return.
    ASSERT_EQ(log->GetLineCount(), 1);
    EXPECT_EQ(log->GetLine(0)->text, "Attack +30");
    EXPECT_EQ(log->GetLine(0)->type, 3);
}

TEST_F(DataHooks, QuestsReachTheProgressWindowsTheChatLogAndTheBag) {
    g_TextTable.AddText(2814, "Quest finished.");
    CQuestMng quests;
    // 65541 is 1 * 65536 + 5: quest 1 in the upper 16 bits, 5 in the lower. The finishing value
    // below, 65791, keeps the 1 and carries 255.
    quests.SetCurrentQuest(65541);
    EXPECT_TRUE(ui()->IsVisible(INTERFACE_QUEST_PROGRESS));
    EXPECT_EQ(ui()->GetNewUIQuestProgress()->GetQuest(), 65541u);
    quests.SetCurrentQuest(65791);  // quest 1 finished
    EXPECT_FALSE(ui()->IsVisible(INTERFACE_QUEST_PROGRESS));
    const CChatLogLine* line = ui()->GetNewUIChatLogWindow()->GetLine(4, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, "Quest finished.");

    const uint8_t jewel[12] = {13, 0, 1, 0, 0, 14 << 4};  // 14 * 512 + 13
    CNewUIMyInventory* bag = ui()->GetNewUIMyInventory();
    ASSERT_TRUE(bag->InsertItem(0, jewel));
    ASSERT_TRUE(bag->InsertItem(5, jewel));
    CSQuest classQuests;
    // Three are asked for and the bag holds two, so one is missing.
    EXPECT_EQ(classQuests.CountMissingItems(14 * 512 + 13, 3, -1), 1);
}

TEST_F(DataHooks, TargetSkillsStartOnlyWhenTheHeroMayAttack) {
    g_HeroAttributes->skillCount = 1;
    g_HeroAttributes->skills[0] = 262;
    // The character table is global, so the kind is put back at the end; the checks between are
    // non-fatal EXPECTs, which lets a failing test still reach that restore.
    const uint8_t savedKind = g_Characters[5].Object.Kind;
    g_SelectedCharacter = -1;
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(0));
    // A monster under the cursor may be attacked, an NPC may not.
    g_SelectedCharacter = 5;
    g_Characters[5].Object.Kind = 2;
    EXPECT_TRUE(CSkillManager::TryStartSkillCooldown(0));
    g_Characters[5].Object.Kind = 4;
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(0));
    g_Characters[5].Object.Kind = savedKind;
    g_SelectedCharacter = -1;
}

}  // namespace
