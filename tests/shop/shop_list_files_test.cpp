// The catalogue files: columns, keys, links between categories and packages, encodings and damaged lines.
#include "shop/shop_list_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test_support::WriteWholeFile;

namespace {

class ShopListFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.Create("shoplists")); }
    std::string Write(const char* name, const std::string& text) {
        const std::string path = m_Folder.Path() + "/" + name;
        EXPECT_TRUE(WriteWholeFile(path, text));
        return path;
    }
    test_support::ScratchFolder m_Folder;
};

// Takes the category by value, so walking the children moves the cursor of the copy and leaves the
// caller's category as it was.
std::vector<int32_t> Children(CShopCategory c) {
    std::vector<int32_t> out;
    int32_t k;
    for (c.SetFirstChild(); c.GetNextChild(&k);) out.push_back(k);
    return out;
}

std::vector<int32_t> Packages(CShopCategory c) {
    std::vector<int32_t> out;
    int32_t k;
    for (c.SetFirstPackage(); c.GetNextPackage(&k);) out.push_back(k);
    return out;
}

// A package line with the columns the tests look at; the rest left empty.
std::string PackageLine(int category, int key, const char* name, const char* products, const char* options) {
    // The indexes count from 0 while the field names count from 1: cols[10] arrives in
    // m_tmColumn11 and cols[24] in m_bColumn25.
    std::vector<std::string> cols(27);
    cols[0] = std::to_string(category);
    cols[2] = std::to_string(key);
    cols[3] = name;
    cols[5] = "250";
    cols[10] = "20260315";
    cols[19] = products;
    cols[22] = "3";
    cols[23] = options;
    cols[24] = "7";
    std::string line;
    // Columns left empty are written as 0, so a package given "" for its products or options
    // carries a 0 there.
    for (size_t i = 0; i < cols.size(); ++i) line += (i ? "@" : "") + (cols[i].empty() ? std::string("0") : cols[i]);
    return line + "\n";
}

}  // namespace

TEST_F(ShopListFilesTest, CategoriesPackagesAndProductsLinkUpByTheirKeys) {
    CShopCategoryList categories;
    ASSERT_TRUE(categories
                    .LoadFile(Write("c.txt", "12@Orphan@0@0@99@0@0\n"  // parent only on a later line
                                             "10@Main@0@0@0@0@1\n"
                                             "11@Child@0@0@10@0@0\n"
                                             "10@Again@0@0@0@0@1\n"
                                             "99@Late parent@0@0@0@0@1\n"))
                    .IsSuccess());
    CShopPackageList packages;
    ASSERT_TRUE(packages
                    .LoadFile(Write("p.txt", PackageLine(11, 500, "Potion box", "1|2||3", "4|5") +
                                                 PackageLine(11, 500, "Second of 500", "", "") +
                                                 PackageLine(77, 501, "No such category", "8", "")),
                              &categories)
                    .IsSuccess());
    CShopCategory c;
    ASSERT_TRUE(categories.GetCategory(10, &c));
    EXPECT_STREQ("Main", c.m_szCategoryName);  // the first of two lines with one key
    // 11 is linked because its parent 10 stands on an earlier line. The repeated line for 10
    // neither replaces the name nor loses the child.
    EXPECT_EQ(std::vector<int32_t>{11}, Children(c));
    ASSERT_TRUE(categories.GetCategory(99, &c));
    // Category 12 names 99 as its parent but is read before it; a link is made only to a parent
    // that is already in the list, and it is not made up for later.
    EXPECT_TRUE(Children(c).empty());
    ASSERT_TRUE(categories.GetCategory(11, &c));
    // The second line with key 500 adds to the category's list although the package list keeps the
    // first one. The package for the absent category 77 does not fail the load either.
    EXPECT_EQ((std::vector<int32_t>{500, 500}), Packages(c));  // each line lists its key

    CShopPackage p;
    ASSERT_TRUE(packages.GetPackage(500, &p));
    EXPECT_STREQ("Potion box", p.m_szPackageName);
    // The column was 1|2||3: the empty entry ends the list, so 3 is not taken.
    EXPECT_EQ((std::vector<int32_t>{1, 2}), p.m_vecProductSeq);
    EXPECT_EQ((std::vector<int32_t>{4, 5}), p.m_vecOptionSeq);
    EXPECT_EQ(250, p.m_iPrice);
    // The count comes from its own column and is not derived from the option list, which holds two
    // entries here.
    EXPECT_EQ(3, p.m_iOptionCount);
    EXPECT_TRUE(p.m_bColumn25);
    // 20260315 read as a tm: 2026 - 1900 = 126, and March is 2 because months count from 0.
    EXPECT_EQ(126, p.m_tmColumn11.tm_year);
    EXPECT_EQ(2, p.m_tmColumn11.tm_mon);
    EXPECT_EQ(15, p.m_tmColumn11.tm_mday);

    // In ascending key order, whatever the file order.
    std::vector<int32_t> order;
    for (categories.SetFirst(); categories.GetNext(&c);) order.push_back(c.m_iCategorySeq);
    EXPECT_EQ((std::vector<int32_t>{10, 11, 12, 99}), order);

    CShopProductList products;
    // Products may share a key. The three lines with key 7 differ in their last column, the
    // option, and the line with key 8 in between must not show up in a walk over 7.
    ASSERT_TRUE(products
                    .LoadFile(Write("r.txt", "7@One day@x@1@day@100@1\n"
                                             "8@Other@x@1@day@100@1\n"
                                             "7@Seven days@x@7@day@500@2\n"
                                             "7@Thirty days@x@30@day@1500@3\n"))
                    .IsSuccess());
    std::vector<std::string> names;
    CShopProduct r;
    // Walks all products with key 7 in the order of their lines, passing over the 8.
    for (products.SetFirst(7); products.GetNext(&r);) names.push_back(r.m_szProductName);
    EXPECT_EQ((std::vector<std::string>{"One day", "Seven days", "Thirty days"}), names);
    // Narrows the walk to one option of one product; option 2 belongs to a single line, so the
    // second call must return false.
    products.SetFirstByOption(7, 2);
    ASSERT_TRUE(products.GetNextByOption(&r));
    EXPECT_STREQ("Seven days", r.m_szProductName);
    EXPECT_FALSE(products.GetNextByOption(&r));
}

TEST_F(ShopListFilesTest, DamagedAndOddLinesNeitherBreakTheFileNorShiftItsKeys) {
    // The name is 3000 characters long. What matters is that the rest of this line is not taken
    // for a new one, so the following key, 30, is still read correctly.
    const std::string longLine = "20@" + std::string(3000, 'n') + "@0@0@0@0@1\n";
    // The byte order marks are separate string literals because a hex escape takes in all hex
    // digits that follow; joined to the 10 behind it, the last byte would be read as one longer
    // number.
    const struct {
        const char* what;
        std::string text;
        std::vector<int32_t> keys;
    } cases[] = {
        {"empty lines and separators only", "\n@@@\n10@A@0@0@0@0@1\n", {10}},
        {"a UTF-8 mark before the first key", "\xEF\xBB\xBF" "10@A@0@0@0@0@1\n11@B@0@0@10@0@0\n", {10, 11}},
        {"a UTF-16 file is not read", "\xFF\xFE" "1\0@\0", {}},
        {"a line longer than any column, then more", "10@A@0@0@0@0@1\n" + longLine + "30@C@0@0@0@0@1\n", {10, 20, 30}},
        {"a short line fills the rest with zeros", "40@Short\n", {40}},
        {"Windows line ends", "10@A@0@0@0@0@1\r\n11@B@0@0@10@0@0\r\n", {10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CShopCategoryList list;
        const ResultInfo r = list.LoadFile(Write("c.txt", c.text));
        // Success is expected in all cases: a damaged line costs at most itself, and the UTF-16
        // file gives an empty list rather than an error.
        EXPECT_TRUE(r.IsSuccess()) << r.GetMessage();
        std::vector<int32_t> keys;
        CShopCategory cat;
        for (list.SetFirst(); list.GetNext(&cat);) keys.push_back(cat.m_iCategorySeq);
        EXPECT_EQ(c.keys, keys);
    }
    // A UTF-8 file's texts arrive in the game's code page: the first Hangul syllable, EA B0 80, is B0 A1.
    CShopCategoryList list;
    list.LoadFile(Write("c.txt", "\xEF\xBB\xBF" "10@\xEA\xB0\x80@0@0@0@0@1\n"));
    CShopCategory cat;
    ASSERT_TRUE(list.GetCategory(10, &cat));
    EXPECT_STREQ("\xB0\xA1", cat.m_szCategoryName);
}

TEST_F(ShopListFilesTest, TheSetReadsItsThreeFilesInOrderAndNamesTheOneThatStaysClosed) {
    // LoadScript is called directly below, which reads from the disk without fetching, so the host
    // and the remote path are mere fillers.
    struct Set : CShopListManager {
        void Place(const std::string& local) { SetListManagerInfo(1, "h", "", "", "/r", local.c_str(), 1, 0, 0, 0); }
    } set;
    set.Place(m_Folder.Path() + "/scripts");
    const std::string folder = m_Folder.Path() + "/scripts/001.0000.000";
    ASSERT_EQ(0, std::system(("mkdir -p '" + folder + "'").c_str()));
    // Only the category file exists at first, so the load gets past it and stops at the package
    // file.
    WriteWholeFile(folder + "/IBSCategory.txt", "10@Main@0@0@0@0@1\n");
    ResultInfo r = set.LoadScript(false);
    EXPECT_TRUE(set.IsListFileClosed());
    EXPECT_EQ(4, r.m_iResultCode);
    EXPECT_STREQ("package file open fail", r.GetMessage());
    EXPECT_NE(0u, r.m_dwSystemError);
    // The categories were read before the failure and stay in the list, which shows the order of
    // reading.
    EXPECT_EQ(1u, set.GetShopList()->GetCategoryList()->GetCount());

    WriteWholeFile(folder + "/IBSPackage.txt", PackageLine(10, 500, "Box", "7", ""));
    WriteWholeFile(folder + "/IBSProduct.txt", "7@Day@x@1@day@100@0\n");
    // Loads again with the same object: the closed mark must go away, and package 500 must appear
    // once under category 10.
    r = set.LoadScript(false);
    ASSERT_TRUE(r.IsSuccess()) << r.GetMessage();
    EXPECT_FALSE(set.IsListFileClosed());
    CShopCategory c;
    ASSERT_TRUE(set.GetShopList()->GetCategoryList()->GetCategory(10, &c));
    EXPECT_EQ(std::vector<int32_t>{500}, Packages(c));
    EXPECT_EQ(1u, set.GetShopList()->GetProductList()->GetCount());
}
