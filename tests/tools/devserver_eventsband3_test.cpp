// The dev server's Rezedaz boss event: its steps in the hatchery, told once each, the boss's rage with
// each blow, his fall, and what a hero coming in late is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/devserver_hero.h"

#include "devserver/events/rezedaz.h"
#include "devserver/store/store_sql.h"

namespace {

constexpr uint16_t kBoss = 0x0208;  // the row after the fixture's eight

// The hero in the hatchery of world 58 beside Vavozuv, whom a few of its blows fell.
class EventsBand3Rezedaz : public DevServerHero {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        CopyRunWorlds({58}, false);
        ResetDevRezedaz();
        ASSERT_NO_FATAL_FAILURE(EnterHatchery());
    }
    void TearDown() override {
        ResetDevRezedaz();
        DevServerHero::TearDown();
    }
    std::string SpawnRows() const override { return DevServerHero::SpawnRows() + "58\t459\t101\t100\t1\t0\t0\n"; }
    std::string MonsterRows() const override {
        return DevServerHero::MonsterRows() + "459\t5\t30\t0\t0\t1\t0\t100000\t10\t0\t0\t0\t0\t0\n";
    }
    // The hero leaves the game, is stored in the hatchery and comes back there.
    void EnterHatchery() {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        ASSERT_TRUE(devstore::Exec("UPDATE characters SET world = 58, x = 100, y = 100 WHERE name = 'Fighter'"));
        ResetDevLogins();
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        m_Key = OnWorldConnectionOpened(0);
        ASSERT_NO_FATAL_FAILURE(Login());
        s_Sent.clear();
    }
    // The D1 frames of sub-codes 10 to 12 sent to slot 0: sub-code, state, value.
    static std::vector<std::vector<int>> Told() {
        std::vector<std::vector<int>> out;
        for (const std::vector<uint8_t>& f : SentOf(0xD1))
            if (f[3] >= 0x10 && f[3] <= 0x12) out.push_back({f[3], f[4], f[5]});
        return out;
    }
    static void Start() { ASSERT_TRUE(RunDevRezedazCommand("rezedaz start")); }
    static void Awake() {
        Start();
        TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS);
        TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS + DEV_REZEDAZ_QUAKE_MS);
    }
};

// The steps in order, each told once: trembling and quake (D1 10), the boss awake (D1 12 4), his rage
// with each blow (D1 11, state 11), and his fall (D1 12 10).
TEST_F(EventsBand3Rezedaz, TheHatcheryTremblesQuakesAndTheBossWakesRagesAndFalls) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS - 1);
    EXPECT_EQ(Told(), std::vector<std::vector<int>>({{0x10, 1, 0}}));
    EXPECT_EQ(DevRezedazState(), 1);
    TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS);
    TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS + DEV_REZEDAZ_QUAKE_MS);
    TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS + DEV_REZEDAZ_QUAKE_MS + 40);
    EXPECT_EQ(Told(), std::vector<std::vector<int>>({{0x10, 1, 0}, {0x10, 2, 0}, {0x12, 4, 0}}));
    s_Sent.clear();
    // Each blow but the last raises his rage by one; the last fells him.
    for (int blow = 0; blow < 10 && DevRezedazState() != 10; ++blow) Attack(kBoss);
    const std::vector<std::vector<int>> told = Told();
    ASSERT_GE(told.size(), 3u) << "more than one blow fells him";
    for (size_t i = 0; i + 1 < told.size(); ++i)
        EXPECT_EQ(told[i], std::vector<int>({0x11, 11, static_cast<int>(i) + 1}));
    EXPECT_EQ(told.back(), std::vector<int>({0x12, 10, 0}));
}

// The boss's rage counts blows on him alone, in the fight alone; a hero who comes in late is told the
// step and the rage reached; the operator's stop ends it as his fall does.
TEST_F(EventsBand3Rezedaz, ALateComerIsToldTheStepAndTheRageAndTheStopEndsIt) {
    Attack(kBoss);  // before the event: no rage
    ASSERT_NO_FATAL_FAILURE(Awake());
    s_Sent.clear();
    Attack(kBoss);
    ASSERT_NO_FATAL_FAILURE(EnterHatchery());
    TickDevRezedaz(DEV_REZEDAZ_TREMBLE_MS + DEV_REZEDAZ_QUAKE_MS + 40);
    EXPECT_EQ(Told(), std::vector<std::vector<int>>({{0x12, 4, 0}, {0x11, 11, 1}}));
    s_Sent.clear();
    ASSERT_TRUE(RunDevRezedazCommand("rezedaz stop"));
    EXPECT_EQ(Told(), std::vector<std::vector<int>>({{0x12, 10, 0}}));
    EXPECT_FALSE(RunDevRezedazCommand("tower start"));
}

}  // namespace
