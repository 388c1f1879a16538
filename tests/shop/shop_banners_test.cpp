// Banners: which one is shown, which images are fetched and where, and which links a click may open.
#include "shop/shop_banners.h"
#include "shop/loopback_file_servers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>

using test_support::ReadWholeFile;
using test_support::WriteWholeFile;

namespace {

class ShopBannersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Folder.Create("banners"));
        // Ends in a slash because the tests build file paths by plain joining, as in m_Dir +
        // "three.jpg".
        m_Dir = m_Folder.Path() + "/";
    }
    // Rewrites the banner file and loads it into the same m_List, so repeated calls show what a
    // reload keeps or replaces.
    ResultInfo Load(const std::string& text, bool force = false) {
        EXPECT_TRUE(WriteWholeFile(m_Dir + "IBSBanner.txt", text));
        ResultInfo r;
        return m_List.LoadFile(r, m_Dir, "IBSBanner.txt", force);
    }
    // The address has to be built at run time because the server's port is chosen by the system.
    std::string Image(const char* name) const {
        return "http://127.0.0.1:" + std::to_string(m_Server.Port()) + "/img/" + name;
    }
    test_support::ScratchFolder m_Folder;
    std::string m_Dir;
    LoopbackHttpServer m_Server;
    CBannerInfoList m_List;
};

}  // namespace

TEST_F(ShopBannersTest, TheLowestIdComesFirstAndItsImageIsFetchedOnce) {
    m_Server.Serve("/img/seven.jpg", {200, "JPEG7", true, -1});
    m_Server.Serve("/img/three.jpg", {200, "JPEG3", true, -1});
    // Id 7 stands before id 3 in the file to show that the order comes from the ids. The second
    // line with id 3 carries another name and image, so the checks below tell which of the two was
    // kept.
    const std::string text = "7@Seven@" + Image("seven.jpg") + "@1@2@2026@20260102@http://shop.example/7\n" +
                             "3@Three@" + Image("three.jpg") + "@0@0@20261231235959@@#nowhere\n" + "3@Dup@" +
                             Image("seven.jpg") + "@0@0@@@http://dup\n\n";
    ASSERT_TRUE(Load(text).IsSuccess());
    EXPECT_EQ(2, m_List.GetCount());
    CBannerInfo b;
    m_List.SetFirst();
    ASSERT_TRUE(m_List.GetNext(&b));
    EXPECT_EQ(3, b.m_iBannerSeq);
    EXPECT_STREQ("Three", b.m_szBannerName);
    EXPECT_EQ(m_Dir + "three.jpg", b.m_szImagePath);
    EXPECT_EQ("JPEG3", ReadWholeFile(b.m_szImagePath));
    // tm_year counts from 1900 and tm_mon from 0, so 20261231235959 gives 126 and 11.
    EXPECT_EQ(126, b.m_tmStartDate.tm_year);
    EXPECT_EQ(11, b.m_tmStartDate.tm_mon);
    EXPECT_EQ(59, b.m_tmStartDate.tm_sec);
    EXPECT_FALSE(OpenBannerLink(b));  // '#': not a link
    ASSERT_TRUE(m_List.GetNext(&b));
    EXPECT_EQ(7, b.m_iBannerSeq);
    EXPECT_EQ(126, b.m_tmEndDate.tm_year);  // eight digits: year, month and day
    EXPECT_EQ(0, b.m_tmEndDate.tm_mon);
    EXPECT_EQ(2, b.m_tmEndDate.tm_mday);
    EXPECT_FALSE(m_List.GetNext(&b));

    // On disk already: not fetched again unless forced.
    const size_t asked = m_Server.Requests().size();
    ASSERT_TRUE(Load(text).IsSuccess());
    EXPECT_EQ(asked, m_Server.Requests().size());
    ASSERT_TRUE(Load(text, true).IsSuccess());
    EXPECT_EQ(asked + 3, m_Server.Requests().size());  // every line's image, the ignored duplicate's too
}

TEST_F(ShopBannersTest, OnlyAPlainFileNameOverAWebAddressIsFetched) {
    // The flag tells whether the banner should end up with a local image path. Addresses without a
    // usable plain file name leave it empty: no slash at all, nothing after the last one, a
    // backslash, a drive colon or two dots.
    const struct {
        const char* address;
        bool path;
    } cases[] = {
        {"noslash.jpg", false},
        {"http://127.0.0.1:1/img/..\\..\\evil.jpg", false},
        {"http://127.0.0.1:1/img/c:evil.jpg", false},
        {"http://127.0.0.1:1/img/", false},
        {"http://127.0.0.1:1/img/a..b.jpg", false},
        {"file:///etc/passwd", true},  // a plain name, but no web address: nothing fetched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A refused image address does not fail the load; the banner stays in the list without its
        // picture.
        ASSERT_TRUE(Load(std::string("1@B@") + c.address + "@0@0@@@http://x\n").IsSuccess());
        CBannerInfo b;
        m_List.SetFirst();
        ASSERT_TRUE(m_List.GetNext(&b));
        EXPECT_EQ(c.path, b.m_szImagePath[0] != '\0');
        // The path is filled in, yet no file may have appeared there.
        if (c.path) { EXPECT_FALSE(PathExists(b.m_szImagePath)); }
    }
    EXPECT_TRUE(m_Server.Requests().empty());
}

TEST_F(ShopBannersTest, AMissingFileIsReportedAndKeepsTheList) {
    // The image address x has no slash, so this banner needs no server. The failed load that
    // follows must leave it in the list.
    ASSERT_TRUE(Load("5@Kept@x@0@0@@@http://x\n").IsSuccess());
    ResultInfo r;
    m_List.LoadFile(r, m_Dir, "Nowhere.txt", false);
    EXPECT_EQ(6, r.m_iResultCode);
    EXPECT_STREQ("Banner file open fail", r.GetMessage());
    EXPECT_EQ(1, m_List.GetCount());
}
