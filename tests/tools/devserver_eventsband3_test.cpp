// The dev server's ZozAvuz altars: the keys they stand at, the contract that binds a hero to one in the
// battle, its refusals, and the altar freed again when its hero leaves the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/devserver_hero.h"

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
// a free one (the answer and the world's next report show it contracted with one contract used).
TEST_F(EventsBand3Altars, ABowmanBindsItselfToAFreeAltarInTheBattle) {
    ASSERT_NO_FATAL_FAILURE(MakeBowman());
    EXPECT_EQ(SeenDevNpcType(0, kFirstAltar), 205);
    EXPECT_EQ(SeenDevNpcType(0, kSecondAltar), 206);
    ASSERT_NO_FATAL_FAILURE(Battle());
    EXPECT_EQ(Altars(), std::vector<int>({2, 2, 2, 2, 2}));
    ASSERT_NO_FATAL_FAILURE(Contract(kSecondAltar));
    EXPECT_EQ(Answer(), std::vector<int>({1, 0x11, kSecondAltar}));
    EXPECT_EQ(Altars(), std::vector<int>({2, 0x11, 2, 2, 2}));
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
