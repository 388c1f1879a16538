// The log-out answer: quitting ends the program, back to the character list asks for it, back to
// the server list closes the connection; every answer clears the request flag and the friend system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language_helper.h"
#include "core/scene_state.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "net/net_test_support.h"
#include "platform/messages.h"
#include "net/request_frames.h"
#include "support/test_files.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/framework/logout_requests.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

namespace {

std::vector<uintptr_t> g_Destroys;
intptr_t RecordDestroy(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == platform::MSG_DESTROY) g_Destroys.push_back(wParam);
    return 0;
}

class LogOutAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(92));
        ASSERT_TRUE(scratch.Create("logout"));
        ASSERT_TRUE(scratch.Enter());  // the crash log goes to the working folder
        g_Destroys.clear();
        platform::SetWindowProc(RecordDestroy);
        friends.Create();
        SetNewUIFriendWindow(&friends);
    }
    void TearDown() override {
        SetNewUIFriendWindow(nullptr);
        platform::SetWindowProc(nullptr);
        EXPECT_TRUE(scratch.Leave());
        g_bLogOutRequested = 0;
        g_iLoginState = 0;
        g_iSceneState = 1;
        g_iSceneStep = 0;
    }
    std::vector<std::vector<uint8_t>> Drain() { return nettest::ReadRequestFrames(wire, 150); }
    nettest::RequestWire wire;
    test_support::ScratchFolder scratch;
    VORN3B::CNewUIFriendWindow friends;
    CLanguageHelper language{"POR"};
};

TEST_F(LogOutAnswer, EachResultLeadsWhereItSaysAndAllClearTheFlagAndTheFriendSystem) {
    struct Case {
        uint8_t result;
        int scene;             // the scene it arrives in
        int sceneAfter;
        int loginStateAfter;
        bool listRequested;    // C1 F3 00 with the language
        bool destroyed;
        bool eventCleared;     // the world-34 event's reported state forgotten
    } cases[] = {
        {1, 5, 4, 2, true, false, true},
        {2, 5, 2, 0, false, false, true},
        {2, 4, 2, 0, false, false, false},  // from the character scene: no world to release, still back to the list
        {3, 5, 5, 2, false, false, false},  // unknown: only the flag, the listener and the friend system
        {0, 5, 5, 2, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        SCOPED_TRACE(c.scene);
        g_Destroys.clear();
        g_iSceneState = c.scene;
        g_iSceneStep = 60;
        g_iLoginState = 2;
        g_bLogOutRequested = 1;
        ZozAvuz34::SetState(2, 4);
        ASSERT_NE(friends.GetWindowMgr()->AddWindow(1, -1, -1, "friends"), 0);
        const uint8_t answer[] = {0xC1, 0x05, 0xF1, 0x02, c.result};
        EXPECT_TRUE(ReceiveLogOut(answer, false));
        EXPECT_EQ(g_bLogOutRequested, 0);
        EXPECT_EQ(friends.GetWindowMgr()->GetTopWindowId(), 0) << "every friend-system window closed";
        EXPECT_EQ(g_iSceneState, c.sceneAfter);
        EXPECT_EQ(g_iLoginState, c.loginStateAfter);
        if (c.result == 1 || c.result == 2) { EXPECT_EQ(g_iSceneStep, 0); }
        // The list request goes out first; the session reset may send its own requests after it.
        const std::vector<uint8_t> list = {0xC1, 0x05, 0xF3, 0x00, language.GetLanguage()};
        const auto frames = Drain();
        int lists = 0;
        for (const auto& f : frames) lists += f == list;
        EXPECT_EQ(lists, c.listRequested ? 1 : 0);
        if (c.listRequested) { EXPECT_EQ(frames.front(), list); }
        EXPECT_EQ(g_Destroys, c.destroyed ? std::vector<uintptr_t>{0} : std::vector<uintptr_t>{});
        EXPECT_EQ(ZozAvuz34::GetOccupationState(), c.eventCleared ? 0 : 2);
        EXPECT_EQ(ZozAvuz34::GetEventState(), c.eventCleared ? 0 : 4);
    }
    ZozAvuz34::ClearState();
    // Only the quit leaves its line in the crash log.
    EXPECT_EQ(test_support::ReadWholeFile(scratch.Path() + "/Log/crash_log.txt"), "ReceiveLogOut");
}

TEST_F(LogOutAnswer, WithoutAFriendWindowTheAnswerStillWorks) {
    SetNewUIFriendWindow(nullptr);
    g_iSceneState = 5;
    g_bLogOutRequested = 1;
    const uint8_t answer[] = {0xC1, 0x05, 0xF1, 0x02, 0x01};
    EXPECT_TRUE(ReceiveLogOut(answer, false));
    EXPECT_EQ(g_bLogOutRequested, 0);
    EXPECT_EQ(g_iSceneState, 4);
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0xF3, 0x00, language.GetLanguage()}));
}

}  // namespace
