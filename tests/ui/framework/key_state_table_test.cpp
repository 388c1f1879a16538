// The key-state table stepped by its own Update over injected key states.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/window.h"
#include "ui/framework/key_state_table.h"

namespace {

std::set<int> s_Down;
bool KeyDown(int vk) { return s_Down.count(vk) != 0; }

class KeyStateTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_Down.clear();
        CKeyStateTable::SetKeySource(KeyDown);
        table.Clear();
        g_bWindowActive = true;
        g_bEnterPressed = false;
    }
    void TearDown() override {
        CKeyStateTable::SetKeySource(nullptr);
        table.Clear();
        g_bWindowActive = false;
        g_bEnterPressed = false;
    }
    // One tick with the key down or up; answers which queries hold.
    std::string Tick(int vk, bool down) {
        if (down) s_Down.insert(vk);
        else s_Down.erase(vk);
        table.Update();
        return Queries(vk);
    }
    static std::string Queries(int vk) {
        std::string q;
        if (IsKeyUp(vk)) q += "up ";
        if (IsKeyReleased(vk)) q += "released ";
        if (IsKeyPressed(vk)) q += "pressed ";
        if (IsKeyHeld(vk)) q += "held ";
        if (!q.empty()) q.pop_back();
        return q;
    }
    CKeyStateTable& table = CKeyStateTable::GetInstance();
};

TEST_F(KeyStateTableTest, AKeyGoesPressedHeldReleasedUpOneStepPerTick) {
    for (int vk : {static_cast<int>('A'), platform::VK_LBUTTON, platform::VK_ESCAPE}) {
        const struct {
            bool down;
            const char* seen;
        } ticks[] = {{false, "up"},       {true, "pressed"},  {true, "held"},    {true, "held"},
                     {false, "released"}, {false, "up"},      {true, "pressed"}, {false, "released"},
                     {true, "pressed"},   {false, "released"}, {false, "up"}};
        for (size_t i = 0; i < std::size(ticks); ++i)
            EXPECT_EQ(Tick(vk, ticks[i].down), ticks[i].seen) << "key " << vk << " tick " << i;
    }
}

TEST_F(KeyStateTableTest, EnterCountsOnlyInATickThatBroughtItsCharacter) {
    const int enter = platform::VK_RETURN;
    // Typed into an edit field: the character never reaches the window, the press is never seen.
    EXPECT_EQ(Tick(enter, true), "up");
    EXPECT_EQ(Tick(enter, true), "up");
    // The character arrives while the key is still down: now it is a press, then held.
    g_bEnterPressed = true;
    EXPECT_EQ(Tick(enter, true), "pressed");
    EXPECT_FALSE(g_bEnterPressed) << "each update takes the character";
    EXPECT_EQ(Tick(enter, true), "held");
    EXPECT_EQ(Tick(enter, false), "released");
    EXPECT_EQ(Tick(enter, false), "up");
    // Other keys need no character.
    EXPECT_EQ(Tick(platform::VK_ESCAPE, true), "pressed");
}

TEST_F(KeyStateTableTest, AnInactiveWindowFreezesTheStatesAndAnswersFalseToEveryQuery) {
    Tick('K', true);
    Tick('K', true);  // held
    g_bWindowActive = false;
    g_bEnterPressed = true;
    EXPECT_EQ(Tick('K', false), "") << "every query is false, the up query too";
    EXPECT_EQ(Queries('Z'), "");
    EXPECT_EQ(table.GetState('K'), KEY_STATE_HELD) << "frozen";
    EXPECT_TRUE(g_bEnterPressed) << "not taken while inactive";
    g_bWindowActive = true;
    // Released meanwhile: the first update goes on from the frozen state.
    EXPECT_EQ(Tick('K', false), "released");
    EXPECT_EQ(Tick('K', false), "up");
}

TEST_F(KeyStateTableTest, KeysOutsideTheTableAreNeverDownAndReadUp) {
    table.StepKey(300, true);
    table.StepKey(-1, true);
    EXPECT_EQ(table.GetState(300), KEY_STATE_UP);
    EXPECT_FALSE(IsKeyPressed(300) || IsKeyUp(-1));
}

}  // namespace
