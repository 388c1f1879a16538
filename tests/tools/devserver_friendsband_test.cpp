// The dev server's friend requests and what a party hears of a member: who is asked, what a yes stores,
// and who of the party hears of a buff or a pick-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/devserver_two_heroes.h"

#include "devserver/social/friends.h"
#include "devserver/social/parties.h"
#include "devserver/store/friend_store.h"
#include "devserver/world/buffs.h"

namespace {

using Frame = std::vector<uint8_t>;

Frame Name(const char* name) {
    Frame f(10, 0);
    std::memcpy(f.data(), name, std::strlen(name));
    return f;
}

Frame Answer(uint8_t yes, const char* name) {
    Frame f = {yes};
    for (uint8_t b : Name(name)) f.push_back(b);
    return f;
}

std::string NameAt(const Frame& f, size_t at) { return std::string(reinterpret_cast<const char*>(f.data() + at)).substr(0, 10); }

class FriendsBandRequests : public DevServerTwoHeroes {};

// Fighter adds Trader, who is in the world: Trader is asked (C1 C2 with Fighter's name), and its answer
// decides whether Fighter becomes its friend; Fighter, already Trader's friend, is never asked back.
TEST_F(FriendsBandRequests, AFriendInTheWorldIsAskedAndItsAnswerDecides) {
    struct Case {
        uint8_t answer;
        std::vector<std::string> tradersFriends;
        size_t addedAnswers;  // C1 C1 to Trader
    };
    for (const Case& c : {Case{1, {"Fighter"}, 1}, Case{0, {}, 0}}) {
        SCOPED_TRACE(int(c.answer));
        RemoveDevFriend("Fighter", "Trader");
        RemoveDevFriend("Trader", "Fighter");
        s_Sent.clear();
        On(0, OnAddFriend, Name("Trader"));
        const auto asked = To(1, 0xC2);
        ASSERT_EQ(asked.size(), 1u);
        ASSERT_EQ(asked[0].size(), 13u);
        EXPECT_EQ(NameAt(asked[0], 3), "Fighter");
        On(1, OnFriendRequestAnswer, Answer(c.answer, "Fighter"));
        EXPECT_EQ(LoadDevFriends("Trader"), c.tradersFriends);
        const auto added = To(1, 0xC1);
        ASSERT_EQ(added.size(), c.addedAnswers);
        if (!added.empty()) {
            EXPECT_EQ(added[0][3], 1);  // added
            EXPECT_EQ(NameAt(added[0], 4), "Fighter");
            EXPECT_EQ(added[0][14], 0);  // here
        }
        EXPECT_TRUE(To(0, 0xC2).empty());
    }
}

// Nobody is asked for a friend who is away, or who holds the adder already.
TEST_F(FriendsBandRequests, NoQuestionForAnAbsentFriendOrOneWhoHoldsTheAdder) {
    ASSERT_TRUE(AddDevFriend("Trader", "Fighter"));
    On(0, OnAddFriend, Name("Trader"));
    EXPECT_TRUE(To(1, 0xC2).empty());
    RemoveDevFriend("Fighter", "Trader");
    RemoveDevFriend("Trader", "Fighter");
    OnWorldConnectionClosed(1);
    s_Sent.clear();
    On(0, OnAddFriend, Name("Trader"));
    ASSERT_EQ(LoadDevFriends("Fighter"), std::vector<std::string>{"Trader"});
    for (const SentFrame& f : s_Sent) EXPECT_NE(f.bytes[2], 0xC2);
}

class FriendsBandParty : public DevServerTwoHeroes {};

// A buff of a party member goes to the others of its party as that member's list of one buff with its
// seconds; a hero in no party tells nobody.
TEST_F(FriendsBandParty, AMembersBuffIsToldToTheOthers) {
    ASSERT_TRUE(GiveDevBuff("Fighter", 12, 90));
    for (const SentFrame& f : s_Sent) EXPECT_NE(f.bytes[2], 0x2E);
    ASSERT_EQ(JoinDevParty(0, 1), DEV_PARTY_JOINED);
    s_Sent.clear();
    ASSERT_TRUE(GiveDevBuff("Fighter", 12, 90));
    EXPECT_TRUE(To(0, 0x2E).empty());
    const auto told = To(1, 0x2E);
    ASSERT_EQ(told.size(), 1u);
    const Frame& f = told[0];
    ASSERT_EQ(f.size(), 20u);
    EXPECT_EQ(NameAt(f, 3), "Fighter");
    EXPECT_EQ(f[13], 0);
    EXPECT_EQ(f[14], 1);
    EXPECT_EQ(f[15], 12);
    EXPECT_EQ(f[16] | f[17] << 8 | f[18] << 16 | f[19] << 24, 90);
    LeaveDevParty(1);
}

// A buff given to a hero is on its body as well as in its buff window: its client is told the buff on the
// hero's own key, after the timer.
TEST_F(FriendsBandParty, AGivenBuffIsToldOnTheHerosBody) {
    s_Sent.clear();
    ASSERT_TRUE(GiveDevBuff("Fighter", 81, 90));
    const auto body = To(0, 0x07);
    ASSERT_EQ(body.size(), 1u);
    const Frame& f = body[0];
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[3], 1);  // added
    EXPECT_EQ(f[4] << 8 | f[5], DevPlayerKey(0));
    EXPECT_EQ(f[6], 81);
    EXPECT_EQ(To(0, 0x2D).size(), 1u);
}

// A given buff ends when its seconds are up, not before: the hero's client is told its timer is gone and
// the buff off its body, its party the list left; given again meanwhile, its time starts anew.
TEST_F(FriendsBandParty, AGivenBuffEndsWhenItsTimeIsUp) {
    ASSERT_EQ(JoinDevParty(0, 1), DEV_PARTY_JOINED);
    const uint32_t start = 1000000;
    TickDevPlayers(start);
    ASSERT_TRUE(GiveDevBuff("Fighter", 114, 3));
    TickDevPlayers(start + 2000);
    ASSERT_TRUE(GiveDevBuff("Fighter", 114, 3));  // ends at +5 s now
    s_Sent.clear();
    TickDevPlayers(start + 4999);
    EXPECT_TRUE(To(0, 0x07).empty());
    TickDevPlayers(start + 5000);
    const auto body = To(0, 0x07);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0][3], 0);  // removed
    EXPECT_EQ(body[0][4] << 8 | body[0][5], DevPlayerKey(0));
    EXPECT_EQ(body[0][6], 114);
    const auto timer = To(0, 0x2D);
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_EQ(timer[0][8], 1);
    EXPECT_EQ(timer[0][16], 114);
    const auto party = To(1, 0x2E);
    ASSERT_EQ(party.size(), 1u);
    EXPECT_EQ(party[0][14], 0);  // no buff left
    s_Sent.clear();
    TickDevPlayers(start + 9000);
    EXPECT_TRUE(To(0, 0x07).empty());  // ended once
    LeaveDevParty(1);
}

// A pick-up of a party member goes to the others with its key, the item's type and level; a hero in no
// party tells nobody.
TEST_F(FriendsBandParty, AMembersPickUpIsToldToTheOthers) {
    PickUp(0);
    ASSERT_EQ(To(0, 0x22).size(), 1u);
    for (const SentFrame& f : s_Sent) EXPECT_NE(f.bytes[2], 0x47);
    ASSERT_EQ(JoinDevParty(0, 1), DEV_PARTY_JOINED);
    s_Sent.clear();
    PickUp(1);
    ASSERT_EQ(To(0, 0x22).size(), 1u);
    ASSERT_NE(To(0, 0x22)[0][3], 0xFF);
    EXPECT_TRUE(To(0, 0x47).empty());
    const auto told = To(1, 0x47);
    ASSERT_EQ(told.size(), 1u);
    const Frame& f = told[0];
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[3] << 8 | f[4], DevPlayerKey(0));
    EXPECT_EQ(f[8] | f[9] << 8 | f[10] << 16 | f[11] << 24, kBlade);
    EXPECT_EQ(f[12], 0);
    LeaveDevParty(1);
}

}  // namespace
