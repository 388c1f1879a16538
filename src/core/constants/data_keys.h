// Format constants of the scrambled data tables: the record and item keys and the checksum keys.
// Drawn at random once for this program.
#pragma once
#include <cstdint>

// Shared with the data files datakit writes and with the servers (request fields scrambled with
// the record key).
constexpr uint8_t RECORD_KEY[3] = {0x5A, 0xC3, 0x2E};
constexpr uint8_t ITEM_RECORD_KEY[3] = {0x9D, 0x41, 0xE7};

constexpr uint16_t ITEM_FILE_CHECKSUM_KEY = 0x3A71;
constexpr uint16_t FILTER_NAME_FILE_CHECKSUM_KEY = 0x6B0D;
constexpr uint16_t ITEM_SET_TYPE_FILE_CHECKSUM_KEY = 0x2C94;
constexpr uint16_t MASTER_SKILL_FILE_CHECKSUM_KEY = 0x690D;  // both master skill tree files
constexpr uint16_t PET_FILE_CHECKSUM_KEY = 0xC16B;

constexpr unsigned CHECKSUM_START_SHIFT = 9;
constexpr unsigned CHECKSUM_FOLD_SHIFT_EVEN = 3;  // words with i mod 8 == 0
constexpr unsigned CHECKSUM_FOLD_SHIFT_ODD = 7;   // words with i mod 8 == 4
