// The letter windows: the letter request byte for byte (photo pose, line breaks, cuts on character
// boundaries, the filtered word), the missing-field notices, closing with content, and the reading
// window's lines and steps between letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "fakes/app/ui_classic_calls.h"
#include "fakes/fake_calls.h"
#include "net/request_wire.h"
#include "platform/edit_field.h"
#include "support/scoped_texts.h"
#include "support/text_recorder.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_pages.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/question_windows.h"

namespace {

// Checks the two plain conversions, line breaks and the photo byte, on their own, then drives the
// letter windows through a shared fixture. A test opens a window in the friend window's manager,
// fills its fields and clicks a button by posting a message that the window's Update handles. What
// goes out is read back from the request wire, and what the user is told is found as a question
// window in the same manager. A close takes effect only in the manager's own Update, so tests call
// that before asking whether a window still exists.
TEST(LetterText, LineBreaksBecomeNewLinesAndAnEmptyLineHoldsABlank) {
    struct Case {
        std::string typed, sent;
    } cases[] = {{"one", "one"},
                 {"a\r\nb", "a\nb"},
                 {"a\r\n\r\nb", "a\n \nb"},
                 {"a\r\n\r\n\r\nb", "a\n \n \nb"},
                 {"end\r\n", "end\n"},
                 {std::string(1200, 'x'), std::string(1000, 'x')}};
    for (const Case& c : cases) EXPECT_EQ(LetterLineBreaks(c.typed), c.sent) << c.typed.substr(0, 20);
}

// The byte holds the zoom in its top two bits and the turn in the lower six. Zoom counts tenths
// above 0.8 and the turn counts whole steps of 6 degrees: 1.1 and 90 give 3 * 64 + 15 = 207. At
// 383 degrees the step is still 63; at 384 it would be 64, which wraps to 0 and leaves the zoom
// bits untouched.
TEST(LetterText, ThePhotoDirectionCarriesZoomAndTurnSteps) {
    struct Case {
        float zoom, angle;
        uint8_t byte;
    } cases[] = {{1.1f, 90, 207}, {0.8f, 0, 0}, {0.9f, 6, 65}, {1.0f, 383, 128 + 63}, {1.0f, 384, 128}};
    for (const Case& c : cases) EXPECT_EQ(PhotoDirectionByte(c.zoom, c.angle), c.byte) << c.zoom << " " << c.angle;
}

class LetterWindowsTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        // Each notice text becomes "t" and its number, which is how Notices() tells one question
        // window from another. A test that counts a further notice must add its number here.
        for (int n : {570, 1006, 1007, 1008, 1009, 1017}) m_Texts.Set(n, "t" + std::to_string(n));
        m_Texts.Set(1071, "write %d");
        m_Texts.Set(1016, "Re: %s");
        m_pMgr = FriendWindow().GetWindowMgr();
        // The manager and the letter list outlive a single test, so both are emptied before the
        // test as well as after it.
        m_pMgr->Reset();
        GetLetterList()->RemoveAll();
        m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
        ASSERT_TRUE(m_Wire.Open(172));
    }
    // The windows are closed while g_pHero still points to the fixture's hero; the saved pointer
    // must be back before m_Hero is destroyed with the fixture.
    void TearDown() override {
        m_pMgr->Reset();
        GetLetterList()->RemoveAll();
        GetFriendMenu()->Reset();
        g_pHero = m_pSavedHero;
        m_Texts.Restore();
        ClassicTest::TearDown();
    }
    // The cast gives null for a window of another type, so callers assert the result before using
    // it.
    CUILetterWriteWindow* Writer(const char* to, const char* subject) {
        const int id = OpenLetterWriteWindow(to, subject);
        return dynamic_cast<CUILetterWriteWindow*>(m_pMgr->GetWindow(id));
    }
    // Posting only queues the click; the window's Update acts on it. In the writing window button
    // 1 sends and 2 closes; in the reading window 2 deletes, 5 steps to the next letter and 6 to
    // the one before.
    static void Click(CUIBaseWindow* w, int button) {
        w->PostUIMessage(UI_MSG_BUTTON_CLICK, button, nullptr);
        w->Update(1);
    }
    // The letter request as the server reads it: the C4 frame (three head bytes, 11 for each 8-byte
    // block of the body with its serial) deciphered.
    std::vector<uint8_t> NextLetter(size_t plainSize) { return m_Wire.Next(3 + (plainSize - 2 + 7) / 8 * 11); }
    int Notices(int text) const {
        int n = 0;
        for (int id : m_pMgr->GetZOrder())
            if (auto* q = dynamic_cast<CUIQuestionWindow*>(m_pMgr->GetWindow(id)))
                n += std::string(q->GetLine(0)) == "t" + std::to_string(text);
        return n;
    }

    test_support::ScopedTexts m_Texts;
    CUIWindowMgr* m_pMgr = nullptr;
    CHARACTER m_Hero;
    CHARACTER* m_pSavedHero = nullptr;
    nettest::RequestWire m_Wire;
};

TEST_F(LetterWindowsTest, TheLetterRequestCarriesTheWindowTheNamesThePoseAndTheText) {
    CUILetterWriteWindow* w = Writer("ann", "Hi");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetWidth(), 370);
    w->GetTextBox().SetText("a\r\n\r\nb");
    w->GetPhoto().SetZoom(1.1f);
    w->GetPhoto().SetAngle(90);
    w->GetPhoto().SetAction(131);
    Click(w, 1);
    // The fixed part is 82 bytes: 3 of head, 1 code, 4 of window id, 10 of recipient, 60 of
    // subject, 1 each for photo direction and pose, and 2 of text length. The text follows without
    // a closing zero; "a\n \nb" is 5 bytes.
    const size_t plain = 82 + 5;
    const std::vector<uint8_t> frame = NextLetter(plain);
    ASSERT_EQ(frame.size(), plain);
    EXPECT_EQ(frame[0], 0xC2);
    // The frame's length is high byte first, unlike the window id and the text length further on,
    // which are low byte first.
    EXPECT_EQ((frame[1] << 8) | frame[2], static_cast<int>(plain));
    EXPECT_EQ(frame[3], 0xC5);
    const uint32_t id = frame[4] | (frame[5] << 8) | (frame[6] << 16) | (static_cast<uint32_t>(frame[7]) << 24);
    EXPECT_EQ(static_cast<int>(id), w->GetControlId());
    // The explicit length makes the comparison cover the zero padding too, not just the name.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&frame[8]), 10), std::string("ann\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&frame[18]), 60), std::string("Hi") + std::string(58, '\0'));
    EXPECT_EQ(frame[78], 207);
    // The pose travels as its distance from 120, so 131 is sent as 11.
    EXPECT_EQ(frame[79], 131 - 120);
    EXPECT_EQ(frame[80] | (frame[81] << 8), 5);
    EXPECT_EQ(std::string(frame.begin() + 82, frame.end()), "a\n \nb");
    EXPECT_TRUE(w->IsSending());
    Click(w, 1);  // a second press before the answer
    EXPECT_TRUE(m_Wire.Quiet());
    // A window that is sending ignores further presses until this is called, so each later send in
    // these tests needs it first.
    w->ClearSending();
    Click(w, 1);
    EXPECT_EQ(NextLetter(plain).size(), plain);
}

TEST_F(LetterWindowsTest, SubjectAndTextAreCutOnWholeCharactersAndAFilteredWordSendsText570) {
    CUILetterWriteWindow* w = Writer("ann", nullptr);
    ASSERT_NE(w, nullptr);
    // "a" and 29 Hangul syllables: 88 bytes as UTF-8, of which whole characters fill 58.
    std::string subject = "a";
    // The two bytes are one syllable, U+AC00, in the Korean code page; the request carries it as
    // the three UTF-8 bytes EA B0 80.
    for (int i = 0; i < 29; ++i) subject += "\xB0\xA1";
    w->GetSubjectBox().SetText(subject.c_str());
    w->GetTextBox().SetText("body");
    Click(w, 1);
    std::vector<uint8_t> frame = NextLetter(82 + 4);
    ASSERT_EQ(frame.size(), 86u);
    std::string sent(reinterpret_cast<const char*>(&frame[18]), 60);
    // The first zero stands where the cut text ends: 1 + 19 * 3 = 58. A twentieth syllable would
    // need 61 bytes and the field has 60.
    EXPECT_EQ(sent.find('\0'), 58u);
    EXPECT_EQ(sent.substr(0, 4), "a\xEA\xB0\x80");
    EXPECT_EQ(sent.substr(55, 3), "\xEA\xB0\x80");
    // 400 of them typed in the text: 1200 bytes, of which whole characters fill 999.
    w->ClearSending();
    // Written straight into the edit field as UTF-16. The limit is 1000 bytes, so 333 syllables go
    // out and the 334th, which would end at 1002, is dropped whole.
    platform::SetEditFieldText(w->GetTextBox().GetHandle(), std::u16string(400, u'\uAC00'));
    Click(w, 1);
    frame = NextLetter(82 + 999);
    ASSERT_EQ(frame.size(), 82u + 999u);
    EXPECT_EQ(frame[80] | (frame[81] << 8), 999);
    EXPECT_EQ(std::string(frame.end() - 3, frame.end()), "\xEA\xB0\x80");
    fakes::g_FilteredChatWord = "bad";
    w->ClearSending();
    w->GetTextBox().SetText("a bad word");
    Click(w, 1);
    // The filter replaces the whole text, not just the word, so the four bytes of "t570" are all
    // that is sent.
    frame = NextLetter(82 + 4);
    ASSERT_EQ(frame.size(), 86u);
    EXPECT_EQ(std::string(frame.begin() + 82, frame.end()), "t570");
}

TEST_F(LetterWindowsTest, AMissingFieldOpensItsNoticeAndLeadsTheFocusBack) {
    struct Case {
        const char *to, *subject, *text;
        // The focus numbers are 0 for the recipient, 1 for the subject and 2 for the text. Each
        // case leaves exactly one field empty, so only that field can cause the notice.
        int notice, focus;
    } cases[] = {{"", "s", "t", 1006, 0}, {"ann", "", "t", 1007, 1}, {"ann", "s", "", 1008, 2}};
    for (const Case& c : cases) {
        // Drops the previous case's window and notice, so that the count below belongs to this
        // case alone.
        m_pMgr->Reset();
        CUILetterWriteWindow* w = Writer(nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        w->GetRecipientBox().SetText(c.to);
        w->GetSubjectBox().SetText(c.subject);
        w->GetTextBox().SetText(c.text);
        Click(w, 1);
        EXPECT_EQ(Notices(c.notice), 1) << c.notice;
        EXPECT_EQ(w->GetPendingFocus(), c.focus);
        EXPECT_FALSE(w->IsSending());
    }
    EXPECT_TRUE(m_Wire.Quiet());
}

TEST_F(LetterWindowsTest, ClosingAnEmptyLetterIsAtOnceAndOneWithContentAsksFirst) {
    CUILetterWriteWindow* empty = Writer("ann", nullptr);
    ASSERT_NE(empty, nullptr);
    // A recipient alone does not count as content; the subject given to the second window does.
    EXPECT_TRUE(empty->CanClose());
    CUILetterWriteWindow* full = Writer("ann", "Re: x");
    ASSERT_NE(full, nullptr);
    Click(full, 2);
    m_pMgr->Update();
    EXPECT_TRUE(m_pMgr->IsWindow(full->GetControlId()));
    EXPECT_EQ(Notices(1009), 1);
    // The answer travels in the pointer argument, where 1 means yes.
    full->PostUIMessage(UI_MSG_YES_NO_ANSWER, 0, reinterpret_cast<void*>(1));
    full->Update(1);
    // The id is read before the manager's Update, because the window is removed there and must not
    // be touched afterwards.
    const int id = full->GetControlId();
    m_pMgr->Update();
    EXPECT_FALSE(m_pMgr->IsWindow(id));
}

// Both labels are drawn whole, right-aligned in one width, and the input boxes begin right of them,
// whichever label is the wider.
TEST_F(LetterWindowsTest, TheLabelsStandWholeLeftOfTheirBoxes) {
    // Each label is the wider one once, so a column sized from just one of them would fail a case.
    const struct Case {
        const char *to, *subject;
    } cases[] = {{"To", "Subject"}, {"Recipient", "Re"}};
    for (const Case& c : cases) {
        m_Texts.Set(1000, c.to);
        m_Texts.Set(1005, c.subject);
        m_pMgr->Reset();
        CUILetterWriteWindow* w = Writer(nullptr, nullptr);
        ASSERT_NE(w, nullptr) << c.to;
        w->RefreshLayout();
        // The widths must be measured in this font and before the recorder is installed.
        CUIRenderText::GetInstance()->SetFont(g_hFontNormal);
        const int widths[2] = {MeasureTextWidth(c.to), MeasureTextWidth(c.subject)};
        ASSERT_GT(widths[0], 0);
        textrec::Install();
        w->Render();
        const char* labels[2] = {c.to, c.subject};
        CUITextInputBox* boxes[2] = {&w->GetRecipientBox(), &w->GetSubjectBox()};
        for (int i = 0; i < 2; ++i) {
            const textrec::Text* drawn = nullptr;
            for (const textrec::Text& t : textrec::Texts())
                if (t.text == labels[i]) drawn = &t;
            ASSERT_NE(drawn, nullptr) << labels[i];
            EXPECT_EQ(drawn->alignment, 4) << labels[i];
            EXPECT_GE(drawn->boxWidth, widths[i]) << labels[i];  // not cut to the other's width
            EXPECT_EQ(drawn->x, w->GetClientX(3)) << labels[i];
            EXPECT_GT(boxes[i]->GetX(), drawn->x + drawn->boxWidth) << labels[i];
            EXPECT_LE(std::abs(boxes[i]->GetY() - drawn->y), 1) << labels[i];  // on the label's row
        }
        // Sets the text renderer up again after the recorder, so that the next case can measure
        // its labels.
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    }
}

TEST_F(LetterWindowsTest, TheReadingWindowDropsEmptyLinesAndStepsBetweenLetters) {
    for (int i : {1, 2, 3}) GetLetterList()->AddLetter(i, "ann", "s", "2026-01-02", "10:11:12", 1);
    const int id = m_pMgr->AddWindow(WINDOW_TYPE_LETTER_READ, 100, 100, "letter", 0, 0);
    auto* reader = dynamic_cast<CUILetterReadWindow*>(m_pMgr->GetWindow(id));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(std::make_pair(reader->GetWidth(), reader->GetHeight()), std::make_pair(370, 182));
    // Registers this window as the one showing letter 3; closing it must clear that entry, which
    // is checked below.
    m_pMgr->ReserveLetterWindow(3);
    m_pMgr->SetLetterWindow(3, id);
    reader->SetLetter(GetLetterList()->GetLetter(3), "one\n\n\ntwo\n");
    ASSERT_EQ(reader->GetTextList().GetRowCount(), 2);
    // Forward from the last letter: the window stays.
    Click(reader, 5);
    m_pMgr->Update();
    EXPECT_TRUE(m_pMgr->IsWindow(id));
    EXPECT_TRUE(m_Wire.Quiet());
    // Backward to a letter read before: shown from its kept text, at this window's place.
    uint8_t kept[LETTER_TEXT_MESSAGE_SIZE] = {0xC2, 0, 40, 0xC7, 2, 0};
    GetLetterList()->CacheLetterText(2, kept, sizeof kept);
    reader->SetPosition(33, 44);
    Click(reader, 6);
    EXPECT_TRUE(m_Wire.Quiet());
    // The kept bytes go through the same receiving function as a fresh answer, and no request is
    // sent.
    EXPECT_EQ(fakes::Calls().back(), "ReceiveLetterText 2");
    EXPECT_EQ(std::make_pair(g_iNextLetterWindowX, g_iNextLetterWindowY), std::make_pair(33, 44));
    m_pMgr->Update();
    EXPECT_FALSE(m_pMgr->IsWindow(id));
    EXPECT_EQ(m_pMgr->GetLetterWindow(3), 0);
    // These globals outlast the window, so the place left for the next letter is cleared by hand.
    g_iNextLetterWindowX = g_iNextLetterWindowY = -1;
    // Backward again from letter 2 to 1, which is neither shown nor kept: the server is asked.
    const int second = m_pMgr->AddWindow(WINDOW_TYPE_LETTER_READ, 100, 100, "letter", 0, 0);
    auto* again = dynamic_cast<CUILetterReadWindow*>(m_pMgr->GetWindow(second));
    ASSERT_NE(again, nullptr);
    again->SetLetter(GetLetterList()->GetLetter(2), "x");
    Click(again, 6);
    // The last two bytes are the index asked for, 1, low byte first.
    EXPECT_EQ(m_Wire.Next(6), std::vector<uint8_t>({0xC1, 6, 0xC7, 0, 1, 0}));
    g_iNextLetterWindowX = g_iNextLetterWindowY = -1;
}

TEST_F(LetterWindowsTest, DeletingFromTheReadingWindowAsksAndSendsItsIndex) {
    // An index with two different bytes shows their order in the request: 0x0102 must go out as 2,
    // 1.
    GetLetterList()->AddLetter(0x0102, "ann", "s", "2026-01-02", "10:11:12", 1);
    const int id = m_pMgr->AddWindow(WINDOW_TYPE_LETTER_READ, 100, 100, "letter", 0, 0);
    auto* reader = dynamic_cast<CUILetterReadWindow*>(m_pMgr->GetWindow(id));
    ASSERT_NE(reader, nullptr);
    reader->SetLetter(GetLetterList()->GetLetter(0x0102), "x");
    Click(reader, 2);
    EXPECT_EQ(Notices(1017), 1);
    Click(reader, 3);  // refused while the question stands
    m_pMgr->Update();
    EXPECT_TRUE(m_pMgr->IsWindow(id));
    reader->PostUIMessage(UI_MSG_YES_NO_ANSWER, 0, reinterpret_cast<void*>(1));
    reader->Update(1);
    EXPECT_EQ(m_Wire.Next(6), std::vector<uint8_t>({0xC1, 6, 0xC8, 0, 2, 1}));
    // The window closes once the request is out, without waiting for an answer.
    m_pMgr->Update();
    EXPECT_FALSE(m_pMgr->IsWindow(id));
}

}  // namespace
