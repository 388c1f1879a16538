// The buff messages: the state message sets and removes the buff window's timers, the information
// message fills a timer's texts from only the values the frame carries; short frames change nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "receive/combat_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/buff_window.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

void Put32(std::vector<uint8_t>& body, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) body[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// 0x2D: remove flag at byte 8, seconds at 12, buff id at 16 (the body starts at byte 2).
std::vector<uint8_t> BuffState(int buff, int32_t seconds, bool remove) {
    std::vector<uint8_t> body(15, 0);
    body[0] = 0x2D;
    body[6] = remove ? 1 : 0;
    Put32(body, 10, seconds);
    body[14] = static_cast<uint8_t>(buff);
    return C1(body);
}

// FB 15: buff id at byte 4, value k at 32 + 4k.
std::vector<uint8_t> BuffInfo(int buff, const std::vector<int32_t>& values) {
    std::vector<uint8_t> body(30 + 4 * values.size(), 0);
    body[0] = 0xFB;
    body[1] = 0x15;
    body[2] = static_cast<uint8_t>(buff);
    for (size_t k = 0; k < values.size(); ++k) Put32(body, 30 + 4 * k, values[k]);
    return C1(body);
}

class BuffMessages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        m_pWindow = GetNewUIBuffWindow();
        ASSERT_NE(m_pWindow, nullptr);
        const std::string path = "/tmp/vask_buff_messages_" + std::to_string(::getpid()) + ".bmd";
        std::ofstream(path) << "3 \"Life boost\" 0 1 7 255 255 \"Life +%d/Mana +%d/Extra %d\"\nend\n";
        m_pWindow->LoadBuffIcons(path.c_str());
        std::remove(path.c_str());
    }
    void TearDown() override { CNewUISystem::GetInstance()->ReleaseMainSceneWindows(); }
    CNewUIBuffWindow* m_pWindow = nullptr;
};

TEST_F(BuffMessages, TheStateMessageSetsAndRemovesTheTimer) {
    ReceiveBuffState(BuffState(3, 600, false).data());
    BuffTimerSlot slot;
    ASSERT_TRUE(m_pWindow->FindTimer(3, &slot));
    EXPECT_EQ(slot.timeLeft, 600);
    EXPECT_EQ(slot.total, 600);
    ReceiveBuffState(BuffState(3, 0, true).data());
    EXPECT_FALSE(m_pWindow->FindTimer(3, nullptr));
}

TEST_F(BuffMessages, AShortStateFrameIsDropped) {
    std::vector<uint8_t> f = BuffState(3, 600, false);
    f.resize(14);
    f[1] = 14;
    ReceiveBuffState(f.data());
    EXPECT_FALSE(m_pWindow->FindTimer(3, nullptr));
}

TEST_F(BuffMessages, TheInformationTakesOnlyTheValuesOfTheFrame) {
    ReceiveBuffState(BuffState(3, 600, false).data());
    // Two values: the record's third index (7) lies past the frame's end and reads 0.
    ReceiveBuffInfo(BuffInfo(3, {40, 25}).data());
    BuffTimerSlot slot;
    ASSERT_TRUE(m_pWindow->FindTimer(3, &slot));
    EXPECT_STREQ(slot.name, "Life boost");
    EXPECT_STREQ(slot.description, "Life +40/Mana +25/Extra 0");
    ReceiveBuffInfo(BuffInfo(3, {}).data());  // no values at all
    ASSERT_TRUE(m_pWindow->FindTimer(3, &slot));
    EXPECT_STREQ(slot.description, "Life +0/Mana +0/Extra 0");
}

}  // namespace
