// The pet records file: its layout laid out by hand, the reader's refusal of damaged headers and blocks,
// and the registry's first-record rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/table_file.h"
#include "pets/pet_file.h"
#include "pets/pet_process.h"

namespace {

// Appends v least significant byte first, whatever the host's own order: 2 becomes 02 00 00 00.
// Signed values arrive cast to uint32_t, so -1 is stored as four FF bytes.
void Put(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies the float's bits rather than converting its value; a cast to uint32_t would turn 0.6 into
// 0.
void PutF(std::vector<uint8_t>& out, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Put(out, u);
}

// One record before scrambling. The count stands apart from the vectors so that a test can store
// one that disagrees with the slots. Both vectors must hold exactly the N given to Fixture, which
// does not check it; otherwise the block no longer matches its header.
struct RawRecord {
    int32_t index, blend;
    float scale;
    int32_t count;  // K as stored, whatever the slots
    std::vector<int32_t> ids;     // N entries
    std::vector<float> speeds;    // N entries
};

// i32 (unused), N, R, R scrambled records of 16 + 8N bytes, the checksum of the scrambled block.
constexpr int64_t kCountOfRecords = INT64_MIN;  // store R as the records given

// Builds a whole file without the writer under test. With N = 2 each record takes 32 bytes, so two
// records give 12 + 64 + 4 = 80. The default storedCount lies outside the 32-bit range, which
// leaves 0 and -1 free to be stored as real counts.
std::vector<uint8_t> Fixture(int32_t n, const std::vector<RawRecord>& records, int64_t storedCount = kCountOfRecords) {
    std::vector<uint8_t> block;
    for (const RawRecord& r : records) {
        std::vector<uint8_t> one;
        Put(one, static_cast<uint32_t>(r.index));
        Put(one, static_cast<uint32_t>(r.blend));
        PutF(one, r.scale);
        Put(one, static_cast<uint32_t>(r.count));
        for (int32_t id : r.ids) Put(one, static_cast<uint32_t>(id));
        for (float s : r.speeds) PutF(one, s);
        // Each record is transformed on its own, over its own length, before it joins the block,
        // because the checksum below is taken over the transformed bytes.
        DescrambleRecord(one.data(), static_cast<int>(one.size()));
        block.insert(block.end(), one.begin(), one.end());
    }
    std::vector<uint8_t> file;
    Put(file, 1);  // read and ignored
    Put(file, static_cast<uint32_t>(n));
    Put(file, static_cast<uint32_t>(storedCount == kCountOfRecords ? static_cast<int64_t>(records.size()) : storedCount));
    file.insert(file.end(), block.begin(), block.end());
    // The sum covers the block alone. A false N or R therefore still comes with a matching
    // checksum, and the reader has to refuse it on other grounds.
    Put(file, ComputeFileChecksum(block.data(), static_cast<uint32_t>(block.size()), PET_FILE_CHECKSUM_KEY));
    return file;
}

// One slot of two is in use and the other is zero, which is also how the writer must pad a short
// record for the byte comparison to hold.
const RawRecord kDemon = {64, -1, 0.6f, 1, {3, 0}, {0.4f, 0.0f}};
const RawRecord kWisp = {65, 2, 0.5f, 2, {1, 2}, {0.35f, 0.25f}};

TEST(PetFile, TheWriterLaysOutTheFileAsTheReaderReadsIt) {
    const std::vector<uint8_t> byHand = Fixture(2, {kDemon, kWisp});
    std::vector<PetFileRecord> records = {{64, -1, 0.6f, {3}, {0.4f}}, {65, 2, 0.5f, {1, 2}, {0.35f, 0.25f}}};
    // Comparing both directions with bytes laid out by hand catches a mistake that writer and
    // reader share, which a plain round trip would miss.
    EXPECT_EQ(WritePetFile(records, 2), byHand);
    std::vector<PetFileRecord> read;
    ASSERT_TRUE(ParsePetFile(byHand.data(), byHand.size(), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].itemIndex, 64);
    EXPECT_EQ(read[0].actions, (std::vector<int32_t>{3}));
    EXPECT_EQ(read[1].blendMesh, 2);
    EXPECT_FLOAT_EQ(read[1].scale, 0.5f);
    EXPECT_EQ(read[1].actions, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(read[1].speeds, (std::vector<float>{0.35f, 0.25f}));
}

TEST(PetFile, DamagedHeadersAndBlocksAreRefused) {
    std::vector<uint8_t> badSum = Fixture(2, {kDemon});
    badSum.back() ^= 0x01;
    std::vector<uint8_t> cut = Fixture(2, {kDemon, kWisp});
    // Leaves 70 of 80 bytes: 58 after the header, where two records and the checksum need 68.
    cut.resize(cut.size() - 10);
    // In the overflow case 0x10000000 records of 32 bytes make 2^33, which is 0 in 32 bits.
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"no slots", Fixture(0, {})},
        {"negative slots", Fixture(-3, {})},
        {"more slots than a record may hold", Fixture(MAX_PET_SLOTS + 1, {})},
        // R x (16 + 8N) wraps 32 bits to a small block: a count must be checked against the file.
        {"a count whose block size overflows", Fixture(2, {kDemon}, 0x10000000)},
        {"a count past the file", Fixture(2, {kDemon}, 2)},
        {"a negative count", Fixture(2, {kDemon}, -1)},
        {"a block cut short", cut},
        {"a checksum that differs", badSum},
        {"a header cut short", std::vector<uint8_t>{1, 0, 0, 0, 2, 0}},
    };
    for (const auto& c : cases) {
        // Starts with a record in it, so the empty check shows that a refusal also clears what the
        // caller passed in.
        std::vector<PetFileRecord> read = {{1, 1, 1.0f, {1}, {1.0f}}};
        EXPECT_FALSE(ParsePetFile(c.file.data(), c.file.size(), read)) << c.what;
        EXPECT_TRUE(read.empty()) << c.what;
    }
}

// An odd count does not refuse the file: it is held between 0 and N, so 3 keeps two slots and -4
// keeps none.
TEST(PetFile, ACountAboveTheSlotsKeepsOnlyTheSlots) {
    const struct {
        int32_t count;
        size_t kept;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {0x7FFFFFFF, 2}, {-4, 0}};
    for (const auto& c : cases) {
        RawRecord r = kWisp;
        r.count = c.count;
        const std::vector<uint8_t> file = Fixture(2, {r});
        std::vector<PetFileRecord> read;
        ASSERT_TRUE(ParsePetFile(file.data(), file.size(), read)) << c.count;
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].actions.size(), c.kept) << c.count;
        EXPECT_EQ(read[0].speeds.size(), c.kept) << c.count;
        EXPECT_EQ(std::vector<int32_t>(read[0].actions), std::vector<int32_t>(kWisp.ids.begin(), kWisp.ids.begin() + c.kept));
    }
}

TEST(PetFile, TheFirstRecordOfAnItemCountsAndAnEmptyOneIsStillAPet) {
    PetProcess pets;
    pets.AddPetInfos({{64, -1, 0.6f, {3}, {0.4f}}, {64, 5, 2.0f, {1}, {1.0f}}, {70, -1, 1.0f, {}, {}}});
    // Item types are the record's index plus 6656: 64 is 6720 and 70 is 6726. The second record
    // for 64, with scale 2.0, must change nothing.
    ASSERT_NE(pets.FindInfo(6720), nullptr);
    EXPECT_FLOAT_EQ(pets.FindInfo(6720)->Scale(), 0.6f);
    EXPECT_EQ(pets.FindInfo(6720)->BlendMesh(), -1);
    EXPECT_EQ(pets.FindInfo(6720)->ActionId(0), 3);
    EXPECT_TRUE(pets.IsPetItem(6726));
    EXPECT_EQ(pets.FindInfo(6726)->Count(), 0);
    EXPECT_FALSE(pets.IsPetItem(6721));
}

}  // namespace
