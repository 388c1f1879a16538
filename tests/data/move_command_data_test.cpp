// Move command data: records in file order, appending loads, counts past the file's end, missing file.
#include <gtest/gtest.h>

#include "data/move_command_data.h"
#include "data_fixture.h"

using namespace fixture;

namespace {

// Builds small move-command files in a temporary folder and reads them back through
// CMoveCommandData. Record lays out one entry by byte offset and scrambles it on its own; File
// then puts a plain count in front, so the loader meets an unscrambled header followed by
// separately scrambled records. The tests check record order, repeated loads and counts that
// disagree with the file's length. The last test loads the sample table and compares one line of
// the datakit tool's dump.
Bytes Record(uint32_t index, const char* name, const char* second, uint32_t level, int32_t money) {
    Bytes r(MOVE_COMMAND_FILE_RECORD, 0);
    Put32(r, 0, index);
    PutText(r, 4, name);
    PutText(r, 36, second);
    Put32(r, 68, level);
    // No expectation reads this value. It fills the four bytes before the money, so a loader
    // taking the money from offset 72 instead of 76 would fail the check for 1000.
    Put32(r, 72, 0xAAAAAAAA);
    Put32(r, 76, static_cast<uint32_t>(money));
    Xor(r.data(), r.size(), RECORD_KEY);
    return r;
}

// The count is passed apart from the records so that a case can write a header that disagrees with
// what follows it.
Bytes File(int32_t count, const std::vector<Bytes>& records) {
    Bytes out;
    Append32(out, static_cast<uint32_t>(count));
    for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

}  // namespace

TEST(MoveCommandData, LoadsRecordsInFileOrderAndAppendsOnEveryLoad) {
    const std::string dir = TempDir();
    // The money of -5 is written as an unsigned word and must come back negative, which pins the
    // field as signed.
    WriteFile(dir + "/movereq.bmd", File(2, {Record(3, "Ravor", "ravor", 10, 1000), Record(7, "Vedozi", "vedozi", 80, -5)}));
    CMoveCommandData data;
    ASSERT_TRUE(data.Load((dir + "/movereq.bmd").c_str()));
    ASSERT_EQ(data.GetList().size(), 2u);
    const MOVE_COMMAND_INFO* first = data.GetList().front();
    EXPECT_EQ(first->index, 3u);
    EXPECT_STREQ(first->name, "Ravor");
    EXPECT_STREQ(first->secondName, "ravor");
    EXPECT_EQ(first->requiredLevel, 10u);
    EXPECT_EQ(first->requiredMoney, 1000);
    EXPECT_EQ(data.GetList().back()->requiredMoney, -5);
    // Loading into the same object keeps the two earlier entries: 2 + 2 = 4.
    ASSERT_TRUE(data.Load((dir + "/movereq.bmd").c_str()));
    EXPECT_EQ(data.GetList().size(), 4u);
}

TEST(MoveCommandData, CountsAreBoundedByTheFileAndAMissingFileAddsNothing) {
    const std::string dir = TempDir();
    const struct {
        int32_t count;
        size_t records;
        size_t expected;
    } cases[] = {{0, 0, 0}, {5, 2, 2}, {-3, 1, 0}, {1, 2, 1}};
    for (const auto& c : cases) {
        std::vector<Bytes> records;
        for (size_t i = 0; i < c.records; ++i) records.push_back(Record(static_cast<uint32_t>(i), "D", "d", 1, 1));
        Bytes file = File(c.count, records);
        if (c.count == 5) file.resize(file.size() + 40);  // part of a record: not an entry
        WriteFile(dir + "/movereq.bmd", file);
        CMoveCommandData data;
        EXPECT_TRUE(data.Load((dir + "/movereq.bmd").c_str())) << c.count;
        EXPECT_EQ(data.GetList().size(), c.expected) << c.count;
    }
    CMoveCommandData data;
    // False is kept for a file that cannot be opened; the odd counts above still return true.
    EXPECT_FALSE(data.Load((dir + "/absent.bmd").c_str()));
    EXPECT_TRUE(data.GetList().empty());
}

TEST(MoveCommandData, DatakitSampleLoads) {
    const std::string dir = TempDir(), set = test_support::SampleRunFolder();
    const std::string datakit = std::string(VASK_BINARY_DIR) + "/datakit";
    CMoveCommandData data;
    ASSERT_TRUE(data.Load((set + "/Data/Local/movereq.bmd").c_str()));
    ASSERT_EQ(data.GetList().size(), 8u);
    EXPECT_STREQ(data.GetList().front()->name, "Dedizuve");
    EXPECT_STREQ(data.GetList().back()->name, "Sky Citadel");
    EXPECT_EQ(data.GetList().back()->requiredLevel, 90u);
    const std::string out = dir + "/dump.txt";
    ASSERT_EQ(std::system((datakit + " dump '" + set + "/Data/Local/movereq.bmd' > '" + out + "'").c_str()), 0);
    EXPECT_NE(ReadWholeFile(out).find("4\tDungeon\tdungeon\t30\t3000"), std::string::npos) << ReadWholeFile(out);
}
