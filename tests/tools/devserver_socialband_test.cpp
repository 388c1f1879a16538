// The dev server's duel bars and spectators: what the duellists and a third hero who watches are sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/devserver_two_heroes.h"

#include "devserver/items/shop_requests.h"
#include "devserver/social/duels.h"
#include "devserver/world/npc_dialogues.h"
#include "devserver/world/world.h"

namespace {

using Frame = std::vector<uint8_t>;

// The duel channel NPC, appended after the fixture's eight spawns.
constexpr uint16_t kDuelNpc = 0x0208;

// Adds a third hero, Watcher, on slot 2 to the fixture's two: Fighter on slot 0 and Trader on slot
// 1, who duel each other. The tests act through the request handlers or the duel functions and
// then read the frames gathered in s_Sent, which they clear whenever earlier frames would blur a
// count.
class SocialBandDuels : public DevServerTwoHeroes {
protected:
    // The base rows must stay in front: kDuelNpc counts on this row coming right after them, so a
    // row added to the fixture changes the key to use here.
    std::string SpawnRows() const override {
        return DevServerTwoHeroes::SpawnRows() + "0\t" + std::to_string(DEV_DUEL_CHANNEL_NPC) + "\t126\t127\t1\t0\t0\n";
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        ASSERT_TRUE(PutDevAccount("watcher", "looker", "7654321"));
        DevCharacter third{};
        third.name = "Watcher";
        third.level = 9;
        third.guildStatus = 0xFF;
        ASSERT_TRUE(InsertDevCharacter("watcher", third, DevProgress()));
        m_WatcherKey = OnWorldConnectionOpened(2);
        // The name stands at 0, the password at 10, the version at 34 and the serial at 39, 55
        // bytes in all; the four bytes from 30 stay zero.
        uint8_t fields[10 + 20 + 4 + 5 + 16] = {};
        std::memcpy(fields, "watcher", 7);
        std::memcpy(fields + 10, "looker", 6);
        // Keyed over the field's full width, zero padding included, not just over the letters.
        Xor3ByteKey(fields, 10);
        Xor3ByteKey(fields + 10, 20);
        std::memcpy(fields + 34, kVersion, 5);
        std::memcpy(fields + 39, kSerial, 16);
        PacketReader login(fields, sizeof(fields));
        ASSERT_EQ(CheckDevLogin(2, login), DEV_LOGIN_ACCEPTED);
        // Seven letters and three zeros; unlike the login's fields, this name goes in unkeyed.
        char name[10] = {'W', 'a', 't', 'c', 'h', 'e', 'r'};
        PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof(name));
        ASSERT_TRUE(OnJoinWorld(2, join));
        // Drops the frames of the login and the join, so that a test counts only what it causes
        // itself.
        s_Sent.clear();
    }
    void TearDown() override {
        OnWorldConnectionClosed(2);
        OnDevConnectionClosed(2);
        DevServerTwoHeroes::TearDown();
    }
    // [key, high byte first][a 10-byte name]
    static Frame KeyAndName(uint16_t key, const char* name) {
        Frame f = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        // A shorter name is padded with zeros and a longer one cut: "Trader" gives six letters and
        // four zeros, 12 bytes with the key.
        for (size_t i = 0; i < 10; ++i) f.push_back(static_cast<uint8_t>(i < std::strlen(name) ? name[i] : 0));
        return f;
    }
    // Fighter asks and Trader accepts, each naming the other by key and name; the leading 1 is the
    // acceptance. The frames stay in s_Sent, since the first test reads the bars' reset from them.
    void StartDuel() {
        On(0, OnDuelRequest, KeyAndName(m_OtherKey, "Trader"));
        Frame answer = {1};
        for (uint8_t b : KeyAndName(DevPlayerKey(0), "Fighter")) answer.push_back(b);
        On(1, OnDuelAnswer, answer);
    }
    // The AA frames of the sub-code sent to the slot.
    static std::vector<Frame> Duel(int slot, uint8_t sub) {
        std::vector<Frame> out;
        for (const Frame& f : To(slot, 0xAA))
            if (f.size() > 3 && f[3] == sub) out.push_back(f);
        return out;
    }
    // The spectator buff's changes sent to the slot: +1 on, -1 off, in order.
    std::vector<int> SpectatorBuff(int slot) const {
        std::vector<int> out;
        // The size is tested before the bytes are read, and the key must be the slot's own, so
        // another hero's buff seen by this slot is not counted.
        for (const Frame& f : To(slot, 0x07))
            if (f.size() == 7 && f[6] == 98 && (f[4] << 8 | f[5]) == DevPlayerKey(slot)) out.push_back(f[3] == 1 ? 1 : -1);
        return out;
    }
    static std::string NameAt(const Frame& f, size_t at) {
        // c_str() ends the name at its first zero; without it "Watcher" would carry three zero
        // bytes and compare unequal. A frame too short for the name gives an empty string.
        return f.size() >= at + 10 ? std::string(reinterpret_cast<const char*>(f.data() + at), 10).c_str() : "";
    }
    uint16_t m_WatcherKey = 0;
};

TEST_F(SocialBandDuels, TheBarsStartFullAndEachBlowEmptiesAShareOfTheStruckOnesOnly) {
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    for (int slot : {0, 1}) {
        const std::vector<Frame> reset = Duel(slot, 0x0D);
        ASSERT_EQ(reset.size(), 1u) << slot;
        EXPECT_EQ(reset[0], (Frame{0xC1, 5, 0xAA, 0x0D, 0}));
    }
    for (int blow = 1; blow <= DEV_DUEL_WINNING_SCORE; ++blow) {
        s_Sent.clear();
        ASSERT_TRUE(DevDuelBlow(0, m_OtherKey));
        for (int slot : {0, 1}) {
            const std::vector<Frame> bars = Duel(slot, 0x05);
            ASSERT_EQ(bars.size(), 1u) << "blow " << blow << " to " << slot;
            // The division comes first and in whole numbers, so the last blow gives exactly 0.
            // Were the winning score 10, the third blow would leave 100 - 30 = 70.
            const uint8_t struck = static_cast<uint8_t>(100 - 100 * blow / DEV_DUEL_WINNING_SCORE);
            const uint16_t a = DevPlayerKey(0), b = m_OtherKey;
            EXPECT_EQ(bars[0], (Frame{0xC1, 12, 0xAA, 0x05, uint8_t(a >> 8), uint8_t(a), uint8_t(b >> 8), uint8_t(b),
                                      100, struck, 100, struck}))
                << "blow " << blow;
        }
    }
    // s_Sent was cleared before each blow, so this frame can only come from the last one.
    EXPECT_EQ(Duel(0, 0x0C).size(), 1u) << "the last blow won";
}

TEST_F(SocialBandDuels, ASpectatorIsToldTheDuelAndTheDuellistsAreToldOfItsComingAndGoing) {
    EXPECT_FALSE(MayWatchDevDuel(2, 0)) << "no duel to watch yet";
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    EXPECT_FALSE(MayWatchDevDuel(1, 0)) << "a duellist watches no duel";
    ASSERT_TRUE(MayWatchDevDuel(2, 1));
    s_Sent.clear();
    // At the duel channel NPC: the answer names both duellists with their keys, before the rest.
    On(2, OnTalk, {static_cast<uint8_t>(kDuelNpc >> 8), static_cast<uint8_t>(kDuelNpc)});
    // The talk has to come first, as the watch is asked for at the NPC.
    On(2, OnDuelWatch, {0});
    Frame answer = {0xC1, 30, 0xAA, 0x07, 0, 0};
    for (const char* name : {"Fighter", "Trader"}) {
        // The key is only a placeholder: the copy starts two bytes in and takes the padded name
        // alone. Six bytes, two names of 10 and two keys of 2 make the 30 in the answer's header.
        const Frame n = KeyAndName(0, name);
        answer.insert(answer.end(), n.begin() + 2, n.end());
    }
    for (uint16_t key : {DevPlayerKey(0), m_OtherKey}) {
        answer.push_back(static_cast<uint8_t>(key >> 8));
        answer.push_back(static_cast<uint8_t>(key));
    }
    const std::vector<Frame> watch = Duel(2, 0x07);
    ASSERT_EQ(watch, std::vector<Frame>{answer});
    size_t answerAt = 0, buffAt = 0;
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        if (s_Sent[i].bytes == answer) answerAt = i;
        // Byte 2 is the opcode, so the watch answer, an AA frame with 07 as its sub-code, is not
        // mistaken for the buff. Were no buff sent, buffAt would stay 0 and the comparison below
        // would fail.
        if (s_Sent[i].slot == 2 && s_Sent[i].bytes[2] == 0x07) buffAt = i;
    }
    EXPECT_LT(answerAt, buffAt) << "the client knows the duellists before it becomes a spectator";
    EXPECT_EQ(SpectatorBuff(2), std::vector<int>{1});
    const std::vector<Frame> list = Duel(2, 0x0B);
    ASSERT_EQ(list.size(), 1u);
    // Four bytes of header, one for the count and one name of 10.
    ASSERT_EQ(list[0].size(), 15u);
    EXPECT_EQ(list[0][4], 1);
    EXPECT_EQ(NameAt(list[0], 5), "Watcher");
    EXPECT_EQ(Duel(2, 0x04).size(), 1u) << "the score as it stands";
    EXPECT_EQ(Duel(2, 0x05).size(), 1u) << "the bars as they stand";
    for (int duellist : {0, 1}) {
        const std::vector<Frame> came = Duel(duellist, 0x08);
        ASSERT_EQ(came.size(), 1u) << duellist;
        EXPECT_EQ(NameAt(came[0], 4), "Watcher");
    }
    EXPECT_TRUE(Duel(2, 0x08).empty()) << "the spectator is not told of itself";
    EXPECT_FALSE(MayWatchDevDuel(2, 0)) << "one duel at a time";

    s_Sent.clear();
    ASSERT_TRUE(DevDuelBlow(1, DevPlayerKey(0)));
    EXPECT_EQ(Duel(2, 0x04).size(), 1u);
    EXPECT_EQ(Duel(2, 0x05).size(), 1u);

    s_Sent.clear();
    On(2, OnDuelWatchEnd, {0});
    EXPECT_EQ(Duel(2, 0x09), (std::vector<Frame>{{0xC1, 5, 0xAA, 0x09, 0}}));
    EXPECT_EQ(SpectatorBuff(2), std::vector<int>{-1});
    for (int duellist : {0, 1}) {
        const std::vector<Frame> went = Duel(duellist, 0x0A);
        ASSERT_EQ(went.size(), 1u) << duellist;
        EXPECT_EQ(NameAt(went[0], 4), "Watcher");
    }
    s_Sent.clear();
    // The duel itself goes on without its spectator, so the blow still counts.
    ASSERT_TRUE(DevDuelBlow(1, DevPlayerKey(0)));
    EXPECT_TRUE(Duel(2, 0x05).empty()) << "who left sees no more of the duel";
    On(2, OnDuelWatchEnd, {0});
    EXPECT_TRUE(Duel(2, 0x09).empty()) << "a second leave is not answered";
}

// Both cases run on the same server, so the second also shows that the first left no duel or watch
// behind to block a new one.
TEST_F(SocialBandDuels, TheDuelsEndOrASpectatorLeavingTheWorldEndsTheWatch) {
    const struct {
        const char* what;
        bool spectatorLeaves;
    } cases[] = {{"the duel ends", false}, {"the spectator leaves the world", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StartDuel());
        // Starts the watch directly, without the talk and the request at the NPC.
        WatchDevDuel(2, 0);
        s_Sent.clear();
        if (c.spectatorLeaves) {
            // Called for the spectator's slot it ends the watch alone: the duellists are told that
            // it went, and get no end of the duel.
            EndDevDuelOf(2, "test");
            EXPECT_EQ(Duel(0, 0x0A).size(), 1u);
            EXPECT_TRUE(Duel(0, 0x03).empty()) << "the duel goes on";
            // The duel still stands here and is ended by hand, so that the checks after the
            // branches hold for both cases.
            On(0, OnDuelEnd, {});
        } else {
            On(0, OnDuelEnd, {});
            EXPECT_EQ(Duel(2, 0x09).size(), 1u);
            EXPECT_EQ(SpectatorBuff(2), std::vector<int>{-1});
        }
        EXPECT_EQ(Duel(0, 0x03).size(), 1u);
        EXPECT_TRUE(MayWatchDevDuel(2, 0) == false && !DevDuelBlow(0, m_OtherKey)) << "nothing stands";
        s_Sent.clear();
    }
}

}  // namespace
