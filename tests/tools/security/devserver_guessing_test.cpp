// The running dev server against a guesser of many addresses and a client whose send key is not the
// server's pair: the account's failures from all addresses together back off (its owner's home address
// aside), and a frame that does not decipher names the key files in the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/dev_accounts.h"
#include "app/devserver_run_folder.h"
#include "app/scripted_player.h"
#include "net/net_test_support.h"
#include "platform/clock.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

namespace {

const std::string kHost = nettest::TestHost(171);

size_t CountOf(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

class Guessing : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::string(VASK_BINARY_DIR) + "/devserver_guessing_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        ASSERT_TRUE(nettest::WriteDevAccounts(m_Dir, {nettest::DevAccountRow{"guessed", "right9", "1234567", {"Guessed"}}}));
        ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(m_Dir));
        ASSERT_TRUE(nettest::LoadRunClientInfo(m_Dir));
    }
    void TearDown() override {
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        if (!HasFailure()) std::system(("rm -rf '" + m_Dir + "'").c_str());
    }
    bool Start(test_support::DevServerProcess& server, int n) {
        return server.Start(m_Dir, m_Dir + "/devserver.log",
                            {"--chat-port", std::to_string(55990 + n), "--shop-port", std::to_string(44570 + n)});
    }
    bool WaitLog(const test_support::DevServerProcess& server, const std::string& line, size_t count = 1) {
        for (int i = 0; i < 500; ++i) {
            if (CountOf(server.Log(), line) >= count) return true;
            platform::SleepMs(10);
        }
        return false;
    }
    std::string m_Dir;
};

// Three addresses of three wrong guesses each, then a fourth address: its first guess is answered at once,
// its second waits for the account's failures though that address has failed once; the owner, who logged
// in from his home address before, is answered at once all the same.
TEST_F(Guessing, AnAccountsFailuresFromManyAddressesBackOffTogether) {
    test_support::DevServerProcess server(kHost, 44561, 55921);
    ASSERT_TRUE(Start(server, 1)) << server.Log();
    const std::string home = nettest::TestHost(172);
    {
        nettest::ScriptedPlayer owner(kHost, 55921);
        ASSERT_TRUE(owner.Connect(home) && !owner.Await(0xF1, 0x00).empty());
        ASSERT_EQ(owner.LogIn("guessed", "right9", 1), 1) << server.Log();
        owner.Close();
    }
    for (int a = 0; a < 3; ++a) {
        nettest::ScriptedPlayer guesser(kHost, 55921);
        ASSERT_TRUE(guesser.Connect(nettest::TestHost(173 + a)) && !guesser.Await(0xF1, 0x00).empty());
        for (int i = 0; i < 3; ++i) ASSERT_EQ(guesser.LogIn("guessed", "guess"), 0) << server.Log();
        guesser.Close();
    }
    const std::string fourth = nettest::TestHost(176);
    nettest::ScriptedPlayer guesser(kHost, 55921);
    ASSERT_TRUE(guesser.Connect(fourth) && !guesser.Await(0xF1, 0x00).empty());
    ASSERT_EQ(guesser.LogIn("guessed", "guess"), 0) << server.Log();
    EXPECT_EQ(CountOf(server.Log(), "from " + fourth + " waits"), 0u) << server.Log();
    ASSERT_EQ(guesser.LogIn("guessed", "guess"), 0) << server.Log();
    EXPECT_EQ(CountOf(server.Log(), "from " + fourth + " waits"), 1u) << "the account's failures held no guess";
    nettest::ScriptedPlayer owner(kHost, 55921);
    ASSERT_TRUE(owner.Connect(home) && !owner.Await(0xF1, 0x00).empty());
    EXPECT_EQ(owner.LogIn("guessed", "right9", 2), 1) << server.Log();
    EXPECT_EQ(CountOf(server.Log(), "from " + home + " waits"), 0u) << "the guesses held the owner at home";
    guesser.Close();
    owner.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// The client's send key changed (still a key file its loader takes): its login does not decipher, and
// the server's log says which files are not a pair.
TEST_F(Guessing, AFrameOfAChangedSendKeyNamesTheKeyFiles) {
    const std::string path = m_Dir + "/Data/Enc1.dat";
    std::string bytes = test_support::ReadWholeFile(path);
    ASSERT_GT(bytes.size(), 16u);
    bool loads = false;
    for (size_t at = bytes.size() / 2; at < bytes.size() && !loads; ++at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        ASSERT_TRUE(test_support::WriteWholeFile(path, bytes));
        loads = LoadSendKeyFile(path.c_str());
    }
    ASSERT_TRUE(loads) << "no changed key file that its loader takes";
    test_support::DevServerProcess server(kHost, 44562, 55925);
    ASSERT_TRUE(Start(server, 2)) << server.Log();
    nettest::ScriptedPlayer player(kHost, 55925);
    ASSERT_TRUE(player.Connect() && !player.Await(0xF1, 0x00).empty());
    CStreamPacketEngine login = nettest::ScriptedPlayer::LoginRequest("guessed", "right9", 1);
    player.Send(login, true);
    EXPECT_TRUE(WaitLog(server, "Data\\Enc1.dat is not")) << server.Log();
    player.Close();
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
