// The dev server's items that change the hero or another item: a stone of fortune raising a bag item's
// level, a fruit moving statistic points, and the hero's life and shield told again after a statistic
// changed; each change stored before its answer, refusals changing nothing.
#include "devserver_hero.h"

#include "devserver/login.h"
#include "devserver/store/store_sql.h"
#include "devserver/session.h"
#include "devserver/world/hero_items.h"
#include "devserver/world/server_moves.h"
#include "devserver/events/tournament.h"
#include "devserver/items/shop_requests.h"

namespace {

using namespace devserver_hero;

constexpr int kDraught = 14 * 512 + 3;
constexpr uint8_t kBladeAt = 12, kStoneAt = 16, kFruitAt = 17;  // bag cells 0 (two wide), 4 and 5

class GrowthBandItems : public DevServerHero {
protected:
    // The bag holds a blade of the level at its first cell and, when asked, a stone and a fruit of the
    // kind; the hero enters again on it.
    void Carry(int bladeLevel, int fruitKind = -1, int bladeType = kBlade) {
        ASSERT_TRUE(InsertDevItem("Fighter", {kBladeAt, bladeType, bladeLevel, 20}));
        ASSERT_TRUE(InsertDevItem("Fighter", {kStoneAt, DEV_FORTUNE_STONE, 0, 1}));
        if (fruitKind >= 0) { ASSERT_TRUE(InsertDevItem("Fighter", {kFruitAt, DEV_FRUIT, fruitKind, 1})); }
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
    }
    // The hero's statistics and points, stored and held by the world, which stores its own at a log-out.
    static void Keep(const DevProgress& p) {
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        SetDevPlayerStatistics(0, p);
    }
    static void EmptyBag() {
        for (const DevStoredItem& i : LoadDevItems("Fighter")) ASSERT_TRUE(DeleteDevItem("Fighter", i.place));
    }
    static void UseOn(uint8_t where, uint8_t target, uint8_t option) {
        const uint8_t fields[3] = {where, target, option};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnUseItem(0, r));
    }
    static const DevStoredItem* Stored(const std::vector<DevStoredItem>& items, int place) {
        for (const DevStoredItem& i : items)
            if (i.place == place) return &i;
        return nullptr;
    }
};

TEST_F(GrowthBandItems, StoneRaisesTheBagItemItIsHeldOntoStoredBeforeTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(Carry(2));
    ASSERT_NO_FATAL_FAILURE(UseOn(kStoneAt, kBladeAt, 0));
    ASSERT_EQ(SentOf(0xF3, 0x14).size(), 1u);
    const SentFrame* changed = nullptr;
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0xF3 && f.bytes[3] == 0x14) changed = &f;
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->bytes[4], kBladeAt);
    EXPECT_EQ(changed->bytes[5], kBlade & 0xFF);
    EXPECT_EQ((changed->bytes[6] >> 3) & 15, 3);
    // When the changed item went out the store held it raised and the stone gone.
    ASSERT_NE(Stored(changed->items, kBladeAt), nullptr);
    EXPECT_EQ(Stored(changed->items, kBladeAt)->level, 3);
    EXPECT_EQ(Stored(changed->items, kStoneAt), nullptr);
    const auto gone = SentOf(0x28);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0][3], kStoneAt);
    EXPECT_TRUE(SentOf(0x26).empty());
}

TEST_F(GrowthBandItems, StoneRefusalsAnswerAndKeepBothItems) {
    struct Case {
        const char* what;
        int bladeLevel, bladeType;
        uint8_t target;
    } const cases[] = {
        {"an item at the stone's highest level", DEV_FORTUNE_LEVEL_CAP, kBlade, kBladeAt},
        {"not a weapon or armour", 0, kDraught, kBladeAt},
        {"an empty bag cell", 0, kBlade, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(EmptyBag());
        ASSERT_NO_FATAL_FAILURE(Carry(c.bladeLevel, -1, c.bladeType));
        const auto before = LoadDevItems("Fighter");
        ASSERT_NO_FATAL_FAILURE(UseOn(kStoneAt, c.target, 0));
        EXPECT_TRUE(SentOf(0xF3, 0x14).empty());
        const auto refused = SentOf(0x26);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0][3], 0xFD);
        // The stone the client holds on its cursor goes back.
        const auto back = SentOf(0x24);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0][3], 0xFF);
        const auto after = LoadDevItems("Fighter");
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(Stored(after, kBladeAt)->level, c.bladeLevel);
        EXPECT_NE(Stored(after, kStoneAt), nullptr);
    }
}

// An item the server does not use is refused; held onto another item, it also goes back from the
// client's cursor, where it waits for the answer.
TEST_F(GrowthBandItems, AnUnusableItemIsRefusedAndHeldOntoAnItemGoesBack) {
    constexpr int kHarmonyJewel = 14 * 512 + 42;
    ASSERT_NO_FATAL_FAILURE(Carry(0));
    ASSERT_TRUE(InsertDevItem("Fighter", {kFruitAt, kHarmonyJewel, 0, 1}));
    const auto before = LoadDevItems("Fighter");
    for (uint8_t target : {kBladeAt, uint8_t{0}}) {
        SCOPED_TRACE(int(target));
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(UseOn(kFruitAt, target, 0));
        const auto refused = SentOf(0x26);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0][3], 0xFD);
        const auto back = SentOf(0x24);
        ASSERT_EQ(back.size(), target ? 1u : 0u);
        if (target) EXPECT_EQ(back[0][3], 0xFF);
        EXPECT_EQ(LoadDevItems("Fighter").size(), before.size());
    }
}

TEST_F(GrowthBandItems, FruitMovesItsStatisticsPointsOrRefusesChangingNothing) {
    const DevProgress start = DevStartProgress(DevPlayerBaseClass(0));
    struct Case {
        const char* what;
        int kind;
        uint8_t option;
        uint32_t energy;  // the energy the hero has before
        uint8_t result;
        int energyChange, strengthChange, pointsChange;
    } const cases[] = {
        {"strength added", 3, 0, start.energy, 0, 0, DEV_FRUIT_POINTS, 0},
        {"energy added", 0, 0, start.energy, 0, DEV_FRUIT_POINTS, 0, 0},
        {"energy taken back into points", 0, 1, start.energy + DEV_FRUIT_POINTS, 3, -DEV_FRUIT_POINTS, 0, DEV_FRUIT_POINTS},
        {"energy at the class's start", 0, 1, start.energy + DEV_FRUIT_POINTS - 1, 0x26, 0, 0, 0},
        {"command, of a class without it", 4, 0, start.energy, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.energy = c.energy;
        p.points = 0;
        ASSERT_NO_FATAL_FAILURE(Keep(p));
        ASSERT_NO_FATAL_FAILURE(EmptyBag());
        ASSERT_NO_FATAL_FAILURE(Carry(0, c.kind));
        ASSERT_NO_FATAL_FAILURE(UseOn(kFruitAt, 0, c.option));
        const auto results = SentOf(0x2C);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0][3], c.result);
        EXPECT_EQ(results[0][6], c.kind);
        const bool done = c.result == 0 || c.result == 3;
        EXPECT_EQ(results[0][4] | results[0][5] << 8, done ? DEV_FRUIT_POINTS : 0);
        const DevProgress stored = StoredAtFirst(0x2C);
        EXPECT_EQ(static_cast<int>(stored.energy) - static_cast<int>(c.energy), c.energyChange);
        EXPECT_EQ(static_cast<int>(stored.strength) - static_cast<int>(p.strength), c.strengthChange);
        EXPECT_EQ(static_cast<int>(stored.points), c.pointsChange);
        EXPECT_EQ(Stored(LoadDevItems("Fighter"), kFruitAt) == nullptr, done);
        // A done change tells the fruit gone and the hero's life and shield again; a refusal neither.
        EXPECT_EQ(SentOf(0x28).size(), done ? 1u : 0u);
        EXPECT_EQ(SentOf(0xF3, 0x07).size(), done ? 1u : 0u);
    }
}

// The class with command eats the fruit of command as any other: added, taken back, not below its start.
TEST_F(GrowthBandItems, FruitOfCommandMovesTheCommandOfTheClassWithIt) {
    ASSERT_TRUE(devstore::Exec("UPDATE characters SET class = 4 << 5 WHERE name = 'Fighter'"));
    const uint32_t start = DevStartProgress(DEV_COMMAND_CLASS).command;
    ASSERT_GT(start, 0u);
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    p.command = start;
    p.points = 0;
    ASSERT_NO_FATAL_FAILURE(Keep(p));
    struct Case {
        uint8_t option, result;
        uint32_t command, points;  // stored after
    } const cases[] = {
        {0, 0, start + DEV_FRUIT_POINTS, 0},
        {1, 3, start, DEV_FRUIT_POINTS},
        {1, 0x26, start, DEV_FRUIT_POINTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        ASSERT_NO_FATAL_FAILURE(EmptyBag());
        ASSERT_NO_FATAL_FAILURE(Carry(0, 4));
        ASSERT_NO_FATAL_FAILURE(UseOn(kFruitAt, 0, c.option));
        const auto results = SentOf(0x2C);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0][3], c.result);
        EXPECT_EQ(results[0][6], 4);
        const DevProgress stored = StoredAtFirst(0x2C);
        EXPECT_EQ(stored.command, c.command);
        EXPECT_EQ(stored.points, c.points);
    }
}

TEST_F(GrowthBandItems, SpentPointTellsLifeAndShieldAfterItsAnswer) {
    DevProgress p;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
    p.points = 1;
    ASSERT_NO_FATAL_FAILURE(Keep(p));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    DevPlayerState state{};
    ASSERT_TRUE(DevPlayerStateOf(0, &state));
    s_Sent.clear();
    const uint8_t strength = 0;
    PacketReader r(&strength, 1);
    ASSERT_TRUE(OnAddPoint(0, r));
    ASSERT_EQ(s_Sent.size(), 2u);
    EXPECT_EQ(s_Sent[0].bytes[3], 0x06);
    const std::vector<uint8_t>& refresh = s_Sent[1].bytes;
    ASSERT_EQ(refresh[3], 0x07);
    EXPECT_EQ(Dword(refresh, 8), state.life);
    EXPECT_GT(Dword(refresh, 8), 0u);
}

// What the character window shows of the hero comes at the entry, after its statistics, and again with
// each level gained: life and mana with their maxima, and the blows' ranges the server strikes with.
TEST_F(GrowthBandItems, CharacterInfoFollowsTheEntryAndEachLevel) {
    const auto expectInfo = [](const std::vector<uint8_t>& f, int level) {
        ASSERT_EQ(f.size(), 172u);
        EXPECT_EQ(Dword(f, 8), static_cast<uint32_t>(DevMaxLife(level)));
        EXPECT_EQ(Dword(f, 16), static_cast<uint32_t>(DevMaxMana(level)));
        EXPECT_EQ(Dword(f, 36 + 4 * 5), static_cast<uint32_t>(DevHeroMinDamage(level, false)));
        EXPECT_EQ(Dword(f, 36 + 4 * 6), static_cast<uint32_t>(DevHeroMaxDamage(level, false)));
        EXPECT_EQ(Dword(f, 36 + 4 * 8), static_cast<uint32_t>(DevHeroMaxDamage(level, true)));
    };
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    size_t stats = s_Sent.size(), info = s_Sent.size();
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        if (s_Sent[i].bytes[2] != 0xF3) continue;
        if (s_Sent[i].bytes[3] == 0xE0 && stats == s_Sent.size()) stats = i;
        if (s_Sent[i].bytes[3] == 0xE1 && info == s_Sent.size()) info = i;
    }
    ASSERT_LT(info, s_Sent.size());
    EXPECT_GT(info, stats);
    expectInfo(s_Sent[info].bytes, 1);
    s_Sent.clear();
    Attack(kWeak);
    EXPECT_TRUE(SentOf(0xF3, 0xE1).empty()) << "no level yet";
    Attack(kSmall);
    ASSERT_EQ(SentOf(0xF3, 0x05).size(), 1u);
    ASSERT_EQ(SentOf(0xF3, 0xE1).size(), 1u);
    expectInfo(SentOf(0xF3, 0xE1)[0], 2);
}

}  // namespace

namespace {

using namespace devserver_hero;

constexpr uint16_t kFirstPort = 55901, kFarPort = 55902, kThirdPort = 55903;  // servers of codes 0, 1 and 20
constexpr uint16_t kFarArrival = 39;  // the arrival gate in the far world

// The frames sent to a slot.
std::vector<std::vector<uint8_t>> SentTo(int slot) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : s_Sent)
        if (f.slot == slot) out.push_back(f.bytes);
    return out;
}

class GrowthBandServerMoves : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        CopyRunWorlds({DEV_FAR_WORLD});
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetupDevGameServers(kFirstPort);
        InitDevSession("127.0.0.2", kVersion);
        NoteDevGamePort(0, kFirstPort);
        s_Sent.clear();
    }
    void TearDown() override {
        for (int slot : {1, 2}) {
            OnWorldConnectionClosed(slot);
            OnDevConnectionClosed(slot);
        }
        DevServerHero::TearDown();
    }
    // The move's B1 00 to slot 0 after the hero went to the far world's arrival gate.
    std::vector<uint8_t> MoveFar() {
        EXPECT_TRUE(SendDevPlayerToGate(0, kFarArrival));
        const auto moves = SentOf(0xB1, 0x00);
        EXPECT_EQ(moves.size(), 1u);
        return moves.empty() ? std::vector<uint8_t>(40) : moves[0];
    }
    // C1 B1 01 on a new connection of the slot that came in on the port, with the words of the move.
    static void JoinMoved(int slot, uint16_t port, const std::vector<uint8_t>& move, const char* account = "fighter") {
        OnWorldConnectionOpened(slot);
        NoteDevGamePort(slot, port);
        uint8_t fields[12 + 12 + 16 + 4 + 5 + 16] = {};
        std::memcpy(fields, account, std::strlen(account));
        Xor3ByteKey(fields, 12);
        std::memcpy(fields + 12, "Fighter", 7);
        std::memcpy(fields + 24, move.data() + 24, 16);
        std::memcpy(fields + 44, kVersion, 5);
        std::memcpy(fields + 49, kSerial, 16);
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnJoinMapServer(slot, r));
    }
};

// Gone to the far world, the hero is stored there before the move names the far server with a ticket;
// its join there on a new connection is taken once and enters it in the far world.
TEST_F(GrowthBandServerMoves, TheFarWorldMovesTheHeroToItsServerWhichTakesTheTicketOnce) {
    const std::vector<uint8_t> move = MoveFar();
    ASSERT_EQ(move.size(), 40u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(move.data() + 4)), "127.0.0.2");
    EXPECT_EQ(move[20] | move[21] << 8, kFarPort);
    EXPECT_EQ(StoredAtFirst(0xB1, 0x00).world, DEV_FAR_WORLD) << "the move went out before the place was stored";
    EXPECT_TRUE(SentOf(0x1C).empty());
    EXPECT_FALSE(DevPlayerInWorld(0));

    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(JoinMoved(1, kFarPort, move));
    const auto sent = SentTo(1);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xC1, 5, 0xB1, 0x01, 1}));
    EXPECT_EQ(sent[1][2], 0xF3);
    EXPECT_EQ(sent[1][3], 0x03);
    EXPECT_EQ(sent[1][6], DEV_FAR_WORLD);
    EXPECT_EQ(DevPlayerName(1), "Fighter");
    EXPECT_EQ(DevConnectionAccount(1), "fighter");

    // On the far server the far world is its own: a gate there is an ordinary one.
    s_Sent.clear();
    ASSERT_TRUE(SendDevPlayerToGate(1, kFarArrival));
    EXPECT_TRUE(SentOf(0xB1, 0x00).empty());
    ASSERT_FALSE(SentTo(1).empty());
    EXPECT_EQ(SentTo(1)[0][2], 0x1C);

    // The ticket was used up: the same words again enter nobody.
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(JoinMoved(2, kFarPort, move));
    EXPECT_TRUE(SentTo(2).empty());
    EXPECT_FALSE(DevPlayerInWorld(2));
}

// The connection told to move stays logged in: whether it chooses the hero again before the ticket's join
// or after, the hero ends up in the world on the ticket's connection alone, and the one it left is ended.
TEST_F(GrowthBandServerMoves, TheHeroIsInTheWorldOnOneConnectionWhateverTheOldOneDoes) {
    for (const bool rejoinFirst : {true, false}) {
        SCOPED_TRACE(rejoinFirst ? "chosen again before the ticket's join" : "chosen again after it");
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        NoteDevGamePort(0, kFirstPort);
        s_Sent.clear();
        const std::vector<uint8_t> move = MoveFar();
        char name[10] = {'F', 'i', 'g', 'h', 't', 'e', 'r'};
        const auto chooseAgain = [&] {
            PacketReader join(reinterpret_cast<const uint8_t*>(name), sizeof(name));
            ASSERT_TRUE(OnJoinWorld(0, join));
        };
        if (rejoinFirst) ASSERT_NO_FATAL_FAILURE(chooseAgain());
        ASSERT_NO_FATAL_FAILURE(JoinMoved(1, kFarPort, move));
        if (!rejoinFirst) ASSERT_NO_FATAL_FAILURE(chooseAgain());
        std::vector<int> holders;
        for (int slot = 0; slot < 3; ++slot)
            if (DevPlayerInWorld(slot) && DevPlayerName(slot) == "Fighter") holders.push_back(slot);
        EXPECT_EQ(holders, std::vector<int>{1});
        EXPECT_TRUE(DevConnectionAccount(0).empty());
        OnWorldConnectionClosed(1);
        OnDevConnectionClosed(1);
    }
}

TEST_F(GrowthBandServerMoves, JoinsWithoutTheirTicketEnterNobody) {
    const std::vector<uint8_t> move = MoveFar();
    std::vector<uint8_t> wrongWords = move;
    wrongWords[24] ^= 1;
    struct Case {
        const char* what;
        uint16_t port;
        std::vector<uint8_t> move;
        const char* account;
    } const cases[] = {
        {"other words", kFarPort, wrongWords, "fighter"},
        {"another server's port", kThirdPort, move, "fighter"},
        {"another account", kFarPort, move, "archer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(JoinMoved(1, c.port, c.move, c.account));
        EXPECT_TRUE(SentTo(1).empty());
        EXPECT_FALSE(DevPlayerInWorld(1));
        EXPECT_TRUE(DevConnectionAccount(1).empty());
        OnWorldConnectionClosed(1);
        OnDevConnectionClosed(1);
    }
    // The ticket still stands for the right join.
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(JoinMoved(1, kFarPort, move));
    EXPECT_TRUE(DevPlayerInWorld(1));
}

}  // namespace

namespace {

using namespace devserver_hero;

constexpr uint16_t kMaster = 0x0208;  // the tournament master, appended after the fixture's rows

class GrowthBandTournament : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        const std::string data = m_Folder.Path() + "/Data";
        CopyRunWorlds({DEV_TOURNAMENT_WORLD});
        std::ofstream(data + "/Server/spawns.txt", std::ios::app) << "0\t" << DEV_TOURNAMENT_MASTER << "\t124\t126\t1\t0\t0\n";
        // The hero's level, stored while it is out of the world, which stores its own as it leaves.
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.level = HeroLevel();
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(Restart());
        s_Sent.clear();
    }
    virtual int HeroLevel() const { return DEV_TOURNAMENT_LEVEL; }
    static void Talk() {
        const uint8_t key[2] = {kMaster >> 8, kMaster & 0xFF};
        PacketReader talk(key, sizeof(key));
        ASSERT_TRUE(OnTalk(0, talk));
    }
    static void Answer(uint8_t yes) {
        PacketReader r(&yes, 1);
        ASSERT_TRUE(OnTournamentEntry(0, r));
    }
};

// The master asks; its yes takes the hero, stored first, to the tournament's world and ends the talk.
// A yes away from the master, or a no, moves nobody.
TEST_F(GrowthBandTournament, TheMastersQuestionAndItsYesTakeTheHeroToTheTournament) {
    ASSERT_NO_FATAL_FAILURE(Answer(1));
    EXPECT_TRUE(s_Sent.empty()) << "a yes without the master's question";
    ASSERT_NO_FATAL_FAILURE(Talk());
    EXPECT_TRUE(SentOf(0xF3, 0xE4).empty());
    ASSERT_EQ(SentOf(0xF3, 0x77).size(), 1u);
    EXPECT_EQ(SentOf(0xF3, 0x77)[0], (std::vector<uint8_t>{0xC1, 4, 0xF3, 0x77}));
    ASSERT_NO_FATAL_FAILURE(Answer(0));
    EXPECT_TRUE(SentOf(0x1C).empty()) << "a no";
    ASSERT_NO_FATAL_FAILURE(Answer(1));
    ASSERT_EQ(SentOf(0x1C).size(), 1u);
    EXPECT_EQ(SentOf(0x1C)[0][6], DEV_TOURNAMENT_WORLD);
    EXPECT_EQ(StoredAtFirst(0x1C).world, DEV_TOURNAMENT_WORLD) << "the move was stored after its answer";
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Answer(1));
    EXPECT_TRUE(SentOf(0x1C).empty()) << "a second yes after the talk ended";
}

class GrowthBandTournamentLow : public GrowthBandTournament {
protected:
    int HeroLevel() const override { return DEV_TOURNAMENT_LEVEL - 1; }
};

// Below the tournament's level the master's answer is the server's text in a box, and no yes counts.
TEST_F(GrowthBandTournamentLow, AHeroBelowItsLevelIsToldSoInABoxAndNotTaken) {
    ASSERT_NO_FATAL_FAILURE(Talk());
    EXPECT_TRUE(SentOf(0xF3, 0x77).empty());
    const auto boxes = SentOf(0xF3, 0xE4);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].size(), 96u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(boxes[0].data() + 6)), DEV_TOURNAMENT_TOO_LOW);
    ASSERT_NO_FATAL_FAILURE(Answer(1));
    EXPECT_TRUE(SentOf(0x1C).empty());
}

}  // namespace
