// The dev server's coin keeper: coins registered to the account and exchanged for prizes, each stored
// before its answer, and refusals that change nothing; the market guide's crossing there and back; a
// gift's storage entry sent so that the client can read it; the packages of a category the server lists;
// a period item's end, stored with it and told after its use and at every entry.
#include "devserver_hero.h"

#include <ctime>
#include <filesystem>
#include <tuple>

#include "devserver/items/cash_shop.h"
#include "devserver/items/jewel_requests.h"
#include "devserver/items/lucky_coins.h"
#include "devserver/items/shop_requests.h"
#include "devserver/store/cash_shop_store.h"
#include "devserver/world/market_crossing.h"
#include "devserver/world/moves.h"

namespace {

constexpr uint16_t kKeeper = 0x0208;  // the coin keeper, appended after the fixture's rows

class DevServerItemsBandCoins : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        std::ofstream(m_Folder.Path() + "/Data/Server/spawns.txt", std::ios::app)
            << "0\t" << DEV_COIN_KEEPER << "\t124\t126\t1\t0\t0\n";
        ASSERT_NO_FATAL_FAILURE(Restart());
        s_Sent.clear();
    }
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    static void TalkToKeeper() { Request(OnTalk, {kKeeper >> 8, kKeeper & 0xFF}); }
    static void Exchange(uint32_t coins) {
        Request(OnLuckyCoinExchange, {static_cast<uint8_t>(coins), static_cast<uint8_t>(coins >> 8), 0, 0});
    }
    // The bag gets that many coins, one every `stride` cells from cell 0, and `filler` draughts in the
    // first cells left.
    void Give(int coins, int filler = 0, int stride = 1) {
        OnWorldConnectionClosed(0);
        std::vector<bool> taken(64);
        for (int i = 0; i < coins; ++i) {
            taken[static_cast<size_t>(i * stride)] = true;
            ASSERT_TRUE(InsertDevItem("Fighter", {12 + i * stride, DEV_LUCKY_COIN, 0, 1}));
        }
        for (int cell = 0; cell < 64 && filler > 0; ++cell)
            if (!taken[static_cast<size_t>(cell)] && filler-- > 0) ASSERT_TRUE(InsertDevItem("Fighter", {12 + cell, 7171, 0, 1}));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Sent.clear();
    }
    static int Count(const std::vector<DevStoredItem>& items, int type) {
        int n = 0;
        for (const DevStoredItem& i : items) n += i.type == type;
        return n;
    }
};

TEST_F(DevServerItemsBandCoins, TheKeeperOpensItsMenuAndCountsWhatTheAccountRegistered) {
    Request(OnLuckyCoinCount, {});
    EXPECT_TRUE(SentOf(0xBF, 0x0B).empty()) << "counted away from the keeper";
    TalkToKeeper();
    EXPECT_EQ(SentOf(0x30).back(), (std::vector<uint8_t>{0xC1, 6, 0x30, 32, 0, 0}));
    Request(OnLuckyCoinCount, {});
    EXPECT_EQ(SentOf(0xBF, 0x0B).back(), (std::vector<uint8_t>{0xC1, 8, 0xBF, 0x0B, 0, 0, 0, 0}));
    Request(OnMixExit, {});
    EXPECT_EQ(DevTalkPartnerType(0), -1) << "closing a coin window ends the talk";
}

// Each registration takes one coin and counts it in one transaction before the answer; the count
// outlives the server, and a registration without a coin or beyond the limit changes nothing.
TEST_F(DevServerItemsBandCoins, ARegisteredCoinLeavesTheBagAndCountsForTheAccount) {
    ASSERT_NO_FATAL_FAILURE(Give(2));
    Request(OnLuckyCoinRegister, {});
    EXPECT_EQ(SentOf(0xBF, 0x0C).back()[4], 0) << "registered away from the keeper";
    EXPECT_EQ(Count(LoadDevItems("Fighter"), DEV_LUCKY_COIN), 2);
    TalkToKeeper();
    for (uint8_t expected : {1, 2}) {
        s_Sent.clear();
        Request(OnLuckyCoinRegister, {});
        ASSERT_EQ(s_Sent.back().bytes, (std::vector<uint8_t>{0xC1, 12, 0xBF, 0x0C, 1, 0, 0, 0, expected, 0, 0, 0}));
        EXPECT_EQ(Count(s_Sent.back().items, DEV_LUCKY_COIN), 2 - expected) << "the coin went after the answer";
    }
    s_Sent.clear();
    Request(OnLuckyCoinRegister, {});
    EXPECT_EQ(SentOf(0xBF, 0x0C).back(), (std::vector<uint8_t>{0xC1, 12, 0xBF, 0x0C, 0, 0, 0, 0, 2, 0, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(Restart());
    TalkToKeeper();
    s_Sent.clear();
    Request(OnLuckyCoinCount, {});
    EXPECT_EQ(Dword(SentOf(0xBF, 0x0B).back(), 4), 2u);

    DevItemChange full;
    full.account = "fighter";
    full.luckyCoins = DEV_LUCKY_COIN_LIMIT;
    DevProgress progress;
    ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &progress));
    ASSERT_TRUE(CommitDevItemChange("Fighter", full, progress));
    OnWorldConnectionClosed(0);
    ASSERT_TRUE(InsertDevItem("Fighter", {12, DEV_LUCKY_COIN, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    TalkToKeeper();
    s_Sent.clear();
    Request(OnLuckyCoinRegister, {});
    EXPECT_EQ(SentOf(0xBF, 0x0C).back()[4], 100);
    EXPECT_EQ(Dword(SentOf(0xBF, 0x0C).back(), 8), static_cast<uint32_t>(DEV_LUCKY_COIN_LIMIT));
    EXPECT_EQ(Count(LoadDevItems("Fighter"), DEV_LUCKY_COIN), 1) << "a coin was taken beyond the limit";
}

// An exchange takes exactly the coins it names and puts the prize of that count in the bag, stored before
// the answer; too few coins, a count without a prize or a bag without room leave everything as it was.
TEST_F(DevServerItemsBandCoins, AnExchangeTurnsItsCoinsIntoThePrizeOfTheirCount) {
    struct Case {
        const char* what;
        int coins, filler, stride;
        uint32_t asked;
        uint8_t result;
        int coinsLeft, prize;
    };
    const Case cases[] = {
        {"ten of twelve", 12, 0, 1, 10, 1, 2, 7181},
        {"twenty of twenty", 20, 0, 1, 20, 1, 0, 7210},
        {"thirty for the wings", 30, 0, 1, 30, 1, 0, 6144},
        {"thirty of twenty-nine", 29, 0, 1, 30, 0, 29, -1},
        {"fifteen: no prize", 20, 0, 1, 15, 0, 20, -1},
        // Coins on every other cell between draughts: the cells they leave hold no 3 x 2 wings.
        {"thirty, no room for the wings", 30, 34, 2, 30, 2, 30, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        OnWorldConnectionClosed(0);
        for (const DevStoredItem& i : LoadDevItems("Fighter")) {
            DevItemChange drop;
            drop.take.push_back(i.place);
            DevProgress p;
            ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
            ASSERT_TRUE(CommitDevItemChange("Fighter", drop, p));
        }
        ASSERT_NO_FATAL_FAILURE(Give(c.coins, c.filler, c.stride));
        TalkToKeeper();
        s_Sent.clear();
        Exchange(c.asked);
        const std::vector<std::vector<uint8_t>> answers = SentOf(0xBF, 0x0D);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], (std::vector<uint8_t>{0xC1, 5, 0xBF, 0x0D, c.result}));
        const std::vector<DevStoredItem> stored = LoadDevItems("Fighter");
        EXPECT_EQ(Count(stored, DEV_LUCKY_COIN), c.coinsLeft);
        for (int prize : {7181, 7210, 6144}) EXPECT_EQ(Count(stored, prize), prize == c.prize ? 1 : 0) << prize;
        if (c.prize >= 0) {
            const SentFrame* answer = nullptr;
            for (const SentFrame& f : s_Sent)
                if (f.bytes.size() > 3 && f.bytes[2] == 0xBF && f.bytes[3] == 0x0D) answer = &f;
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(Count(answer->items, c.prize), 1) << "the prize was stored after the answer";
        }
    }
}

class DevServerItemsBandMarket : public DevServerHero {
protected:
    static constexpr uint16_t kTownGuide = 0x0208, kMarketGuide = 0x0209;
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        const std::string data = m_Folder.Path() + "/Data";
        CopyRunWorlds({79});
        std::ofstream(data + "/Server/spawns.txt", std::ios::app)
            << "0\t" << DEV_MARKET_GUIDE << "\t124\t126\t1\t0\t0\n" << int(DEV_MARKET_WORLD) << "\t"
            << DEV_MARKET_GUIDE << "\t121\t123\t1\t0\t0\n";
        InitDevMoves(m_Folder.Path());
        ASSERT_NO_FATAL_FAILURE(Restart());
        s_Sent.clear();
    }
    void TearDown() override {
        InitDevMoves("");
        DevServerHero::TearDown();
    }
    static void Talk(uint16_t key) {
        const uint8_t fields[2] = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnTalk(0, r));
    }
    static void Cross() {
        PacketReader r(nullptr, 0);
        ASSERT_TRUE(OnMarketCrossing(0, r));
    }
    static int StoredWorld() {
        DevProgress p;
        EXPECT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        return p.world;
    }
};

// Away from the guide nothing moves; at it the crossing is stored before the gate's answer, ends the talk,
// and the guide in the market takes the hero back to the town.
TEST_F(DevServerItemsBandMarket, TheGuideTakesTheHeroIntoTheMarketAndBack) {
    Cross();
    EXPECT_TRUE(SentOf(0x1C).empty());
    EXPECT_EQ(StoredWorld(), 0);
    Talk(kTownGuide);
    EXPECT_EQ(SentOf(0x30).back(), (std::vector<uint8_t>{0xC1, 6, 0x30, 37, 0, 0}));
    s_Sent.clear();
    Cross();
    ASSERT_EQ(SentOf(0x1C).size(), 1u);
    EXPECT_EQ(SentOf(0x1C)[0][4], DEV_MARKET_ARRIVAL & 0xFF);
    EXPECT_EQ(SentOf(0x1C)[0][6], DEV_MARKET_WORLD);
    EXPECT_EQ(StoredAtFirst(0x1C).world, DEV_MARKET_WORLD) << "the crossing was stored after its answer";
    s_Sent.clear();
    Cross();
    EXPECT_TRUE(SentOf(0x1C).empty()) << "a second crossing without a talk";
    Talk(kMarketGuide);
    Cross();
    ASSERT_EQ(SentOf(0x1C).size(), 1u);
    EXPECT_EQ(SentOf(0x1C)[0][6], 0);
    EXPECT_EQ(StoredAtFirst(0x1C).world, 0);
}

// Each frame sent with whether it went enciphered.
std::vector<std::pair<std::vector<uint8_t>, bool>> s_Ciphered;
void CaptureCipher(int slot, CStreamPacketEngine& frame, bool encrypt, bool forceC4) {
    Capture(slot, frame, encrypt, forceC4);
    s_Ciphered.emplace_back(s_Sent.back().bytes, encrypt);
}

class DevServerItemsBandGifts : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        std::filesystem::copy(std::string(VASK_BINARY_DIR) + "/run/Data/Server/shop",
                              m_Folder.Path() + "/Data/Server/shop", std::filesystem::copy_options::recursive);
        InitDevCashShop(m_Folder.Path());
        InitDevWorld(m_Folder.Path(), CaptureCipher);
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        s_Ciphered.clear();
    }
    void TearDown() override {
        InitDevCashShop("");
        DevServerHero::TearDown();
        s_Ciphered.clear();
    }
};

// A gift's entry is 244 bytes: enciphered it would need the long frame, which the client reads as another
// message, so it goes plain with its sender and message; the page's other answers stay enciphered.
TEST_F(DevServerItemsBandGifts, AGiftsEntryGoesPlainWithItsSenderAndMessage) {
    DevCashShopRow gift;
    gift.kind = 'G';
    gift.package = 101;
    gift.product = 1001;
    gift.itemType = 7171;
    gift.sender = "Rookwood";
    gift.message = "thanks";
    ASSERT_TRUE(BuyDevCashShopRow("fighter", 0, "fighter", gift));
    const uint8_t page[6] = {1, 0, 0, 0, 'G', 0};
    PacketReader r(page, sizeof(page));
    ASSERT_TRUE(OnCashShopStoragePage(0, r));
    const std::pair<std::vector<uint8_t>, bool>* entry = nullptr;
    for (const auto& f : s_Ciphered) {
        if (f.first[2] == 0xD2 && f.first[3] == 0x06) EXPECT_TRUE(f.second) << "the page's header";
        if (f.first[2] == 0xD2 && f.first[3] == 0x0E) entry = &f;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->second);
    ASSERT_EQ(entry->first.size(), 244u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&entry->first[33])), "Rookwood");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&entry->first[44])), "thanks");
}

// A category of code 199 is answered with its packages' count and then the packages, nine a message with
// zeros after the last; a category the script lists itself, or none, gets a count of 0 and no list.
TEST_F(DevServerItemsBandGifts, AServerListedCategoryIsAnsweredWithItsPackages) {
    const struct {
        uint8_t category;
        uint16_t count;
        std::vector<uint32_t> listed;
    } cases[] = {{7, 1, {104, 0, 0, 0, 0, 0, 0, 0, 0}}, {2, 0, {}}, {99, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.category));
        s_Sent.clear();
        const uint8_t fields[4] = {c.category, 0, 0, 0};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnCashShopListed(0, r));
        ASSERT_EQ(SentOf(0xD2, 0x13).size(), 1u);
        EXPECT_EQ(SentOf(0xD2, 0x13)[0][4] | SentOf(0xD2, 0x13)[0][5] << 8, c.count);
        const std::vector<std::vector<uint8_t>> lists = SentOf(0xD2, 0x14);
        std::vector<uint32_t> listed;
        for (const std::vector<uint8_t>& f : lists)
            for (size_t at = 4; at + 4 <= f.size(); at += 4) listed.push_back(Dword(f, at));
        EXPECT_EQ(listed, c.listed);
    }
}

// The short blade's product lasts 168 hours: its use stores the item with that end before the answers
// tell the bag slot and the end; the draughts, which last, get no end; each entry tells the end again.
TEST_F(DevServerItemsBandGifts, APeriodItemsEndIsStoredAndToldAfterItsUseAndAtEntry) {
    for (const auto& [package, product, item] : {std::tuple{102, 1002, 0}, std::tuple{101, 1001, 7171}}) {
        DevCashShopRow row;
        row.package = package;
        row.product = product;
        row.itemType = item;
        ASSERT_TRUE(BuyDevCashShopRow("fighter", 0, "fighter", row));
    }
    const std::vector<DevCashShopRow> rows = LoadDevCashShopRows("fighter", 'S');
    ASSERT_EQ(rows.size(), 2u);
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    for (const DevCashShopRow& row : rows) {
        s_Sent.clear();
        const uint32_t key = static_cast<uint32_t>(row.id);
        const uint8_t use[11] = {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), 0, 0, 0, 0, 0, 0, 0, 0, 'P'};
        PacketReader r(use, sizeof(use));
        ASSERT_TRUE(OnCashShopUse(0, r));
        ASSERT_EQ(SentOf(0xD2, 0x0B).back()[4], 0);
        const std::vector<std::vector<uint8_t>> ends = SentOf(0xD2, 0x12);
        if (row.itemType != 0) {
            EXPECT_TRUE(ends.empty()) << "the draughts got an end";
            continue;
        }
        ASSERT_EQ(ends.size(), 1u);
        const int place = ends[0][6] | ends[0][7] << 8;
        const int64_t end = Dword(ends[0], 8);
        EXPECT_GE(end, before + 168 * 3600);
        EXPECT_LE(end, before + 168 * 3600 + 60);
        const SentFrame* told = nullptr;
        for (const SentFrame& f : s_Sent)
            if (f.bytes[2] == 0xD2 && f.bytes[3] == 0x12) told = &f;
        ASSERT_NE(told, nullptr);
        bool stored = false;
        for (const DevStoredItem& i : told->items) stored = stored || (i.place == place && i.type == 0 && i.expires == end);
        EXPECT_TRUE(stored) << "the end was stored after it was told";
    }
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    ASSERT_EQ(SentOf(0xD2, 0x12).size(), 1u) << "the entry tells the one period item's end";
}

}  // namespace
