// The NPC dialogue: text pages and when its answers show, answer pages, what each answer result does on
// the wire, the NPC's quest list, the close paths and the Sworn points panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/quest_manager.h"
#include "data/quest_records.h"
#include "ui/windows/hud_fixture.h"
#include "net/request_wire.h"
#include "support/gl_recorder.h"
#include "ui/windows/npcs/npc_dialogue.h"

namespace {

using framework_test::RecordedQuads;
using framework_test::TextureName;
using questtest::DialogueAnswer;
using questtest::DialogueRecord;
using questtest::WordsRecord;
using Frame = std::vector<uint8_t>;

constexpr int VK_LBUTTON = 1;
constexpr int VK_ESCAPE = 27;
// Must differ from 543 and 544, the two NPCs at which the Sworn points are kept.
constexpr int kNpc = 300;

// n short paragraphs: one wrapped row each.
std::string Paragraphs(int n) {
    // The separator goes only between paragraphs: n = 3 gives "r0;r1;r2", with no empty paragraph
    // at either end.
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? ";r" : "r") + std::to_string(i);
    return text;
}

// Tests load words and dialogue records into g_QuestMng, open the window, click by setting the
// mouse state and calling the window's update directly, then read what was sent from the wire.
class NpcDialogue : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be looked for here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(241));
    }
    void TearDown() override {
        // The window is hidden while its records still exist and the wire, a member, is still
        // alive; hiding an open dialogue sends a request.
        CNewUISystem::GetInstance()->HideAll();
        g_QuestMng.Clear();
        hud_test::HudTest::TearDown();
    }
    // Gives null when the window has not been made or is of another type. The overload with
    // parameters below loads a record instead.
    static CNewUINPCDialogue* Dialogue() {
        return dynamic_cast<CNewUINPCDialogue*>(CNewUISystem::GetInstance()->GetNewUIWindow(INTERFACE_NPC_DIALOGUE));
    }
    static void Words(uint32_t number, const std::string& text) {
        const fixture::Bytes b = WordsRecord(number, text);
        g_QuestMng.LoadQuestWords(b.data(), b.size());
    }
    static void Dialogue(int step, const std::string& text, std::initializer_list<DialogueAnswer> answers) {
        // The text of step n has words number 1000 + n. Step 7 would therefore share number 1007
        // with the "Back" words of the quest list tests.
        Words(1000 + static_cast<uint32_t>(step), text);
        const fixture::Bytes b = DialogueRecord(kNpc, step, 1000 + static_cast<uint32_t>(step), answers);
        g_QuestMng.LoadNpcDialogues(b.data(), b.size());
    }
    static void Open(int npc = kNpc) {
        // Show takes no NPC, so the current one must be set before the window opens.
        g_QuestMng.SetCurrentNpc(npc);
        CNewUISystem::GetInstance()->Show(INTERFACE_NPC_DIALOGUE);
    }
    // A left click released over the point in this tick.
    static void ClickAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        CKeyStateTable& t = CKeyStateTable::GetInstance();
        // Old key states are dropped first; the step down and the step up then leave the button as
        // just released. Nothing reacts until UpdateMouseEvent runs.
        t.Clear();
        t.StepKey(VK_LBUTTON, true);
        t.StepKey(VK_LBUTTON, false);
    }
    static void Click(VORN3B::CNewUIButton& b) {
        ClickAt(b.GetX() + 2, b.GetY() + 2);
        Dialogue()->UpdateMouseEvent();
    }
    // Answers count from 1 here and in AnswerTop, but from 0 in GetAnswerRowCount. The answer must
    // be on the page now showing.
    static void ClickAnswer(int answer) {
        ClickAt(Dialogue()->GetX() + 20, Dialogue()->AnswerTop(answer) + 2);
        Dialogue()->UpdateMouseEvent();
    }
    Frame Next(size_t size) { return wire.Next(size, 500); }

    nettest::RequestWire wire;
};

TEST_F(NpcDialogue, AShortTextShowsItsAnswersAtOnceALongerOneAfterPaging) {
    const struct {
        int rows;
        int lastPage;
        bool readAtOnce;
    } cases[] = {{1, 0, true}, {7, 0, true}, {8, 1, false}, {14, 1, false}, {15, 2, false}};
    for (const auto& c : cases) {
        Dialogue(0, Paragraphs(c.rows), {{2000, 5}});
        Words(2000, "Yes");
        Open();
        CNewUINPCDialogue* d = Dialogue();
        EXPECT_EQ(d->GetLastTextPage(), c.lastPage) << c.rows;
        EXPECT_EQ(d->IsTextRead(), c.readAtOnce) << c.rows;
        EXPECT_EQ(d->GetTextNextButton().IsLocked(), c.readAtOnce) << c.rows;
        EXPECT_TRUE(d->GetTextPrevButton().IsLocked()) << c.rows;
        EXPECT_STREQ(d->GetTextRow(0), " r0") << c.rows;
        CNewUISystem::GetInstance()->Hide(INTERFACE_NPC_DIALOGUE);
        // Hiding sends this request; it is read in each round so that the next round does not find
        // it on the wire.
        EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << c.rows;
        g_QuestMng.Clear();
    }
}

TEST_F(NpcDialogue, PagingMovesOnePageAClickAndLocksAtTheEnds) {
    Dialogue(0, Paragraphs(15), {{2000, 5}});
    Words(2000, "Yes");
    Open();
    CNewUINPCDialogue* d = Dialogue();
    // Fifteen rows make pages 0 to 2. The text counts as read once page 2 has been reached and
    // stays read on the way back to page 0.
    const struct {
        bool next;
        int page;
        bool read, nextLocked, prevLocked;
    } steps[] = {{true, 1, false, false, false},
                 {true, 2, true, true, false},
                 {false, 1, true, false, false},
                 {false, 0, true, false, true}};
    for (const auto& s : steps) {
        Click(s.next ? d->GetTextNextButton() : d->GetTextPrevButton());
        ReleaseKeys();
        EXPECT_EQ(d->GetTextPage(), s.page);
        EXPECT_EQ(d->IsTextRead(), s.read) << s.page;
        EXPECT_EQ(d->GetTextNextButton().IsLocked(), s.nextLocked) << s.page;
        EXPECT_EQ(d->GetTextPrevButton().IsLocked(), s.prevLocked) << s.page;
    }
}

// Five answers take ten rows and the sixth would need rows 11 and 12. The quest list test fits
// eleven single rows on a page, so the sixth answer moves over whole rather than being split.
TEST_F(NpcDialogue, AnswersOfTwoRowsFillAPageFiveAtATime) {
    Dialogue(0, "Hello", {{2001, 1}, {2002, 1}, {2003, 1}, {2004, 1}, {2005, 1}, {2006, 1}});
    for (uint32_t w = 2001; w <= 2006; ++w) Words(w, "first;second");
    Open();
    CNewUINPCDialogue* d = Dialogue();
    EXPECT_EQ(d->GetAnswerCount(), 6);
    EXPECT_EQ(d->GetAnswerRowCount(0), 2);
    EXPECT_STREQ(d->GetAnswerRow(0), "1. first");
    // Rows are indexed across all answers, so index 1 is the second row of the first answer; only
    // an answer's first row carries its number.
    EXPECT_STREQ(d->GetAnswerRow(1), "second");
    EXPECT_EQ(d->GetLastAnswerPage(), 1);
    EXPECT_EQ(d->GetPageAnswerCount(0), 5);
    EXPECT_EQ(d->GetPageAnswerCount(1), 1);
    EXPECT_FALSE(d->GetAnswerNextButton().IsLocked());
    Click(d->GetAnswerNextButton());
    EXPECT_EQ(d->GetAnswerPage(), 1);
    EXPECT_TRUE(d->GetAnswerNextButton().IsLocked());
    EXPECT_FALSE(d->GetAnswerPrevButton().IsLocked());
    // The page's one answer stands at the top of the answer area.
    EXPECT_EQ(d->AnswerTop(6), d->GetY() + 203);
}

TEST_F(NpcDialogue, EachAnswerResultSendsItsRequestOrMovesToItsDialogue) {
    // Results 5 and 908 send nothing and change the dialogue; the others send a request and stay
    // at dialogue 0, except 902, which also closes the window.
    const struct {
        int result;
        Frame sent;
        int dialogue;  // after the choice; -1: the window closed
    } cases[] = {
        {5, {}, 5},
        {901, {0xC1, 0x04, 0xF6, 0x30}, 0},
        {902, {0xC1, 0x04, 0xF6, 0x31}, -1},
        {903, {0xC1, 0x05, 0xF8, 0x01, 0x01}, 0},
        {904, {0xC1, 0x05, 0xF8, 0x01, 0x02}, 0},
        {905, {0xC1, 0x04, 0xF8, 0x03}, 0},
        {906, {0xC1, 0x05, 0xF8, 0x09, 0x01}, 0},
        {907, {0xC1, 0x05, 0xF8, 0x09, 0x02}, 0},
        {908, {}, 999},
    };
    for (const auto& c : cases) {
        Dialogue(0, "Hello", {{2000, c.result}});
        Words(2000, "Go");
        Open();
        ClickAnswer(1);
        ReleaseKeys();
        if (!c.sent.empty()) { EXPECT_EQ(Next(c.sent.size()), c.sent) << c.result; }
        CNewUISystem* ui = CNewUISystem::GetInstance();
        if (c.dialogue < 0) {
            EXPECT_FALSE(ui->IsVisible(INTERFACE_NPC_DIALOGUE)) << c.result;
        } else {
            EXPECT_EQ(Dialogue()->GetDialogueNumber(), c.dialogue) << c.result;
            ui->Hide(INTERFACE_NPC_DIALOGUE);
        }
        // The same request goes out whether the answer closed the window or Hide did. The quiet
        // wire after it shows that no result sent anything more.
        EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << c.result;
        EXPECT_TRUE(wire.Quiet()) << c.result;
        g_QuestMng.Clear();
    }
}

TEST_F(NpcDialogue, AChosenAnswerIsNotChosenAgainUntilTheNextDialogue) {
    // Result 901 keeps the window open at the same dialogue, so a second click on the same answer
    // is possible at all.
    Dialogue(0, "Hello", {{2000, 901}});
    Words(2000, "Go");
    Open();
    ClickAnswer(1);
    ReleaseKeys();
    EXPECT_EQ(Next(4), (Frame{0xC1, 0x04, 0xF6, 0x30}));
    EXPECT_FALSE(Dialogue()->AreAnswersEnabled());
    ClickAnswer(1);
    ReleaseKeys();
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(NpcDialogue, AnEmptyQuestListOffersOnlyTheWayBack) {
    Dialogue(0, "Hello", {{2000, 5}});
    Words(2000, "Yes");
    Words(1501, "Quests");
    Words(1502, "None");
    Words(1007, "Back");
    Open();
    // With no quests, words 1502 become the text, and the dialogue's own answer gives way to the
    // single way back, which returns to dialogue 0 without a request.
    Dialogue()->SetQuestList(nullptr, 0);
    EXPECT_TRUE(Dialogue()->IsQuestListMode());
    EXPECT_STREQ(Dialogue()->GetTextRow(0), " None");
    EXPECT_EQ(Dialogue()->GetAnswerCount(), 1);
    EXPECT_STREQ(Dialogue()->GetAnswerRow(0), "1. Back");
    ClickAnswer(1);
    ReleaseKeys();
    EXPECT_FALSE(Dialogue()->IsQuestListMode());
    EXPECT_EQ(Dialogue()->GetDialogueNumber(), 0);
    EXPECT_STREQ(Dialogue()->GetTextRow(0), " Hello");
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(NpcDialogue, AQuestListKeepsTwentyQuestsAndAChoiceNamesTheQuestAndItsNumber) {
    Dialogue(0, "Hello", {});
    Words(1501, "Quests");
    Words(1007, "Back");
    std::vector<uint32_t> quests;
    for (int i = 0; i < 25; ++i) {
        // The upper half counts from 1 and the lower half is 1, so the third quest (i = 2) is
        // 0x00030001.
        const uint32_t quest = 0x10000u * static_cast<uint32_t>(i + 1) + 1;
        quests.push_back(quest);
        // The last argument names the words that give the quest its title in the list.
        const fixture::Bytes p = questtest::ProgressRecord(quest, 0, 0, 0, 3000 + static_cast<uint32_t>(i));
        g_QuestMng.LoadQuestProgress(p.data(), p.size());
        Words(3000 + static_cast<uint32_t>(i), "Q" + std::to_string(i));
    }
    Open();
    Dialogue()->SetQuestList(quests.data(), static_cast<int>(quests.size()));
    // Twenty quests and the way back; the last five of the 25 are dropped. The 21 rows split into
    // pages of 11 and 10.
    EXPECT_EQ(Dialogue()->GetAnswerCount(), 21);
    EXPECT_STREQ(Dialogue()->GetAnswerRow(2), "3. [Q]Q2");
    EXPECT_STREQ(Dialogue()->GetAnswerRow(20), "21. Back");
    EXPECT_EQ(Dialogue()->GetPageAnswerCount(0), 11);
    EXPECT_EQ(Dialogue()->GetPageAnswerCount(1), 10);
    ClickAnswer(3);
    ReleaseKeys();
    // The quest 0x00030001 goes out lowest byte first as 01 00 03 00, followed by the answer
    // number 3.
    EXPECT_EQ(Next(9), (Frame{0xC1, 0x09, 0xF6, 0x0A, 0x01, 0x00, 0x03, 0x00, 0x03}));
}

TEST_F(NpcDialogue, EscapeTheCloseBoxAndTheCloseButtonEndTheTalk) {
    Dialogue(0, "Hello", {});
    for (int way = 0; way < 3; ++way) {
        Open();
        CNewUINPCDialogue* d = Dialogue();
        if (way == 0) {
            PressKeys({VK_ESCAPE});
            EXPECT_FALSE(d->UpdateKeyEvent());
        } else if (way == 1) {
            // The close box is hit through the pressed flag, not through a released key as the
            // buttons are. The flag is cleared again so that the next way does not start with it
            // set.
            g_iMouseX = d->GetX() + 172;
            g_iMouseY = d->GetY() + 10;
            g_bMouseLeftPressed = true;
            d->UpdateMouseEvent();
            g_bMouseLeftPressed = false;
        } else {
            Click(d->GetCloseButton());
        }
        ReleaseKeys();
        EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(INTERFACE_NPC_DIALOGUE)) << way;
        EXPECT_EQ(Next(3), (Frame{0xC1, 0x03, 0x31})) << way;
    }
}

TEST_F(NpcDialogue, TheSwornPointsShowOnlyAtTheNpcOfTheHerosFaction) {
    const struct {
        int npc;
        uint8_t faction;
        bool shown;
    } cases[] = {{543, 1, true}, {543, 2, false}, {544, 2, true}, {544, 0, false}, {kNpc, 1, false}};
    for (const auto& c : cases) {
        Open(c.npc);
        Dialogue()->SetSwornPoint(70);
        // The points are kept at both faction NPCs even when the hero's faction hides them. At
        // another NPC they read 0, although the round before left 70.
        EXPECT_EQ(Dialogue()->GetSwornPoint(), c.npc == kNpc ? 0 : 70) << c.npc;
        m_Hero->SwornFaction = c.faction;
        // Cleared just before Render, so that only quads of this drawing are searched for the
        // panel's texture.
        glrec::Clear();
        Dialogue()->Render();
        bool drawn = false;
        for (const auto& q : RecordedQuads()) drawn = drawn || q.texture == TextureName(31677);
        EXPECT_EQ(drawn, c.shown) << c.npc << " faction " << int(c.faction);
        CNewUISystem::GetInstance()->Hide(INTERFACE_NPC_DIALOGUE);
        ASSERT_EQ(Next(3).size(), 3u);
    }
}

}  // namespace
