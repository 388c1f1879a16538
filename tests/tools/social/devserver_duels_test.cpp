// The dev server's duels: a duel that ends when a duellist is killed by a monster.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tools/devserver_two_heroes.h"

#include "devserver/social/duels.h"
#include "devserver/world/world.h"

namespace {

class DevServerDuels : public DevServerTwoHeroes {
protected:
    // [key, high byte first][a 10-byte name]
    static std::vector<uint8_t> KeyAndName(uint16_t key, const char* name) {
        std::vector<uint8_t> f = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        for (int i = 0; i < 10; ++i) f.push_back(static_cast<uint8_t>(i < static_cast<int>(std::strlen(name)) ? name[i] : 0));
        return f;
    }
    void StartDuel() {
        On(0, OnDuelRequest, KeyAndName(m_OtherKey, "Trader"));
        std::vector<uint8_t> answer = {1};
        for (uint8_t b : KeyAndName(DevPlayerKey(0), "Fighter")) answer.push_back(b);
        On(1, OnDuelAnswer, answer);
        s_Sent.clear();
    }
    // The duel ends (AA 03) told to the slot.
    static int Ends(int slot) {
        int n = 0;
        for (const std::vector<uint8_t>& f : To(slot, 0xAA)) n += f.size() > 3 && f[3] == 0x03;
        return n;
    }
};

TEST_F(DevServerDuels, ADuellistKilledByAMonsterEndsTheDuelForBoth) {
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    ASSERT_TRUE(DevDuelBlow(0, m_OtherKey)) << "the duel is on";
    s_Sent.clear();
    DevPlayerState s{};
    ASSERT_TRUE(DevPlayerStateOf(1, &s));
    StrikeDevPlayer(1, 0x0200, static_cast<int>(s.maxLife));
    EXPECT_EQ(Ends(0), 1);
    EXPECT_EQ(Ends(1), 1);
    EXPECT_FALSE(DevDuelBlow(0, m_OtherKey)) << "no duel stands after the death";
}

}  // namespace
