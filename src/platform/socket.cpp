// TCP sockets in the shape of asynchronous select: non-blocking BSD sockets whose events the message pump posts.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/messages.h"

namespace platform {

namespace {

// Handles are ids of our own, never reused soon, so an event still queued for a closed socket cannot
// reach the socket that the system gives the same descriptor next.
struct SocketSlot {
    int id;  // 0 = free
    // Owned by the slot from Adopt until SocketClose closes it.
    int fd;
    uint32_t message;
    uint32_t events;      // registered events; 0 = no event messages
    bool writeArmed;      // a write event is due once the socket is writable
    bool readPosted;      // a read event waits for the next receive
    bool closePosted;     // the close event went out; nothing more is posted
    bool connectPending;  // the connect event is due
};

// The dev server holds several hundred connections at once.
constexpr int MAX_SOCKETS = 1024;
constexpr int CONNECT_WAIT_MS = 5000;
// Zero-filled at start, which marks every slot free.
SocketSlot s_Slots[MAX_SOCKETS];
// A handle is its slot's index plus a multiple of MAX_SOCKETS that grows with each use of the slot.
int s_iNextRound = 1;
// Kept per thread, so a failure on one thread does not overwrite the error another is about to
// read. Successful calls leave it unchanged.
thread_local int s_iLastError = 0;
bool s_bConnectsRefused = false;

// EINPROGRESS counts as would-block too; other codes pass through as the system numbers them.
int MapErrno(int e) {
    if (e == EAGAIN || e == EWOULDBLOCK || e == EINPROGRESS) return SOCKET_ERROR_WOULDBLOCK;
    return e;
}

void SetError(int e) { s_iLastError = e; }

// The remainder picks the slot and the full id must then match: 3077 is 3 * 1024 + 5, slot 5, and
// once that slot is closed or reused the old handle finds nothing. The first test keeps
// INVALID_SOCKET_HANDLE from giving a negative index and 0 from matching a free slot.
SocketSlot* Find(int id) {
    if (id <= 0) return nullptr;
    SocketSlot& s = s_Slots[id % MAX_SOCKETS];
    return s.id == id ? &s : nullptr;
}

// Takes over the descriptor: when no slot is free it is closed here, so callers must not close it
// again.
int Adopt(int fd) {
    for (int i = 0; i < MAX_SOCKETS; ++i) {
        SocketSlot& s = s_Slots[i];
        if (s.id != 0) continue;
        std::memset(&s, 0, sizeof(s));
        // Rounds start at 1, so an id is at least 1024 and cannot be mistaken for the 0 of a free
        // slot.
        s.id = s_iNextRound * MAX_SOCKETS + i;
        // The counter is shared by all slots. It turns back to 1 at 2097088, so the largest id,
        // 2097087 * 1024 + 1023, stays within a positive int.
        if (++s_iNextRound >= 0x7FFF0000 / MAX_SOCKETS) s_iNextRound = 1;
        s.fd = fd;
        return s.id;
    }
    ::close(fd);
    SetError(EMFILE);
    return INVALID_SOCKET_HANDLE;
}

// Address and port come in host byte order and are turned to network order here.
sockaddr_in MakeAddress(uint32_t address, uint16_t port) {
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(address);
    return sa;
}

bool SetNonBlockingFd(int fd, bool on) {
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(fd, F_SETFL, flags) == 0;
}

void Post(const SocketSlot& s, uint32_t event, int error) {
    // The event fills the low word and the error the high word, as SocketEventOf and SocketErrorOf
    // take them apart: event 32 with error 104 gives 0x00680020.
    PostMessage(s.message, static_cast<uintptr_t>(s.id),
                static_cast<intptr_t>(event | (static_cast<uint32_t>(error & 0xFFFF) << 16)));
}

}  // namespace

bool SocketStartup(uint16_t* startedVersion) {
    if (startedVersion) *startedVersion = 0x0202;
    return true;
}

void SocketCleanup() {}

int SocketLastError() { return s_iLastError; }

bool LoopbackOnly() {
#ifdef VASK_LOOPBACK_ONLY_BUILD
    return true;
#else
    // Read at each call, and only the exact value "1" turns the guard on.
    const char* env = std::getenv("VASK_LOOPBACK_ONLY");
    return env && std::strcmp(env, "1") == 0;
#endif
}

void SetConnectsRefused(bool refused) { s_bConnectsRefused = refused; }

void IgnoreBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }

// The new socket is in blocking mode until SocketAsyncSelect or SocketSetNonBlocking changes it.
int SocketCreate() {
    IgnoreBrokenPipes();
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        SetError(MapErrno(errno));
        return INVALID_SOCKET_HANDLE;
    }
    return Adopt(fd);
}

bool ParseIPv4(const char* text, uint32_t* address) {
    if (!text) return false;
    in_addr a;
    if (inet_pton(AF_INET, text, &a) != 1) return false;
    *address = ntohl(a.s_addr);
    return true;
}

bool ResolveIPv4(const char* host, uint32_t* address) {
    if (!host || !*host) return false;
    // A name lookup is traffic too: where no connect may go out, no name is looked up either.
    if (s_bConnectsRefused) return false;
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    // This lookup blocks the calling thread. A failure is told only by the result; SocketLastError
    // is not set.
    if (getaddrinfo(host, nullptr, &hints, &result) != 0 || !result) return false;
    bool ok = false;
    for (addrinfo* p = result; p; p = p->ai_next) {
        if (p->ai_family == AF_INET && p->ai_addr) {
            *address = ntohl(reinterpret_cast<sockaddr_in*>(p->ai_addr)->sin_addr.s_addr);
            ok = true;
            break;
        }
    }
    freeaddrinfo(result);
    return ok;
}

int SocketConnect(int handle, uint32_t address, uint16_t port) {
    SocketSlot* s = Find(handle);
    if (!s) {
        SetError(EBADF);
        return EBADF;
    }
    // The top byte of a host-order address is its first part, so 0x7F000002 >> 24 is 127 and
    // passes the guard.
    if (s_bConnectsRefused || (LoopbackOnly() && (address >> 24) != 127)) {
        SetError(SOCKET_ERROR_REFUSED_ADDRESS);
        return SOCKET_ERROR_REFUSED_ADDRESS;
    }
    sockaddr_in sa = MakeAddress(address, port);
    // Completes or fails before we return, as the blocking connect would, but never waits unbounded.
    SetNonBlockingFd(s->fd, true);
    int rc = ::connect(s->fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    int err = 0;
    if (rc != 0) {
        err = errno;
        // The usual case for a non-blocking connect: it is under way, and the socket turns
        // writable when it has succeeded or failed.
        if (err == EINPROGRESS) {
            pollfd pfd = {s->fd, POLLOUT, 0};
            int n;
            do {
                n = ::poll(&pfd, 1, CONNECT_WAIT_MS);
            } while (n < 0 && errno == EINTR);
            if (n == 0) {
                err = ETIMEDOUT;
            } else if (n < 0) {
                err = errno;
            } else {
                socklen_t len = sizeof(err);
                // Being writable does not mean connected, so the outcome is read from SO_ERROR; 0
                // there is success.
                if (getsockopt(s->fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            }
        }
    }
    // Leaves the socket blocking whatever its mode was before, so SocketAsyncSelect or
    // SocketSetNonBlocking belongs after the connect.
    SetNonBlockingFd(s->fd, false);
    if (err != 0) {
        // The connect is over by now, so would-block would have the caller wait for an event that
        // is not coming; it is reported as a time-out instead.
        SetError(MapErrno(err) == SOCKET_ERROR_WOULDBLOCK ? ETIMEDOUT : err);
        return s_iLastError;
    }
    int one = 1;
    // Small messages go out at once instead of being held back to be joined with later ones.
    setsockopt(s->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return 0;
}

// Each call replaces the earlier registration and resets its flags. With events 0 PollSockets
// skips the socket, which stays non-blocking.
bool SocketAsyncSelect(int handle, uint32_t message, uint32_t events) {
    SocketSlot* s = Find(handle);
    if (!s) {
        SetError(EBADF);
        return false;
    }
    if (!SetNonBlockingFd(s->fd, true)) {
        SetError(errno);
        return false;
    }
    s->message = message;
    s->events = events;
    // Armed from the start, so a socket that can already be written gets its first write event
    // without a failed send.
    s->writeArmed = (events & SOCKET_EVENT_WRITE) != 0;
    s->readPosted = false;
    s->closePosted = false;
    // SocketConnect has already finished the connect, so the event only has to be posted, by the
    // next PollSockets.
    s->connectPending = (events & SOCKET_EVENT_CONNECT) != 0;
    return true;
}

// May send fewer bytes than asked; the caller keeps the rest. A short send does not arm the write
// event, only a would-block does.
int SocketSend(int handle, const void* data, size_t length) {
    SocketSlot* s = Find(handle);
    if (!s) {
        SetError(EBADF);
        return -1;
    }
    ssize_t n = ::send(s->fd, data, length, MSG_NOSIGNAL);
    if (n < 0) {
        SetError(MapErrno(errno));
        if (s_iLastError == SOCKET_ERROR_WOULDBLOCK) s->writeArmed = (s->events & SOCKET_EVENT_WRITE) != 0;
        return -1;
    }
    return static_cast<int>(n);
}

int SocketRecv(int handle, void* buffer, size_t size) {
    SocketSlot* s = Find(handle);
    if (!s) {
        SetError(EBADF);
        return -1;
    }
    // Cleared even if the receive fails or leaves bytes behind; PollSockets then looks again and
    // posts a new read event for what remains.
    s->readPosted = false;  // a receive re-enables the read event
    ssize_t n = ::recv(s->fd, buffer, size, 0);
    if (n < 0) {
        SetError(MapErrno(errno));
        return -1;
    }
    return static_cast<int>(n);
}

bool SocketPeerPort(int handle, uint16_t* port) {
    SocketSlot* s = Find(handle);
    if (!s) return false;
    sockaddr_in sa;
    socklen_t len = sizeof(sa);
    if (getpeername(s->fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0 || sa.sin_family != AF_INET)
        return false;
    *port = ntohs(sa.sin_port);
    return true;
}

// After listening on port 0, this tells which port the system chose.
bool SocketLocalPort(int handle, uint16_t* port) {
    SocketSlot* s = Find(handle);
    if (!s) return false;
    sockaddr_in sa;
    socklen_t len = sizeof(sa);
    if (getsockname(s->fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0 || sa.sin_family != AF_INET)
        return false;
    *port = ntohs(sa.sin_port);
    return true;
}

bool SocketSetLingerAbort(int handle) {
    SocketSlot* s = Find(handle);
    if (!s) return false;
    linger l;
    l.l_onoff = 1;
    // Time 0 makes close drop unsent data and reset the connection instead of ending it in order.
    l.l_linger = 0;
    return setsockopt(s->fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l)) == 0;
}

void SocketClose(int handle) {
    SocketSlot* s = Find(handle);
    if (!s) return;
    ::close(s->fd);
    // Clearing the id frees the slot and makes the old handle unknown, so closing it a second time
    // does nothing.
    std::memset(s, 0, sizeof(*s));
}

int SocketPeek(int handle) {
    SocketSlot* s = Find(handle);
    if (!s) {
        SetError(EBADF);
        return -1;
    }
    unsigned char probe;
    // Asks for one byte, so the result is at most 1 however much is waiting; MSG_DONTWAIT keeps a
    // blocking socket from stalling here.
    ssize_t k = ::recv(s->fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (k < 0) {
        SetError(MapErrno(errno));
        return -1;
    }
    return static_cast<int>(k);
}

bool SocketSetNonBlocking(int handle, bool nonBlocking) {
    SocketSlot* s = Find(handle);
    return s && SetNonBlockingFd(s->fd, nonBlocking);
}

// Works in two passes: the first posts due connect events and collects what each socket still
// waits for, the second turns the poll results into messages. Descriptors and ids are stored at
// matching indexes, and the second pass looks each id up again.
void PollSockets(int timeoutMs) {
    pollfd fds[MAX_SOCKETS];
    int ids[MAX_SOCKETS];
    int count = 0;
    for (SocketSlot& s : s_Slots) {
        if (s.id == 0 || s.events == 0 || s.closePosted) continue;
        // Posted before anything is polled, so it comes ahead of the socket's write, read and
        // close events.
        if (s.connectPending) {
            s.connectPending = false;
            Post(s, SOCKET_EVENT_CONNECT, 0);
        }
        short want = 0;
        if (s.writeArmed) want |= POLLOUT;
        // While a read event is unanswered, input is not asked for; otherwise each pass would post
        // another for the same bytes. The close is found the same way, so it normally follows the
        // last receive.
        if (!s.readPosted && (s.events & (SOCKET_EVENT_READ | SOCKET_EVENT_CLOSE))) want |= POLLIN;
        if (!want) continue;
        fds[count].fd = s.fd;
        fds[count].events = want;
        fds[count].revents = 0;
        ids[count] = s.id;
        ++count;
    }
    if (count == 0) return;
    // A negative time would make poll wait without end, so it counts as 0.
    int n = ::poll(fds, static_cast<nfds_t>(count), timeoutMs < 0 ? 0 : timeoutMs);
    if (n <= 0) return;
    for (int i = 0; i < count; ++i) {
        if (!fds[i].revents) continue;
        SocketSlot* s = Find(ids[i]);
        if (!s) continue;
        short re = fds[i].revents;
        if ((re & POLLOUT) && s->writeArmed) {
            // One event for each arming: a socket is writable most of the time and would otherwise
            // flood the queue.
            s->writeArmed = false;
            Post(*s, SOCKET_EVENT_WRITE, 0);
        }
        if (re & (POLLIN | POLLHUP | POLLERR)) {
            // Look without taking: bytes waiting make a read event, the peer's end a close event.
            unsigned char probe;
            ssize_t k = ::recv(s->fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
            if (k > 0) {
                if (s->events & SOCKET_EVENT_READ) {
                    s->readPosted = true;
                    Post(*s, SOCKET_EVENT_READ, 0);
                }
            } else if (k == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                int err = k == 0 ? 0 : MapErrno(errno);
                // Set even when no close event was asked for, since an ended socket would make
                // each later poll return at once.
                s->closePosted = true;
                if (s->events & SOCKET_EVENT_CLOSE) Post(*s, SOCKET_EVENT_CLOSE, err);
            }
        }
    }
}

int SocketListen(uint32_t address, uint16_t port, int backlog) {
    if (LoopbackOnly() && (address >> 24) != 127) {
        SetError(SOCKET_ERROR_REFUSED_ADDRESS);
        return INVALID_SOCKET_HANDLE;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        SetError(errno);
        return INVALID_SOCKET_HANDLE;
    }
    int one = 1;
    // Lets a restarted server bind its port while old connections on it are still timing out.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in sa = MakeAddress(address, port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 || ::listen(fd, backlog) != 0) {
        // The error is stored before the close, which may change errno.
        SetError(errno);
        ::close(fd);
        return INVALID_SOCKET_HANDLE;
    }
    // SocketAccept must return at once when no connection is waiting, even if one seen earlier has
    // gone.
    SetNonBlockingFd(fd, true);
    return Adopt(fd);
}

int SocketAccept(int listener, uint32_t* peerAddress) {
    SocketSlot* s = Find(listener);
    if (!s) return INVALID_SOCKET_HANDLE;
    sockaddr_in sa;
    socklen_t len = sizeof(sa);
    // The flags of the listener do not carry over to an accepted socket, so both are asked for
    // here.
    int fd = ::accept4(s->fd, reinterpret_cast<sockaddr*>(&sa), &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
        SetError(MapErrno(errno));
        return INVALID_SOCKET_HANDLE;
    }
    if (peerAddress) *peerAddress = ntohl(sa.sin_addr.s_addr);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return Adopt(fd);
}

int SocketWaitReadable(const int* handles, int count, bool* readable, int timeoutMs) {
    pollfd fds[MAX_SOCKETS];
    if (count > MAX_SOCKETS) count = MAX_SOCKETS;
    for (int i = 0; i < count; ++i) {
        SocketSlot* s = Find(handles[i]);
        // poll passes over a negative descriptor, so an unknown handle keeps its place in the
        // arrays and is never marked readable.
        fds[i].fd = s ? s->fd : -1;
        fds[i].events = POLLIN;
        fds[i].revents = 0;
        readable[i] = false;
    }
    // Here a negative timeoutMs does wait without limit, unlike in PollSockets.
    int n = ::poll(fds, static_cast<nfds_t>(count), timeoutMs);
    if (n < 0) return -1;
    int ready = 0;
    for (int i = 0; i < count; ++i) {
        // A hang-up or error counts as readable, so that the caller's next receive finds out about
        // it.
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
            readable[i] = true;
            ++ready;
        }
    }
    return ready;
}

}  // namespace platform
