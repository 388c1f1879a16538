// The shop's file server: plain GETs of the files under Data/Server/shop/, nothing outside it. One thread
// polls every link, so a slow or silent link holds only its own descriptor, never a worker another
// player waits for.
#include "devserver/items/shop_files.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "devserver/request_log.h"

namespace {

using Clock = std::chrono::steady_clock;

// One accepted connection, used by the server thread alone until that thread has ended. Bytes
// gather in in, AnswerRequests turns whole request heads into answers in out, and ServeLink sends
// them. The link then waits for another request, or, after a last answer, has its sending side
// shut and is read empty until the peer closes or the deadline passes.
struct Link {
    int socket = -1;
    std::string address;  // the peer's address without its port
    std::string in;       // request bytes not answered yet
    std::string out;      // answer bytes not sent yet
    // Counts the bytes of out already handed to the socket. It goes back to 0 together with the
    // clearing of out, so later answers start at offset 0 again.
    size_t sent = 0;
    int requests = 0;
    bool closing = false;  // the answer is the last: once sent, the link is shut and drained
    bool shut = false;     // our side is shut; what still comes is read and dropped until the peer closes
    // Past this time ServeLink gives the link up. It moves on the first byte of a request and on
    // sending progress, not on further bytes of the same head, so a head that trickles in gets no
    // extra time.
    Clock::time_point deadline;
};

// Everything the serving thread works on. It is filled before the thread starts and torn down
// after the join, so it needs no lock; only the two atomics below change while both sides run.
struct FileServer {
    std::string root;
    std::string address;  // host:port, as the banner list names it
    int listener = -1;
    int wake = -1;
    std::vector<std::unique_ptr<Link>> links;
    // Open links per peer address. AcceptLinks counts up and CloseLink counts down, erasing an
    // entry at zero so the map does not grow with addresses that have left.
    std::map<std::string, int> perAddress;
};

std::unique_ptr<FileServer> s_Server;
std::thread s_Thread;
std::atomic<bool> s_Stop{false};
std::atomic<int> s_Refused{0};

// A request path that names a file under the folder: no empty part, no "..", no backslash, and no control
// byte: a decoded NUL would end the name the file system sees early ("a.txt%00.jpg" opening "a.txt").
bool IsServedPath(const std::string& path) {
    if (path.size() < 2 || path[0] != '/' || path.find('\\') != std::string::npos) return false;
    for (const char ch : path)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return false;
    std::istringstream parts(path.substr(1));
    std::string part;
    // getline yields no empty part after a trailing slash: "/a/" gives only "a" and passes this
    // loop, which is why the last character is tested separately below.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return path.back() != '/';
}

std::string ContentType(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0 ? "image/jpeg" : "text/plain";
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The target's path with its %XX escapes decoded and its query left off; false on a broken escape.
bool DecodePath(const std::string& target, std::string* path) {
    path->clear();
    // Without a '?' find returns npos, the largest size_t, so the minimum is the whole length.
    const size_t end = std::min(target.find('?'), target.size());
    for (size_t i = 0; i < end; ++i) {
        if (target[i] != '%') {
            *path += target[i];
            continue;
        }
        // Both digits must lie before the end: in "/a%4" the '%' is at 2 and the end is 4, so it
        // is refused; in "/%41" the '%' is at 1, 3 is still inside, and 'A' comes out.
        if (i + 2 >= end) return false;
        const int high = HexDigit(target[i + 1]), low = HexDigit(target[i + 2]);
        if (high < 0 || low < 0) return false;
        *path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so a byte above 0x7F must be cast
    // to unsigned char first.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

// Appends to the output instead of replacing it, so answers to several requests read at once leave
// in the order asked. A last answer sets closing, which ends the loop in AnswerRequests and makes
// ServeLink shut the link once everything is sent. An empty type leaves the Content-Type line out.
void Answer(Link& link, int status, const std::string& type, const std::string& body, bool last) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    if (!type.empty()) head += "Content-Type: " + type + "\r\n";
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    head += last ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    link.out += head;
    link.out += body;
    link.closing = last;
}

// The file a served path names, with the banner list's mark replaced; false when there is none.
bool ReadServedFile(const FileServer& server, const std::string& path, std::string* body) {
    std::error_code error;
    // The path is already decoded here, so "%2e%2e" is judged as "..". The check comes first, and
    // a refused path never reaches the file system. The error_code form reports a failed lookup as
    // false instead of throwing.
    if (!IsServedPath(path) || !std::filesystem::is_regular_file(server.root + path, error)) return false;
    std::ifstream file(server.root + path, std::ios::binary);
    if (!file.is_open()) return false;
    body->assign((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The banner list names its pictures on this server, wherever it listens.
    if (path.size() > 14 && path.compare(path.size() - 14, 14, "/IBSBanner.txt") == 0)
        for (size_t at; (at = body->find(DEV_SHOP_SERVER_MARK)) != std::string::npos;)
            body->replace(at, std::strlen(DEV_SHOP_SERVER_MARK), server.address);
    return true;
}

// Answers every whole request head in the link's input; a head past the limit ends the link.
void AnswerRequests(const FileServer& server, Link& link) {
    while (!link.closing) {
        const size_t end = link.in.find("\r\n\r\n");
        if (end == std::string::npos) {
            // Tested only while the end of the head is missing: 4096 waiting bytes may still grow,
            // 4097 get the 431.
            if (link.in.size() > DEV_SHOP_MAX_HEAD) Answer(link, 431, "", "", true);
            return;
        }
        const std::string head = link.in.substr(0, end);
        // Drops the head and its four closing bytes. What remains is the start of the next
        // request, which the next turn of the loop takes up.
        link.in.erase(0, end + 4);
        ++link.requests;
        std::istringstream lines(head);
        std::string line, method, target, version;
        std::getline(lines, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream first(line);
        // Missing words stay empty, and an empty target or version ends in the 400 below.
        first >> method >> target >> version;
        // HTTP/1.1 keeps the link unless told "close"; other versions close it unless told
        // "keep-alive". Any other Connection value leaves the choice as it was.
        bool keepAlive = version == "HTTP/1.1", body = false;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string name = Lower(Trim(line.substr(0, colon))), value = Lower(Trim(line.substr(colon + 1)));
            // Any length other than the exact text "0" counts as a body, and a later "0" does not
            // take that back.
            if (name == "content-length") body = body || value != "0";
            else if (name == "transfer-encoding") body = true;
            else if (name == "connection") keepAlive = value == "keep-alive" || (keepAlive && value != "close");
        }
        // The counter already includes this request, so with a limit of 20 the twentieth answer is
        // the one that closes.
        const bool last = !keepAlive || link.requests >= DEV_SHOP_KEEP_ALIVE_REQUESTS;
        std::string path, file;
        if (body) {
            // No request needs a body: it is refused, and whatever of it comes is dropped, never kept.
            Answer(link, 413, "", "", true);
        } else if (version.compare(0, 5, "HTTP/") != 0 || target.empty() || !DecodePath(target, &path)) {
            Answer(link, 400, "", "", true);
        } else if (method != "GET") {
            Answer(link, 405, "", "", true);
        } else if (ReadServedFile(server, path, &file)) {
            Answer(link, 200, ContentType(path), file, last);
        } else {
            // A missing file is an ordinary outcome: unlike the refusals above, it leaves the link
            // open if the client may keep it.
            Answer(link, 404, "", "", last);
        }
    }
}

// The count is lowered before the erase, because link refers into the element the erase destroys.
// Links behind the index move down by one, which callers walking the list must allow for.
void CloseLink(FileServer& server, size_t index) {
    Link& link = *server.links[index];
    ::close(link.socket);
    if (--server.perAddress[link.address] <= 0) server.perAddress.erase(link.address);
    server.links.erase(server.links.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string PeerAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    else if (peer.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
    return text;
}

void AcceptLinks(FileServer& server) {
    while (static_cast<int>(server.links.size()) < DEV_SHOP_LINKS) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int s = ::accept4(server.listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // The listener does not block, so an empty backlog ends the loop here. Any other failure
        // also waits for the next poll.
        if (s < 0) return;
        const std::string address = PeerAddress(peer);
        // A new address gets an entry of 0 here, which always passes and is raised below. With a
        // share of 8, the ninth link of one address is closed at once.
        if (server.perAddress[address] >= DEV_SHOP_LINKS_PER_ADDRESS) {
            ::close(s);
            ++s_Refused;
            continue;
        }
        ++server.perAddress[address];
        auto link = std::make_unique<Link>();
        link->socket = s;
        link->address = address;
        // Set before any byte arrives, so a link that never sends anything ends too.
        link->deadline = Clock::now() + std::chrono::seconds(DEV_SHOP_READ_SECONDS);
        server.links.push_back(std::move(link));
    }
}

// Reads, answers and sends what the link allows now; false when the link is done.
bool ServeLink(const FileServer& server, Link& link, short events) {
    const auto now = Clock::now();
    if (events & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[4096];
        // One read of at most 4096 bytes per turn. poll reports what is left again, so one busy
        // link cannot hold up the others.
        const ssize_t n = ::recv(link.socket, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return false;
        if (n > 0 && !link.shut && !link.closing) {
            // Must be taken before the append, or the first byte of a request would never look
            // like one.
            const bool idle = link.in.empty() && link.out.empty();
            link.in.append(buffer, static_cast<size_t>(n));
            // A request's head must come whole within the read time from its first byte.
            if (idle) link.deadline = now + std::chrono::seconds(DEV_SHOP_READ_SECONDS);
            AnswerRequests(server, link);
        }
    }
    // Tried straight after answering, without waiting for POLLOUT. If the socket's buffer is full,
    // send fails with EAGAIN, the rest stays in out and the next poll asks for POLLOUT.
    if (link.sent < link.out.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error; otherwise SIGPIPE would by
        // default end the whole process.
        const ssize_t n = ::send(link.socket, link.out.data() + link.sent, link.out.size() - link.sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        if (n > 0) {
            link.sent += static_cast<size_t>(n);
            link.deadline = now + std::chrono::seconds(DEV_SHOP_READ_SECONDS);
        }
        if (link.sent == link.out.size()) {
            link.out.clear();
            link.sent = 0;
            // Only the sending side is shut first. Closing a TCP socket with unread input can
            // reset the connection and cost the peer the end of its answer, so ServeLink goes on
            // reading and dropping until the peer closes or the time is up.
            if (link.closing) {
                ::shutdown(link.socket, SHUT_WR);
                link.shut = true;
                link.in.clear();
                link.deadline = now + std::chrono::seconds(DEV_SHOP_READ_SECONDS);
            } else if (link.in.empty()) {
                link.deadline = now + std::chrono::seconds(DEV_SHOP_KEEP_ALIVE_SECONDS);
            }
        }
    }
    return now < link.deadline;
}

void Serve(FileServer& server) {
    std::vector<pollfd> polled;
    while (!s_Stop.load()) {
        polled.clear();
        polled.push_back({server.wake, POLLIN, 0});
        // With all places taken the listener stays in the list with no events: the links keep
        // their positions from index 2 on, and a waiting connection does not make poll return at
        // once over and over.
        const bool accepting = static_cast<int>(server.links.size()) < DEV_SHOP_LINKS;
        polled.push_back({server.listener, static_cast<short>(accepting ? POLLIN : 0), 0});
        auto soonest = Clock::now() + std::chrono::seconds(1);
        for (const auto& link : server.links) {
            // POLLOUT is asked for only with bytes to send, since an idle socket is nearly always
            // writable and would keep the loop spinning.
            polled.push_back({link->socket, static_cast<short>(POLLIN | (link->sent < link->out.size() ? POLLOUT : 0)), 0});
            soonest = std::min(soonest, link->deadline);
        }
        // The cast cuts fractions off, so 1 is added below: with 1.7 ms left poll waits 2 ms and
        // does not wake just short of the deadline. A time already past is clamped to 0.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now()).count();
        if (::poll(polled.data(), polled.size(), static_cast<int>(std::clamp<long long>(wait + 1, 0, 1000))) < 0 &&
            errno != EINTR)
            break;
        // Links first, by their index in this turn's poll list; a finished one is closed at once.
        for (size_t i = server.links.size(); i-- > 0;)
            if (!ServeLink(server, *server.links[i], polled[i + 2].revents)) CloseLink(server, i);
        // Accepting comes after the links are served: new links have no entry in this turn's list,
        // and places just freed can be used.
        if (polled[1].revents & POLLIN) AcceptLinks(server);
    }
}

int Listen(const std::string& host, uint16_t port, uint16_t* bound) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int s = -1;
    for (addrinfo* at = found; at && s < 0; at = at->ai_next) {
        s = ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
        if (s < 0) continue;
        // Lets a restarted server bind its port again while old connections on it are still in
        // TIME_WAIT.
        const int yes = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(s, at->ai_addr, at->ai_addrlen) != 0 || ::listen(s, 64) != 0) {
            ::close(s);
            s = -1;
        }
    }
    ::freeaddrinfo(found);
    if (s < 0) return -1;
    // Reads the port back from the socket, because with port 0 the system picks it during bind.
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&local), &size);
    *bound = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(local).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(local).sin_port);
    return s;
}

}  // namespace

uint16_t StartDevShopFiles(const std::string& dataDir, const std::string& host, uint16_t port) {
    StopDevShopFiles();
    auto server = std::make_unique<FileServer>();
    server->root = dataDir + "/Data/Server/shop";
    uint16_t bound = 0;
    server->listener = Listen(host, port, &bound);
    if (server->listener < 0) {
        LogEvent("no shop file server: cannot listen on %s:%u", host.c_str(), port);
        return 0;
    }
    server->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // FileServer closes no descriptors by itself, so the listener must be closed by hand on this
    // way out.
    if (server->wake < 0) {
        ::close(server->listener);
        LogEvent("no shop file server: %s", std::strerror(errno));
        return 0;
    }
    server->address = host + ":" + std::to_string(bound);
    LogEvent("shop file server on http://%s/", server->address.c_str());
    // Cleared before the thread starts; left set by an earlier stop, it would make Serve return at
    // once.
    s_Stop = false;
    s_Refused = 0;
    s_Server = std::move(server);
    // The thread works on the object s_Server owns, so the pointer must be in place before this
    // and stay until the join.
    s_Thread = std::thread([] { Serve(*s_Server); });
    return bound;
}

void StopDevShopFiles() {
    if (!s_Server) return;
    // The flag is set before the wake is written, so the loop finds it when poll returns. The
    // event is never read and stays readable.
    s_Stop = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_Server->wake, &one, sizeof one);
    // The descriptors may be closed only after the join; before it the thread could still poll
    // them, or use numbers the system has given to something else.
    if (s_Thread.joinable()) s_Thread.join();
    for (const auto& link : s_Server->links) ::close(link->socket);
    ::close(s_Server->listener);
    ::close(s_Server->wake);
    s_Server.reset();
}

int DevShopLinksRefused() { return s_Refused.load(); }
