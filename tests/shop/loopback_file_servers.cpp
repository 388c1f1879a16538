// Loopback HTTP and FTP servers for the shop's download tests.
#include "shop/loopback_file_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// Binds to port 0 so that the system picks a free port, then reads the chosen one back, which lets
// several servers run side by side. The caller owns the returned socket.
int ListenOnLoopback(uint16_t* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    ::listen(fd, 16);
    socklen_t len = sizeof(a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return fd;
}

// Loops because send may take only part of the text. MSG_NOSIGNAL turns a closed peer into an
// error return instead of a SIGPIPE that would end the test process; the rest of the text is then
// dropped silently.
void SendAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// One line up to CRLF; false when the peer closed or two seconds went by without a byte.
bool ReadLine(int fd, std::string& line) {
    line.clear();
    char c;
    for (;;) {
        pollfd p = {fd, POLLIN, 0};
        // The wait starts afresh for every byte, so a slow but steady peer is not cut off.
        if (poll(&p, 1, 5000) <= 0) return false;
        // Reads byte by byte so that nothing beyond the line end is taken from the socket; the
        // next call starts exactly at the next line.
        if (::recv(fd, &c, 1, 0) != 1) return false;
        if (c == '\n') {
            // A bare line feed ends a line too. A blank line gives an empty string and true, which
            // is how the HTTP talk finds the end of the headers.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line += c;
    }
}

// Takes address and port in host byte order. Returns a socket the caller must close, or -1 when
// nobody accepts.
int ConnectTo(uint32_t address, uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(address);
    a.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

LoopbackServer::LoopbackServer() { m_Listen = ListenOnLoopback(&m_Port); }

// Called from the derived constructors and not from the base one, because the thread ends up in
// the virtual Talk, which must already belong to the finished server kind.
void LoopbackServer::Start() { m_Thread = std::thread([this] { Loop(); }); }

void LoopbackServer::Stop() {
    m_Stop = true;
    ::shutdown(m_Listen, SHUT_RDWR);
    // Stop runs twice on destruction, from the derived and then the base destructor; joinable and
    // the cleared list make the second run do nothing. The accepting thread is joined first
    // because it is the one that adds to m_Talks, so the loop below needs no lock.
    if (m_Thread.joinable()) m_Thread.join();
    for (auto& t : m_Talks) t.join();
    m_Talks.clear();
}

LoopbackServer::~LoopbackServer() {
    Stop();
    ::close(m_Listen);
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }
LoopbackFtpServer::~LoopbackFtpServer() { Stop(); }

void LoopbackServer::Loop() {
    while (!m_Stop) {
        pollfd p = {m_Listen, POLLIN, 0};
        // Wakes at least every 100 ms so that m_Stop is noticed even when nobody connects.
        if (poll(&p, 1, 100) <= 0) continue;
        int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++m_Connections;
        // Every connection gets its own thread, which closes the socket when Talk returns, so a
        // stalled talk does not keep the next client from being accepted.
        m_Talks.emplace_back([this, fd] {
            Talk(fd);
            ::close(fd);
        });
    }
}

void LoopbackServer::StallIfAsked() {
    while (m_Stall && !m_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Serving a path again replaces its file. The lock is needed because talks look files up on their
// own threads while the test may still be adding some.
void LoopbackServer::Serve(const std::string& path, ServedFile file) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Files[path] = std::move(file);
}

// Hands out a copy made under the lock, so the talk can send it without holding up others; out is
// left untouched when the path is unknown.
bool LoopbackServer::Find(const std::string& path, ServedFile* out) {
    std::lock_guard<std::mutex> lock(m_Lock);
    auto it = m_Files.find(path);
    if (it == m_Files.end()) return false;
    *out = it->second;
    return true;
}

void LoopbackServer::Record(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Requests.push_back(path);
}

std::vector<std::string> LoopbackServer::Requests() {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Requests;
}

// Answers one request per connection; the close after Talk returns marks the end of the body when
// no length is sent.
void LoopbackHttpServer::Talk(int fd) {
    StallIfAsked();
    std::string line;
    if (!ReadLine(fd, line)) return;
    std::string method, path;
    std::istringstream(line) >> method >> path;
    while (ReadLine(fd, line) && !line.empty()) {
    }
    // Recorded before the look-up, so requests answered with 404 appear in Requests too.
    Record(path);
    ServedFile file;
    if (!Find(path, &file)) file = ServedFile{404, "missing", true, -1};
    std::string reply = "HTTP/1.0 " + std::to_string(file.status) + " Answer\r\n";
    // An announced length overrides the real one: a 3-byte body announced as 10 sends 10 in the
    // header, then 3 bytes and the close, which the client sees as a body cut short.
    if (file.withLength)
        reply += "Content-Length: " +
                 std::to_string(file.announced >= 0 ? file.announced : static_cast<int64_t>(file.body.size())) + "\r\n";
    reply += "\r\n" + file.body;
    SendAll(fd, reply);
}

void LoopbackFtpServer::Talk(int fd) {
    StallIfAsked();
    SendAll(fd, "220 ready\r\n");
    int passiveListen = -1;
    uint32_t activeAddress = 0;
    uint16_t activePort = 0;
    std::string line;
    while (!Stopping() && ReadLine(fd, line)) {
        const std::string verb = line.substr(0, line.find(' '));
        // Everything after the first space is the argument, so a path may itself contain spaces.
        const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
        if (verb == "USER") {
            SendAll(fd, "331 password\r\n");
        } else if (verb == "PASS") {
            SendAll(fd, "230 in\r\n");
        } else if (verb == "PWD") {
            SendAll(fd, "257 \"/\"\r\n");
        } else if (verb == "TYPE") {
            SendAll(fd, "200 type\r\n");
        } else if (verb == "SIZE") {
            ServedFile f;
            SendAll(fd, Find(arg, &f) ? "213 " + std::to_string(f.body.size()) + "\r\n" : "550 no such file\r\n");
        } else if (verb == "EPSV" || verb == "PASV") {
            uint16_t port = 0;
            if (passiveListen >= 0) ::close(passiveListen);
            passiveListen = ListenOnLoopback(&port);
            // Clearing the active port makes the latest choice win: RETR connects out when
            // activePort is set and otherwise waits on the passive socket.
            activePort = 0;
            if (verb == "EPSV") {
                SendAll(fd, "229 passive (|||" + std::to_string(port) + "|)\r\n");
            } else {
                // The port travels as two decimal bytes, high one first: 50000 is sent as 195,80,
                // since 195 * 256 + 80 = 50000.
                SendAll(fd, "227 passive (127,0,0,1," + std::to_string(port >> 8) + "," + std::to_string(port & 255) +
                                ")\r\n");
            }
        } else if (verb == "EPRT") {
            // |1|127.0.0.1|port|
            char host[64] = {};
            unsigned port = 0;
            // The width of 63 leaves room for the terminator in host; both the address and the
            // port must be read for the command to be accepted.
            if (std::sscanf(arg.c_str(), "|1|%63[^|]|%u|", host, &port) == 2) {
                in_addr a{};
                inet_pton(AF_INET, host, &a);
                activeAddress = ntohl(a.s_addr);
                activePort = static_cast<uint16_t>(port);
                SendAll(fd, "200 port\r\n");
            } else {
                SendAll(fd, "501 bad\r\n");
            }
        } else if (verb == "PORT") {
            unsigned h[4], p[2];
            if (std::sscanf(arg.c_str(), "%u,%u,%u,%u,%u,%u", &h[0], &h[1], &h[2], &h[3], &p[0], &p[1]) == 6) {
                activeAddress = (h[0] << 24) | (h[1] << 16) | (h[2] << 8) | h[3];
                activePort = static_cast<uint16_t>((p[0] << 8) | p[1]);
                SendAll(fd, "200 port\r\n");
            } else {
                SendAll(fd, "501 bad\r\n");
            }
        } else if (verb == "RETR") {
            ServedFile f;
            if (!Find(arg, &f)) {
                SendAll(fd, "550 no such file\r\n");
                continue;
            }
            // Unlike the HTTP talk, this records a path only once the file has been found.
            Record(arg);
            SendAll(fd, "150 sending\r\n");
            int data = -1;
            if (activePort) {
                data = ConnectTo(activeAddress, activePort);
            } else if (passiveListen >= 0) {
                pollfd p = {passiveListen, POLLIN, 0};
                if (poll(&p, 1, 5000) > 0) data = ::accept4(passiveListen, nullptr, nullptr, SOCK_CLOEXEC);
            }
            if (data >= 0) {
                // The close of the data connection is what tells the client that the file is
                // complete, so it comes before the 226 on the control connection.
                SendAll(data, f.body);
                ::close(data);
            }
            SendAll(fd, data >= 0 ? "226 done\r\n" : "425 no data connection\r\n");
        } else if (verb == "QUIT") {
            SendAll(fd, "221 bye\r\n");
            break;
        } else if (verb == "CWD" || verb == "NOOP") {
            SendAll(fd, "250 ok\r\n");
        } else if (verb == "REST") {
            SendAll(fd, "350 ok\r\n");
        } else {
            SendAll(fd, "502 not here\r\n");
        }
    }
    // The passive socket belongs to this talk and outlives single transfers, so it is closed here,
    // after QUIT, a lost client or a stop alike.
    if (passiveListen >= 0) ::close(passiveListen);
}

// True for whatever stands at the path, a folder included; a failing stat of any kind counts as
// absent.
bool PathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}
