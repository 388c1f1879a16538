// Opcode dispatcher: sub-code positions, the messages it handles itself, the packet history, bad frames.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/scene_state.h"
#include "net/client_info.h"
#include "net/frame_reader.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "net/handlers/receive_handlers.h"
#include "net_test_support.h"
#include "ui/login/ui_mng.h"

using nettest::TestLog;

namespace {

bool Dispatch(const std::vector<uint8_t>& f) {
    // The size takes two bytes in a C2 frame and one in a C1 frame, so the opcode is at byte 3 or
    // byte 2. The vector must be long enough to hold it.
    const int header = f[0] == 0xC2 ? 3 : 2;
    return DispatchGamePacket(f[header], f.data(), static_cast<int>(f.size()), false);
}

TEST(GameDispatcher, SubCodeLiesByTheOpcodesRule) {
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
        int sceneStep;
    };
    // A sceneStep of -1 means that no handler may change the step. In the C2 F1 12 case byte 3 is
    // F1, so F1 is looked up as the sub-code and the 12 behind it is not seen.
    const Case cases[] = {
        // F3 takes its sub-code by frame type: byte 4 of a C2 frame.
        {"C2 F3 03 at byte 4", {0xC2, 0x00, 0x05, 0xF3, 0x03}, 61},
        {"C2 F3 07 with 03 after it", {0xC2, 0x00, 0x06, 0xF3, 0x07, 0x03}, -1},
        {"C1 F3 03 at byte 3", {0xC1, 0x04, 0xF3, 0x03}, 61},
        // F1 always at byte 3, also in a C2 frame, where byte 3 is the opcode itself.
        {"C2 F1 12 reads byte 3", {0xC2, 0x00, 0x06, 0xF1, 0x12, 0x01}, -1},
        {"C1 F1 12 state 1", {0xC1, 0x05, 0xF1, 0x12, 0x01}, 11},
        {"C1 F1 12 state 0", {0xC1, 0x05, 0xF1, 0x12, 0x00}, 12},
        {"C1 F1 12 state 2", {0xC1, 0x05, 0xF1, 0x12, 0x02}, 13},
        {"C1 F1 12 state 9 changes nothing", {0xC1, 0x05, 0xF1, 0x12, 0x09}, -1},
        {"sub-code missing", {0xC1, 0x03, 0xF3}, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_iSceneStep = -1;
        // The result is true for the unmatched frames as well, so only the scene step tells
        // whether a handler acted.
        EXPECT_TRUE(Dispatch(k.frame));
        EXPECT_EQ(g_iSceneStep, k.sceneStep);
    }
}

TEST(GameDispatcher, LoginResultAcceptsOneAnd0x20) {
    for (uint8_t r : {uint8_t(1), uint8_t(0x20)}) {
        g_iSceneStep = 0;
        g_iLoginState = 1;
        EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF1, 0x01, r}));
        EXPECT_EQ(g_iSceneStep, 20);
        EXPECT_EQ(g_iLoginState, 2);
    }
    TestLog log("dispatcher_login.log");
    // The message window is shown in the login scene, which this selects; the kinds checked below
    // depend on it.
    g_iSceneState = 2;
    struct Refusal {
        uint8_t result;
        int kind;
    };
    // Pairs each result byte with the window it opens. 0x99 ends in the same window as 7, kind 27.
    const Refusal refusals[] = {{0, 21}, {6, 26}, {7, 27}, {9, 37}, {17, 38}, {0x40, 39}, {0xD1, 35}, {0x99, 27}};
    for (const Refusal& k : refusals) {
        SCOPED_TRACE(k.result);
        g_iSceneStep = 0;
        g_iLoginState = 1;
        // Without this the window of the case before could be mistaken for the answer to this one.
        GetUIMng().CloseMsgWin();
        EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF1, 0x01, k.result}));
        // A refusal leaves both the login state and the scene step as they were; only the window
        // changes.
        EXPECT_EQ(g_iLoginState, 1);
        EXPECT_EQ(g_iSceneStep, 0);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), k.kind);
    }
    EXPECT_TRUE(log.Contains("Version dismatch. - Login\r\n"));
    g_iLoginState = 0;
    g_iSceneState = 1;
}

TEST(GameDispatcher, UnknownOpcodesAndMalformedFramesAreDroppedWithTrue) {
    TestLog log("dispatcher_drop.log");
    EXPECT_TRUE(Dispatch({0xC1, 0x04, 0x05, 0x00}));
    EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF3, 0x7E, 0x00}));  // sub-code without a handler
    EXPECT_FALSE(log.Contains("malformed"));
    // A size field that claims more than the frame holds never reaches a handler.
    g_iSceneStep = -1;
    // The size byte claims 0x40, that is 64 bytes, while the frame has 4. A handler trusting it
    // would read far past the end.
    const uint8_t lying[] = {0xC1, 0x40, 0xF3, 0x03};
    EXPECT_TRUE(DispatchGamePacket(0xF3, lying, sizeof(lying), false));
    EXPECT_EQ(g_iSceneStep, -1);
    EXPECT_TRUE(log.Contains("[DispatchGamePacket] malformed frame dropped"));
    // Here the size is right but the first byte is no frame type, so the place of the opcode
    // cannot be known.
    const uint8_t noType[] = {0x00, 0x04, 0xF3, 0x03};
    EXPECT_TRUE(DispatchGamePacket(0xF3, noType, sizeof(noType), false));
    EXPECT_EQ(g_iSceneStep, -1);
}

TEST(GameDispatcher, ShortFramesAreLoggedAndDroppedTheConnectionSurvives) {
    // Each handler that reads fixed fields, one byte short of them.
    struct Case {
        std::vector<uint8_t> frame;
        const char* line;
    };
    // The size byte counts the whole frame. The server-connect answer, for example, has 4 bytes of
    // header, 16 of address and one more, 21 or 0x15; the server time has 27 where 28 are needed.
    const Case cases[] = {
        {{0xC1, 0x05, 0xF1, 0x00, 0x01}, "[ReceiveJoinServer] short frame dropped"},
        {{0xC1, 0x04, 0xF1, 0x01}, "[ReceiveLoginResult] short frame dropped"},
        {{0xC1, 0x04, 0xF1, 0x02}, "[ReceiveLogOut] short frame dropped"},
        {{0xC1, 0x04, 0xF1, 0x12}, "[ReceiveConnectionSubState] short frame dropped"},
        {{0xC1, 0x05, 0x29, 0x00, 0x05}, "[ReceiveHeroSpeedEffect] short frame dropped"},
        {{0xC1, 0x15, 0xF4, 0x03, '1', '2', '7', '.', '0', '.', '0', '.', '9', 0, 0, 0, 0, 0, 0, 0, 0x12},
         "[ReceiveServerConnect] short frame dropped"},
        {{0xC2, 0x00, 0x06, 0xF4, 0x06, 0x00}, "[ReceiveServerList] short frame dropped"},
        {{0xC1, 0x1B, 0xFB, 0x00, 0xE8, 0x07, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "[ReceiveServerTime] short frame dropped"},
    };
    // The game connection, which a whole server-connect answer would close, outlives them all.
    ASSERT_TRUE(g_SocketClient.Create(1, true));
    // Kept so the loop can show that not one of the short frames closed or replaced the socket.
    // The socket is never connected; its number is enough.
    const int id = g_SocketClient.GetSocket();
    g_iSceneState = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        // The size field agrees with the real length, so the dispatcher has no reason to drop the
        // frame as malformed and the handler's own length check is what gets tested.
        ASSERT_EQ(static_cast<size_t>(FrameSize(k.frame.data())), k.frame.size());
        TestLog log("dispatcher_short.log");
        g_iSceneStep = -1;
        g_iLoginState = 0;
        GetUIMng().CloseMsgWin();
        EXPECT_TRUE(Dispatch(k.frame));
        EXPECT_EQ(g_iSceneStep, -1);
        // Kind 0 means that no window is open.
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
        EXPECT_TRUE(log.Contains(k.line));
        EXPECT_EQ(g_SocketClient.GetSocket(), id);
    }
    g_iSceneState = 1;
    g_SocketClient.Close();
}

TEST(GameDispatcher, JoinAnswerStoresTheKeyAndChecksTheVersionOnce) {
    TestLog log("dispatcher_join.log");
    const CClientInfo savedInfo = g_ClientInfo;
    const uint8_t fileVersion[7] = {'1', '.', '0', '4', '.', '0', '5'};
    for (int i = 0; i < 7; ++i) g_ClientInfo.m_byVersion[i] = fileVersion[i];
    // The stored version is kept shifted: n is added to the n-th compared byte, so '1' is stored
    // as '2' and the last '5' as ':'. The join answer carries plain digits, so the shift has to be
    // taken off before the two are compared.
    for (int n = 1; n <= 5; ++n) g_ClientInfo.m_byVersion[CLIENT_INFO_VERSION_POSITIONS[n - 1]] += n;
    struct Case {
        const char* what;
        uint8_t result;
        uint8_t version[5];
        int sceneStep;
        int msgWin;
        int mismatchLines;
    };
    // A version mismatch still moves on to step 2, but opens window 111 and logs one line,
    // although three bytes differ. A refusal opens window 112 and leaves the step alone.
    const Case cases[] = {
        {"accepted, same version", 1, {'1', '0', '4', '0', '5'}, 2, 0, 0},
        {"accepted, three bytes differ", 1, {'2', '0', '5', '0', '6'}, 2, 111, 1},
        {"refused", 0, {'1', '0', '4', '0', '5'}, -1, 112, 0},
    };
    g_iLoginState = 0;
    g_iSceneState = 2;  // the message window shows in the login scene
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The log is shared by all cases, so its text so far is remembered and only what is added
        // afterwards is searched.
        const std::string before = log.Text();
        g_iSceneStep = -1;
        g_HeroKey = 0;
        GetUIMng().CloseMsgWin();
        // Twelve bytes: five up to the result, two of key and five of version. The key is sent
        // high byte first, so 0x12 0x34 must be stored as 0x1234.
        std::vector<uint8_t> f = {0xC1, 12, 0xF1, 0x00, k.result, 0x12, 0x34};
        f.insert(f.end(), k.version, k.version + 5);
        EXPECT_TRUE(Dispatch(f));
        EXPECT_EQ(g_iSceneStep, k.sceneStep);
        EXPECT_EQ(g_HeroKey, k.result == 1 ? 0x1234 : 0);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), k.msgWin);
        const std::string added = log.Text().substr(before.size());
        int lines = 0;
        for (size_t at = added.find("Version dismatch - Join server.\r\n"); at != std::string::npos;
             at = added.find("Version dismatch - Join server.\r\n", at + 1))
            ++lines;
        EXPECT_EQ(lines, k.mismatchLines);
        if (k.result != 1) {
            EXPECT_NE(added.find("Connectting error. "), std::string::npos);
        }
    }
    GetUIMng().CloseMsgWin();
    g_iSceneState = 1;
    g_ClientInfo = savedInfo;
}

// FB 00 with six little-endian 32-bit fields: year, month, day, hour, minute, second.
std::vector<uint8_t> ServerTimeFrame(const int32_t (&fields)[6]) {
    // The size byte is 4 bytes of header plus six fields of 4, which makes 28.
    std::vector<uint8_t> f = {0xC1, 4 + 24, 0xFB, 0x00};
    // Each value is made unsigned before the shift, so negative test values split into bytes
    // cleanly. The year 2024, or 0x7E8, goes out as E8 07 00 00.
    for (int32_t v : fields)
        for (int b = 0; b < 4; ++b) f.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    return f;
}

TEST(GameDispatcher, ServerTimeSetsTheOffsetAndRefusesImpossibleTimes) {
    TestLog log("dispatcher_time.log");
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    // A value far from the expected one, so a handler that did nothing would be noticed.
    g_ClientInfo.m_iServerTimeOffset = 12345;
    // A tm counts years from 1900 and months from 0, while the message carries the calendar
    // numbers.
    EXPECT_TRUE(Dispatch(ServerTimeFrame({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                          local.tm_min, local.tm_sec})));
    // The server is given the client's own local time, so the offset should be near 0. The margin
    // allows for the clock moving on before the handler reads it.
    EXPECT_LT(std::llabs(g_ClientInfo.m_iServerTimeOffset), 5);

    // Values that would overflow the calendar arithmetic leave the offset as it was.
    const int32_t impossible[][6] = {{INT32_MIN, 1, 1, 0, 0, 0}, {2024, INT32_MIN, 1, 0, 0, 0},
                                     {INT32_MAX, 12, 31, 23, 59, 59}, {2024, 13, 1, 0, 0, 0}};
    for (const auto& fields : impossible) {
        g_ClientInfo.m_iServerTimeOffset = 777;
        EXPECT_TRUE(Dispatch(ServerTimeFrame(fields)));
        EXPECT_EQ(g_ClientInfo.m_iServerTimeOffset, 777);
    }
    EXPECT_TRUE(log.Contains("[ReceiveServerTime] time out of range dropped"));
    g_ClientInfo.m_iServerTimeOffset = 0;
}

TEST(GameDispatcher, PacketHistoryKeepsTheLastTenShortMessages) {
    std::memset(&g_PacketHistory, 0, sizeof(g_PacketHistory));
    // Eleven messages numbered 0 to 10 in byte 3, one more than the history holds, so number 0 has
    // to go.
    for (int i = 0; i < 11; ++i) Dispatch({0xC1, 0x04, 0x0B, static_cast<uint8_t>(i)});
    EXPECT_EQ(g_PacketHistory.count, 10);
    EXPECT_EQ(g_PacketHistory.data[0][3], 1);  // the first one was dropped
    EXPECT_EQ(g_PacketHistory.data[9][3], 10);
    EXPECT_EQ(g_PacketHistory.length[9], 4);

    // A 300-byte message is not recorded, but a full history still shifts down by one.
    std::vector<uint8_t> big(300, 0);
    // 300 is 0x012C, written high byte first.
    big[0] = 0xC2;
    big[1] = 0x01;
    big[2] = 0x2C;
    big[3] = 0x0B;
    Dispatch(big);
    // The shift drops message 1 and nothing takes the free place, so nine remain: 2 at the front
    // and 10 at index 8.
    EXPECT_EQ(g_PacketHistory.count, 9);
    EXPECT_EQ(g_PacketHistory.data[0][3], 2);
    EXPECT_EQ(g_PacketHistory.data[8][3], 10);
}

// The handlers enter themselves in the dispatcher's tables; what the table holds is all it calls.
struct Call {
    // The defaults mean that nothing was called. The room starts at -1 so that a room 0 would
    // still be told apart.
    int handler = 0;
    int length = 0;
    bool encrypted = false;
    int room = -1;
};
// The registered lambdas capture nothing, so they report through this variable. It is reset before
// each case.
Call s_Call;

TEST(GameDispatcher, TablesCallWhatWasRegisteredBySubCodeAndPassItsResult) {
    // Removes the client's own handlers, so a call seen below can only come from the ones
    // registered here.
    ClearPacketHandlers();
    RegisterGamePacketHandler(0x06, SubCodeAt::ByFrameType, 0x02, [](const uint8_t*, int length, bool encrypted) {
        s_Call = {1, length, encrypted};
        // The only handler that returns false. An unmatched frame gives true, so this shows that
        // the handler's result is passed on.
        return false;
    });
    // In a C2 frame byte 3 is the opcode, here 0x08. Registered under the sub-code 0x08, this
    // handler is therefore called for every C2 frame with that opcode, whatever byte 4 holds.
    RegisterGamePacketHandler(0x08, SubCodeAt::Byte3, 0x08, [](const uint8_t*, int length, bool) {
        s_Call = {2, length};
        return true;
    });
    RegisterGamePacketHandler(0x09, [](const uint8_t*, int length, bool) {
        s_Call = {3, length};
        return true;
    });
    RegisterChatPacketHandler(0x03, [](int room, const uint8_t*) { s_Call.room = room; });
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
        bool encrypted;
        bool result;
        int handler;
    };
    // Handler 0 stands for no call. Such frames still give true.
    const Case cases[] = {
        {"C1 06 02: sub-code at byte 3", {0xC1, 0x04, 0x06, 0x02}, true, false, 1},
        {"C2 06 02: sub-code at byte 4", {0xC2, 0x00, 0x05, 0x06, 0x02}, false, false, 1},
        {"C2 06 with 02 at byte 3 only", {0xC2, 0x00, 0x05, 0x06, 0x07}, false, true, 0},
        {"C2 08: byte 3 whatever the frame", {0xC2, 0x00, 0x05, 0x08, 0x99}, false, true, 2},
        {"C1 08 with another sub-code", {0xC1, 0x04, 0x08, 0x07}, false, true, 0},
        {"C1 09: no sub-code", {0xC1, 0x05, 0x09, 0x33, 0x44}, false, true, 3},
        {"C1 06 without its sub-code", {0xC1, 0x03, 0x06}, false, true, 0},
        {"C1 F1 12: the client's own table is gone", {0xC1, 0x05, 0xF1, 0x12, 0x01}, false, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        s_Call = Call();
        g_iSceneStep = -1;
        const int header = k.frame[0] == 0xC2 ? 3 : 2;
        EXPECT_EQ(DispatchGamePacket(k.frame[header], k.frame.data(), static_cast<int>(k.frame.size()), k.encrypted),
                  k.result);
        EXPECT_EQ(s_Call.handler, k.handler);
        if (k.handler) EXPECT_EQ(s_Call.length, static_cast<int>(k.frame.size()));
        // The flag is expected only where a handler ran; the single encrypted case goes to handler
        // 1, which records it.
        EXPECT_EQ(s_Call.encrypted, k.handler && k.encrypted);
        EXPECT_EQ(g_iSceneStep, -1);
    }
    const uint8_t chat[] = {0xC1, 0x04, 0x03, 0x00};
    DispatchChatPacket(7, 0x03, chat, sizeof(chat), false);
    EXPECT_EQ(s_Call.room, 7);

    // Emptied, nothing is called; the client's own table comes back whole.
    ClearPacketHandlers();
    s_Call = Call();
    EXPECT_TRUE(Dispatch({0xC1, 0x04, 0x06, 0x02}));
    DispatchChatPacket(7, 0x03, chat, sizeof(chat), false);
    EXPECT_EQ(s_Call.handler, 0);
    EXPECT_EQ(s_Call.room, -1);
    // The tables are shared by the whole process. Without this, tests that run later would find no
    // handlers.
    RegisterReceiveHandlers();
    EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF1, 0x12, 0x01}));
    EXPECT_EQ(g_iSceneStep, 11);
    g_iSceneStep = 0;
}

}  // namespace
