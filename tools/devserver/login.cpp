// The dev server's accounts, its game servers on offer and the login answer.
#include "login.h"

#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "core/packet_reader.h"
#include "data/table_file.h"
#include "net/packet_builder.h"
#include "chat.h"
#include "request_log.h"
#include "store.h"
#include "world.h"

namespace {

constexpr uint16_t kFirstTransformPort = 55901;
constexpr int kTransformPorts = 50;

std::map<int, std::string> s_LoggedIn;  // connection → account
std::set<size_t> s_Accepted;            // digests of the logins accepted in this run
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

void ResetDevLogins() {
    s_LoggedIn.clear();
    s_Accepted.clear();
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
    engine.AddWordBE(static_cast<uint16_t>(s_Servers.size()), false);
    for (const DevGameServer& s : s_Servers) engine.AddWord(s.code, false).AddByte(s.load, false).AddByte(0, false);
}

int CheckDevLogin(int connection, PacketReader& fields) {
    uint8_t account[10], password[20], tick[4], version[5], serial[16];
    fields.Bytes(account, sizeof(account));
    fields.Bytes(password, sizeof(password));
    fields.Bytes(tick, sizeof(tick));  // the client's tick count: no two logins of a client share it
    fields.Bytes(version, sizeof(version));
    fields.Bytes(serial, sizeof(serial));
    if (fields.Overrun()) {
        std::memset(password, 0, sizeof(password));
        LogEvent("gs: login request of %zu bytes refused", fields.Size());
        return DEV_LOGIN_VERSION_MISMATCH;
    }
    std::string whole(reinterpret_cast<const char*>(account), sizeof(account));
    whole.append(reinterpret_cast<const char*>(password), sizeof(password));
    whole.append(reinterpret_cast<const char*>(tick), sizeof(tick));
    const size_t digest = std::hash<std::string>()(whole);
    std::fill(whole.begin(), whole.end(), '\0');
    if (s_Accepted.count(digest)) {
        std::memset(password, 0, sizeof(password));
        LogEvent("gs: login refused: it repeats one already accepted");
        return DEV_LOGIN_UNANSWERED;
    }
    Xor3ByteKey(account, sizeof(account));
    Xor3ByteKey(password, sizeof(password));
    const std::string name = FieldText(account, sizeof(account));
    std::string secret = FieldText(password, sizeof(password));
    std::memset(password, 0, sizeof(password));

    uint8_t result = DEV_LOGIN_ACCEPTED;
    const bool serialKnown = std::memcmp(serial, s_Serial[0], 16) == 0 || std::memcmp(serial, s_Serial[1], 16) == 0;
    const DevSecretCheck check = CheckDevPassword(name, secret);
    if (std::memcmp(version, s_Version, 5) != 0 || !serialKnown) {
        result = DEV_LOGIN_VERSION_MISMATCH;
    } else if (check == DEV_SECRET_NO_ACCOUNT) {
        result = DEV_LOGIN_UNKNOWN_ACCOUNT;
    } else if (check == DEV_SECRET_WRONG) {
        result = DEV_LOGIN_WRONG_PASSWORD;
    } else {
        for (const auto& l : s_LoggedIn)
            if (l.second == name && l.first != connection) result = DEV_LOGIN_ALREADY_CONNECTED;
    }
    std::fill(secret.begin(), secret.end(), '\0');
    static const char* const kWords[7] = {"wrong password", "accepted", "unknown account", "already connected",
                                          "", "", "version or serial mismatch"};
    LogEvent("gs: login \"%s\": %s", name.c_str(), kWords[result]);
    if (result == DEV_LOGIN_ACCEPTED) {
        s_LoggedIn[connection] = name;
        s_Accepted.insert(digest);
    }
    return result;
}

void BuildDevLoginAnswer(CStreamPacketEngine& engine, uint8_t result) {
    engine.Init(0xC1, 0xF1);
    engine.AddByte(0x01, false).AddByte(result, false);
}

void OnDevConnectionClosed(int connection) { s_LoggedIn.erase(connection); }

std::string DevConnectionAccount(int connection) {
    auto found = s_LoggedIn.find(connection);
    return found == s_LoggedIn.end() ? std::string() : found->second;
}

int SendDevNoticeToLobby(const std::string& text) {
    int reached = 0;
    for (const auto& logged : s_LoggedIn) {
        if (DevPlayerInWorld(logged.first)) continue;
        SendDevNotice(logged.first, DEV_NOTICE_CENTRE, text);
        ++reached;
    }
    return reached;
}
