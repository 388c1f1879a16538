// The dev server's accounts, its game servers on offer and the login answer.
#include "devserver/login.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "devserver/connection_limits.h"
#include "core/packet_reader.h"
#include "data/table_file.h"
#include "devserver/dev_server.h"
#include "net/packet_builder.h"
#include "devserver/social/chat.h"
#include "platform/clock.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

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

// A login whose fields passed: what its password is compared against and what the answer needs.
struct Attempt {
    int connection = -1;
    uint64_t number = 0;  // tells a closed connection's attempt from its slot's next one
    std::string name;
    std::string address;
    std::string secret;
    bool known = false;  // an account of that name exists; else `stored` is the dummy
    DevStoredSecret stored{};
    size_t digest = 0;
    uint32_t since = 0;  // when it came
    uint32_t due = 0;  // the back-off's end
    bool matches = false;
    std::function<void(bool)> done;  // a secret compared aside (not a login): what its match does
};

// The first failures of an account from one address, or of an address, are answered at once; an address
// has more, as players behind one address mistype apart. An account's failures are counted by the address
// they come from: a stranger's guesses neither hold the owner's right password nor are undone by it.
DevBackOff s_AccountFailures(3);
DevBackOff s_AddressFailures(12);
// An account's failures from every address together, so guesses do not grow with the guesser's addresses;
// they hold no login from an address the account logged in from before in this run (its owner's).
DevBackOff s_WholeAccountFailures(10);
std::map<std::string, std::set<std::string>> s_HomesOf;  // account → the addresses it logged in from
DevStoredSecret s_Dummy;
bool s_DummyMade = false;

// Attempts waiting out a back-off (poll thread only), and the hasher's queues.
std::deque<Attempt> s_Waiting;
std::mutex s_Mutex;
std::condition_variable s_Wake;
std::deque<Attempt> s_ToHash, s_Hashed;  // under s_Mutex
int s_InHasher = 0;                      // handed over and not yet taken back (poll thread only)
bool s_StopHasher = false;
std::thread s_Hasher;
uint64_t s_NextAttempt = 1;
std::map<int, uint64_t> s_PendingOf;  // connection → its attempt being checked
std::map<int, uint64_t> s_AsideOf;    // connection → its secret compared aside
std::set<std::string> s_AddressesHashing;  // one attempt of an address at a time: its failures count before its next

void Wipe(std::string& secret) { std::fill(secret.begin(), secret.end(), '\0'); }

std::string AccountKey(const std::string& name, const std::string& address) { return name + "@" + address; }

std::string AddressKey(int connection) { return DevAddressText(DevConnectionPeer(connection)); }

void HashLoop() {
    std::unique_lock<std::mutex> lock(s_Mutex);
    for (;;) {
        s_Wake.wait(lock, [] { return s_StopHasher || !s_ToHash.empty(); });
        if (s_StopHasher) return;
        Attempt a = std::move(s_ToHash.front());
        s_ToHash.pop_front();
        lock.unlock();
        a.matches = DevSecretMatches(a.secret, a.stored);
        Wipe(a.secret);
        lock.lock();
        s_Hashed.push_back(std::move(a));
    }
}

// Reads and checks the fields; DEV_LOGIN_PENDING with *attempt filled when the password is to be compared.
constexpr int DEV_LOGIN_PENDING = -2;
int Prepare(int connection, PacketReader& fields, Attempt* attempt) {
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
    Wipe(whole);
    if (s_Accepted.count(digest)) {
        std::memset(password, 0, sizeof(password));
        LogEvent("gs: login refused: it repeats one already accepted");
        return DEV_LOGIN_UNANSWERED;
    }
    Xor3ByteKey(account, sizeof(account));
    Xor3ByteKey(password, sizeof(password));
    attempt->connection = connection;
    attempt->address = AddressKey(connection);
    attempt->name = FieldText(account, sizeof(account));
    attempt->secret = FieldText(password, sizeof(password));
    attempt->digest = digest;
    std::memset(password, 0, sizeof(password));
    const bool serialKnown = std::memcmp(serial, s_Serial[0], 16) == 0 || std::memcmp(serial, s_Serial[1], 16) == 0;
    if (std::memcmp(version, s_Version, 5) != 0 || !serialKnown) {
        Wipe(attempt->secret);
        LogEvent("gs: login \"%s\": version or serial mismatch", attempt->name.c_str());
        return DEV_LOGIN_VERSION_MISMATCH;
    }
    // An unknown account is compared against the dummy: its answer takes as long as a known one's.
    attempt->known = LoadDevPasswordHash(attempt->name, &attempt->stored);
    if (!attempt->known) {
        if (!s_DummyMade) s_Dummy = MakeDummyDevSecret();
        s_DummyMade = true;
        attempt->stored = s_Dummy;
    }
    return DEV_LOGIN_PENDING;
}

// The answer of a compared attempt, logged, and the login or the failure kept.
int Finish(const Attempt& a, uint32_t now) {
    if (a.matches && s_Accepted.count(a.digest)) {  // its twin on another connection was taken meanwhile
        LogEvent("gs: login refused: it repeats one already accepted");
        return DEV_LOGIN_UNANSWERED;
    }
    uint8_t result = DEV_LOGIN_ACCEPTED;
    if (!a.known) {
        result = DEV_LOGIN_UNKNOWN_ACCOUNT;
    } else if (!a.matches) {
        result = DEV_LOGIN_WRONG_PASSWORD;
    } else {
        for (const auto& l : s_LoggedIn)
            if (l.second == a.name && l.first != a.connection) result = DEV_LOGIN_ALREADY_CONNECTED;
    }
    static const char* const kWords[4] = {"wrong password", "accepted", "unknown account", "already connected"};
    LogEvent("gs: login \"%s\": %s", a.name.c_str(), kWords[result]);
    if (result == DEV_LOGIN_ACCEPTED) {
        s_LoggedIn[a.connection] = a.name;
        s_Accepted.insert(a.digest);
        s_HomesOf[a.name].insert(a.address);
    }
    if (a.matches) {
        s_AccountFailures.Succeeded(AccountKey(a.name, a.address));
    } else {
        s_AccountFailures.Failed(AccountKey(a.name, a.address), now);
        s_AddressFailures.Failed(a.address, now);
        s_WholeAccountFailures.Failed(a.name, now);
    }
    return result;
}

}  // namespace

void ResetDevLogins() {
    StopDevLogins();
    s_LoggedIn.clear();
    s_Accepted.clear();
    s_AccountFailures.Clear();
    s_AddressFailures.Clear();
    s_WholeAccountFailures.Clear();
    s_HomesOf.clear();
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
    Attempt a;
    const int prepared = Prepare(connection, fields, &a);
    if (prepared != DEV_LOGIN_PENDING) return prepared;
    a.matches = DevSecretMatches(a.secret, a.stored);
    Wipe(a.secret);
    return Finish(a, platform::GetTickCount());
}

bool BeginDevLogin(int connection, PacketReader& fields, uint32_t now, int* result) {
    Attempt a;
    *result = Prepare(connection, fields, &a);
    if (*result != DEV_LOGIN_PENDING) return false;
    a.number = s_NextAttempt++;
    a.since = a.due = now;
    s_PendingOf[connection] = a.number;
    s_Waiting.push_back(std::move(a));
    return true;
}

bool DevLoginPending(int connection) { return s_PendingOf.count(connection) != 0; }

std::vector<std::pair<int, int>> TakeFinishedDevLogins(uint32_t now) {
    // Attempts whose back-off ended go to the hasher, which starts with the first of them; the back-off is
    // what the failures before make it when the attempt's turn comes.
    std::vector<Attempt> due;
    for (auto it = s_Waiting.begin(); it != s_Waiting.end();) {
        if (static_cast<int32_t>(now - it->due) < 0 || s_AddressesHashing.count(it->address)) {
            ++it;
            continue;
        }
        const bool home = s_HomesOf.count(it->name) && s_HomesOf[it->name].count(it->address);
        const uint32_t wait = std::max({s_AccountFailures.WaitOf(AccountKey(it->name, it->address), now),
                                        s_AddressFailures.WaitOf(it->address, now),
                                        home ? 0u : s_WholeAccountFailures.WaitOf(it->name, now)});
        if (wait > 0) {
            if (it->due == it->since)
                LogEvent("gs: login \"%s\" from %s waits %u ms for the failures before it", it->name.c_str(),
                         it->address.c_str(), wait);
            it->due = now + wait;
            ++it;
            continue;
        }
        s_AddressesHashing.insert(it->address);
        due.push_back(std::move(*it));
        it = s_Waiting.erase(it);
    }
    std::deque<Attempt> hashed;
    {
        std::lock_guard<std::mutex> lock(s_Mutex);
        for (Attempt& a : due) s_ToHash.push_back(std::move(a));
        s_InHasher += static_cast<int>(due.size());
        hashed.swap(s_Hashed);
        s_InHasher -= static_cast<int>(hashed.size());
    }
    if (!due.empty()) {
        if (!s_Hasher.joinable()) {
            s_StopHasher = false;
            s_Hasher = std::thread(HashLoop);
        }
        s_Wake.notify_one();
    }
    std::vector<std::pair<int, int>> answers;
    for (const Attempt& a : hashed) {
        if (a.done) {
            const auto aside = s_AsideOf.find(a.connection);
            if (aside == s_AsideOf.end() || aside->second != a.number) continue;  // its connection closed
            s_AsideOf.erase(aside);
            a.done(a.matches);
            continue;
        }
        s_AddressesHashing.erase(a.address);
        const auto pending = s_PendingOf.find(a.connection);
        if (pending == s_PendingOf.end() || pending->second != a.number) continue;  // its connection closed
        s_PendingOf.erase(pending);
        answers.emplace_back(a.connection, Finish(a, now));
    }
    return answers;
}

void CompareDevSecretAside(int connection, const std::string& secret, const DevStoredSecret& stored,
                           std::function<void(bool)> done) {
    Attempt a;
    a.connection = connection;
    a.number = s_NextAttempt++;
    a.secret = secret;
    a.stored = stored;
    a.done = std::move(done);
    s_AsideOf[connection] = a.number;
    {
        std::lock_guard<std::mutex> lock(s_Mutex);
        s_ToHash.push_back(std::move(a));
        ++s_InHasher;
    }
    if (!s_Hasher.joinable()) {
        s_StopHasher = false;
        s_Hasher = std::thread(HashLoop);
    }
    s_Wake.notify_one();
}

bool DevSecretAsidePending(int connection) { return s_AsideOf.count(connection) != 0; }

int DevLoginWaitMs(uint32_t now, int most) {
    if (s_InHasher > 0) return std::min(most, 1);
    int wait = most;
    for (const Attempt& a : s_Waiting)
        wait = std::min(wait, std::max(0, static_cast<int>(static_cast<int32_t>(a.due - now))));
    return wait;
}

void StopDevLogins() {
    if (s_Hasher.joinable()) {
        {
            std::lock_guard<std::mutex> lock(s_Mutex);
            s_StopHasher = true;
        }
        s_Wake.notify_one();
        s_Hasher.join();
    }
    std::lock_guard<std::mutex> lock(s_Mutex);
    for (Attempt& a : s_ToHash) Wipe(a.secret);
    s_ToHash.clear();
    s_Hashed.clear();
    s_InHasher = 0;
    for (Attempt& a : s_Waiting) Wipe(a.secret);
    s_Waiting.clear();
    s_PendingOf.clear();
    s_AsideOf.clear();
    s_AddressesHashing.clear();
}

void BuildDevLoginAnswer(CStreamPacketEngine& engine, uint8_t result) {
    engine.Init(0xC1, 0xF1);
    engine.AddByte(0x01, false).AddByte(result, false);
}

void OnDevConnectionClosed(int connection) {
    s_LoggedIn.erase(connection);
    s_PendingOf.erase(connection);
    s_AsideOf.erase(connection);
    for (auto it = s_Waiting.begin(); it != s_Waiting.end();)
        if (it->connection == connection) {
            Wipe(it->secret);
            it = s_Waiting.erase(it);
        } else {
            ++it;
        }
}

std::string DevConnectionAccount(int connection) {
    auto found = s_LoggedIn.find(connection);
    return found == s_LoggedIn.end() ? std::string() : found->second;
}

void AcceptDevMovedLogin(int connection, const std::string& account) {
    // The account's other connection (the one the hero left, or one that stayed and chose it again) is
    // ended, its hero stored, before this one loads the hero.
    std::vector<int> others;
    for (const auto& l : s_LoggedIn)
        if (l.first != connection && l.second == account) others.push_back(l.first);
    for (int other : others) EndDevConnection(other, "its account came in on another by a move ticket");
    s_LoggedIn[connection] = account;
    LogEvent("gs: login \"%s\": accepted by its move ticket", account.c_str());
}

int SendDevNoticeToLogin(const std::string& text) {
    int reached = 0;
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        // An open game connection has a key; one without an account still stands at the login window.
        if (!DevPlayerKey(slot) || s_LoggedIn.count(slot)) continue;
        SendDevNotice(slot, DEV_NOTICE_CENTRE, text);
        ++reached;
    }
    return reached;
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
