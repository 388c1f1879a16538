// The duel messages (C1 AA) and the duel state they write: sides by key, bars, channels, spectators,
// frames too short for their fields, and the refusal sent for a busy player.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "net/request_wire.h"
#include "receive/duel_frames.h"
#include "receive/duel_handlers.h"
#include "receive/frame_and_pools.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_system.h"
#include "world_behaviours/duel_manager.h"

namespace {

using handler_tests::C1;
using duel_test::Bytes;
using duel_test::Cat;
using duel_test::Name;

// Drives the duel handlers with frames built byte by byte and reads the result back from
// g_DuelMgr, the one duel state that they all share. Each fixture test starts from a reset state
// with a hero whose key is 0x0102, and StartDuel adds the rival on side 1 for the tests that need
// a running duel. The DuelState tests use a CDuelMgr of their own instead and pin down the storage
// rules the handlers build on. The last test also reads the wire, where the answers to an
// invitation go out.
class DuelHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        g_DuelMgr.Reset();
        m_SavedHero = g_pHero;
        std::strcpy(hero.Name, "Hero");
        hero.Key = 0x0102;
        g_pHero = &hero;
    }
    void TearDown() override {
        // The hero is a member of the fixture, so the global must stop pointing at it before the
        // fixture goes.
        g_pHero = m_SavedHero;
        g_DuelMgr.Reset();
    }
    // The duel between the hero (0x0102) and "Rival" (0x0A0B), started as the server answers it.
    void StartDuel() {
        // After AA 01 come the result, 0 for a started duel, the opponent's key with its high byte
        // first, and the name field.
        ReceiveDuelStart(C1(Cat({{0xAA, 0x01, 0, 0x0A, 0x0B}, Name("Rival")})).data());
        // A fatal assertion in a helper leaves only the helper; the calling test runs on after a
        // failure here.
        ASSERT_TRUE(g_DuelMgr.IsDuelEnabled());
    }
    CHARACTER hero{};

private:
    CHARACTER* m_SavedHero = nullptr;
};

TEST(DuelState, RatiosNamesAndResetAsTheWindowsReadThem) {
    CDuelMgr duel;
    // Bars are set in percent and read as a fraction: 55 comes back as 0.55.
    duel.SetHPRatio(0, 55);
    duel.SetSDRatio(1, 100);
    EXPECT_FLOAT_EQ(duel.GetHPRatio(0), 0.55f);
    EXPECT_FLOAT_EQ(duel.GetSDRatio(1), 1.0f);
    duel.SetDuelPlayer(1, 7, "TenLetters");
    EXPECT_STREQ(duel.GetDuelPlayerName(1), "TenLetters");
    // Eleven characters lose the last one, as a name holds ten.
    duel.SetDuelPlayer(1, 7, "ElevenChars");
    EXPECT_STREQ(duel.GetDuelPlayerName(1), "ElevenChar");
    duel.SetChannelInfo(3, 1, 1, "A", "B");
    duel.m_iWatchChannel = 3;
    duel.AddWatcher("Watcher");
    duel.EnableDuel(1);
    // Switching the duel off is what resets it: names, channels, the watched channel and the
    // spectators filled in above are all gone afterwards.
    duel.EnableDuel(0);
    EXPECT_FALSE(duel.IsDuelEnabled());
    EXPECT_STREQ(duel.GetDuelPlayerName(1), "");
    EXPECT_FALSE(duel.IsChannelInUse(3));
    EXPECT_STREQ(duel.GetChannelName1(3), "");
    // No watched channel is -1, because 0 is a channel of its own.
    EXPECT_EQ(duel.m_iWatchChannel, -1);
    EXPECT_EQ(duel.GetWatcherName(0), nullptr);
}

TEST(DuelState, SpectatorsKeepArrivalOrderAndLeaveOneAtATime) {
    CDuelMgr duel;
    duel.AddWatcher("Anna");
    duel.AddWatcher("Bo");
    // A name that is already there is added again, giving Anna, Bo, Anna; index 3 is then past the
    // end and reads as null.
    duel.AddWatcher("Anna");
    EXPECT_STREQ(duel.GetWatcherName(1), "Bo");
    EXPECT_EQ(duel.GetWatcherName(3), nullptr);
    duel.RemoveWatcher("Nobody");
    EXPECT_EQ(duel.GetWatcherCount(), 3);
    // Only the first match goes, so Anna, Bo, Anna becomes Bo, Anna.
    duel.RemoveWatcher("Anna");
    ASSERT_EQ(duel.GetWatcherCount(), 2);
    EXPECT_STREQ(duel.GetWatcherName(0), "Bo");
    EXPECT_STREQ(duel.GetWatcherName(1), "Anna");
}

TEST_F(DuelHandlers, StartPutsTheHeroFirstAndEndResetsAllButTheLastOpponent) {
    StartDuel();
    EXPECT_TRUE(g_DuelMgr.IsDuelPlayerKey(0x0102, 0));
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(0), "Hero");
    EXPECT_TRUE(g_DuelMgr.IsDuelPlayerKey(0x0A0B, 1));
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(1), "Rival");

    ReceiveDuelEnd(C1(Cat({{0xAA, 0x03, 1, 0x0C, 0x0D}, Name("Other")})).data());
    EXPECT_TRUE(g_DuelMgr.IsDuelEnabled());  // result 1 changes nothing
    // Set only so that the reset has something to clear.
    g_DuelMgr.SetPetCommandSent(1);
    ReceiveDuelEnd(C1(Cat({{0xAA, 0x03, 0, 0x0C, 0x0D}, Name("Other")})).data());
    EXPECT_FALSE(g_DuelMgr.IsDuelEnabled());
    EXPECT_FALSE(g_DuelMgr.IsPetCommandSent());
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(0), "");
    // Side 1 now holds the key and name of the end frame, not those of Rival. They have to be
    // stored after the reset, which would otherwise wipe them as it wipes the hero's name.
    EXPECT_TRUE(g_DuelMgr.IsDuelPlayerKey(0x0C0D, 1));
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(1), "Other");
}

TEST_F(DuelHandlers, ScoresAndBarsGoToTheSideOfEachKey) {
    StartDuel();
    const struct {
        const char* what;
        // A score body has two keys and then their scores. A bars body has two keys, then both HP
        // values and then both SD values: 90, 40, 20, 10 with the hero's key first gives him 0.9
        // and 0.2 and the rival 0.4 and 0.1. With the hero's key second the sides swap.
        Bytes score, bars;
        int score0, score1;
        float hp0, hp1, sd0, sd1;
    } cases[] = {
        {"hero's key first", {0xAA, 0x04, 0x01, 0x02, 0x0A, 0x0B, 3, 5},
         {0xAA, 0x05, 0x01, 0x02, 0x0A, 0x0B, 90, 40, 20, 10}, 3, 5, 0.9f, 0.4f, 0.2f, 0.1f},
        {"hero's key second", {0xAA, 0x04, 0x0A, 0x0B, 0x01, 0x02, 3, 5},
         {0xAA, 0x05, 0x0A, 0x0B, 0x01, 0x02, 90, 40, 20, 10}, 5, 3, 0.4f, 0.9f, 0.1f, 0.2f},
        {"neither key", {0xAA, 0x04, 0x0A, 0x0B, 0x0A, 0x0B, 3, 5},
         {0xAA, 0x05, 0x0A, 0x0B, 0x0A, 0x0B, 90, 40, 20, 10}, 7, 7, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 2; ++i) {
            // No frame sends 7 or 50, so a side that still shows them was not written. That is how
            // the case without the hero's key proves that both sides were left alone.
            g_DuelMgr.SetScore(i, 7);
            g_DuelMgr.SetHPRatio(i, 50);
            g_DuelMgr.SetSDRatio(i, 50);
        }
        ReceiveDuelScore(C1(c.score).data());
        ReceiveDuelHP(C1(c.bars).data());
        EXPECT_EQ(g_DuelMgr.GetScore(0), c.score0);
        EXPECT_EQ(g_DuelMgr.GetScore(1), c.score1);
        EXPECT_FLOAT_EQ(g_DuelMgr.GetHPRatio(0), c.hp0);
        EXPECT_FLOAT_EQ(g_DuelMgr.GetHPRatio(1), c.hp1);
        EXPECT_FLOAT_EQ(g_DuelMgr.GetSDRatio(0), c.sd0);
        EXPECT_FLOAT_EQ(g_DuelMgr.GetSDRatio(1), c.sd1);
    }
    // The last case left both sides at 0.5, so the full bars below come from this frame.
    ReceiveDuelReset(C1({0xAA, 0x0D, 0}).data());
    EXPECT_FLOAT_EQ(g_DuelMgr.GetHPRatio(1), 1.0f);
    EXPECT_FLOAT_EQ(g_DuelMgr.GetSDRatio(0), 1.0f);
    EXPECT_TRUE(g_DuelMgr.m_bResetBars);
}

TEST_F(DuelHandlers, ChannelsSitAt22ByteStridesAndTheWatchedChannelIsChecked) {
    Bytes list = {0xAA, 0x06};
    for (int c = 0; c < 4; ++c) {
        const std::string first = "First" + std::to_string(c), second = "Second" + std::to_string(c);
        // One entry is two 10-byte names, the in-use byte and the open byte, 22 in all. Channels 1
        // and 3 are in use while 2 and 3 are open, so channel 1 would show it if the two bytes
        // were swapped.
        list = Cat({list, Name(first.c_str()), Name(second.c_str()), {uint8_t(c % 2), uint8_t(c >= 2)}});
    }
    ReceiveDuelChannelList(C1(list).data());
    EXPECT_STREQ(g_DuelMgr.GetChannelName1(3), "First3");
    EXPECT_STREQ(g_DuelMgr.GetChannelName2(2), "Second2");
    EXPECT_EQ(g_DuelMgr.IsChannelInUse(1), 1);
    EXPECT_EQ(g_DuelMgr.IsChannelOpen(1), 0);
    EXPECT_EQ(g_DuelMgr.IsChannelOpen(2), 1);

    // The channel follows the result; behind the two names come the two players' keys, high byte
    // first.
    const auto reply = [](uint8_t channel) {
        return C1(Cat({{0xAA, 0x07, 0, channel}, Name("Left"), Name("Right"), {0x11, 0x22, 0x33, 0x44}}));
    };
    // Channels run from 0 to 3, so 4 is the first one out of range. The whole reply is dropped,
    // names included.
    ReceiveDuelWatchRequestReply(reply(4).data());
    EXPECT_EQ(g_DuelMgr.m_iWatchChannel, -1);
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(0), "");
    ReceiveDuelWatchRequestReply(reply(2).data());
    EXPECT_EQ(g_DuelMgr.m_iWatchChannel, 2);
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(0), "Left");
    EXPECT_TRUE(g_DuelMgr.IsDuelPlayerKey(0x1122, 0));
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(1), "Right");
    EXPECT_TRUE(g_DuelMgr.IsDuelPlayerKey(0x3344, 1));
}

TEST_F(DuelHandlers, SpectatorListTakesOnlyTheNamesTheFrameHolds) {
    ReceiveDuelWatcherAdd(C1(Cat({{0xAA, 0x08}, Name("Early")})).data());
    // The count claims 200 names but the frame holds two, so two are taken. Early is gone as well:
    // a list replaces the spectators instead of adding to them.
    ReceiveDuelWatcherList(C1(Cat({{0xAA, 0x0B, 200}, Name("Anna"), Name("Bo")})).data());
    ASSERT_EQ(g_DuelMgr.GetWatcherCount(), 2);
    EXPECT_STREQ(g_DuelMgr.GetWatcherName(1), "Bo");
    ReceiveDuelWatcherRemove(C1(Cat({{0xAA, 0x0A}, Name("Nobody")})).data());
    EXPECT_EQ(g_DuelMgr.GetWatcherCount(), 2);
    ReceiveDuelWatcherRemove(C1(Cat({{0xAA, 0x0A}, Name("Anna")})).data());
    EXPECT_STREQ(g_DuelMgr.GetWatcherName(0), "Bo");
    // Code 1 leaves the spectator list as it is.
    ReceiveDuelTerminate(C1({0xAA, 0x09, 1}).data());
    EXPECT_EQ(g_DuelMgr.GetWatcherCount(), 1);
    // An empty list still replaces the old one, so Bo goes too.
    ReceiveDuelWatcherList(C1({0xAA, 0x0B, 0}).data());
    EXPECT_EQ(g_DuelMgr.GetWatcherCount(), 0);
}

// A frame one byte short of its fixed fields changes nothing.
TEST_F(DuelHandlers, ShortFramesAreDropped) {
    StartDuel();
    // This score and the one spectator are the marks that every case must leave untouched.
    g_DuelMgr.SetScore(0, 7);
    g_DuelMgr.AddWatcher("Kept");
    // The bodies are complete here and lose their last byte in the loop. The channel body's 88
    // bytes are four entries of 22, so the cut hits only the last entry, yet the first must not be
    // stored either.
    const struct {
        const char* what;
        void (*handler)(const uint8_t*);
        Bytes body;
    } cases[] = {
        {"end", ReceiveDuelEnd, Cat({{0xAA, 0x03, 0, 0x0C, 0x0D}, Name("Other")})},
        {"score", ReceiveDuelScore, {0xAA, 0x04, 0x01, 0x02, 0x0A, 0x0B, 3, 5}},
        {"bars", ReceiveDuelHP, {0xAA, 0x05, 0x01, 0x02, 0x0A, 0x0B, 90, 40, 20, 10}},
        {"channels", ReceiveDuelChannelList, Cat({{0xAA, 0x06}, Bytes(88, 'x')})},
        {"watch", ReceiveDuelWatchRequestReply, Cat({{0xAA, 0x07, 0, 1}, Name("L"), Name("R"), {1, 2, 3, 4}})},
        {"joined", ReceiveDuelWatcherAdd, Cat({{0xAA, 0x08}, Name("New")})},
        {"left", ReceiveDuelWatcherRemove, Cat({{0xAA, 0x0A}, Name("Kept")})},
        {"ended", ReceiveDuelTerminate, {0xAA, 0x09, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes cut(c.body.begin(), c.body.end() - 1);
        c.handler(C1(cut).data());
        EXPECT_TRUE(g_DuelMgr.IsDuelEnabled());
        EXPECT_EQ(g_DuelMgr.GetScore(0), 7);
        // The bars are still at 0 after the start; the uncut bars frame would have made this 0.9.
        EXPECT_FLOAT_EQ(g_DuelMgr.GetHPRatio(0), 0.0f);
        EXPECT_STREQ(g_DuelMgr.GetChannelName1(0), "");
        EXPECT_EQ(g_DuelMgr.m_iWatchChannel, -1);
        ASSERT_EQ(g_DuelMgr.GetWatcherCount(), 1);
        EXPECT_STREQ(g_DuelMgr.GetWatcherName(0), "Kept");
    }
}

TEST_F(DuelHandlers, ABusyPlayerRefusesAtOnceOnTheWire) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(131));
    test_support::StartedWindowSystem windows;
    ASSERT_TRUE(windows.Start());
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // An open storage window is what makes the hero busy, so the invitation is refused without
    // asking him.
    ui->Show(8);  // the storage
    ReceiveDuelInvite(C1(Cat({{0xAA, 0x02, 0x12, 0x34}, Name("Challenger")})).data());
    ui->Hide(8);
    // The length 17 is 4 bytes up to the 02, the answer byte at index 4, 2 for the key and 10 for
    // the name. Answer 0 refuses.
    const Bytes answer = Cat({{0xC1, 17, 0xAA, 0x02, 0, 0x12, 0x34}, Name("Challenger")});
    // The answer travels encrypted, so the read is sized for its encrypted form and then compared
    // with the plain bytes.
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(17)), answer);
    EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x82})) << "closing the storage leaves it";
    EXPECT_STREQ(g_DuelMgr.GetDuelPlayerName(1), "Challenger");

    // Neither key nor name is passed in. They come from the duel state, where the invitation
    // stored them even though it was refused, so only the answer byte differs.
    g_DuelMgr.SendDuelAnswer(1, 1);
    Bytes accept = answer;
    accept[4] = 1;
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(17)), accept);
}

}  // namespace
