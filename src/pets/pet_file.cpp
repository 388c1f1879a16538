// The pet records file (pet.bmd): header (unused, N, R), R scrambled records of 16 + 8N bytes, checksum.
#include "pets/pet_file.h"

#include <cstring>

#include "core/constants/data_keys.h"
#include "core/packet_reader.h"
#include "data/table_file.h"

namespace {

// Converts the pet table between file bytes and records. Reading checks the header, the sizes and
// the checksum before it descrambles a record, so a refused file leaves the output empty. Writing
// mirrors these steps: it scrambles each record by itself and then sums the scrambled block. Both
// sides must keep the same field order and record size.
constexpr size_t kHeaderSize = 12;
constexpr size_t kFixedRecordSize = 16;

// With 4 slots a record takes 16 + 32 = 48 bytes.
size_t RecordSize(int slots) { return kFixedRecordSize + 8 * static_cast<size_t>(slots); }

void PutDword(std::vector<uint8_t>& out, uint32_t v) {
    // Lowest byte first: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& out, float f) {
    uint32_t u;
    // Copies the bit pattern; a cast would convert the value instead.
    std::memcpy(&u, &f, 4);
    PutDword(out, u);
}

}  // namespace

bool ParsePetFile(const uint8_t* data, size_t size, std::vector<PetFileRecord>& out) {
    out.clear();
    PacketReader header(data, size);
    header.Int();
    const int32_t slots = header.Int();
    const int32_t count = header.Int();
    // The overrun test also guarantees at least 12 bytes, without which the unsigned subtraction
    // below would wrap to a huge size.
    if (header.Overrun() || slots < 1 || slots > MAX_PET_SLOTS || count < 0) return false;
    const size_t recordSize = RecordSize(slots);
    // The block and its checksum must lie inside the file; a count beyond it is damage, not a size.
    if (static_cast<size_t>(count) > (size - kHeaderSize) / recordSize) return false;
    // The count is already bounded by the file's size, so the product cannot overflow.
    const size_t blockSize = recordSize * static_cast<size_t>(count);
    if (size - kHeaderSize - blockSize < 4) return false;
    // Descrambling works in place, so it needs a copy of the caller's constant data.
    std::vector<uint8_t> block(data + kHeaderSize, data + kHeaderSize + blockSize);
    const uint32_t stored = RecordDword(data + kHeaderSize + blockSize);
    // The checksum covers the scrambled bytes and must be compared before the loop changes them.
    if (ComputeFileChecksum(block.data(), static_cast<uint32_t>(blockSize), PET_FILE_CHECKSUM_KEY) != stored)
        return false;
    for (int32_t r = 0; r < count; ++r) {
        uint8_t* record = block.data() + recordSize * static_cast<size_t>(r);
        DescrambleRecord(record, static_cast<int>(recordSize));
        PacketReader rd(record, recordSize);
        PetFileRecord rec;
        rec.itemIndex = rd.Int();
        rec.blendMesh = rd.Int();
        rec.scale = rd.Float();
        int32_t k = rd.Int();
        std::vector<int32_t> ids(static_cast<size_t>(slots));
        std::vector<float> speeds(static_cast<size_t>(slots));
        // All slots are read whatever k says, because the speeds start only after the full row of
        // ids.
        for (int32_t i = 0; i < slots; ++i) ids[static_cast<size_t>(i)] = rd.Int();
        for (int32_t i = 0; i < slots; ++i) speeds[static_cast<size_t>(i)] = rd.Float();
        // With 5 slots, a stored count of 9 becomes 5 and -1 becomes 0, which keeps the ranges
        // below inside the vectors.
        k = k < 0 ? 0 : k > slots ? slots : k;
        rec.actions.assign(ids.begin(), ids.begin() + k);
        rec.speeds.assign(speeds.begin(), speeds.begin() + k);
        out.push_back(rec);
    }
    return true;
}

std::vector<uint8_t> WritePetFile(const std::vector<PetFileRecord>& records, int slots) {
    std::vector<uint8_t> block;
    for (const PetFileRecord& rec : records) {
        std::vector<uint8_t> one;
        PutDword(one, static_cast<uint32_t>(rec.itemIndex));
        PutDword(one, static_cast<uint32_t>(rec.blendMesh));
        PutFloat(one, rec.scale);
        PutDword(one, static_cast<uint32_t>(rec.actions.size()));
        // Unused slots are filled with 0 to keep the records equally long: 2 actions in 4 slots
        // give two ids and two zeros.
        for (int i = 0; i < slots; ++i)
            PutDword(one, i < static_cast<int>(rec.actions.size()) ? static_cast<uint32_t>(rec.actions[i]) : 0u);
        for (int i = 0; i < slots; ++i) PutFloat(one, i < static_cast<int>(rec.speeds.size()) ? rec.speeds[i] : 0.0f);
        DescrambleRecord(one.data(), static_cast<int>(one.size()));  // the XOR scrambles as it descrambles
        block.insert(block.end(), one.begin(), one.end());
    }
    std::vector<uint8_t> out;
    PutDword(out, 1);
    PutDword(out, static_cast<uint32_t>(slots));
    PutDword(out, static_cast<uint32_t>(records.size()));
    out.insert(out.end(), block.begin(), block.end());
    // Covers the block only, not the header. Two records of 4 slots make a file of 12 + 96 + 4 =
    // 112 bytes.
    PutDword(out, ComputeFileChecksum(block.data(), static_cast<uint32_t>(block.size()), PET_FILE_CHECKSUM_KEY));
    return out;
}
