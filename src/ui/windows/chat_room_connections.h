// The chat-room connections: one client socket per open chat room, pumped once per message-loop pass.
#pragma once
#include <cstdint>
#include <map>

class CClientSocket;

class CChatRoomConnections {
public:
    CChatRoomConnections();
    virtual ~CChatRoomConnections();

    // Runs the receive pump in chat-room mode for every room.
    void ProcessReceive();
    // A socket event (read, write, close) of the room's message 0x500 + room.
    void OnSocketEvent(int room, uint32_t event);
    // Closes and deletes every room connection.
    void RemoveAll();
    // Takes ownership of a room's connected socket (the chat windows open them).
    void AddRoom(int room, CClientSocket* socket);
    CClientSocket* GetRoom(int room) const;
    int GetRoomCount() const { return static_cast<int>(m_Sockets.size()); }

private:
    std::map<int, CClientSocket*> m_Sockets;  // room slot → its connection
    std::map<int, int> m_Windows;             // room slot → chat window id
};

extern CChatRoomConnections* g_pChatRoomConnections;
