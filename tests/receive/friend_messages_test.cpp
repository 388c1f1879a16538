// The friend and chat-room messages: each answer's effect by result, short frames dropped, and the
// room messages reaching their window by its id.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "receive/friend_handlers.h"
#include "support/scoped_texts.h"
#include "support/started_window_system.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/windows/system_log_window.h"

namespace {

// A C1 frame of the opcode with the body after it; the size byte is the frame's own length.
std::vector<uint8_t> Frame(uint8_t opcode, std::vector<uint8_t> body) {
    std::vector<uint8_t> f = {0xC1, 0, opcode};
    f.insert(f.end(), body.begin(), body.end());
    f[1] = static_cast<uint8_t>(f.size());
    return f;
}

void Name(std::vector<uint8_t>& body, const char* name) {
    char field[10] = {};
    std::strncpy(field, name, sizeof field);
    body.insert(body.end(), field, field + 10);
}

class FriendMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Windows.Start());
        ASSERT_NE(GetNewUIFriendWindow(), nullptr);
        m_pMgr = GetNewUIFriendWindow()->GetWindowMgr();
        GetNewUIFriendWindow()->ResetFriendSystem();
        for (int n : {1047, 1048, 1063, 1074, 1075, 1057}) m_Texts.Set(n, " t" + std::to_string(n));
        m_pSavedHero = g_pHero;
        std::strcpy(m_Hero.Name, "hero");
        g_pHero = &m_Hero;
    }
    void TearDown() override {
        g_pHero = m_pSavedHero;
        if (GetNewUIFriendWindow()) GetNewUIFriendWindow()->ResetFriendSystem();
        m_Texts.Restore();
        m_Windows.Stop();
    }
    // The notice windows (type 10) the manager holds, by their question text.
    int Notices() const {
        int n = 0;
        for (int id : m_pMgr->GetZOrder()) n += m_pMgr->GetWindow(id)->GetTitle() == g_TextTable.Get(228);
        return n;
    }
    static int LogLines() { return GetNewUISystemLogWindow()->GetLineCount(); }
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

TEST_F(FriendMessagesTest, AnAddFriendAnswerAddsOnSuccessAndShowsANoticeForTheFailures) {
    struct Case {
        uint8_t result;
        int notices, friends, logLines;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 1}, {2, 0, 0, 0}, {3, 1, 0, 0}, {4, 1, 0, 0},
                 {5, 1, 0, 0}, {6, 1, 0, 0}, {7, 0, 0, 0}, {200, 0, 0, 0}};
    for (const Case& c : cases) {
        GetNewUIFriendWindow()->ResetFriendSystem();
        const int lines = LogLines();
        std::vector<uint8_t> body = {c.result};
        Name(body, "ann");
        body.push_back(3);
        ReceiveAddFriend(Frame(0xC1, body).data());
        EXPECT_EQ(Notices(), c.notices) << int(c.result);
        ASSERT_EQ(static_cast<int>(GetFriendList()->GetFriends().size()), c.friends) << int(c.result);
        if (c.friends) EXPECT_EQ(GetFriendList()->GetFriends()[0].Server, 3);
        EXPECT_EQ(LogLines() - lines, c.logLines) << int(c.result);
    }
}

TEST_F(FriendMessagesTest, ShortFramesAreDroppedWhole) {
    std::vector<uint8_t> add = {1};
    Name(add, "ann");  // the state byte missing
    ReceiveAddFriend(Frame(0xC1, add).data());
    std::vector<uint8_t> del = {1, 'a', 'n'};  // the name cut short
    GetFriendList()->AddFriend("an", 0, 1);
    ReceiveDeleteFriend(Frame(0xC3, del).data());
    EXPECT_EQ(GetFriendList()->GetFriends().size(), 1u);
    EXPECT_EQ(Notices(), 0);
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    ReceiveChatRoomChat(room->GetControlId(), Frame(0x04, {1, 10, 'a', 'b'}).data());  // 10 announced, 2 there
    ReceiveChatRoomUserState(room->GetControlId(), Frame(0x01, {0, 4, 'x'}).data());
    EXPECT_TRUE(room->GetMessageList().GetRows().empty());
    EXPECT_EQ(room->GetMemberCount(), 0);
}

TEST_F(FriendMessagesTest, AHiddenRoomsFirstLineShowsItMinimizedAndMarked) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT_INVITED);
    ASSERT_NE(room, nullptr);
    const int id = room->GetControlId();
    room->SetState(WINDOW_STATE_HIDDEN);
    room->UpdateMember("ann", 7, 0);
    std::string text = "hi there";
    std::vector<uint8_t> body = {7, static_cast<uint8_t>(text.size())};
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
    tooLong.resize(2 + 150, 'x');
    std::vector<uint8_t> f = {0xC1, 0, 0x04};
    f.insert(f.end(), tooLong.begin(), tooLong.end());
    f[1] = static_cast<uint8_t>(f.size());
    ReceiveChatRoomChat(id, f.data());
    EXPECT_EQ(room->GetMessageList().GetRows().size(), 1u);
}

TEST_F(FriendMessagesTest, MembersComeAndGoWithLinesOnlyInGroupRooms) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    const int id = room->GetControlId();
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
    state(0, 2, "ben");
    EXPECT_EQ(room->GetMessageList().GetRows().size(), 1u);
    state(1, 2, "ben");
    EXPECT_EQ(room->GetMemberCount(), 2);
    EXPECT_EQ(room->GetMessageList().GetRows().size(), 2u);
    state(9, 3, "cid");  // neither joined nor left
    EXPECT_EQ(room->GetMemberCount(), 2);
}

TEST_F(FriendMessagesTest, TheMemberListStopsAtTheFrameEndWhateverItsCount) {
    CUIChatWindow* room = Room(WINDOW_TYPE_CHAT);
    ASSERT_NE(room, nullptr);
    std::vector<uint8_t> body = {0, 0, 0, 200, 0};  // count 200 at offset 6
    for (const char* n : {"ann", "ben"}) {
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
        const size_t before = room->GetMessageList().GetRows().size();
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

}  // namespace
