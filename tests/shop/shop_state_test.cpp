// The shop's state: version checks, loading the script set from its folder, tabs, pages and the
// server-listed packages, and the shop's requests on the wire.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "fakes/fake_calls.h"
#include "data/text_table.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "shop/in_game_shop_system.h"
#include "shop/shop_requests.h"
#include "support/test_files.h"

using test_support::WriteWholeFile;

namespace {

std::string PackageLine(int category, int key, const char* name, int price) {
    std::vector<std::string> cols(27, "0");
    cols[0] = std::to_string(category);
    cols[2] = std::to_string(key);
    cols[3] = name;
    cols[5] = std::to_string(price);
    // The text that follows the price in the package's price text: "10 C" for a price of 10.
    cols[15] = "C";
    cols[22] = "1";
    std::string line;
    for (size_t i = 0; i < cols.size(); ++i) line += (i ? "@" : "") + cols[i];
    return line + "\n";
}

class ShopStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Folder.Create("shopstate"));
        // The shop looks for its script under the relative path data/InGameShopScript, so the
        // scratch folder has to be the working folder.
        ASSERT_TRUE(m_Folder.Enter());
    }
    // The observer and the clock hooks are global; undoing them here keeps them from leaking into
    // the next test when an ASSERT ends one early.
    void TearDown() override {
        platform::SetFileReadObserver(nullptr);
        platform::ResetClockHooks();
    }
    // The script set of version 4.5.6 in the working folder: main categories 1 (code 0) and 2 (code 199),
    // their sub-categories 11 and 21 (code 199), and `packages` packages under 11.
    void WriteScript(int packages) {
        // The folder must match SetScriptVersion(4, 5, 6) in the tests, padded to 3, 4 and 3
        // digits.
        const std::string folder = m_Folder.Path() + "/data/InGameShopScript/004.0005.006";
        ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
        WriteWholeFile(folder + "/IBSCategory.txt",
                       "2@Server@199@0@0@0@1\n1@Items@0@0@0@0@1\n11@Potions@199@0@1@0@0\n21@Listed@199@0@2@0@0\n");
        std::string lines;
        // Key, name and price all follow from i: i = 1 gives package 101, "Box 1", price 10.
        for (int i = 0; i < packages; ++i) lines += PackageLine(11, 100 + i, ("Box " + std::to_string(i)).c_str(), 10 * i);
        WriteWholeFile(folder + "/IBSPackage.txt", lines);
        WriteWholeFile(folder + "/IBSProduct.txt", "7@Day@x@1@day@100@0\n");
    }
    test_support::ScratchFolder m_Folder;
};

TEST_F(ShopStateTest, TheScriptLoadsOnceForEachAnnouncedVersion) {
    CInGameShopSystem shop;
    EXPECT_TRUE(shop.IsScriptDownload()) << "65535.65535.65535 on both sides, but nothing tried yet";
    EXPECT_FALSE(shop.IsShopAvailable());
    shop.SetScriptVersion(4, 5, 6);
    WriteScript(1);
    // The set is complete on disk for this version, so the load needs no file server.
    ASSERT_TRUE(shop.ScriptDownload());
    EXPECT_TRUE(shop.IsShopAvailable());
    EXPECT_FALSE(shop.IsScriptDownload());
    // One changed number in the announced version is enough to make a download due again.
    shop.SetScriptVersion(4, 5, 7);
    EXPECT_TRUE(shop.IsScriptDownload());
}

TEST_F(ShopStateTest, TenPackagesMakeTwoPagesAndTheTabsFollowTheCategoryIds) {
    CInGameShopSystem shop;
    shop.SetScriptVersion(4, 5, 6);
    WriteScript(10);
    ASSERT_TRUE(shop.ScriptDownload());
    // Reset comes after the load because it sets the tabs up from the lists just read.
    shop.Reset();
    // Category 2 stands first in the file, but the tabs follow the keys, so "Items" with key 1
    // leads.
    EXPECT_EQ(std::list<std::string>({"Items", "Server"}), shop.GetMainTabNames());
    // The argument is the position of the tab and not the category's key: 0 selects "Items", and 0
    // below it selects "Potions".
    ASSERT_TRUE(shop.SelectCategory(0));
    ASSERT_TRUE(shop.SelectSubCategory(0));
    EXPECT_FALSE(shop.IsServerListMode()) << "code 199 under a main category of code 0 is read from the script";
    // A page holds nine packages, so ten need two pages.
    EXPECT_EQ(2, shop.GetPageCount());
    EXPECT_EQ(9, shop.GetDisplayCount());
    // Turning back on the first page stays on it, as turning forward on the last page does below.
    shop.PrevPage();
    EXPECT_EQ(1, shop.GetCurrentPage());
    shop.NextPage();
    EXPECT_EQ(2, shop.GetCurrentPage());
    ASSERT_EQ(1, shop.GetDisplayCount());
    // The second page starts with the tenth package, whose key is 100 + 9.
    EXPECT_EQ(109, shop.GetDisplayPackage(0)->m_iPackageSeq);
    shop.NextPage();
    EXPECT_EQ(2, shop.GetCurrentPage());
}

TEST_F(ShopStateTest, AServerListedCategoryAsksTheServerAndShowsWhatArrives) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(41));
    CInGameShopSystem shop;
    shop.SetScriptVersion(4, 5, 6);
    WriteScript(3);
    ASSERT_TRUE(shop.ScriptDownload());
    shop.Reset();
    // Tab 1 is "Server", whose main category has code 199 itself; together with the sub-category's
    // code this switches to the server's list.
    ASSERT_TRUE(shop.SelectCategory(1));
    ASSERT_TRUE(shop.SelectSubCategory(0));
    EXPECT_TRUE(shop.IsServerListMode());
    EXPECT_FALSE(shop.IsListReady());
    // The second byte is the length of the whole message, 8, and the last four bytes are the key
    // of sub-category 21, low byte first.
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x08, 0xD2, 0x13, 21, 0, 0, 0}), wire.Next(8));
    // The announced count decides how many numbers are taken and when the list is ready.
    shop.SetServerPackageCount(3);
    // With a count of 3, only 102, 555 and 100 are taken from the nine. 555 is not in the script
    // and drops out of the display, which leaves two packages in the server's order.
    const int32_t numbers[9] = {102, 555, 100, 101, 101, 101, 101, 101, 101};
    shop.AddServerPackages(numbers, 9);
    EXPECT_TRUE(shop.IsListReady());
    ASSERT_EQ(2, shop.GetDisplayCount()) << "the unknown 555 counts but is not listed; the rest is not read";
    EXPECT_EQ(102, shop.GetDisplayPackage(0)->m_iPackageSeq);
    EXPECT_EQ(100, shop.GetDisplayPackage(1)->m_iPackageSeq);
    // A count of 0 makes the list ready at once, since no numbers will follow.
    shop.SetServerPackageCount(0);
    EXPECT_TRUE(shop.IsListReady());
}

TEST_F(ShopStateTest, AMissingScriptMakesTheShopUnavailableAndIsTriedAgain) {
    CInGameShopSystem shop;
    shop.SetScriptVersion(9, 9, 9);
    // Set to available first, so that the false seen after the load is the failure's doing and not
    // the initial state.
    shop.SetShopAvailable();
    std::strcpy(g_szShopFileServer, "127.0.0.1");
    // The port is a global shared with other tests, so it is put back right after the load.
    const uint16_t savedPort = g_wShopFileServerPort;
    g_wShopFileServerPort = 9;  // nothing listens: the download fails fast
    ASSERT_EQ(0, std::system(("mkdir -p '" + m_Folder.Path() + "/data'").c_str()));
    EXPECT_FALSE(shop.ScriptDownload());
    g_wShopFileServerPort = savedPort;
    EXPECT_FALSE(shop.IsShopAvailable());
    // The failed version still counts as due, so a later call can try it again.
    EXPECT_TRUE(shop.IsScriptDownload());
}

// The game clock at each open of the package file.
std::vector<uint32_t>& PackageOpens() {
    static std::vector<uint32_t> opens;
    return opens;
}

// Matches on a part of the path, so the folder does not matter, and notes the game time so that
// the gaps between tries can be checked.
void CountPackageOpen(const char* name, bool, void*) {
    if (std::string(name).find("IBSPackage.txt") != std::string::npos) PackageOpens().push_back(platform::GetTickCount());
}

// A list file that does not open is opened again from the shop's tick on the game's clock, never by
// waiting on the game thread: a file that opens on the third try brings the lists on the tick that opens
// it; one that never opens fails the load as a closed file does after ten tries more.
TEST_F(ShopStateTest, AListFileThatDoesNotOpenIsOpenedAgainFromTheShopsTick) {
    struct Case {
        int opensOn;  // the open that finds the file; 0 never
        const char* what;
    };
    // A socket stands where the file is: it is there, and no open of it succeeds.
    const std::string package = "data/InGameShopScript/004.0005.006/IBSPackage.txt";
    for (const Case c : {Case{3, "opens on the third try"}, Case{0, "never opens"}}) {
        SCOPED_TRACE(c.what);
        WriteScript(2);
        // bind refuses a path that already exists, so the package file has to go before the socket
        // can take its place.
        ASSERT_EQ(0, ::unlink(package.c_str()));
        const int closed = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(closed, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        // The path is relative to the scratch folder entered in SetUp, which keeps it within the
        // small fixed size of sun_path.
        std::snprintf(at.sun_path, sizeof at.sun_path, "%s", package.c_str());
        ASSERT_EQ(0, ::bind(closed, reinterpret_cast<const sockaddr*>(&at), sizeof at));
        // Time now moves only as the test advances it, so the gaps between opens are the same on
        // every run.
        platform::UseManualClock(5000);
        PackageOpens().clear();
        platform::SetFileReadObserver(CountPackageOpen);
        CInGameShopSystem shop;
        shop.SetScriptVersion(4, 5, 6);
        // Makes the first open, which fails. The call returns false at once and leaves the retry
        // pending instead of waiting for the file.
        EXPECT_FALSE(shop.ScriptDownload());
        EXPECT_TRUE(shop.IsListRetryPending());
        int loadedOn = 0;  // the open on whose tick the lists came
        // The bound keeps a retry that never ends from hanging the test. Tries at least 100 ms
        // apart fall on every third 40 ms tick at the earliest, so ten of them need 30 ticks or
        // more of the 100.
        for (int tick = 0; tick < 100 && shop.IsListRetryPending(); ++tick) {
            // After two failed opens the socket is swapped for a real file, so the third open is
            // the first that can succeed.
            if (c.opensOn && static_cast<int>(PackageOpens().size()) == c.opensOn - 1) {
                ::close(closed);
                ::unlink(package.c_str());
                test_support::WriteWholeFile(package, PackageLine(11, 100, "Box", 5));
            }
            platform::ManualClockAdvance(40);
            if (shop.RetryListFiles()) loadedOn = static_cast<int>(PackageOpens().size());
        }
        platform::SetFileReadObserver(nullptr);
        // Nothing may have slept on the game's clock. This is read before the hooks are reset,
        // while the manual clock is still in place.
        EXPECT_EQ(platform::ManualClockSleptTotal(), 0u);
        platform::ResetClockHooks();
        if (!c.opensOn) ::close(closed);
        EXPECT_FALSE(shop.IsListRetryPending());
        // Either the three opens up to the successful one, or the first open plus ten retries.
        EXPECT_EQ(static_cast<int>(PackageOpens().size()), c.opensOn ? c.opensOn : 11);
        for (size_t i = 1; i < PackageOpens().size(); ++i)
            EXPECT_GE(PackageOpens()[i] - PackageOpens()[i - 1], 100u) << "open " << i + 1;
        EXPECT_EQ(loadedOn, c.opensOn);
        EXPECT_EQ(shop.IsShopAvailable(), c.opensOn != 0);
        // A load that ran out of tries leaves the version due, while a successful one settles it.
        EXPECT_EQ(shop.IsScriptDownload(), c.opensOn == 0);
        shop.Reset();
        // Two main categories make two tabs; after the failed load no tab is shown, although the
        // category file itself could be read.
        EXPECT_EQ(shop.GetMainTabCount(), c.opensOn ? 2 : 0);
        if (!c.opensOn) {
            EXPECT_EQ(shop.GetResult().m_iResultCode, 4);
            EXPECT_STREQ(shop.GetResult().GetMessage(), "package file open fail");
        }
    }
}

// Each kind of a product's look-up: the period in the largest whole unit, quantities only for their
// property codes, price, item code, name and option.
TEST(ShopProductTexts, EachKindGivesItsNumberAndText) {
    struct Case {
        int property;
        int unitCode;
        const char* value;
        int kind;
        bool ok;
        int number;
        // Expected unit words come from the same text table the shop uses, so the cases do not
        // depend on its wording. The numbers are cut to whole units: with unit code 174, 125 gives
        // 2, as it holds two full 60s, while 59 stays 59. A unit code with no such rule, 5 here,
        // keeps the value and takes the product's own unit name.
        std::string text;
    } cases[] = {
        {2, 172, "48", 1, true, 2, g_TextTable.GetText(2298)},
        {2, 172, "23", 1, true, 23, g_TextTable.GetText(2299)},
        {10, 174, "1440", 1, true, 1, g_TextTable.GetText(2298)},
        {12, 174, "125", 1, true, 2, g_TextTable.GetText(2299)},
        {28, 174, "59", 1, true, 59, g_TextTable.GetText(2300)},
        {58, 386, "90000", 1, true, 1, g_TextTable.GetText(2298)},
        {58, 386, "7200", 1, true, 2, g_TextTable.GetText(2299)},
        {58, 386, "61", 1, true, 1, g_TextTable.GetText(2300)},
        {58, 386, "59", 1, true, 59, g_TextTable.GetText(2301)},
        {2, 5, "30", 1, true, 30, "unit"},
        {7, 172, "48", 1, false, -1, ""},
        {46, 0, "3", 2, true, 3, "unit"},
        {7, 0, "3", 2, false, -1, ""},
        {31, 0, "4", 3, true, 4, "unit"},
        {46, 0, "4", 3, false, -1, ""},
        {0, 0, "0", 4, true, 12345, "12,345"},
        {0, 0, "0", 5, true, 1031, ""},
        {0, 0, "0", 6, true, -1, "Elixir"},
        {0, 0, "0", 7, true, 9, ""},
        {0, 0, "0", 8, false, -1, ""},
    };
    for (const Case& c : cases) {
        CShopProduct product;
        std::strcpy(product.m_szProductName, "Elixir");
        std::strcpy(product.m_szValue, c.value);
        std::strcpy(product.m_szUnitName, "unit");
        std::strcpy(product.m_szItemCode, "1031");
        product.m_iPrice = 12345;
        product.m_iOptionSeq = 9;
        product.m_iPropertyCode = c.property;
        product.m_iUnitCode = c.unitCode;
        // Both outputs start with values that no case expects together, so a refused look-up has
        // to overwrite them with -1 and an empty text to pass.
        int number = 0;
        std::string text = "old";
        EXPECT_EQ(c.ok, CInGameShopSystem::FormatProductInfo(product, c.kind, &number, &text))
            << c.kind << " " << c.property << " " << c.value;
        EXPECT_EQ(c.number, number) << c.kind << " " << c.value;
        EXPECT_EQ(c.text, text) << c.kind << " " << c.value;
    }
}

TEST_F(ShopStateTest, PackageTextsComeByKindAndAnUnknownPackageAnswersNothing) {
    CInGameShopSystem shop;
    shop.SetScriptVersion(4, 5, 6);
    WriteScript(2);
    ASSERT_TRUE(shop.ScriptDownload());
    int number = -1;
    std::string text;
    // Packages are looked up by key straight after the load, without Reset or a chosen tab.
    EXPECT_TRUE(shop.GetPackageText(101, 1, &number, &text));
    EXPECT_EQ("Box 1", text);
    EXPECT_TRUE(shop.GetPackageText(101, 3, &number, &text));
    EXPECT_EQ(10, number);
    // Kind 3 gives the price as a number and, in the text, the same price followed by the
    // package's own column, the C set in PackageLine.
    EXPECT_EQ("10 C", text);
    EXPECT_FALSE(shop.GetPackageText(101, 9, &number, &text));
    EXPECT_FALSE(shop.GetPackageText(555, 1, &number, &text));
    EXPECT_TRUE(shop.GetProductText(7, 6, &number, &text));
    EXPECT_EQ("Day", text);
    EXPECT_FALSE(shop.GetProductText(7, 1, &number, &text)) << "property 0 has no period";
    // A refused look-up clears the number rather than leaving an earlier answer in place.
    EXPECT_EQ(-1, number);
    // Product 7 exists with option 0 alone, so asking for option 3 must fail even though the key
    // is known.
    EXPECT_FALSE(shop.GetProductTextByOption(7, 3, 6, &number, &text));
    EXPECT_EQ("", text);
}

TEST(ShopRequests, TheShopsRequestsAreByteExact) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(42));
    SendRequestIGSOpen(0);
    // The second byte is the message's whole length and the last is the argument, as the next
    // request with 1 confirms.
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x05, 0xD2, 0x02, 0x00}), wire.Next(5));
    SendRequestIGSOpen(1);
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x05, 0xD2, 0x02, 0x01}), wire.Next(5));
    SendRequestIGSCashPoint();
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x04, 0xD2, 0x01}), wire.Next(4));
    SendRequestIGSStorageList(1, 'S');
    // The first argument travels as four bytes, low byte first, and the letter as one; the closing
    // 0 has no argument of its own.
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x0A, 0xD2, 0x05, 1, 0, 0, 0, 'S', 0}), wire.Next(10));
    // The bytes of the arguments are chosen to differ, so a swapped field or byte order shows up:
    // 0x04030201 must arrive as 1, 2, 3, 4. The fourth argument takes two bytes and the others
    // four, which with the 4-byte head makes 22.
    SendRequestIGSBuyItem(0x04030201, 0x14131211, 0, 0x2A1F, 0x44332211);
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 22, 0xD2, 0x03, 1, 2, 3, 4, 0x11, 0x12, 0x13, 0x14, 0, 0, 0, 0, 0x1F, 0x2A,
                                    0x11, 0x22, 0x33, 0x44}),
              wire.Next(22));
    // Three four-byte values, one of two bytes and a letter after the 4-byte head make 15. 0xFFFF
    // checks that the two-byte field keeps its full range.
    SendRequestIGSUseStorageItem(0x0A0B0C0D, 7, 0xFFFF, 'p');
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 15, 0xD2, 0x0B, 0x0D, 0x0C, 0x0B, 0x0A, 7, 0, 0, 0, 0xFF, 0xFF, 'p'}),
              wire.Next(15));
}

// The gift's two text fields are zero-padded and keep their terminator, however long the typed text.
TEST(ShopRequests, TheGiftRequestPadsItsRecipientAndMessage) {
    // Longer than the 200-byte message field, so it must be cut to 199 characters plus the
    // terminator.
    const std::string longMessage(250, 'm');
    struct Case {
        const char* recipient;
        const char* message;
        std::string wantRecipient;
        std::string wantMessage;
    } cases[] = {
        {"Ann", "hi", "Ann", "hi"},
        {"TenLetters", "", "TenLetters", ""},
        {"ElevenChars", longMessage.c_str(), "ElevenChar", std::string(199, 'm')},
    };
    // One connection serves all the cases, so a message of the wrong length would also shift the
    // bytes read for the next one.
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(43));
    for (const Case& c : cases) {
        SendRequestIGSSendGift(5, 6, 9, 0x1234, 8, c.recipient, c.message);
        // The length does not depend on the texts: 26 bytes of head, 11 for the recipient and 200
        // for the message.
        const std::vector<uint8_t> f = wire.Next(237);
        // Must stop the test on a short read, because the slices below go to fixed positions in
        // the message.
        ASSERT_EQ(237u, f.size());
        // 5, 6 and 9 take four bytes each and are followed by four zero bytes that no argument
        // fills; then come 0x1234 in two bytes and 8 in four.
        const std::vector<uint8_t> head = {0xC1, 237, 0xD2, 0x04, 5, 0, 0, 0, 6, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0,
                                           0x34, 0x12, 8, 0, 0, 0};
        EXPECT_EQ(head, std::vector<uint8_t>(f.begin(), f.begin() + 26)) << c.recipient;
        // The expected fields are built at full width and filled with zeros before the text is
        // copied in, so the comparison covers the padding and the terminator too. "ElevenChars"
        // has 11 letters and keeps 10 of them, while "TenLetters" just fits.
        std::string recipient(11, '\0'), message(200, '\0');
        std::copy(c.wantRecipient.begin(), c.wantRecipient.end(), recipient.begin());
        std::copy(c.wantMessage.begin(), c.wantMessage.end(), message.begin());
        EXPECT_EQ(recipient, std::string(f.begin() + 26, f.begin() + 37)) << c.recipient;
        EXPECT_EQ(message, std::string(f.begin() + 37, f.end())) << c.recipient;
    }
}

}  // namespace
