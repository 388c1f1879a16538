// The dev server's accounts, its game servers on offer and the login answer.
#include "login.h"

#include <cstring>
#include <fstream>
#include <map>

#include "data/table_file.h"
#include "net/packet_builder.h"
#include "request_log.h"

namespace {

constexpr int kLoginRequestSize = 59;
constexpr uint16_t kFirstTransformPort = 55901;
constexpr int kTransformPorts = 50;

struct Account {
    std::string password;
    std::string deleteCode;
};

std::map<std::string, Account> s_Accounts;
std::map<int, std::string> s_LoggedIn;  // connection → account
uint8_t s_Version[5] = {};
uint8_t s_Serial[2][16] = {};
std::vector<DevGameServer> s_Servers;

// What the list offers: two open servers of the first group, one open and one full of the second,
// and a closed one of the third.
struct Offer {
    uint16_t code;
    uint8_t load;
    bool listens;
};
const Offer kOffers[] = {{0, 12, true}, {1, 57, true}, {20, 30, true}, {21, 100, false}, {40, 150, false}};

std::string FieldText(const uint8_t* bytes, size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
}

}  // namespace

bool LoadDevAccounts(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    s_Accounts.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t a = line.find('\t');
        if (a == std::string::npos) continue;
        const size_t b = line.find('\t', a + 1);
        Account account;
        account.password = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (b != std::string::npos) account.deleteCode = line.substr(b + 1);
        s_Accounts.emplace(line.substr(0, a), account);
    }
    return true;
}

void SetDevExpectedClient(const uint8_t version[5], const uint8_t serial1[16], const uint8_t serial2[16]) {
    std::memcpy(s_Version, version, sizeof(s_Version));
    std::memcpy(s_Serial[0], serial1, 16);
    std::memcpy(s_Serial[1], serial2, 16);
}

void SetupDevGameServers(uint16_t firstPort) {
    s_Servers.clear();
    const bool inRange = firstPort >= kFirstTransformPort && firstPort < kFirstTransformPort + kTransformPorts;
    int next = 0;
    for (const Offer& o : kOffers) {
        uint16_t port = 0;
        if (o.listens) {
            port = inRange ? static_cast<uint16_t>(kFirstTransformPort + (firstPort - kFirstTransformPort + next) % kTransformPorts)
                           : static_cast<uint16_t>(firstPort + next);
            ++next;
        }
        s_Servers.push_back({o.code, o.load, port});
    }
}

const std::vector<DevGameServer>& GetDevGameServers() { return s_Servers; }

const DevGameServer* FindDevGameServer(uint16_t code) {
    for (const DevGameServer& s : s_Servers)
        if (s.code == code) return &s;
    return nullptr;
}

void AddDevServerList(CStreamPacketEngine& engine) {
    const uint8_t count[2] = {static_cast<uint8_t>(s_Servers.size() >> 8), static_cast<uint8_t>(s_Servers.size())};
    engine.AddData(count, 2, false);
    for (const DevGameServer& s : s_Servers) {
        const uint8_t entry[4] = {static_cast<uint8_t>(s.code), static_cast<uint8_t>(s.code >> 8), s.load, 0};
        engine.AddData(entry, 4, false);
    }
}

uint8_t CheckDevLogin(int connection, const uint8_t* message, int length) {
    if (length < kLoginRequestSize) {
        LogEvent("gs: login request of %d bytes refused", length);
        return DEV_LOGIN_VERSION_MISMATCH;
    }
    uint8_t account[10], password[20];
    std::memcpy(account, message + 4, sizeof(account));
    std::memcpy(password, message + 14, sizeof(password));
    Xor3ByteKey(account, sizeof(account));
    Xor3ByteKey(password, sizeof(password));
    const std::string name = FieldText(account, sizeof(account));
    const std::string secret = FieldText(password, sizeof(password));
    std::memset(password, 0, sizeof(password));

    uint8_t result = DEV_LOGIN_ACCEPTED;
    const bool serialKnown = std::memcmp(message + 43, s_Serial[0], 16) == 0 || std::memcmp(message + 43, s_Serial[1], 16) == 0;
    auto found = s_Accounts.find(name);
    if (std::memcmp(message + 38, s_Version, 5) != 0 || !serialKnown) {
        result = DEV_LOGIN_VERSION_MISMATCH;
    } else if (found == s_Accounts.end()) {
        result = DEV_LOGIN_UNKNOWN_ACCOUNT;
    } else if (found->second.password != secret) {
        result = DEV_LOGIN_WRONG_PASSWORD;
    } else {
        for (const auto& l : s_LoggedIn)
            if (l.second == name && l.first != connection) result = DEV_LOGIN_ALREADY_CONNECTED;
    }
    static const char* const kWords[7] = {"wrong password", "accepted", "unknown account", "already connected",
                                          "", "", "version or serial mismatch"};
    LogEvent("gs: login \"%s\": %s", name.c_str(), kWords[result]);
    if (result == DEV_LOGIN_ACCEPTED) s_LoggedIn[connection] = name;
    return result;
}

void BuildDevLoginAnswer(CStreamPacketEngine& engine, uint8_t result) {
    engine.Init(0xC1, 0xF1);
    const uint8_t body[2] = {0x01, result};
    engine.AddData(body, sizeof(body), false);
}

void OnDevConnectionClosed(int connection) { s_LoggedIn.erase(connection); }

std::string DevConnectionAccount(int connection) {
    auto found = s_LoggedIn.find(connection);
    return found == s_LoggedIn.end() ? std::string() : found->second;
}

std::string DevDeleteCode(const std::string& account) {
    auto found = s_Accounts.find(account);
    return found == s_Accounts.end() ? std::string() : found->second.deleteCode;
}

std::vector<std::string> DevAccountNames() {
    std::vector<std::string> names;
    for (const auto& a : s_Accounts) names.push_back(a.first);
    return names;
}
