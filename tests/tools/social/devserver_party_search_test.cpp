// The dev server's party search: a registration listed to every player at the client's entry layout, a
// join through it with and without the right password, a withdrawal and a departure ending it.
#include "devserver/social/party_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/social/parties.h"
#include "devserver/world/world.h"
#include "tools/devserver_players.h"

namespace {

using namespace devserver_players;

const char* const kNames[] = {"Seeker", "Joiner", "Other"};
constexpr int kLeader = 0, kJoiner = 1, kOther = 2;

class DevServerPartySearch : public Players {
protected:
    void SetUp() override { Start({{kNames[0], 125, 125}, {kNames[1], 127, 126}, {kNames[2], 60, 70}}); }
    static void Call(bool (*handler)(int, PacketReader&), int slot, const std::vector<uint8_t>& body) {
        PacketReader r(body.data(), body.size());
        ASSERT_TRUE(handler(slot, r));
    }
    // FF 04: the flag, three zeros, the classes, a zero, the range, the password flag and its text.
    static void Register(int slot, uint8_t flag, int32_t range, const std::string& password) {
        std::vector<uint8_t> body = {flag, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0};
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(range >> (8 * i)));
        body.push_back(password.empty() ? 0 : 1);
        if (!password.empty()) {
            std::vector<uint8_t> text(20, 0);
            std::memcpy(text.data(), password.data(), password.size());
            body.insert(body.end(), text.begin(), text.end());
        }
        Call(OnPartySearchRegister, slot, body);
    }
    // FF 05: the leader's name field of 11, the password flag, the password of 20.
    static void Join(int slot, const std::string& leader, const std::string& password) {
        std::vector<uint8_t> body(32, 0);
        std::memcpy(body.data(), leader.data(), leader.size());
        body[11] = password.empty() ? 0 : 1;
        std::memcpy(body.data() + 12, password.data(), password.size());
        Call(OnPartySearchJoin, slot, body);
    }
    // The list sent to the slot by its request: the one frame of it.
    static std::vector<uint8_t> ListFor(int slot) {
        Sent().clear();
        Call(OnPartySearchList, slot, {});
        const auto lists = WideTo(slot, 0xF3);
        EXPECT_EQ(lists.size(), 1u);
        return lists.empty() ? std::vector<uint8_t>() : lists[0];
    }
    static uint32_t DwordAt(const std::vector<uint8_t>& f, size_t at) {
        return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
    }
};

TEST_F(DevServerPartySearch, ARegistrationIsListedToEveryoneWithItsFieldsWhereTheClientReadsThem) {
    EXPECT_EQ(DwordAt(ListFor(kJoiner), 8), 0u) << "nothing registered yet";
    Register(kLeader, 1, 40, "4321");
    for (const int asker : {kJoiner, kOther, kLeader}) {
        SCOPED_TRACE(asker);
        const std::vector<uint8_t> list = ListFor(asker);
        ASSERT_EQ(list.size(), 12u + 48u);
        EXPECT_EQ(list[4], 0xF0);
        EXPECT_EQ(DwordAt(list, 8), 1u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&list[12])), "Seeker");
        EXPECT_EQ(DwordAt(list, 12 + 16), 125u) << "x";
        EXPECT_EQ(DwordAt(list, 12 + 20), 125u) << "y";
        EXPECT_EQ(DwordAt(list, 12 + 24), 40u) << "level range";
        EXPECT_EQ(std::vector<uint8_t>(list.begin() + 12 + 32, list.begin() + 12 + 39),
                  (std::vector<uint8_t>{1, 0, 1, 0, 0, 0, 1}));
        EXPECT_EQ(list[12 + 43], 1) << "a password is asked";
        EXPECT_EQ(DwordAt(list, 12 + 44), 1u) << "the registrant alone";
    }
    // Withdrawn, or gone from the world: no longer listed.
    Register(kLeader, 0, 40, "");
    EXPECT_EQ(DwordAt(ListFor(kJoiner), 8), 0u);
    Register(kLeader, 1, 40, "");
    LeaveDevParty(kLeader);
    EXPECT_EQ(DwordAt(ListFor(kJoiner), 8), 0u) << "a departure ends the registration";
}

TEST_F(DevServerPartySearch, AJoinTakesTheRightPasswordAndPutsTheJoinerIntoTheRegistrantsParty) {
    Register(kLeader, 1, 30, "4321");
    struct Case {
        const char* leader;
        const char* password;
    };
    for (const Case& c : {Case{"Seeker", ""}, Case{"Seeker", "1234"}, Case{"Nobody", "4321"}}) {
        SCOPED_TRACE(std::string(c.leader) + " / " + c.password);
        Sent().clear();
        Join(kJoiner, c.leader, c.password);
        const auto results = SentTo(kJoiner, 0x41);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0][3], 0) << "refused";
        EXPECT_TRUE(DevPartyMembers(kLeader).empty());
    }
    Sent().clear();
    Join(kJoiner, "Seeker", "4321");
    EXPECT_EQ(DevPartyMembers(kLeader), (std::vector<int>{kLeader, kJoiner}));
    EXPECT_EQ(Receivers(0x42), (std::vector<int>{kLeader, kJoiner}));
    EXPECT_TRUE(SentTo(kJoiner, 0x41).empty());
    EXPECT_EQ(DwordAt(ListFor(kOther), 12 + 44), 2u) << "the listed party counts its members";
    // One already in a party is told so.
    Sent().clear();
    Register(kOther, 1, 30, "");
    Join(kJoiner, "Other", "");
    const auto results = SentTo(kJoiner, 0x41);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0][3], 1);
}

}  // namespace
