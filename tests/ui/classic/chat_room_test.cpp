// Chat rooms against a loopback chat server: the connection slots, the requests of the room window
// byte for byte (enter, line, leave, keep-alive), the server's close, and the room's members.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "fakes/app/ui_classic_calls.h"
#include "fakes/ui_framework/core_calls.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "platform/edit_field.h"
#include "platform/socket.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/scoped_texts.h"
#include "support/text_recorder.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/question_windows.h"

namespace {

class ChatRoomTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        m_pSavedRooms = g_pChatRoomConnections;
        if (HasFatalFailure()) return;
        // The room sockets report to the game window.
        if (!platform::HasMainWindow()) {
            SKIP_WITHOUT_DISPLAY();
            ASSERT_TRUE(platform::CreateMainWindow("chat rooms", 640, 480));
            m_bOwnWindow = true;
        }
        m_pRooms.reset(new CChatRoomConnections);
        g_pChatRoomConnections = m_pRooms.get();
        for (int n : {402, 570, 994, 1074}) m_Texts.Set(n, "text" + std::to_string(n));
        m_pPeer.reset(new nettest::LoopbackPeer(nettest::TestHost(61)));
        ASSERT_TRUE(m_pPeer->Listening());
        m_pRooms->SetServerPort(m_pPeer->Port());
        m_pMgr = FriendWindow().GetWindowMgr();
    }
    void TearDown() override {
        if (m_pSavedHero) g_pHero = m_pSavedHero;
        platform::SetKeyHeldSource(nullptr);
        // A skipped or failed SetUp made no manager.
        if (m_pMgr) m_pMgr->Reset();
        GetFriendMenu()->Reset();
        GetFriendList()->RemoveAll();
        g_pChatRoomConnections = m_pSavedRooms;
        m_pRooms.reset();
        m_pPeer.reset();
        m_Texts.Restore();
        g_pSocketClient = &g_SocketClient;
        if (m_bOwnWindow) platform::DestroyMainWindow();
        ClassicTest::TearDown();
    }
    // A chat window of the manager connected to the peer's room; the peer accepts the connection.
    CUIChatWindow* OpenRoom(int room, uint32_t ticket) {
        const int id = m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 100, 100, "room");
        auto* window = dynamic_cast<CUIChatWindow*>(m_pMgr->GetWindow(id));
        if (!window) return nullptr;
        window->ConnectToChatServer(m_pPeer->Host(), room, ticket);
        if (!m_pPeer->Accept()) return nullptr;
        return window;
    }
    // The next frame the peer got, unchained as the server reads it.
    std::vector<uint8_t> NextFrame() {
        std::vector<uint8_t> head = Take(2);
        if (head.size() < 2) return {};
        std::vector<uint8_t> rest = Take(head[1] - 2u);
        head.insert(head.end(), rest.begin(), rest.end());
        UnchainFrame(head.data(), static_cast<int>(head.size()));
        return head;
    }
    std::vector<uint8_t> Take(size_t n) {
        if (m_Pending.size() < n) {
            std::vector<uint8_t> more = m_pPeer->Receive(n - m_Pending.size());
            m_Pending.insert(m_Pending.end(), more.begin(), more.end());
        }
        if (m_Pending.size() < n) return {};
        std::vector<uint8_t> out(m_Pending.begin(), m_Pending.begin() + static_cast<long>(n));
        m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<long>(n));
        return out;
    }
    bool Quiet() { return m_Pending.empty() && m_pPeer->Receive(1, 100).empty(); }
    // A room window of the manager with the hero ("hero", for the test's length) and ann in it.
    CUIChatWindow* RoomOfTwo(int* windowId = nullptr) {
        std::strcpy(m_Hero.Name, "hero");
        if (!m_pSavedHero) m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
        const int id = m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 100, 100, "room");
        if (windowId) *windowId = id;
        auto* window = dynamic_cast<CUIChatWindow*>(m_pMgr->GetWindow(id));
        if (!window) return nullptr;
        window->UpdateMember("hero", 0, 0);
        window->UpdateMember("ann", 1, 0);
        return window;
    }
    static std::vector<uint8_t> Scrambled(std::string text) {
        Xor3ByteKey(reinterpret_cast<uint8_t*>(&text[0]), static_cast<int>(text.size()));
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    std::unique_ptr<CChatRoomConnections> m_pRooms;
    CChatRoomConnections* m_pSavedRooms = nullptr;
    std::unique_ptr<nettest::LoopbackPeer> m_pPeer;
    std::vector<uint8_t> m_Pending;
    test_support::ScopedTexts m_Texts;
    CUIWindowMgr* m_pMgr = nullptr;
    bool m_bOwnWindow = false;
    CHARACTER m_Hero{};
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(ChatRoomTest, SlotsAreTakenFromTheCursorOnAndAFailedConnectFreesItsSlot) {
    ASSERT_TRUE(m_pRooms->AddConnection(10, 0, m_pPeer->Host()));
    ASSERT_TRUE(m_pRooms->AddConnection(11, 0, m_pPeer->Host()));
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(0), &m_pRooms->GetConnection(10)->socket);
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(1), &m_pRooms->GetConnection(11)->socket);
    m_pRooms->RemoveConnection(10);
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(0), nullptr);
    ASSERT_TRUE(m_pRooms->AddConnection(12, 0, m_pPeer->Host()));
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(2), &m_pRooms->GetConnection(12)->socket);  // not the freed 0
    // A connect that fails keeps nothing, and its slot is the next one taken.
    EXPECT_FALSE(m_pRooms->AddConnection(13, 0, "no.such.host.invalid"));
    EXPECT_EQ(m_pRooms->GetConnection(13), nullptr);
    ASSERT_TRUE(m_pRooms->AddConnection(14, 0, m_pPeer->Host()));
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(3), &m_pRooms->GetConnection(14)->socket);
    // A second connection of a room is refused: no socket is left without a slot.
    EXPECT_FALSE(m_pRooms->AddConnection(14, 0, m_pPeer->Host()));
    EXPECT_EQ(m_pRooms->GetRoomCount(), 3);
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(4), nullptr);
}

// Every one of the 256 window messages in use: one more room is refused and keeps nothing; a freed
// slot is found again by the cursor wrapping past 255.
TEST_F(ChatRoomTest, TheTwoHundredFiftySeventhRoomIsRefusedUntilASlotIsFreed) {
    // A listener whose queue holds every room's connection unaccepted.
    uint32_t address = 0;
    ASSERT_TRUE(platform::ParseIPv4(nettest::TestHost(62).c_str(), &address));
    const int listener = platform::SocketListen(address, 0, 300);
    ASSERT_NE(listener, platform::INVALID_SOCKET_HANDLE);
    uint16_t port = 0;
    platform::SocketLocalPort(listener, &port);
    m_pRooms->SetServerPort(port);
    const std::string host = nettest::TestHost(62);
    for (int room = 0; room < 256; ++room) ASSERT_TRUE(m_pRooms->AddConnection(100 + room, 0, host.c_str())) << room;
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(255), &m_pRooms->GetConnection(355)->socket);
    EXPECT_FALSE(m_pRooms->AddConnection(999, 0, host.c_str()));
    EXPECT_EQ(m_pRooms->GetConnection(999), nullptr);
    EXPECT_EQ(m_pRooms->GetRoomCount(), 256);
    m_pRooms->RemoveConnection(107);
    ASSERT_TRUE(m_pRooms->AddConnection(999, 0, host.c_str()));
    EXPECT_EQ(m_pRooms->GetSocketOfSlot(7), &m_pRooms->GetConnection(999)->socket);
    m_pRooms->RemoveAll();
    platform::SocketClose(listener);
}

TEST_F(ChatRoomTest, RemoveAllClosesTheSockets) {
    ASSERT_TRUE(m_pRooms->AddConnection(5, 0, m_pPeer->Host()));
    ASSERT_TRUE(m_pPeer->Accept());
    m_pRooms->RemoveAll();
    EXPECT_EQ(m_pRooms->GetRoomCount(), 0);
    EXPECT_TRUE(m_pPeer->PeerClosed());
    ASSERT_TRUE(m_pRooms->AddConnection(6, 0, m_pPeer->Host()));
    EXPECT_NE(m_pRooms->GetSocketOfSlot(0), nullptr);  // the cursor starts again at 0
}

TEST_F(ChatRoomTest, TheWindowEntersWithItsTicketSendsLinesOnceAndLeaves) {
    CUIChatWindow* window = OpenRoom(0x1234, 4000000001u);
    ASSERT_NE(window, nullptr);
    std::vector<uint8_t> enter = {0xC1, 0x10, 0x00, 0x00, 0x34, 0x12};
    for (uint8_t b : Scrambled(std::string("4000000001", 10))) enter.push_back(b);
    EXPECT_EQ(NextFrame(), enter);
    // A short ticket is zero-padded before the scramble.
    EXPECT_EQ(g_pSocketClient, &g_SocketClient);

    window->UpdateMember("hero", 1, 0);
    window->UpdateMember("pal", 2, 0);
    struct Case {
        const char* typed;
        bool sent;
    } cases[] = {{"hello", true}, {"hello", false}, {"", false}, {"hello", true}, {"bye", true}};
    for (const Case& c : cases) {
        window->SendChatLine(c.typed);
        if (!c.sent) {
            EXPECT_TRUE(Quiet()) << c.typed;
            continue;
        }
        const std::string text = c.typed;
        std::vector<uint8_t> line = {0xC1, static_cast<uint8_t>(5 + text.size()), 0x04, 0x00,
                                     static_cast<uint8_t>(text.size())};
        for (uint8_t b : Scrambled(text)) line.push_back(b);
        EXPECT_EQ(NextFrame(), line) << c.typed;
    }
    // A filtered word goes as text 570 whatever was typed.
    fakes::g_FilteredChatWord = "badword";
    window->SendChatLine("a badword here");
    std::vector<uint8_t> filtered = {0xC1, 12, 0x04, 0x00, 7};
    for (uint8_t b : Scrambled("text570")) filtered.push_back(b);
    EXPECT_EQ(NextFrame(), filtered);

    window->DisconnectFromChatServer();
    EXPECT_EQ(NextFrame(), (std::vector<uint8_t>{0xC1, 0x03, 0x01}));
    EXPECT_EQ(m_pRooms->GetConnection(0x1234), nullptr);
    window->SendChatLine("after");  // no connection: nothing goes
    EXPECT_TRUE(Quiet());
}

TEST_F(ChatRoomTest, SeventyFiveWideCharactersAreCutOnACharacterBoundaryInsideTheLine) {
    CUIChatWindow* window = OpenRoom(3, 7);
    ASSERT_NE(window, nullptr);
    NextFrame();
    std::string typed;
    for (int i = 0; i < 75; ++i) typed += "\xC3\xA9";  // 150 bytes as UTF-8
    window->SendChatLine(typed.c_str());
    const std::vector<uint8_t> frame = NextFrame();
    ASSERT_GE(frame.size(), 5u);
    const int n = frame[4];
    EXPECT_LE(n, 149);
    EXPECT_EQ(n % 2, 0);  // whole two-byte characters
    EXPECT_EQ(static_cast<int>(frame.size()), 5 + n);
    std::string text(frame.begin() + 5, frame.end());
    Xor3ByteKey(reinterpret_cast<uint8_t*>(&text[0]), n);
    EXPECT_EQ(text, typed.substr(0, static_cast<size_t>(n)));
}

TEST_F(ChatRoomTest, TheKeepAliveGoesOnEveryRoomAndAServerCloseTellsTheRoom) {
    CUIChatWindow* first = OpenRoom(21, 1);
    ASSERT_NE(first, nullptr);
    NextFrame();
    GetFriendMenu()->SendChatKeepAlive();
    EXPECT_EQ(NextFrame(), (std::vector<uint8_t>{0xC1, 0x03, 0x05}));
    EXPECT_EQ(g_pSocketClient, &g_SocketClient);
    // The server closes the room: the window shows text 402 and keeps its connection entry.
    m_pRooms->OnSocketEvent(0, platform::SOCKET_EVENT_CLOSE);
    ASSERT_FALSE(first->GetMessageList().GetRows().empty());
    EXPECT_STREQ(first->GetMessageList().GetRows().front().Text, "text402");
    EXPECT_NE(m_pRooms->GetConnection(21), nullptr);
    // Events of a free slot are ignored.
    m_pRooms->OnSocketEvent(9, platform::SOCKET_EVENT_CLOSE);
}

TEST_F(ChatRoomTest, MembersBuildTheTitleAndTheThirtiethBlocksInvitations) {
    CHARACTER hero{};
    std::strcpy(hero.Name, "hero");
    CHARACTER* savedHero = g_pHero;
    g_pHero = &hero;
    const int id = m_pMgr->AddWindow(WINDOW_TYPE_CHAT, 100, 100, "room");
    auto* window = dynamic_cast<CUIChatWindow*>(m_pMgr->GetWindow(id));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->UpdateMember("hero", 0, 0), 1);
    int kind = -1;
    EXPECT_EQ(window->GetPartnerName(&kind), nullptr);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(window->UpdateMember("ann", 1, 0), 2);
    EXPECT_STREQ(window->GetPartnerName(&kind), "ann");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(GetFriendMenu()->FindChatWindow("ann"), id);
    window->RemoveMember("ann");  // a member leaving a room of two stays
    EXPECT_EQ(window->GetMemberCount(), 2);
    EXPECT_EQ(window->UpdateMember("ann", 5, 0), 2);  // known names are updated, not added
    window->UpdateMember("ben", 2, 0);
    EXPECT_EQ(window->GetTitle().rfind("text994", 0), 0u);
    EXPECT_NE(window->GetTitle().find("ann"), std::string::npos);
    EXPECT_EQ(GetFriendMenu()->FindChatWindow("ann"), 0);  // a group room is no one-to-one room
    window->GetPartnerName(&kind);
    EXPECT_EQ(kind, 2);

    GetFriendList()->AddFriend("cid", 0, 1);
    GetFriendList()->AddFriend("ben", 0, 1);
    GetFriendList()->AddFriend("far", 0, 254);
    window->RefreshInviteList();
    ASSERT_EQ(window->GetInviteList().GetRows().size(), 1u);  // members and the unreachable left out
    EXPECT_STREQ(window->GetInviteList().GetRows().front().Name, "cid");
    window->GetInviteList().SetSelectLine(1);
    for (int i = window->GetMemberCount(); i < CHAT_ROOM_MAX_MEMBERS; ++i)
        window->UpdateMember(("m" + std::to_string(i)).c_str(), static_cast<uint8_t>(10 + i), 0);
    window->PostUIMessage(UI_MSG_BUTTON_CLICK, 2, nullptr);
    window->Update(1);
    ASSERT_FALSE(window->GetMessageList().GetRows().empty());
    EXPECT_STREQ(window->GetMessageList().GetRows().front().Text, "text1074");
    g_pHero = savedHero;
}

// The Enter press that opened a question does not answer it; the next press, once Enter was up, does.
TEST_F(ChatRoomTest, TheEnterThatOpensAQuestionDoesNotAnswerIt) {
    fakes::g_bKeyPressed[0x0D] = true;
    const int id = m_pMgr->AddWindow(WINDOW_TYPE_QUESTION, -1, -1, "leave the room?", 0, 0);
    ASSERT_NE(dynamic_cast<CUIQuestionWindow*>(m_pMgr->GetWindow(id)), nullptr);
    const struct {
        bool enter;
        bool open;  // after the tick
    } ticks[] = {{true, true}, {true, true}, {false, true}, {true, false}};
    for (const auto& t : ticks) {
        fakes::g_bKeyPressed[0x0D] = t.enter;
        m_pMgr->Update();
        m_pMgr->Update();  // the answer's close message
        EXPECT_EQ(m_pMgr->IsWindow(id), t.open);
    }
    fakes::g_bKeyPressed[0x0D] = false;
}

// The member column shows beside the lines only in a room of three or more: a room of two draws no
// member names, a third member brings the column with every member in it.
TEST_F(ChatRoomTest, TheMemberColumnIsDrawnOnlyForAGroupRoom) {
    CUIChatWindow* window = RoomOfTwo();
    ASSERT_NE(window, nullptr);
    const auto drawn = [&](const char* name) {
        textrec::Install();
        window->RenderContents();
        int n = 0;
        for (const textrec::Text& t : textrec::Texts()) n += t.text.find(name) != std::string::npos;
        CUIRenderText::GetInstance()->Release();
        return n;
    };
    EXPECT_EQ(drawn("ann"), 0);
    window->UpdateMember("ben", 2, 0);
    EXPECT_GT(drawn("ann"), 0);
    EXPECT_GT(drawn("ben"), 0);
}

// The activated room types into its input box and moves through its members with the arrow keys.
TEST_F(ChatRoomTest, TheActivatedRoomGivesTheArrowKeysToItsMemberList) {
    CUIChatWindow* window = RoomOfTwo();
    ASSERT_NE(window, nullptr);
    window->UpdateMember("ben", 2, 0);
    CUIChatPalListBox& members = window->GetMemberList();
    members.SetSelectLine(3);  // lines count from the bottom row
    g_iFocusControlId = 0;
    platform::SetKeyHeldSource([](int vk) { return vk == platform::VK_DOWN; });
    window->PostUIMessage(UI_MSG_WINDOW_ACTIVATED, 0, nullptr);
    for (int tick = 0; tick < 3; ++tick) window->Update(1);
    platform::SetKeyHeldSource(nullptr);
    EXPECT_EQ(g_iFocusControlId, members.GetControlId());
    EXPECT_NE(platform::GetFocusEditField(), nullptr) << "the typing stays in the input box";
    EXPECT_EQ(members.GetSelectLine(), 2) << "Down moved the selection one member on";
}

TEST_F(ChatRoomTest, AFriendRequestIsAnsweredOnTheGameConnectionAndAnInviteNamesTheRoom) {
    // The game connection is a link to the same peer here.
    CClientSocket link;
    ASSERT_TRUE(link.Create(1, false));
    ASSERT_EQ(link.Connect(m_pPeer->Host(), m_pPeer->Port(), WM_GAME_SOCKET), 1);
    ASSERT_TRUE(m_pPeer->Accept());
    struct Case {
        int button;
        uint8_t answer;
    } cases[] = {{1, 1}, {2, 0}};
    for (const Case& c : cases) {
        g_pSocketClient = &link;
        const int id = m_pMgr->AddWindow(WINDOW_TYPE_QUESTION_FREE, -1, -1, "be friends?", -1, 0);
        auto* question = dynamic_cast<CUIQuestionWindow*>(m_pMgr->GetWindow(id));
        ASSERT_NE(question, nullptr);
        question->SetRequesterName("annabelle_long");
        question->PostUIMessage(UI_MSG_BUTTON_CLICK, c.button, nullptr);
        question->Update(1);
        std::vector<uint8_t> expected = {0xC1, 14, 0xC2, c.answer};
        for (char ch : std::string("annabelle_")) expected.push_back(static_cast<uint8_t>(ch));
        EXPECT_EQ(NextFrame(), expected) << c.button;
        m_pMgr->Update();
        EXPECT_FALSE(m_pMgr->IsWindow(id));  // it closes itself
    }
    // An invitation from a room with a partner and a friend selected.
    int room = 0;
    CUIChatWindow* window = RoomOfTwo(&room);
    ASSERT_NE(window, nullptr);
    GetFriendList()->AddFriend("cid", 0, 1);
    window->RefreshInviteList();
    window->GetInviteList().SetSelectLine(1);
    g_pSocketClient = &link;
    window->PostUIMessage(UI_MSG_BUTTON_CLICK, 2, nullptr);
    window->Update(1);
    std::vector<uint8_t> invite = {0xC1, 20, 0xCB, 'c', 'i', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t self = static_cast<uint32_t>(room);
    for (int i = 0; i < 4; ++i) invite.push_back(static_cast<uint8_t>(self >> (8 * i)));
    EXPECT_EQ(NextFrame(), invite);
    g_pSocketClient = &g_SocketClient;
    link.Close();
}

}  // namespace
