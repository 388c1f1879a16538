// The hero's growth on the dev server: level-up points spent on statistics, and the statistics message
// sent at the world entry.
#include "devserver_hero.h"

#include "devserver/world/characters.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/hero_options.h"
#include "devserver/world/master_levels.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "receive/hero_handlers.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace {

using namespace devserver_hero;

// The helpers call the world's handlers directly for slot 0 and read the answers from the captured
// frames in s_Sent, which tests clear before the step they want to look at.
class DevServerProgressPoints : public DevServerHero {
protected:
    // The assertion says that the request was well formed, not that the point was granted: a
    // refusal also returns true and shows in the answer's byte 4.
    static void AddPoint(uint8_t statistic) {
        const uint8_t fields[1] = {statistic};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnAddPoint(0, r));
    }
    // Two kills, 239 and 1 experience, bring a fresh hero to level 2 with its 5 points.
    static void ReachLevelTwo() {
        Attack(kWeak);
        Attack(kSmall);
        // This counts the level-ups in the whole capture, so one left over from before the call
        // would make it two and fail here.
        ASSERT_EQ(SentOf(0xF3, 0x05).size(), 1u) << "no level up";
    }
    // The index is the one the request carries, 0 to 3 in this order. Command, 4, has no place in
    // the array and must not be asked for.
    static uint32_t Statistic(const DevProgress& p, int statistic) {
        const uint32_t values[4] = {p.strength, p.agility, p.vitality, p.energy};
        return values[statistic];
    }
};

TEST_F(DevServerProgressPoints, EachStatisticTakesOnePointStoredBeforeItsAnswer) {
    ReachLevelTwo();
    // Read from the store as it stood when the level-up was sent, so the 5 points are known to be
    // saved by then.
    const DevProgress before = StoredAtFirst(0xF3, 0x05);
    ASSERT_EQ(before.points, 5u);
    for (int statistic = 0; statistic < 4; ++statistic) {
        // Without the clearing, the second round would find two answers, and StoredAtFirst would
        // read the store as of the first one.
        s_Sent.clear();
        AddPoint(static_cast<uint8_t>(statistic));
        const auto answers = SentOf(0xF3, 0x06);
        ASSERT_EQ(answers.size(), 1u) << statistic;
        // A granted point answers 16 plus the statistic, so even statistic 0 differs from the 0 of
        // a refusal.
        EXPECT_EQ(answers[0][4], 16 + statistic);
        EXPECT_EQ(Dword(answers[0], 12), 4u - statistic) << "the points left";
        // The maxima told depend on the level alone: they are the same in all four rounds, also
        // after the points onto vitality and energy.
        EXPECT_EQ(Dword(answers[0], 16), static_cast<uint32_t>(DevMaxLife(2)));
        EXPECT_EQ(Dword(answers[0], 20), static_cast<uint32_t>(DevMaxMana(2)));
        const DevProgress stored = StoredAtFirst(0xF3, 0x06);
        EXPECT_EQ(stored.points, 4u - statistic);
        // The points add up over the rounds. After statistic 1, strength and agility stand one
        // above the start while vitality and energy are unchanged.
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(Statistic(stored, other), Statistic(before, other) + (other <= statistic ? 1 : 0))
                << "statistic " << other << " after a point onto " << statistic;
    }
    // What was spent outlasts a new session.
    Reconnect();
    DevProgress now;
    ASSERT_TRUE(DevPlayerProgressNow(0, &now));
    EXPECT_EQ(now.points, 1u);
    EXPECT_EQ(now.energy, before.energy + 1);
}

// The order of the cases matters. The first needs a fresh hero without points; the other two need
// points in hand, so that the statistic itself is the reason for the refusal.
TEST_F(DevServerProgressPoints, APointRefusedChangesNothingAndAnswersZero) {
    struct Case {
        const char* what;
        bool levelled;
        uint8_t statistic;
    };
    const Case cases[] = {
        {"no points left", false, 0},
        {"command, of a class without it", true, 4},
        {"no such statistic", true, 9},
    };
    bool levelled = false;
    for (const Case& c : cases) {
        // The level is gained once, at the second case. The third goes on with the same 5 points,
        // since the refusal before it took none.
        if (c.levelled && !levelled) ReachLevelTwo();
        levelled = levelled || c.levelled;
        DevProgress before;
        ASSERT_TRUE(DevPlayerProgressNow(0, &before));
        s_Sent.clear();
        AddPoint(c.statistic);
        const auto answers = SentOf(0xF3, 0x06);
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(answers[0][4], 0) << c.what;
        EXPECT_EQ(Dword(answers[0], 12), before.points) << c.what;
        DevProgress stored;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &stored));
        EXPECT_EQ(stored.points, before.points) << c.what;
        EXPECT_EQ(stored.strength + stored.agility + stored.vitality + stored.energy,
                  before.strength + before.agility + before.vitality + before.energy)
            << c.what;
    }
    // A short request is dropped.
    PacketReader empty(nullptr, 0);
    // A request too short to read returns false, unlike the refusals above, which are handled and
    // answered.
    EXPECT_FALSE(OnAddPoint(0, empty));
}

// The entry must repeat what was kept: level 2, 239 + 1 = 240 experience, and 4 of the 5 points
// after one was spent.
TEST_F(DevServerProgressPoints, TheWorldEntryTellsTheLevelExperienceAndPointsKept) {
    ReachLevelTwo();
    AddPoint(1);
    s_Sent.clear();
    Reconnect();
    const auto stats = SentOf(0xF3, 0xE0);
    ASSERT_EQ(stats.size(), 1u);
    const std::vector<uint8_t>& f = stats[0];
    EXPECT_EQ(f[4] | f[5] << 8, 2) << "level";
    EXPECT_EQ(Dword(f, 8), 240u) << "experience";
    EXPECT_EQ(Dword(f, 12), static_cast<uint32_t>(DevNextLevelExperience(2)));
    EXPECT_EQ(f[52] | f[53] << 8, 4) << "points";
    EXPECT_EQ(Dword(f, 64), static_cast<uint32_t>(DevMaxLife(2)));
    EXPECT_EQ(Dword(f, 72), static_cast<uint32_t>(DevMaxMana(2)));
}

// The client takes the server's own answer: the statistic a point went to shows its new value at once,
// for the window and the wear checks, without leaving the world.
TEST_F(DevServerProgressPoints, TheClientShowsASpentPointFromTheAnswerAtOnce) {
    ReachLevelTwo();
    s_Sent.clear();
    AddPoint(1);
    const auto answers = SentOf(0xF3, 0x06);
    ASSERT_EQ(answers.size(), 1u);
    const DevProgress stored = StoredAtFirst(0xF3, 0x06);
    // The client's side is a local hero that receives this one answer and no other frame, so what
    // it shows afterwards comes from its initial values and the answer.
    HeroAttributes hero{};
    InitHeroAttributes(&hero);
    HeroAttributes* const savedAttributes = g_HeroAttributes;
    CHARACTER* const savedHero = g_pHero;
    g_HeroAttributes = &hero;
    g_pHero = &g_Characters[0];  // the recalculation reads the hero's buffs
    // The handler takes a pointer to writable bytes, and the captured answers are const, so it
    // gets a copy.
    std::vector<uint8_t> frame = answers[0];
    ReceiveAddPoint(frame.data());
    // The globals are put back before the checks. Left as they were set, g_HeroAttributes would
    // point at a local that ends with this test.
    g_HeroAttributes = savedAttributes;
    g_pHero = savedHero;
    EXPECT_EQ(hero.levelUpPoints, static_cast<int32_t>(stored.points));
    const std::vector<int32_t> shown = {hero.strength, hero.agility, hero.vitality, hero.energy, hero.command};
    const std::vector<int32_t> kept = {static_cast<int32_t>(stored.strength), static_cast<int32_t>(stored.agility),
                                       static_cast<int32_t>(stored.vitality), static_cast<int32_t>(stored.energy),
                                       static_cast<int32_t>(stored.command)};
    EXPECT_EQ(shown, kept);
    EXPECT_EQ(hero.addedAgility, 0) << "nothing worn adds agility";
}

// The class with command spends points on it too, and every entry tells the five statistics stored.
TEST_F(DevServerProgressPoints, TheClassWithCommandPutsAPointOnItAndEntersWithIt) {
    // The class is kept from bit 5 up, so 4 << 5 stores 128. The row is changed while the hero
    // stays in the world.
    ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 4 << 5 WHERE name = 'Fighter'"));
    DevProgress commander;
    ASSERT_TRUE(DevPlayerProgressNow(0, &commander));
    commander.command = 25;
    ASSERT_TRUE(SaveDevCharacterProgress("Fighter", commander));
    // The store and the player in the world hold the statistics separately, so the 25 command is
    // given to both before the kills and the point build on it.
    SetDevPlayerStatistics(0, commander);
    ReachLevelTwo();
    s_Sent.clear();
    AddPoint(4);
    const auto answers = SentOf(0xF3, 0x06);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][4], 16 + 4);
    EXPECT_EQ(Dword(answers[0], 12), 4u) << "the points left";
    const DevProgress stored = StoredAtFirst(0xF3, 0x06);
    EXPECT_EQ(stored.command, 26u);
    EXPECT_EQ(stored.points, 4u);
    s_Sent.clear();
    Reconnect();
    const auto joins = SentOf(0xF3, 0x03);
    ASSERT_EQ(joins.size(), 1u);
    // The five statistics lie as four-byte values from 112 to 128, with command last. It must read
    // 26, the 25 given plus the point spent.
    const std::vector<uint32_t> sent = {Dword(joins[0], 112), Dword(joins[0], 116), Dword(joins[0], 120),
                                        Dword(joins[0], 124), Dword(joins[0], 128)};
    EXPECT_EQ(sent, (std::vector<uint32_t>{stored.strength, stored.agility, stored.vitality, stored.energy, 26u}));
}

TEST_F(DevServerProgressPoints, ALevelGainedSetsOffAFirecrackerOverTheHero) {
    // The reverse of the order in ReachLevelTwo: the 1 experience comes first and gives no level,
    // then the 239 complete the 240 for level 2.
    Attack(kSmall);
    EXPECT_TRUE(SentOf(0xF3, 0x40).empty()) << "a kill without a level";
    Attack(kWeak);
    const auto crackers = SentOf(0xF3, 0x40);
    ASSERT_EQ(crackers.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(crackers[0].begin() + 4, crackers[0].end()), (std::vector<uint8_t>{0, 125, 125}));
}

// kWeak gives more experience than 16 bits hold, kSmall 1 (as long as the hero stands within ten levels of it).
class DevServerProgressLargeKill : public DevServerProgressPoints {
protected:
    // In each row the second field is the monster's level and the ninth its experience, here 70000
    // for monster 40 and 1 for monster 41.
    std::string MonsterRows() const override {
        return "40\t5\t1\t1\t1\t0\t0\t1000\t70000\t10\t0\t0\t0\t0\n41\t5\t1\t1\t1\t0\t0\t1000\t1\t3\t0\t0\t0\t0\n";
    }
};

TEST_F(DevServerProgressLargeKill, AGainPastSixteenBitsIsToldWhole) {
    struct Case {
        uint16_t monster;
        uint8_t opcode;
        uint32_t gain;
    };
    // The small kill has to come first. The large one lifts the hero past level 30, more than ten
    // levels above the level 5 monsters, and the small gain would no longer be 1.
    for (const Case& c : {Case{kSmall, 0x16, 1}, Case{kWeak, 0x9C, 70000}}) {
        s_Sent.clear();
        Attack(c.monster);
        const auto kills = SentOf(c.opcode);
        ASSERT_EQ(kills.size(), 1u) << int(c.opcode);
        EXPECT_TRUE(SentOf(c.opcode == 0x9C ? 0x16 : 0x9C).empty());
        const std::vector<uint8_t>& f = kills[0];
        EXPECT_EQ(Key(f), c.monster);
        // The wide answer sends the high half first, each half low byte first: 70000 is 1 * 65536
        // + 4464, so the bytes are 1, 0, 0x70, 0x11. The short answer is a plain 16-bit number,
        // high byte first.
        const uint32_t told = c.opcode == 0x9C ? static_cast<uint32_t>(f[6] | f[7] << 8) << 16 | (f[8] | f[9] << 8)
                                               : static_cast<uint32_t>(f[5] << 8 | f[6]);
        EXPECT_EQ(told, c.gain);
    }
    // The large gain passes many levels, each told after the kill.
    DevProgress now;
    ASSERT_TRUE(DevPlayerProgressNow(0, &now));
    // The expected level is worked out from the experience itself: 1 + 70000 is held against the
    // threshold of one level after another, and reaching a threshold exactly counts as passing it.
    int level = 1;
    while (now.experience >= DevNextLevelExperience(level)) ++level;
    EXPECT_GT(level, 30);
    EXPECT_EQ(now.level, level);
}

// A hero that gains master levels: kWeak, of the top level, gives what the first master level needs and
// some more; the sample's master skill tree file is the server's.
class DevServerProgressMaster : public DevServerProgressPoints {
protected:
    void SetUp() override {
        // The base comes first because it makes the scratch folder that the tree file is copied
        // into. The master levels are set up last, as they take that folder with the file in
        // place.
        DevServerProgressPoints::SetUp();
        std::filesystem::copy_file(std::string(VASK_BINARY_DIR) + "/run/Data/Local/MasterSkillTreeData.bmd",
                                   m_Folder.Path() + "/Data/Local/MasterSkillTreeData.bmd");
        InitDevMasterLevels(m_Folder.Path());
    }
    std::string MonsterRows() const override {
        // Monster 40 is of level 400 like the hero, and its 40000000 experience is chosen to lie
        // between the needs of the first and second master level.
        return "40\t400\t1\t1\t1\t0\t0\t1000\t40000000\t10\t0\t0\t0\t0\n41\t5\t1\t1\t1\t0\t0\t1000\t1\t3\t0\t0\t0\t0\n";
    }
    // The hero of that server class byte and level, entering anew (out of the world first, whose leaving
    // stores the hero as it was).
    void Become(int serverClass, int level) {
        // An update made before the hero leaves would be overwritten by the save on leaving.
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        devstore::Statement set("UPDATE characters SET class = ?1, level = ?2 WHERE name = 'Fighter'");
        ASSERT_TRUE(set.Int(1, serverClass).Int(2, level).Run());
        Reconnect();
    }
    static void Learn(int32_t skill) {
        // The skill number goes low byte first: 300 is sent as 0x2C, 0x01, 0, 0.
        const uint8_t fields[4] = {static_cast<uint8_t>(skill), static_cast<uint8_t>(skill >> 8),
                                   static_cast<uint8_t>(skill >> 16), static_cast<uint8_t>(skill >> 24)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnMasterSkillLearn(0, r));
    }
    static std::vector<std::vector<uint8_t>> SentC2(uint8_t subCode) {
        std::vector<std::vector<uint8_t>> out;
        // A C2 frame has a two-byte length, so its opcode is at 3 and its sub-code at 4, one
        // further than in a C1 frame.
        for (const SentFrame& f : s_Sent)
            if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0xF3 && f.bytes[4] == subCode) out.push_back(f.bytes);
        return out;
    }
    // The threshold comes from the client's own skill tree window, so the server's figures are
    // checked against what the client would show.
    static uint64_t MasterNeeds(int level) { return GetNewUIMasterSkillTree()->GetExpTable()[level]; }
};

TEST_F(DevServerProgressMaster, OnlyAThirdClassAtTheTopLevelIsToldItsMasterState) {
    struct Case {
        int serverClass, level;
        bool master;
    };
    // Each refused case differs from the first in one thing, the class byte or a single missing
    // level, so both conditions are shown to be needed.
    for (const Case& c : {Case{0x08, 400, true}, Case{0x10, 400, false}, Case{0x08, 399, false}}) {
        s_Sent.clear();
        Become(c.serverClass, c.level);
        ASSERT_EQ(SentOf(0xF3, 0x50).size(), c.master ? 1u : 0u) << c.serverClass << " " << c.level;
        ASSERT_EQ(SentC2(0x53).size(), c.master ? 1u : 0u);
        EXPECT_EQ(IsDevMasterHero(0), c.master);
        if (!c.master) continue;
        const std::vector<uint8_t> f = SentOf(0xF3, 0x50)[0];
        EXPECT_EQ(f[4] | f[5] << 8, 0) << "master level";
        uint64_t next = 0;
        // The eight bytes of the next threshold go high byte first, while the master level at 4
        // goes low byte first.
        for (int i = 14; i < 22; ++i) next = next << 8 | f[i];
        EXPECT_EQ(next, MasterNeeds(1));
        EXPECT_EQ(Dword(SentC2(0x53)[0], 8), 0u) << "no skill learned";
    }
}

TEST_F(DevServerProgressMaster, KillsGiveMasterLevelsWhosePointsLearnTreeSkills) {
    // These two guard the sample data: the kill must be worth exactly one master level, or the
    // single level-up and single point expected below would be wrong.
    ASSERT_LT(MasterNeeds(1), 40000000u);
    ASSERT_GT(MasterNeeds(2), 40000000u);
    Become(0x08, 400);
    const DevProgress before = StoredAtFirst(0xF3, 0x50);
    s_Sent.clear();
    Attack(kWeak);
    const auto levelUps = SentOf(0xF3, 0x51);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0][4] | levelUps[0][5] << 8, 1) << "master level";
    EXPECT_EQ(levelUps[0][8] | levelUps[0][9] << 8, 1) << "master points";
    EXPECT_TRUE(SentOf(0xF3, 0x05).empty()) << "no level past the top";
    DevProgress now;
    ASSERT_TRUE(DevPlayerProgressNow(0, &now));
    EXPECT_EQ(now.experience, before.experience) << "the kill counts for the master level only";

    // The point learns skill 300 of the sample tree (cost 1, value 2.5 a level); nothing is left for more.
    struct Case {
        int32_t skill;
        uint8_t result;
        int pointsLeft;
    };
    // Skill 300 must come first, while the one point is there. The two after it are refused with
    // 0, leave the points at 0 and bring no new skill list.
    for (const Case& c : {Case{300, DEV_MASTER_LEARNED, 0}, Case{301, 0, 0}, Case{999, 0, 0}}) {
        s_Sent.clear();
        Learn(c.skill);
        const auto answers = SentOf(0xF3, 0x52);
        ASSERT_EQ(answers.size(), 1u) << c.skill;
        EXPECT_EQ(answers[0][4], c.result) << c.skill;
        EXPECT_EQ(answers[0][6] | answers[0][7] << 8, c.pointsLeft) << c.skill;
        EXPECT_EQ(static_cast<int32_t>(Dword(answers[0], 8)), c.skill);
        EXPECT_EQ(SentC2(0x53).size(), c.result == DEV_MASTER_LEARNED ? 1u : 0u) << c.skill;
    }
    // The learned skill and the master level outlast the session.
    s_Sent.clear();
    Reconnect();
    const auto lists = SentC2(0x53);
    ASSERT_EQ(lists.size(), 1u);
    const std::vector<uint8_t>& list = lists[0];
    ASSERT_EQ(Dword(list, 8), 1u);
    // A head of 12 bytes with the count at 8, then 12 bytes for the one skill, whose two floats
    // are at 16 and 20.
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list[12], 1) << "its place in the tree";
    EXPECT_EQ(list[13], 1) << "its level";
    float value, next;
    // The floats travel as raw bits and are copied back into place. At 2.5 a level, level 1 gives
    // 2.5 now and 5.0 at the next.
    uint32_t bits = Dword(list, 16);
    std::memcpy(&value, &bits, 4);
    bits = Dword(list, 20);
    std::memcpy(&next, &bits, 4);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(next, 5.0f);
    const std::vector<uint8_t> state = SentOf(0xF3, 0x50).at(0);
    EXPECT_EQ(state[4] | state[5] << 8, 1);
    EXPECT_EQ(state[22] | state[23] << 8, 0) << "the point was spent";
}

// The saved options come back at the next entry, after the skill list their hot keys are looked up in.
TEST_F(DevServerProgressPoints, SavedOptionsAreSentBackAtTheNextEntryAfterTheSkillList) {
    Reconnect();
    EXPECT_TRUE(SentOf(0xF3, 0x30).empty()) << "options sent before any were saved";
    uint8_t block[DEV_OPTIONS_BYTES];
    // Neighbouring bytes differ, so a block sent back shifted or cut short would not compare
    // equal.
    for (size_t i = 0; i < sizeof(block); ++i) block[i] = static_cast<uint8_t>(0xA0 + i);
    for (uint8_t first : {0x11, 0x22}) {  // a second save replaces the first
        block[0] = first;
        PacketReader r(block, sizeof(block));
        ASSERT_TRUE(OnSaveOptions(0, r));
    }
    // One byte short of a full block is refused, and the comparison below shows that the block
    // saved before it is still the one kept.
    PacketReader shortBlock(block, sizeof(block) - 1);
    EXPECT_FALSE(OnSaveOptions(0, shortBlock));
    s_Sent.clear();
    Reconnect();
    const auto options = SentOf(0xF3, 0x30);
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(options[0].begin() + 4, options[0].end()),
              std::vector<uint8_t>(block, block + sizeof(block)));
    // Places in the capture give the order of sending, with -1 for a frame not found. The check
    // that skills is at least 0 is needed, since a missing skill list would otherwise pass as
    // coming earlier.
    int skills = -1, saved = -1;
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        const std::vector<uint8_t>& f = s_Sent[i].bytes;
        if (f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0x11) skills = static_cast<int>(i);
        if (f[0] == 0xC1 && f[2] == 0xF3 && f[3] == 0x30) saved = static_cast<int>(i);
    }
    EXPECT_GE(skills, 0);
    EXPECT_GT(saved, skills);
}

}  // namespace
