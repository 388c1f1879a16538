// The dev server's friends and chat rooms over real TCP: adding a friend, a room with a ticket for
// each of two players, a third invited in by a member, and the chat server that lets them in and passes
// their lines round.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/table_file.h"
#include "dev_accounts.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "ui/classic/chat_room_connections.h"

namespace {

const std::string kHost = nettest::TestHost(91);
constexpr uint16_t kConnectPort = 44491;
constexpr uint16_t kGamePort = 55917;

void SendName(nettest::ScriptedPlayer& p, uint8_t opcode, const char* name) {
    char field[10] = {};
    std::memcpy(field, name, strnlen(name, sizeof field));
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddData(field, sizeof field, true);
    p.Send(e, false);
}

// The room's enter request as the room window builds it.
void Enter(nettest::ScriptedPlayer& chat, uint16_t room, uint32_t ticket) {
    char digits[11] = {};
    std::snprintf(digits, sizeof digits, "%u", ticket);
    Xor3ByteKey(reinterpret_cast<uint8_t*>(digits), 10);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x00);
    e.AddByte(0).AddWord(room);
    e.AddData(digits, 10, true);
    chat.Send(e, false);
}

uint16_t RoomOf(const std::vector<uint8_t>& answer) { return static_cast<uint16_t>(answer[18] | answer[19] << 8); }
uint32_t TicketOf(const std::vector<uint8_t>& answer) {
    return static_cast<uint32_t>(answer[20] | answer[21] << 8 | answer[22] << 16 | answer[23] << 24);
}

TEST(DevServerFriends, FriendsAreAddedTwoPlayersMeetInARoomAndInviteAThird) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_friends_" + std::to_string(getpid());
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, {{"wren", "tidal9moss", "4820613", {"Alpha"}},
                                                {"oakley", "ember4pine", "9175302", {"Beta"}},
                                                {"quill", "slate7reed", "3306148", {"Gamma"}}}));
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, dir + "/devserver.log")) << server.Log();
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));
    nettest::ScriptedPlayer alpha(kHost, kGamePort), beta(kHost, kGamePort), gamma(kHost, kGamePort);
    ASSERT_TRUE(alpha.Enter("wren", "tidal9moss", "Alpha")) << server.Log();
    ASSERT_TRUE(beta.Enter("oakley", "ember4pine", "Beta"));
    ASSERT_TRUE(gamma.Enter("quill", "slate7reed", "Gamma"));

    // A friend in the world is on the first server, one who is not is out of reach.
    SendName(alpha, 0xC1, "Beta");
    std::vector<uint8_t> added = alpha.Await(0xC1);
    ASSERT_EQ(added.size(), 15u) << server.Log();
    EXPECT_EQ(added[3], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&added[4])), "Beta");
    EXPECT_EQ(added[14], 0);
    SendName(alpha, 0xC1, "Nobody");
    added = alpha.Await(0xC1);
    ASSERT_EQ(added.size(), 15u);
    EXPECT_EQ(added[14], 255);

    // A room: each player gets a ticket, the opener's of type 0, the friend's of type 1.
    SendName(alpha, 0xCA, "Beta");
    const std::vector<uint8_t> mine = alpha.Await(0xCA), theirs = beta.Await(0xCA);
    ASSERT_EQ(mine.size(), 36u) << server.Log();
    ASSERT_EQ(theirs.size(), 36u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&mine[3])), kHost);
    EXPECT_EQ(mine[24], 0);
    EXPECT_EQ(theirs[24], 1);
    EXPECT_EQ(mine[35], 1);
    EXPECT_EQ(RoomOf(mine), RoomOf(theirs));
    EXPECT_NE(TicketOf(mine), TicketOf(theirs));

    nettest::ScriptedPlayer alphaRoom(kHost, CHAT_SERVER_PORT, false), betaRoom(kHost, CHAT_SERVER_PORT, false);
    ASSERT_TRUE(alphaRoom.Connect());
    Enter(alphaRoom, RoomOf(mine), TicketOf(mine));
    EXPECT_EQ(alphaRoom.Await(0x00), (std::vector<uint8_t>{0xC1, 4, 0x00, 1})) << server.Log();
    const std::vector<uint8_t> alone = alphaRoom.Await(0x02);
    ASSERT_EQ(alone.size(), 8u + 11u);
    EXPECT_EQ(alone[6], 1);
    ASSERT_TRUE(betaRoom.Connect());
    Enter(betaRoom, RoomOf(theirs), TicketOf(theirs));
    EXPECT_EQ(betaRoom.Await(0x00)[3], 1);
    const std::vector<uint8_t> both = betaRoom.Await(0x02);
    ASSERT_EQ(both.size(), 8u + 22u);
    const std::vector<uint8_t> joined = alphaRoom.Await(0x01);
    ASSERT_EQ(joined.size(), 15u);
    EXPECT_EQ(joined[3], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&joined[5])), "Beta");
    // A ticket is good once.
    nettest::ScriptedPlayer late(kHost, CHAT_SERVER_PORT, false);
    ASSERT_TRUE(late.Connect());
    Enter(late, RoomOf(theirs), TicketOf(theirs));
    EXPECT_EQ(late.Await(0x00), (std::vector<uint8_t>{0xC1, 4, 0x00, 0}));

    // A line reaches both members with its speaker's index, still scrambled.
    std::string text = "hi";
    Xor3ByteKey(reinterpret_cast<uint8_t*>(&text[0]), 2);
    CStreamPacketEngine line;
    line.Init(0xC1, 0x04);
    line.AddByte(0).AddByte(2);
    line.AddData(text.data(), 2, true);
    betaRoom.Send(line, false);
    const std::vector<uint8_t> heard = alphaRoom.Await(0x04);
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[3], both[8 + 11]);  // Beta's index in the list
    EXPECT_EQ(std::string(heard.begin() + 5, heard.end()), text);
    EXPECT_FALSE(betaRoom.Await(0x04).empty());
    // A member invites a third: the inviter hears the result for its window, the invited one gets a
    // ticket of an invited room from the inviter and enters with it. One outside the room, or an
    // absent name, is refused.
    const auto invite = [](nettest::ScriptedPlayer& p, const char* name, uint16_t room, uint32_t window) {
        char field[10] = {};
        std::memcpy(field, name, strnlen(name, sizeof field));
        CStreamPacketEngine e;
        e.Init(0xC1, 0xCB);
        e.AddData(field, sizeof field, true);
        e.AddByte(0).AddWord(room).AddDword(window);
        p.Send(e, false);
    };
    invite(alpha, "Gamma", RoomOf(mine), 0x01020304);
    EXPECT_EQ(alpha.Await(0xCB), (std::vector<uint8_t>{0xC1, 8, 0xCB, 1, 4, 3, 2, 1})) << server.Log();
    const std::vector<uint8_t> invited = gamma.Await(0xCA);
    ASSERT_EQ(invited.size(), 36u);
    EXPECT_EQ(invited[24], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&invited[25])), "Alpha");
    EXPECT_EQ(RoomOf(invited), RoomOf(mine));
    nettest::ScriptedPlayer gammaRoom(kHost, CHAT_SERVER_PORT, false);
    ASSERT_TRUE(gammaRoom.Connect());
    Enter(gammaRoom, RoomOf(invited), TicketOf(invited));
    EXPECT_EQ(gammaRoom.Await(0x00)[3], 1);
    EXPECT_EQ(gammaRoom.Await(0x02)[6], 3);
    EXPECT_EQ(alphaRoom.Await(0x01)[3], 0);
    EXPECT_EQ(betaRoom.Await(0x01)[3], 0);
    invite(alpha, "Nobody", RoomOf(mine), 7);
    EXPECT_EQ(alpha.Await(0xCB)[3], 0);
    invite(beta, "Gamma", static_cast<uint16_t>(RoomOf(mine) + 1), 7);
    EXPECT_EQ(beta.Await(0xCB)[3], 0);

    // Leaving tells the ones who stay.
    CStreamPacketEngine leave;
    leave.Init(0xC1, 0x01);
    betaRoom.Send(leave, false);
    const std::vector<uint8_t> left = alphaRoom.Await(0x01);
    ASSERT_EQ(left.size(), 15u);
    EXPECT_EQ(left[3], 1);
    EXPECT_EQ(gammaRoom.Await(0x01)[3], 1);
}

}  // namespace
