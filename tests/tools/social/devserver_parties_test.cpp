// The dev server's parties: an invitation answered, the list and life levels every member gets, the
// refusals the inviter is told, leaving and putting out, a party line heard by the members alone.
#include "devserver/social/parties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/social/chat.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;

const char* const kNames[] = {"Leader", "Second", "Faraway", "Fourth", "Fifth", "Sixth"};
constexpr int kPlayers = 6;

class DevServerParties : public Players {
protected:
    void SetUp() override {
        // The first two side by side, the third far off; the rest in a row further on.
        Start({{kNames[0], 125, 125}, {kNames[1], 127, 126}, {kNames[2], 200, 200}, {kNames[3], 60, 60},
               {kNames[4], 62, 60}, {kNames[5], 64, 60}});
    }
    static uint16_t KeyOf(int slot) {
        DevPlayerState s{};
        EXPECT_TRUE(DevPlayerStateOf(slot, &s));
        return s.key;
    }
    static void Call(bool (*handler)(int, PacketReader&), int slot, const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(slot, r));
    }
    static void Invite(int from, uint16_t key) {
        Call(OnPartyInvite, from, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
    }
    static void Answer(int slot, bool accept, uint16_t inviterKey) {
        Call(OnPartyAnswer, slot,
             {static_cast<uint8_t>(accept), static_cast<uint8_t>(inviterKey >> 8), static_cast<uint8_t>(inviterKey)});
    }
    // The leader invites each and each accepts.
    static void Form(const std::vector<int>& others) {
        for (int other : others) {
            Invite(0, KeyOf(other));
            Answer(other, true, KeyOf(0));
        }
        Sent().clear();
    }
    static std::vector<int> Members() { return DevPartyMembers(0); }
    // The names a list frame holds, in order.
    static std::vector<std::string> ListedNames(const std::vector<uint8_t>& list) {
        std::vector<std::string> names;
        for (size_t i = 0; i < list[4] && 15 + 24 * i <= list.size(); ++i)
            names.emplace_back(reinterpret_cast<const char*>(&list[5 + 24 * i]),
                               strnlen(reinterpret_cast<const char*>(&list[5 + 24 * i]), 10));
        return names;
    }
};

TEST_F(DevServerParties, AnAcceptedInvitationGivesBothTheListWithPlacesAndLifeLevels) {
    Invite(0, KeyOf(1));
    const auto invitations = SentTo(1, 0x40);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0], (std::vector<uint8_t>{0xC1, 0x05, 0x40, static_cast<uint8_t>(KeyOf(0) >> 8),
                                                    static_cast<uint8_t>(KeyOf(0))}));
    EXPECT_TRUE(Members().empty()) << "no party before the answer";

    Answer(1, true, KeyOf(0));
    EXPECT_EQ(Members(), (std::vector<int>{0, 1}));
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        const auto lists = SentTo(slot, 0x42);
        ASSERT_EQ(lists.size(), 1u);
        const std::vector<uint8_t>& l = lists[0];
        ASSERT_EQ(l.size(), 5u + 24 * 2);
        EXPECT_EQ(l[1], l.size());
        EXPECT_EQ(ListedNames(l), (std::vector<std::string>{"Leader", "Second"}));
        // Number, world, x, y of each; then the life and full life of a fresh character.
        EXPECT_EQ(std::vector<uint8_t>(l.begin() + 15, l.begin() + 19), (std::vector<uint8_t>{0, 0, 125, 125}));
        EXPECT_EQ(std::vector<uint8_t>(l.begin() + 39, l.begin() + 43), (std::vector<uint8_t>{1, 0, 127, 126}));
        EXPECT_EQ(l[21] | l[22] << 8, l[25] | l[26] << 8) << "full life";
        EXPECT_GT(l[21], 0);
        EXPECT_EQ(SentTo(slot, 0x44), (std::vector<std::vector<uint8_t>>{{0xC1, 0x06, 0x44, 2, 10, 10}}));
    }
    EXPECT_NE(Log().find("# party: Second joins Leader's party of 2\n"), std::string::npos) << Log();

    // Asked again, the list goes to the one who asks alone.
    Sent().clear();
    Call(OnPartyListRequest, 1, {});
    EXPECT_EQ(Receivers(0x42), std::vector<int>{1});
}

TEST_F(DevServerParties, TheInviterIsToldWhyNoPartyCameOfIt) {
    struct Case {
        const char* what;
        std::vector<int> party;  // the leader's party before
        int invited;             // -1: a key nobody has
        bool refuse;
        int result;              // of C1 0x41 to the leader; -1: none
    };
    const Case cases[] = {
        {"a key of nobody", {}, -1, false, 3},
        {"the inviter itself", {}, 0, false, 3},
        {"a full party", {1, 2, 3, 4}, 5, false, 2},
        {"a refusal", {}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form(c.party);
        const std::vector<int> before = Members();
        Invite(0, c.invited < 0 ? 0x7FFF : KeyOf(c.invited));
        if (c.refuse) Answer(c.invited, false, KeyOf(0));
        const auto results = SentTo(0, 0x41);
        if (c.result < 0) {
            EXPECT_TRUE(results.empty());
        } else {
            EXPECT_EQ(results, (std::vector<std::vector<uint8_t>>{{0xC1, 0x04, 0x41, static_cast<uint8_t>(c.result)}}));
        }
        EXPECT_EQ(Members(), before);
        for (int slot = 0; slot < kPlayers; ++slot) LeaveDevParty(slot);
        Sent().clear();
    }
    // One in another party is not invited; an answer to no invitation makes no party.
    Invite(3, KeyOf(4));
    Answer(4, true, KeyOf(3));
    Sent().clear();
    Invite(0, KeyOf(4));
    EXPECT_EQ(SentTo(0, 0x41), (std::vector<std::vector<uint8_t>>{{0xC1, 0x04, 0x41, 1}}));
    EXPECT_TRUE(SentTo(4, 0x40).empty());
    Answer(1, true, KeyOf(0));
    EXPECT_TRUE(Members().empty());
    EXPECT_TRUE(Receivers(0x42).empty());
}

TEST_F(DevServerParties, AMemberLeavesTheLeaderPutsOutAndAPartyOfOneIsNone) {
    Form({1, 2, 3});
    // Only the leader puts others out.
    Call(OnPartyLeave, 1, {2});
    EXPECT_EQ(Members(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Sent().empty());
    // The leader puts out number 2: it is told, the rest get the list of three.
    Call(OnPartyLeave, 0, {2});
    EXPECT_EQ(Members(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Receivers(0x43), std::vector<int>{2});
    EXPECT_EQ(Receivers(0x42), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(ListedNames(SentTo(3, 0x42)[0]), (std::vector<std::string>{"Leader", "Second", "Fourth"}));
    // The leader leaves the world: the next leads.
    Sent().clear();
    OnWorldConnectionClosed(0);
    EXPECT_EQ(DevPartyMembers(1), (std::vector<int>{1, 3}));
    EXPECT_EQ(ListedNames(SentTo(3, 0x42)[0]), (std::vector<std::string>{"Second", "Fourth"}));
    // A member leaves by its own number: both are out, no party stays.
    Sent().clear();
    Call(OnPartyLeave, 3, {1});
    EXPECT_EQ(Receivers(0x43), (std::vector<int>{3, 1}));
    EXPECT_TRUE(DevPartyMembers(1).empty());
    EXPECT_TRUE(DevPartyMembers(3).empty());
    // A number past the party's changes nothing.
    Call(OnPartyLeave, 1, {7});
}

TEST_F(DevServerParties, APartyLineReachesEveryMemberWhereverItStandsAndNoOneElse) {
    Form({2});
    const std::vector<uint8_t> f = Fields("Leader", "~meet at the gate");
    PacketReader r(f.data(), f.size());
    ASSERT_TRUE(OnChat(0, r));
    EXPECT_EQ(Receivers(0x00), (std::vector<int>{0, 2})) << "the far member hears it, the neighbour does not";
    EXPECT_EQ(TextAt(SentTo(2, 0x00)[0], 13), "~meet at the gate") << "the client tells the kind by its mark";
    EXPECT_TRUE(Receivers(0x0D).empty());
}

TEST_F(DevServerParties, ChangedLifeAndPlacesGoOutAgainOnTheNextRefresh) {
    Form({1});
    TickDevParties(DEV_PARTY_REFRESH_MS);
    EXPECT_TRUE(Sent().empty()) << "nothing changed";
    DevPlayerState s{};
    ASSERT_TRUE(DevPlayerStateOf(1, &s));
    StrikeDevPlayer(1, 0x0200, static_cast<int>(s.maxLife / 2 + 1));
    Sent().clear();
    TickDevParties(DEV_PARTY_REFRESH_MS + 1);
    EXPECT_TRUE(Sent().empty()) << "not before the refresh is due";
    TickDevParties(2 * DEV_PARTY_REFRESH_MS);
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(SentTo(slot, 0x44), (std::vector<std::vector<uint8_t>>{{0xC1, 0x06, 0x44, 2, 10, 5}}));
        ASSERT_EQ(SentTo(slot, 0x42).size(), 1u) << "the life in the list changed too";
    }
}

}  // namespace
