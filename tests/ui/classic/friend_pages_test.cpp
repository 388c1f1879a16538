// The friend window's pages: the requests their buttons send, byte for byte, with their refusals, the
// kept letter text opened without a request, the refreshes keeping the selection, and the tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "fakes/fake_calls.h"
#include "net/request_wire.h"
#include "platform/edit_field.h"
#include "support/range_insert.h"
#include "support/scoped_texts.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/question_windows.h"

namespace {

std::vector<uint8_t> NameFrame(uint8_t opcode, const char* name) {
    std::vector<uint8_t> f = {0xC1, 13, opcode};
    char field[10] = {};
    std::memcpy(field, name, strnlen(name, sizeof field));
    VASK_RANGE_INSERT_BEGIN
    f.insert(f.end(), field, field + 10);
    VASK_RANGE_INSERT_END
    return f;
}

std::vector<uint8_t> LetterFrame(uint8_t opcode, int index) {
    return {0xC1, 6, opcode, 0, static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8)};
}

// The text renderer, counting how often its device context is asked for: once per text measured.
class MeasureCounter : public CUIRenderTextOriginal {
public:
    platform::TextDC* GetFontDC() const override {
        ++measures;
        return CUIRenderTextOriginal::GetFontDC();
    }
    mutable int measures = 0;
};

class FriendPagesTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        m_pSavedHero = g_HeroAttributes;
        m_Hero = HeroAttributes{};
        m_Hero.level = 10;
        g_HeroAttributes = &m_Hero;
        for (int n : {1024, 1031, 1017, 1071}) m_Texts.Set(n, "t" + std::to_string(n));
        m_pMgr = FriendWindow().GetWindowMgr();
        m_pMgr->Reset();
        GetFriendList()->RemoveAll();
        GetLetterList()->RemoveAll();
        GetFriendMenu()->Reset();
        ASSERT_TRUE(m_Wire.Open(171));
    }
    void TearDown() override {
        m_pMgr->Reset();
        GetFriendList()->RemoveAll();
        GetLetterList()->RemoveAll();
        GetFriendMenu()->Reset();
        m_Texts.Restore();
        g_HeroAttributes = m_pSavedHero;
        ClassicTest::TearDown();
    }
    CUIFriendWindow* Open() {
        m_pMgr->ToggleFriendWindow(390, 259);
        m_pMgr->Update();
        return dynamic_cast<CUIFriendWindow*>(m_pMgr->GetFriendWindow());
    }
    // A message to a page, handled as its window's update hands it on.
    static void Post(CUIBaseWindow& page, int message, int param, void* data = nullptr) {
        page.PostUIMessage(message, param, data);
        page.Update(1);
    }
    static void Click(CUIBaseWindow& page, int button) { Post(page, UI_MSG_BUTTON_CLICK, button); }
    int Windows(int type) const {
        int n = 0;
        for (int id : m_pMgr->GetZOrder()) {
            CUIBaseWindow* w = m_pMgr->GetWindow(id);
            if (type == WINDOW_TYPE_LETTER_WRITE) n += dynamic_cast<CUILetterWriteWindow*>(w) != nullptr;
            else if (auto* q = dynamic_cast<CUIQuestionWindow*>(w)) n += q->GetKind() == (type == WINDOW_TYPE_NOTICE);
        }
        return n;
    }

    HeroAttributes m_Hero{};
    HeroAttributes* m_pSavedHero = nullptr;
    test_support::ScopedTexts m_Texts;
    CUIWindowMgr* m_pMgr = nullptr;
    nettest::RequestWire m_Wire;
};

TEST_F(FriendPagesTest, TheFriendPageAddsDeletesAndAsksForChatsByteForByte) {
    GetFriendList()->AddFriend("ann", 0, 3);
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    CUIFriendListTabWindow& page = window->GetFriendPage();
    ASSERT_EQ(page.GetListBox().GetRowCount(), 1);
    // The typed name comes back from the text input window as owned text.
    char* typed = static_cast<char*>(std::malloc(8));
    std::strcpy(typed, "bob");
    Post(page, UI_MSG_TEXT_ANSWER, 0, typed);
    EXPECT_EQ(m_Wire.Next(13), NameFrame(0xC1, "bob"));
    page.GetListBox().SetSelectLine(1);
    Click(page, 2);
    EXPECT_EQ(Windows(WINDOW_TYPE_QUESTION), 1);
    EXPECT_TRUE(m_Wire.Quiet());  // only the yes answer deletes
    Post(page, UI_MSG_YES_NO_ANSWER, 0, reinterpret_cast<void*>(1));
    EXPECT_EQ(m_Wire.Next(13), NameFrame(0xC3, "ann"));
    m_pMgr->RemoveWindow(g_iModalWindowId);
    Click(page, 3);
    EXPECT_EQ(m_Wire.Next(13), NameFrame(0xCA, "ann"));
    EXPECT_TRUE(GetFriendMenu()->IsPendingChat("ann"));
}

TEST_F(FriendPagesTest, TheChatButtonIsRefusedForFarPendingOrBlockedFriendsAndWhileAModalWindowStands) {
    struct Case {
        uint8_t server;
        bool pending, blocked, modal, sends;
    } cases[] = {{252, false, false, false, true},  {253, false, false, false, false}, {255, false, false, false, false},
                 {1, true, false, false, false},    {1, false, true, false, false},    {1, false, false, true, false}};
    for (const Case& c : cases) {
        m_pMgr->Reset();
        GetFriendMenu()->Reset();
        GetFriendList()->RemoveAll();
        GetFriendList()->AddFriend("cid", 0, c.server);
        CUIFriendWindow* window = Open();
        ASSERT_NE(window, nullptr);
        CUIFriendListTabWindow& page = window->GetFriendPage();
        page.GetListBox().SetSelectLine(1);
        if (c.pending) GetFriendMenu()->AddPendingChat("cid");
        m_pMgr->SetChatBlocked(c.blocked);
        if (c.modal) m_pMgr->AddWindow(WINDOW_TYPE_QUESTION, -1, -1, "sure?", 0, 0);
        Click(page, 3);
        if (c.sends) { EXPECT_EQ(m_Wire.Next(13), NameFrame(0xCA, "cid")) << int(c.server); }
        Click(page, 1);
        EXPECT_TRUE(m_Wire.Quiet()) << int(c.server) << c.pending << c.blocked << c.modal;
        if (c.modal) { EXPECT_EQ(m_pMgr->GetAddFriendWindowId(), 0); }
    }
}

TEST_F(FriendPagesTest, ReadingALetterAsksOnceUsesTheKeptTextAndBringsItsWindowForward) {
    GetLetterList()->AddLetter(7, "ann", "hello", "2026-01-02", "10:11:12", 0);
    GetLetterList()->AddLetter(9, "bob", "again", "2026-01-03", "10:11:12", 0);
    uint8_t kept[LETTER_TEXT_MESSAGE_SIZE] = {0xC2, 0, 40, 0xC7, 9, 0};
    GetLetterList()->CacheLetterText(9, kept, sizeof kept);
    const int shown = m_pMgr->AddWindow(0, 10, 10, "letter", 0, 1);
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    CUILetterBoxTabWindow& page = window->GetLetterPage();
    ASSERT_EQ(page.GetListBox().GetRowCount(), 2);
    page.SelectLine(GetLetterList()->GetLetterPosition(7));
    Click(page, 2);
    EXPECT_EQ(m_Wire.Next(6), LetterFrame(0xC7, 7));
    Click(page, 2);  // the answer has not come: nothing more
    EXPECT_TRUE(m_Wire.Quiet());
    // The kept text is handed to the letter-text handler without a request.
    page.SelectLine(GetLetterList()->GetLetterPosition(9));
    Click(page, 2);
    EXPECT_TRUE(m_Wire.Quiet());
    ASSERT_EQ(fakes::Count("ReceiveLetterText"), 1);
    EXPECT_EQ(fakes::Calls().back(), "ReceiveLetterText 9");
    // Once a window shows the letter, reading it again only activates that window.
    ASSERT_NE(m_pMgr->GetTopWindowId(), shown);
    m_pMgr->SetLetterWindow(9, shown);
    Click(page, 2);
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetTopWindowId(), shown);
    EXPECT_EQ(fakes::Count("ReceiveLetterText"), 1);
}

// A reply's subject is the whole subject behind text 1016, and the subject box keeps the whole
// characters it holds: UTF-8, the code page's double-byte characters and plain letters alike.
TEST_F(FriendPagesTest, AReplysSubjectKeepsWholeCharactersAndFitsItsBox) {
    m_Texts.Set(1016, "Re: %s");
    std::string utf8, codePage = "a";
    for (int i = 0; i < 12; ++i) utf8 += "\xEA\xB0\x80";  // 36 bytes
    for (int i = 0; i < 20; ++i) codePage += "\xB0\xA1";  // 41 bytes
    const struct Case {
        std::string subject;
        std::u16string box;
    } cases[] = {{utf8, u"Re: " + std::u16string(12, u'\uAC00')},
                 {codePage, u"Re: a" + std::u16string(20, u'\uAC00')},
                 {std::string(40, 'x'), u"Re: " + std::u16string(25, u'x')}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        m_pMgr->Reset();
        GetLetterList()->RemoveAll();
        GetLetterList()->AddLetter(5, "ann", c.subject.c_str(), "2026-01-02", "10:11:12", 1);
        CUIFriendWindow* window = Open();
        ASSERT_NE(window, nullptr) << i;
        CUILetterBoxTabWindow& page = window->GetLetterPage();
        page.SelectLine(GetLetterList()->GetLetterPosition(5));
        Click(page, 3);
        CUILetterWriteWindow* reply = nullptr;
        for (int id : m_pMgr->GetZOrder())
            if (auto* w = dynamic_cast<CUILetterWriteWindow*>(m_pMgr->GetWindow(id))) reply = w;
        ASSERT_NE(reply, nullptr) << i;
        EXPECT_TRUE(platform::GetEditFieldText(reply->GetSubjectBox().GetHandle()) == c.box) << i;
        EXPECT_TRUE(platform::GetEditFieldText(reply->GetRecipientBox().GetHandle()) == u"ann") << i;
    }
}

TEST_F(FriendPagesTest, DeletingLettersAsksFirstAndSendsOneRequestPerTickedLetter) {
    for (int i : {3, 4, 5, 6}) GetLetterList()->AddLetter(i, "ann", "s", "2026-01-02", "10:11:12", 0);
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    CUILetterBoxTabWindow& page = window->GetLetterPage();
    Click(page, 4);
    EXPECT_EQ(Windows(WINDOW_TYPE_NOTICE), 1);  // nothing ticked
    EXPECT_EQ(Windows(WINDOW_TYPE_QUESTION), 0);
    m_pMgr->Reset();
    window = Open();
    ASSERT_NE(window, nullptr);
    CUILetterBoxTabWindow& again = window->GetLetterPage();
    auto& rows = again.GetListBox().GetRowList();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i : {0u, 1u, 3u}) rows[i].Marked = 1;
    Click(again, 4);
    EXPECT_EQ(Windows(WINDOW_TYPE_QUESTION), 1);
    EXPECT_TRUE(m_Wire.Quiet());
    Post(again, UI_MSG_YES_NO_ANSWER, 0, reinterpret_cast<void*>(1));
    for (size_t i : {0u, 1u, 3u}) EXPECT_EQ(m_Wire.Next(6), LetterFrame(0xC8, rows[i].LetterIndex));
    EXPECT_TRUE(m_Wire.Quiet());
    m_pMgr->RemoveWindow(g_iModalWindowId);
    Click(again, 5);
    EXPECT_EQ(m_Wire.Next(3), std::vector<uint8_t>({0xC1, 3, 0xC9}));
}

// The friend window asks for the friend list when it opens only while the friend service is away.
TEST_F(FriendPagesTest, OpeningTheFriendWindowAsksForTheListOnlyWhileTheServiceIsAway) {
    for (int connected : {1, 0}) {
        m_pMgr->Reset();
        m_pMgr->SetServerConnected(connected);
        ASSERT_NE(Open(), nullptr) << connected;
        if (connected) EXPECT_TRUE(m_Wire.Quiet());
        else EXPECT_EQ(m_Wire.Next(3), std::vector<uint8_t>({0xC1, 3, 0xC0}));
    }
}

TEST_F(FriendPagesTest, TheChatBlockIsSentOnceAndClosesTheChatWindows) {
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const int room = m_pMgr->AddWindow(WINDOW_TYPE_CHAT_INVITED, 100, 100, "room", 0, 1);
    ASSERT_TRUE(GetFriendMenu()->HasChatWindows());
    window->PostUIMessage(UI_MSG_YES_NO_ANSWER, 0, reinterpret_cast<void*>(1));
    window->Update(1);
    EXPECT_EQ(m_Wire.Next(4), std::vector<uint8_t>({0xC1, 4, 0xC4, 0}));
    EXPECT_TRUE(m_pMgr->IsChatBlocked());
    m_pMgr->Update();
    EXPECT_FALSE(m_pMgr->IsWindow(room));
    window->PostUIMessage(UI_MSG_YES_NO_ANSWER, 0, reinterpret_cast<void*>(1));
    window->Update(1);
    EXPECT_TRUE(m_Wire.Quiet());
}

// The player blocks chats by the mark in the tab bar: a question first, the request on its yes.
TEST_F(FriendPagesTest, APressOnTheChatBlockMarkAsksAndItsYesBlocks) {
    m_Texts.Set(1035, "block chats");
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->Render();  // the mark is pressed where a frame drew it
    const CUIFriendWindow::ChatBlockMark mark = window->GetChatBlockMark();
    EXPECT_GT(mark.x, window->GetClientX(159));  // right of the tabs
    auto press = [&] {
        g_iMouseX = mark.x + 3;
        g_iMouseY = mark.y + 3;
        g_bMouseLeftHeld = true;
        window->UpdateMouseContents();
        EXPECT_FALSE(g_bMouseLeftHeld);
    };
    press();
    ASSERT_EQ(Windows(WINDOW_TYPE_QUESTION), 1);
    auto* question = dynamic_cast<CUIQuestionWindow*>(m_pMgr->GetWindow(g_iModalWindowId));
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->GetLine(0), "block chats");
    EXPECT_TRUE(m_Wire.Quiet());
    question->Answer(1);
    window->Update(1);
    EXPECT_EQ(m_Wire.Next(4), std::vector<uint8_t>({0xC1, 4, 0xC4, 0}));
    EXPECT_TRUE(m_pMgr->IsChatBlocked());
    m_pMgr->Update();
    press();  // once blocked, nothing more to ask
    EXPECT_EQ(Windows(WINDOW_TYPE_QUESTION), 0);
}

// The label is measured once a frame, by the drawing in the font it is drawn in; the mouse pass
// presses what that frame drew without measuring it again, and before any frame there is no mark.
TEST_F(FriendPagesTest, TheChatBlockLabelIsMeasuredOnceAFrame) {
    m_Texts.Set(1035, "block chats");
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* counter = new MeasureCounter();
    ASSERT_TRUE(counter->Create(nullptr));
    CUIRenderText::GetInstance()->Adopt(counter);
    g_iMouseX = window->GetClientX(0) + window->GetClientWidth() - 20;
    g_iMouseY = window->GetClientY(8);
    g_bMouseLeftHeld = true;
    window->UpdateMouseContents();  // nothing drawn yet: nothing to press, nothing measured
    EXPECT_EQ(counter->measures, 0);
    EXPECT_EQ(Windows(WINDOW_TYPE_QUESTION), 0);
    g_bMouseLeftHeld = false;
    window->Render();
    const int drawing = counter->measures;
    EXPECT_GT(drawing, 0);
    const CUIFriendWindow::ChatBlockMark mark = window->GetChatBlockMark();
    EXPECT_GT(mark.labelWidth, 0);
    for (int frame = 0; frame < 3; ++frame) {
        g_iMouseX = mark.x - 5;  // beside it
        const int before = counter->measures;
        window->UpdateMouseContents();
        EXPECT_EQ(counter->measures, before) << frame;
        window->Render();
        EXPECT_EQ(counter->measures, before + drawing) << frame;
    }
    g_iMouseX = mark.x + mark.labelWidth + 5;  // on the label, where the frame drew it
    g_iMouseY = mark.y + 3;
    g_bMouseLeftHeld = true;
    window->UpdateMouseContents();
    EXPECT_EQ(Windows(WINDOW_TYPE_QUESTION), 1);
}

// The window page: its button minimizes every other idle window; a double click on a row brings that
// window back on top, and a second one, with the window on top under the friend window, minimizes it.
TEST_F(FriendPagesTest, TheWindowPageMinimizesTheOthersAndADoubleClickRaisesOrMinimizesItsWindow) {
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const int rooms[2] = {m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 100, 100, "first", 0, 1),
                          m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 140, 140, "second", 0, 1)};
    m_pMgr->Update();
    CUIChatRoomListTabWindow& page = window->GetWindowPage();
    auto state = [&](int id) { return m_pMgr->GetWindow(id)->GetState(); };
    Click(page, 1);
    for (int id : rooms) EXPECT_EQ(state(id), UI_STATE_HIDDEN) << id;
    EXPECT_EQ(state(window->GetControlId()), 0);
    auto rows = page.GetListBox().GetRows();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const WINDOWLIST_TEXT& r) { return r.WindowId == rooms[0]; });
    ASSERT_NE(row, rows.end());
    const int line = static_cast<int>(row - rows.begin()) + 1;
    auto doubleClick = [&] {
        page.GetListBox().SetSelectLine(line);
        ASSERT_EQ(page.GetSelectedWindowId(), rooms[0]);
        g_bMouseLeftHeld = true;
        Post(page, UI_MSG_ROW_ACTIVATED, page.GetListBox().GetControlId());
        m_pMgr->Update();
    };
    doubleClick();
    EXPECT_EQ(state(rooms[0]), 0);
    EXPECT_EQ(m_pMgr->GetTopWindowBelowFriend(), rooms[0]);
    EXPECT_FALSE(g_bMouseLeftHeld);
    EXPECT_EQ(state(rooms[1]), UI_STATE_HIDDEN);
    doubleClick();
    EXPECT_EQ(state(rooms[0]), UI_STATE_HIDDEN);
    EXPECT_NE(m_pMgr->GetTopWindowBelowFriend(), rooms[0]);
    EXPECT_TRUE(m_Wire.Quiet());
}

TEST_F(FriendPagesTest, RefreshesKeepTheSelectedFriendByNameAndTheSelectedLetterByIndex) {
    for (const char* n : {"dan", "bea", "cal"}) GetFriendList()->AddFriend(n, 0, 1);
    for (int i : {11, 12, 13}) GetLetterList()->AddLetter(i, "ann", "s", "2026-01-02", "10:11:12", i == 12);
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    CUIFriendListTabWindow& friends = window->GetFriendPage();
    friends.GetListBox().SetSelectLine(3);
    ASSERT_STREQ(friends.GetSelectedFriend(), "cal");
    GetFriendList()->Sort(0);
    friends.RefreshFriendList();
    EXPECT_STREQ(friends.GetSelectedFriend(), "cal");
    CUILetterBoxTabWindow& letters = window->GetLetterPage();
    letters.SelectLine(GetLetterList()->GetLetterPosition(13));
    GetLetterList()->Sort(0);  // read letters first
    letters.RefreshLetterList();
    ASSERT_NE(letters.GetSelectedLetter(), nullptr);
    EXPECT_EQ(letters.GetSelectedLetter()->LetterIndex, 13);
}

TEST_F(FriendPagesTest, ATabPressShowsItsPageAndAHeaderPressSortsOnlyANewColumn) {
    GetFriendList()->AddFriend("bea", 0, 1);
    GetFriendList()->AddFriend("abe", 0, 2);
    GetFriendList()->Sort(1);  // the higher server first
    CUIFriendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const int x = window->GetClientX(0), y = window->GetClientY(0);
    g_iMouseX = x + 53 + 5;  // the letter tab
    g_iMouseY = y + 5;
    g_bMouseLeftHeld = true;
    g_iHoverControlId = 0;  // as the frame loop clears it each tick
    window->Update(0);
    EXPECT_EQ(window->GetCurrentTab(), FRIEND_TAB_LETTERS);
    EXPECT_FALSE(g_bMouseLeftHeld);
    window->SetCurrentTab(FRIEND_TAB_FRIENDS);
    window->RefreshLayout();
    CUIFriendListTabWindow& page = window->GetFriendPage();
    // The server column is the sort column: a press there is taken and sorts nothing.
    ASSERT_STREQ(page.GetListBox().GetRows().front().Name, "abe");
    g_iMouseX = page.GetClientX(page.GetListBox().SumColumnWidths(1) + 5);
    g_iMouseY = page.GetClientY(5);
    g_bMouseLeftHeld = true;
    page.UpdateMouseContents();
    EXPECT_FALSE(g_bMouseLeftHeld);
    EXPECT_EQ(GetFriendList()->GetSortMode(), 1);
    EXPECT_STREQ(page.GetListBox().GetRows().front().Name, "abe");
    g_iMouseX = page.GetClientX(5);
    g_bMouseLeftHeld = true;
    page.UpdateMouseContents();
    EXPECT_EQ(GetFriendList()->GetSortMode(), 0);
    EXPECT_STREQ(page.GetListBox().GetRows().front().Name, "bea");  // the greater name first
}

}  // namespace
