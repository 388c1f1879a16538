// The dev server's fight: blows on the monster table's monsters, kills with their experience and
// level-ups, monsters striking the hero to its death and its revival, skills paid with mana, and
// blows at what the hero does not see refused.
#include "devserver_hero.h"

#include "devserver/control.h"
#include "devserver/items/ground_items.h"

namespace {

class DevServerFight : public DevServerHero {
protected:
    std::string ClassSkillRows() const override { return "0\t1\n"; }
};

TEST(DevServerFightRules, TheFormulasGiveTheirFigures) {
    // Damage: the roll over the span, less the defence; nothing left is a miss.
    EXPECT_EQ(DevDamage(10, 14, 3, 0), 7);
    EXPECT_EQ(DevDamage(10, 14, 3, 4), 11);
    EXPECT_EQ(DevDamage(10, 14, 3, 5), 7);
    EXPECT_EQ(DevDamage(10, 14, 20, 4), 0);
    // Experience: the table's at or below the monster's level, a tenth less per level above it.
    struct Case {
        int table, monster, hero, gain;
    };
    for (const Case& c : {Case{30, 5, 1, 30}, Case{30, 5, 5, 30}, Case{30, 5, 7, 24}, Case{30, 5, 15, 0},
                          Case{30, 5, 90, 0}}) {
        EXPECT_EQ(DevKillExperience(c.table, c.monster, c.hero), c.gain) << c.hero;
    }
    EXPECT_LT(DevNextLevelExperience(1), DevNextLevelExperience(2));
    EXPECT_GT(DevHeroMaxDamage(3, true), DevHeroMaxDamage(3, false));
}

// The sample table, as datakit writes it to the run folder, loads whole.
TEST(DevServerFightRules, TheSampleMonsterTableLoadsEveryRow) {
    std::vector<DevMonsterType> types;
    ASSERT_TRUE(LoadDevMonsterTypes(std::string(VASK_BINARY_DIR) + "/run/Data/Server/monsters.txt", &types));
    std::ifstream source(std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/monsters.txt");
    size_t rows = 0;
    for (std::string line; std::getline(source, line);) rows += !line.empty() && line[0] != '#';
    ASSERT_GT(rows, 0u);
    EXPECT_EQ(types.size(), rows);
    for (const DevMonsterType& t : types) EXPECT_LE(t.experience, 0xFFFF) << "past the kill frame's field";
}

TEST_F(DevServerFight, AKillGivesTheTablesExperienceAndTheLevelComesAtTheThreshold) {
    ASSERT_EQ(DevNextLevelExperience(1), 240u) << "the fixture's two kills sum to the first threshold";
    Attack(kWeak);
    auto kills = SentOf(0x16);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(Key(kills[0]), kWeak);
    EXPECT_EQ(kills[0][5] << 8 | kills[0][6], 239);
    EXPECT_EQ(Dword(kills[0], 12), 1u) << "the last blow";
    int level = 0, points = 0;
    uint64_t experience = 0;
    ASSERT_TRUE(DevPlayerProgress(0, &level, &experience, &points));
    EXPECT_EQ(experience, 239u);
    EXPECT_EQ(level, 1) << "one short of the threshold";
    EXPECT_TRUE(SentOf(0xF3, 0x05).empty());

    Attack(kSmall);
    ASSERT_TRUE(DevPlayerProgress(0, &level, &experience, &points));
    EXPECT_EQ(experience, 240u);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(points, DEV_LEVEL_UP_POINTS);
    const auto ups = SentOf(0xF3, 0x05);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0][4] | ups[0][5] << 8, 2);
    EXPECT_EQ(Dword(ups[0], 24), static_cast<uint32_t>(DEV_LEVEL_UP_POINTS));
    EXPECT_EQ(Dword(ups[0], 28), static_cast<uint32_t>(DevMaxLife(2)));
    EXPECT_EQ(Dword(ups[0], 44), 240u);
    EXPECT_EQ(Dword(ups[0], 48), static_cast<uint32_t>(DevNextLevelExperience(2)));
    // The level is kept with the character.
    ASSERT_EQ(LoadDevCharacters("fighter").size(), 1u);
    EXPECT_EQ(LoadDevCharacters("fighter")[0].level, 2);
}

// Each answer that reports a change goes out after the store holds it: the kill's experience, the level,
// the death with its revival place, the revival; and a restart of the store finds them.
TEST_F(DevServerFight, EveryReportedChangeIsStoredBeforeItsAnswerGoesOut) {
    Attack(kWeak);
    EXPECT_EQ(StoredAtFirst(0x16).experience, 239u);
    s_Sent.clear();
    Attack(kSmall);
    EXPECT_EQ(StoredAtFirst(0x16).experience, 240u);
    EXPECT_EQ(StoredAtFirst(0xF3, 0x05).level, 2);
    EXPECT_EQ(StoredAtFirst(0xF3, 0x05).points, static_cast<uint32_t>(DEV_LEVEL_UP_POINTS));
    uint32_t now = 0;
    for (; now < 60000 && SentOf(0x17).empty(); now += 1000) Tick(now);
    const DevProgress dead = StoredAtFirst(0x17);
    EXPECT_EQ(dead.life, 0u);
    EXPECT_EQ(std::vector<int>({dead.x, dead.y}), std::vector<int>({140, 115})) << "where it will come back";
    s_Sent.clear();
    Tick(now + DEV_REVIVE_MS);
    const DevProgress revived = StoredAtFirst(0xF3, 0x04);
    EXPECT_EQ(revived.life, static_cast<uint32_t>(DevMaxLife(2)));
    EXPECT_EQ(std::vector<int>({revived.x, revived.y}), std::vector<int>({140, 115}));

    CloseDevStore();
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Folder.Path() + "/Data/Server/world.db", &error)) << error;
    DevProgress kept;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &kept));
    EXPECT_EQ(kept.level, 2);
    EXPECT_EQ(kept.experience, 240u);
    ASSERT_EQ(LoadDevCharacters("fighter").size(), 1u);
    EXPECT_EQ(LoadDevCharacters("fighter")[0].level, 2);
}

TEST_F(DevServerFight, AKilledMonsterLeavesTheViewAndComesBackAfterItsTime) {
    Tick(1000);
    Attack(kWeak);
    ASSERT_EQ(SentOf(0x16).size(), 1u);
    s_Sent.clear();
    Attack(kWeak);
    EXPECT_TRUE(SentOf(0x11).empty()) << "a dead monster was struck";
    EXPECT_NE(Log().find("already dead: refused"), std::string::npos);
    Tick(5999);
    EXPECT_TRUE(SentOf(0x14).empty()) << "gone before the client faded its body out";
    Tick(6000);
    const auto gone = SentOf(0x14);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0][4] << 8 | gone[0][5], kWeak);
    EXPECT_NE(Log().find("spawns: the body of monster 0200 leaves the view"), std::string::npos);
    s_Sent.clear();
    Tick(10999);
    EXPECT_LT(ArrivalX(kWeak), 0) << "back before its time";
    s_Sent.clear();
    Tick(11000);
    EXPECT_EQ(ArrivalX(kWeak), 126) << "not back at home";
}

// Monsters that come back sooner than a body lies: one second, or at once.
class DevServerQuickRespawn : public DevServerHero {
protected:
    std::string SpawnRows() const override { return "0\t40\t126\t125\t1\t1\t0\n0\t41\t124\t125\t1\t0\t0\n"; }
};

// The body still leaves the view before the monster stands again, so that the client, told of the removal,
// takes the monster that comes back as new.
TEST_F(DevServerQuickRespawn, TheBodyLeavesTheViewBeforeTheMonsterComesBack) {
    Tick(1000);
    s_Sent.clear();
    Attack(kWeak);
    Attack(kSmall);
    ASSERT_EQ(SentOf(0x16).size(), 2u);
    Tick(5999);
    EXPECT_TRUE(SentOf(0x14).empty());
    EXPECT_LT(ArrivalX(kWeak), 0);
    EXPECT_LT(ArrivalX(kSmall), 0);
    Tick(6000);
    const auto gone = SentOf(0x14);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0][3], 2) << "both bodies leave";
    EXPECT_LT(ArrivalX(kWeak), 0) << "back in the tick its body left";
    EXPECT_LT(ArrivalX(kSmall), 0) << "back in the tick its body left";
    Tick(6001);
    EXPECT_EQ(ArrivalX(kWeak), 126);
    EXPECT_EQ(ArrivalX(kSmall), 124);
    s_Sent.clear();
    Attack(kWeak);
    Attack(kSmall);
    EXPECT_EQ(SentOf(0x16).size(), 2u) << "the monsters that came back cannot be struck";
}

TEST_F(DevServerFight, AKillDropsTheTablesZenOnItsTileForAMinute) {
    Attack(kWeak);
    std::vector<uint8_t> heap;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x20) heap = f.bytes;
    ASSERT_EQ(heap.size(), 5u + 16u) << "one ground item";
    EXPECT_EQ(heap[7], 126);
    EXPECT_EQ(heap[8], 125);
    const uint8_t* item = heap.data() + 9;
    EXPECT_EQ(item[0] + ((item[3] & 0x80) ? 256 : 0) + (item[5] >> 4) * 512, 14 * 512 + 15) << "not zen";
    EXPECT_EQ(item[1] * 65536 + item[2] * 256 + item[4], 10) << "not the table's amount";
    EXPECT_TRUE(heap[5] & 0x80) << "a fresh drop is not told as falling";
    const uint16_t index = static_cast<uint16_t>((heap[5] << 8 | heap[6]) & 0x7FFF);
    s_Sent.clear();
    Tick(59999);
    bool taken = false;
    for (const SentFrame& f : s_Sent) taken = taken || (f.bytes[0] == 0xC2 && f.bytes[3] == 0x21);
    EXPECT_FALSE(taken);
    Tick(60000);
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x21) {
            taken = true;
            EXPECT_EQ(f.bytes[5] << 8 | f.bytes[6], index);
        }
    EXPECT_TRUE(taken) << "the heap did not go";
}

TEST_F(DevServerFight, ADropLiesAsLongAsTheServerIsToldToKeepDrops) {
    struct KeepDrops {
        KeepDrops() { SetDevDropMs(120000); }
        ~KeepDrops() { SetDevDropMs(DEV_DEFAULT_DROP_MS); }
    } keep;
    Attack(kWeak);
    const auto gone = [] {
        bool taken = false;
        for (const SentFrame& f : s_Sent) taken = taken || (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x21);
        return taken;
    };
    s_Sent.clear();
    Tick(60000);
    Tick(119999);
    EXPECT_FALSE(gone()) << "gone at the usual minute";
    Tick(120000);
    EXPECT_TRUE(gone()) << "still there after its time";
}

TEST_F(DevServerFight, MonstersInRangeStrikeTheHeroToDeathAndItRevivesInTown) {
    // The hero's 60 life: 25 from the biter at two tiles and 30 from the one next to it each second.
    Tick(0);
    auto hits = SentOf(0x11);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(Key(hits[0]), m_Key);
    EXPECT_EQ(Dword(hits[0], 12) + Dword(hits[0], 20), 60u);
    EXPECT_EQ(Dword(hits[1], 12), 5u) << "life after both blows";
    EXPECT_TRUE(DevPlayerCanBeStruck(0));
    s_Sent.clear();
    Tick(1000);
    const auto deaths = SentOf(0x17);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(Key(deaths[0]), m_Key);
    EXPECT_EQ(Dword(SentOf(0x11).front(), 12), 0u);
    EXPECT_FALSE(DevPlayerCanBeStruck(0));
    // Dead, it strikes nothing and is struck no more.
    s_Sent.clear();
    Attack(kWeak);
    Tick(2000);
    EXPECT_TRUE(SentOf(0x11).empty());
    EXPECT_TRUE(SentOf(0x16).empty());
    Tick(1000 + DEV_REVIVE_MS);
    const auto revivals = SentOf(0xF3, 0x04);
    ASSERT_EQ(revivals.size(), 1u);
    EXPECT_EQ(revivals[0][4], 140);  // the town's revival place
    EXPECT_EQ(revivals[0][5], 115);
    EXPECT_EQ(revivals[0][8] | revivals[0][9] << 8, DevMaxLife(1));
    EXPECT_TRUE(DevPlayerCanBeStruck(0));
}

// Scripts that only walk switch the strikes off; the hero's own blows still land.
TEST_F(DevServerFight, WithStrikesSwitchedOffNoMonsterStrikes) {
    SetDevMonsterStrikes(false);
    Tick(0);
    Tick(1000);
    EXPECT_TRUE(SentOf(0x11).empty());
    EXPECT_TRUE(DevPlayerCanBeStruck(0));
    Attack(kWeak);
    EXPECT_EQ(SentOf(0x16).size(), 1u);
    SetDevMonsterStrikes(true);
}

// A script holds the blows back until it is ready for them, from the operator's FIFO.
TEST_F(DevServerFight, TheOperatorStopsAndStartsTheStrikes) {
    ASSERT_TRUE(RunDevControlLine("strikes off"));
    Tick(0);
    EXPECT_TRUE(SentOf(0x11).empty());
    EXPECT_FALSE(RunDevControlLine("strikes maybe"));
    Tick(1000);
    EXPECT_TRUE(SentOf(0x11).empty());
    ASSERT_TRUE(RunDevControlLine("strikes on"));
    Tick(2000);
    EXPECT_EQ(SentOf(0x11).size(), 2u) << "both biters strike once they may";
}



TEST_F(DevServerFight, APickedUpHeapAddsItsZenAndLeavesTheView) {
    uint32_t carried = 0;
    for (uint16_t monster : {kWeak, kSmall}) {
        s_Sent.clear();
        Attack(monster);
        uint16_t index = 0;
        int x = 0, y = 0;
        std::vector<uint8_t> heap;
        ASSERT_TRUE(LastGroundItem(&index, &x, &y, &heap));
        const uint32_t amount = heap[1] * 65536u + heap[2] * 256u + heap[4];
        s_Sent.clear();
        PickUp(index);
        const auto answers = SentOf(0x22);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_EQ(answers[0].size(), 16u);
        EXPECT_EQ(answers[0][3], 0xFE) << "not money";
        carried += amount;
        EXPECT_EQ(static_cast<uint32_t>(answers[0][4] << 24 | answers[0][5] << 16 | answers[0][6] << 8 | answers[0][7]),
                  carried)
            << "not the sum carried";
        EXPECT_EQ(StoredAtFirst(0x22).zen, carried) << "the sum was told before the store held it";
        EXPECT_EQ(GroundItemsGone(), std::vector<int>{index}) << "the heap stays in view";
        // A step later it is not sent again.
        s_Sent.clear();
        StandAt(125, 126);
        StandAt(125, 125);
        uint16_t again = 0;
        EXPECT_FALSE(LastGroundItem(&again, &x, &y, &heap) && again == index) << "the heap came back";
    }
    EXPECT_EQ(carried, 13u) << "the table's two heaps";
}

TEST_F(DevServerFight, APickUpOfWhatTheHeroDoesNotSeeIsRefusedAndLogged) {
    Attack(kWeak);
    uint16_t taken = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> heap;
    ASSERT_TRUE(LastGroundItem(&taken, &x, &y, &heap));
    PickUp(taken);
    struct Case {
        uint16_t index;
        const char* why;
    };
    for (const Case& c : {Case{kBlades, "out of view"}, Case{taken, "already taken"}, Case{999, "no such item"}}) {
        s_Sent.clear();
        PickUp(c.index);
        const auto answers = SentOf(0x22);
        ASSERT_EQ(answers.size(), 1u) << c.why;
        EXPECT_EQ(answers[0][3], 0xFF) << c.why;
        EXPECT_TRUE(GroundItemsGone().empty()) << c.why;
        EXPECT_NE(Log().find("pick-up of ground item " + std::to_string(c.index) + " by slot 0 refused: not in view"),
                  std::string::npos)
            << c.why;
    }
}

TEST_F(DevServerFight, AKillDropsTheTablesItemWhichGoesToTheFirstFreeBagCell) {
    Attack(kDropper);
    uint16_t index = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> item;
    ASSERT_TRUE(LastGroundItem(&index, &x, &y, &item));
    EXPECT_EQ(x, 124);
    EXPECT_EQ(y, 124);
    EXPECT_EQ(GetItemTypeFromBytes(item.data()), kBlade);
    EXPECT_EQ(item[1] >> 3 & 15, 5) << "not the table's level";
    s_Sent.clear();
    PickUp(index);
    const auto answers = SentOf(0x22);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 4u + 12u);
    EXPECT_EQ(answers[0][3], 12) << "not the bag's first cell";
    EXPECT_EQ(std::vector<uint8_t>(answers[0].begin() + 4, answers[0].end()), item);
    EXPECT_EQ(GroundItemsGone(), std::vector<int>{index});
}

// A picked-up blade is in the store, in the cell its answer names, before the answer goes out; the hero who
// enters again finds that cell taken, and the next blade goes beside it.
TEST_F(DevServerFight, APickedUpItemIsStoredBeforeItsAnswerAndKeptForTheNextEntry) {
    PickUp(0);
    std::vector<DevStoredItem> atAnswer;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC1 && f.bytes[2] == 0x22) atAnswer = f.items;
    ASSERT_EQ(atAnswer.size(), 1u) << "the answer went out before the store held the blade";
    EXPECT_EQ(atAnswer[0].place, 12);
    EXPECT_EQ(atAnswer[0].type, kBlade);
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    PickUp(1);
    const auto answers = SentOf(0x22);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][3], 12 + 2) << "the stored blade's cells were given again";
    EXPECT_EQ(LoadDevItems("Fighter").size(), 2u);
}

// The entries of the last inventory list (C2 F3 10) sent to slot 0: wire slot, item type and durability.
std::vector<std::vector<int>> LastInventoryList() {
    std::vector<std::vector<int>> out;
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes.size() < 6 || f.bytes[0] != 0xC2 || f.bytes[3] != 0xF3 || f.bytes[4] != 0x10) continue;
        out.clear();
        EXPECT_EQ(f.bytes.size(), 6u + 13u * f.bytes[5]) << "the count does not match the entries";
        for (size_t at = 6; at + 13 <= f.bytes.size(); at += 13)
            out.push_back({f.bytes[at], GetItemTypeFromBytes(&f.bytes[at + 1]), f.bytes[at + 3]});
    }
    return out;
}

// What the store holds goes to the client at the entry, each item in its place, worn or in the bag; the
// next pick-up goes around what the bag holds.
TEST_F(DevServerFight, TheInventoryListAtTheEntryCarriesEveryStoredItemInItsPlace) {
    constexpr int kDraught = 14 * 512 + 3;
    ASSERT_TRUE(InsertDevItem("Fighter", {0, kBlade, 5, 31}));
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kDraught, 0, 3}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    EXPECT_EQ(LastInventoryList(), (std::vector<std::vector<int>>{{0, kBlade, 31}, {12, kDraught, 3}}));
    s_Sent.clear();
    PickUp(0);
    const auto answers = SentOf(0x22);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][3], 12 + 1) << "the stored draught's cell was given again";
}

// A new character is stored with the starting table's items, laid out in the bag as pick-ups go; they
// come in the list of its first entry.
TEST_F(DevServerFight, ANewCharacterCarriesTheStartingItems) {
    constexpr int kDraught = 14 * 512 + 3;
    Write(m_Folder.Path() + "/Data/Server/starting_items.txt", "# group index level durability\n0\t3\t0\t22\n14\t3\t0\t3\n14\t3\t1\t2\n");
    InitDevWorld(m_Folder.Path(), Capture);
    uint8_t fields[11] = {'N', 'o', 'v', 'i', 'c', 'e'};
    PacketReader request(fields, sizeof(fields));
    CStreamPacketEngine answer;
    ASSERT_EQ(BuildDevCreateAnswer("fighter", request, answer), DEV_CREATE_DONE);
    std::vector<std::vector<int>> stored;
    for (const DevStoredItem& i : LoadDevItems("Novice")) stored.push_back({i.place, i.type, i.level, i.durability});
    EXPECT_EQ(stored, (std::vector<std::vector<int>>{{12, kBlade, 0, 22}, {14, kDraught, 0, 3}, {15, kDraught, 1, 2}}));
    EXPECT_TRUE(LoadDevItems("Fighter").empty()) << "an old character was given them too";
}


// A move is refused, the store untouched, when nothing is stored at its source, the equipment slot is not
// the item's, the level or the class does not allow it, the cells are not free or lie past the bag, or
// the window is one the server does not keep.
TEST_F(DevServerFight, AMoveAgainstTheGridOrTheWearRulesIsRefused) {
    constexpr int kDraught = 14 * 512 + 3, kWings = 12 * 512 + 0, kMace = 2 * 512 + 8;
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kBlade, 0, 20}));   // cells 0, 1, 8, 9, 16, 17
    ASSERT_TRUE(InsertDevItem("Fighter", {14, kDraught, 0, 3}));  // cell 2
    ASSERT_TRUE(InsertDevItem("Fighter", {15, kWings, 0, 20}));   // cells 3 to 5 and 11 to 13; level 180
    ASSERT_TRUE(InsertDevItem("Fighter", {18, kMace, 0, 20}));    // cells 6, 14, 22, 30; not for this class
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    const auto before = StoredPlaces();
    struct Case {
        uint8_t fromWindow, from, toWindow, to;
        const char* why;
    };
    const Case cases[] = {
        {0, 12, 0, 3, "not worn there"},           {0, 14, 0, 0, "not worn there"},
        {0, 15, 0, 7, "the level is too low"},     {0, 18, 0, 0, "not for the class"},
        {0, 12, 0, 13, "no room there"},           {0, 12, 0, 12 + 7, "no room there"},
        {0, 40, 0, 41, "nothing stored there"},    {0, 12, 0, 76, "past the bag"},
        {0, 12, 0, 12, "the same place"},          {0, 12, 20, 0, "a window the dev server does not keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s_Sent.clear();
        Move(c.fromWindow, c.from, c.toWindow, c.to);
        const auto answers = SentOf(0x24);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0][3], 0xFF);
        EXPECT_EQ(StoredPlaces(), before);
        EXPECT_NE(Log().find(std::string("refused: ") + c.why), std::string::npos);
    }
}

// A blade goes to the hand and back to another free cell, and a draught into the cells it left: each move
// is in the store when its answer names the new place, and the hand's change is what it answers.
TEST_F(DevServerFight, AMoveToTheHandAndBackIsStoredBeforeItsAnswer) {
    constexpr int kDraught = 14 * 512 + 3;
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kBlade, 0, 20}));
    ASSERT_TRUE(InsertDevItem("Fighter", {14, kDraught, 0, 3}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    struct Step {
        uint8_t from, to;
        std::vector<std::vector<int>> stored;
    };
    const Step steps[] = {
        {12, 0, {{0, kBlade}, {14, kDraught}}},
        {14, 12, {{0, kBlade}, {12, kDraught}}},
        {0, 44, {{12, kDraught}, {44, kBlade}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.to));
        s_Sent.clear();
        Move(0, step.from, 0, step.to);
        const SentFrame* answer = nullptr;
        for (const SentFrame& f : s_Sent)
            if (f.slot == 0 && f.bytes[0] == 0xC1 && f.bytes[2] == 0x24) answer = &f;
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->bytes.size(), 5u + 12u);
        EXPECT_EQ(answer->bytes[3], 0);
        EXPECT_EQ(answer->bytes[4], step.to);
        std::vector<std::vector<int>> atAnswer;
        for (const DevStoredItem& i : answer->items) atAnswer.push_back({i.place, i.type});
        EXPECT_EQ(atAnswer, step.stored);
    }
    EXPECT_EQ(GetItemTypeFromBytes(&SentOf(0x24).back()[5]), kBlade);
}

// A dropped draught leaves the store before its answer and lies on the tile, its count kept, for the hero to
// pick up into the cell it left; a worn blade drops as well. Nothing stored, a tile out of reach or not
// walkable is refused, the store untouched.
TEST_F(DevServerFight, ADroppedItemLeavesTheStoreForTheGroundAndComesBack) {
    constexpr int kDraught = 14 * 512 + 3;
    ASSERT_TRUE(InsertDevItem("Fighter", {0, kBlade, 0, 20}));
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kDraught, 0, 3}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    struct Refused {
        uint8_t x, y, where;
        const char* why;
    };
    for (const Refused& c : {Refused{126, 126, 40, "nothing stored there"}, Refused{140, 125, 12, "the tile is out of reach"},
                             Refused{255, 255, 12, "the tile is out of reach"}}) {
        SCOPED_TRACE(c.why);
        s_Sent.clear();
        Drop(c.x, c.y, c.where);
        EXPECT_EQ(SentOf(0x23), (std::vector<std::vector<uint8_t>>{{0xC1, 5, 0x23, 0, c.where}}));
        EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{0, kBlade}, {12, kDraught}}));
        EXPECT_NE(Log().find(std::string("refused: ") + c.why), std::string::npos);
    }
    s_Sent.clear();
    Drop(126, 126, 12);
    EXPECT_EQ(SentOf(0x23), (std::vector<std::vector<uint8_t>>{{0xC1, 5, 0x23, 1, 12}}));
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x23) {
            EXPECT_EQ(f.items.size(), 1u) << "answered before the store let go";
        }
    uint16_t index = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> item;
    ASSERT_TRUE(LastGroundItem(&index, &x, &y, &item));
    EXPECT_EQ(std::vector<int>({x, y, GetItemTypeFromBytes(item.data()), item[2]}), std::vector<int>({126, 126, kDraught, 3}));
    s_Sent.clear();
    PickUp(index);
    ASSERT_EQ(SentOf(0x22).size(), 1u);
    EXPECT_EQ(SentOf(0x22)[0][3], 12);
    EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{0, kBlade}, {12, kDraught}}));
    EXPECT_EQ(LoadDevItems("Fighter")[1].durability, 3);
    s_Sent.clear();
    Drop(125, 126, 0);
    EXPECT_EQ(SentOf(0x23), (std::vector<std::vector<uint8_t>>{{0xC1, 5, 0x23, 1, 0}}));
    EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{12, kDraught}}));
}

// A draught gives back life up to the maximum, stored with its count one less before the life is told;
// the last one goes. What is not a stored potion is refused with the answer that frees the client's use.
TEST_F(DevServerFight, ADrunkPotionRaisesLifeAndIsUsedUp) {
    constexpr int kDraught = 14 * 512 + 3;
    const uint32_t max = static_cast<uint32_t>(DevMaxLife(1));
    OnWorldConnectionClosed(0);  // which stores the hero's full life
    DevProgress hurt;
    hurt.life = 10;
    ASSERT_TRUE(SaveDevCharacterProgress("Fighter", hurt));
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kDraught, 0, 2}));
    ASSERT_TRUE(InsertDevItem("Fighter", {14, kBlade, 0, 20}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    for (uint8_t where : {14, 40}) {
        s_Sent.clear();
        Use(where);
        EXPECT_EQ(SentOf(0x26), std::vector<std::vector<uint8_t>>{PaddedAnswer(0x26, {0xFD}, 20)}) << int(where);
    }
    EXPECT_NE(Log().find("refused: not a potion"), std::string::npos);
    uint32_t life = 10;
    for (int count : {1, 0}) {
        SCOPED_TRACE(count);
        s_Sent.clear();
        Use(12);
        life = std::min(max, life + max * 60 / 100);
        const auto told = SentOf(0x26);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0][3], 0xFF);
        EXPECT_EQ(Dword(told[0], 12), life);
        EXPECT_EQ(StoredAtFirst(0x26).life, life) << "the life was told before the store held it";
        if (count) EXPECT_EQ(SentOf(0x2A), (std::vector<std::vector<uint8_t>>{{0xC1, 6, 0x2A, 12, 1, 1}}));
        else EXPECT_EQ(SentOf(0x28), (std::vector<std::vector<uint8_t>>{{0xC1, 5, 0x28, 12, 1}}));
    }
    EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{14, kBlade}}));
}

// Blades two cells wide and three high fill the 8 x 8 bag four to a band of three rows, as the client's
// grid places them; the two rows left take none, and the blade stays on the ground.
TEST_F(DevServerFight, ItemsFillTheBagAsTheClientsGridAndAFullBagRefuses) {
    const int cells[kBlades] = {0, 2, 4, 6, 24, 26, 28, 30};
    for (int i = 0; i < kBlades; ++i) {
        s_Sent.clear();
        PickUp(static_cast<uint16_t>(i));
        const auto answers = SentOf(0x22);
        ASSERT_EQ(answers.size(), 1u) << i;
        EXPECT_EQ(answers[0][3], 12 + cells[i]) << i;
    }
    Attack(kDropper);
    uint16_t index = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> item;
    ASSERT_TRUE(LastGroundItem(&index, &x, &y, &item));
    s_Sent.clear();
    PickUp(index);
    const auto answers = SentOf(0x22);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][3], 0xFF) << "a ninth blade taken";
    EXPECT_TRUE(GroundItemsGone().empty()) << "the refused blade left the ground";
    EXPECT_NE(Log().find("refused: the bag is full"), std::string::npos);
}

// A step west into the safe zone, still within the biter's two tiles, and the blows stop; a step back
// out and they come again.
TEST_F(DevServerFight, NoMonsterStrikesAHeroInTheSafeZone) {
    Tick(0);
    ASSERT_EQ(SentOf(0x11).size(), 2u) << "both biters strike outside the safe zone";
    StandAt(kSafeZoneEnd, 126);
    s_Sent.clear();
    Tick(1000);
    Tick(2000);
    EXPECT_TRUE(SentOf(0x11).empty()) << "struck in the safe zone";
    EXPECT_TRUE(DevPlayerCanBeStruck(0));
    StandAt(kSafeZoneEnd + 1, 126);
    s_Sent.clear();
    Tick(3000);
    ASSERT_FALSE(SentOf(0x11).empty()) << "not struck outside it";
    EXPECT_EQ(Key(SentOf(0x11).front()), m_Key);
}

TEST_F(DevServerFight, NoBlowComesFromADeadOrAbsentMonster) {
    Attack(kBiterKilled);  // the one next to the hero dies at once
    ASSERT_EQ(SentOf(0x16).size(), 1u);
    s_Sent.clear();
    Tick(0);
    const auto hits = SentOf(0x11);
    ASSERT_EQ(hits.size(), 1u) << "only the biter at two tiles strikes";
    EXPECT_EQ(Dword(hits[0], 20), 25u);
    // The biter, from three tiles off once the hero steps away, cannot reach.
    OnWorldConnectionClosed(0);
    s_Sent.clear();
    Tick(1000);
    EXPECT_TRUE(SentOf(0x11).empty()) << "a hero gone from the world was struck";
}

TEST_F(DevServerFight, ABlowAtWhatTheHeroDoesNotSeeIsRefusedAndLogged) {
    struct Case {
        uint16_t key;
        const char* logged;
    };
    for (const Case& c : {Case{kFar, "0203, which it does not see: refused"},
                          Case{0x7000, "7000, which it does not see: refused"},
                          Case{kNpc, "0204, not a monster: refused"}}) {
        s_Sent.clear();
        Attack(c.key);
        EXPECT_TRUE(SentOf(0x11).empty()) << c.logged;
        EXPECT_TRUE(SentOf(0x16).empty()) << c.logged;
        EXPECT_NE(Log().find(c.logged), std::string::npos) << c.logged;
    }
}

TEST_F(DevServerFight, SkillsCostManaAndManaComesBack) {
    const int full = DevMaxMana(1);
    int casts = 0;
    while ((casts + 1) * DEV_SKILL_MANA <= full) {
        Magic(1, kBiter);
        ++casts;
    }
    const auto paid = SentOf(0x27);
    ASSERT_EQ(paid.size(), static_cast<size_t>(casts));
    EXPECT_EQ(paid.back()[4] << 8 | paid.back()[5], full - casts * DEV_SKILL_MANA);
    EXPECT_EQ(SentOf(0x11).size(), static_cast<size_t>(casts)) << "each paid skill strikes";
    s_Sent.clear();
    Magic(1, kBiter);
    EXPECT_TRUE(SentOf(0x27).empty());
    EXPECT_TRUE(SentOf(0x11).empty());
    EXPECT_NE(Log().find("too little mana"), std::string::npos);
    Tick(DEV_REGEN_MS);
    const auto back = SentOf(0x27);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back()[4] << 8 | back.back()[5], full - casts * DEV_SKILL_MANA + DevRegenStep(full));
}

// The dev server's log tells what a skill struck, with the damage (capped by the life left); a plain
// blow and a refused skill log no hit.
TEST_F(DevServerFight, ASkillHitIsLoggedWithTheMonsterItStruck) {
    Attack(kSmall);
    Magic(1, kWeak);
    Magic(1, kWeak);  // dead by now: refused
    const std::string log = Log();
    const std::string hit = "fight: skill 1 of slot 0 hits monster 0200 for 1\n";
    const size_t at = log.find(hit);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(hit, at + 1), std::string::npos) << "the dead monster was hit again";
    EXPECT_EQ(log.find("hits monster 0201"), std::string::npos) << "a plain blow was logged as a skill hit";
    EXPECT_NE(log.find("0200, already dead: refused"), std::string::npos);
}

// A restart is a new run: its regeneration clock and its keys begin again, whatever time the run
// before it stood at.
TEST_F(DevServerFight, ARestartStartsTheRunsClockAndKeysAgain) {
    const uint16_t firstKey = m_Key;
    Tick(DEV_REGEN_MS);  // the run before stands at one regeneration step
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(m_Key, firstKey);
    SetDevMonsterStrikes(false);  // the hero lives to see its mana back
    Magic(1, kBiter);
    ASSERT_EQ(SentOf(0x27).size(), 1u) << "the skill is paid";
    s_Sent.clear();
    Tick(DEV_REGEN_MS);
    EXPECT_FALSE(SentOf(0x27).empty()) << "mana comes back one step after the restart";
}

// Every ground item sent to slot 0 as {index, x, y, type, level, zen}.
std::vector<std::vector<int>> GroundArrivals() {
    std::vector<std::vector<int>> out;
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes[0] != 0xC2 || f.bytes[3] != 0x20) continue;
        for (size_t at = 5; at + 16 <= f.bytes.size(); at += 16) {
            const uint8_t* item = &f.bytes[at + 4];
            const int type = GetItemTypeFromBytes(item);
            const bool zen = type == 14 * 512 + 15;
            EXPECT_FALSE(f.bytes[at] & 0x80) << "an item already lying is told as falling";
            out.push_back({f.bytes[at] << 8 | f.bytes[at + 1], f.bytes[at + 2], f.bytes[at + 3], type,
                           zen ? 0 : item[1] >> 3 & 15, zen ? item[1] << 16 | item[2] << 8 | item[4] : 0});
        }
    }
    return out;
}

// The arrivals of the restart beyond the drop table's, without their indexes.
std::vector<std::vector<int>> StoredArrivals() {
    std::vector<std::vector<int>> out;
    for (const std::vector<int>& a : GroundArrivals())
        if (a[0] > kBlades) out.push_back(std::vector<int>(a.begin() + 1, a.end()));
    return out;
}

// A dropped draught and a monster's blade and heap are stored before anyone sees them and lie where they
// were after a restart; a picked-up one stays picked up, and one whose minute ran out is gone for good.
TEST_F(DevServerFight, WhatLiesOnTheGroundOutlastsARestartAndGoesOnlyOnce) {
    constexpr int kDraught = 14 * 512 + 3;
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kDraught, 0, 3}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Drop(126, 126, 12);
    Attack(kDropper);
    Attack(kWeak);
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC2 && f.bytes[3] == 0x20) { EXPECT_GE(f.ground, 1u) << "shown before the store held it"; }
    EXPECT_EQ(LoadDevGround().size(), 3u);
    EXPECT_TRUE(LoadDevItems("Fighter").empty());
    const std::vector<int> draught = {126, 126, kDraught, 0, 0}, blade = {124, 124, kBlade, 5, 0},
                           heap = {126, 125, 14 * 512 + 15, 0, 10};
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(StoredArrivals(), (std::vector<std::vector<int>>{draught, blade, heap}));
    // The draught and the heap are picked up; the store gives them to the hero in the same step.
    for (const std::vector<int>& a : GroundArrivals())
        if (a[3] == kDraught || a[5]) PickUp(static_cast<uint16_t>(a[0]));
    EXPECT_EQ(LoadDevGround().size(), 1u);
    ASSERT_EQ(LoadDevItems("Fighter").size(), 1u);
    EXPECT_EQ(LoadDevItems("Fighter")[0].durability, 3) << "the draught's count";
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(StoredArrivals(), (std::vector<std::vector<int>>{blade}));
    DevProgress stored;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &stored));
    EXPECT_EQ(stored.zen, 10u);
    // Its minute begins with the first tick after the start; the monsters keep still meanwhile.
    SetDevMonsterStrikes(false);
    Tick(5000);
    Tick(5000 + 59999);
    EXPECT_EQ(LoadDevGround().size(), 1u);
    s_Sent.clear();
    Tick(5000 + 60000);
    EXPECT_EQ(GroundItemsGone().size(), 1u);
    EXPECT_TRUE(LoadDevGround().empty());
    SetDevMonsterStrikes(true);
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(StoredArrivals().empty());
}
}  // namespace
