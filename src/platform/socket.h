// TCP sockets in the shape of asynchronous select: non-blocking BSD sockets whose events the message pump posts.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int INVALID_SOCKET_HANDLE = -1;

// Event bits as asynchronous select numbers them; a socket message carries them in the low word of
// lParam and the error code in the high word.
constexpr uint32_t SOCKET_EVENT_READ = 1;
constexpr uint32_t SOCKET_EVENT_WRITE = 2;
constexpr uint32_t SOCKET_EVENT_CONNECT = 16;
constexpr uint32_t SOCKET_EVENT_CLOSE = 32;

// Error codes reported by SocketLastError: the would-block code as Winsock numbers it, anything else
// the system's own error number.
constexpr int SOCKET_ERROR_WOULDBLOCK = 10035;
constexpr int SOCKET_ERROR_REFUSED_ADDRESS = 10049;  // outside loopback while the loopback guard holds

inline uint32_t SocketEventOf(intptr_t lParam) { return static_cast<uint32_t>(lParam) & 0xFFFF; }
inline int SocketErrorOf(intptr_t lParam) { return static_cast<int>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF); }

// Sockets start once per run; always succeeds on this platform and reports version 2.2.
bool SocketStartup(uint16_t* startedVersion);
void SocketCleanup();

// The error of the last failed call on this thread.
int SocketLastError();

// A peer or display that went away makes a write fail with EPIPE, never ends the process: the
// sockets and the window call it before their first write.
void IgnoreBrokenPipes();
// A new IPv4 stream socket, or INVALID_SOCKET_HANDLE.
int SocketCreate();
// Parses a dotted IPv4 address ("127.0.0.2") into host byte order.
bool ParseIPv4(const char* text, uint32_t* address);
// Resolves a host name to its first IPv4 address (host byte order) with getaddrinfo.
bool ResolveIPv4(const char* host, uint32_t* address);
// Connects and waits (bounded) until the connect completed or failed; 0 on success, else the error.
// While the loopback guard holds, any address outside 127.0.0.0/8 fails as a refused connect.
int SocketConnect(int handle, uint32_t address, uint16_t port);
// True when the loopback guard is in force (built so, or VASK_LOOPBACK_ONLY=1).
bool LoopbackOnly();
// Every connect fails as refused while set (fuzz targets: no message may become traffic).
void SetConnectsRefused(bool refused);
// Registers the socket for event messages to the message pump: `message` with wParam = handle and
// lParam = event | (error << 16). Events = OR of SOCKET_EVENT_*. The socket becomes non-blocking.
bool SocketAsyncSelect(int handle, uint32_t message, uint32_t events);
// Bytes sent, or -1 (SocketLastError says why; would-block arms the next write event).
int SocketSend(int handle, const void* data, size_t length);
// Bytes received, 0 at the peer's close, or -1 (would-block included).
int SocketRecv(int handle, void* buffer, size_t size);
// The peer's port; false when the socket has no peer.
bool SocketPeerPort(int handle, uint16_t* port);
// Abortive close on the next SocketClose (linger on, time 0).
bool SocketSetLingerAbort(int handle);
// Closes the socket and forgets its event registration.
void SocketClose(int handle);

// Posts the due socket events of every registered socket through PostMessage, in the order Winsock
// would: connect, write, read, close. Waits at most timeoutMs for one to become due (0: look only).
void PollSockets(int timeoutMs);

// Server side, for the dev server: a listening socket bound to address:port (0 = any free port).
int SocketListen(uint32_t address, uint16_t port, int backlog);
// The bound port of a socket.
bool SocketLocalPort(int handle, uint16_t* port);
// Accepts one waiting connection (non-blocking), or INVALID_SOCKET_HANDLE.
int SocketAccept(int listener, uint32_t* peerAddress);
// Waits up to timeoutMs until one of the handles is readable; marks readable[i]. Returns the count
// of readable handles, 0 on time-out, -1 when interrupted.
int SocketWaitReadable(const int* handles, int count, bool* readable, int timeoutMs);
// Bytes waiting (at least 1) without taking them, 0 when the peer has closed, -1 when nothing waits
// yet or the socket failed (SocketLastError tells which).
int SocketPeek(int handle);
// Blocking or non-blocking mode of a socket.
bool SocketSetNonBlocking(int handle, bool nonBlocking);

}  // namespace platform
