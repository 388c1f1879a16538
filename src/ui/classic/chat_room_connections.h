// The chat-room connections: one client socket per open chat room, each reporting as window message
// 0x500 + its slot, pumped once per message-loop pass.
#pragma once
#include <cstdint>
#include <map>

#include "net/client_socket.h"

constexpr int CHATROOM_SLOT_COUNT = 256;
constexpr uint16_t CHAT_SERVER_PORT = 55980;

struct CHATROOM_CONNECTION {
    int room = 0;
    CClientSocket socket;
    int window = 0;  // the chat window that shows the room
};

class CChatRoomConnections {
public:
    CChatRoomConnections();
    virtual ~CChatRoomConnections();
    CChatRoomConnections(const CChatRoomConnections&) = delete;
    CChatRoomConnections& operator=(const CChatRoomConnections&) = delete;

    // True when the room's connection is under way; a room already connected keeps its connection.
    bool AddConnection(int room, int window, const char* address);
    void RemoveConnection(int room);
    // Closes and forgets every connection and slot (start-up and shutdown).
    void RemoveAll();
    CHATROOM_CONNECTION* GetConnection(int room);
    // The socket of a slot's room, null when the slot is free.
    CClientSocket* GetSocketOfSlot(int slot);
    // A socket event (read, write, close) of window message 0x500 + slot.
    void OnSocketEvent(int slot, uint32_t event);
    // Runs the receive pump in chat-room mode for every room, in ascending room number.
    void ProcessReceive();
    int GetRoomCount() const { return static_cast<int>(m_mapRoomConnection.size()); }
    // Where the chat servers listen; tests point it at their own server.
    void SetServerPort(uint16_t port) { m_wPort = port; }

private:
    int AllocSlot(int room);
    void FreeSlot(int slot);
    bool GetRoomOfSlot(int slot, int* room) const;

    uint8_t m_byNextSlot = 0;
    uint8_t m_abySlotUsed[CHATROOM_SLOT_COUNT] = {};
    std::map<int, int> m_mapSlotRoom;
    std::map<int, CHATROOM_CONNECTION*> m_mapRoomConnection;
    uint16_t m_wPort = CHAT_SERVER_PORT;
};

extern CChatRoomConnections* g_pChatRoomConnections;
