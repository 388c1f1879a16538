// Socket messages of the window procedure: the game connection's close and the chat rooms' events.
#include <gtest/gtest.h>

#include "net/net_test_support.h"
#include "app/socket_messages.h"
#include "app/window_proc.h"
#include "core/scene_state.h"
#include "net/client_socket.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/scoped_texts.h"
#include "ui/login/ui_mng.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

TEST(SocketMessages, CloseEventClosesTheGameConnectionAndStaleEventsAreIgnored) {
    nettest::LoopbackPeer first(nettest::TestHost(38)), second(nettest::TestHost(38));
    ASSERT_TRUE(first.Listening() && second.Listening());
    g_iSceneState = 2;
    platform::ResetMessageQueue();
    ASSERT_TRUE(g_SocketClient.Create(1, true));
    ASSERT_EQ(g_SocketClient.Connect(first.Host(), first.Port(), WM_GAME_SOCKET), 1);
    ASSERT_TRUE(first.Accept());
    const int oldId = g_SocketClient.GetSocket();
    // A new connection replaces it; an event still queued for the old one changes nothing.
    ASSERT_TRUE(g_SocketClient.Create(1, true));
    ASSERT_EQ(g_SocketClient.Connect(second.Host(), second.Port(), WM_GAME_SOCKET), 1);
    ASSERT_TRUE(second.Accept());
    EXPECT_NE(g_SocketClient.GetSocket(), oldId);
    EXPECT_TRUE(HandleSocketMessage(WM_GAME_SOCKET, static_cast<uintptr_t>(oldId), platform::SOCKET_EVENT_CLOSE));
    EXPECT_NE(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    EXPECT_FALSE(HandleSocketMessage(0x300, 0, 0));

    // The peer goes away: the close event closes the connection and opens message window 112.
    GetUIMng().CloseMsgWin();
    second.CloseConnection();
    EXPECT_TRUE(nettest::PumpUntil([] { return g_SocketClient.GetSocket() == platform::INVALID_SOCKET_HANDLE; }, 3000,
                                   [](const platform::Message& m) { HandleSocketMessage(m.message, m.wParam, m.lParam); }));
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 112);
    GetUIMng().CloseMsgWin();
    g_iSceneState = 1;
}

// In the game the server's close reaches the window procedure as a socket message: the system log
// says so with text 3, the connection is closed, and the lost-connection box is the frame loop's.
TEST(SocketMessages, ServerCloseInTheGameIsToldInTheSystemLog) {
    nettest::LoopbackPeer peer(nettest::TestHost(40));
    ASSERT_TRUE(peer.Listening());
    test_support::ScopedTexts texts;
    texts.Set(3, "The server closed the connection.");
    GetNewUISystemLogWindow()->ClearAllLines();
    g_iSceneState = 5;
    platform::ResetMessageQueue();
    ASSERT_TRUE(g_SocketClient.Create(1, true));
    ASSERT_EQ(g_SocketClient.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET), 1);
    ASSERT_TRUE(peer.Accept());
    peer.CloseConnection();
    EXPECT_TRUE(nettest::PumpUntil([] { return g_SocketClient.GetSocket() == platform::INVALID_SOCKET_HANDLE; }, 3000,
                                   [](const platform::Message& m) { WndProc(m.message, m.wParam, m.lParam); }));
    CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
    ASSERT_EQ(log->GetLineCount(), 1);
    EXPECT_EQ(log->GetLine(0)->text, "The server closed the connection.");
    EXPECT_EQ(log->GetLine(0)->type, 3);
    log->ClearAllLines();
    GetUIMng().CloseMsgWin();
    g_iSceneState = 1;
}

TEST(SocketMessages, ChatRoomEventsReachOnlyTheRoomsCurrentSocket) {
    nettest::LoopbackPeer peer(nettest::TestHost(39));
    ASSERT_TRUE(peer.Listening());
    // The room sockets report to the game window.
    const bool ownWindow = !platform::HasMainWindow();
    if (ownWindow) {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE(platform::CreateMainWindow("rooms", 640, 480));
    }
    CChatRoomConnections rooms;
    CChatRoomConnections* saved = g_pChatRoomConnections;
    g_pChatRoomConnections = &rooms;
    rooms.SetServerPort(peer.Port());
    ASSERT_TRUE(rooms.AddConnection(33, 0, peer.Host()));  // the first slot: message 0x500
    ASSERT_TRUE(peer.Accept());
    CClientSocket* room = &rooms.GetConnection(33)->socket;
    const int id = room->GetSocket();
    // A close event of another socket, or for a slot without a room, leaves the room open.
    EXPECT_TRUE(HandleSocketMessage(WM_CHATROOM_SOCKET + 0, static_cast<uintptr_t>(id + 1), platform::SOCKET_EVENT_CLOSE));
    EXPECT_TRUE(HandleSocketMessage(WM_CHATROOM_SOCKET + 1, static_cast<uintptr_t>(id), platform::SOCKET_EVENT_CLOSE));
    EXPECT_EQ(room->GetSocket(), id);
    EXPECT_TRUE(HandleSocketMessage(WM_CHATROOM_SOCKET + 0, static_cast<uintptr_t>(id), platform::SOCKET_EVENT_CLOSE));
    EXPECT_EQ(room->GetSocket(), platform::INVALID_SOCKET_HANDLE);
    g_pChatRoomConnections = saved;
    if (ownWindow) platform::DestroyMainWindow();
}

}  // namespace
