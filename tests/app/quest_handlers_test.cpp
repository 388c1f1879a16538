// The quest handlers as the game scene meets them: quest states, kill counts and the quest record
// messages reaching the class-change quests, the quest manager and the quest windows.
#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "data/class_change_quests.h"
#include "data/data_fixture.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
#include "data/quest_records.h"
#include "receive/quest_handlers.h"
#include "data/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/quest_progress.h"
#include "support/test_files.h"

using fixture::Bytes;
using fixture::Put16;
using fixture::Put32;

namespace {

using namespace questtest;

class ClassQuests : public ::testing::Test {
protected:
    void SetUp() override {
        // The game scene's windows load their pictures from the sample run folder.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        std::memset(&hero, 0, sizeof hero);
        savedHeroAttributes = g_HeroAttributes;
        g_HeroAttributes = &hero;
        savedHero = g_pHero;
        g_pHero = &character;
        character.Reset();
    }
    void TearDown() override {
        // Windows left made keep their 3D items in the render manager, drawn in later scenes.
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        g_HeroAttributes = savedHeroAttributes;
        g_pHero = savedHero;
    }
    test_support::WorkingFolder m_RunFolder;
    HeroAttributes hero;
    HeroAttributes* savedHeroAttributes = nullptr;
    CHARACTER character;
    CHARACTER* savedHero = nullptr;
};

TEST_F(ClassQuests, HandlersFeedTheQuestStatesAndKillCounts) {
    character.Class = 3;
    Bytes list = {0xC1, 6, 0xA0, 8, 0x00, 0x0A};  // eight quests: 4 and 5 done
    ReceiveQuestStateList(list.data());
    EXPECT_EQ(g_csQuest.GetClass(), 3);
    EXPECT_EQ(g_csQuest.GetCurrentQuestIndex(), 6);
    Bytes lying = {0xC1, 5, 0xA0, 199, 0xAA};  // a count of 199 in a frame with one state byte
    ReceiveQuestStateList(lying.data());
    EXPECT_EQ(g_csQuest.GetQuestState(3), 2);
    EXPECT_EQ(g_csQuest.GetQuestState(4), 0);

    Bytes kills(48, 0);
    kills[0] = 0xC1;
    kills[1] = 48;
    kills[2] = 0xA4;
    Put32(kills, 8, 7);
    Put32(kills, 12, 9);
    ReceiveQuestKillCount(kills.data());
    EXPECT_EQ(g_csQuest.GetKillCount(7), 9);
    kills[1] = 47;  // one byte short of the five pairs: dropped
    Put32(kills, 12, 1);
    ReceiveQuestKillCount(kills.data());
    EXPECT_EQ(g_csQuest.GetKillCount(7), 9);

    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    ui->Show(69);
    Bytes refused = {0xC1, 6, 0xA2, 9, 1, 0xC0};  // result 1: nothing changes
    ReceiveQuestState(refused.data());
    EXPECT_EQ(g_csQuest.GetQuestState(11), 0);
    EXPECT_FALSE(ui->IsVisible(INTERFACE_NPC_QUEST));
    Bytes accepted = {0xC1, 6, 0xA2, 9, 0, 0xC0};
    ReceiveQuestState(accepted.data());
    EXPECT_EQ(g_csQuest.GetQuestState(11), 3);
    EXPECT_EQ(g_csQuest.GetCurrentQuestIndex(), 9);
    EXPECT_TRUE(ui->IsVisible(INTERFACE_NPC_QUEST));
    EXPECT_FALSE(ui->IsVisible(69));
    Bytes result = {0xC1, 5, 0xA1, 2, 0x30};
    ReceiveQuestStateResult(result.data());
    EXPECT_EQ(g_csQuest.GetQuestState(2), 3);
    ui->HideAll();
    g_csQuest.Clear();
}

class QuestManager : public ::testing::Test {
protected:
    // The game scene's windows load their pictures from the sample run folder.
    void SetUp() override { ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run")); }
    void TearDown() override { CNewUISystem::GetInstance()->ReleaseMainSceneWindows(); }
    test_support::WorkingFolder m_RunFolder;
};

TEST_F(QuestManager, HandlersStoreTheRecordAndTheCurrentQuest) {
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    RecordMessage m(0x70002, 1, 0, 0);
    m.Request(0, 8, 0, 50, 10);
    ReceiveQuestIndexList(m.b.data());
    ASSERT_NE(g_QuestMng.FindQuestProgress(0x70002), nullptr);
    EXPECT_EQ(g_QuestMng.FindQuestProgress(0x70002)->requests[0].needed, 50u);
    m.b[1] = 100;  // a frame shorter than the record's fields is not read
    Put32(m.b, 4, 0x70003);
    ReceiveQuestIndexList(m.b.data());
    EXPECT_EQ(g_QuestMng.FindQuestProgress(0x70003), nullptr);

    Bytes current = {0xC1, 8, 0xF6, 0x0B, 0, 0, 0, 0};
    Put32(current, 4, 0x700FF);
    ReceiveQuestCurrent(current.data());
    EXPECT_TRUE(g_QuestMng.IsQuestInList(0x700FF));

    RecordMessage select(0x80001, 1, 0, 0);
    select.b[3] = 0x0C;
    ReceiveQuestSelect(select.b.data());
    EXPECT_NE(g_QuestMng.FindQuestProgress(0x80001), nullptr);
    EXPECT_TRUE(g_QuestMng.IsQuestInList(0x80001));
    EXPECT_EQ(g_QuestMng.IsQuestRequestDone(0x80001), 1);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(INTERFACE_QUEST_PROGRESS));

    // F6 03 names 1000 values but holds two: two are taken. F6 0F removes by quest number.
    Bytes list = {0xC1, 16, 0xF6, 0x03, 0, 0, 0xE8, 0x03};
    fixture::Append32(list, 0x90001);
    fixture::Append32(list, 0xA0002);
    ReceiveQuestRequest(list.data());
    EXPECT_EQ(g_QuestMng.GetNpcQuestList(), (std::list<uint32_t>{0x90001, 0xA0002}));
    Bytes remove = {0xC1, 8, 0xF6, 0x0F, 0x05, 0, 0x09, 0};
    ReceiveQuestRemove(remove.data());
    EXPECT_EQ(g_QuestMng.GetNpcQuestList(), (std::list<uint32_t>{0xA0002}));

    // F6 1A: only codes with a start text stay in the hero's list.
    const Bytes progress = ProgressRecord(0xB0001, 0, 210, 0, 213);
    g_QuestMng.LoadQuestProgress(progress.data(), progress.size());
    const Bytes words = WordsRecord(213, "Start");
    g_QuestMng.LoadQuestWords(words.data(), words.size());
    Bytes index = {0xC1, 13, 0xF6, 0x1A, 9};
    fixture::Append32(index, 0xB0001);
    fixture::Append32(index, 0xC0001);
    ReceiveQuestIndex(index.data());
    EXPECT_EQ(g_QuestMng.GetHeroQuestList(), (std::list<uint32_t>{0xB0001}));
    CNewUISystem::GetInstance()->HideAll();
    g_QuestMng.Clear();
}

TEST_F(QuestManager, TheProgressWindowShowsTheQuestsLinesWithABlankLineBetweenGroups) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    RecordMessage m(0x70004, 1, 1, 0);
    m.Request(0, 8, 0, 50, 10);
    m.Reward(0, 2, 0, 5000);
    ReceiveQuestIndexList(m.b.data());
    ASSERT_NE(g_QuestMng.FindQuestProgress(0x70004), nullptr);
    SetQuestProgressWindow(69, 0x70004);
    const auto& rows = ui->GetNewUIQuestProgress()->GetContents().GetRows();
    // Oldest at the back: the request title and line, a blank, the reward title and line.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_STREQ(rows[2].Text, " ");
    EXPECT_EQ(rows[2].Align, 1);
    EXPECT_EQ(rows[2].Color, 0xFFFFFFFFu);
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_EQ(rows[i].Align, 3) << i;
    EXPECT_EQ(rows[4].Flag, 0);  // the title
    EXPECT_EQ(rows[3].Flag, 1);  // the request
    EXPECT_EQ(rows[0].Flag, 2);  // the reward
    // The first line added stays at the top while the lines come in.
    EXPECT_EQ(ui->GetNewUIQuestProgress()->GetContents().GetScrollOffset(), 0);
    ui->HideAll();
    g_QuestMng.Clear();
    ui->GetNewUIQuestProgress()->GetContents().Clear();
}

}  // namespace
