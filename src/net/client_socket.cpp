// One TCP connection of the client: pending-send and receive buffers, frame cutting and the stream transform.
#include "net/client_socket.h"

#include <cstdio>
#include <cstring>

#include "core/constants/stream_transform.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/scene_state.h"
#include "net/answer_wait.h"
#include "net/upcalls.h"
#include "platform/message_box.h"
#include "platform/socket.h"

// Moves the bytes of one connection in both directions. SendRaw hands a frame to the socket and
// keeps what would block in m_SendBuffer, which FlushSendBuffer drains later. ReceiveFrames
// appends to m_ReceiveBuffer, CutFrames moves whole frames into the queue, and PopPacket hands
// them out. The stream transform is applied only at the socket calls, so both buffers hold plain
// bytes. Create has to succeed before Connect, and the transform bytes must be set before traffic
// on a transform port. Send errors and broken frames close the connection inside the call, so the
// socket may be gone when it returns.
CClientSocket g_SocketClient;
CClientSocket* g_pSocketClient = &g_SocketClient;
bool g_bGameServerConnected = false;

uint8_t TransformSendByte(uint8_t b, uint8_t k1, uint8_t k2) {
    // With b = 0x10, k1 = 3 and k2 = 5 the product is 0x0F, the sum 0x1F and the result 0x1C. No
    // position or earlier byte enters, so a stream can be split anywhere between sends.
    return static_cast<uint8_t>(static_cast<uint8_t>(b + k2 * k1) ^ k1);
}

uint8_t TransformRecvByte(uint8_t b, uint8_t k1, uint8_t k2) {
    // Undoes the send steps in reverse order: 0x1C ^ 3 = 0x1F, less 0x0F gives 0x10. Arithmetic
    // modulo 256 cancels any carry lost in sending.
    return static_cast<uint8_t>((b ^ k1) - k2 * k1);
}

namespace {

// The least size a frame of each type can have: its header and, for the encrypted ones, one block.
int MinimumFrameSize(uint8_t type) {
    switch (type) {
    case 0xC1: return 3;
    case 0xC2: return 4;
    case 0xC3: return 2 + 11;
    case 0xC4: return 3 + 11;
    default: return 0;
    }
}

}  // namespace

// Both transform bytes start at zero, which makes the transform leave every byte unchanged until
// they are set. The zero m_hWnd makes Connect refuse until Create or Attach has run.
CClientSocket::CClientSocket()
    : m_hWnd(0),
      m_bGameConnection(false),
      m_hSocket(platform::INVALID_SOCKET_HANDLE),
      m_iPendingCount(0),
      m_iReceiveCount(0),
      m_pQueue(new CPacketQueue),
      m_byTransform1(0),
      m_byTransform2(0),
      m_iForcedTransform(-1) {
    std::memset(m_SendBuffer, 0, sizeof(m_SendBuffer));
    std::memset(m_ReceiveBuffer, 0, sizeof(m_ReceiveBuffer));
}

CClientSocket::~CClientSocket() { delete m_pQueue; }

bool CClientSocket::Startup() {
    uint16_t version = 0;
    if (!platform::SocketStartup(&version)) {
        g_ErrorReport.Write("Winsock DLL Initialize error.\r\n");
        platform::ShowMessageBox("WINSOCK DLL", "Error", platform::MB_OK);
        return false;
    }
    // 0x0202 stands for Winsock 2.2. Startup has already succeeded here, so it is balanced by a
    // cleanup before giving up.
    if (version != 0x0202) {
        platform::SocketCleanup();
        g_ErrorReport.Write("Winsock version low.\r\n");
        platform::ShowMessageBox("WINSOCK", "Error", platform::MB_OK);
        return false;
    }
    return true;
}

bool CClientSocket::Create(uintptr_t window, bool gameConnection) {
    // A socket still open would leak and keep posting events for a connection nobody owns.
    if (m_hSocket != platform::INVALID_SOCKET_HANDLE) platform::SocketClose(m_hSocket);
    // A new connection starts empty: bytes of the last one must neither reach the new peer nor be
    // cut together with its frames.
    m_iPendingCount = 0;
    m_iReceiveCount = 0;
    while (!m_pQueue->IsEmpty()) m_pQueue->Pop();
    m_hSocket = platform::SocketCreate();
    m_bGameConnection = gameConnection;
    // Only a new game connection resets the flag; creating a chat-room socket leaves the state of
    // the game link alone.
    if (gameConnection) g_bGameServerConnected = false;
    if (m_hSocket == platform::INVALID_SOCKET_HANDLE) {
        char text[64];
        std::snprintf(text, sizeof(text), "WSAGetLastError %d", platform::SocketLastError());
        g_ErrorReport.Write("%s", text);
        g_ErrorReport.Write("\r\n");
        platform::ShowMessageBox(text, "Error", platform::MB_OK);
        return false;
    }
    m_hWnd = window;
    return true;
}

// Neither closes a handle held before nor empties the buffers, so it is meant for an object that
// has no connection yet.
void CClientSocket::Attach(int handle, bool transform) {
    m_hSocket = handle;
    m_bGameConnection = false;
    m_hWnd = 1;
    m_iForcedTransform = transform ? 1 : 0;
}

int CClientSocket::Connect(const char* host, uint16_t port, uint32_t message) {
    if (!m_hWnd) {
        platform::ShowMessageBox("Connect Error", "Error", platform::MB_OK);
        return 0;
    }
    uint32_t address = 0;
    // A dotted address is parsed first and the resolver is asked only when that fails. Result 2
    // leaves the socket open, so Connect can be called again with another host.
    if (!platform::ParseIPv4(host, &address) && !platform::ResolveIPv4(host, &address)) return 2;
    if (address == 0x7F000001) return 0;  // 127.0.0.1 is refused by design
    if (platform::SocketConnect(m_hSocket, address, port) != 0) {
        platform::SocketClose(m_hSocket);
        m_hSocket = platform::INVALID_SOCKET_HANDLE;
        return 0;
    }
    if (!platform::SocketAsyncSelect(m_hSocket, message,
                                     platform::SOCKET_EVENT_READ | platform::SOCKET_EVENT_WRITE |
                                         platform::SOCKET_EVENT_CLOSE)) {
        platform::SocketClose(m_hSocket);
        m_hSocket = platform::INVALID_SOCKET_HANDLE;
        return 0;
    }
    return 1;
}

void CClientSocket::Close() {
    if (m_bGameConnection) {
        // Asked while the handle is still open, because IsReconnectPort is given the socket
        // itself.
        if (g_iSceneState == 5 && Reconnection::IsReconnectPort(m_hSocket))
            Reconnection::OnConnectionLost();
        g_bGameServerConnected = false;
        ForgetAnswerWait();
    }
    // Has to come before SocketClose, since the option can only be set on an open socket.
    platform::SocketSetLingerAbort(m_hSocket);
    std::memset(m_SendBuffer, 0, 4);
    std::memset(m_ReceiveBuffer, 0, 4);
    // The zero counts are what empties the buffers; the bytes beyond the first four stay but are
    // never read as content.
    m_iPendingCount = 0;
    m_iReceiveCount = 0;
    while (!m_pQueue->IsEmpty()) m_pQueue->Pop();
    g_ErrorReport.Write("[Socket Closed][Clear PacketQueue]\r\n");
    platform::SocketClose(m_hSocket);
    m_hSocket = platform::INVALID_SOCKET_HANDLE;
}

void CClientSocket::CloseForOverflow() {
    CvaskConsoleDebug::GetInstance()->Write(3, "[Send Packet Error] SendBuffer Overflow");
    // The error code is read before CloseForFault, whose own socket calls could replace it.
    CvaskConsoleDebug::GetInstance()->Write(3, "[Send Packet Error] WSAGetLastError = %d",
                                            platform::SocketLastError());
    g_ErrorReport.Write("[Send Packet Error] SendBuffer Overflow\r\n");
    CloseForFault();
}

// The client ends the game connection itself: before the game scene the player is told as when the server
// closes it; in the game scene the frame loop's lost-connection check tells.
void CClientSocket::CloseForFault() {
    // A chat-room connection closes without a message to the player.
    const bool tell = m_bGameConnection && g_iSceneState != 5;
    Close();
    if (tell) PopUpLoginMessage(112);
}

bool CClientSocket::QueuePending(const uint8_t* data, int length) {
    // Filling the buffer exactly is allowed: with 8000 bytes pending, 192 more fit and 193 close
    // the connection.
    if (m_iPendingCount + length > SOCKET_BUFFER_SIZE) {
        CloseForOverflow();
        return false;
    }
    std::memcpy(m_SendBuffer + m_iPendingCount, data, length);
    m_iPendingCount += length;
    return true;
}

bool CClientSocket::SendRaw(const uint8_t* data, int length) {
    if (m_hSocket == platform::INVALID_SOCKET_HANDLE || length < 0) return false;
    // A frame never overtakes bytes already pending: it waits behind them and goes out with them.
    if (m_iPendingCount > 0) {
        if (!QueuePending(data, length)) return false;
        FlushSendBuffer();
        // A fault in the flush closes the connection and zeroes the pending count too, so the
        // count alone would look like success. The socket test tells the two apart.
        return m_hSocket != platform::INVALID_SOCKET_HANDLE && m_iPendingCount == 0;
    }
    int sent = 0;
    while (sent < length) {
        int n = SendTransformed(m_hSocket, data + sent, length - sent);
        if (n > 0) {
            sent += n;
            continue;
        }
        int error = platform::SocketLastError();
        if (n < 0 && error == platform::SOCKET_ERROR_WOULDBLOCK) {
            // The whole frame is measured against the room left, as the overflow rule asks.
            if (m_iPendingCount + length > SOCKET_BUFFER_SIZE) {
                // Nothing is pending on this path, so the limit falls on the frame alone: one of
                // 9000 bytes ends the connection even if 5000 had gone out and the rest would fit.
                CloseForOverflow();
                return false;
            }
            QueuePending(data + sent, length - sent);
            // False does not mean lost here: the rest is queued and goes out with a later flush,
            // so sending the frame again would duplicate bytes.
            return false;
        }
        CvaskConsoleDebug::GetInstance()->Write(3, "[Send Packet Error] WSAGetLastError() != WSAEWOULDBLOCK");
        CvaskConsoleDebug::GetInstance()->Write(3, "[Send Packet Error] WSAGetLastError = %d", error);
        g_ErrorReport.Write("[Send Packet Error] WSAGetLastError() != WSAEWOULDBLOCK\r\n");
        CloseForFault();
        return false;
    }
    return true;
}

void CClientSocket::FlushSendBuffer() {
    int sent = 0;
    while (sent < m_iPendingCount) {
        int n = SendTransformed(m_hSocket, m_SendBuffer + sent, m_iPendingCount - sent);
        if (n < 0) {
            if (platform::SocketLastError() == platform::SOCKET_ERROR_WOULDBLOCK) break;
            g_ErrorReport.Write("FDWriteSend Error 1.\r\n");
            CloseForFault();
            // Must return, not break: Close has zeroed m_iPendingCount, and after 3000 sent bytes
            // the shift below would work with a length of -3000.
            return;
        }
        // Zero makes no progress, so going on would loop forever.
        if (n == 0) {
            g_ErrorReport.Write("FDWriteSend Error 2.\r\n");
            CloseForFault();
            return;
        }
        sent += n;
    }
    if (sent > 0) {
        // The unsent rest moves to the front, so new bytes can be appended at m_iPendingCount. The
        // ranges may overlap, hence memmove.
        std::memmove(m_SendBuffer, m_SendBuffer + sent, m_iPendingCount - sent);
        m_iPendingCount -= sent;
    }
}

void CClientSocket::CloseForProtocolError(const char* what, int type, int size) {
    g_ErrorReport.Write("[Receive Packet Error] %s (type 0x%02X, size %d)\r\n", what, type, size);
    CloseForFault();
}

void CClientSocket::ReceiveFrames() {
    // CutFrames keeps only an incomplete frame, and no accepted frame exceeds 8192 bytes, so at
    // least one byte of room is left after each cut.
    if (m_iReceiveCount >= SOCKET_BUFFER_SIZE) {
        g_ErrorReport.Write("Receive Packet Buffer Overflow.\r\n");
        return;
    }
    int n = RecvTransformed(m_hSocket, m_ReceiveBuffer + m_iReceiveCount, SOCKET_BUFFER_SIZE - m_iReceiveCount);
    if (n <= 0) return;
    m_iReceiveCount += n;
    CutFrames();
}

int CClientSocket::ReceiveBytes(const uint8_t* data, int length) {
    if (m_iReceiveCount >= SOCKET_BUFFER_SIZE) {
        g_ErrorReport.Write("Receive Packet Buffer Overflow.\r\n");
        return 0;
    }
    // With 8100 bytes buffered and 200 offered, 92 are taken. They bypass RecvTransformed and must
    // already be plain.
    int take = length < SOCKET_BUFFER_SIZE - m_iReceiveCount ? length : SOCKET_BUFFER_SIZE - m_iReceiveCount;
    if (take <= 0) return 0;
    std::memcpy(m_ReceiveBuffer + m_iReceiveCount, data, take);
    m_iReceiveCount += take;
    CutFrames();
    return take;
}

void CClientSocket::CutFrames() {
    if (m_iReceiveCount >= 3) {
        int offset = 0;
        int left = m_iReceiveCount;
        while (left > 0) {
            const uint8_t* p = m_ReceiveBuffer + offset;
            uint8_t type = p[0];
            int header;
            if (type == 0xC1 || type == 0xC3) {
                header = 2;
            } else if (type == 0xC2 || type == 0xC4) {
                header = 3;
            } else {
                // No frame type: where the next frame starts cannot be known, so the link is ended and said.
                CloseForProtocolError("unknown frame type", type, 0);
                // Closing has already reset the receive count, so the code after the loop must not
                // store the old `left` again.
                return;
            }
            // The test for 3 bytes above covers only the first frame; after it, a single byte may
            // remain, and its size field has not arrived yet.
            if (left < header) break;
            // The longer size field has its high byte first: 0x01 0x2C is 300. Sizes count the
            // header as well.
            int size = header == 2 ? p[1] : (p[1] << 8) | p[2];
            // A size that can never be a frame would stall the connection for good.
            if (size < MinimumFrameSize(type)) {
                CloseForProtocolError("frame smaller than its header", type, size);
                return;
            }
            if (size > SOCKET_BUFFER_SIZE) {
                CloseForProtocolError("frame larger than the receive buffer", type, size);
                return;
            }
            if (size > left) break;
            if (!m_pQueue->Push(p, static_cast<uint32_t>(size)))
                g_ErrorReport.Write("[Receive Packet Error] no buffer for a frame of %d bytes\r\n", size);
            // Advances even when the queue refused the frame, so only that frame is lost and the
            // next one is still found at its start.
            offset += size;
            left -= size;
        }
        if (left > 0 && offset > 0) std::memmove(m_ReceiveBuffer, m_ReceiveBuffer + offset, left);
        m_iReceiveCount = left;
    }
    // Ends the life of the data PopPacket handed out, even when this read completed no frame.
    m_pQueue->FreePopped();
}

const uint8_t* CClientSocket::PopPacket(uint32_t* length) {
    PacketBuffer* p = m_pQueue->Front();
    if (!p) return nullptr;
    // Pop only takes the entry off the queue; its memory stays until FreePopped, which is why `p`
    // can still be read below.
    m_pQueue->Pop();
    if (length) *length = p->length;
    return p->data;
}

void CClientSocket::InitStreamTransform() {
    m_byTransform1 = STREAM_TRANSFORM_K1;
    m_byTransform2 = STREAM_TRANSFORM_K2;
}

bool CClientSocket::IsTransformPort(int handle) const {
    uint16_t port = 0;
    // If the peer port cannot be told, the bytes go untransformed.
    if (!platform::SocketPeerPort(handle, &port)) return false;
    return port >= TRANSFORM_PORT_FIRST && port <= TRANSFORM_PORT_LAST;
}

int CClientSocket::SendTransformed(int handle, const uint8_t* data, int length) {
    if (m_iForcedTransform == 0 || (m_iForcedTransform < 0 && !IsTransformPort(handle)))
        return platform::SocketSend(handle, data, length);
    // The transform runs on a copy, so bytes a send did not take stay plain and are transformed
    // exactly once when they go out.
    uint8_t work[SOCKET_BUFFER_SIZE];
    // A longer request is cut to the work buffer. Callers loop on the returned count, which
    // matches plain bytes one to one.
    if (length > SOCKET_BUFFER_SIZE) length = SOCKET_BUFFER_SIZE;
    for (int i = 0; i < length; ++i) work[i] = TransformSendByte(data[i], m_byTransform1, m_byTransform2);
    return platform::SocketSend(handle, work, length);
}

int CClientSocket::RecvTransformed(int handle, uint8_t* buffer, int size) {
    int n = platform::SocketRecv(handle, buffer, size);
    if (n > 0 && (m_iForcedTransform == 1 || (m_iForcedTransform < 0 && IsTransformPort(handle))))
        for (int i = 0; i < n; ++i) buffer[i] = TransformRecvByte(buffer[i], m_byTransform1, m_byTransform2);
    return n;
}
