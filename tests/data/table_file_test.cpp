// Tests of the data-file checksum, the record scrambling and the fatal failure of table loaders.
#include <gtest/gtest.h>

#include "core/packet_reader.h"
#include "data/items/item_table.h"
#include "data/small_tables.h"
#include "data/table_file.h"
#include "data_fixture.h"

using namespace fixture;

// Holds three parts of the data-file code to their rules: the checksum against the fixture's
// RefChecksum, the key scrambling against a plain bytewise Xor, and the loaders' refusal of a
// missing or damaged file. Scrambling is an XOR, so the same call hides and reveals a record. The
// loader tests point a global table at a local vector, run the load, put the old pointer back and
// only then check the log, the message box, the destroy message and the table's contents.
TEST(ComputeFileChecksum, MatchesTheFormatOnBlocksOfEveryTailLength) {
    Bytes block(203);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 37 + 11);
    for (uint16_t key : {uint16_t(0), uint16_t(1), ITEM_FILE_CHECKSUM_KEY, FILTER_NAME_FILE_CHECKSUM_KEY, uint16_t(0xFFFF)})
        for (size_t len : {0u, 3u, 4u, 5u, 16u, 17u, 64u, 200u, 203u})
            EXPECT_EQ(ComputeFileChecksum(block.data(), static_cast<uint32_t>(len), key), RefChecksum(block.data(), len, key))
                << "key " << key << " length " << len;
}

TEST(ComputeFileChecksum, ShortBlocksGiveTheStartValueAndTailBytesDoNotCount) {
    const uint8_t three[3] = {9, 8, 7};
    // Three bytes hold no whole 4-byte word, so nothing is mixed in and the shifted key comes back
    // as it was.
    EXPECT_EQ(ComputeFileChecksum(three, 3, 0x1234), static_cast<uint32_t>(0x1234u << CHECKSUM_START_SHIFT));
    // Ten bytes are two whole words, 0 to 7, and a tail of bytes 8 and 9, which the sum leaves
    // out.
    Bytes a(10, 0x55), b = a;
    b[9] = 0xAA;  // in the trailing two bytes
    EXPECT_EQ(ComputeFileChecksum(a.data(), 10, 7), ComputeFileChecksum(b.data(), 10, 7));
    b[3] ^= 1;  // inside a whole word
    EXPECT_NE(ComputeFileChecksum(a.data(), 10, 7), ComputeFileChecksum(b.data(), 10, 7));
    EXPECT_NE(ComputeFileChecksum(a.data(), 8, ITEM_FILE_CHECKSUM_KEY), ComputeFileChecksum(a.data(), 8, FILTER_NAME_FILE_CHECKSUM_KEY));
}

TEST(RecordScrambling, CyclesTheKeyFromByteZeroOnEveryCall) {
    uint8_t six[6] = {0, 0, 0, 0, 0, 0};
    // Zero XOR key is the key itself, so the buffer shows which key byte met each position.
    DescrambleRecord(six, 6);
    const uint8_t expect[6] = {RECORD_KEY[0], RECORD_KEY[1], RECORD_KEY[2], RECORD_KEY[0], RECORD_KEY[1], RECORD_KEY[2]};
    EXPECT_EQ(0, std::memcmp(six, expect, 6));
    // A second pass cancels the first, since x ^ k ^ k is x.
    DescrambleRecord(six, 6);
    EXPECT_EQ(0, std::memcmp(six, "\0\0\0\0\0\0", 6));

    uint8_t item[3] = {0, 0, 0};
    DescrambleItemRecord(item, 3);
    EXPECT_EQ(0, std::memcmp(item, ITEM_RECORD_KEY, 3));
    uint8_t same[4] = {1, 2, 3, 4}, other[4] = {1, 2, 3, 4};
    // Four bytes are one more than the key holds, so byte 3 meets key byte 0 again.
    DescrambleRecord(same, 4);
    Xor3ByteKey(other, 4);
    EXPECT_EQ(0, std::memcmp(same, other, 4));
    DescrambleRecord(same, 0);  // nothing
    EXPECT_EQ(0, std::memcmp(same, other, 4));

    // Two 4-byte records: per record the phase restarts, over the block it runs on.
    uint8_t perRecord[8] = {}, wholeBlock[8] = {};
    // Bytes 4 to 7 meet key bytes 0, 1, 2, 0 as a record of their own, but 1, 2, 0, 1 as part of
    // one block. Data must therefore be revealed in the same pieces it was hidden in.
    DescrambleRecord(perRecord, 4);
    DescrambleRecord(perRecord + 4, 4);
    DescrambleRecord(wholeBlock, 8);
    EXPECT_NE(0, std::memcmp(perRecord, wholeBlock, 8));
}

TEST(RecordScrambling, EveryLengthAndAlignmentMatchesTheBytewiseForm) {
    // The furthest run ends at 7 + 130 = 137, inside the 140 bytes. Comparing the whole vectors
    // also shows that bytes before and after the run are untouched.
    Bytes source(140);
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i * 37 + 11);
    for (size_t start = 0; start < 8; ++start) {
        for (int length = 0; length <= 130; ++length) {
            Bytes got = source, want = source;
            DescrambleItemRecord(got.data() + start, length);
            Xor(want.data() + start, static_cast<size_t>(length), ITEM_RECORD_KEY);
            ASSERT_EQ(got, want) << "start " << start << ", length " << length;
            got = want = source;
            DescrambleRecord(got.data() + start, length);
            Xor(want.data() + start, static_cast<size_t>(length), RECORD_KEY);
            ASSERT_EQ(got, want) << "start " << start << ", length " << length;
        }
    }
}

TEST(RecordFields, TextFieldsReadAsTheBoundedReaderReadsThem) {
    uint8_t field[80];
    for (size_t i = 0; i < sizeof field; ++i) field[i] = static_cast<uint8_t>('a' + i % 26);
    field[5] = 0;  // a terminator inside the field does not end the copy
    for (size_t cap : {1u, 2u, 10u, 30u, 31u, 64u}) {
        for (size_t n : {0u, 1u, 9u, 10u, 11u, 30u, 64u}) {
            char got[80], want[80];
            // The same filler in both buffers lets the comparison cover all 80 bytes, including
            // those behind the copied text.
            std::memset(got, '#', sizeof got);
            std::memset(want, '#', sizeof want);
            RecordText(got, cap, field, n);
            PacketReader(field, sizeof field).Text(want, cap, n);
            EXPECT_EQ(0, std::memcmp(got, want, sizeof got)) << "capacity " << cap << ", field " << n;
        }
    }
    // The low byte comes first: 34 12 reads as 0x1234. The last byte, 0x80, sets the top bit of
    // the double word.
    const uint8_t word[4] = {0x34, 0x12, 0xF0, 0x80};
    EXPECT_EQ(RecordWord(word), 0x1234u);
    EXPECT_EQ(RecordDword(word), 0x80F01234u);
}

TEST(TableFileFailure, MissingFileLogsOnceSendsOneDestroyAndLeavesTheTable) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    std::vector<GateInfo> gates(MAX_GATES);
    std::memset(gates.data(), 0, gates.size() * sizeof(GateInfo));
    // A mark other than zero, so a loader that cleared the table before failing would be noticed.
    gates[3].kind = 7;
    GateInfo* saved = g_GateInfo;
    g_GateInfo = gates.data();
    const std::string name = dir + "/Gate.bmd";
    EXPECT_FALSE(LoadGateTable(name.c_str()));
    g_GateInfo = saved;
    EXPECT_EQ(rec.Log(), name + " - File not exist.\r\n");
    EXPECT_EQ(rec.SentDestroys(), 1);
    EXPECT_EQ(rec.Boxes(), std::vector<std::string>{"|" + name + " - File not exist."});
    EXPECT_EQ(gates[3].kind, 7);
}

TEST(TableFileFailure, CorruptedItemFileIsRefusedAndLeavesEveryRecordZero) {
    const std::string dir = TempDir();
    FailureRecorder rec(dir);
    Bytes file(MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE, 0);
    PutText(file, 5 * ITEM_INFO_FILE_SIZE, "Blade");
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) Xor(&file[t * ITEM_INFO_FILE_SIZE], ITEM_INFO_FILE_SIZE, ITEM_RECORD_KEY);
    // The sum covers the scrambled bytes, so it is taken after the loop above and before the
    // damage below.
    Append32(file, RefChecksum(file.data(), MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE, ITEM_FILE_CHECKSUM_KEY));
    file[5 * ITEM_INFO_FILE_SIZE + 2] ^= 0x40;  // one byte of a whole word
    const std::string name = dir + "/Item.bmd";
    WriteFile(name, file);

    std::vector<ItemInfo> items(MAX_ITEM_TYPES);
    std::memset(items.data(), 0, items.size() * sizeof(ItemInfo));
    ItemInfo* saved = g_ItemInfo;
    g_ItemInfo = items.data();
    EXPECT_FALSE(LoadItemTable(name.c_str()));
    g_ItemInfo = saved;
    EXPECT_EQ(rec.Log(), name + " - File corrupted.\r\n");
    EXPECT_EQ(rec.SentDestroys(), 1);
    EXPECT_EQ(rec.Boxes(), std::vector<std::string>{"|" + name + " - File corrupted."});
    const std::vector<uint8_t> zero(sizeof(ItemInfo) * MAX_ITEM_TYPES, 0);
    EXPECT_EQ(0, std::memcmp(items.data(), zero.data(), zero.size()));
}
