// The dev server's store against a crash: a server killed with SIGKILL right after an answer keeps every
// creation and deletion it answered, every item where the answers put it and every zen they told, through
// purchases, the warehouse and trades too, and starts again on the same store.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "devserver/store/store.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_cipher.h"
#include "platform/clock.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

// Each of the three tests runs the real server binary as a child process on a run folder of its
// own, plays scripted clients against it over the network, and updates a model in memory from what
// each answer says. It then kills the server and opens the same database directly to compare the
// stored state with the model. The later two tests repeat this, carrying the model from one server
// run into the next. The order matters: the store is opened here only while no server runs, and a
// killed server is reaped before the next one starts, because all of them use the same host and
// ports. The random generators have fixed seeds, so the choices drawn follow the same sequence
// from run to run as long as the answers do.
extern char** environ;

namespace {

const std::string kHost = nettest::TestHost(71);
constexpr uint16_t kConnectPort = 44471;
constexpr uint16_t kGamePort = 55933;
// The first test also wants more than a fifth of these to be deletions, so 200 changes need at
// least 41.
constexpr int kChanges = 200;

// The dev server started as its own process, to be killed without warning.
pid_t StartServer(const std::string& dir, const std::vector<std::string>& extra = {}) {
    const std::string exe = std::string(VASK_BINARY_DIR) + "/devserver";
    const std::string log = dir + "/devserver.log";
    // The log of an earlier run in the same folder already holds the "# listening" line; left in
    // place, it would let the wait below end before the new server is up.
    std::remove(log.c_str());
    std::vector<std::string> args = {exe,           "--data", dir, "--log", log, "--host", kHost, "--connect-port",
                                     std::to_string(kConnectPort), "--game-port", std::to_string(kGamePort)};
    args.insert(args.end(), extra.begin(), extra.end());
    // These pointers lead into the strings of args, so args must not grow or change between here
    // and the spawn. The array has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;
    // Polls the log for up to 300 waits of 10 ms, about three seconds. A pid is returned only once
    // the server has written that it listens, so callers may connect at once.
    for (int i = 0; i < 300; ++i) {
        if (test_support::ReadWholeFile(log).find("# listening") != std::string::npos) return pid;
        platform::SleepMs(10);
    }
    // A server that never got ready is killed and reaped, so that it can't hold the ports against
    // a later start. The 0 returned is what callers test for, the same as after a failed spawn.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 0;
}

// Builds the F3 request that creations (sub code 1) and deletions (sub code 2) share: the sub
// code, the name in a fixed field of ten bytes, then whatever the caller adds as tail.
CStreamPacketEngine CharacterRequest(uint8_t subCode, const std::string& name, const std::string& tail) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(subCode);
    // The zeros pad short names, since copy() writes no terminator: "Hero7" fills five bytes and
    // leaves five zeros. A name of ten letters would fill the field with no zero at its end.
    char field[10] = {};
    name.copy(field, sizeof(field));
    e.AddData(field, sizeof(field), true);
    e.AddData(tail.data(), tail.size(), true);
    return e;
}

// One request is open at a time, so when the kill comes there is no change whose outcome the test
// doesn't know. That is what allows an exact comparison instead of one that tolerates a last
// change in doubt.
TEST(DevServerStore, ASigkillRightAfterAnAnswerLosesNothingItReported) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_store_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {}}}));
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));
    const pid_t pid = StartServer(dir);
    ASSERT_GT(pid, 0) << test_support::ReadWholeFile(dir + "/devserver.log");

    nettest::ScriptedPlayer player(kHost, kGamePort);
    ASSERT_TRUE(player.Connect());
    // The server speaks first on a new connection; its greeting is awaited before the login goes
    // out.
    ASSERT_FALSE(player.Await(0xF1, 0x00).empty());
    ASSERT_EQ(player.LogIn("wren", "tidal9moss"), 1);
    // Random creations and deletions, each answered before the next; the answers say what the store holds.
    std::mt19937 random(6817);
    std::vector<std::string> held;  // as the answers told
    int deletions = 0;
    for (int n = 0; n < kChanges; ++n) {
        // With no character held it must create, and with five it must delete. In between, two
        // draws in three create, which keeps the list moving up and down between those bounds.
        const bool create = held.empty() || (held.size() < 5 && random() % 3 != 0);
        if (create) {
            // The step number makes each name unique within the run, so a deleted character that
            // came back after the crash can't be mistaken for a later one of the same name.
            const std::string name = "Hero" + std::to_string(n);
            // The remainder is taken before the shift, so the single tail byte is 0x00, 0x10 or
            // 0x20.
            CStreamPacketEngine e = CharacterRequest(0x01, name, std::string(1, static_cast<char>(random() % 3 << 4)));
            player.Send(e, false);
            const std::vector<uint8_t> answer = player.Await(0xF3, 0x01);
            // The result is the fifth byte, so the length is checked before it is read.
            ASSERT_GE(answer.size(), 5u) << n;
            ASSERT_EQ(answer[4], 1) << "creation " << n << " refused";
            held.push_back(name);
        } else {
            const size_t which = random() % held.size();
            // The tail is always 20 bytes: the seven digits the account was written with, then 13
            // zeros. The count constructor is needed for them, as a literal of zeros would end at
            // its first one.
            CStreamPacketEngine e = CharacterRequest(0x02, held[which], std::string("4820613") + std::string(13, '\0'));
            player.Send(e, false);
            const std::vector<uint8_t> answer = player.Await(0xF3, 0x02);
            ASSERT_GE(answer.size(), 5u) << n;
            ASSERT_EQ(answer[4], 1) << "deletion " << n << " refused";
            ++deletions;
            held.erase(held.begin() + static_cast<long>(which));
        }
    }
    // Nothing is awaited between the last answer and the kill, so the server gets no time to write
    // later what it has already reported. SIGKILL can't be caught, so no shutdown code runs
    // either. The wait makes sure the process is gone before the next one wants its ports.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    player.Close();

    // The server starts again on what the crash left, and the store holds exactly what was answered.
    const pid_t again = StartServer(dir);
    ASSERT_GT(again, 0) << test_support::ReadWholeFile(dir + "/devserver.log");
    // This time the server is asked to stop and must exit by itself with status 0. Death by the
    // signal would make WIFEXITED false and fail the check below.
    kill(again, SIGTERM);
    int status = 0;
    waitpid(again, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string error;
    ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
    std::vector<std::string> stored;
    for (const DevCharacter& c : LoadDevCharacters("wren")) stored.push_back(c.name);
    CloseDevStore();
    // The store's order need not be the order of creation, so both lists are sorted and compared
    // as sets of names.
    std::sort(held.begin(), held.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, held);
    EXPECT_GT(deletions, kChanges / 5) << "the changes were mostly creations";

    // The cipher keys are globals of the test process, so they are put back to their default state
    // for whatever test runs next. A failed ASSERT returns before this point, which leaves the run
    // folder and its log on disk.
    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Place to type and durability, as the answers told.
using Items = std::map<int, std::pair<int, int>>;

// Reads the hero's items straight from the database, keyed by place, and needs the server to be
// stopped. A store that won't open gives an empty map, which fails the comparison as long as the
// model holds anything.
Items StoredItems(const std::string& dir, const std::string& name) {
    Items out;
    std::string error;
    if (!OpenDevStore(dir + "/Data/Server/world.db", &error)) return out;
    for (const DevStoredItem& i : LoadDevItems(name)) out[i.place] = {i.type, i.durability};
    CloseDevStore();
    return out;
}

// Random moves, drops, pick-ups and potions of one hero, each answered before the next, with the server
// killed without warning at random moments: after each kill the store holds exactly the items the answers
// said, where they said.
TEST(DevServerStore, ItemsStayWhereTheAnswersPutThemThroughKills) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_items_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Keeper"}}}));
    // An item type is its group times 512 plus its index within the group, so the draught is 14 *
    // 512 + 3 = 7171, the apple 7168 and the blade 0.
    constexpr int kDraught = 14 * 512 + 3, kApple = 14 * 512 + 0, kBlade = 0 * 512 + 0;
    // The starting model is also what gets written to the store below, so both sides begin equal.
    // It is never reset between rounds: a loss in one round would show again in those after it.
    Items model = {{12, {kDraught, 4}}, {13, {kApple, 3}}, {14, {kBlade, 22}}, {30, {kDraught, 2}}};
    std::vector<DevStoredItem> start;
    for (const auto& [place, item] : model) start.push_back({place, item.first, 0, item.second});
    ASSERT_TRUE(nettest::PutDevItems(dir, "Keeper", start));
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));
    const std::vector<std::string> quiet = {"--monster-strikes", "0"};
    std::mt19937 random(40213);
    int kills = 0, changes = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const pid_t pid = StartServer(dir, quiet);
        ASSERT_GT(pid, 0) << test_support::ReadWholeFile(dir + "/devserver.log");
        nettest::ScriptedPlayer player(kHost, kGamePort);
        ASSERT_TRUE(player.Enter("wren", "tidal9moss", "Keeper"));
        const int steps = 20 + static_cast<int>(random() % 40);
        for (int n = 0; n < steps; ++n) {
            const int kind = static_cast<int>(random() % 4);
            auto held = model.begin();
            // With an empty model the iterator stays at end() and must not be read, so the next
            // line falls back to place 12. The request is still sent, and the model changes only
            // if the answer and the checks below allow it.
            if (!model.empty()) std::advance(held, static_cast<long>(random() % model.size()));
            const int from = model.empty() ? 12 : held->first;
            CStreamPacketEngine e;
            if (kind == 0) {  // a move to any place of the inventory
                // The range 0 to 75 takes in the twelve places before the bag as well as its 64
                // cells from 12 on, so refusals are part of the run.
                const int to = static_cast<int>(random() % 76);
                e.Init(0xC1, 0x24);
                e.AddByte(0).AddByte(static_cast<uint8_t>(from));
                for (int i = 0; i < 12; ++i) e.AddByte(0);
                e.AddByte(0).AddByte(static_cast<uint8_t>(to));
                player.Send(e, true);
                const std::vector<uint8_t> a = player.Await(0x24);
                ASSERT_GE(a.size(), 4u) << n;
                // Zero in the fourth byte means the move was made. The count check keeps
                // operator[] from inventing an item when the source place was empty.
                if (a[3] == 0 && model.count(from)) {
                    ASSERT_EQ(a[4], to);
                    model[to] = model[from];
                    model.erase(from);
                    ++changes;
                }
            } else if (kind == 1) {  // a drop next to the hero
                e.Init(0xC1, 0x23);
                e.AddByte(126).AddByte(126).AddByte(static_cast<uint8_t>(from));
                player.Send(e, true);
                const std::vector<uint8_t> a = player.Await(0x23);
                ASSERT_EQ(a.size(), 5u) << n;
                // erase() returns how many entries it removed, so a change is counted only when
                // the model really held something at that place.
                if (a[3] == 1) changes += static_cast<int>(model.erase(from));
            } else if (kind == 2) {  // a pick-up of one of the first ground items
                const int index = static_cast<int>(random() % 8);
                e.Init(0xC1, 0x22);
                e.AddByte(0).AddByte(static_cast<uint8_t>(index));
                player.Send(e, true);
                const std::vector<uint8_t> a = player.Await(0x22);
                ASSERT_GE(a.size(), 4u) << n;
                // The same byte carries the place or a refusal. Only 12 to 75 are bag places; any
                // other value leaves the model as it was.
                if (a[3] >= 12 && a[3] < 76) {
                    ASSERT_EQ(a.size(), 16u);
                    // The type is spread over three bytes: the low eight bits, bit 8 in the top
                    // bit of a[7], and the group in the upper half of a[9]. A draught comes as
                    // 0x03 with 0xE0 in a[9]: 14 << 9 is 7168, plus 3 gives 7171.
                    const int type = a[4] | (a[7] & 0x80 ? 0x100 : 0) | (a[9] >> 4) << 9;
                    ASSERT_EQ(model.count(a[3]), 0u) << "a pick-up into a taken cell";
                    model[a[3]] = {type, a[6]};
                    ++changes;
                }
            } else {  // a use
                e.Init(0xC1, 0x26);
                e.AddByte(static_cast<uint8_t>(from)).AddByte(0).AddByte(0);
                player.Send(e, true);
                const std::vector<uint8_t> a = player.Await(0x26);
                ASSERT_GE(a.size(), 4u) << n;
                // For a use, 0xFF is the answer that changes something. Which frame follows
                // depends on the count before the use: above one, a 0x2A frame brings the number
                // left, and at one, a 0x28 frame tells that the item is gone. Awaiting the wrong
                // one would fail the step.
                if (a[3] == 0xFF) {
                    ASSERT_TRUE(model.count(from));
                    if (model[from].second > 1) {
                        const std::vector<uint8_t> left = player.Await(0x2A);
                        ASSERT_EQ(left.size(), 6u);
                        model[from].second = left[4];
                    } else {
                        ASSERT_EQ(player.Await(0x28).size(), 5u);
                        model.erase(from);
                    }
                    ++changes;
                }
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        player.Close();
        ++kills;
        // Comparing whole maps catches a lost item, a doubled one, a wrong place and a wrong
        // durability alike. EXPECT lets the remaining rounds run after a mismatch.
        EXPECT_EQ(StoredItems(dir, "Keeper"), model) << "after kill " << kills;
    }
    EXPECT_GT(changes, 40) << "the run changed too little";

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Two heroes and what the store keeps of them: bag, zen, the warehouse and its zen, each as the answers
// told.
struct Holdings {
    Items bag, storage;
    uint32_t zen = 0, storageZen = 0;
    // EXPECT_EQ needs this to compare the two sides, so a field added to the struct has to be
    // added here too, or a difference in it would pass unseen.
    bool operator==(const Holdings& o) const {
        return bag == o.bag && storage == o.storage && zen == o.zen && storageZen == o.storageZen;
    }
};

// GoogleTest prints both sides through this when a comparison fails. Items appear as
// place:typexdurability, so "13:0x22" is a blade of type 0 with durability 22 at place 13, not a
// hexadecimal number.
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    out << "zen " << h.zen << ", storage zen " << h.storageZen << ", bag";
    for (const auto& [place, item] : h.bag) out << " " << place << ":" << item.first << "x" << item.second;
    out << ", storage";
    for (const auto& [cell, item] : h.storage) out << " " << cell << ":" << item.first << "x" << item.second;
    return out;
}

// The bag and zen are looked up by the hero's name, the warehouse and its zen by the account. If
// the store won't open or the progress won't load, the values concerned stay empty or zero and
// show up as a mismatch.
Holdings StoredHoldings(const std::string& dir, const std::string& account, const std::string& name) {
    Holdings h;
    std::string error;
    if (!OpenDevStore(dir + "/Data/Server/world.db", &error)) return h;
    for (const DevStoredItem& i : LoadDevItems(name)) h.bag[i.place] = {i.type, i.durability};
    for (const DevStoredItem& i : LoadDevStorage(account)) h.storage[i.place] = {i.type, i.durability};
    DevProgress p;
    if (LoadDevCharacterProgress(name, &p)) h.zen = p.zen;
    h.storageZen = LoadDevStorageZen(account);
    CloseDevStore();
    return h;
}

// Takes a pointer to the first of the item's bytes and reads as far as b[5], so six bytes must be
// there. The bits are put together as for a pick-up above, and the durability sits at b[2], which
// callers read themselves.
int WireType(const uint8_t* b) { return b[0] | (b[3] & 0x80 ? 0x100 : 0) | (b[5] >> 4) << 9; }

// Callers check the frame's length first, as nothing here does. The cast on the last byte matters:
// shifted as an int, a value of 0x80 or more would run into the sign bit. The bytes 40 9C 00 00
// give 40000.
uint32_t LittleDword(const std::vector<uint8_t>& f, size_t at) {
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
}

// The key of the first spawn of the NPC type in the run folder's table (keys count from 0x0200 by row).
uint16_t SpawnKey(const std::string& dir, int type) {
    std::istringstream rows(test_support::ReadWholeFile(dir + "/Data/Server/spawns.txt"));
    std::string line;
    uint16_t key = 0x0200;
    while (std::getline(rows, line)) {
        // Blank lines and # lines take no key, but each other row does, whatever its type. A match
        // on the third such row therefore gives 0x0202. The result 0 means no row has the type.
        if (line.empty() || line[0] == '#') continue;
        int world = 0, t = 0;
        if (std::sscanf(line.c_str(), "%d %d", &world, &t) == 2 && t == type) return key;
        ++key;
    }
    return 0;
}

CStreamPacketEngine Frame(uint8_t opcode, const std::vector<uint8_t>& body) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    for (uint8_t b : body) e.AddByte(b);
    return e;
}

// Source window and place, twelve zero bytes, then target window and place: 16 bytes in all. The
// test below uses window 0 for the bag, 1 for the trade and 2 for the warehouse.
CStreamPacketEngine MoveFrame(int fromWindow, int from, int toWindow, int to) {
    std::vector<uint8_t> body = {static_cast<uint8_t>(fromWindow), static_cast<uint8_t>(from)};
    body.resize(14, 0);
    body.push_back(static_cast<uint8_t>(toWindow));
    body.push_back(static_cast<uint8_t>(to));
    return Frame(0x24, body);
}

// The reverse of LittleDword, lowest byte first, for the amounts in zen requests.
std::vector<uint8_t> LE(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// A hero of the run: its connection, its key, the NPC it talks to, and what the answers said it holds.
struct Hero {
    std::string account, password, name;
    // Replaced by a new connection after each kill, while held stays, since it is the record the
    // restarted server is measured against.
    std::unique_ptr<nettest::ScriptedPlayer> player;
    uint16_t key = 0;
    uint16_t talkingTo = 0;
    Holdings held;
};

// Connects, logs in and joins, in the order the server's answers allow, and ends when the join is
// answered. The inventory list that follows is left for the caller to await and compare.
bool EnterHero(Hero& h) {
    h.player.reset(new nettest::ScriptedPlayer(kHost, kGamePort));
    if (!h.player->Connect()) return false;
    const std::vector<uint8_t> hello = h.player->Await(0xF1, 0x00);
    if (hello.size() < 7 || h.player->LogIn(h.account.c_str(), h.password.c_str()) != 1) return false;
    // The greeting carries the hero's key high byte first, and its top bit is not part of the key:
    // 0x82 0x01 gives 0x0201. The trade partner needs this key to address the hero.
    h.key = static_cast<uint16_t>((hello[5] << 8 | hello[6]) & 0x7FFF);
    h.player->Join(h.name.c_str());
    // A conversation doesn't outlive its connection, so the first visit to an NPC in each round
    // has to talk again.
    h.talkingTo = 0;
    return !h.player->Await(0xF3, 0x03).empty();
}

// The bag of an inventory list (C2 F3 10).
Items ListedBag(const std::vector<uint8_t>& list) {
    Items listed;
    // The list has a header of six bytes and then 13 per item: the place and twelve item bytes. A
    // list of 32 bytes gives the items at 6 and 19, and a remainder shorter than a whole entry is
    // not read.
    for (size_t at = 6; at + 13 <= list.size(); at += 13) listed[list[at]] = {WireType(&list[at + 1]), list[at + 3]};
    return listed;
}

// Talks to the NPC unless it already does; its list and zens read.
::testing::AssertionResult TalkTo(Hero& h, uint16_t npc, bool storage) {
    // Without a new request there would be no new frames, so waiting for them again would fail.
    if (h.talkingTo == npc) return ::testing::AssertionSuccess();
    CStreamPacketEngine e = Frame(0x30, {static_cast<uint8_t>(npc >> 8), static_cast<uint8_t>(npc)});
    h.player->Send(e, true);
    const size_t talk = h.player->Await(0x30).size(), list = h.player->Await(0x31).size();
    if (talk < 4 || list < 6) return ::testing::AssertionFailure() << "no talk answer: " << talk << " " << list;
    // The warehouse sends its zen in a 0x81 frame on opening. It is read here because zen moves
    // and purchases wait for the same opcode afterwards.
    if (storage && h.player->Await(0x81).size() < 12) return ::testing::AssertionFailure() << "no storage zen";
    h.talkingTo = npc;
    return ::testing::AssertionSuccess();
}

// A random bag place of the hero's items, or 12 when it holds none.
int AnyHeld(const Items& items, std::mt19937& random) {
    if (items.empty()) return 12;
    auto it = items.begin();
    std::advance(it, static_cast<long>(random() % items.size()));
    return it->first;
}

// Two heroes buy, sell, move, store and trade at random, 1,000 requests in all, the server killed without
// warning after an answer at random moments: after each kill the store holds each hero's bag, zen,
// warehouse and warehouse zen as the answers told, and the zen and items over both heroes and their
// warehouses change only by what the purchases and sales said.
TEST(DevServerStore, PurchasesStorageAndTradesKeepEveryItemAndZenThroughKills) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_trades_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Keeper"}},
                                                {"finch", "reed4lark", "1357913", {"Haggler"}}}));
    constexpr int kDraught = 14 * 512 + 3, kBlade = 0 * 512 + 0;
    Hero heroes[2] = {{"wren", "tidal9moss", "Keeper", nullptr, 0, 0, {}}, {"finch", "reed4lark", "Haggler", nullptr, 0, 0, {}}};
    heroes[0].held.bag = {{12, {kDraught, 3}}, {13, {kBlade, 22}}};
    heroes[1].held.bag = {{12, {kBlade, 22}}};
    for (Hero& h : heroes) {
        h.held.zen = 40000;
        std::vector<DevStoredItem> start;
        for (const auto& [place, item] : h.held.bag) start.push_back({place, item.first, 0, item.second});
        ASSERT_TRUE(nettest::PutDevItems(dir, h.name, start));
        std::string error;
        ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
        DevProgress p;
        // The progress is loaded, changed in one field and saved whole, so the hero's other values
        // stay as the account setup made them. The store is closed again before the first server
        // starts.
        ASSERT_TRUE(LoadDevCharacterProgress(h.name, &p));
        p.zen = h.held.zen;
        ASSERT_TRUE(SaveDevCharacterProgress(h.name, p));
        CloseDevStore();
    }
    const uint16_t merchant = SpawnKey(dir, 251), keeper = SpawnKey(dir, 240);
    ASSERT_NE(merchant, 0);
    ASSERT_NE(keeper, 0);
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));
    std::mt19937 random(90817);
    int requests = 0, kills = 0, done[6] = {};
    int64_t zenMadeByShops = 0;  // the zen the shops took (-) and paid (+), as answered
    // A round has 60 to 179 steps, so 1,000 requests take at least six rounds, as five reach 895
    // at most.
    while (requests < 1000) {
        SCOPED_TRACE("kill " + std::to_string(kills));
        const pid_t pid = StartServer(dir, {"--monster-strikes", "0"});
        ASSERT_GT(pid, 0) << test_support::ReadWholeFile(dir + "/devserver.log");
        // A failed step stops the test: the server goes with it.
        struct Stop {
            pid_t pid;
            // A failed ASSERT returns from the test, and this destructor then ends the server. The
            // check for a positive pid is vital, because kill() with 0 would signal the test's own
            // process group.
            ~Stop() {
                if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
            }
        } stop{pid};
        // Each enters with its bag as the answers before the kill left it.
        for (Hero& h : heroes) {
            ASSERT_TRUE(EnterHero(h)) << h.name;
            // Checks the restarted server's own view of the store as well: what it lists on entry
            // must match what was answered before the kill.
            EXPECT_EQ(ListedBag(h.player->Await(0xF3, 0x10)), h.held.bag) << h.name;
        }
        const int steps = 60 + static_cast<int>(random() % 120);
        for (int n = 0; n < steps && requests < 1000; ++n, ++requests) {
            SCOPED_TRACE(requests);
            Hero& h = heroes[random() % 2];
            Holdings& m = h.held;
            nettest::ScriptedPlayer& p = *h.player;
            const int kind = static_cast<int>(random() % 6);
            if (kind == 0) {  // a move within the bag
                const int from = AnyHeld(m.bag, random), to = 12 + static_cast<int>(random() % 64);
                CStreamPacketEngine e = MoveFrame(0, from, 0, to);
                p.Send(e, true);
                const std::vector<uint8_t> a = p.Await(0x24);
                ASSERT_GE(a.size(), 4u);
                if (a[3] == 0) {
                    ASSERT_EQ(a[4], to);
                    m.bag[to] = m.bag[from];
                    m.bag.erase(from);
                    ++done[kind];
                }
            } else if (kind == 1 || kind == 2) {  // a purchase or a sale at the merchant
                ASSERT_TRUE(TalkTo(h, merchant, false));
                if (kind == 1) {
                    const uint8_t cell = static_cast<uint8_t>(random() % 6);
                    CStreamPacketEngine e = Frame(0x32, {cell});
                    p.Send(e, true);
                    const std::vector<uint8_t> a = p.Await(0x32);
                    ASSERT_GE(a.size(), 4u);
                    // A refusal still counts as a request, since continue goes on to the loop's
                    // increments, but not as a change in done.
                    if (a[3] == 0xFF) continue;
                    ASSERT_EQ(a.size(), 16u);
                    ASSERT_EQ(m.bag.count(a[3]), 0u) << "bought into a taken cell";
                    m.bag[a[3]] = {WireType(&a[4]), a[6]};
                    const std::vector<uint8_t> zen = p.Await(0x81);
                    ASSERT_EQ(zen.size(), 12u);
                    // Must run before m.zen takes the new value, as it needs the difference. Going
                    // from 40000 to 39900 lowers the sum by 100. The signed 64-bit type lets it go
                    // below zero.
                    zenMadeByShops -= static_cast<int64_t>(m.zen) - LittleDword(zen, 8);
                    m.zen = LittleDword(zen, 8);
                } else {
                    const int place = AnyHeld(m.bag, random);
                    CStreamPacketEngine e = Frame(0x33, {static_cast<uint8_t>(place)});
                    p.Send(e, true);
                    const std::vector<uint8_t> a = p.Await(0x33);
                    ASSERT_EQ(a.size(), 8u);
                    if (a[3] != 1) continue;
                    m.bag.erase(place);
                    // The sale's answer carries the new total, not the price, so the gain is the
                    // new total less the old: 39900 to 39950 adds 50.
                    zenMadeByShops += static_cast<int64_t>(LittleDword(a, 4)) - m.zen;
                    m.zen = LittleDword(a, 4);
                }
                ++done[kind];
            } else if (kind == 3) {  // an item into or out of the warehouse
                ASSERT_TRUE(TalkTo(h, keeper, true));
                // An empty warehouse forces a deposit, as there is nothing to take out.
                const bool in = m.storage.empty() || random() % 2;
                const int from = in ? AnyHeld(m.bag, random) : AnyHeld(m.storage, random);
                // Warehouse cells run from 0 to 119, bag cells from 12 to 75, so the range follows
                // the direction. A target that doesn't suit the item is answered with 0xFF and
                // changes nothing.
                const int to = in ? static_cast<int>(random() % 120) : 12 + static_cast<int>(random() % 64);
                CStreamPacketEngine e = MoveFrame(in ? 0 : 2, from, in ? 2 : 0, to);
                p.Send(e, true);
                const std::vector<uint8_t> a = p.Await(0x24);
                ASSERT_GE(a.size(), 4u);
                if (a[3] == 0xFF) continue;
                Items& source = in ? m.bag : m.storage;
                Items& target = in ? m.storage : m.bag;
                ASSERT_EQ(a[4], to);
                target[to] = source[from];
                source.erase(from);
                ++done[kind];
            } else if (kind == 4) {  // zen into or out of the warehouse
                ASSERT_TRUE(TalkTo(h, keeper, true));
                const uint8_t direction = static_cast<uint8_t>(random() % 2);
                const uint32_t amount = 1 + static_cast<uint32_t>(random() % 3000);
                std::vector<uint8_t> body = {direction};
                const std::vector<uint8_t> le = LE(amount);
                body.insert(body.end(), le.begin(), le.end());
                CStreamPacketEngine e = Frame(0x81, body);
                p.Send(e, false);
                const std::vector<uint8_t> a = p.Await(0x81);
                ASSERT_EQ(a.size(), 12u);
                if (a[3] != 1) continue;
                // A transfer may only shift zen between the two totals. With 40000 in the bag and
                // none stored, moving 2500 in must give 2500 + 37500. The sum is taken in 64 bits
                // so that it can't wrap.
                ASSERT_EQ(static_cast<uint64_t>(LittleDword(a, 4)) + LittleDword(a, 8),
                          static_cast<uint64_t>(m.storageZen) + m.zen) << "zen made or lost in the warehouse";
                m.storageZen = LittleDword(a, 4);
                m.zen = LittleDword(a, 8);
                ++done[kind];
            } else {  // a whole trade: one item each (when held) and some zen from the asker
                Hero& other = &h == &heroes[0] ? heroes[1] : heroes[0];
                nettest::ScriptedPlayer& q = *other.player;
                CStreamPacketEngine ask = Frame(0x36, {static_cast<uint8_t>(other.key >> 8), static_cast<uint8_t>(other.key)});
                p.Send(ask, true);
                ASSERT_EQ(q.Await(0x36).size(), 13u);
                CStreamPacketEngine yes = Frame(0x37, {1});
                q.Send(yes, false);
                ASSERT_EQ(p.Await(0x37)[3], 1);
                ASSERT_EQ(q.Await(0x37)[3], 1);
                // Both sides put in at most one item, always at the first cell of the trade
                // window. The partner is told of it with 0x39 only if the offer was taken, so that
                // wait depends on the answer.
                for (Hero* side : {&h, &other}) {
                    if (side->held.bag.empty()) continue;
                    Hero& partner = side == &h ? other : h;
                    CStreamPacketEngine offer = MoveFrame(0, AnyHeld(side->held.bag, random), 1, 0);
                    side->player->Send(offer, true);
                    const std::vector<uint8_t> a = side->player->Await(0x24);
                    ASSERT_GE(a.size(), 4u);
                    if (a[3] == 1) { ASSERT_FALSE(partner.player->Await(0x39).empty()); }
                }
                // Adding one lets the whole sum be offered and keeps the divisor from being zero
                // when the hero has no zen.
                const uint32_t zen = static_cast<uint32_t>(random() % (m.zen + 1));
                std::vector<uint8_t> body = {0};
                const std::vector<uint8_t> le = LE(zen);
                body.insert(body.end(), le.begin(), le.end());
                CStreamPacketEngine offerZen = Frame(0x3A, body);
                p.Send(offerZen, false);
                ASSERT_EQ(p.Await(0x3A)[3], 1);
                ASSERT_FALSE(q.Await(0x3B).empty());
                CStreamPacketEngine accept = Frame(0x3C, {1});
                // Each side's acceptance has to reach the other before the next step. The trade's
                // end is awaited only after both have accepted.
                p.Send(accept, true);
                ASSERT_FALSE(q.Await(0x3C).empty());
                q.Send(accept, true);
                ASSERT_FALSE(p.Await(0x3C).empty());
                for (Hero* side : {&h, &other}) {
                    const std::vector<uint8_t> end = side->player->Await(0x3D);
                    ASSERT_EQ(end.size(), 4u);
                    const std::vector<uint8_t> list = side->player->Await(0xF3, 0x10);
                    ASSERT_GE(list.size(), 6u);
                    const Items listed = ListedBag(list);
                    // A bag without room for what comes ends the trade with nothing moved.
                    if (end[3] == 0) {
                        ASSERT_EQ(listed, side->held.bag);
                        continue;
                    }
                    // The requests never say where a received item goes, so the new places can
                    // only be learned from the server's list. The next comparison after a kill
                    // then holds the store to that list.
                    side->held.bag = listed;
                    const std::vector<uint8_t> zens = side->player->Await(0x81);
                    ASSERT_EQ(zens.size(), 12u);
                    side->held.zen = LittleDword(zens, 8);
                }
                ++done[kind];
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // The process is already reaped, and its number could be given to another one. Clearing it
        // keeps the destructor from sending a signal there.
        stop.pid = 0;
        ++kills;
        for (Hero& h : heroes) {
            h.player->Close();
            EXPECT_EQ(StoredHoldings(dir, h.account, h.name), h.held) << h.name << " after kill " << kills;
        }
    }
    // Over both heroes, only the shops made or took zen.
    int64_t total = 0;
    // Warehouse moves and trades cancel out in this sum, so zen lost or doubled between the two
    // heroes shows up as a difference from the 80000 they started with plus the shops' balance.
    for (const Hero& h : heroes) total += static_cast<int64_t>(h.held.zen) + h.held.storageZen;
    EXPECT_EQ(total, 2 * 40000 + zenMadeByShops);
    // Refused requests aren't in done, so this guards against a run that passes because hardly
    // anything changed.
    for (int kind = 0; kind < 6; ++kind) EXPECT_GT(done[kind], 10) << "too few changes of kind " << kind;
    EXPECT_GE(kills, 4);

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
