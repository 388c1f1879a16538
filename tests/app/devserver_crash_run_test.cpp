// The dev server's store under a long random run of two scripted players (purchases, warehouse moves and
// zen, trades, combinations, and hops to the world only the second game server serves, moved there by a
// ticket, the link told to move now and then choosing the hero again) with the server killed at random
// moments: after every restart the items of each type and the zen over both characters, their warehouses
// and the ground are what the answers said, or, for the one request the kill cut off, what it would have
// made; never a part of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/items/mix_recipes.h"
#include "dev_accounts.h"
#include "devserver/items/bag.h"
#include "devserver/items/shops.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

namespace {

const std::string kHost = nettest::TestHost(85);
constexpr uint16_t kConnectPort = 44485;
constexpr uint16_t kGamePort = 55935;
constexpr uint16_t kFarPort = kGamePort + 1;  // the second game server's, which alone serves world 31
// The move list's destination 1 leads to the far world's arrival, destination 2 back beside the NPCs;
// each costs its price.
constexpr uint16_t kToFar = 1, kBack = 2;
constexpr uint32_t kMovePrice = 1000;
// The NPCs round the start tile, their keys in the order of the spawn rows.
constexpr int kSellerType = 253, kKeeperType = 240, kMixerType = 238;
constexpr uint16_t kSeller = 0x0200, kKeeper = 0x0201, kMixer = 0x0202;
constexpr int kApple = 14 * 512 + 0, kDraught = 14 * 512 + 3;
constexpr uint8_t kMixId = 3;
constexpr uint32_t kMixZen = 1000;
constexpr int kSteps = 1000;
constexpr uint8_t kBag = 0, kTradeGrid = 1, kStorage = 2, kMixGrid = 3;

using Frame = std::vector<uint8_t>;
using Player = nettest::ScriptedPlayer;

struct Hero {
    const char* account;
    const char* password;
    const char* name;
};
const Hero kHeroes[2] = {{"wren", "tidal9moss", "Alpha"}, {"oakley", "ember4pine", "Beta"}};

// Items counted by type, and zen, over both characters, their warehouses and the ground.
struct Totals {
    std::map<int, int> items;
    uint64_t zen = 0;
    Totals Plus(int type, int count, int64_t zenChange) const {
        Totals t = *this;
        if ((t.items[type] += count) == 0) t.items.erase(type);
        t.zen = static_cast<uint64_t>(static_cast<int64_t>(t.zen) + zenChange);
        return t;
    }
    Totals PlusZen(int64_t zenChange) const {
        Totals t = *this;
        t.zen = static_cast<uint64_t>(static_cast<int64_t>(t.zen) + zenChange);
        return t;
    }
    bool operator==(const Totals& o) const { return items == o.items && zen == o.zen; }
};

std::string Describe(const Totals& t) {
    std::string s = "zen " + std::to_string(t.zen) + ", items";
    for (const auto& [type, count] : t.items) s += " " + std::to_string(type) + ":" + std::to_string(count);
    return s;
}

// What the store holds (opened by the test beside the server: WAL lets both read).
Totals StoredTotals() {
    Totals t;
    for (const Hero& h : kHeroes) {
        for (const DevStoredItem& i : LoadDevItems(h.name)) ++t.items[i.type];
        for (const DevStoredItem& i : LoadDevStorage(h.account)) ++t.items[i.type];
        DevProgress p;
        EXPECT_TRUE(LoadDevCharacterProgress(h.name, &p));
        t.zen += p.zen + LoadDevStorageZen(h.account);
    }
    for (const DevGroundItem& g : LoadDevGround()) {
        if (g.zen) t.zen += g.zen;
        else ++t.items[g.item.type];
    }
    return t;
}

void Request(Player& p, uint8_t opcode, const std::vector<uint8_t>& body) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    for (uint8_t b : body) e.AddByte(b);
    p.Send(e, false);
}

// The item move request: [from window][from][the item's 12 bytes][to window][to].
void Move(Player& p, uint8_t fromWindow, int from, uint8_t toWindow, int to) {
    std::vector<uint8_t> body(16, 0);
    body[0] = fromWindow;
    body[1] = static_cast<uint8_t>(from);
    body[14] = toWindow;
    body[15] = static_cast<uint8_t>(to);
    Request(p, 0x24, body);
}

std::vector<uint8_t> Dword(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// One step's committing request and what it makes of the totals once the server takes it; no change
// when it is refused.
struct Step {
    bool sent = false;      // the committing request went out
    bool answered = false;  // and its answer came back
    bool taken = false;     // the answer says it was done
    Totals after;
};

class DevServerCrashRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::string(VASK_BINARY_DIR) + "/devserver_crash_run_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        const std::string server = m_Dir + "/Data/Server/";
        std::ofstream(server + "spawns.txt") << "0\t" << kSellerType << "\t126\t125\t3\t0\t0\n0\t" << kKeeperType
                                             << "\t124\t125\t3\t0\t0\n0\t" << kMixerType << "\t125\t126\t3\t0\t0\n";
        std::ofstream(server + "drops.txt") << "";
        std::ofstream(server + "move_targets.txt") << kToFar << "\t39\n" << kBack << "\t4\n";
        // One recipe: a draught and an apple raise the draught at 50 percent for 1,000 zen.
        std::vector<VORN3A::MIX_RECIPE> lists[VORN3A::MIX_TYPE_COUNT];
        VORN3A::MIX_RECIPE r{};
        r.MixId = kMixId;
        r.ResultWidth = -1;
        r.ZenRule = 'A';
        r.Zen = static_cast<int32_t>(kMixZen);
        r.RateTokenCount = 1;
        r.RateTokens[0].Op = 32;
        r.MaxRate = 50;
        for (int type : {kDraught, kApple}) {
            VORN3A::MIX_RECIPE_ITEM& s = r.Sources[r.SourceCount++];
            s.TypeMin = s.TypeMax = static_cast<int16_t>(type);
            s.LevelMax = s.OptionMax = s.DurabilityMax = s.CountMax = 255;
            s.CountMin = 1;
        }
        r.Sources[1].CountMax = 1;
        lists[0].push_back(r);
        const std::vector<uint8_t> recipes = VORN3A::BuildMixRecipeFile(lists);
        ASSERT_TRUE(test_support::WriteWholeFile(m_Dir + "/Data/Local/Mix.bmd",
                                                 std::string(recipes.begin(), recipes.end())));
        ASSERT_TRUE(nettest::WriteDevAccounts(m_Dir, {{kHeroes[0].account, kHeroes[0].password, "4820613", {kHeroes[0].name}},
                                                      {kHeroes[1].account, kHeroes[1].password, "9175302", {kHeroes[1].name}}}));
        std::string error;
        ASSERT_TRUE(OpenDevStore(m_Dir + "/Data/Server/world.db", &error)) << error;
        for (const Hero& h : kHeroes) {
            DevProgress p;
            ASSERT_TRUE(LoadDevCharacterProgress(h.name, &p));
            p.zen = 1000000;
            p.level = 10;  // what the move list asks
            ASSERT_TRUE(SaveDevCharacterProgress(h.name, p));
            for (int i = 0; i < 4; ++i) {
                ASSERT_TRUE(InsertDevItem(h.name, {12 + i, kDraught, 0, 3}));
                ASSERT_TRUE(InsertDevItem(h.name, {16 + i, kApple, 0, 1}));
            }
        }
        // The merchant's prices as the server reckons them, by the same rules on the same files.
        InitDevBags(m_Dir);
        InitDevShops(m_Dir);
        const std::vector<DevStoredItem>* stock = DevShopStock(kSellerType);
        ASSERT_TRUE(stock && !stock->empty());
        m_Stock = *stock;
        for (const DevStoredItem& item : m_Stock) m_Prices.push_back(DevBuyPrice(item));
        InitDevShops("");
        InitDevBags("");
        ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(m_Dir));
        ASSERT_TRUE(nettest::LoadRunClientInfo(m_Dir));
    }
    void TearDown() override {
        m_Players[0].reset();
        m_Players[1].reset();
        if (m_Server) m_Server->Stop();
        CloseDevStore();
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        if (!HasFailure()) std::system(("rm -rf '" + m_Dir + "'").c_str());
    }

    // A server started on the run folder and both heroes in its world beside the NPCs, on the first game
    // server.
    void Start() {
        m_Server = std::make_unique<test_support::DevServerProcess>(kHost, kConnectPort, kGamePort);
        const std::string log = m_Dir + "/devserver-" + std::to_string(++m_Starts) + ".log";
        ASSERT_TRUE(m_Server->Start(m_Dir, log, {"--wander-ms", "0", "--requests-per-second", "100000",
                                                 "--mix-seed", std::to_string(m_Starts)}))
            << m_Server->Log();
        for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(EnterFirst(i));
    }
    // The hero enters on a connection of its own to the first game server, by its password.
    void EnterFirst(int who) {
        m_Players[who] = std::make_unique<Player>(kHost, kGamePort);
        m_OnFar[who] = false;
        ASSERT_TRUE(m_Players[who]->Enter(kHeroes[who].account, kHeroes[who].password, kHeroes[who].name, ++m_Tick))
            << m_Server->Log();
    }
    void Drain() {
        for (auto& p : m_Players) p->TakeAll();
    }
    Frame Await(int who, int opcode, int subCode = -1) {
        Frame f = m_Players[who]->Await(opcode, subCode);
        EXPECT_FALSE(f.empty()) << kHeroes[who].name << " awaited " << opcode;
        return f;
    }
    std::vector<DevStoredItem> Carried(int who, int type = -1) const {
        std::vector<DevStoredItem> out;
        for (const DevStoredItem& i : LoadDevItems(kHeroes[who].name))
            if (type < 0 || i.type == type) out.push_back(i);
        return out;
    }
    uint32_t Zen(int who) const {
        DevProgress p;
        LoadDevCharacterProgress(kHeroes[who].name, &p);
        return p.zen;
    }
    void Talk(int who, uint16_t npc) {
        Request(*m_Players[who], 0x30, {static_cast<uint8_t>(npc >> 8), static_cast<uint8_t>(npc)});
        Await(who, 0x30);
    }
    // The keeper's talk answer, the warehouse's list and its zen.
    void OpenWarehouse(int who) {
        Talk(who, kKeeper);
        Await(who, 0x31);
        Await(who, 0x81);
    }
    // The committing request goes out; unless the kill cuts it off, its answer is read by `answer`, which
    // tells whether it was done (counted in `done`), and the NPC's dialogue ends with the request `close`
    // of the player `who` (none: -1).
    void Commit(Step& step, bool cutOff, const std::function<void()>& send, const std::function<bool()>& answer,
                int who = -1, int close = -1, int* done = nullptr) {
        send();
        step.sent = true;
        if (cutOff) return;
        step.answered = true;
        step.taken = answer();
        if (close >= 0) Request(*m_Players[who], static_cast<uint8_t>(close), {});
        if (done && step.taken) ++*done;
    }

    void Buy(Step& step, int who, bool cutOff) {
        const size_t pick = m_Random() % m_Stock.size();
        const DevStoredItem& item = m_Stock[pick];
        step.after = m_Expected.Plus(item.type, 1, -static_cast<int64_t>(m_Prices[pick]));
        Talk(who, kSeller);
        Commit(step, cutOff, [&] { Request(*m_Players[who], 0x32, {static_cast<uint8_t>(item.place)}); },
               [&] { return Await(who, 0x32).at(3) != 0xFF; }, who, 0x31, &m_Bought);
    }
    void StoreOrTake(Step& step, int who, bool cutOff) {
        step.after = m_Expected;
        OpenWarehouse(who);
        const std::vector<DevStoredItem> carried = Carried(who), kept = LoadDevStorage(kHeroes[who].account);
        const bool toStorage = kept.empty() || (!carried.empty() && m_Random() % 2);
        if (toStorage && carried.empty()) return;
        const DevStoredItem& item = toStorage ? carried[m_Random() % carried.size()] : kept[m_Random() % kept.size()];
        const int to = toStorage ? static_cast<int>(m_Random() % 120) : 12 + static_cast<int>(m_Random() % 64);
        Commit(step, cutOff,
               [&] { Move(*m_Players[who], toStorage ? kBag : kStorage, item.place, toStorage ? kStorage : kBag, to); },
               [&] { return Await(who, 0x24).at(3) != 0xFF; }, who, 0x82, &m_Stored);
    }
    void MoveZen(Step& step, int who, bool cutOff) {
        step.after = m_Expected;
        OpenWarehouse(who);
        const uint8_t direction = static_cast<uint8_t>(m_Random() % 2);
        std::vector<uint8_t> body = {direction};
        const std::vector<uint8_t> amount = Dword(1 + m_Random() % 50000);
        body.insert(body.end(), amount.begin(), amount.end());
        Commit(step, cutOff, [&] { Request(*m_Players[who], 0x81, body); },
               [&] { return Await(who, 0x81).at(3) == 1; }, who, 0x82);
    }
    void Trade(Step& step, int asker, bool cutOff) {
        step.after = m_Expected;
        const int other = 1 - asker;
        const uint16_t key = m_Players[other]->Key();
        Request(*m_Players[asker], 0x36, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
        Await(other, 0x36);
        Request(*m_Players[other], 0x37, {1});
        ASSERT_EQ(Await(asker, 0x37).at(3), 1);
        ASSERT_EQ(Await(other, 0x37).at(3), 1);
        // Each side offers up to two of its items and some of its zen.
        for (int side : {asker, other}) {
            std::vector<DevStoredItem> carried = Carried(side);
            std::shuffle(carried.begin(), carried.end(), m_Random);
            for (size_t i = 0; i < std::min<size_t>(carried.size(), m_Random() % 3); ++i) {
                Move(*m_Players[side], kBag, carried[i].place, kTradeGrid, static_cast<int>(i));
                Await(side, 0x24);
            }
            std::vector<uint8_t> body = {0};
            const std::vector<uint8_t> amount = Dword(static_cast<uint32_t>(m_Random() % std::min<uint32_t>(Zen(side) + 1, 20000)));
            body.insert(body.end(), amount.begin(), amount.end());
            Request(*m_Players[side], 0x3A, body);
            Await(side, 0x3A);
        }
        Request(*m_Players[asker], 0x3C, {1});
        Await(other, 0x3C);
        Commit(step, cutOff, [&] { Request(*m_Players[other], 0x3C, {1}); },
               [&] {
                   const Frame done = Await(asker, 0x3D);
                   Await(other, 0x3D);
                   return done.at(3) == 1;
               },
               -1, -1, &m_Traded);
    }
    void Combine(Step& step, int who, bool cutOff) {
        step.after = m_Expected.Plus(kApple, -1, -static_cast<int64_t>(kMixZen));
        const std::vector<DevStoredItem> draughts = Carried(who, kDraught), apples = Carried(who, kApple);
        if (draughts.empty() || apples.empty() || Zen(who) < kMixZen) return;
        Talk(who, kMixer);
        Move(*m_Players[who], kBag, draughts[m_Random() % draughts.size()].place, kMixGrid, 0);
        Await(who, 0x24);
        Move(*m_Players[who], kBag, apples[m_Random() % apples.size()].place, kMixGrid, 1);
        Await(who, 0x24);
        Commit(step, cutOff, [&] { Request(*m_Players[who], 0x86, {kMixId, 0}); },
               [&] {
                   const Frame result = Await(who, 0x86);
                   // A failure is followed by what the grid still holds; a refusal is not.
                   const bool done = result.at(3) == 1 || (result.at(3) == 0 && !m_Players[who]->Await(0x31, 3, 1000).empty());
                   m_Raised += result.at(3) == 1;
                   return done;
               },
               who, 0x87, &m_Combined);
    }

    // From the first game server to the far world (the move's ticket taken on a new connection to the
    // second), then back beside the NPCs in the world both serve; the hero stays on the second server. Now
    // and then the link told to move chooses the hero again first: the ticket's join ends it. Each move
    // taken is paid at once, so the totals follow each.
    void Hop(Step& step, int who) {
        Drain();
        if (m_OnFar[who]) {
            // The account is free again once the server has seen the link close.
            const auto closed = [&] {
                const std::string log = m_Server->Log(), line = "connection closed in slot";
                size_t n = 0;
                for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
                return n;
            };
            const size_t before = closed();
            m_Players[who]->Close();
            m_Players[who].reset();
            for (int i = 0; i < 300 && closed() == before; ++i) platform::SleepMs(10);
            ASSERT_NO_FATAL_FAILURE(EnterFirst(who));
        }
        Commit(step, false, [&] { MoveByList(who, kToFar); },
               [&] {
                   const Frame move = Await(who, 0xB1, 0x00);
                   if (move.empty()) return false;
                   m_Expected = m_Expected.PlusZen(-static_cast<int64_t>(kMovePrice));
                   if (m_Random() % 2) m_Players[who]->Join(kHeroes[who].name);
                   auto moved = std::make_unique<Player>(kHost, kFarPort);
                   EXPECT_TRUE(moved->EnterByTicket(kHeroes[who].account, kHeroes[who].name, move, ++m_Tick))
                       << m_Server->Log();
                   m_Players[who] = std::move(moved);
                   m_OnFar[who] = true;
                   MoveByList(who, kBack);
                   if (Await(who, 0x1C).empty()) return false;
                   m_Expected = m_Expected.PlusZen(-static_cast<int64_t>(kMovePrice));
                   step.after = m_Expected;
                   ++m_Hopped;
                   return true;
               });
    }
    void MoveByList(int who, uint16_t destination) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x8E);
        e.AddByte(0x02).AddDword(0).AddWord(destination);
        m_Players[who]->Send(e, false);
    }

    std::string m_Dir;
    std::unique_ptr<test_support::DevServerProcess> m_Server;
    std::unique_ptr<Player> m_Players[2];
    bool m_OnFar[2] = {false, false};  // the hero's connection is the second game server's
    uint32_t m_Tick = 0;               // no two logins share one
    int m_Starts = 0;
    std::mt19937 m_Random{86};
    std::vector<DevStoredItem> m_Stock;
    std::vector<uint32_t> m_Prices;  // of each stock item
    Totals m_Expected;
    int m_Bought = 0, m_Stored = 0, m_Traded = 0, m_Combined = 0, m_Raised = 0, m_Hopped = 0;
};

TEST_F(DevServerCrashRun, AThousandRandomStepsUnderKillsLoseAndDuplicateNothing) {
    m_Expected = StoredTotals();
    CloseDevStore();
    ASSERT_NO_FATAL_FAILURE(Start());
    std::string error;
    ASSERT_TRUE(OpenDevStore(m_Dir + "/Data/Server/world.db", &error)) << error;
    int kills = 0;
    for (int n = 0; n < kSteps; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        // About one step in twenty-five ends with a kill: half of them cut the committing request off.
        const bool kill = m_Random() % 25 == 0;
        const bool cutOff = kill && m_Random() % 2;
        const int who = static_cast<int>(m_Random() % 2);
        Drain();
        Step step;
        switch (m_Random() % 6) {
            case 0: Buy(step, who, cutOff); break;
            case 1: StoreOrTake(step, who, cutOff); break;
            case 2: MoveZen(step, who, cutOff); break;
            case 3: ASSERT_NO_FATAL_FAILURE(Trade(step, who, cutOff)); break;
            case 4: ASSERT_NO_FATAL_FAILURE(Hop(step, who)); break;
            default: Combine(step, who, cutOff); break;
        }
        ASSERT_FALSE(HasFailure()) << m_Server->Log();
        if (step.answered && step.taken) m_Expected = step.after;
        if (!kill) continue;
        ++kills;
        m_Server->Kill();
        const Totals stored = StoredTotals();
        if (step.sent && !step.answered && stored == step.after) {
            m_Expected = step.after;  // the cut-off request was committed whole before the kill
        } else {
            ASSERT_TRUE(stored == m_Expected) << "after kill " << kills << ": stored " << Describe(stored)
                                              << "; answered " << Describe(m_Expected);
        }
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    m_Players[0].reset();
    m_Players[1].reset();
    EXPECT_EQ(m_Server->Stop(), 0);
    EXPECT_TRUE(StoredTotals() == m_Expected) << Describe(StoredTotals()) << " vs " << Describe(m_Expected);
    // The run did each kind of step often enough to mean something.
    EXPECT_GE(kills, 20);
    EXPECT_GE(m_Bought, 50);
    EXPECT_GE(m_Stored, 50);
    EXPECT_GE(m_Traded, 50);
    EXPECT_GE(m_Combined, 30);
    EXPECT_GE(m_Hopped, 50);
    EXPECT_GT(m_Raised, 5);
    EXPECT_LT(m_Raised, m_Combined);
}

}  // namespace
