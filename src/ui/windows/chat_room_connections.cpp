// The chat-room connections: one client socket per open chat room, pumped once per message-loop pass.
#include "ui/windows/chat_room_connections.h"

#include "net/client_socket.h"
#include "net/receive_pump.h"
#include "platform/socket.h"

// Owns the sockets of the open chat rooms, keyed by room slot. AddRoom hands a socket over; it is
// closed and deleted when another takes its slot, or by RemoveAll, which the destructor also runs.
// In between, ProcessReceive pumps each room and OnSocketEvent passes socket events on.
CChatRoomConnections* g_pChatRoomConnections = nullptr;

CChatRoomConnections::CChatRoomConnections() { RemoveAll(); }

CChatRoomConnections::~CChatRoomConnections() { RemoveAll(); }

void CChatRoomConnections::ProcessReceive() {
    for (auto& room : m_Sockets) ProcessReceivedPackets(1, room.second, room.first);
}

void CChatRoomConnections::OnSocketEvent(int room, uint32_t event) {
    CClientSocket* socket = GetRoom(room);
    // An event can name a room that has no socket; it is ignored.
    if (!socket) return;
    switch (event) {
    case platform::SOCKET_EVENT_READ: socket->ReceiveFrames(); break;
    case platform::SOCKET_EVENT_WRITE: socket->FlushSendBuffer(); break;
    case platform::SOCKET_EVENT_CLOSE: socket->Close(); break;
    default: break;
    }
}

void CChatRoomConnections::RemoveAll() {
    for (auto& room : m_Sockets) {
        room.second->Close();
        delete room.second;
    }
    m_Sockets.clear();
    m_Windows.clear();
}

void CChatRoomConnections::AddRoom(int room, CClientSocket* socket) {
    auto it = m_Sockets.find(room);
    if (it != m_Sockets.end()) {
        // The old socket is deleted before the new one is stored, so the caller must pass a
        // different object.
        it->second->Close();
        delete it->second;
    }
    m_Sockets[room] = socket;
}

CClientSocket* CChatRoomConnections::GetRoom(int room) const {
    auto it = m_Sockets.find(room);
    return it == m_Sockets.end() ? nullptr : it->second;
}
