// The dev server's store against a crash: a server killed with SIGKILL right after an answer keeps every
// creation and deletion it answered, and starts again on the same store.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
pid_t StartServer(const std::string& dir) {
    const std::string exe = std::string(VASK_BINARY_DIR) + "/devserver";
    const std::string log = dir + "/devserver.log";
    std::remove(log.c_str());
    std::vector<std::string> args = {exe,           "--data", dir, "--log", log, "--host", kHost, "--connect-port",
                                     std::to_string(kConnectPort), "--game-port", std::to_string(kGamePort)};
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

}  // namespace
