// The socket messages of the window procedure: game connection (0x400) and chat rooms (0x500 + slot).
#include "app/socket_messages.h"

#include "data/text_table.h"
#include "net/client_socket.h"
#include "platform/socket.h"
#include "ui/login/ui_mng.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/windows/hud/system_log_window.h"

bool HandleSocketMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == WM_GAME_SOCKET) {
        // An event still queued for a socket closed since then belongs to no connection.
        if (static_cast<int>(wParam) != g_SocketClient.GetSocket()) return true;
        switch (platform::SocketEventOf(lParam)) {
        case platform::SOCKET_EVENT_READ:
            g_SocketClient.ReceiveFrames();
            break;
        case platform::SOCKET_EVENT_WRITE:
            g_SocketClient.FlushSendBuffer();
            break;
        case platform::SOCKET_EVENT_CLOSE:
            // The game's own log says the server went; the login scene's message window says it there.
            GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(3), 3);
            g_SocketClient.Close();
            GetUIMng().PopUpMsgWin(112);
            break;
        default:
            break;
        }
        return true;
    }
    if (message >= WM_CHATROOM_SOCKET && message <= WM_CHATROOM_SOCKET + 0xFF) {
        if (!g_pChatRoomConnections) return true;
        const int slot = static_cast<int>(message - WM_CHATROOM_SOCKET);
        // As for the game connection: an event of a slot's earlier socket must not close its new one.
        const CClientSocket* socket = g_pChatRoomConnections->GetSocketOfSlot(slot);
        if (!socket || static_cast<int>(wParam) != socket->GetSocket()) return true;
        g_pChatRoomConnections->OnSocketEvent(slot, platform::SocketEventOf(lParam));
        return true;
    }
    return false;
}
