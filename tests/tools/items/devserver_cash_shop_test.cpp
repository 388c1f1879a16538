// The dev server's cash shop: the versions told at entry, the cash, purchases and gifts paid in one
// transaction with their row, storage pages that outlast a restart, a use that puts the item in the bag,
// and the file server from which the client's own list-set download reads the sample lists.
#include "tools/devserver_hero.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/items/cash_shop.h"
#include "devserver/store/cash_shop_store.h"
#include "devserver/items/shop_files.h"
#include "devserver/store/store_sql.h"
#include "platform/download.h"
#include "shop/shop_list_files.h"

namespace {

constexpr uint32_t kDraughts = 101;  // the sample's healing draughts, 300 cash, item 14 * 512 + 3
constexpr uint32_t kBladePackage = 102;
constexpr int kDraughtItem = 14 * 512 + 3;

double DoubleAt(const std::vector<uint8_t>& f, size_t at) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(f[at + i]) << (8 * i);
    double v;
    std::memcpy(&v, &bits, sizeof(v));
    return v;
}

class DevServerCashShop : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        namespace fs = std::filesystem;
        fs::copy(std::string(VASK_BINARY_DIR) + "/run/Data/Server/shop", m_Folder.Path() + "/Data/Server/shop",
                 fs::copy_options::recursive);
        InitDevCashShop(m_Folder.Path());
        ASSERT_NO_FATAL_FAILURE(Reconnect());
    }
    void TearDown() override {
        InitDevCashShop("");
        DevServerHero::TearDown();
    }
    static void Request(bool (*handler)(int, PacketReader&), const std::vector<uint8_t>& fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    static std::vector<uint8_t> Le(uint32_t v, int bytes = 4) {
        std::vector<uint8_t> out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return out;
    }
    static std::vector<uint8_t> Purchase(uint32_t package, uint32_t variant = 0) {
        std::vector<uint8_t> f = Le(package);
        for (const auto& part : {Le(0), Le(variant), Le(0xFFFF, 2), Le(0)}) f.insert(f.end(), part.begin(), part.end());
        return f;
    }
    static std::vector<uint8_t> Gift(uint32_t package, const std::string& to, const std::string& message) {
        std::vector<uint8_t> f = Le(package);
        for (const auto& part : {Le(0), Le(0), Le(0), Le(0xFFFF, 2), Le(0)}) f.insert(f.end(), part.begin(), part.end());
        std::vector<uint8_t> text(211, 0);
        std::memcpy(text.data(), to.data(), std::min<size_t>(to.size(), 10));
        std::memcpy(text.data() + 11, message.data(), std::min<size_t>(message.size(), 199));
        f.insert(f.end(), text.begin(), text.end());
        return f;
    }
    // The result byte of the last D2 answer of the sub-code.
    static int ResultOf(uint8_t sub) {
        const auto answers = SentOf(0xD2, sub);
        return answers.empty() ? -100 : static_cast<int8_t>(answers.back()[4]);
    }
    // Page 1 of the kind: the header's {count, page, pages} and each row's {id, product, kind letter}.
    static std::vector<std::vector<int>> Page(uint8_t kind, std::vector<int>* header) {
        s_Sent.clear();
        Request(OnCashShopStoragePage, {1, 0, 0, 0, kind, 0});
        const auto heads = SentOf(0xD2, 0x06);
        EXPECT_EQ(heads.size(), 1u);
        if (heads.empty()) return {};
        const auto& h = heads[0];
        *header = {h[6] | h[7] << 8, h[8] | h[9] << 8, h[10] | h[11] << 8};
        std::vector<std::vector<int>> rows;
        for (const SentFrame& f : s_Sent)
            if (f.bytes[2] == 0xD2 && (f.bytes[3] == 0x0D || f.bytes[3] == 0x0E))
                rows.push_back({static_cast<int>(Dword(f.bytes, 4)), static_cast<int>(Dword(f.bytes, 16)), f.bytes[32]});
        return rows;
    }
};

TEST_F(DevServerCashShop, EntryTellsBothVersionsAndTheCashIsTheValueTheWindowShows) {
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    const auto script = SentOf(0xD2, 0x0C), banner = SentOf(0xD2, 0x15);
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script[0], (std::vector<uint8_t>{0xC1, 10, 0xD2, 0x0C, 1, 0, 0, 0, 0, 0}));
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0], (std::vector<uint8_t>{0xC1, 10, 0xD2, 0x15, 1, 0, 0, 0, 0, 0}));
    s_Sent.clear();
    Request(OnCashShopPoints, {});
    const auto cash = SentOf(0xD2, 0x01);
    ASSERT_EQ(cash.size(), 1u);
    ASSERT_EQ(cash[0].size(), 45u);
    EXPECT_EQ(DoubleAt(cash[0], 13), 5000.0);
    Request(OnCashShopOpen, {0});
    EXPECT_EQ(SentOf(0xD2, 0x02).back(), (std::vector<uint8_t>{0xC1, 5, 0xD2, 0x02, 1}));
    s_Sent.clear();
    Request(OnCashShopOpen, {1});
    EXPECT_TRUE(SentOf(0xD2, 0x02).empty()) << "a close is not answered";
}

TEST_F(DevServerCashShop, APurchaseTakesItsPriceAndStoresItsRowTogetherOrNeither) {
    struct Step {
        uint32_t package, variant;
        int64_t cashBefore;
        int result;
        int64_t cashAfter;
        size_t rows;
    };
    const Step steps[] = {
        {kDraughts, 0, 5000, 0, 4700, 1},
        {kBladePackage, 0, 1000, 1, 1000, 1},  // too little cash: nothing taken, nothing stored
        {999, 0, 5000, 2, 5000, 1},            // no such package
        {kDraughts, 7, 5000, 2, 5000, 1},      // no such variant
        {kBladePackage, 0, 1200, 0, 0, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.package) + "/" + std::to_string(step.variant));
        devstore::Statement set("UPDATE accounts SET cash = ?1 WHERE name = 'fighter'");
        ASSERT_TRUE(set.Int(1, step.cashBefore).Run());
        s_Sent.clear();
        Request(OnCashShopBuy, Purchase(step.package, step.variant));
        EXPECT_EQ(ResultOf(0x03), step.result);
        EXPECT_EQ(LoadDevCash("fighter"), step.cashAfter);
        EXPECT_EQ(LoadDevCashShopRows("fighter", 'S').size(), step.rows);
    }
    // The rows outlast a restart and come back as a page of product rows, the draughts first.
    ASSERT_NO_FATAL_FAILURE(Restart());
    InitDevCashShop(m_Folder.Path());
    std::vector<int> header;
    const auto rows = Page('S', &header);
    EXPECT_EQ(header, (std::vector<int>{2, 1, 1}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], 1001);
    EXPECT_EQ(rows[1][1], 1002);
    EXPECT_EQ(rows[0][2], 'P');
    EXPECT_TRUE(Page('Z', &header).empty());
    EXPECT_EQ(header, (std::vector<int>{0, 0, 0}));
}

TEST_F(DevServerCashShop, AUseMovesTheStoredItemIntoTheBagOnce) {
    Request(OnCashShopBuy, Purchase(kDraughts));
    std::vector<int> header;
    const auto rows = Page('S', &header);
    ASSERT_EQ(rows.size(), 1u);
    const uint32_t key = static_cast<uint32_t>(rows[0][0]);
    std::vector<uint8_t> use = Le(key);
    for (const auto& part : {Le(kDraughts), Le(kDraughtItem, 2), std::vector<uint8_t>{'P'}}) use.insert(use.end(), part.begin(), part.end());
    s_Sent.clear();
    Request(OnCashShopUse, use);
    EXPECT_EQ(ResultOf(0x0B), 0);
    EXPECT_EQ(StoredPlaces(), (std::vector<std::vector<int>>{{12, kDraughtItem}}));
    EXPECT_EQ(LoadDevItems("Fighter")[0].durability, 10) << "the product's ten draughts";
    EXPECT_TRUE(LoadDevCashShopRows("fighter", 'S').empty());
    EXPECT_TRUE(std::any_of(s_Sent.begin(), s_Sent.end(), [](const SentFrame& f) {
        return f.bytes[0] == 0xC2 && f.bytes[3] == 0xF3 && f.bytes[4] == 0x10;
    })) << "the bag is told again";
    s_Sent.clear();
    Request(OnCashShopUse, use);
    EXPECT_EQ(ResultOf(0x0B), 1) << "a row used once is gone";
    EXPECT_EQ(StoredPlaces().size(), 1u);
}

TEST_F(DevServerCashShop, AGiftIsPaidByTheGiverAndKeptForTheRecipientsAccount) {
    ASSERT_TRUE(PutDevAccount("friend", "secret", "1234567"));
    DevCharacter other{};
    other.name = "Helper";
    other.level = 1;
    other.guildStatus = 0xFF;
    ASSERT_TRUE(InsertDevCharacter("friend", other, DevProgress()));
    struct Step {
        std::string to;
        uint32_t package;
        int result;
        int64_t cashAfter;
    };
    for (const Step& step : {Step{"Nobody", kDraughts, 2, 5000}, Step{"Fighter", kDraughts, 2, 5000},
                             Step{"Helper", 999, 3, 5000}, Step{"helper", kDraughts, 0, 4700}}) {
        SCOPED_TRACE(step.to);
        s_Sent.clear();
        Request(OnCashShopGift, Gift(step.package, step.to, "For the road"));
        EXPECT_EQ(ResultOf(0x04), step.result);
        EXPECT_EQ(LoadDevCash("fighter"), step.cashAfter);
    }
    const auto gifts = LoadDevCashShopRows("friend", 'G');
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].sender, "Fighter");
    EXPECT_EQ(gifts[0].message, "For the road");
    EXPECT_EQ(LoadDevCash("friend"), 5000);
    EXPECT_TRUE(LoadDevCashShopRows("fighter", 'G').empty());
}

TEST_F(DevServerCashShop, TheClientsListDownloadReadsTheServedSetAndNothingOutsideIt) {
    const uint16_t port = StartDevShopFiles(m_Folder.Path(), "127.0.0.1", 0);
    ASSERT_NE(port, 0);
    CShopListManager lists;
    const std::string local = m_Folder.Path() + "/lists";
    std::filesystem::create_directories(local);
    lists.SetListManagerInfo(1, "127.0.0.1", "", "", "/Global/Payment/ProductTransfer", local.c_str(), 1, 0, 0, 10000);
    lists.SetPort(port);
    const ResultInfo result = lists.LoadScriptList(false);
    EXPECT_TRUE(result.IsSuccess()) << result.GetMessage();
    CShopPackage package;
    EXPECT_TRUE(lists.GetShopList()->GetPackageList()->GetPackage(kDraughts, &package));
    EXPECT_STREQ(package.m_szPackageName, "Healing Draughts");
    // The banner list names its pictures on the address it was fetched from.
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    const std::string banners = m_Folder.Path() + "/banners.txt";
    ASSERT_TRUE(platform::DownloadUrlToFile((base + "/Global/Payment/BannerTransfer/001.0000.000/IBSBanner.txt").c_str(),
                                            banners.c_str()));
    EXPECT_NE(test_support::ReadWholeFile(banners).find(base + "/Global/Payment/BannerTransfer/"), std::string::npos);
    for (const char* outside : {"/../world.db", "/Global/../../world.db", "/Global/Payment", "/nothing.txt",
                                "/Global/Payment/BannerTransfer/001.0000.000/IBSBanner.txt%00.jpg",
                                "/Global/%2e%2e/%2E%2E/world.db"}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(platform::DownloadUrlToFile((base + outside).c_str(), (m_Folder.Path() + "/outside").c_str()));
    }
    StopDevShopFiles();
}

// A link to the file server of port on 127.0.0.1, from the loopback address from, that sends what it is
// given; -1 when none is made.
int LinkTo(uint16_t port, const std::string& bytes, const char* from = "127.0.0.1") {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &source.sin_addr);
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
        ::close(s);
        return -1;
    }
    // A full backlog holds a connect back for seconds: such a link is given up after a moment.
    const timeval wait{0, 200000};
    if (s >= 0) ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        if (s >= 0) ::close(s);
        return -1;
    }
    if (!bytes.empty() && ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
        ::close(s);
        return -1;
    }
    return s;
}

// Seconds until the server answers or closes the link (its first bytes, or 0 read), at most limit.
double SecondsToAnswer(int s, std::string* answer, double limit) {
    const auto start = std::chrono::steady_clock::now();
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(limit * 1000)) > 0) {
        char buffer[256];
        const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
        if (n > 0) answer->assign(buffer, static_cast<size_t>(n));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A request that announces a huge body is refused without the body being kept; a link that sends nothing,
// or stops halfway through its request, is let go after the read time-out, not the library's default.
TEST_F(DevServerCashShop, TheFileServerRefusesABodyAndLetsASilentLinkGo) {
    const uint16_t port = StartDevShopFiles(m_Folder.Path(), "127.0.0.1", 0);
    ASSERT_NE(port, 0);
    const int big = LinkTo(port, "POST /Global/x.txt HTTP/1.1\r\nHost: a\r\nContent-Length: 300000000\r\n\r\n");
    ASSERT_GE(big, 0);
    std::string answer;
    // The body is skipped, not kept, until it stops coming; then the refusal.
    EXPECT_LT(SecondsToAnswer(big, &answer, 10), DEV_SHOP_READ_SECONDS + 1.5);
    EXPECT_EQ(answer.compare(0, 12, "HTTP/1.1 413"), 0) << answer;
    ::close(big);
    for (const char* sent : {"", "GET /Global/x.txt HTTP/1.1\r\nHo"}) {
        SCOPED_TRACE(sent);
        const int slow = LinkTo(port, sent);
        ASSERT_GE(slow, 0);
        answer.clear();
        const double waited = SecondsToAnswer(slow, &answer, 10);
        EXPECT_GE(waited, DEV_SHOP_READ_SECONDS - 0.5);
        EXPECT_LT(waited, DEV_SHOP_READ_SECONDS + 2.0);
        ::close(slow);
    }
    StopDevShopFiles();
}

int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// However many idle links a stranger opens, the server holds no more than its cap of descriptors: the
// rest wait in the system's backlog or are closed, and the game's sockets keep theirs.
TEST_F(DevServerCashShop, TheFileServerHoldsABoundedNumberOfLinksHoweverManyAreOpened) {
    const uint16_t port = StartDevShopFiles(m_Folder.Path(), "127.0.0.1", 0);
    ASSERT_NE(port, 0);
    const int before = OpenDescriptors();
    std::vector<int> links;
    for (int i = 0; i < 120; ++i) {
        const int s = LinkTo(port, "");
        if (s >= 0) links.push_back(s);
    }
    // The accepting thread takes what it can within a moment.
    for (int i = 0; i < 20 && OpenDescriptors() - before - static_cast<int>(links.size()) <
                                  DEV_SHOP_LINKS_PER_ADDRESS;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int held = OpenDescriptors() - before - static_cast<int>(links.size());
    EXPECT_LE(held, DEV_SHOP_LINKS + 2);
    for (int s : links) ::close(s);
    StopDevShopFiles();
}

// The links one address holds are bounded: a stranger's idle links past its share are closed as they
// come, and a player of another address is answered at once, not after the stranger's links time out.
TEST_F(DevServerCashShop, OneAddressHoldsOnlyItsShareOfTheFileServersLinks) {
    const uint16_t port = StartDevShopFiles(m_Folder.Path(), "127.0.0.1", 0);
    ASSERT_NE(port, 0);
    std::vector<int> links;
    for (int i = 0; i < 3 * DEV_SHOP_LINKS_PER_ADDRESS; ++i) {
        const int s = LinkTo(port, "");
        ASSERT_GE(s, 0);
        links.push_back(s);
    }
    for (int i = 0; i < 100 && DevShopLinksRefused() < 2 * DEV_SHOP_LINKS_PER_ADDRESS; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(DevShopLinksRefused(), 2 * DEV_SHOP_LINKS_PER_ADDRESS);
    std::string answer = "unset";
    EXPECT_LT(SecondsToAnswer(links.back(), &answer, 5), 1.0);
    EXPECT_EQ(answer, "unset") << "a link past the share is closed, not answered";
    const int player = LinkTo(port, "GET /Global/Payment/nothing.txt HTTP/1.1\r\nHost: a\r\n\r\n", "127.0.0.2");
    ASSERT_GE(player, 0);
    answer.clear();
    EXPECT_LT(SecondsToAnswer(player, &answer, 5), DEV_SHOP_READ_SECONDS / 2.0);
    EXPECT_EQ(answer.compare(0, 12, "HTTP/1.1 404"), 0) << answer;
    ::close(player);
    for (int s : links) ::close(s);
    StopDevShopFiles();
}

}  // namespace
