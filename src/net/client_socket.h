// One TCP connection of the client: pending-send and receive buffers, frame cutting and the stream transform.
#pragma once
#include <cstddef>
#include <cstdint>

#include "net/packet_queue.h"

constexpr int SOCKET_BUFFER_SIZE = 8192;
constexpr uint32_t WM_GAME_SOCKET = 0x400;       // events of the game connection
constexpr uint32_t WM_CHATROOM_SOCKET = 0x500;   // plus the room's slot
constexpr uint16_t TRANSFORM_PORT_FIRST = 55901;
constexpr uint16_t TRANSFORM_PORT_LAST = 55950;

class CClientSocket {
public:
    CClientSocket();
    ~CClientSocket();
    CClientSocket(const CClientSocket&) = delete;
    CClientSocket& operator=(const CClientSocket&) = delete;

    static bool Startup();
    // window: the handle of the window that gets the socket messages (any non-zero value here).
    bool Create(uintptr_t window, bool gameConnection);
    // 1 connected, 0 failed, 2 the host name does not resolve.
    int Connect(const char* host, uint16_t port, uint32_t message);
    void Close();
    // Sends at once or keeps the bytes pending behind what already waits; true when all went out.
    bool SendRaw(const uint8_t* data, int length);
    void FlushSendBuffer();
    void ReceiveFrames();
    // Takes bytes as a read event would have received them (at most what the buffer has room
    // for) and cuts frames; returns the count taken. The fuzz target feeds frames this way.
    int ReceiveBytes(const uint8_t* data, int length);
    // The oldest queued frame (valid until the next read event of this connection), or null.
    const uint8_t* PopPacket(uint32_t* length = nullptr);
    int GetSocket() const { return m_hSocket; }
    void InitStreamTransform();

    bool IsTransformPort(int handle) const;
    int SendTransformed(int handle, const uint8_t* data, int length);
    int RecvTransformed(int handle, uint8_t* buffer, int size);

    // For tests and the dev server: set the transform bytes (the client uses InitStreamTransform).
    void SetStreamTransform(uint8_t k1, uint8_t k2) { m_byTransform1 = k1; m_byTransform2 = k2; }
    // The dev server's accepted connections: adopts a connected handle; their peer port is the
    // client's, so the server says itself whether the stream transform runs.
    void Attach(int handle, bool transform);
    int PendingCount() const { return m_iPendingCount; }
    int ReceiveCount() const { return m_iReceiveCount; }
    CPacketQueue* GetQueue() const { return m_pQueue; }
    bool IsGameConnection() const { return m_bGameConnection; }
    // The client ends the connection itself (a fault, a wait without answer): the player is told.
    void CloseForFault();

private:
    bool QueuePending(const uint8_t* data, int length);
    void CloseForOverflow();
    void CloseForProtocolError(const char* what, int type, int size);
    void CutFrames();

    uintptr_t m_hWnd;
    bool m_bGameConnection;
    int m_hSocket;
    uint8_t m_SendBuffer[SOCKET_BUFFER_SIZE];
    int m_iPendingCount;
    uint8_t m_ReceiveBuffer[SOCKET_BUFFER_SIZE];
    int m_iReceiveCount;
    CPacketQueue* m_pQueue;
    uint8_t m_byTransform1;
    uint8_t m_byTransform2;
    int m_iForcedTransform;  // -1 by the peer port, 0 never, 1 always
};

// The stream transform of the transform ports, one byte at a time.
uint8_t TransformSendByte(uint8_t b, uint8_t k1, uint8_t k2);
uint8_t TransformRecvByte(uint8_t b, uint8_t k1, uint8_t k2);

extern CClientSocket g_SocketClient;
extern CClientSocket* g_pSocketClient;
extern bool g_bGameServerConnected;
