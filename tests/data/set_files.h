// Set tables built in tests from the file layouts: ItemSetType.bmd and ItemSetOption.bmd.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/data_fixture.h"
#include "data/items/set_item_options.h"

namespace fixture {

// ItemSetType.bmd from (type -> tier-1 set, tier-2 set): scrambled records, then the stored block's checksum.
inline Bytes SetTypeFile(const std::map<int, std::pair<int, int>>& sets) {
    // Four bytes for each item type, indexed by the type itself. Types not in the map stay 0,
    // which means no set.
    Bytes file(SET_TYPE_FILE_BLOCK, 0);
    for (auto& [type, s] : sets) {
        Put8(file, type * 4, static_cast<uint8_t>(s.first));
        Put8(file, type * 4 + 1, static_cast<uint8_t>(s.second));
    }
    for (size_t off = 0; off < file.size(); off += 4) Xor(file.data() + off, 4, RECORD_KEY);
    // The sum is taken over the scrambled bytes, so this has to follow the Xor loop.
    Append32(file, RefChecksum(file.data(), file.size(), ITEM_SET_TYPE_FILE_CHECKSUM_KEY));
    return file;
}

// values needs two entries for each step, even where the second option is 255, because
// SetOptionFile reads values[2k + 1] without a check.
struct SetSpec {
    int set;
    const char* name;
    std::vector<std::pair<int, int>> steps;  // steps 1 to 6: first and second option
    std::vector<int> values;                 // their values, in the same order
    int fullCount;
    std::vector<std::pair<int, int>> full;   // option, value
    std::vector<uint8_t> classes;
};

inline Bytes SetOptionFile(const std::vector<SetSpec>& specs) {
    Bytes file(SET_OPTION_FILE_BLOCK, 0);
    for (int i = 0; i < SET_OPTION_RECORDS; ++i) {
        const size_t at = i * SET_OPTION_RECORD_FILE_SIZE;
        // An unused option must be 255, since 0 is a real option number. Bytes 64 to 75 are the
        // step options and 93 to 97 the full-set options.
        for (size_t k = 64; k < 76; ++k) file[at + k] = 255;
        file[at + 88] = file[at + 89] = 255;
        file[at + 92] = 255;
        for (size_t k = 93; k < 98; ++k) file[at + k] = 255;
    }
    for (const SetSpec& s : specs) {
        const size_t at = s.set * SET_OPTION_RECORD_FILE_SIZE;
        PutText(file, at, s.name);
        for (size_t k = 0; k < s.steps.size(); ++k) {
            // Step k has its options at 64 + 2k and its values 12 bytes later: the second step
            // uses 66, 67, 78 and 79.
            Put8(file, at + 64 + 2 * k, static_cast<uint8_t>(s.steps[k].first));
            Put8(file, at + 65 + 2 * k, static_cast<uint8_t>(s.steps[k].second));
            Put8(file, at + 76 + 2 * k, static_cast<uint8_t>(s.values[2 * k]));
            Put8(file, at + 77 + 2 * k, static_cast<uint8_t>(s.values[2 * k + 1]));
        }
        Put8(file, at + 92, static_cast<uint8_t>(s.fullCount));
        for (size_t k = 0; k < s.full.size(); ++k) {
            // There is room for five full-set options; a sixth would land on the first value at
            // 98.
            Put8(file, at + 93 + k, static_cast<uint8_t>(s.full[k].first));
            Put8(file, at + 98 + k, static_cast<uint8_t>(s.full[k].second));
        }
        for (size_t k = 0; k < s.classes.size(); ++k) Put8(file, at + 103 + k, s.classes[k]);
    }
    // Scrambling comes last, because the writes above put plain bytes into the records.
    for (size_t off = 0; off < file.size(); off += SET_OPTION_RECORD_FILE_SIZE)
        Xor(file.data() + off, SET_OPTION_RECORD_FILE_SIZE, RECORD_KEY);
    Append32(file, 0xDEADBEEF);  // not checked
    return file;
}

}  // namespace fixture
