// Press edges: one answer per press however long the key is held, and again after a release.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hero/key_press_once.h"
#include "ui/framework/key_state_table.h"

namespace {

TEST(KeyPressedOnce, AnswersOncePerPressAndOnlyTheFirstCallerOfAPress) {
    const struct {
        const char* name;
        std::vector<bool> down;  // the key's state at each query
        std::vector<bool> answers;
    } cases[] = {
        {"held over many queries", {true, true, true, true}, {true, false, false, false}},
        {"released and pressed again", {true, true, false, true, false, false, true}, {true, false, false, true, false, false, true}},
        {"never down", {false, false}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(g_KeyPressState, 0, sizeof(g_KeyPressState));
        for (size_t i = 0; i < c.down.size(); ++i) {
            EXPECT_EQ(StepKeyPressedOnce(0x2C, c.down[i]), c.answers[i]) << i;
            EXPECT_EQ(g_KeyPressState[0x2C], c.down[i] ? 1 : 0) << i;
        }
    }
    // Each key has its own edge; keys outside 0..255 are never pressed.
    std::memset(g_KeyPressState, 0, sizeof(g_KeyPressState));
    EXPECT_TRUE(StepKeyPressedOnce(0x74, true));
    EXPECT_TRUE(StepKeyPressedOnce(0x75, true));
    EXPECT_FALSE(StepKeyPressedOnce(0x74, true));
    EXPECT_FALSE(StepKeyPressedOnce(256, true));
    EXPECT_FALSE(StepKeyPressedOnce(-1, true));
    std::memset(g_KeyPressState, 0, sizeof(g_KeyPressState));
}

bool s_bTapDown = false;
bool TapSource(int virtualKey) { return virtualKey == 0x0D && s_bTapDown; }

// A tap the key table took in this tick answers once, though the key is up again by the time the
// window asks; it is not asked of the window system anew.
TEST(KeyPressedOnce, ATapTheTicksKeyStatesHoldAnswersOnce) {
    std::memset(g_KeyPressState, 0, sizeof(g_KeyPressState));
    CKeyStateTable& table = CKeyStateTable::GetInstance();
    table.Clear();
    CKeyStateTable::SetKeySource(TapSource);
    g_bWindowActive = true;
    s_bTapDown = true;
    SetEnterPressed(true);
    table.Update();
    s_bTapDown = false;
    EXPECT_TRUE(IsKeyPressedOnce(0x0D));
    EXPECT_FALSE(IsKeyPressedOnce(0x0D));
    table.Update();
    EXPECT_FALSE(IsKeyPressedOnce(0x0D));
    CKeyStateTable::SetKeySource(nullptr);
    table.Clear();
    g_bWindowActive = false;
    std::memset(g_KeyPressState, 0, sizeof(g_KeyPressState));
}

}  // namespace
