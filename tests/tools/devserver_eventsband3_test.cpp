// The dev server's ZozAvuz altars (the keys they stand at, the contract that binds a hero to one in
// the battle, its refusals, the altar freed when its hero leaves) and the Rezedaz boss event's steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/devserver_hero.h"

#include "devserver/events/rezedaz.h"
#include "devserver/events/zozavuz.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/moves.h"
#include "devserver/world/world.h"

namespace {

constexpr uint32_t kNoticeMs = 30000;
constexpr uint16_t kFirstAltar = 317, kSecondAltar = 318;  // altars 1 and 2

class EventsBand3Altars : public DevServerHero {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        namespace fs = std::filesystem;
        const std::string run = std::string(VASK_BINARY_DIR) + "/run/Data";
        const std::string data = m_Folder.Path() + "/Data";
        fs::create_directories(data + "/World35");
        fs::copy_file(run + "/World35/EncTerrain35.att", data + "/World35/EncTerrain35.att");
        fs::copy_file(run + "/Gate.bmd", data + "/Gate.bmd");
        InitDevMoves(m_Folder.Path());
        Write(data + "/Server/zozavuz.txt", "altars\t22\t30\t120\t20\t5\t6000\n");
        InitDevZozavuz(m_Folder.Path());
        TickDevZozavuz(0, 0);
        ASSERT_TRUE(SendDevPlayerToGate(0, 161));
        s_Sent.clear();
    }
    void TearDown() override {
        Write(m_Folder.Path() + "/Data/Server/zozavuz.txt", "");
        InitDevZozavuz(m_Folder.Path());
        DevServerHero::TearDown();
    }
    // The fixture's rows, then altars 1 and 2 beside the arrival of world 34 and a third one far off.
    std::string SpawnRows() const override {
        return DevServerHero::SpawnRows() + "34\t205\t103\t121\t1\t0\t0\n34\t206\t103\t123\t1\t0\t0\n"
                                            "34\t207\t200\t200\t1\t0\t0\n";
    }
    static void MakeBowman() { ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 64 WHERE name = 'Fighter'")); }
    static void Contract(uint16_t key) {
        const uint8_t fields[2] = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnZozavuzAltar(0, r));
    }
    // The last BD 03: result, altar state, key.
    static std::vector<int> Answer() {
        std::vector<int> last;
        for (const std::vector<uint8_t>& f : SentOf(0xBD))
            if (f[3] == 0x03) last = {f[4], f[5], f[6] << 8 | f[7]};
        return last;
    }
    // The five altar bytes of the last BD 02.
    static std::vector<int> Altars() {
        std::vector<int> last;
        for (const std::vector<uint8_t>& f : SentOf(0xBD))
            if (f[3] == 0x02) last.assign(f.begin() + 8, f.begin() + 13);
        return last;
    }
    static void Battle() {
        ASSERT_TRUE(RunDevZozavuzCommand("altars start"));
        TickDevZozavuz(kNoticeMs, 0);
    }
};

// The altars stand at their numbers' keys and are told with two contracts each; a bowman binds itself to
// a free one (the answer and the world's next report show it contracted with one contract used) until
// the battle ends, which tells it the binding is over.
TEST_F(EventsBand3Altars, ABowmanBindsItselfToAFreeAltarInTheBattle) {
    ASSERT_NO_FATAL_FAILURE(MakeBowman());
    EXPECT_EQ(SeenDevNpcType(0, kFirstAltar), 205);
    EXPECT_EQ(SeenDevNpcType(0, kSecondAltar), 206);
    ASSERT_NO_FATAL_FAILURE(Battle());
    EXPECT_EQ(Altars(), std::vector<int>({2, 2, 2, 2, 2}));
    ASSERT_NO_FATAL_FAILURE(Contract(kSecondAltar));
    EXPECT_EQ(Answer(), std::vector<int>({1, 0x11, kSecondAltar}));
    EXPECT_EQ(Altars(), std::vector<int>({2, 0x11, 2, 2, 2}));
    ASSERT_TRUE(RunDevZozavuzCommand("altars stop"));
    EXPECT_EQ(Answer(), std::vector<int>({0, 0x01, kSecondAltar})) << "the battle's end ends the binding";
}

// Each refusal answers 0 with the key and changes no altar.
TEST_F(EventsBand3Altars, AContractIsRefusedOutsideTheRules) {
    struct Case {
        const char* why;
        bool bowman, battle;
        uint16_t first, key;  // first: a contract made before, 0 none
    };
    const Case cases[] = {
        {"no battle", true, false, 0, kFirstAltar},
        {"not a bowman", false, true, 0, kFirstAltar},
        {"the altar out of view", true, true, 0, 319},
        {"no altar's key", true, true, 0, 0x0200},
        {"bound already", true, true, kFirstAltar, kSecondAltar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.bowman) ASSERT_NO_FATAL_FAILURE(MakeBowman());
        if (c.battle) ASSERT_NO_FATAL_FAILURE(Battle());
        if (c.first) ASSERT_NO_FATAL_FAILURE(Contract(c.first));
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(Contract(c.key));
        EXPECT_EQ(Answer(), std::vector<int>({0, 0, c.key}));
        EXPECT_TRUE(Altars().empty()) << "no altar changed";
        InitDevZozavuz(m_Folder.Path());
        TickDevZozavuz(0, 0);
        ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 0 WHERE name = 'Fighter'"));
    }
}

// A hero that leaves the world frees its altar, whose used contract stays used; back, it may bind itself
// again, and an altar whose contracts are all used refuses.
TEST_F(EventsBand3Altars, TheAltarOfAHeroThatLeavesIsFreeWithItsContractUsed) {
    ASSERT_NO_FATAL_FAILURE(MakeBowman());
    ASSERT_NO_FATAL_FAILURE(Battle());
    ASSERT_NO_FATAL_FAILURE(Contract(kFirstAltar));
    ASSERT_TRUE(SendDevPlayerToGate(0, 4));
    TickDevZozavuz(kNoticeMs + 1000, 0);
    ASSERT_TRUE(SendDevPlayerToGate(0, 161));
    s_Sent.clear();
    PacketReader none(nullptr, 0);
    ASSERT_TRUE(OnZozavuzState(0, none));
    EXPECT_EQ(Altars(), std::vector<int>({1, 2, 2, 2, 2}));
    ASSERT_NO_FATAL_FAILURE(Contract(kFirstAltar));
    EXPECT_EQ(Answer(), std::vector<int>({1, 0x10, kFirstAltar}));
    ASSERT_TRUE(SendDevPlayerToGate(0, 4));
    TickDevZozavuz(kNoticeMs + 2000, 0);
    ASSERT_TRUE(SendDevPlayerToGate(0, 161));
    ASSERT_NO_FATAL_FAILURE(Contract(kFirstAltar));
    EXPECT_EQ(Answer(), std::vector<int>({0, 0, kFirstAltar})) << "no contracts left";
}

}  // namespace

namespace {

constexpr uint16_t kBoss = 0x0208;  // the row after the fixture's eight

// The hero in the hatchery of world 58 beside Vavozuv, whom a few of its blows fell.
class EventsBand3Rezedaz : public DevServerHero {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        namespace fs = std::filesystem;
        const std::string run = std::string(VASK_BINARY_DIR) + "/run/Data";
        fs::create_directories(m_Folder.Path() + "/Data/World59");
        fs::copy_file(run + "/World59/EncTerrain59.att", m_Folder.Path() + "/Data/World59/EncTerrain59.att");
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
