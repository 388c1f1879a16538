// The class-change quest window and the quest progress windows: where the dialogue and its answers
// stand, what each answer does, the accept button that waits for the requirements; the progress
// windows' text pages, options chosen once, the complete button and what closing them does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "core/camera.h"
#include "data/class_change_quests.h"
#include "data/data_fixture.h"
#include "data/items/item_table.h"
#include "data/quest_manager.h"
#include "data/quest_records.h"
#include "data/small_tables.h"
#include "hud_fixture.h"
#include "items/item_slot_model.h"
#include "net/request_wire.h"
#include "support/gl_recorder.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/events/gold_bowman_window.h"
#include "ui/windows/items/item_slot_drawing.h"
#include "support/text_recorder.h"
#include "ui/windows/npcs/npc_quest.h"
#include "ui/windows/npcs/quest_progress.h"

namespace {

using fixture::Bytes;
using Frame = std::vector<uint8_t>;

constexpr int VK_LBUTTON = 1;
constexpr size_t kEncryptedWire = 13;  // a five-byte request enciphered

// A left click released over the point in this tick.
void ClickAt(int x, int y) {
    g_iMouseX = x;
    g_iMouseY = y;
    CKeyStateTable& t = CKeyStateTable::GetInstance();
    t.Clear();
    t.StepKey(VK_LBUTTON, true);
    t.StepKey(VK_LBUTTON, false);
}

// The base of both quest fixtures. Hiding a quest window sends a request, so TearDown hides the
// windows while the wire and the rest of the fixture still stand.
class QuestWindowTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(243));
    }
    void TearDown() override {
        CNewUISystem::GetInstance()->HideAll();
        hud_test::HudTest::TearDown();
    }
    Frame Next(size_t size) { return wire.Next(size, 500); }
    nettest::RequestWire wire;
};

// The class-change quests with quest 0 made of one kill step for the hero's class, and a dialogue.
class NpcQuestWindow : public QuestWindowTest {
protected:
    void SetUp() override {
        QuestWindowTest::SetUp();
        if (HasFatalFailure()) return;
        std::memcpy(m_SavedDialogs, g_DialogTable, sizeof m_SavedDialogs);
        m_SavedQuests = fixture::TempDir() + "/SavedQuest.bmd";
        // The loaded quests are written out in the file's own format, because TearDown brings them
        // back through LoadQuestFile, the same way the test's quests come in.
        WriteQuests(m_SavedQuests, [](int i, uint8_t* rec) { WriteQuestRecord(*g_csQuest.GetQuestRecord(i), rec); });
        // Class 1 matches the class flag that RunQuestZero sets on each step; for another class
        // the step would not apply.
        m_Hero->Class = 1;
        QuestStep kill = {};
        // Kind 2 asks for kills, here five of monster 77. Kind 1, used further down, asks for
        // items by type, index and level.
        kill.kind = 2;
        kill.type = 77;
        kill.count = 5;
        RunQuestZero({kill});
    }
    // Quest 0 made of the steps, each for the hero's class with its reminder and finish dialogues,
    // and running.
    static void RunQuestZero(std::vector<QuestStep> steps) {
        const std::string mine = fixture::TempDir() + "/Quest.bmd";
        WriteQuests(mine, [&steps](int i, uint8_t* rec) {
            // The other quests stay as the zeroed records they are given, so quest 0 is the only
            // one with steps.
            if (i != 0) return;
            QuestRecord q = {};
            q.stepCount = static_cast<int16_t>(steps.size());
            for (size_t n = 0; n < steps.size(); ++n) {
                q.steps[n] = steps[n];
                q.steps[n].classFlags[1] = 1;
                q.steps[n].texts[1] = 30;  // reminder
                q.steps[n].texts[2] = 31;  // finish
            }
            WriteQuestRecord(q, rec);
        });
        ASSERT_TRUE(g_csQuest.LoadQuestFile(mine.c_str()));
        // The value 0x01 stands for running. The tests below also use 0x02 for finished and 0x03
        // for a quest that is not running.
        const uint8_t states[1] = {0x01};  // quest 0 running
        g_csQuest.SetQuestStates(states, 1, 1, 1);
    }
    void TearDown() override {
        CNewUISystem::GetInstance()->HideAll();
        // The windows are hidden before the quests are exchanged, so no open window works on a
        // quest that is being replaced.
        g_csQuest.LoadQuestFile(m_SavedQuests.c_str());
        g_csQuest.Clear();
        std::memcpy(g_DialogTable, m_SavedDialogs, sizeof m_SavedDialogs);
        QuestWindowTest::TearDown();
    }
    template <class F>
    static void WriteQuests(const std::string& path, F fill) {
        // The file has a fixed length of MAX_QUESTS records, and records the callback does not
        // touch stay zero.
        Bytes file(static_cast<size_t>(MAX_QUESTS) * QUEST_RECORD_SIZE, 0);
        for (int i = 0; i < MAX_QUESTS; ++i) {
            uint8_t* rec = file.data() + static_cast<size_t>(i) * QUEST_RECORD_SIZE;
            fill(i, rec);
            // Each record is enciphered by itself after it has been filled, the zero ones too,
            // because the loader deciphers each of them.
            fixture::Xor(rec, QUEST_RECORD_SIZE, RECORD_KEY);
        }
        fixture::WriteFile(path, file);
    }
    static void SetDialog(int number, const char* text, std::vector<std::pair<int, int>> answers) {
        DialogInfo& d = g_DialogTable[number];
        // Answers from an earlier call are wiped, so a dialogue given fewer answers keeps no old
        // ones behind the count.
        std::memset(&d, 0, sizeof d);
        std::snprintf(d.text, sizeof d.text, "%s", text);
        d.answerCount = static_cast<int32_t>(answers.size());
        for (size_t i = 0; i < answers.size(); ++i) {
            std::snprintf(d.answers[i], sizeof d.answers[i], "Answer %zu", i + 1);
            // The link is the dialogue the answer leads to and the action is what it does besides.
            // Link 40 with action 0 goes on to dialogue 40, and link -1 leads nowhere.
            d.answerLinks[i] = answers[i].first;
            d.answerActions[i] = answers[i].second;
        }
    }
    static CNewUINPCQuest* Window() {
        return dynamic_cast<CNewUINPCQuest*>(CNewUISystem::GetInstance()->GetNewUIWindow(INTERFACE_NPC_QUEST));
    }
    static void Kills(int type, int count) {
        Bytes pairs;
        fixture::Append32(pairs, static_cast<uint32_t>(type));
        fixture::Append32(pairs, static_cast<uint32_t>(count));
        // SetKillCounts gets a pointer without a length, so the buffer is filled up to the full
        // number of pairs, eight bytes each.
        pairs.resize(QUEST_KILL_PAIRS * 8, 0);
        g_csQuest.SetKillCounts(pairs.data());
    }
    DialogInfo m_SavedDialogs[MAX_DIALOGS];
    std::string m_SavedQuests;
};

TEST_F(NpcQuestWindow, TheDialogueIsCentredInSevenRowsAndItsAnswersFollowIt) {
    // Three lines of 38 bytes at most, two answers: (7 - 5) * 18 / 2 + 66 = 84, answers 3 rows lower.
    SetDialog(30, "aaaaa bbbbb ccccc ddddd eeeee fffff ggggg hhhhh iiiii jjjjj kkkkk lllll mmmmm nnnnn ooooo",
              {{0, 0}, {0, 0}});
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
    ASSERT_EQ(g_csQuest.GetDialogNumber(), 30);
    // Six words with their spaces make 35 characters and a seventh would make 41, over the limit
    // of 38, so the fifteen words wrap as six, six and three.
    ASSERT_EQ(g_csQuest.GetDialogLineCount(), 3);
    ASSERT_EQ(g_csQuest.GetAnswerLineCount(), 2);
    const int y = Window()->GetY();
    EXPECT_EQ(Window()->LineTop(), y + 84);
    // Three text rows of 18 below the first line: 84 + 54 = 138.
    EXPECT_EQ(Window()->AnswerTop(), y + 138);
    g_csQuest.SetQuestState(0, 0x03);  // not running: the answers stand at a fixed place
    EXPECT_EQ(Window()->AnswerTop(), y + 250);
}

TEST_F(NpcQuestWindow, EachAnswerActionSendsClosesOrLeadsOn) {
    const struct {
        int link, action;
        Frame sent;
        bool open;
        // The first case sends a quest request and stays open, the second closes, the third moves
        // to dialogue 40 and the fourth does nothing.
        int dialog;
    } cases[] = {
        {0, 3, {0xC1, 0x05, 0xA2, 0x00, 0x01}, true, 30},
        {0, 2, {0xC1, 0x03, 0x31}, false, 30},
        {40, 0, {}, true, 40},
        {-1, 0, {}, true, 30},
    };
    SetDialog(40, "Further on", {});
    for (const auto& c : cases) {
        SetDialog(30, "Hunt them", {{c.link, c.action}});
        CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
        ASSERT_EQ(g_csQuest.GetDialogNumber(), 30);
        // Four pixels into the first answer's row, whose top depends on how many lines the
        // dialogue has.
        ClickAt(Window()->GetX() + 95, Window()->AnswerTop() + 4);
        Window()->UpdateMouseEvent();
        ReleaseKeys();
        // The request of action 3 is enciphered and takes thirteen bytes on the wire, while the
        // closing request goes out plain in its three bytes.
        if (!c.sent.empty()) { EXPECT_EQ(Next(c.action == 3 ? kEncryptedWire : c.sent.size()), c.sent) << c.action; }
        EXPECT_EQ(CNewUISystem::GetInstance()->IsVisible(INTERFACE_NPC_QUEST), c.open) << c.action;
        EXPECT_EQ(g_csQuest.GetDialogNumber(), c.dialog) << c.link;
        CNewUISystem::GetInstance()->HideAll();
        // Closing sends this request once. Action 2 has closed the window and sent it already, so
        // for that case HideAll must add nothing.
        if (c.open) { EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << c.link; }
        EXPECT_TRUE(wire.Quiet()) << c.link;
    }
}

TEST_F(NpcQuestWindow, TheAcceptButtonOpensOnceTheKillsAreReachedAndSendsTheQuestEncrypted) {
    SetDialog(30, "Hunt them", {{0, 0}});
    SetDialog(31, "Well done", {{0, 0}});
    Kills(77, 3);
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
    // The accept button's lock is read after a Render, here and in the second round, so that it
    // reflects the kill counts set before.
    Window()->Render();
    EXPECT_TRUE(Window()->GetAcceptButton().IsLocked());
    ClickAt(Window()->GetAcceptButton().GetX() + 4, Window()->GetAcceptButton().GetY() + 4);
    Window()->UpdateMouseEvent();
    ReleaseKeys();
    // The click landed on the button, so the lock is what holds the request back.
    EXPECT_TRUE(wire.Quiet());

    Kills(77, 9);  // more than asked: met
    CNewUISystem::GetInstance()->HideAll();
    // Closing the window sent its own request, which must not be taken for the accept request read
    // below.
    ASSERT_EQ(Next(3).size(), 3u);
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
    Window()->Render();
    EXPECT_FALSE(Window()->GetAcceptButton().IsLocked());
    ClickAt(Window()->GetAcceptButton().GetX() + 4, Window()->GetAcceptButton().GetY() + 4);
    Window()->UpdateMouseEvent();
    ReleaseKeys();
    EXPECT_EQ(Next(kEncryptedWire), (Frame{0xC1, 0x05, 0xA2, 0x00, 0x01}));
}

// The requirement lines stand 32 apart in list order whatever their kind: a kill line with its count
// held to the required one, an item line red while the bag lacks the items.
TEST_F(NpcQuestWindow, RequirementLinesStandInListOrderAndTellMetFromMissing) {
    QuestStep hunt = {}, bring = {};
    hunt.kind = 2;
    hunt.type = 77;
    hunt.count = 5;
    bring.kind = 1;
    bring.type = 14;
    bring.index = 13;
    bring.level = 255;
    bring.count = 2;
    // Replaces the single kill step of SetUp with two requirements, so that the order of the list
    // shows in the lines.
    RunQuestZero({hunt, bring});
    SetDialog(30, "Hunt them", {{0, 0}});
    Kills(77, 9);
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
    textrec::Install();
    Window()->Render();
    const int x = Window()->GetX(), y = Window()->GetY();
    const textrec::Text* kill = nullptr;
    const textrec::Text* item = nullptr;
    for (const textrec::Text& t : textrec::Texts()) {
        // The lines are told apart by their height: the first stands 244 below the window's top
        // and the second 32 lower, at 276.
        if (t.y == y + 244) kill = &t;
        if (t.y == y + 276) item = &t;
    }
    ASSERT_NE(kill, nullptr);
    ASSERT_NE(item, nullptr);
    // Only the end of a line is compared, so the test does not depend on the names of the monster
    // and the item.
    const auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // Nine kills against the five asked are shown as 5/5, because the count is held to the
    // requirement.
    EXPECT_TRUE(endsWith(kill->text, " x 5/5")) << kill->text;
    EXPECT_EQ(kill->x, x + 50);
    EXPECT_EQ(kill->colour, textrec::Rgba(223, 191, 103));
    EXPECT_TRUE(endsWith(item->text, " x 2")) << item->text;
    EXPECT_EQ(item->x, x + 60);
    EXPECT_EQ(item->colour, textrec::Rgba(255, 30, 30));
    EXPECT_EQ(kill->font, g_hFontBold);
    EXPECT_TRUE(Window()->GetAcceptButton().IsLocked()) << "the items are still missing";
    CUIRenderText::GetInstance()->Release();
    // Both pointers above lead into this list, so it may be emptied only after the last check that
    // uses them.
    textrec::Texts().clear();
}

// The required items' models stand in a column of their own: a monster entry before them takes a text
// line but no model row; each model has its kind and its level in the level word; no quest running, none.
TEST_F(NpcQuestWindow, ItemModelsStandInTheirOwnColumnInListOrderWithTheirLevels) {
    QuestStep hunt = {}, jewel = {}, blade = {};
    hunt.kind = 2;
    hunt.type = 77;
    hunt.count = 5;
    jewel.kind = 1;
    jewel.type = 14;
    jewel.index = 13;
    jewel.level = 255;  // any level: drawn at level 0
    jewel.count = 2;
    blade.kind = 1;
    blade.type = 0;
    blade.index = 3;
    blade.level = 4;
    blade.count = 1;
    RunQuestZero({hunt, jewel, blade});
    CNewUISystem::GetInstance()->Show(INTERFACE_NPC_QUEST);
    const int x = Window()->GetX(), y = Window()->GetY();
    const std::vector<QuestItemModelRow> rows = Window()->GetItemModelRows();
    ASSERT_EQ(rows.size(), 2u);
    // The kill step comes first in the list, yet the first item stands in the first model row. An
    // item type is the group times 512 plus the index, so 14 and 13 give 7181. The level is moved
    // up three bits: level 4 becomes 32.
    const QuestItemModelRow expected[2] = {{x + 30, y + 235, 14 * 512 + 13, 0}, {x + 30, y + 267, 3, 4 * 8}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i].x, expected[i].x) << i;
        EXPECT_EQ(rows[i].y, expected[i].y) << i;
        EXPECT_EQ(rows[i].type, expected[i].type) << i;
        EXPECT_EQ(rows[i].levelWord, expected[i].levelWord) << i;
    }
    const uint8_t done[1] = {0x02};  // quest 0 finished
    g_csQuest.SetQuestStates(done, 1, 1, 1);
    EXPECT_TRUE(Window()->GetItemModelRows().empty());
}

// The models of the quest window, the hand-in window and the event entry windows stand in their
// slots as grid items do, a tenth of the way to the slot's world point 2000 deep, not nearer the
// camera as the cursor's own item.
TEST_F(NpcQuestWindow, WindowItemModelsStandAtTheSlotDepth) {
    QuestStep jewel = {};
    jewel.kind = 1;
    jewel.type = 14;
    jewel.index = 13;
    jewel.level = 255;
    jewel.count = 1;
    RunQuestZero({jewel});
    // The item table and the camera the drawing reads, given back however the test ends.
    struct Saved {
        // The destructor also runs when an ASSERT leaves the test early, so the item table, the
        // camera and the drawing functions come back in that case too.
        ItemInfo* items = g_ItemInfo;
        mat34_t matrix;
        vec3_t eye;
        Saved() {
            std::memcpy(matrix, g_mCameraMatrix, sizeof matrix);
            VectorCopy(g_vCameraEye, eye);
        }
        ~Saved() {
            g_ItemInfo = items;
            std::memcpy(g_mCameraMatrix, matrix, sizeof matrix);
            VectorCopy(eye, g_vCameraEye);
            platform::LoadNullGlApi();
        }
    } saved;
    // The empty brackets zero the table, so the drawing reads defined values for items that the
    // test does not describe.
    std::unique_ptr<ItemInfo[]> items(new ItemInfo[MAX_ITEM_TYPES]());
    g_ItemInfo = items.get();
    glrec::Install();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Render3D draws between Begin3DItemView and End3DItemView. Window 60 draws its model in its
    // ordinary Render, so its case calls that instead.
    const auto inItemView = [ui](int id) {
        auto* object = dynamic_cast<VORN3B::INewUI3DRenderObj*>(ui->GetNewUIWindow(id));
        ASSERT_NE(object, nullptr);
        VORN3B::Begin3DItemView();
        object->Render3D();
        VORN3B::End3DItemView();
    };
    const struct {
        int window, itemType;
        std::function<void()> draw;
    } cases[] = {
        {INTERFACE_NPC_QUEST, 14 * 512 + 13, [&] { inItemView(INTERFACE_NPC_QUEST); }},
        {60, ITEM_TYPE_GOLD_BOWMAN_EVENT_ITEM, [ui] { ui->GetNewUIWindow(60)->Render(); }},
        {67, ITEM_TYPE_DOPPEL_GANGER_TICKET, [&] { inItemView(67); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ui->HideAll();
        ui->Show(c.window);
        ASSERT_TRUE(ui->IsVisible(c.window));
        ItemSlotModel chosen{};
        ASSERT_TRUE(ChooseItemSlotModel(c.itemType, 0, &chosen));
        // The same choice the drawing makes for this item type, so the test looks at the model the
        // window moves.
        BmdModel* model = GetModel(chosen.model);
        ASSERT_NE(model, nullptr);
        // Zeroed first, so a position left by an earlier drawing cannot pass for this one.
        model->Origin[2] = 0.0f;
        c.draw();
        // A tenth of the depth of 2000 is 200. The model's own slot offset is taken off first,
        // since it differs from model to model.
        EXPECT_NEAR(model->Origin[2] - GetItemSlotPlacement(chosen.model).offset[2], -200.0f, 0.01f);
    }
}

class QuestProgressWindows : public QuestWindowTest {
protected:
    void TearDown() override {
        CNewUISystem::GetInstance()->HideAll();
        // The windows are hidden before the quest manager is emptied, since closing one still
        // works with its current quest.
        g_QuestMng.Clear();
        QuestWindowTest::TearDown();
    }
    static void Words(uint32_t number, const std::string& text) {
        const Bytes b = questtest::WordsRecord(number, text);
        g_QuestMng.LoadQuestWords(b.data(), b.size());
    }
    // A quest of the kind (0: window 69) whose title wraps to the rows given, with or without an option.
    static void Quest(uint32_t quest, uint8_t kind, int rows, bool option) {
        // The numbers point at the texts loaded below: 500 the wrapped text, 510 the option and
        // 520 the quest's name. A 0 in place of 510 means that the quest has no option.
        const Bytes p = questtest::ProgressRecord(quest, kind, 500, option ? 510 : 0, 520);
        g_QuestMng.LoadQuestProgress(p.data(), p.size());
        std::string title;
        // A semicolon starts a new row, so three rows give "t0;t1;t2" and the page count follows
        // from the number asked for.
        for (int i = 0; i < rows; ++i) title += (i ? ";t" : "t") + std::to_string(i);
        Words(500, title);
        Words(510, "Fight");
        Words(520, "The quest");
    }
    static CNewUIQuestProgress* Window(int id) {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        return id == 69 ? ui->GetNewUIQuestProgress() : ui->GetNewUIQuestProgressByEtc();
    }
    static void Click(CNewUIQuestProgress* w, VORN3B::CNewUIButton& b) {
        ClickAt(b.GetX() + 2, b.GetY() + 2);
        w->UpdateMouseEvent();
        ReleaseKeys();
    }
};

TEST_F(QuestProgressWindows, TheOptionsFollowTheLastTextPageAndAQuestWithoutThemShowsItsListAtOnce) {
    const struct {
        int rows;
        bool option;
        // Three rows fit on one page and a single click leads to the options. Twenty rows fill
        // three pages, so the third click gets there.
        int clicksToOptions;  // -1: the list at once
    } cases[] = {{3, true, 1}, {20, true, 3}, {3, false, -1}};
    for (const auto& c : cases) {
        Quest(0x20001, 0, c.rows, c.option);
        // Making a quest current opens its window by itself, so its progress record and its texts
        // are loaded beforehand.
        g_QuestMng.SetCurrentQuest(0x20001);
        CNewUIQuestProgress* w = Window(69);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(69));
        if (c.clicksToOptions < 0) {
            EXPECT_EQ(w->GetMode(), CNewUIQuestProgress::MODE_CONTENTS) << c.rows;
            // A quest without options has nowhere further to go, so the next button is locked from
            // the start.
            EXPECT_TRUE(w->GetTextNextButton().IsLocked()) << c.rows;
        } else {
            EXPECT_FALSE(w->GetTextNextButton().IsLocked()) << c.rows;
            for (int k = 0; k < c.clicksToOptions; ++k) {
                EXPECT_EQ(w->GetMode(), CNewUIQuestProgress::MODE_TEXT) << c.rows << " click " << k;
                // The page goes up by one with each click until the last page; the click after
                // that changes the mode instead.
                EXPECT_EQ(w->GetTextPage(), k < w->GetLastTextPage() ? k : w->GetLastTextPage()) << c.rows;
                Click(w, w->GetTextNextButton());
            }
            EXPECT_EQ(w->GetMode(), CNewUIQuestProgress::MODE_OPTIONS) << c.rows;
            EXPECT_TRUE(w->GetTextNextButton().IsLocked()) << c.rows;
            EXPECT_STREQ(w->GetOptionRow(2), "1.Fight") << c.rows;
        }
        CNewUISystem::GetInstance()->HideAll();
        EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << c.rows;
        g_QuestMng.Clear();
    }
}

TEST_F(QuestProgressWindows, AnOptionIsChosenOnceUntilTheNextQuestArrives) {
    Quest(0x20001, 0, 2, true);
    g_QuestMng.SetCurrentQuest(0x20001);
    CNewUIQuestProgress* w = Window(69);
    Click(w, w->GetTextNextButton());
    ASSERT_EQ(w->GetMode(), CNewUIQuestProgress::MODE_OPTIONS);
    // The same option is clicked twice, and only the first click may send: one request is read
    // below and the wire is then quiet.
    for (int k = 0; k < 2; ++k) {
        ClickAt(w->GetX() + 20, w->OptionTop(1) + 2);
        w->UpdateMouseEvent();
        ReleaseKeys();
    }
    // The quest number goes low byte first, so 0x20001 is 01 00 02 00, followed by the option's
    // number counted from 1.
    EXPECT_EQ(Next(9), (Frame{0xC1, 0x09, 0xF6, 0x0B, 0x01, 0x00, 0x02, 0x00, 0x01}));
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FALSE(w->IsClickable());
    // A new current quest is what makes the window answer clicks again; without it the player
    // could not choose in the next step.
    g_QuestMng.SetCurrentQuest(0x20002);  // the server's next step
    EXPECT_TRUE(w->IsClickable());
}

TEST_F(QuestProgressWindows, TheCompleteButtonSendsOnlyWhenTheRequestsAreMet) {
    const struct {
        uint16_t current;
        bool met;
    } cases[] = {{4, false}, {12, true}};
    for (const auto& c : cases) {
        Quest(0x30001, 0, 2, false);
        questtest::RecordMessage m(0x30001, 1, 0, 0);
        // Ten are required. With 4 the button stays locked, and with 12 the request is met, as
        // having more than enough counts too.
        m.Request(0, 1, 7, 10, c.current);
        ASSERT_TRUE(g_QuestMng.SetQuestRequestReward(m.b.data(), m.b.size()));
        g_QuestMng.SetCurrentQuest(0x30001);
        CNewUIQuestProgress* w = Window(69);
        ASSERT_EQ(w->GetMode(), CNewUIQuestProgress::MODE_CONTENTS);
        EXPECT_EQ(w->AreRequestsMet(), c.met) << c.current;
        EXPECT_EQ(w->GetCompleteButton().IsLocked(), !c.met) << c.current;
        // Clicked in both cases, so the locked button is shown to send nothing and not merely to
        // look locked.
        Click(w, w->GetCompleteButton());
        if (c.met) { EXPECT_EQ(Next(8), (Frame{0xC1, 0x08, 0xF6, 0x0D, 0x01, 0x00, 0x03, 0x00})) << c.current; }
        EXPECT_TRUE(wire.Quiet()) << c.current;
        CNewUISystem::GetInstance()->HideAll();
        EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << c.current;
        g_QuestMng.Clear();
    }
}

TEST_F(QuestProgressWindows, ClosingTheOtherWindowTakesItsQuestOffTheListClosingTheNpcsDoesNot) {
    const struct {
        uint8_t kind;
        int id;
        bool kept;
    } cases[] = {{0, 69, true}, {1, 70, false}};
    for (const auto& c : cases) {
        const uint32_t quest = 0x40003;
        Quest(quest, c.kind, 2, false);
        // The list holds this quest alone, so whether it is empty afterwards tells whether closing
        // took the quest off.
        g_QuestMng.SetNpcQuestList(&quest, 1);
        g_QuestMng.SetCurrentQuest(quest);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(c.id));
        CNewUISystem::GetInstance()->Hide(c.id);
        // Both windows forget their quest on closing; the difference between them lies only in the
        // list.
        EXPECT_EQ(Window(c.id)->GetQuest(), 0u) << c.id;
        EXPECT_EQ(!g_QuestMng.IsQuestListEmpty(), c.kept) << c.id;
        EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << c.id;
        g_QuestMng.Clear();
    }
}

}  // namespace
