// The chat-room connections: their slots and window messages, connecting, closing and the receive pump.
#include "ui/classic/chat_room_connections.h"

#include <cstring>
#include <vector>

#include "data/text_table.h"
#include "net/receive_pump.h"
#include "platform/socket.h"
#include "platform/window.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/new_ui_friend_window.h"

// Ties three things together per chat room: a slot, a window message number and a socket.
// AddConnection reserves a slot, connects with the message number made from it and files the
// connection under its room. OnSocketEvent goes back from slot to room to connection, while
// ProcessReceive walks the rooms directly. The two maps and the used flags must change together:
// an entry in m_mapSlotRoom goes with a set flag in m_abySlotUsed. The connections are owned here,
// so a pointer from GetConnection or GetSocketOfSlot dies with RemoveConnection or RemoveAll.
CChatRoomConnections* g_pChatRoomConnections = nullptr;

namespace {
constexpr int kTextConnectionLost = 402;
}  // namespace

CChatRoomConnections::CChatRoomConnections() { RemoveAll(); }

CChatRoomConnections::~CChatRoomConnections() { RemoveAll(); }

// Searches from the slot handed out last, not from 0: with 0 to 2 taken and the cursor on 2, it
// steps to 3 and returns that. Answers -1 when all 256 are taken.
int CChatRoomConnections::AllocSlot(int room) {
    for (int tries = 0; tries < CHATROOM_SLOT_COUNT + 1; ++tries) {
        if (!m_abySlotUsed[m_byNextSlot]) {
            m_abySlotUsed[m_byNextSlot] = 1;
            m_mapSlotRoom[m_byNextSlot] = room;
            return m_byNextSlot;
        }
        ++m_byNextSlot;  // wraps from 255 to 0
    }
    return -1;
}

void CChatRoomConnections::FreeSlot(int slot) {
    m_abySlotUsed[slot] = 0;
    m_mapSlotRoom.erase(slot);
}

bool CChatRoomConnections::AddConnection(int room, int window, const char* address) {
    // One connection per room: a second would leave a socket no slot reports for.
    if (m_mapRoomConnection.count(room)) return false;
    // The slot comes first because Connect needs the message number built from it; slot 3 reports
    // as 0x503. A failed connect gives it back below.
    const int slot = AllocSlot(room);
    if (slot < 0) return false;
    auto* connection = new CHATROOM_CONNECTION;
    connection->room = room;
    connection->window = window;
    CClientSocket::Startup();
    const bool connected =
        connection->socket.Create(reinterpret_cast<uintptr_t>(platform::NativeMainWindow()), false) &&
        connection->socket.Connect(address, m_wPort, WM_CHATROOM_SOCKET + static_cast<uint32_t>(slot)) == 1;
    if (!connected) {
        connection->socket.Close();
        delete connection;
        FreeSlot(slot);
        return false;
    }
    m_mapRoomConnection[room] = connection;
    return true;
}

void CChatRoomConnections::RemoveConnection(int room) {
    auto it = m_mapRoomConnection.find(room);
    if (it == m_mapRoomConnection.end()) return;
    it->second->socket.Close();
    delete it->second;
    m_mapRoomConnection.erase(it);
    for (auto& s : m_mapSlotRoom)
        if (s.second == room) {
            // Erases the map element that s refers to, so the loop must not go on after this call;
            // hence the return.
            FreeSlot(s.first);
            return;
        }
}

void CChatRoomConnections::RemoveAll() {
    // A socket left open here would stay connected with nobody to read it.
    for (auto& c : m_mapRoomConnection) {
        c.second->socket.Close();
        delete c.second;
    }
    m_mapRoomConnection.clear();
    std::memset(m_abySlotUsed, 0, sizeof m_abySlotUsed);
    m_mapSlotRoom.clear();
    m_byNextSlot = 0;
}

CHATROOM_CONNECTION* CChatRoomConnections::GetConnection(int room) {
    auto it = m_mapRoomConnection.find(room);
    return it == m_mapRoomConnection.end() ? nullptr : it->second;
}

bool CChatRoomConnections::GetRoomOfSlot(int slot, int* room) const {
    auto it = m_mapSlotRoom.find(slot);
    if (it == m_mapSlotRoom.end()) return false;
    *room = it->second;
    return true;
}

CClientSocket* CChatRoomConnections::GetSocketOfSlot(int slot) {
    int room = 0;
    CHATROOM_CONNECTION* connection = GetRoomOfSlot(slot, &room) ? GetConnection(room) : nullptr;
    return connection ? &connection->socket : nullptr;
}

void CChatRoomConnections::OnSocketEvent(int slot, uint32_t event) {
    int room = 0;
    CHATROOM_CONNECTION* connection = GetRoomOfSlot(slot, &room) ? GetConnection(room) : nullptr;
    // An event can still arrive for a slot that has been freed; it is dropped here.
    if (!connection) return;
    switch (event) {
    case platform::SOCKET_EVENT_READ: connection->socket.ReceiveFrames(); break;
    case platform::SOCKET_EVENT_WRITE: connection->socket.FlushSendBuffer(); break;
    case platform::SOCKET_EVENT_CLOSE: {
        VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
        // The window may be gone, or the id may belong to another kind of window; the socket is
        // closed in either case.
        auto* window = host ? dynamic_cast<CUIChatWindow*>(host->GetUIWindow(connection->window)) : nullptr;
        if (window) window->AddChatText(0xFF, g_TextTable.GetText(kTextConnectionLost), 1, 0);
        // Closes just the socket. The connection object and its slot stay until RemoveConnection
        // or RemoveAll, so the room still counts as connected for AddConnection.
        connection->socket.Close();
        break;
    }
    default: break;
    }
}

void CChatRoomConnections::ProcessReceive() {
    // A handler may close a room meanwhile; each room is looked up again before its pump.
    std::vector<int> rooms;
    // The numbers are copied because a handler that removes a room would invalidate an iterator
    // into the map. A room added meanwhile waits for the next call.
    for (auto& c : m_mapRoomConnection) rooms.push_back(c.first);
    for (int room : rooms)
        if (CHATROOM_CONNECTION* c = GetConnection(room)) ProcessReceivedPackets(1, &c->socket, c->window);
}
