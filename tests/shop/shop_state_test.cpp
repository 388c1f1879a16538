// The shop's state: version checks, loading the script set from its folder, tabs, pages and the
// server-listed packages, and the shop's requests on the wire.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "fakes/fake_calls.h"
#include "net/request_wire.h"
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
        ASSERT_TRUE(m_Folder.Enter());
    }
    // The script set of version 4.5.6 in the working folder: main categories 1 (code 0) and 2 (code 199),
    // their sub-categories 11 and 21 (code 199), and `packages` packages under 11.
    void WriteScript(int packages) {
        const std::string folder = m_Folder.Path() + "/data/InGameShopScript/004.0005.006";
        ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
        WriteWholeFile(folder + "/IBSCategory.txt",
                       "2@Server@199@0@0@0@1\n1@Items@0@0@0@0@1\n11@Potions@199@0@1@0@0\n21@Listed@199@0@2@0@0\n");
        std::string lines;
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
    ASSERT_TRUE(shop.ScriptDownload());
    EXPECT_TRUE(shop.IsShopAvailable());
    EXPECT_FALSE(shop.IsScriptDownload());
    shop.SetScriptVersion(4, 5, 7);
    EXPECT_TRUE(shop.IsScriptDownload());
}

TEST_F(ShopStateTest, TenPackagesMakeTwoPagesAndTheTabsFollowTheCategoryIds) {
    CInGameShopSystem shop;
    shop.SetScriptVersion(4, 5, 6);
    WriteScript(10);
    ASSERT_TRUE(shop.ScriptDownload());
    shop.Reset();
    EXPECT_EQ(std::list<std::string>({"Items", "Server"}), shop.GetMainTabNames());
    ASSERT_TRUE(shop.SelectCategory(0));
    ASSERT_TRUE(shop.SelectSubCategory(0));
    EXPECT_FALSE(shop.IsServerListMode()) << "code 199 under a main category of code 0 is read from the script";
    EXPECT_EQ(2, shop.GetPageCount());
    EXPECT_EQ(9, shop.GetDisplayCount());
    shop.PrevPage();
    EXPECT_EQ(1, shop.GetCurrentPage());
    shop.NextPage();
    EXPECT_EQ(2, shop.GetCurrentPage());
    ASSERT_EQ(1, shop.GetDisplayCount());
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
    ASSERT_TRUE(shop.SelectCategory(1));
    ASSERT_TRUE(shop.SelectSubCategory(0));
    EXPECT_TRUE(shop.IsServerListMode());
    EXPECT_FALSE(shop.IsListReady());
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x08, 0xD2, 0x13, 21, 0, 0, 0}), wire.Next(8));
    shop.SetServerPackageCount(3);
    const int32_t numbers[9] = {102, 555, 100, 101, 101, 101, 101, 101, 101};
    shop.AddServerPackages(numbers, 9);
    EXPECT_TRUE(shop.IsListReady());
    ASSERT_EQ(2, shop.GetDisplayCount()) << "the unknown 555 counts but is not listed; the rest is not read";
    EXPECT_EQ(102, shop.GetDisplayPackage(0)->m_iPackageSeq);
    EXPECT_EQ(100, shop.GetDisplayPackage(1)->m_iPackageSeq);
    shop.SetServerPackageCount(0);
    EXPECT_TRUE(shop.IsListReady());
}

TEST_F(ShopStateTest, AMissingScriptMakesTheShopUnavailableAndIsTriedAgain) {
    CInGameShopSystem shop;
    shop.SetScriptVersion(9, 9, 9);
    shop.SetShopAvailable();
    std::strcpy(g_szShopFileServer, "127.0.0.1");
    const uint16_t savedPort = g_wShopFileServerPort;
    g_wShopFileServerPort = 9;  // nothing listens: the download fails fast
    ASSERT_EQ(0, std::system(("mkdir -p '" + m_Folder.Path() + "/data'").c_str()));
    EXPECT_FALSE(shop.ScriptDownload());
    g_wShopFileServerPort = savedPort;
    EXPECT_FALSE(shop.IsShopAvailable());
    EXPECT_TRUE(shop.IsScriptDownload());
}

TEST(ShopRequests, TheShopsRequestsAreByteExact) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(42));
    SendRequestIGSOpen(0);
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x05, 0xD2, 0x02, 0x00}), wire.Next(5));
    SendRequestIGSOpen(1);
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x05, 0xD2, 0x02, 0x01}), wire.Next(5));
    SendRequestIGSCashPoint();
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x04, 0xD2, 0x01}), wire.Next(4));
    SendRequestIGSStorageList(1, 'S');
    EXPECT_EQ(std::vector<uint8_t>({0xC1, 0x0A, 0xD2, 0x05, 1, 0, 0, 0, 'S', 0}), wire.Next(10));
}

}  // namespace
