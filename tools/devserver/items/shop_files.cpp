// The shop's file server: plain GETs of the files under Data/Server/shop/, nothing outside it.
#include "devserver/items/shop_files.h"

#include <httplib.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "devserver/request_log.h"

namespace {

std::unique_ptr<httplib::Server> s_Server;
std::thread s_Thread;

// The library's pool of workers with a bounded wait: while as many links wait for a worker as the cap
// allows, the accepting thread serves the next link itself and accepts no more meanwhile, so the server
// holds at most its workers, the waiting links and one more, whatever number of links a stranger opens.
class BoundedQueue : public httplib::TaskQueue {
public:
    BoundedQueue(size_t workers, int waiting) : m_Pool(workers), m_Cap(waiting) {}
    void enqueue(std::function<void()> fn) override {
        if (m_Waiting.load() >= m_Cap) {
            fn();
            return;
        }
        ++m_Waiting;
        m_Pool.enqueue([this, fn = std::move(fn)] {
            --m_Waiting;
            fn();
        });
    }
    void shutdown() override { m_Pool.shutdown(); }

private:
    httplib::ThreadPool m_Pool;
    const int m_Cap;
    std::atomic<int> m_Waiting{0};
};

// A request path that names a file under the folder: no empty part, no "..", no backslash, and no control
// byte: a decoded NUL would end the name the file system sees early ("a.txt%00.jpg" opening "a.txt").
bool IsServedPath(const std::string& path) {
    if (path.size() < 2 || path[0] != '/' || path.find('\\') != std::string::npos) return false;
    for (const char ch : path)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return false;
    std::istringstream parts(path.substr(1));
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return path.back() != '/';
}

std::string ContentType(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0 ? "image/jpeg" : "text/plain";
}

}  // namespace

uint16_t StartDevShopFiles(const std::string& dataDir, const std::string& host, uint16_t port) {
    StopDevShopFiles();
    const std::string root = dataDir + "/Data/Server/shop";
    auto server = std::make_unique<httplib::Server>();
    const int bound = port ? (server->bind_to_port(host.c_str(), port) ? port : -1) : server->bind_to_any_port(host.c_str());
    if (bound <= 0) {
        LogEvent("no shop file server: cannot listen on %s:%u", host.c_str(), port);
        return 0;
    }
    // Only GETs are served: no request needs a body, and a slow or idle link must not hold a worker of the
    // library's pool for long (the game's own sockets are apart from these).
    server->set_payload_max_length(DEV_SHOP_MAX_BODY);
    server->set_read_timeout(DEV_SHOP_READ_SECONDS, 0);
    server->set_write_timeout(DEV_SHOP_READ_SECONDS, 0);
    server->set_keep_alive_timeout(DEV_SHOP_KEEP_ALIVE_SECONDS);
    server->set_keep_alive_max_count(DEV_SHOP_KEEP_ALIVE_REQUESTS);
    server->new_task_queue = [] { return new BoundedQueue(DEV_SHOP_WORKERS, DEV_SHOP_WAITING_LINKS); };
    const std::string address = host + ":" + std::to_string(bound);
    server->Get(R"(/.*)", [root, address](const httplib::Request& request, httplib::Response& response) {
        std::ifstream file;
        std::error_code error;
        if (IsServedPath(request.path) && std::filesystem::is_regular_file(root + request.path, error))
            file.open(root + request.path, std::ios::binary);
        if (!file.is_open()) {
            response.status = 404;
            return;
        }
        std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The banner list names its pictures on this server, wherever it listens.
        if (request.path.size() > 14 && request.path.compare(request.path.size() - 14, 14, "/IBSBanner.txt") == 0)
            for (size_t at; (at = body.find(DEV_SHOP_SERVER_MARK)) != std::string::npos;)
                body.replace(at, std::strlen(DEV_SHOP_SERVER_MARK), address);
        response.set_content(body, ContentType(request.path).c_str());
    });
    s_Server = std::move(server);
    s_Thread = std::thread([] { s_Server->listen_after_bind(); });
    LogEvent("shop file server on http://%s/", address.c_str());
    return static_cast<uint16_t>(bound);
}

void StopDevShopFiles() {
    if (!s_Server) return;
    s_Server->stop();
    if (s_Thread.joinable()) s_Thread.join();
    s_Server.reset();
}
