// The dev server's Durizi Ridazi temple: its entry, its match of two sides, the event skills' answers
// and the result board.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/devserver_two_heroes.h"

#include "devserver/events/cursed_temple.h"
#include "devserver/events/event_times.h"
#include "devserver/world/moves.h"
#include "devserver/world/world.h"

namespace {

constexpr int kTempleWorld = 45;
constexpr uint32_t kOpenMs = 60000, kRunMs = 120000, kResultMs = 15000;
constexpr uint32_t kReward = 8000;

class TempleBand : public DevServerTwoHeroes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        namespace fs = std::filesystem;
        const std::string run = std::string(VASK_BINARY_DIR) + "/run/Data";
        const std::string data = m_Folder.Path() + "/Data";
        fs::create_directories(data + "/World47");
        fs::copy_file(run + "/World47/EncTerrain47.att", data + "/World47/EncTerrain47.att");
        fs::copy_file(run + "/Gate.bmd", data + "/Gate.bmd");
        InitDevMoves(m_Folder.Path());
        // The sample's arrival gate of temple 1 and the town's gate 4 home.
        Write(data + "/Server/cursed_temples.txt", "dusk\t21\t1\t233\t160\t4\t10\t60\t120\t15\t3\t8000\n");
        InitDevCursedTemples(m_Folder.Path());
        Tick(0);
    }
    void TearDown() override {
        Write(m_Folder.Path() + "/Data/Server/cursed_temples.txt", "");
        InitDevCursedTemples(m_Folder.Path());
        DevServerTwoHeroes::TearDown();
    }
    static void Tick(uint32_t ms) { TickDevCursedTemples(ms, 0); }
    // Both heroes raised to the first temple's band, each with a ticket of it in bag cell 1.
    void RaiseBoth() {
        // Stored while nobody is in: a leaving player stores its own level.
        OnWorldConnectionClosed(1);
        OnDevConnectionClosed(1);
        OnWorldConnectionClosed(0);
        for (const char* name : {"Fighter", "Trader"}) {
            DevProgress p;
            ASSERT_TRUE(LoadDevCharacterProgress(name, &p));
            p.level = 230;
            ASSERT_TRUE(SaveDevCharacterProgress(name, p));
            ASSERT_TRUE(InsertDevItem(name, {13, DEV_TEMPLE_TICKET, 1, 1}));
        }
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        ASSERT_NO_FATAL_FAILURE(JoinOther());
        s_Sent.clear();
    }
    // Both in the open temple and the match started: Fighter allied, Trader illusion.
    void BothPlaying() {
        ASSERT_NO_FATAL_FAILURE(RaiseBoth());
        ASSERT_TRUE(RunDevCursedTempleCommand("dusk start"));
        On(0, OnCursedTempleEntry, {1, 13});
        On(1, OnCursedTempleEntry, {1, 13});
        Tick(kOpenMs);
        ASSERT_TRUE(DevCursedTempleRunning("dusk"));
    }
    // The BF frames of the sub-code sent to the slot.
    static std::vector<std::vector<uint8_t>> Bf(int slot, uint8_t subCode) {
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t>& f : To(slot, 0xBF))
            if (f[3] == subCode) out.push_back(f);
        return out;
    }
    // The (skill, character key) of each effect's end (BF 07) sent to the slot.
    static std::vector<std::pair<int, int>> EffectEnds(int slot) {
        std::vector<std::pair<int, int>> out;
        for (const std::vector<uint8_t>& f : Bf(slot, 0x07)) {
            EXPECT_EQ(f.size(), 8u);
            if (f.size() == 8) out.push_back({f[4] << 8 | f[5], f[6] | f[7] << 8});
        }
        return out;
    }
    static int World(int slot) {
        DevPlayerState s{};
        return DevPlayerStateOf(slot, &s) ? s.world : -1;
    }
    static void Cast(int slot, uint16_t skill, uint16_t target) {
        On(slot, OnCursedTempleSkill,
           {static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill), static_cast<uint8_t>(target >> 8),
            static_cast<uint8_t>(target), 3});
    }
};

// Each refusal has its code and takes nothing; the ticket of the hero's temple lets it in, used up, onto
// the temple's world, waiting for the match.
TEST_F(TempleBand, EntryIsRefusedWithTheClientsCodesUntilAHeroOfTheBandBringsItsTicket) {
    const auto entry = [&](int slot, uint8_t temple, uint8_t place) {
        s_Sent.clear();
        On(slot, OnCursedTempleEntry, {temple, place});
        const auto answers = Bf(slot, 0x00);
        return answers.size() == 1 ? answers[0][4] : -1;
    };
    EXPECT_EQ(entry(0, 1, 12), DEV_TEMPLE_NOT_OPEN);
    ASSERT_TRUE(RunDevCursedTempleCommand("dusk start"));
    EXPECT_EQ(entry(0, 1, 12), DEV_TEMPLE_NO_TICKET) << "level 1 is not of the band";
    ASSERT_NO_FATAL_FAILURE(RaiseBoth());
    EXPECT_EQ(entry(0, 2, 13), DEV_TEMPLE_NOT_OPEN) << "no second temple";
    EXPECT_EQ(entry(0, 1, 12), DEV_TEMPLE_NO_TICKET) << "the blade is no ticket";
    EXPECT_EQ(World(0), 0);
    EXPECT_EQ(Carried("Fighter").size(), 2u);
    EXPECT_EQ(entry(0, 1, 13), DEV_TEMPLE_ENTERED);
    EXPECT_EQ(World(0), kTempleWorld);
    for (const auto& item : Carried("Fighter")) EXPECT_NE(item[1], DEV_TEMPLE_TICKET);
    const auto waiting = Bf(0, 0x09);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0][4], 1);
    EXPECT_EQ(waiting[0][5], 0);
}

// A hero in the round is refused a second entry, on either side, and keeps the second ticket; its
// connection gone and back, it is refused all the same.
TEST_F(TempleBand, AHeroEntersTheRoundOnce) {
    ASSERT_NO_FATAL_FAILURE(RaiseBoth());
    ASSERT_TRUE(InsertDevItem("Fighter", {14, DEV_TEMPLE_TICKET, 1, 1}));
    ASSERT_TRUE(InsertDevItem("Fighter", {15, DEV_TEMPLE_TICKET, 1, 1}));
    ASSERT_TRUE(RunDevCursedTempleCommand("dusk start"));
    std::vector<int> answers;
    const auto enter = [&](uint8_t place) {
        s_Sent.clear();
        On(0, OnCursedTempleEntry, {1, place});
        for (const auto& f : Bf(0, 0x00)) answers.push_back(f[4]);
    };
    enter(13);
    enter(14);
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    enter(15);
    EXPECT_EQ(answers, (std::vector<int>{DEV_TEMPLE_ENTERED, DEV_TEMPLE_NOT_OPEN, DEV_TEMPLE_NOT_OPEN}));
    int tickets = 0;
    for (const auto& item : Carried("Fighter")) tickets += item[1] == DEV_TEMPLE_TICKET;
    EXPECT_EQ(tickets, 2);
}

// The temple opens at the minute of its timetable's start time, not before.
TEST_F(TempleBand, TheTimetableOpensTheTempleAtItsStartTime) {
    Write(m_Folder.Path() + "/Data/Server/event_times.txt", "21\t-1\t3\t0\t2358\n");
    InitDevEventTimes(m_Folder.Path());
    std::tm at{};
    at.tm_year = 126, at.tm_mon = 0, at.tm_mday = 5, at.tm_hour = 2, at.tm_min = 59, at.tm_isdst = -1;
    const std::time_t minuteBefore = std::mktime(&at);
    const auto freeInFirst = [] {
        s_Sent.clear();
        TalkToDevCursedTempleNpc(0);
        const auto places = Bf(0, 0x03);
        return places.size() == 1 ? places[0][4] : -1;
    };
    TickDevCursedTemples(1000, minuteBefore);
    EXPECT_EQ(freeInFirst(), 0);
    TickDevCursedTemples(2000, minuteBefore + 60);
    EXPECT_EQ(freeInFirst(), 10);
    Write(m_Folder.Path() + "/Data/Server/event_times.txt", "");
    InitDevEventTimes(m_Folder.Path());
}

// The herald's talk opens the entry window with the free places of the hero's temple, and tells those of
// all six.
TEST_F(TempleBand, TheHeraldsTalkOpensTheEntryWindowWithTheFreePlaces) {
    ASSERT_NO_FATAL_FAILURE(RaiseBoth());
    ASSERT_TRUE(RunDevCursedTempleCommand("dusk start"));
    On(1, OnCursedTempleEntry, {1, 13});
    TalkToDevCursedTempleNpc(0);
    const auto talk = To(0, 0x30);
    ASSERT_EQ(talk.size(), 1u);
    EXPECT_EQ(talk[0][3], 20);
    EXPECT_EQ(talk[0][5], 9);
    const auto places = Bf(0, 0x03);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(places[0].begin() + 4, places[0].end()), std::vector<uint8_t>({9, 0, 0, 0, 0, 0}));
}

// The match: the start state and points, kills scoring for the killer's side, the winners paid before the
// board is sent, and the board's closing sending its player home.
TEST_F(TempleBand, TheMatchScoresKillsPaysTheWinnersBeforeTheBoardAndSendsThemHome) {
    ASSERT_NO_FATAL_FAILURE(BothPlaying());
    for (int slot : {0, 1}) {
        const auto state = Bf(slot, 0x09);
        ASSERT_GE(state.size(), 2u);
        EXPECT_EQ(state[state.size() - 2][5], 1) << "the start";
        EXPECT_EQ(state.back()[5], 2) << "the barriers open";
        ASSERT_FALSE(Bf(slot, 0x06).empty());
        EXPECT_EQ(Bf(slot, 0x06).back()[4], 3);
        ASSERT_FALSE(Bf(slot, 0x01).empty());
        EXPECT_EQ(Bf(slot, 0x01).back()[12], slot) << "its own side";
    }
    CountDevCursedTempleKill(0, kTempleWorld);
    CountDevCursedTempleKill(0, kTempleWorld);
    CountDevCursedTempleKill(1, 0);  // out of the temple: no point
    const auto info = Bf(1, 0x01).back();
    EXPECT_EQ(info[10], 2);
    EXPECT_EQ(info[11], 0);
    EXPECT_EQ(Bf(0, 0x06).back()[4], 5);
    Tick(kOpenMs + kRunMs);
    EXPECT_EQ(StoredAtFirst(0xBF, 0x04).zen, 500 + kReward);
    EXPECT_EQ(Zen("Trader"), 100u);
    const auto board = Bf(1, 0x04);
    ASSERT_EQ(board.size(), 1u);
    ASSERT_EQ(board[0].size(), 7u + 2 * 20);
    EXPECT_EQ(board[0][4], 2);
    EXPECT_EQ(board[0][5], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&board[0][7])), "Fighter");
    EXPECT_EQ(board[0][7 + 11], 0);
    EXPECT_EQ(Dword(board[0], 7 + 16), 2u);
    EXPECT_EQ(board[0][27 + 11], 1);
    EXPECT_EQ(Bf(1, 0x09).back()[5], 3);
    On(0, OnCursedTempleBoardClosed, {});
    EXPECT_EQ(World(0), 0);
    EXPECT_EQ(World(1), kTempleWorld) << "the other stays until the result's time is up";
    Tick(kOpenMs + kRunMs + kResultMs);
    EXPECT_EQ(World(1), 0);
}

// The statue gives the holy item to one member of the running match: every member is told its carrier;
// nobody else takes it meanwhile, and it leaves the carrier's bag with the match.
TEST_F(TempleBand, TheStatueGivesTheHolyItemToOneCarrierUntilTheMatchCloses) {
    constexpr int kHolyItem = 14 * 512 + 64;
    const auto carriedBy = [](const std::string& name) {
        int n = 0;
        for (const DevStoredItem& item : LoadDevItems(name)) n += item.type == kHolyItem;
        return n;
    };
    const auto carrierKey = [](int slot) {
        const auto info = Bf(slot, 0x01);
        return info.empty() ? -1 : info.back()[6] | info.back()[7] << 8;
    };
    ASSERT_TRUE(IsDevCursedTempleStatue(380));
    ASSERT_NO_FATAL_FAILURE(RaiseBoth());
    TalkToDevCursedTempleStatue(0);  // before any match
    EXPECT_EQ(carriedBy("Fighter"), 0);
    ASSERT_TRUE(RunDevCursedTempleCommand("dusk start"));
    On(0, OnCursedTempleEntry, {1, 13});
    On(1, OnCursedTempleEntry, {1, 13});
    Tick(kOpenMs);
    ASSERT_TRUE(DevCursedTempleRunning("dusk"));
    EXPECT_EQ(carrierKey(1), 0xFFFF);
    s_Sent.clear();
    TalkToDevCursedTempleStatue(0);
    for (int slot : {0, 1}) EXPECT_EQ(carrierKey(slot), DevPlayerKey(0)) << "slot " << slot;
    EXPECT_EQ(carriedBy("Fighter"), 1);
    TalkToDevCursedTempleStatue(1);
    EXPECT_EQ(carriedBy("Trader"), 0) << "held already";
    EXPECT_EQ(carrierKey(1), DevPlayerKey(0));
    Tick(kOpenMs + kRunMs);
    On(0, OnCursedTempleBoardClosed, {});
    EXPECT_EQ(carriedBy("Fighter"), 0) << "the carrier went home without it";
}

// Every skill request is answered to its caster, refused with 0 where it may not go (so the client may
// cast again, its target gone too); one that goes costs its points and is shown to both.
TEST_F(TempleBand, EverySkillRequestIsAnsweredToItsCasterAndOnlyAllowedOnesCost) {
    ASSERT_NO_FATAL_FAILURE(BothPlaying());
    const uint16_t fighter = DevPlayerKey(0), trader = DevPlayerKey(1);
    const struct {
        uint16_t skill, target;
        uint8_t result;
        int pointsLeft;
    } cases[] = {
        {DEV_TEMPLE_SHIELD, trader, 0, 3},   // a shield is for the own side
        {DEV_TEMPLE_BIND, fighter, 0, 3},    // a bind for the other
        {DEV_TEMPLE_RECALL, fighter, 0, 3},  // nobody holds the relic
        {200, fighter, 0, 3},                // no event skill
        {DEV_TEMPLE_SHIELD, fighter, 1, 2},
        {DEV_TEMPLE_BIND, trader, 1, 0},
        {DEV_TEMPLE_PUSH, trader, 0, 0},     // too few points
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        s_Sent.clear();
        Cast(0, c.skill, c.target);
        const auto answers = Bf(0, 0x02);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0][4], c.result);
        EXPECT_EQ(answers[0][5] << 8 | answers[0][6], c.skill);
        EXPECT_EQ(answers[0][8] | answers[0][9] << 8, fighter);
        EXPECT_EQ(answers[0][10] | answers[0][11] << 8, c.target);
        EXPECT_EQ(Bf(1, 0x02).size(), static_cast<size_t>(c.result));
        EXPECT_EQ(Bf(1, 0x0A).size(), static_cast<size_t>(c.result));
        if (c.result) EXPECT_EQ(Bf(0, 0x06).back()[4], c.pointsLeft);
    }
    // The shield and the bind hold 5 s; then both players are told each one's end, once.
    s_Sent.clear();
    Tick(kOpenMs + 4999);
    EXPECT_TRUE(EffectEnds(0).empty());
    Tick(kOpenMs + 5000);
    Tick(kOpenMs + 9000);
    const std::vector<std::pair<int, int>> ended = {{DEV_TEMPLE_SHIELD, fighter}, {DEV_TEMPLE_BIND, trader}};
    EXPECT_EQ(EffectEnds(0), ended);
    EXPECT_EQ(EffectEnds(1), ended);
    // The target leaves the temple: the caster is still answered.
    CountDevCursedTempleKill(0, kTempleWorld);
    ASSERT_TRUE(SendDevPlayerToGate(1, 4));
    s_Sent.clear();
    Cast(0, DEV_TEMPLE_PUSH, trader);
    const auto answers = Bf(0, 0x02);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][4], 0);
    EXPECT_EQ(answers[0][8] | answers[0][9] << 8, fighter);
}

// Each second of the match every player is told the time left (BF 08, and BF 01 with the same), once a
// second however often the server ticks; the time's running out is the match's end, not a time.
TEST_F(TempleBand, EachSecondOfTheMatchTellsEveryPlayerTheTimeLeft) {
    ASSERT_NO_FATAL_FAILURE(BothPlaying());
    const struct {
        uint32_t ran;
        int told;  // -1: nothing
    } steps[] = {{500, -1}, {1000, 119}, {1999, -1}, {2000, 118}, {30000, 90}, {kRunMs - 1, 1}, {kRunMs, -1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.ran);
        s_Sent.clear();
        Tick(kOpenMs + step.ran);
        for (int slot : {0, 1}) {
            const auto times = Bf(slot, 0x08);
            if (step.told < 0) {
                EXPECT_TRUE(times.empty());
                continue;
            }
            ASSERT_EQ(times.size(), 1u);
            ASSERT_EQ(times[0].size(), 6u);
            EXPECT_EQ(times[0][4] | times[0][5] << 8, step.told);
            const auto info = Bf(slot, 0x01);
            ASSERT_EQ(info.size(), 1u);
            EXPECT_EQ(info[0][4] | info[0][5] << 8, step.told);
        }
    }
    EXPECT_FALSE(DevCursedTempleRunning("dusk"));
}

// A shield still holding when the time runs out is told ended to everyone before the result board.
TEST_F(TempleBand, AnEffectHoldingAtTheMatchsEndIsToldEndedBeforeTheBoard) {
    ASSERT_NO_FATAL_FAILURE(BothPlaying());
    const uint16_t fighter = DevPlayerKey(0);
    Tick(kOpenMs + kRunMs - 1000);
    Cast(0, DEV_TEMPLE_SHIELD, fighter);
    s_Sent.clear();
    Tick(kOpenMs + kRunMs);
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(EffectEnds(slot), (std::vector<std::pair<int, int>>{{DEV_TEMPLE_SHIELD, fighter}}));
        std::vector<uint8_t> order;
        for (const auto& f : To(slot, 0xBF))
            if (f[3] == 0x07 || f[3] == 0x04) order.push_back(f[3]);
        EXPECT_EQ(order, (std::vector<uint8_t>{0x07, 0x04}));
    }
}

}  // namespace
