// The login request: its layout on the wire and the login state it leaves.
#include <gtest/gtest.h>

#include <cstring>

#include "../net/request_wire.h"
#include "core/scene_state.h"
#include "data/table_file.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "platform/clock.h"
#include "ui/login/login_win.h"

namespace {

TEST(LoginRequest, LayoutAndTheStateItLeaves) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(46));
    const uint8_t version[7] = {'2', '0', '5', '0', '7', 'c', 'd'};
    // The seven version values differ in which ones travel: the second and fifth stay behind, and
    // the five that go out are each lowered by their place, 1 to 5, so '2' arrives as '1' and 'd'
    // as 'd' - 5.
    for (int i = 0; i < 7; ++i) g_ClientInfo.m_byVersion[i] = version[i];
    std::memcpy(g_ClientInfo.m_bySerial1, "SERIAL-ONE-00001", 16);
    g_iLoginState = 0;
    g_iSceneStep = 2;
    // The request carries the clock's value, so the clock is pinned here; its four bytes come back
    // lowest first from offset 34.
    platform::UseManualClock(0x0A0B0C0D);
    SendRequestLogIn("tenletters!", "pw");  // the account is cut to 10
    platform::ResetClockHooks();
    EXPECT_EQ(g_iLoginState, 1);
    EXPECT_EQ(g_iSceneStep, 19);
    EXPECT_STREQ(g_LoginAccount, "tenletters");
    EXPECT_EQ(g_LoginAccount[11], 0);  // the first serial

    std::vector<uint8_t> plain = wire.Next(90);  // 58 plaintext bytes: 8 blocks
    // The serial's 16 bytes start at 43 and end the message at 59, so this check also keeps the
    // indexing below in range.
    ASSERT_EQ(plain.size(), 59u);
    EXPECT_EQ(plain[1], 59);
    EXPECT_EQ(plain[2], 0xF1);
    EXPECT_EQ(plain[3], 0x01);
    uint8_t account[10] = {'t', 'e', 'n', 'l', 'e', 't', 't', 'e', 'r', 's'};
    Xor3ByteKey(account, 10);
    EXPECT_EQ(0, std::memcmp(&plain[4], account, 10));
    EXPECT_EQ(plain[34] | (plain[35] << 8) | (plain[36] << 16) | (uint32_t(plain[37]) << 24), 0x0A0B0C0Du);
    const uint8_t sent[5] = {'2' - 1, '5' - 2, '0' - 3, 'c' - 4, 'd' - 5};
    EXPECT_EQ(0, std::memcmp(&plain[38], sent, 5));
    EXPECT_EQ(0, std::memcmp(&plain[43], "SERIAL-ONE-00001", 16));
    g_iLoginState = 0;
    g_iSceneStep = 0;
}

}  // namespace
