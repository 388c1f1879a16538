// The dev server's duels over real TCP: an invitation refused and accepted, the score of each blow, the
// result at the winning score, an end asked for, and the end when one leaves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "devserver/social/duels.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "scripted_player.h"
#include "support/devserver_process.h"

namespace {

const std::string kHost = nettest::TestHost(97);
constexpr uint16_t kConnectPort = 44497;
constexpr uint16_t kGamePort = 55928;

using Frame = std::vector<uint8_t>;

uint16_t KeyAt(const Frame& f, size_t at) { return static_cast<uint16_t>(f[at] << 8 | f[at + 1]); }
std::string NameAt(const Frame& f, size_t at) {
    const char* name = reinterpret_cast<const char*>(&f[at]);
    return std::string(name, strnlen(name, 10));
}
// The duel's sub-codes, without its life bars and their reset (each blow and each start sends them; the
// bars are tested apart).
std::vector<int> SubCodes(const std::vector<Frame>& frames) {
    std::vector<int> subs;
    for (const Frame& f : frames)
        if (f[3] != 0x05 && f[3] != 0x0D) subs.push_back(f[3]);
    return subs;
}

void AddKeyAndName(CStreamPacketEngine& e, uint16_t key, const char* name) {
    e.AddByte(static_cast<uint8_t>(key >> 8)).AddByte(static_cast<uint8_t>(key));
    e.AddFixedText(name, 10);
}

void Ask(nettest::ScriptedPlayer& p, uint16_t key, const char* name) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x01);
    AddKeyAndName(e, key, name);
    p.Send(e, true);
}

void Answer(nettest::ScriptedPlayer& p, uint8_t answer, uint16_t key, const char* name) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x02).AddByte(answer);
    AddKeyAndName(e, key, name);
    p.Send(e, true);
}

void Strike(nettest::ScriptedPlayer& p, uint16_t key) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x11);
    e.AddByte(static_cast<uint8_t>(key >> 8)).AddByte(static_cast<uint8_t>(key)).AddByte(120).AddByte(3);
    p.Send(e, true);
}

void EndDuel(nettest::ScriptedPlayer& p) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xAA);
    e.AddByte(0x03);
    p.Send(e, true);
}

// An AA 01 or AA 03 answer: [result][key][name].
void ExpectAbout(const Frame& f, int result, uint16_t key, const char* name) {
    ASSERT_EQ(f.size(), 17u);
    EXPECT_EQ(f[4], result);
    EXPECT_EQ(KeyAt(f, 5), key);
    EXPECT_EQ(NameAt(f, 7), name);
}

// AA 04 [key A][key B][score A][score B].
void ExpectScore(const Frame& f, uint16_t a, uint16_t b, int scoreA, int scoreB) {
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(KeyAt(f, 4), a);
    EXPECT_EQ(KeyAt(f, 6), b);
    EXPECT_EQ(f[8], scoreA);
    EXPECT_EQ(f[9], scoreB);
}

TEST(DevServerDuels, AnInvitationAnsweredTheScoredBlowsTheResultAndEachWayOfEnding) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_duels_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Alpha"}},
                                                {"oakley", "ember4pine", "9175302", {"Beta"}}}));
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer alpha(kHost, kGamePort), beta(kHost, kGamePort);
    ASSERT_TRUE(alpha.Enter("wren", "tidal9moss", "Alpha"));
    ASSERT_TRUE(beta.Enter("oakley", "ember4pine", "Beta"));
    const uint16_t alphaKey = alpha.Key(), betaKey = beta.Key();
    ASSERT_FALSE(alpha.Await(0x12).empty());

    // Nobody has that key: the asker is told it cannot be.
    Ask(alpha, 0x7000, "Nobody");
    const Frame nobody = alpha.Await(0xAA, 0x01);
    ASSERT_EQ(nobody.size(), 17u) << server.Log();
    EXPECT_EQ(nobody[4], 16);
    // Beta is asked and refuses: Alpha hears it from Beta.
    Ask(alpha, betaKey, "Beta");
    const Frame invited = beta.Await(0xAA, 0x02);
    ASSERT_EQ(invited.size(), 16u) << server.Log();
    EXPECT_EQ(KeyAt(invited, 4), alphaKey);
    EXPECT_EQ(NameAt(invited, 6), "Alpha");
    Answer(beta, 0, alphaKey, "Alpha");
    ExpectAbout(alpha.Await(0xAA, 0x01), 15, betaKey, "Beta");
    // Asked again, Beta accepts: each is told of the other, and the score starts at nothing.
    Ask(alpha, betaKey, "Beta");
    ASSERT_FALSE(beta.Await(0xAA, 0x02).empty());
    Answer(beta, 1, alphaKey, "Alpha");
    ExpectAbout(alpha.Await(0xAA, 0x01), 0, betaKey, "Beta");
    ExpectAbout(beta.Await(0xAA, 0x01), 0, alphaKey, "Alpha");
    ExpectScore(alpha.Await(0xAA, 0x04), alphaKey, betaKey, 0, 0);
    ExpectScore(beta.Await(0xAA, 0x04), alphaKey, betaKey, 0, 0);
    // An answer to no invitation changes nothing.
    Answer(beta, 1, alphaKey, "Alpha");
    EXPECT_TRUE(SubCodes(alpha.Collect(0xAA, 300)).empty());
    // Each of Alpha's blows on Beta scores; the last one wins, with the result and the end for both.
    for (int blow = 1; blow <= DEV_DUEL_WINNING_SCORE; ++blow) {
        SCOPED_TRACE("blow " + std::to_string(blow));
        Strike(alpha, betaKey);
        ExpectScore(alpha.Await(0xAA, 0x04), alphaKey, betaKey, blow, 0);
        ExpectScore(beta.Await(0xAA, 0x04), alphaKey, betaKey, blow, 0);
    }
    for (nettest::ScriptedPlayer* p : {&alpha, &beta}) {
        const Frame result = p->Await(0xAA, 0x0C);
        ASSERT_EQ(result.size(), 24u) << server.Log();
        EXPECT_EQ(NameAt(result, 4), "Alpha");
        EXPECT_EQ(NameAt(result, 14), "Beta");
    }
    ExpectAbout(alpha.Await(0xAA, 0x03), 0, betaKey, "Beta");
    ExpectAbout(beta.Await(0xAA, 0x03), 0, alphaKey, "Alpha");
    // After the end a blow scores nothing.
    Strike(alpha, betaKey);
    EXPECT_TRUE(SubCodes(beta.Collect(0xAA, 300)).empty());

    // A second duel, asked by Beta, ended by Alpha: both are told, with no result.
    Ask(beta, alphaKey, "Alpha");
    ASSERT_FALSE(alpha.Await(0xAA, 0x02).empty());
    Answer(alpha, 1, betaKey, "Beta");
    ASSERT_FALSE(beta.Await(0xAA, 0x01).empty());
    Strike(beta, alphaKey);
    ExpectScore(alpha.Await(0xAA, 0x04), betaKey, alphaKey, 0, 0);
    ExpectScore(alpha.Await(0xAA, 0x04), betaKey, alphaKey, 1, 0);
    EndDuel(alpha);
    EXPECT_EQ(SubCodes(beta.Collect(0xAA, 600)), (std::vector<int>{0x04, 0x04, 0x03})) << server.Log();
    EXPECT_EQ(SubCodes(alpha.Collect(0xAA, 100)), (std::vector<int>{0x01, 0x03}));

    // A third, ended by Beta leaving.
    Ask(alpha, betaKey, "Beta");
    ASSERT_FALSE(beta.Await(0xAA, 0x02).empty());
    Answer(beta, 1, alphaKey, "Alpha");
    ASSERT_FALSE(alpha.Await(0xAA, 0x04).empty());
    beta.Close();
    ExpectAbout(alpha.Await(0xAA, 0x03), 0, betaKey, "Beta");

    alpha.Close();
    EXPECT_EQ(server.Stop(), 0);
    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
