// The pet records file (pet.bmd): its layout, reader and writer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Pet items are item types PET_ITEM_BASE + the record's item index.
constexpr int PET_ITEM_BASE = 6656;
// The most action slots a record may carry (the header's N); a header outside 1..this is damaged.
constexpr int MAX_PET_SLOTS = 16;

struct PetFileRecord {
    int32_t itemIndex;
    int32_t blendMesh;
    float scale;
    std::vector<int32_t> actions;  // the first K of the record's N slots
    std::vector<float> speeds;
};

// The records in file order, or false when the header, the block or its checksum is damaged. A count K
// above N keeps N slots; a negative one keeps none.
bool ParsePetFile(const uint8_t* data, size_t size, std::vector<PetFileRecord>& out);
// The file of the records with slots slots each (unused slots zero).
std::vector<uint8_t> WritePetFile(const std::vector<PetFileRecord>& records, int slots);
