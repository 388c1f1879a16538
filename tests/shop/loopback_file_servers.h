// Small HTTP and FTP servers on loopback for the shop's download tests: files by path, and faults on
// demand (a missing length, a body cut short, a server that never answers).
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ServedFile {
    int status = 200;
    std::string body;
    bool withLength = true;
    int64_t announced = -1;  // the length the headers give; -1: the body's own
};

class LoopbackServer {
public:
    LoopbackServer();
    virtual ~LoopbackServer();
    uint16_t Port() const { return m_Port; }
    void Serve(const std::string& path, ServedFile file);
    // Accepts connections but never answers them.
    void SetStalling(bool stall) { m_Stall = stall; }
    std::vector<std::string> Requests();
    size_t Connections() const { return m_Connections.load(); }
    // Ends the accepting and every talk; each server kind calls it in its destructor, before its own
    // part is gone, so no talk runs on half a server.
    void Stop();

protected:
    virtual void Talk(int fd) = 0;
    bool Find(const std::string& path, ServedFile* out);
    void Record(const std::string& path);
    void Start();
    bool Stopping() const { return m_Stop.load(); }
    // Waits, until the server stops, for as long as a stalling server is asked to stall.
    void StallIfAsked();

private:
    void Loop();
    int m_Listen = -1;
    uint16_t m_Port = 0;
    std::thread m_Thread;
    std::vector<std::thread> m_Talks;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Stall{false};
    std::atomic<size_t> m_Connections{0};
    std::mutex m_Lock;
    std::map<std::string, ServedFile> m_Files;
    std::vector<std::string> m_Requests;
};

class LoopbackHttpServer : public LoopbackServer {
public:
    LoopbackHttpServer() { Start(); }
    ~LoopbackHttpServer() override;

protected:
    void Talk(int fd) override;
};

class LoopbackFtpServer : public LoopbackServer {
public:
    LoopbackFtpServer() { Start(); }
    ~LoopbackFtpServer() override;

protected:
    void Talk(int fd) override;
};

bool PathExists(const std::string& path);
