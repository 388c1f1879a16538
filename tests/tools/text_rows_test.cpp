// The tools' reader of their text sources: rows and their lines, comments, blanks, line ends, malformed
// rows with file and line, and number fields.
#include "common/text_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace {

// Each test works in a scratch folder of its own. A fatal failure in SetUp keeps the test body
// from running, so no test goes on without the folder.
class TextRowsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.Create("text_rows")); }
    // Binary mode keeps the \r\n and the unfinished last line exactly as given. The temporary
    // stream closes at the end of its statement, so the file is complete before its path is
    // returned; a second call replaces the text.
    std::string Write(const std::string& text) {
        const std::string path = m_Folder.Path() + "/source.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    test_support::ScratchFolder m_Folder;
};

TEST_F(TextRowsTest, RowsKeepTheirLinesAndFieldsWhateverSurroundsThem) {
    const std::string path = Write(
        "# a comment\n"
        "a\tb\tc\n"
        "\n"
        "   \t \n"
        "  # an indented comment\n"
        "d\t\tf\r\n"
        "g\th\t\n"
        "\tj\n"
        "last line without an end");
    const TextRows t = ReadTextRows(path);
    ASSERT_TRUE(t.read);
    EXPECT_TRUE(t.errors.empty());
    struct Want {
        int line;
        std::vector<std::string> fields;
    };
    const Want wanted[] = {
        {2, {"a", "b", "c"}},
        {6, {"d", "", "f"}},  // an empty field between tabs, the CR gone
        {7, {"g", "h"}},      // a tab that ends the line starts no field
        {8, {"", "j"}},
        {9, {"last line without an end"}},
    };
    // Fatal, because the loop below indexes wanted by the row number.
    ASSERT_EQ(t.rows.size(), std::size(wanted));
    for (size_t i = 0; i < t.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.rows[i].line, wanted[i].line);
        EXPECT_EQ(t.rows[i].fields, wanted[i].fields);
    }
}

TEST_F(TextRowsTest, ARowShortOfFieldsIsLeftOutWithItsFileAndLine) {
    const std::string path = Write("# name\tworld\tx\n" "Alpha\t0\t125\n" "Beta\t0\n" "Gamma\t1\t7\textra\n" "Delta\n");
    const TextRows t = ReadTextRows(path, 3);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].fields[0], "Alpha");
    EXPECT_EQ(t.rows[1].fields.size(), 4u);  // more than wanted is kept
    EXPECT_EQ(t.errors, (std::vector<std::string>{path + ":3: has 2 of its 3 fields", path + ":5: has 1 of its 3 fields"}));
    EXPECT_EQ(TextRowError(path, t.rows[1], "world 1 unknown"), path + ":4: world 1 unknown");
}

TEST_F(TextRowsTest, AFileThatCannotBeReadIsToldApartFromAnEmptyOne) {
    // Both results have no rows to offer; only the read flag separates a missing file from an
    // empty one.
    EXPECT_FALSE(ReadTextRows(m_Folder.Path() + "/missing.txt").read);
    const TextRows empty = ReadTextRows(Write(""));
    EXPECT_TRUE(empty.read);
    EXPECT_TRUE(empty.rows.empty());
}

TEST(TextNumber, OnlyAWholeNumberInsideItsRangeIsTaken) {
    struct Case {
        const char* field;
        int base;
        long lo, hi;
        bool taken;
        long value;
    };
    const Case cases[] = {
        {"125", 10, 0, 255, true, 125},  {"0", 10, 0, 255, true, 0},     {"-3", 10, -5, 5, true, -3},
        {"256", 10, 0, 255, false, 0},   {"-1", 10, 0, 255, false, 0},   {"", 10, 0, 255, false, 0},
        {" 12", 10, 0, 255, false, 0},   {"12 ", 10, 0, 255, false, 0},  {"12abc", 10, 0, 255, false, 0},
        {"+7", 10, 0, 255, false, 0},    {"0x10", 10, 0, 255, false, 0}, {"FF", 16, 0, 255, true, 255},
        {"c0", 16, 0, 255, true, 0xC0},  {"1FF", 16, 0, 255, false, 0},  {"G1", 16, 0, 255, false, 0},
        {"99999999999999999999", 10, 0, 255, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The value -99 lies outside every range in the table, so finding it afterwards proves
        // that a refused field, such as 1FF (511, above 255), left the output untouched.
        long v = -99;
        EXPECT_EQ(ParseTextNumber(c.field, c.base, c.lo, c.hi, &v), c.taken);
        EXPECT_EQ(v, c.taken ? c.value : -99);
    }
}

}  // namespace
