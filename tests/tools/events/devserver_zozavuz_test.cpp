// The dev server's ZozAvuz defence: the states everyone in world 34 is told, the battle's kills, the
// result with its pay and ranking, and the altars: the keys they stand at, the contract that binds a
// bowman to one in the battle, its refusals, and the altar freed when its hero leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/devserver_hero.h"

#include "devserver/world/moves.h"
#include "devserver/world/world.h"
#include "devserver/events/zozavuz.h"
#include "devserver/store/store_sql.h"

namespace {

constexpr uint32_t kNoticeMs = 30000, kBattleMs = 120000, kResultMs = 20000;
constexpr uint16_t kFirstAltar = 317, kSecondAltar = 318;  // altars 1 and 2

class ZozavuzBand : public DevServerHero {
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
        Write(data + "/Server/zozavuz.txt", "altars\t22\t30\t120\t20\t2\t6000\n");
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
    static std::vector<std::vector<uint8_t>> Bd(uint8_t subCode) {
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t>& f : SentOf(0xBD))
            if (f[3] == subCode) out.push_back(f);
        return out;
    }
    // The occupation and state of the last BD 00.
    static std::vector<int> State() {
        const auto states = Bd(0x00);
        if (states.empty()) return {};
        return {states.back()[4], states.back()[5]};
    }
    static void AskState() {
        PacketReader none(nullptr, 0);
        ASSERT_TRUE(OnZozavuzState(0, none));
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
        const auto answers = Bd(0x03);
        if (answers.empty()) return {};
        return {answers.back()[4], answers.back()[5], answers.back()[6] << 8 | answers.back()[7]};
    }
    // The five altar bytes of the last BD 02.
    static std::vector<int> Altars() {
        const auto infos = Bd(0x02);
        if (infos.empty()) return {};
        return std::vector<int>(infos.back().begin() + 8, infos.back().begin() + 13);
    }
    // The notice's two halves: the attackers' arrival (the client's cut-scene), then the attackers in
    // place; the battle from kNoticeMs.
    static void Notice() {
        TickDevZozavuz(kNoticeMs / 2, 0);
        TickDevZozavuz(kNoticeMs, 0);
    }
    static void Battle() {
        ASSERT_TRUE(RunDevZozavuzCommand("altars start"));
        Notice();
    }
};

// Held: notice, battle with its time, gauge and leader's life, the kills to hold reached, the defender
// paid before its grade and the ranking are sent, and peace after the result's time.
TEST_F(ZozavuzBand, TheKillsToHoldWinTheBattleAndPayTheDefendersBeforeTheResult) {
    AskState();
    EXPECT_EQ(State(), std::vector<int>({0, 0}));
    ASSERT_TRUE(RunDevZozavuzCommand("altars start"));
    EXPECT_EQ(State(), std::vector<int>({0, 2})) << "the attackers' arrival";
    TickDevZozavuz(kNoticeMs / 2 - 1, 0);
    EXPECT_EQ(State(), std::vector<int>({0, 2}));
    TickDevZozavuz(kNoticeMs / 2, 0);
    EXPECT_EQ(State(), std::vector<int>({0, 3})) << "the attackers in place";
    TickDevZozavuz(kNoticeMs - 1, 0);
    EXPECT_EQ(State(), std::vector<int>({0, 3}));
    TickDevZozavuz(kNoticeMs, 0);
    EXPECT_EQ(State(), std::vector<int>({0, 4}));
    ASSERT_EQ(Bd(0x04).size(), 1u);
    EXPECT_EQ(Bd(0x04)[0][5], 2) << "two minutes left";
    ASSERT_EQ(Bd(0x05).size(), 1u);
    EXPECT_EQ(Dword(Bd(0x05)[0], 4), 100u);
    TickDevZozavuz(kNoticeMs + 5000, 0);
    ASSERT_EQ(Bd(0x0C).size(), 1u) << "arrows fall on the hero's tile";
    CountDevZozavuzKill(0, 0);  // outside world 34: not counted
    CountDevZozavuzKill(0, DEV_ZOZAVUZ_WORLD);
    EXPECT_EQ(Dword(Bd(0x05).back(), 4), 50u);
    EXPECT_EQ(Dword(Bd(0x02).back(), 4), 50u);
    CountDevZozavuzKill(0, DEV_ZOZAVUZ_WORLD);
    EXPECT_EQ(State(), std::vector<int>({0, 5}));
    EXPECT_EQ(StoredAtFirst(0xBD, 0x07).zen, 6000u);
    ASSERT_EQ(Bd(0x07).size(), 1u);
    EXPECT_EQ(Bd(0x07)[0][4], 1);
    const auto ranking = Bd(0x08);
    ASSERT_EQ(ranking.size(), 1u);
    ASSERT_EQ(ranking[0].size(), 25u);
    EXPECT_EQ(ranking[0][4], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&ranking[0][6])), "Fighter");
    EXPECT_EQ(Dword(ranking[0], 5 + 12), 2u);
    TickDevZozavuz(kNoticeMs + 5000 + kResultMs, 0);
    EXPECT_EQ(State(), std::vector<int>({0, 0}));
}

// Lost: the time runs out, nobody is paid, and the world stays occupied for whoever asks.
TEST_F(ZozavuzBand, TheTimeRunningOutLeavesTheWorldOccupiedAndUnpaid) {
    ASSERT_TRUE(RunDevZozavuzCommand("altars start"));
    Notice();
    CountDevZozavuzKill(0, DEV_ZOZAVUZ_WORLD);
    TickDevZozavuz(kNoticeMs + kBattleMs, 0);
    EXPECT_EQ(State(), std::vector<int>({1, 5}));
    ASSERT_EQ(Bd(0x07).size(), 1u);
    EXPECT_EQ(Bd(0x07)[0][4], 0);
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    EXPECT_EQ(p.zen, 0u);
    TickDevZozavuz(kNoticeMs + kBattleMs + kResultMs, 0);
    s_Sent.clear();
    AskState();
    EXPECT_EQ(State(), std::vector<int>({1, 0}));
}

// The combining window's bonus rate: none before a defence, earned by a held one and kept in peace,
// gone at the next notice and not earned by a lost one.
TEST_F(ZozavuzBand, TheCombiningBonusIsEarnedByAHeldDefenceUntilTheNextNotice) {
    EXPECT_EQ(DevZozavuzMixBonus(), 0);
    ASSERT_TRUE(RunDevZozavuzCommand("altars start"));
    Notice();
    CountDevZozavuzKill(0, DEV_ZOZAVUZ_WORLD);
    EXPECT_EQ(DevZozavuzMixBonus(), 0);
    CountDevZozavuzKill(0, DEV_ZOZAVUZ_WORLD);
    EXPECT_EQ(DevZozavuzMixBonus(), 7);
    TickDevZozavuz(kNoticeMs + kResultMs, 0);
    EXPECT_EQ(State(), std::vector<int>({0, 0}));
    EXPECT_EQ(DevZozavuzMixBonus(), 7);
    ASSERT_TRUE(RunDevZozavuzCommand("altars start"));
    EXPECT_EQ(DevZozavuzMixBonus(), 0);
    TickDevZozavuz(kNoticeMs + kResultMs + kNoticeMs / 2, 0);
    TickDevZozavuz(2 * kNoticeMs + kResultMs, 0);
    TickDevZozavuz(2 * kNoticeMs + kResultMs + kBattleMs, 0);
    EXPECT_EQ(State(), std::vector<int>({1, 5}));
    EXPECT_EQ(DevZozavuzMixBonus(), 0);
}

TEST_F(ZozavuzBand, AnAltarContractIsRefusedWithItsKey) {
    std::vector<uint8_t> key = {0x01, 0x3D};
    PacketReader r(key.data(), key.size());
    ASSERT_TRUE(OnZozavuzAltar(0, r));
    const auto answers = Bd(0x03);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][4], 0);
    EXPECT_EQ(answers[0][6] << 8 | answers[0][7], 0x013D);
}

// The altars stand at their numbers' keys and are told with two contracts each; a bowman binds itself to
// a free one (the answer and the world's next report show it contracted with one contract used) until
// the battle ends, which tells it the binding is over.
TEST_F(ZozavuzBand, ABowmanBindsItselfToAFreeAltarInTheBattle) {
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
TEST_F(ZozavuzBand, AContractIsRefusedOutsideTheRules) {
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
TEST_F(ZozavuzBand, TheAltarOfAHeroThatLeavesIsFreeWithItsContractUsed) {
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
