// The dev server's timed castle over real TCP: the herald's talk, entries refused by the castle's rules,
// a round opened by the timetable, its countdown, a won round paid and its entrant sent home, a round the
// operator stops lost, and a character kept in town when the server dies during a round. The events'
// clock is held and stepped by the operator, so each wait of a round is checked to the millisecond
// without being waited out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "dev_accounts.h"
#include "devserver/events/events.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

namespace {

const std::string kHost = nettest::TestHost(98);
constexpr uint16_t kConnectPort = 44498;
constexpr uint16_t kGamePort = 55938;

using Frame = std::vector<uint8_t>;

constexpr int kHerald = 237;
constexpr uint32_t kReward = 700;

uint32_t Le(const Frame& f, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(f[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

// The wall time the events' clock is held at: the start of the current minute, so that a round's
// minute of steps stays inside the minute its timetable names.
std::time_t MinuteStart() {
    const std::time_t now = std::time(nullptr);
    return now - now % 60;
}

// Two castles of the sample's world 11 for levels 15 to 80, run 30 s, their result shown 1 s, one kill
// winning: castle 1, open 35 s (its entrants are told 5 s after it opens), which its timetable opens
// in the minute `clock` stands in, and castle 2, open 2 s, for the operator. A herald stands beside
// the start.
void WriteCastle(const std::string& dir, std::time_t clock) {
    std::ofstream(dir + "/Data/Server/events.txt")
        << "crimson\t4\t11\t1\t15\t80\t" << kHerald << "\t46\t4\t2\t35\t30\t1\t1\t" << kReward << "\n"
        << "dusk\t5\t11\t2\t15\t80\t" << kHerald + 1 << "\t46\t4\t2\t2\t30\t1\t1\t" << kReward << "\n";
    std::tm local{};
    localtime_r(&clock, &local);
    std::ofstream(dir + "/Data/Server/event_times.txt") << "4\t-1\t" << local.tm_hour << "\t" << local.tm_min << "\t1146\n";
    std::ofstream(dir + "/Data/Server/spawns.txt", std::ios::app) << "0\t" << kHerald << "\t126\t126\t3\t0\t0\n";
}

DevProgress Hero(int level) {
    DevProgress p;
    p.level = level;
    return p;
}

// The sample run folder at dir with the accounts, the first character of each at its level.
void MakeRun(const std::string& dir, const std::vector<std::pair<nettest::DevAccountRow, int>>& heroes) {
    ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(dir));
    std::vector<nettest::DevAccountRow> accounts;
    for (const auto& hero : heroes) accounts.push_back(hero.first);
    ASSERT_TRUE(nettest::WriteDevAccounts(dir, accounts));
    std::string error;
    ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
    for (const auto& [account, level] : heroes)
        EXPECT_TRUE(SaveDevCharacterProgress(account.characters[0], Hero(level))) << account.characters[0];
    CloseDevStore();
}

void Enter(nettest::ScriptedPlayer& p, int castle, int place) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x9A);
    e.AddByte(static_cast<uint8_t>(castle)).AddByte(static_cast<uint8_t>(place));
    p.Send(e, false);
}

int EntryAnswer(nettest::ScriptedPlayer& p) {
    const Frame f = p.Await(0x9A);
    return f.size() == 4 ? f[3] : -1;
}

// The key of the first monster or NPC of the type in the player's next view frames whose tile column
// is below `belowColumn`; 0 when none came.
uint16_t InView(nettest::ScriptedPlayer& p, int type, int belowColumn) {
    for (int frames = 0; frames < 4; ++frames) {
        const Frame f = p.Await(0x13);
        for (size_t at = 5; at + 10 <= f.size(); at += 10)
            if (((f[at + 2] & 0x03) << 8 | f[at + 3]) == type && f[at + 4] < belowColumn)
                return static_cast<uint16_t>((f[at] << 8 | f[at + 1]) & 0x7FFF);
    }
    return 0;
}

// The talk function of the answer to the player's talk to the herald in its view; -1 for none.
int TalkToHerald(nettest::ScriptedPlayer& p) {
    const uint16_t herald = InView(p, kHerald, 256);
    if (herald == 0) return -1;
    CStreamPacketEngine talk;
    talk.Init(0xC1, 0x30);
    talk.AddByte(static_cast<uint8_t>(herald >> 8)).AddByte(static_cast<uint8_t>(herald));
    p.Send(talk, true);
    const Frame window = p.Await(0x30);
    return window.size() == 6 ? window[3] : -1;
}

// Blows at the monster until it dies (C1 16), at most twenty.
bool Kill(nettest::ScriptedPlayer& p, uint16_t key) {
    for (int blow = 0; blow < 20; ++blow) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x11);
        e.AddByte(static_cast<uint8_t>(key >> 8)).AddByte(static_cast<uint8_t>(key)).AddByte(120).AddByte(3);
        p.Send(e, true);
        if (!p.Await(0x16, -1, 400).empty()) return true;
    }
    return false;
}

void Operator(const std::string& control, const std::string& line) {
    const int fifo = ::open(control.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    const std::string text = line + "\n";
    ASSERT_EQ(::write(fifo, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fifo);
}

// A 0x9B frame: [type][time left][kills to win][kills][no character][mark].
void ExpectMatch(const Frame& f, int type, int killsToWin, int kills) {
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[3], type);
    EXPECT_EQ(Le(f, 6, 2), static_cast<uint32_t>(killsToWin));
    EXPECT_EQ(Le(f, 8, 2), static_cast<uint32_t>(kills));
    EXPECT_EQ(Le(f, 10, 2), 0xFFFFu);
}

// A 0x93 castle result: [won][255][name][kills][zen paid][heroes at the end].
void ExpectResult(const Frame& f, bool won, const char* name, int kills, uint32_t paid) {
    ASSERT_EQ(f.size(), 29u);
    EXPECT_EQ(f[3], won ? 1 : 0);
    EXPECT_EQ(f[4], 255);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[5])), name);
    EXPECT_EQ(Le(f, 17, 4), static_cast<uint32_t>(kills));
    EXPECT_EQ(Le(f, 21, 4), paid);
    EXPECT_EQ(Le(f, 25, 4), 1u);
}

int TimesLogged(const std::string& log, const std::string& line) {
    const std::string text = test_support::ReadWholeFile(log);
    int seen = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++seen;
    return seen;
}

// Waits up to 5 s until the log holds the line `times` times.
bool LogShows(const std::string& log, const std::string& line, int times = 1) {
    for (int waited = 0; waited < 100; ++waited) {
        if (TimesLogged(log, line) >= times) return true;
        usleep(50000);
    }
    return false;
}

// The operator's hold on the events' clock: each step moves it on and returns once the server took it.
class HeldClock {
public:
    HeldClock(std::string control, std::string log) : m_Control(std::move(control)), m_Log(std::move(log)) {}
    void Step(uint32_t ms) {
        m_AtMs += ms;
        ASSERT_NO_FATAL_FAILURE(Operator(m_Control, "clock +" + std::to_string(ms)));
        ASSERT_TRUE(LogShows(m_Log, "# control: the events' clock is at +" + std::to_string(m_AtMs) + " ms"));
    }

private:
    std::string m_Control, m_Log;
    uint64_t m_AtMs = 0;
};

TEST(DevServerEvents, ACastleRoundFromItsTimetableToItsResultAndItsRules) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_events_" + std::to_string(getpid());
    const std::string log = dir + "/devserver.log", control = dir + "/control";
    ASSERT_NO_FATAL_FAILURE(MakeRun(dir, {{{"wren", "tidal9moss", "4820613", {"Alpha"}}, 20},
                                          {{"oakley", "ember4pine", "9175302", {"Beta"}}, 20},
                                          {{"hollis", "brine3fern", "6402817", {"Gamma"}}, 90}}));
    // Alpha: a ticket of castle 1 and two passes; Beta: a ticket of castle 2; Gamma, too strong, a pass.
    ASSERT_TRUE(nettest::PutDevItems(
        dir, "Alpha", {{12, DEV_CASTLE_TICKET, 1, 1}, {13, DEV_CASTLE_PASS, 0, 1}, {14, DEV_CASTLE_PASS, 0, 1}}));
    ASSERT_TRUE(nettest::PutDevItems(dir, "Beta", {{12, DEV_CASTLE_TICKET, 2, 1}}));
    ASSERT_TRUE(nettest::PutDevItems(dir, "Gamma", {{12, DEV_CASTLE_PASS, 0, 1}}));
    const std::time_t clock = MinuteStart();
    WriteCastle(dir, clock);
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, log, {"--control", control, "--monster-strikes", "0", "--event-clock",
                                        std::to_string(clock)}))
        << server.Log();
    HeldClock events(control, log);
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer alpha(kHost, kGamePort), beta(kHost, kGamePort), gamma(kHost, kGamePort);
    ASSERT_TRUE(alpha.Enter("wren", "tidal9moss", "Alpha", 1));
    ASSERT_TRUE(beta.Enter("oakley", "ember4pine", "Beta", 2));
    ASSERT_TRUE(gamma.Enter("hollis", "brine3fern", "Gamma", 3));

    // The herald beside the start answers with the castle's entry window (talk function 6).
    EXPECT_EQ(TalkToHerald(alpha), 6) << server.Log();

    // The timetable's start time: the castle opens for entry.
    ASSERT_TRUE(LogShows(log, "# event: crimson opens for entry for 35 s")) << server.Log();
    // Refused by its rules: a ticket of another castle, a level above the band, a castle not open, a
    // castle of no row.
    Enter(beta, 1, 12);
    EXPECT_EQ(EntryAnswer(beta), DEV_EVENT_NO_TICKET);
    Enter(gamma, 1, 12);
    EXPECT_EQ(EntryAnswer(gamma), DEV_EVENT_LEVEL_HIGH);
    Enter(beta, 2, 12);
    EXPECT_EQ(EntryAnswer(beta), DEV_EVENT_NOT_OPEN);
    Enter(beta, 3, 12);
    EXPECT_EQ(EntryAnswer(beta), DEV_EVENT_NO_WAY);
    // Alpha goes in: the ticket is used up and it stands on the arrival gate's area in world 11.
    Enter(alpha, 1, 12);
    const Frame gone = alpha.Await(0x28);
    ASSERT_EQ(gone.size(), 5u) << server.Log();
    EXPECT_EQ(gone[3], 12);
    EXPECT_EQ(EntryAnswer(alpha), DEV_EVENT_ENTERED);
    const Frame arrived = alpha.Await(0x1C);
    ASSERT_EQ(arrived.size(), 10u) << server.Log();
    EXPECT_EQ(Le(arrived, 4, 2), 46u);
    EXPECT_EQ(arrived[6], 11);
    // 30 s before its start the entrants are told it begins; then it starts and counts down by the second.
    ASSERT_NO_FATAL_FAILURE(events.Step(4999));
    EXPECT_TRUE(alpha.Quiet(0x92)) << "told before 30 s are left";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame notice = alpha.Await(0x92, -1, 5000);
    ASSERT_EQ(notice.size(), 4u) << server.Log();
    EXPECT_EQ(notice[3], 3);
    ASSERT_NO_FATAL_FAILURE(events.Step(29999));
    EXPECT_TRUE(alpha.Quiet(0x9B)) << "started before its time";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame start = alpha.Await(0x9B, 0, 5000);
    ASSERT_NO_FATAL_FAILURE(ExpectMatch(start, 0, 1, 0));
    EXPECT_EQ(Le(start, 4, 2), 30u);
    ASSERT_NO_FATAL_FAILURE(events.Step(999));
    EXPECT_TRUE(alpha.Quiet(0x9B)) << "counted down within its first second";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame second = alpha.Await(0x9B, 1, 5000);
    ASSERT_NO_FATAL_FAILURE(ExpectMatch(second, 1, 1, 0));
    EXPECT_EQ(Le(second, 4, 2), 29u);
    EXPECT_TRUE(beta.Quiet(0x9B));

    // One kill wins: the end, the reward paid (stored first), the result, then home after its second.
    const uint16_t monster = InView(alpha, 1, 115);  // the castle's, not the town's
    ASSERT_NE(monster, 0) << server.Log();
    ASSERT_TRUE(Kill(alpha, monster)) << server.Log();
    const Frame zen = alpha.Await(0x22);
    ASSERT_EQ(zen.size(), 16u);
    EXPECT_EQ(zen[3], 0xFE);
    EXPECT_EQ(static_cast<uint32_t>(zen[4] << 24 | zen[5] << 16 | zen[6] << 8 | zen[7]), kReward);
    ASSERT_NO_FATAL_FAILURE(ExpectMatch(alpha.Await(0x9B, 2), 2, 1, 1));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(alpha.Await(0x93), true, "Alpha", 1, kReward));
    ASSERT_NO_FATAL_FAILURE(events.Step(999));
    EXPECT_TRUE(alpha.Quiet(0x1C)) << "sent home before its result's second";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame home = alpha.Await(0x1C, -1, 5000);
    ASSERT_EQ(home.size(), 10u) << server.Log();
    EXPECT_EQ(Le(home, 4, 2), 4u);
    EXPECT_EQ(home[6], 0);
    // Closed again, and the timetable does not open it twice in its minute (the clock stands 37 s on).
    Enter(alpha, 1, 13);
    EXPECT_EQ(EntryAnswer(alpha), DEV_EVENT_NOT_OPEN);

    // A round the operator opens and stops: lost, nothing paid, home after its second.
    Operator(control, "event dusk begin");
    Operator(control, "event dusk start");
    ASSERT_TRUE(LogShows(log, "# event: dusk opens for entry for 2 s")) << server.Log();
    EXPECT_TRUE(LogShows(log, "# control: unknown command \"event dusk begin\""));
    Enter(alpha, 2, 13);
    ASSERT_EQ(EntryAnswer(alpha), DEV_EVENT_ENTERED) << server.Log();
    ASSERT_EQ(alpha.Await(0x1C).size(), 10u);
    ASSERT_NO_FATAL_FAILURE(events.Step(2000));
    ASSERT_FALSE(alpha.Await(0x9B, 0, 5000).empty()) << server.Log();
    Operator(control, "event dusk stop");
    ASSERT_NO_FATAL_FAILURE(ExpectMatch(alpha.Await(0x9B, 2), 2, 1, 0));
    ASSERT_NO_FATAL_FAILURE(ExpectResult(alpha.Await(0x93), false, "Alpha", 0, 0));
    EXPECT_TRUE(alpha.Quiet(0x22));
    ASSERT_NO_FATAL_FAILURE(events.Step(1000));
    ASSERT_FALSE(alpha.Await(0x1C, -1, 5000).empty());

    // Inside a round when the server dies: kept at the town's revival place, paid, the passes used up.
    Operator(control, "event dusk start");
    ASSERT_TRUE(LogShows(log, "# event: dusk opens for entry", 2)) << server.Log();
    Enter(alpha, 2, 14);
    ASSERT_EQ(EntryAnswer(alpha), DEV_EVENT_ENTERED) << server.Log();
    ASSERT_FALSE(alpha.Await(0x1C).empty());
    server.Kill();
    EXPECT_EQ(nettest::StoredPlace(dir, "Alpha"), "0\t140\t115\t1");
    {
        std::string error;
        DevProgress p;
        ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
        ASSERT_TRUE(LoadDevCharacterProgress("Alpha", &p));
        EXPECT_EQ(p.zen, kReward);
        EXPECT_TRUE(LoadDevItems("Alpha").empty());
        CloseDevStore();
    }

    for (nettest::ScriptedPlayer* p : {&alpha, &beta, &gamma}) p->Close();
    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

// A square of the sample's world 9 for levels 15 to 130, opened by the operator for 33 s (its entrants
// are told 3 s after it opens), run 6 s, its ranking shown 1 s, a kill earning the bonus; its herald
// beside the start. No timetable opens it (the sample's opens this schedule on the hour four times a day).
void WriteSquare(const std::string& dir) {
    std::ofstream(dir + "/Data/Server/events.txt")
        << "ashen\t6\t9\t1\t15\t130\t" << kHerald << "\t47\t4\t4\t33\t6\t1\t1\t" << kReward << "\n";
    std::ofstream(dir + "/Data/Server/event_times.txt") << "# none: the operator opens the square\n";
    std::ofstream(dir + "/Data/Server/spawns.txt", std::ios::app) << "0\t" << kHerald << "\t126\t126\t3\t0\t0\n";
}

void EnterSquare(nettest::ScriptedPlayer& p, int stage, int wireSlot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x90);
    // The entry window's own numbering: the stage from 0, the slot 12 past the wire slot.
    e.AddByte(static_cast<uint8_t>(stage - 1)).AddByte(static_cast<uint8_t>(wireSlot + 12));
    p.Send(e, false);
}

int SquareAnswer(nettest::ScriptedPlayer& p) {
    const Frame f = p.Await(0x90);
    return f.size() == 4 ? f[3] : -1;
}

// A 0x93 ranking: [own rank][records], then each record [name][2][score][points][bonus].
struct RankRow {
    std::string name;
    uint32_t score, points, bonus;
    bool operator==(const RankRow& o) const {
        return name == o.name && score == o.score && points == o.points && bonus == o.bonus;
    }
};
std::vector<RankRow> Ranking(const Frame& f, int* ownRank) {
    std::vector<RankRow> rows;
    if (f.size() < 5) return rows;
    *ownRank = f[3];
    EXPECT_EQ(f.size(), 5u + 24u * f[4]);
    for (size_t at = 5; at + 24 <= f.size(); at += 24)
        rows.push_back({std::string(reinterpret_cast<const char*>(&f[at]), strnlen(reinterpret_cast<const char*>(&f[at]), 10)),
                        Le(f, at + 12, 4), Le(f, at + 16, 4), Le(f, at + 20, 4)});
    return rows;
}

TEST(DevServerEvents, ASquareRoundRanksItsEntrantsByKillsAndPaysThoseWithTheKills) {
    const std::string dir = std::string(VASK_BINARY_DIR) + "/devserver_square_" + std::to_string(getpid());
    const std::string log = dir + "/devserver.log", control = dir + "/control";
    ASSERT_NO_FATAL_FAILURE(MakeRun(dir, {{{"wren", "tidal9moss", "4820613", {"Alpha"}}, 20},
                                          {{"oakley", "ember4pine", "9175302", {"Beta"}}, 20}}));
    // Alpha: an invitation of any square; Beta: one of the second square, a castle ticket and a pass.
    ASSERT_TRUE(nettest::PutDevItems(dir, "Alpha", {{12, DEV_SQUARE_INVITATION, 0, 1}}));
    ASSERT_TRUE(nettest::PutDevItems(
        dir, "Beta", {{12, DEV_SQUARE_INVITATION, 2, 1}, {13, DEV_CASTLE_TICKET, 1, 1}, {14, DEV_SQUARE_PASS, 0, 1}}));
    WriteSquare(dir);
    test_support::DevServerProcess server(kHost, kConnectPort, kGamePort);
    ASSERT_TRUE(server.Start(dir, log, {"--control", control, "--monster-strikes", "0", "--event-clock",
                                        std::to_string(MinuteStart())}))
        << server.Log();
    HeldClock events(control, log);
    ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(dir));
    ASSERT_TRUE(nettest::LoadRunClientInfo(dir));

    nettest::ScriptedPlayer alpha(kHost, kGamePort), beta(kHost, kGamePort);
    ASSERT_TRUE(alpha.Enter("wren", "tidal9moss", "Alpha", 1));
    ASSERT_TRUE(beta.Enter("oakley", "ember4pine", "Beta", 2));

    // The herald answers with the square's entry window (talk function 4).
    EXPECT_EQ(TalkToHerald(alpha), 4) << server.Log();

    EnterSquare(alpha, 1, 12);
    EXPECT_EQ(SquareAnswer(alpha), DEV_EVENT_NOT_OPEN);
    Operator(control, "event ashen start");
    ASSERT_TRUE(LogShows(log, "# event: ashen opens for entry for 33 s")) << server.Log();
    // Refused: an invitation of another square, a castle's ticket, a square of no row.
    EnterSquare(beta, 1, 12);
    EXPECT_EQ(SquareAnswer(beta), DEV_EVENT_NO_TICKET);
    EnterSquare(beta, 1, 13);
    EXPECT_EQ(SquareAnswer(beta), DEV_EVENT_NO_TICKET);
    EnterSquare(beta, 3, 14);
    EXPECT_EQ(SquareAnswer(beta), DEV_SQUARE_NO_WAY);
    EXPECT_TRUE(beta.Quiet(0x9A)) << "a square answers as a square";
    // Both go in, onto gate 47 of world 9, their invitation and pass used up.
    EnterSquare(alpha, 1, 12);
    EXPECT_EQ(SquareAnswer(alpha), DEV_EVENT_ENTERED);
    const Frame arrived = alpha.Await(0x1C);
    ASSERT_EQ(arrived.size(), 10u) << server.Log();
    EXPECT_EQ(Le(arrived, 4, 2), 47u);
    EXPECT_EQ(arrived[6], 9);
    EnterSquare(beta, 1, 14);
    EXPECT_EQ(SquareAnswer(beta), DEV_EVENT_ENTERED);
    ASSERT_EQ(beta.Await(0x1C).size(), 10u);
    // The square's own start notice 30 s before its start, then it runs without the castles' timer panel.
    ASSERT_NO_FATAL_FAILURE(events.Step(2999));
    EXPECT_TRUE(alpha.Quiet(0x92)) << "told before 30 s are left";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame notice = alpha.Await(0x92, -1, 5000);
    ASSERT_EQ(notice.size(), 4u) << server.Log();
    EXPECT_EQ(notice[3], 0);
    ASSERT_NO_FATAL_FAILURE(events.Step(29999));
    usleep(300000);  // a few of the server's turns
    EXPECT_EQ(TimesLogged(log, "# event: ashen starts"), 0) << "started before its time";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    ASSERT_TRUE(LogShows(log, "# event: ashen starts with 2 players")) << server.Log();

    // Alpha kills one of the square's monsters (the town's stand further east); no kill ends it early.
    const uint16_t monster = InView(alpha, 0, 127);
    ASSERT_NE(monster, 0) << server.Log();
    ASSERT_TRUE(Kill(alpha, monster)) << server.Log();
    const Frame early = alpha.Await(0x93, -1, 1000);
    EXPECT_TRUE(early.empty()) << "the square ended at a kill";
    EXPECT_TRUE(alpha.Quiet(0x9B));

    // At its time: Alpha, with the kill, paid first; the ranking to both, each with its own rank and
    // record first.
    ASSERT_NO_FATAL_FAILURE(events.Step(5999));
    EXPECT_TRUE(alpha.Quiet(0x93)) << "ended before its time";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame paid = alpha.Await(0x22, -1, 5000);
    ASSERT_EQ(paid.size(), 16u) << server.Log();
    EXPECT_EQ(paid[3], 0xFE);
    const RankRow a{"Alpha", 1, 10, kReward}, b{"Beta", 0, 0, 0};
    int rank = 0;
    EXPECT_EQ(Ranking(alpha.Await(0x93, -1, 2000), &rank), (std::vector<RankRow>{a, a, b}));
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(Ranking(beta.Await(0x93, -1, 2000), &rank), (std::vector<RankRow>{b, a, b}));
    EXPECT_EQ(rank, 2);
    EXPECT_TRUE(beta.Quiet(0x22)) << "no bonus without a kill";
    ASSERT_NO_FATAL_FAILURE(events.Step(999));
    EXPECT_TRUE(alpha.Quiet(0x1C)) << "sent home before its ranking's second";
    ASSERT_NO_FATAL_FAILURE(events.Step(1));
    const Frame home = alpha.Await(0x1C, -1, 5000);
    ASSERT_EQ(home.size(), 10u) << server.Log();
    EXPECT_EQ(Le(home, 4, 2), 4u);
    {
        server.Kill();
        std::string error;
        DevProgress p;
        ASSERT_TRUE(OpenDevStore(dir + "/Data/Server/world.db", &error)) << error;
        ASSERT_TRUE(LoadDevCharacterProgress("Alpha", &p));
        EXPECT_EQ(p.zen, kReward);
        EXPECT_TRUE(LoadDevItems("Alpha").empty()) << "the invitation was not used up";
        EXPECT_EQ(LoadDevItems("Beta").size(), 2u) << "only the pass is used up";
        CloseDevStore();
    }
    for (nettest::ScriptedPlayer* p : {&alpha, &beta}) p->Close();
    g_SendKey = CPacketCipherKeys();
    g_ReceiveKey = CPacketCipherKeys();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
