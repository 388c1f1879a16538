// The quest handlers as the game scene meets them: quest states, kill counts and the quest record
// messages reaching the class-change quests, the quest manager and the quest windows.
#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "core/debug_console.h"
#include "data/class_change_quests.h"
#include "data/data_fixture.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
#include "data/quest_records.h"
#include "receive/quest_handlers.h"
#include "data/upcalls.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/game_dispatcher.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/npcs/my_quest_info_window.h"
#include "ui/windows/npcs/npc_dialogue.h"
#include "ui/windows/npcs/quest_progress.h"
#include "support/test_files.h"

using fixture::Bytes;
using fixture::Put16;
using fixture::Put32;

namespace {

using namespace questtest;

// Lends the globals a hero of the test's own: the handlers reach the hero through g_HeroAttributes
// and g_pHero, so both are pointed at members of the fixture and pointed back in TearDown, before
// those members are destroyed.
class ClassQuests : public ::testing::Test {
protected:
    void SetUp() override {
        // The game scene's windows load their pictures from the sample run folder.
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        // The member has no initialiser, so it is zeroed by hand before the global is pointed at
        // it.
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
    // A member rather than a local of SetUp, so it lives through the test body and TearDown, until
    // the fixture itself is destroyed.
    test_support::WorkingFolder m_RunFolder;
    HeroAttributes hero;
    HeroAttributes* savedHeroAttributes = nullptr;
    CHARACTER character;
    CHARACTER* savedHero = nullptr;
};

TEST_F(ClassQuests, HandlersFeedTheQuestStatesAndKillCounts) {
    // The class has to be set before the list arrives: the handler passes it on to g_csQuest,
    // which the first check reads back.
    character.Class = 3;
    // Each state byte holds four quests of two bits, lowest bits first. The second byte covers
    // quests 4 to 7, and 0x0A is binary 00 00 10 10, so quests 4 and 5 get state 2 and quest 6
    // gets 0. The current quest is then 6.
    Bytes list = {0xC1, 6, 0xA0, 8, 0x00, 0x0A};  // eight quests: 4 and 5 done
    ReceiveQuestStateList(list.data());
    EXPECT_EQ(g_csQuest.GetClass(), 3);
    EXPECT_EQ(g_csQuest.GetCurrentQuestIndex(), 6);
    // 0xAA is four states of 2, so quest 3 reads 2. Quest 4 was 2 after the first list and must
    // now read 0: a new list replaces the old states, and the false count brings in nothing from
    // beyond the frame.
    Bytes lying = {0xC1, 5, 0xA0, 199, 0xAA};  // a count of 199 in a frame with one state byte
    ReceiveQuestStateList(lying.data());
    EXPECT_EQ(g_csQuest.GetQuestState(3), 2);
    EXPECT_EQ(g_csQuest.GetQuestState(4), 0);

    // The five pairs start at byte 8, each a 32-bit kind and a 32-bit count: 8 + 5 x 8 = 48 bytes.
    // Only the first pair is filled, kind 7 with 9 kills.
    Bytes kills(48, 0);
    kills[0] = 0xC1;
    kills[1] = 48;
    kills[2] = 0xA4;
    Put32(kills, 8, 7);
    Put32(kills, 12, 9);
    ReceiveQuestKillCount(kills.data());
    EXPECT_EQ(g_csQuest.GetKillCount(7), 9);
    // Only the length byte shrinks, the buffer keeps its 48 bytes, so the handler must judge by
    // the frame's own length. The count changed to 1 would show if the frame were read.
    kills[1] = 47;  // one byte short of the five pairs: dropped
    Put32(kills, 12, 1);
    ReceiveQuestKillCount(kills.data());
    EXPECT_EQ(g_csQuest.GetKillCount(7), 9);

    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The quest state handler shows and hides windows, so they must exist before it is called.
    // Window 69 is opened first to prove that an accepted state closes it.
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    ui->Show(69);
    Bytes refused = {0xC1, 6, 0xA2, 9, 1, 0xC0};  // result 1: nothing changes
    ReceiveQuestState(refused.data());
    EXPECT_EQ(g_csQuest.GetQuestState(11), 0);
    EXPECT_FALSE(ui->IsVisible(INTERFACE_NPC_QUEST));
    // The state byte replaces the whole group of four that quest 9 belongs to: 9 / 4 = 2, quests 8
    // to 11. 0xC0 has its top two bits set, so it is quest 11 that gets 3, while the current quest
    // becomes 9.
    Bytes accepted = {0xC1, 6, 0xA2, 9, 0, 0xC0};
    ReceiveQuestState(accepted.data());
    EXPECT_EQ(g_csQuest.GetQuestState(11), 3);
    EXPECT_EQ(g_csQuest.GetCurrentQuestIndex(), 9);
    EXPECT_TRUE(ui->IsVisible(INTERFACE_NPC_QUEST));
    EXPECT_FALSE(ui->IsVisible(69));
    // Quest 2 lies in the first group, at bits 4 and 5, and 0x30 >> 4 is 3.
    Bytes result = {0xC1, 5, 0xA1, 2, 0x30};
    ReceiveQuestStateResult(result.data());
    EXPECT_EQ(g_csQuest.GetQuestState(2), 3);
    ui->HideAll();
    // g_csQuest is global, so its states would otherwise carry over into the tests that follow.
    g_csQuest.Clear();
}

// Only the run folder and the windows are handled here. The records and lists in the global
// g_QuestMng outlive the fixture, so each test clears them at its end.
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
    // The bytes stay in the buffer and only the stated length drops to 100. The quest code is
    // changed as well, so that finding 0x70003 would mean the short frame had been stored; the old
    // code is already there from the first call.
    m.b[1] = 100;  // a frame shorter than the record's fields is not read
    Put32(m.b, 4, 0x70003);
    ReceiveQuestIndexList(m.b.data());
    EXPECT_EQ(g_QuestMng.FindQuestProgress(0x70003), nullptr);

    Bytes current = {0xC1, 8, 0xF6, 0x0B, 0, 0, 0, 0};
    Put32(current, 4, 0x700FF);
    ReceiveQuestCurrent(current.data());
    EXPECT_TRUE(g_QuestMng.IsQuestInList(0x700FF));

    // The same record layout under sub-code 0C does more than F6 0A-style storing alone: the quest
    // is stored, enters the list and its progress window opens.
    RecordMessage select(0x80001, 1, 0, 0);
    select.b[3] = 0x0C;
    ReceiveQuestSelect(select.b.data());
    EXPECT_NE(g_QuestMng.FindQuestProgress(0x80001), nullptr);
    EXPECT_TRUE(g_QuestMng.IsQuestInList(0x80001));
    EXPECT_EQ(g_QuestMng.IsQuestRequestDone(0x80001), 1);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(INTERFACE_QUEST_PROGRESS));

    // F6 03 names 1000 values but holds two: two are taken. F6 0F removes by quest number.
    Bytes list = {0xC1, 16, 0xF6, 0x03, 0, 0, 0xE8, 0x03};
    // The frame's 16 bytes less the 8 before the codes leave room for two codes of four bytes,
    // whatever the count says.
    fixture::Append32(list, 0x90001);
    fixture::Append32(list, 0xA0002);
    ReceiveQuestRequest(list.data());
    EXPECT_EQ(g_QuestMng.GetNpcQuestList(), (std::list<uint32_t>{0x90001, 0xA0002}));
    // The quest number is the upper half of a quest code. The message holds 5 at byte 4 and 9 at
    // byte 6, and 9 matches 0x90001 even though that code's lower half is 1, not 5.
    Bytes remove = {0xC1, 8, 0xF6, 0x0F, 0x05, 0, 0x09, 0};
    ReceiveQuestRemove(remove.data());
    EXPECT_EQ(g_QuestMng.GetNpcQuestList(), (std::list<uint32_t>{0xA0002}));

    // F6 1A: only codes with a start text stay in the hero's list.
    const Bytes progress = ProgressRecord(0xB0001, 0, 210, 0, 213);
    // The record's last argument, 213, names the start text loaded just below. 0xC0001 gets no
    // record here, so it has no start text and must drop out of the list.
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
    // One request and one reward, so that both groups of lines appear and the blank line between
    // them can be checked.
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

// The quest windows over the receive path: the messages come through the dispatcher as the pump hands
// them over, the requests go out on a loopback wire.
class QuestWindows : public hud_test::HudTest {
protected:
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // for here before going on to open the wire.
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(242));
    }
    // The windows are hidden while the wire is still open, since closing some of them sends a
    // request. The wire is a member and outlives this call.
    void TearDown() override {
        CNewUISystem::GetInstance()->HideAll();
        g_QuestMng.Clear();
        hud_test::HudTest::TearDown();
    }
    // Byte 2 of the frame is the message code the dispatcher chooses by. The size passed is that
    // of the buffer, which can differ from the length in byte 1 when a test shortens a frame.
    static void Dispatch(const Bytes& frame) {
        DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
    }
    static void Words(uint32_t number, const std::string& text) {
        const Bytes b = WordsRecord(number, text);
        g_QuestMng.LoadQuestWords(b.data(), b.size());
    }
    // The cast gives null when the window is absent or of another type, and the tests use the
    // result directly, so the windows must already have been made.
    static CNewUINPCDialogue* Dialogue() {
        return dynamic_cast<CNewUINPCDialogue*>(CNewUISystem::GetInstance()->GetNewUIWindow(INTERFACE_NPC_DIALOGUE));
    }
    static CNewUIMyQuestInfoWindow* Info() {
        return dynamic_cast<CNewUIMyQuestInfoWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(INTERFACE_MY_QUEST_INFO));
    }
    // The NPC's answer to a talk: F9 01 [npc type][2][points].
    static Bytes NpcTalkAnswer(uint16_t npc, uint32_t points) {
        Bytes b = {0xC1, 12, 0xF9, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
        Put16(b, 4, npc);
        Put32(b, 8, points);
        return b;
    }
    // The stated count and the number of codes written are separate, so a frame can claim more
    // than it holds. Codes run 0x10001, 0x20001 and so on. The length is filled in last and must
    // fit one byte: 8 + 4 x 61 = 252 is the largest, so at most 61 codes.
    static Bytes QuestDialog(uint16_t count, int codes) {
        Bytes b = {0xC1, 0, 0xF6, 0x0A, 0, 0, 0, 0};
        Put16(b, 6, count);
        for (int i = 0; i < codes; ++i) fixture::Append32(b, 0x10000u * static_cast<uint32_t>(i + 1) + 1);
        b[1] = static_cast<uint8_t>(b.size());
        return b;
    }
    std::vector<uint8_t> Next(size_t size) { return wire.Next(size, 500); }
    nettest::RequestWire wire;
};

TEST_F(QuestWindows, TheTalkAnswerOfAQuestNpcOpensItsDialogueWhoseAnswerSendsItsRequest) {
    // The record ties NPC 300 to text 1000 and to one answer with text 1001; the words are loaded
    // separately under those same numbers.
    const Bytes dialogue = DialogueRecord(300, 0, 1000, {{1001, 901}});
    g_QuestMng.LoadNpcDialogues(dialogue.data(), dialogue.size());
    Words(1000, "Hello");
    Words(1001, "Take the quest");
    Dispatch(NpcTalkAnswer(300, 9));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->IsVisible(INTERFACE_NPC_DIALOGUE));
    EXPECT_EQ(g_QuestMng.GetCurrentNpc(), 300);
    EXPECT_STREQ(Dialogue()->GetTextRow(0), " Hello");
    EXPECT_STREQ(Dialogue()->GetAnswerRow(0), "1. Take the quest");
    EXPECT_EQ(Dialogue()->GetSwornPoint(), 0);  // not a faction NPC
    // A second answer while the dialogue is open changes nothing.
    Dispatch(NpcTalkAnswer(543, 9));
    EXPECT_EQ(g_QuestMng.GetCurrentNpc(), 300);

    // Key 1 is the left mouse button. It is pressed and then stepped to up before the window's
    // only mouse update, so that update meets a button just released over the answer.
    g_iMouseX = Dialogue()->GetX() + 20;
    g_iMouseY = Dialogue()->AnswerTop(1) + 2;
    PressKeys({1});
    CKeyStateTable::GetInstance().StepKey(1, false);
    Dialogue()->UpdateMouseEvent();
    ReleaseKeys();
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF6, 0x30}));
    // Hiding the dialogue sends a request of its own. The answer's request was read off first, so
    // these three bytes can only come from the closing.
    ui->Hide(INTERFACE_NPC_DIALOGUE);
    EXPECT_EQ(Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));

    // A faction NPC keeps the points the answer carries.
    Dispatch(NpcTalkAnswer(544, 1234));
    EXPECT_EQ(Dialogue()->GetSwornPoint(), 1234);
}

TEST_F(QuestWindows, TheNpcsQuestListIsTakenWhileTheDialogueIsOpenAndBoundedByFrameAndStore) {
    Words(1501, "Quests");
    Words(1007, "Back");
    // The codes follow the same formula as QuestDialog, so every code a frame carries has a
    // progress record and a start text, up to the 25 made here.
    for (int i = 0; i < 25; ++i) {
        const uint32_t quest = 0x10000u * static_cast<uint32_t>(i + 1) + 1;
        const Bytes p = ProgressRecord(quest, 0, 0, 0, 3000 + static_cast<uint32_t>(i));
        g_QuestMng.LoadQuestProgress(p.data(), p.size());
        Words(3000 + static_cast<uint32_t>(i), "Q" + std::to_string(i));
    }
    Dispatch(QuestDialog(2, 2));  // the dialogue is closed: dropped
    EXPECT_FALSE(Dialogue()->IsQuestListMode());
    Dispatch(NpcTalkAnswer(300, 0));
    const struct {
        uint16_t count;
        int codes;
        int answers;
    } cases[] = {{25, 25, 21}, {1000, 2, 3}, {3, 3, 4}, {0, 0, 1}};
    // One answer always follows the quests. 25 quests are cut to 20, giving 21 answers; a count of
    // 1000 with two codes gives 2 + 1 = 3; an empty list still gives 1. As the dialogue stays
    // open, the falling numbers also show that each list replaces the one before.
    for (const auto& c : cases) {
        Dispatch(QuestDialog(c.count, c.codes));
        EXPECT_TRUE(Dialogue()->IsQuestListMode()) << c.count;
        EXPECT_EQ(Dialogue()->GetAnswerCount(), c.answers) << c.count;
    }
}

// Of these results only 0 changes the faction: sub-code 02 takes the family byte, 2, and sub-code
// 04 sets 0. The other rows keep the 1 set at the start of each round, and two of them leave the
// dialogue number at 0.
TEST_F(QuestWindows, SwornResultsMoveTheOpenDialogueAndSetTheHerosFaction) {
    const struct {
        uint8_t sub, result, family;
        int dialogue;
        uint8_t faction;
    } cases[] = {{0x02, 0, 2, 5, 2},  {0x02, 7, 2, 19, 1}, {0x02, 8, 2, 0, 1}, {0x04, 0, 0, 16, 0},
                 {0x04, 3, 0, 17, 1}, {0x0A, 5, 0, 17, 1}, {0x0A, 7, 0, 0, 1}};
    for (const auto& c : cases) {
        m_Hero->SwornFaction = 1;
        Dispatch(NpcTalkAnswer(543, 0));
        Dispatch({0xC1, 6, 0xF8, c.sub, c.result, c.family});
        EXPECT_EQ(Dialogue()->GetDialogueNumber(), c.dialogue) << int(c.sub) << " " << int(c.result);
        EXPECT_EQ(m_Hero->SwornFaction, c.faction) << int(c.sub) << " " << int(c.result);
        CNewUISystem::GetInstance()->Hide(INTERFACE_NPC_DIALOGUE);
        // Takes the closing request off the wire, so that they don't pile up from round to round.
        ASSERT_EQ(Next(3).size(), 3u);
    }
    // The same sub-code and result set the faction to 0 in the table above, so the 1 that remains
    // shows that the closed dialogue is what stops it.
    Dispatch({0xC1, 5, 0xF8, 0x04, 0});  // the dialogue is closed: nothing changes
    EXPECT_EQ(m_Hero->SwornFaction, 1);
}

// Results 2 and 3 keep the window, lock its button and write their lines to the chat log; 4 keeps
// it with the button free and no line; 1 closes it, empties the NPC's list and leaves the quest's
// request no longer done.
TEST_F(QuestWindows, TheCompletionAnswerClosesOrLocksTheProgressWindow) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIChatLogWindow* log = ui->GetNewUIChatLogWindow();
    SetText(2816, "Not yet");
    SetText(375, "Bag full");
    SetText(374, "Make room");
    const uint32_t quest = 0x50002;
    RecordMessage m(quest, 1, 0, 0);
    m.Request(0, 1, 7, 10, 12);  // met: the button opens
    const struct {
        uint8_t result;
        bool open;
        std::vector<const char*> lines;
    } cases[] = {{2, true, {"Not yet"}}, {3, true, {"Bag full", "Make room"}}, {4, true, {}}, {1, false, {}}};
    for (const auto& c : cases) {
        // List, record and window are set up afresh each round, because the previous answer may
        // have locked the button and HideAll has closed the window.
        g_QuestMng.SetNpcQuestList(&quest, 1);
        Dispatch(m.b);  // F6 0C: stored, current and shown
        ASSERT_TRUE(ui->IsVisible(INTERFACE_QUEST_PROGRESS));
        CNewUIQuestProgress* w = ui->GetNewUIQuestProgress();
        ASSERT_FALSE(w->GetCompleteButton().IsLocked());
        // Emptied just before the answer, so the line count below belongs to this result alone.
        log->ClearAllLines();
        Bytes answer = {0xC1, 9, 0xF6, 0x0D, 0, 0, 0, 0, c.result};
        Put32(answer, 4, quest);
        Dispatch(answer);
        EXPECT_EQ(ui->IsVisible(INTERFACE_QUEST_PROGRESS), c.open) << int(c.result);
        EXPECT_EQ(w->GetCompleteButton().IsLocked(), c.result == 2 || c.result == 3) << int(c.result);
        ASSERT_EQ(log->GetLineCount(4), static_cast<int>(c.lines.size())) << int(c.result);
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_TRUE(log->FindText(c.lines[i], 2)) << c.lines[i];
        EXPECT_EQ(g_QuestMng.IsQuestListEmpty(), c.result == 1) << int(c.result);
        EXPECT_EQ(g_QuestMng.IsQuestRequestDone(quest), c.result == 1 ? 0 : 1) << int(c.result);
        ui->HideAll();
        if (c.open) { EXPECT_EQ(Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31})); }
    }
}

// The order matters to the checks: the two requests are read in the order they were sent, and only
// then can the wire be found quiet.
TEST_F(QuestWindows, TheRefreshEmptiesTheNpcListAndAsksForTwoLists) {
    const uint32_t quest = 0x90001;
    g_QuestMng.SetNpcQuestList(&quest, 1);
    Dispatch({0xC1, 4, 0xF6, 0x20});
    EXPECT_TRUE(g_QuestMng.IsQuestListEmpty());
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF6, 0x1A}));
    EXPECT_EQ(Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF6, 0x21}));
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(QuestWindows, TheCountersAndTheUserInformationReachTheQuestInformationWindow) {
    SetText(3226, "%d / %d");
    SetText(3227, "none");
    // Six pairs of current and needed follow the three header bytes, 3 + 12 = 15. Pairs 1 and 4,
    // (2, 0) and (5, 0), need nothing and show text 3227 instead of the numbers.
    Bytes counters = {0xC1, 15, 0xA5, 1, 5, 2, 0, 3, 7, 4, 9, 5, 0, 6, 8};
    Dispatch(counters);
    const char* lines[QUEST_INFO_COUNTERS] = {"1 / 5", "none", "3 / 7", "4 / 9", "none", "6 / 8"};
    for (int pair = 0; pair < QUEST_INFO_COUNTERS; ++pair) EXPECT_EQ(Info()->CounterLine(pair), lines[pair]) << pair;
    counters[1] = 14;  // one byte short: dropped
    // The 99 is a marker: had the short frame been read, counter 0 would no longer be 1.
    counters[3] = 99;
    Dispatch(counters);
    EXPECT_EQ(Info()->GetCounterValue(0), 1);

    Bytes info = {0xC1, 68, 0xF2, 0x00};
    for (int i = 0; i < QUEST_USER_INFO_BYTES; ++i) info.push_back(static_cast<uint8_t>(i + 1));
    // Remembers how far the console has been written, so that only lines caused by this message
    // are searched.
    const uint64_t mark = CvaskConsoleDebug::GetInstance()->Written();
    Dispatch(info);
    EXPECT_EQ(Info()->GetQuestUserInfo()[0], 1);
    EXPECT_EQ(Info()->GetQuestUserInfo()[63], 64);
    // The values at 24, 36, 48 and 60 of the block go to the console, little-endian.
    std::vector<std::string> logged;
    for (const std::string& line : CvaskConsoleDebug::GetInstance()->LinesSince(mark))
        if (line.find("PK:") != std::string::npos || line.find("Class:") != std::string::npos ||
            line.find("Vip:") != std::string::npos)
            logged.push_back(line);
    // Byte n of the block is n + 1, so four bytes from an offset rise by one each. At 24 they are
    // 19 1A 1B 1C in hex, read little-endian as 0x1C1B1A19, which is 0x19191919 + 0x03020100. The
    // largest, at 60, is 0x403F3E3D and still fits an int.
    auto value = [](int offset) { return std::to_string(0x01010101 * (offset + 1) + 0x03020100); };
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_NE(logged[0].find("PK:" + value(24)), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("Class:" + value(36)), std::string::npos) << logged[1];
    EXPECT_NE(logged[2].find("Vip:" + value(48)), std::string::npos) << logged[2];
    EXPECT_NE(logged[3].find("Vip:" + value(60)), std::string::npos) << logged[3];
    info[1] = 67;
    info[4] = 0xEE;
    Dispatch(info);
    EXPECT_EQ(Info()->GetQuestUserInfo()[0], 1);
    // Both stores are zeroed, so this test's values don't stay behind in the window.
    std::memset(const_cast<uint8_t*>(Info()->GetQuestUserInfo()), 0, QUEST_USER_INFO_BYTES);
    Info()->SetQuestCounters(std::vector<uint8_t>(12, 0).data());
}

TEST_F(QuestWindows, AClassRewardChangesTheClassOfItsGradeOnlyAndBurstsOverTheCharacter) {
    CHARACTER& c = g_Characters[7];
    c.Reset();
    c.Key = 0x0123;
    c.Object.Live = 1;
    c.Class = 1;
    // The rows build on each other, as the class is not reset between them: it starts at 1, stays
    // 1 after 0x38, which differs from 0x30 only in bit 0x08, becomes 9 with the second row and
    // remains 9 through the last two.
    const struct {
        uint8_t kind, value;
        int cls;
        bool burst;
    } cases[] = {{201, 0x38, 1, false},  // a third-grade class for the second-grade reward: nothing
                 {201, 0x30, 9, true},
                 {205, 0x30, 9, false},
                 {200, 4, 9, true}};
    // Run before each message, so that a ribbon found afterwards comes from that message and not
    // from the row before.
    auto clearBurst = [&] {
        RemoveRibbons(32131, &c.Object, -1);
        for (OBJECT& e : g_EffectPool)
            if (e.Owner == &c.Object) e.Live = 0;
    };
    m_Attributes->levelUpPoints = 3;
    for (const auto& k : cases) {
        clearBurst();
        // The key is sent high byte first: 0x81 0x23 is 0x8123, and without bit 15 it is 0x0123,
        // the key given to the character above.
        Dispatch({0xC1, 7, 0xA3, 0x81, 0x23, k.kind, k.value});  // bit 15 of the key dropped
        EXPECT_EQ(c.Class, k.cls) << int(k.kind);
        EXPECT_EQ(HasRibbon(32131, &c.Object, 0), k.burst) << int(k.kind);
    }
    EXPECT_EQ(m_Attributes->levelUpPoints, 3);  // the points were not the hero's
    // The burst's effects point at this character's object, so they are removed before the slot is
    // reset.
    clearBurst();
    c.Reset();
}

}  // namespace
