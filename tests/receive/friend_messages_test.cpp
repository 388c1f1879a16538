// The friend and chat-room messages: each answer's effect by result, short frames dropped, and the
// room messages reaching their window by its id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "data/hero_attributes.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "data/object_records.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "receive/friend_handlers.h"
#include "support/display.h"
#include "support/gl_recorder.h"
#include "support/scoped_texts.h"
#include "support/started_window_system.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/question_windows.h"
#include "ui/framework/new_ui_system.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

// A C1 frame of the opcode with the body after it; the size byte is the frame's own length.
std::vector<uint8_t> Frame(uint8_t opcode, std::vector<uint8_t> body) {
    // The size stays 0 until the body is in, then counts the header too: a 12-byte body gives 15.
    // One byte holds it, so the whole frame must stay within 255 bytes; longer messages use
    // WideFrame.
    std::vector<uint8_t> f = {0xC1, 0, opcode};
    f.insert(f.end(), body.begin(), body.end());
    f[1] = static_cast<uint8_t>(f.size());
    return f;
}

// Appends a name as a fixed field of ten bytes, padded with zeros. A name of ten characters or
// more fills the field and has no terminator, so a reader must go by the width.
void Name(std::vector<uint8_t>& body, const char* name) {
    char field[10] = {};
    std::memcpy(field, name, strnlen(name, sizeof field));
    body.insert(body.end(), field, field + 10);
}

// Starts the window system and works on the friend window's manager. The handlers reach their
// windows through globals, so each test begins and ends with a reset friend system, and the hero
// is a local character named "hero".
class FriendMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Windows.Start());
        ASSERT_NE(GetNewUIFriendWindow(), nullptr);
        m_pMgr = GetNewUIFriendWindow()->GetWindowMgr();
        GetNewUIFriendWindow()->ResetFriendSystem();
        // Each text names its own number, so an expected line such as " t1074" shows which text a
        // handler chose.
        for (int n : {1047, 1048, 1063, 1074, 1075, 1057}) m_Texts.Set(n, " t" + std::to_string(n));
        m_pSavedHero = g_pHero;
        std::strcpy(m_Hero.Name, "hero");
        // The global points into the fixture from here on, so TearDown must put the old pointer
        // back before the fixture is destroyed.
        g_pHero = &m_Hero;
    }
    void TearDown() override {
        g_pHero = m_pSavedHero;
        // TearDown runs even when an assertion stopped SetUp, so the friend window may not exist
        // here.
        if (GetNewUIFriendWindow()) GetNewUIFriendWindow()->ResetFriendSystem();
        m_Texts.Restore();
        m_Windows.Stop();
    }
    // The notice windows (type 10) the manager holds, by their question text.
    int Notices() const {
        int n = 0;
        // Each comparison adds 0 or 1. A notice is recognised by its title being text 228, so no
        // other window of a test may carry that title.
        for (int id : m_pMgr->GetZOrder()) n += m_pMgr->GetWindow(id)->GetTitle() == g_TextTable.Get(228);
        return n;
    }
    static int LogLines() { return GetNewUISystemLogWindow()->GetLineCount(); }
    // Opens a room through the manager, as the handlers find it by its id. The result is null if
    // the window is not a chat window, so callers assert on it first.
    CUIChatWindow* Room(int type) {
        const int id = m_pMgr->AddWindow(type, 100, 100, "room", 0, 1);
        return dynamic_cast<CUIChatWindow*>(m_pMgr->GetWindow(id));
    }

    test_support::StartedWindowSystem m_Windows;
    CUIWindowMgr* m_pMgr = nullptr;
    test_support::ScopedTexts m_Texts;
    CHARACTER m_Hero{};
    CHARACTER* m_pSavedHero = nullptr;
};

// Result 1 adds the friend with the last byte as its server and writes one log line. Results 0 and
// 3 to 6 show a notice, while 2, 7 and 200 have no effect seen here.
TEST_F(FriendMessagesTest, AnAddFriendAnswerAddsOnSuccessAndShowsANoticeForTheFailures) {
    struct Case {
        uint8_t result;
        int notices, friends, logLines;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 1}, {2, 0, 0, 0}, {3, 1, 0, 0}, {4, 1, 0, 0},
                 {5, 1, 0, 0}, {6, 1, 0, 0}, {7, 0, 0, 0}, {200, 0, 0, 0}};
    for (const Case& c : cases) {
        // The reset makes friends and notices count from zero for each row. The log is not counted
        // that way, so its lines are compared with the number before the call.
        GetNewUIFriendWindow()->ResetFriendSystem();
        const int lines = LogLines();
        std::vector<uint8_t> body = {c.result};
        Name(body, "ann");
        body.push_back(3);
        // The 0xC1 given here is the opcode at offset 2; it happens to equal the frame's first
        // byte.
        ReceiveAddFriend(Frame(0xC1, body).data());
        EXPECT_EQ(Notices(), c.notices) << int(c.result);
        ASSERT_EQ(static_cast<int>(GetFriendList()->GetFriends().size()), c.friends) << int(c.result);
        if (c.friends) { EXPECT_EQ(GetFriendList()->GetFriends()[0].Server, 3); }
        EXPECT_EQ(LogLines() - lines, c.logLines) << int(c.result);
    }
}

TEST_F(FriendMessagesTest, ShortFramesAreDroppedWhole) {
    std::vector<uint8_t> add = {1};
    Name(add, "ann");  // the state byte missing
    ReceiveAddFriend(Frame(0xC1, add).data());
    std::vector<uint8_t> del = {1, 'a', 'n'};  // the name cut short
    // The friend has exactly the name that the cut frame spells, so a handler comparing the two
    // bytes without checking the length would delete it.
    GetFriendList()->AddFriend("an", 0, 1);
    ReceiveDeleteFriend(Frame(0xC3, del).data());
    EXPECT_EQ(GetFriendList()->GetFriends().size(), 1u);
    EXPECT_EQ(Notices(), 0);
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    ReceiveChatRoomChat(room->GetControlId(), Frame(0x04, {1, 10, 'a', 'b'}).data());  // 10 announced, 2 there
    // State 0 is a join, so reading this frame in spite of its one-byte name would raise the
    // member count to 1.
    ReceiveChatRoomUserState(room->GetControlId(), Frame(0x01, {0, 4, 'x'}).data());
    EXPECT_TRUE(room->GetMessageList().GetRows().empty());
    EXPECT_EQ(room->GetMemberCount(), 0);
}

TEST_F(FriendMessagesTest, AHiddenRoomsFirstLineShowsItMinimizedAndMarked) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT_INVITED);
    ASSERT_NE(room, nullptr);
    const int id = room->GetControlId();
    room->SetState(WINDOW_STATE_HIDDEN);
    // A chat line carries the member's index and not the name. Index 7 has to be known before the
    // line arrives, or the row could not be given the name "ann".
    room->UpdateMember("ann", 7, 0);
    std::string text = "hi there";
    std::vector<uint8_t> body = {7, static_cast<uint8_t>(text.size())};
    // The text travels changed by Xor3ByteKey, and the handler has to undo that for the row to
    // read "hi there" again. The length is the same before and after.
    Xor3ByteKey(reinterpret_cast<uint8_t*>(&text[0]), static_cast<int>(text.size()));
    body.insert(body.end(), text.begin(), text.end());
    const int lines = LogLines();
    ReceiveChatRoomChat(id, Frame(0x04, body).data());
    EXPECT_EQ(room->GetState(), UI_STATE_HIDDEN);
    EXPECT_TRUE(GetFriendMenu()->IsUnread(id));
    EXPECT_EQ(LogLines() - lines, 1);
    ASSERT_EQ(room->GetMessageList().GetRows().size(), 1u);
    EXPECT_STREQ(room->GetMessageList().GetRows().front().Text, "hi there");
    EXPECT_STREQ(room->GetMessageList().GetRows().front().Name, "ann");
    // A length of 150 or more is dropped.
    std::vector<uint8_t> tooLong = {7, 150};
    // The frame is complete, 3 + 2 + 150 = 155 bytes, and its size fits one byte. So the length
    // limit is what drops it, not a missing byte.
    tooLong.resize(2 + 150, 'x');
    std::vector<uint8_t> f = {0xC1, 0, 0x04};
    f.insert(f.end(), tooLong.begin(), tooLong.end());
    f[1] = static_cast<uint8_t>(f.size());
    ReceiveChatRoomChat(id, f.data());
    EXPECT_EQ(room->GetMessageList().GetRows().size(), 1u);
}

// Quads drawn over the bottom frame's friend button (579, 429, 30 x 41): the button, and its highlight.
int FriendButtonQuads() {
    // Walks the recorded GL calls and rebuilds each primitive from the vertices between Begin and
    // End. A primitive with four vertices counts when its left edge and its width match the
    // button's to within half a pixel; 1 means the plain button and 2 the lit one.
    int quads = 0;
    std::vector<double> xs, ys;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "Begin") xs.clear(), ys.clear();
        if (c.name == "Vertex2f") xs.push_back(c.args[0]), ys.push_back(c.args[1]);
        if (c.name != "End" || xs.size() != 4) continue;
        // Taking the smallest and largest x makes the result independent of the order in which the
        // corners were drawn.
        const double left = *std::min_element(xs.begin(), xs.end()), right = *std::max_element(xs.begin(), xs.end());
        quads += std::abs(left - ConvertX(579)) < 0.5 && std::abs(right - left - ConvertX(30)) < 0.5;
    }
    return quads;
}

// The friend button blinks for the rooms the chat-line handler marked, not for every open room.
TEST_F(FriendMessagesTest, OnlyARoomWithAnUnreadLineBlinksTheFriendButton) {
    // Holds a copy of the GL function table from before the recorder replaces it. The destructor
    // restores it even when an ASSERT leaves the test early.
    struct RestoreGl {
        platform::GlApi saved = gl;
        ~RestoreGl() { gl = saved; }
    } restore;
    glrec::Install();
    // Renders 24 frames and returns how many had the highlight. The recorder is cleared before
    // each, so the quads counted belong to one frame.
    auto litFrames = [] {
        int lit = 0;
        for (int frame = 0; frame < 24; ++frame) {
            glrec::Clear();
            GetNewUIMainFrameWindow()->Render();
            const int quads = FriendButtonQuads();
            // The button itself must be found in each frame. Otherwise a wrong position would give
            // 0 lit frames and the first check below would pass for no good reason.
            EXPECT_GE(quads, 1);
            lit += quads > 1;
        }
        return lit;
    };
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT_INVITED);
    ASSERT_NE(room, nullptr);
    const int id = room->GetControlId();
    room->UpdateMember("ann", 7, 0);
    // The room is open and has a member but no new line, so it must not be enough to light the
    // button.
    EXPECT_EQ(litFrames(), 0) << "an open room without a new line";
    room->SetState(WINDOW_STATE_HIDDEN);
    std::string text = "hi";
    std::vector<uint8_t> body = {7, static_cast<uint8_t>(text.size())};
    Xor3ByteKey(reinterpret_cast<uint8_t*>(&text[0]), static_cast<int>(text.size()));
    body.insert(body.end(), text.begin(), text.end());
    ReceiveChatRoomChat(id, Frame(0x04, body).data());
    ASSERT_TRUE(GetFriendMenu()->IsUnread(id));
    // The 24 frames cover one whole blink, so the count is 12 wherever in the cycle the sampling
    // starts.
    EXPECT_EQ(litFrames(), 12) << "half of each 24-frame blink";
}

// A room counts as a group once a third member has joined. With two, a leaving partner is kept and
// no line is written; with three, joining and leaving each write one line and the leaver is
// removed.
TEST_F(FriendMessagesTest, MembersComeAndGoWithLinesOnlyInGroupRooms) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    const int id = room->GetControlId();
    // Sends one state message: 0 for joined or 1 for left, then the member's index and the
    // ten-byte name.
    auto state = [&](uint8_t s, uint8_t index, const char* name) {
        std::vector<uint8_t> body = {s, index};
        Name(body, name);
        ReceiveChatRoomUserState(id, Frame(0x01, body).data());
    };
    state(0, 0, "hero");
    state(0, 1, "ann");
    EXPECT_TRUE(room->GetMessageList().GetRows().empty());
    state(1, 1, "ann");  // a room of two keeps its member and says nothing
    EXPECT_EQ(room->GetMemberCount(), 2);
    EXPECT_TRUE(room->GetMessageList().GetRows().empty());
    // The third member: the count goes from 2 to 3 and the first line appears.
    state(0, 2, "ben");
    EXPECT_EQ(room->GetMessageList().GetRows().size(), 1u);
    // Three are present, so this time the leaver goes: back to 2 members, with a second line.
    state(1, 2, "ben");
    EXPECT_EQ(room->GetMemberCount(), 2);
    EXPECT_EQ(room->GetMessageList().GetRows().size(), 2u);
    state(9, 3, "cid");  // neither joined nor left
    EXPECT_EQ(room->GetMemberCount(), 2);
}

TEST_F(FriendMessagesTest, TheMemberListStopsAtTheFrameEndWhateverItsCount) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    // The three header bytes put the count at 3 + 3 = 6 and the first entry at 8. An entry is 11
    // bytes, an index and a name, so 200 of them would need 2200 bytes where the frame holds 22.
    std::vector<uint8_t> body = {0, 0, 0, 200, 0};  // count 200 at offset 6
    for (const char* n : {"ann", "ben"}) {
        // The first letter serves as the index; it just has to differ between the two members.
        body.push_back(static_cast<uint8_t>(n[0]));
        Name(body, n);
    }
    ReceiveChatRoomUserList(room->GetControlId(), Frame(0x02, body).data());
    EXPECT_EQ(room->GetMemberCount(), 2);
}

TEST_F(FriendMessagesTest, InviteAnswersWriteTheirLinesToTheRoom) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    const uint32_t id = static_cast<uint32_t>(room->GetControlId());
    struct Case {
        uint8_t result;
        const char* line;  // null: none
    } cases[] = {{3, " t1074"}, {2, nullptr}, {1, nullptr}};  // 1 with nobody selected says nothing
    for (const Case& c : cases) {
        // The room keeps its rows from one case to the next, so each case is measured against the
        // count before its call.
        const size_t before = room->GetMessageList().GetRows().size();
        // The room's window id follows the result as four bytes, low byte first.
        ReceiveChatRoomInvite(Frame(0xCB, {c.result, uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)}).data());
        if (!c.line) {
            EXPECT_EQ(room->GetMessageList().GetRows().size(), before) << int(c.result);
            continue;
        }
        ASSERT_EQ(room->GetMessageList().GetRows().size(), before + 1) << int(c.result);
        EXPECT_STREQ(room->GetMessageList().GetRows().front().Text, c.line);
    }
    // An answer for a window that is gone is dropped.
    ReceiveChatRoomInvite(Frame(0xCB, {3, 0xEE, 0xEE, 0, 0}).data());
}

// A C2 frame of the opcode with the body after it.
std::vector<uint8_t> WideFrame(uint8_t opcode, std::vector<uint8_t> body) {
    // The size takes two bytes, high byte first, so the opcode sits at 3 and the body at 4, each
    // one later than in a C1 frame. A frame of 1528 bytes, 0x05F8, is written as 05 F8.
    std::vector<uint8_t> f = {0xC2, 0, 0, opcode};
    f.insert(f.end(), body.begin(), body.end());
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

// Appends text as a field of the given width. strncpy pads a short text with zeros and cuts a long
// one; a text that fills the width, like the ten-character date, has no terminator.
void Field(std::vector<uint8_t>& body, const char* text, size_t width) {
    std::string field(width, '\0');
    std::strncpy(&field[0], text, width);
    body.insert(body.end(), field.begin(), field.end());
}

// A letter header (C6) of that index, sender and kind.
std::vector<uint8_t> LetterHeader(int index, const char* sender, const char* subject, uint8_t kind) {
    // The parts add up to 2 + 10 + 10 + 1 + 8 + 11 + 60 + 1 = 103 bytes, so the kind is the last
    // byte of a 107-byte frame. Moving or resizing a field here shifts all that follow it.
    std::vector<uint8_t> body = {static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8)};
    Field(body, sender, 10);
    Field(body, "2026-01-02", 10);
    body.push_back(0);
    Field(body, "10:11:12", 8);
    body.insert(body.end(), 11, 0);
    Field(body, subject, 60);
    body.push_back(kind);
    return WideFrame(0xC6, body);
}

// A letter text (C7): index, class, equipment, view and action bytes, text.
std::vector<uint8_t> LetterText(int index, uint8_t view, uint8_t action, const std::string& text) {
    // The text length is written low byte first, unlike the frame's own size. Before the text
    // stand 4 header bytes and 2 + 2 + 1 + 17 + 2 = 24 more, so a text of n bytes makes a frame of
    // 28 + n.
    std::vector<uint8_t> body = {static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8),
                                 static_cast<uint8_t>(text.size()), static_cast<uint8_t>(text.size() >> 8), 0x20};
    body.insert(body.end(), 17, 0xFF);
    body.push_back(view);
    body.push_back(action);
    body.insert(body.end(), text.begin(), text.end());
    return WideFrame(0xC7, body);
}

// Adds to the friend tests what the letter messages need: texts with format places, so the numbers
// and names put into them can be checked, and a local set of hero attributes.
class FriendLetterMessagesTest : public FriendMessagesTest {
protected:
    void SetUp() override {
        FriendMessagesTest::SetUp();
        // A failed assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        m_Texts.Set(1072, "%d letters of %d");
        m_Texts.Set(1073, "box full");
        m_Texts.Set(1051, " asks");
        m_Texts.Set(1054, "letter %s");
        m_Texts.Set(1071, "write %d");
        // Notices() compares window titles with this text, so it gets a value that the other texts
        // here do not share.
        m_Texts.Set(228, "notice");
        for (int n : {1046, 1053, 1061, 1064, 1065, 1068, 423, 1055, 1062}) m_Texts.Set(n, "t" + std::to_string(n));
        // -1 means that no place is kept. A place left over from another test would move the first
        // letter window opened here.
        g_iNextLetterWindowX = g_iNextLetterWindowY = -1;
        m_pSavedAttributes = g_HeroAttributes;
        m_Attributes.level = 10;
        g_HeroAttributes = &m_Attributes;
    }
    void TearDown() override {
        g_HeroAttributes = m_pSavedAttributes;
        FriendMessagesTest::TearDown();
    }
    HeroAttributes m_Attributes{};
    HeroAttributes* m_pSavedAttributes = nullptr;
    std::string LastLogLine() const {
        // The newest line has the highest index. A null line is returned as an empty string, so a
        // comparison fails instead of crashing.
        const CChatLogLine* line = GetNewUISystemLogWindow()->GetLine(LogLines() - 1);
        return line ? line->text : std::string();
    }
    CUIFriendWindow* OpenFriendWindow() {
        // The window comes from a toggle, so the tests call this once, with no friend window open.
        m_pMgr->ToggleFriendWindow(390, 259);
        return dynamic_cast<CUIFriendWindow*>(m_pMgr->GetFriendWindow());
    }
    CUILetterReadWindow* Reader(int index) {
        // Goes from the letter's index to its window id and then to the window. The cast gives
        // null when what stands there is not a reading window.
        return dynamic_cast<CUILetterReadWindow*>(m_pMgr->GetWindow(m_pMgr->GetLetterWindow(index)));
    }
};

TEST_F(FriendLetterMessagesTest, TheFriendListEmptiesTheSystemFillsItSortedAndCountsTheLetters) {
    GetFriendList()->AddFriend("old", 0, 1);
    // Set to 0 first so that the 1 below must come from the message.
    m_pMgr->SetServerConnected(0);
    const int lines = LogLines();
    // The body begins with the number of letters, the room for letters and the number of friends.
    // With all three 0 the list is emptied, and no letter line is logged.
    ReceiveFriendList(WideFrame(0xC0, {0, 0, 0}).data());
    EXPECT_TRUE(GetFriendList()->GetFriends().empty());
    EXPECT_EQ(m_pMgr->GetFriendServerState(), 1);
    EXPECT_EQ(LogLines(), lines);
    std::vector<uint8_t> body = {3, 50, 3};
    // The entries arrive as cid 2, ann 7, bob 2. Server 7 sorts ahead of 2, and cid stays ahead of
    // bob because it came first, not by the alphabet.
    for (auto f : {std::make_pair("cid", 2), std::make_pair("ann", 7), std::make_pair("bob", 2)}) {
        Name(body, f.first);
        body.push_back(static_cast<uint8_t>(f.second));
    }
    ReceiveFriendList(WideFrame(0xC0, body).data());
    ASSERT_EQ(GetFriendList()->GetFriends().size(), 3u);
    // By server, the names in order within one server.
    EXPECT_STREQ(GetFriendList()->GetFriends()[0].Name, "ann");
    EXPECT_STREQ(GetFriendList()->GetFriends()[1].Name, "cid");
    EXPECT_STREQ(GetFriendList()->GetFriends()[2].Name, "bob");
    EXPECT_EQ(LastLogLine(), "3 letters of 50");
    EXPECT_EQ(g_iMaxLetterCount, 50);
    // A count beyond the frame takes only the entries it holds.
    std::vector<uint8_t> short_ = {0, 50, 9};
    // One entry of 11 bytes where 9 are announced. The result is 1 and not 4, because the message
    // replaces the three friends from before.
    Name(short_, "dan");
    short_.push_back(1);
    ReceiveFriendList(WideFrame(0xC0, short_).data());
    EXPECT_EQ(GetFriendList()->GetFriends().size(), 1u);
}

TEST_F(FriendLetterMessagesTest, AFriendRequestOpensTheQuestionWithTheAskersName) {
    ReceiveRequestFriend(Frame(0xC2, {'e', 'v', 'e', 0, 0, 0, 0, 0, 0, 0}).data());
    CUIQuestionWindow* question = nullptr;
    // The handler returns no window id, so the question is looked for by its class among the open
    // windows.
    for (int id : m_pMgr->GetZOrder())
        if (auto* q = dynamic_cast<CUIQuestionWindow*>(m_pMgr->GetWindow(id))) question = q;
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(1));
    // The wire has to be open before the answer is given, as it collects the bytes the answer
    // sends.
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(191));
    question->Answer(1);
    // Three header bytes, the answer 1 and the ten-byte name make the size 14. The 0xC2 at offset
    // 2 is the opcode and not the start of a wide frame.
    std::vector<uint8_t> answer = {0xC1, 14, 0xC2, 1, 'e', 'v', 'e', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(wire.Next(14), answer);
}

TEST_F(FriendLetterMessagesTest, FriendStatesChangeOneFriendOrMarkTheWholeListAway) {
    GetFriendList()->AddFriend("ann", 0, 1);
    GetFriendList()->AddFriend("bob", 0, 1);
    std::vector<uint8_t> body;
    Name(body, "bob");
    body.push_back(4);
    ReceiveFriendState(Frame(0xC4, body).data());
    // ann keeps 1 and bob takes 4. The sum of 5 holds in whichever order the list sorts them.
    EXPECT_EQ(GetFriendList()->GetFriends()[0].Server + GetFriendList()->GetFriends()[1].Server, 5);
    std::vector<uint8_t> away;
    // An empty name with state 0xFC speaks for the whole list, so both friends take that state and
    // the manager's server state drops to 0.
    Name(away, "");
    away.push_back(0xFC);
    ReceiveFriendState(Frame(0xC4, away).data());
    for (const auto& f : GetFriendList()->GetFriends()) EXPECT_EQ(f.Server, 0xFC);
    EXPECT_EQ(m_pMgr->GetFriendServerState(), 0);
}

// A friend's state reaches the one-to-one room with that friend: unreachable (0xFD and above) puts it
// offline, a server puts it back; the whole list away (0xFC) puts every room offline with text 402.
TEST_F(FriendLetterMessagesTest, AFriendsStateTakesItsRoomOfflineAndBackAndTheServiceLostTakesEveryRoom) {
    m_Texts.Set(402, "t402");
    GetFriendList()->AddFriend("ann", 0, 1);
    GetFriendList()->AddFriend("bob", 0, 1);
    // Two rooms are opened so that a message about ann can be shown to leave bob's room as it was.
    CUIChatWindow* rooms[2] = {Room(WINDOW_TYPE_CHAT), Room(WINDOW_TYPE_CHAT)};
    const char* partners[2] = {"ann", "bob"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(rooms[i], nullptr);
        // The hero and one partner make a room for two, which is the kind a friend's state acts
        // on.
        rooms[i]->UpdateMember("hero", 0, 0);
        rooms[i]->UpdateMember(partners[i], 1, 0);
        ASSERT_FALSE(rooms[i]->IsAlone());
    }
    auto state = [&](const char* name, uint8_t s) {
        std::vector<uint8_t> body;
        Name(body, name);
        body.push_back(s);
        ReceiveFriendState(Frame(0xC4, body).data());
    };
    // The rows alternate between offline and back, so each must change the room and none passes on
    // the state left by the one before. 0xFB is the largest value tried that brings the friend
    // back.
    const struct {
        uint8_t state;
        bool annAlone;
    } cases[] = {{0xFD, true}, {5, false}, {0xFF, true}, {0, false}, {0xFE, true}, {0xFB, false}};
    for (const auto& c : cases) {
        state("ann", c.state);
        EXPECT_EQ(rooms[0]->IsAlone(), c.annAlone) << int(c.state);
        EXPECT_FALSE(rooms[1]->IsAlone()) << int(c.state);
        // A single friend's state changes the room silently; the line with text 402 belongs to the
        // loss of the whole list below.
        EXPECT_TRUE(rooms[0]->GetMessageList().GetRows().empty()) << int(c.state);
    }
    state("", 0xFC);
    for (CUIChatWindow* room : rooms) {
        EXPECT_TRUE(room->IsAlone());
        ASSERT_EQ(room->GetMessageList().GetRows().size(), 1u);
        EXPECT_STREQ(room->GetMessageList().GetRows().front().Text, "t402");
    }
    EXPECT_EQ(m_pMgr->GetFriendServerState(), 0);
}

// Result 1 closes the writer. Results 0, 2, 3, 4, 6 and 7 show a notice and end the sending state,
// so the letter can be sent again. Results 5 and 8 show nothing and leave the writer sending.
TEST_F(FriendLetterMessagesTest, ALetterSendResultClosesTheWriterOrLetsItSendAgain) {
    CLanguageHelper language{"Eng"};
    // A main window is created just when none exists, and then this test destroys it at the end.
    // One that was there before is left standing.
    const bool ownWindow = !platform::HasMainWindow();
    if (ownWindow) {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    }
    struct Case {
        uint8_t result;
        bool closed;
        int notices;
    } cases[] = {{1, true, 0}, {0, false, 1}, {2, false, 1}, {3, false, 1}, {4, false, 1},
                 {5, false, 0}, {6, false, 1}, {7, false, 1}, {8, false, 0}};
    for (const Case& c : cases) {
        // Drops the writer and the notices of the row before, so the notices count from zero.
        m_pMgr->Reset();
        const int id = OpenLetterWriteWindow("ann", "s");
        auto* writer = dynamic_cast<CUILetterWriteWindow*>(m_pMgr->GetWindow(id));
        ASSERT_NE(writer, nullptr);
        writer->GetTextBox().SetText("x");
        writer->PostUIMessage(UI_MSG_BUTTON_CLICK, 1, nullptr);
        // The click is posted and not handled at once, so this update has to run before the writer
        // is in its sending state.
        writer->Update(1);
        ASSERT_TRUE(writer->IsSending());
        std::vector<uint8_t> body = {c.result};
        // The writer's window id follows the result as four bytes, low byte first, so the answer
        // finds the window that sent the letter.
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(id >> (8 * i)));
        ReceiveLetterSendResult(Frame(0xC5, body).data());
        // A close takes effect in the manager's update, so the window is looked for after it.
        m_pMgr->Update();
        EXPECT_EQ(!m_pMgr->IsWindow(id), c.closed) << int(c.result);
        EXPECT_EQ(Notices(), c.notices) << int(c.result);
        // The pointer is used just while the window still exists; after a close it may point to a
        // destroyed writer.
        if (!c.closed) { EXPECT_EQ(writer->IsSending(), c.notices == 0) << int(c.result); }
    }
    m_pMgr->Reset();
    if (ownWindow) platform::DestroyMainWindow();
}

TEST_F(FriendLetterMessagesTest, LetterHeadersFillTheBoxAndTheLastRoomWarns) {
    // No letters yet, room for 2 and no friends. The second letter below therefore fills the box.
    std::vector<uint8_t> list = {0, 2, 0};
    ReceiveFriendList(WideFrame(0xC0, list).data());
    CUIFriendWindow* window = OpenFriendWindow();
    ASSERT_NE(window, nullptr);
    ReceiveLetter(LetterHeader(5, "ann", "hello", 1).data());
    EXPECT_EQ(window->GetLetterPage().GetListBox().GetRowCount(), 1);
    // Kind 1 stores the letter as already read. Kind 2 below stores it unread, sets the new-letter
    // mark and writes a log line.
    EXPECT_EQ(GetLetterList()->GetLetter(5)->Read, 1);
    const int lines = LogLines();
    ReceiveLetter(LetterHeader(6, "bob", "news", 2).data());
    EXPECT_EQ(GetLetterList()->GetLetter(6)->Read, 0);
    EXPECT_EQ(GetFriendMenu()->GetNewLetter(), 1);
    EXPECT_EQ(LogLines() - lines, 2);  // the new letter and the full box
    EXPECT_EQ(LastLogLine(), "box full");
    // Kind 9 is neither of the two, and the box already holds its 2 letters. The letter is not
    // stored, and the page stays at 2 rows.
    ReceiveLetter(LetterHeader(7, "cid", "x", 9).data());
    EXPECT_EQ(GetLetterList()->GetLetter(7), nullptr);
    EXPECT_EQ(window->GetLetterPage().GetListBox().GetRowCount(), 2);
}

TEST_F(FriendLetterMessagesTest, ALetterTextOpensItsWindowWithThePhotoAndIsKeptForTheNextReading) {
    // The letter has to be in the list first: the text message carries its index but not its
    // subject, and the window's title needs the subject.
    GetLetterList()->AddLetter(4, "ann", "hello", "2026-01-02", "10:11:12", 0);
    m_pMgr->ReserveLetterWindow(4);  // as the letter page does before it asks
    // The view byte is 207: its upper two bits hold 3 and its lower six hold 15, and these go with
    // the zoom 1.1 and the angle 90 below. The action byte 11 comes out as action 131.
    ReceiveLetterText(LetterText(4, 3 * 64 + 15, 11, "line one\nline two").data());
    CUILetterReadWindow* reader = Reader(4);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetTitle(), "letter hello");
    EXPECT_EQ(reader->GetTextList().GetRowCount(), 2);
    EXPECT_EQ(GetLetterList()->GetLetter(4)->Read, 1);
    EXPECT_FLOAT_EQ(reader->GetPhoto().GetZoom(), 1.1f);
    EXPECT_FLOAT_EQ(reader->GetPhoto().GetAngle(), 90.0f);
    EXPECT_EQ(reader->GetPhoto().GetAction(), 131);
    EXPECT_FALSE(reader->GetPhoto().IsDisabled());
    const CLetterList::Message* kept = GetLetterList()->GetCachedLetterText(4);
    ASSERT_NE(kept, nullptr);
    // The kept copy opens the letter again once its window is gone.
    m_pMgr->RemoveWindow(reader->GetControlId());
    // The letter's window entry is removed as well as the window, so that the letter can be
    // reserved again as for a first reading.
    m_pMgr->RemoveLetterWindow(4);
    m_pMgr->ReserveLetterWindow(4);
    // The kept copy is a whole message with its header, so it goes through the same handler as one
    // from the server.
    ReceiveLetterText(kept->data());
    ASSERT_NE(Reader(4), nullptr);
    EXPECT_EQ(Reader(4)->GetTextList().GetRowCount(), 2);
    // The game's own sender shows the fixed picture.
    GetLetterList()->AddLetter(8, "HALVORN", "news", "2026-01-02", "10:11:12", 0);
    m_pMgr->ReserveLetterWindow(8);
    ReceiveLetterText(LetterText(8, 0, 2, "hi").data());
    ASSERT_NE(Reader(8), nullptr);
    EXPECT_TRUE(Reader(8)->GetPhoto().IsDisabled());
}

// A step between letters leaves its window's place for the next letter text, which opens there even
// over another window, and only once; without a kept place the window opens at (100, 100), moved clear
// of a window standing there.
TEST_F(FriendLetterMessagesTest, ALetterTextOpensAtThePlaceAStepLeftOnlyOnce) {
    for (int i : {1, 2}) GetLetterList()->AddLetter(i, "ann", "s", "2026-01-02", "10:11:12", 1);
    // This window stands exactly where the kept place is, so the first letter must open on top of
    // it. The one at (100, 100) makes the second letter, which has no kept place, move aside.
    m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 33, 44, "here", 0, 1);
    m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 100, 100, "there", 0, 1);
    g_iNextLetterWindowX = 33;
    g_iNextLetterWindowY = 44;
    m_pMgr->ReserveLetterWindow(1);
    ReceiveLetterText(LetterText(1, 0, 2, "one").data());
    ASSERT_NE(Reader(1), nullptr);
    EXPECT_EQ(std::make_pair(Reader(1)->GetX(), Reader(1)->GetY()), std::make_pair(33, 44));
    // Opening the letter uses the place up; -1 is again the mark for none.
    EXPECT_EQ(g_iNextLetterWindowX, -1);
    m_pMgr->ReserveLetterWindow(2);
    ReceiveLetterText(LetterText(2, 0, 2, "two").data());
    ASSERT_NE(Reader(2), nullptr);
    EXPECT_NE(std::make_pair(Reader(2)->GetX(), Reader(2)->GetY()), std::make_pair(100, 100));
    EXPECT_NE(std::make_pair(Reader(2)->GetX(), Reader(2)->GetY()), std::make_pair(33, 44));
}

TEST_F(FriendLetterMessagesTest, ALongLetterShowsItsFirstThousandBytesAndSoDoesItsKeptCopy) {
    GetLetterList()->AddLetter(3, "ann", "long", "2026-01-02", "10:11:12", 0);
    const std::string text(1500, 'w');
    m_pMgr->ReserveLetterWindow(3);
    // The frame is 28 + 1500 = 1528 bytes long and complete, so the cut to 1000 comes from the
    // handler's limit and not from a short frame.
    ReceiveLetterText(LetterText(3, 0, 2, text).data());
    ASSERT_NE(Reader(3), nullptr);
    std::string first;
    // The text is wrapped over several rows, so they are joined before the bytes are counted.
    for (const auto& row : Reader(3)->GetTextList().GetRows()) first += row.Text;
    EXPECT_EQ(first.size(), 1000u);
    const CLetterList::Message* kept = GetLetterList()->GetCachedLetterText(3);
    ASSERT_NE(kept, nullptr);
    // The copy's size field still names 1528 bytes; the replay reads within the copy (on the heap, so
    // a read past it is caught).
    CLetterList::Message* copy = new CLetterList::Message(*kept);
    // The copy was taken before this reset, so the replay does not depend on what the reset leaves
    // of the kept texts.
    m_pMgr->Reset();
    m_pMgr->ReserveLetterWindow(3);
    ReceiveLetterText(copy->data());
    delete copy;
    ASSERT_NE(Reader(3), nullptr);
    std::string shown;
    for (const auto& row : Reader(3)->GetTextList().GetRows()) shown += row.Text;
    EXPECT_EQ(shown.size(), 1000u);
}

TEST_F(FriendLetterMessagesTest, ADeleteResultRemovesTheLetterAndItsKeptText) {
    // The index has two different bytes, 2 and 1. In the message it is written 1, 2, low byte
    // first, so a handler that swapped them would look for letter 0x0102 and miss.
    GetLetterList()->AddLetter(0x0201, "ann", "x", "2026-01-02", "10:11:12", 0);
    uint8_t kept[LETTER_TEXT_MESSAGE_SIZE] = {0xC2, 0, 40, 0xC7, 1, 2};
    GetLetterList()->CacheLetterText(0x0201, kept, sizeof kept);
    // Result 0 is a refusal: a notice is shown and the letter stays in the list.
    ReceiveLetterDeleteResult(Frame(0xC8, {0, 1, 2}).data());
    EXPECT_EQ(Notices(), 1);
    EXPECT_NE(GetLetterList()->GetLetter(0x0201), nullptr);
    ReceiveLetterDeleteResult(Frame(0xC8, {1, 1, 2}).data());
    EXPECT_EQ(GetLetterList()->GetLetter(0x0201), nullptr);
    EXPECT_EQ(GetLetterList()->GetCachedLetterText(0x0201), nullptr);
    ReceiveLetterDeleteResult(Frame(0xC8, {1, 1}).data());  // short: dropped
}

TEST_F(FriendLetterMessagesTest, ARoomTheHeroWasAskedIntoIsChosenInTheFriendWindowsList) {
    CUIFriendWindow* window = OpenFriendWindow();
    ASSERT_NE(window, nullptr);
    // A second room is in the list, so the new one has to be picked out and is not simply the sole
    // entry.
    m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 100, 100, "older room", 0, 1);
    std::vector<uint8_t> body;
    // The address field is 15 bytes. Then come the room number in two bytes, the ticket in four,
    // the type, the ten-byte name and the result 1, which makes a body of 33 bytes.
    Field(body, "127.0.0.9", 15);
    body.insert(body.end(), {7, 0, 1, 2, 3, 4, 2});  // room 7, ticket, type 2
    Name(body, "ann");
    body.push_back(1);
    ReceiveCreateChatRoom(Frame(0xCA, body).data());
    // The message returns no id, so the new room is reached through the page's selection; 0 would
    // mean that nothing was chosen.
    const int chosen = window->GetWindowPage().GetSelectedWindowId();
    ASSERT_NE(chosen, 0);
    auto* room = dynamic_cast<CUIChatWindow*>(m_pMgr->GetWindow(chosen));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetState(), WINDOW_STATE_HIDDEN);
}

}  // namespace
