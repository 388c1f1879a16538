// The dev server's store against a crash: a server killed with SIGKILL right after an answer keeps every
// creation and deletion it answered, and every item where the answers put it, and starts again on the
// same store.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "devserver/store.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_cipher.h"
#include "platform/clock.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

extern char** environ;

namespace {

const std::string kHost = nettest::TestHost(71);
constexpr uint16_t kConnectPort = 44471;
constexpr uint16_t kGamePort = 55933;
constexpr int kChanges = 200;

// The dev server started as its own process, to be killed without warning.
pid_t StartServer(const std::string& dir, const std::vector<std::string>& extra = {}) {
    const std::string exe = std::string(VASK_BINARY_DIR) + "/devserver";
    const std::string log = dir + "/devserver.log";
    std::remove(log.c_str());
    std::vector<std::string> args = {exe,           "--data", dir, "--log", log, "--host", kHost, "--connect-port",
                                     std::to_string(kConnectPort), "--game-port", std::to_string(kGamePort)};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;
    for (int i = 0; i < 300; ++i) {
        if (test_support::ReadWholeFile(log).find("# listening") != std::string::npos) return pid;
        platform::SleepMs(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 0;
}

CStreamPacketEngine CharacterRequest(uint8_t subCode, const std::string& name, const std::string& tail) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(subCode);
    char field[10] = {};
    name.copy(field, sizeof(field));
    e.AddData(field, sizeof(field), true);
    e.AddData(tail.data(), tail.size(), true);
    return e;
}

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
    ASSERT_FALSE(player.Await(0xF1, 0x00).empty());
    ASSERT_EQ(player.LogIn("wren", "tidal9moss"), 1);
    // Random creations and deletions, each answered before the next; the answers say what the store holds.
    std::mt19937 random(6817);
    std::vector<std::string> held;  // as the answers told
    int deletions = 0;
    for (int n = 0; n < kChanges; ++n) {
        const bool create = held.empty() || (held.size() < 5 && random() % 3 != 0);
        if (create) {
            const std::string name = "Hero" + std::to_string(n);
            CStreamPacketEngine e = CharacterRequest(0x01, name, std::string(1, static_cast<char>(random() % 3 << 4)));
            player.Send(e, false);
            const std::vector<uint8_t> answer = player.Await(0xF3, 0x01);
            ASSERT_GE(answer.size(), 5u) << n;
            ASSERT_EQ(answer[4], 1) << "creation " << n << " refused";
            held.push_back(name);
        } else {
            const size_t which = random() % held.size();
            CStreamPacketEngine e = CharacterRequest(0x02, held[which], std::string("4820613") + std::string(13, '\0'));
            player.Send(e, false);
            const std::vector<uint8_t> answer = player.Await(0xF3, 0x02);
            ASSERT_GE(answer.size(), 5u) << n;
            ASSERT_EQ(answer[4], 1) << "deletion " << n << " refused";
            ++deletions;
            held.erase(held.begin() + static_cast<long>(which));
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    player.Close();

    // The server starts again on what the crash left, and the store holds exactly what was answered.
    const pid_t again = StartServer(dir);
    ASSERT_GT(again, 0) << test_support::ReadWholeFile(dir + "/devserver.log");
    kill(again, SIGTERM);
    int status = 0;
    waitpid(again, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string error;
    ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
    std::vector<std::string> stored;
    for (const DevCharacter& c : LoadDevCharacters("wren")) stored.push_back(c.name);
    CloseDevStore();
    std::sort(held.begin(), held.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, held);
    EXPECT_GT(deletions, kChanges / 5) << "the changes were mostly creations";

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Place to type and durability, as the answers told.
using Items = std::map<int, std::pair<int, int>>;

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
    constexpr int kDraught = 14 * 512 + 3, kApple = 14 * 512 + 0, kBlade = 0 * 512 + 0;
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
            if (!model.empty()) std::advance(held, static_cast<long>(random() % model.size()));
            const int from = model.empty() ? 12 : held->first;
            CStreamPacketEngine e;
            if (kind == 0) {  // a move to any place of the inventory
                const int to = static_cast<int>(random() % 76);
                e.Init(0xC1, 0x24);
                e.AddByte(0).AddByte(static_cast<uint8_t>(from));
                for (int i = 0; i < 12; ++i) e.AddByte(0);
                e.AddByte(0).AddByte(static_cast<uint8_t>(to));
                player.Send(e, true);
                const std::vector<uint8_t> a = player.Await(0x24);
                ASSERT_GE(a.size(), 4u) << n;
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
                if (a[3] == 1) changes += static_cast<int>(model.erase(from));
            } else if (kind == 2) {  // a pick-up of one of the first ground items
                const int index = static_cast<int>(random() % 8);
                e.Init(0xC1, 0x22);
                e.AddByte(0).AddByte(static_cast<uint8_t>(index));
                player.Send(e, true);
                const std::vector<uint8_t> a = player.Await(0x22);
                ASSERT_GE(a.size(), 4u) << n;
                if (a[3] >= 12 && a[3] < 76) {
                    ASSERT_EQ(a.size(), 16u);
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
        EXPECT_EQ(StoredItems(dir, "Keeper"), model) << "after kill " << kills;
    }
    EXPECT_GT(changes, 40) << "the run changed too little";

    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
