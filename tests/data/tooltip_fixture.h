// Builders of the three tooltip files from their layouts, for the tooltip table and tooltip text tests.
#pragma once
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "data/data_fixture.h"
#include "data/items/tooltip_lines.h"
#include "data/items/tooltip_tables.h"
#include "fakes/items/data_calls.h"

namespace fixture {

// A file of count records of size bytes from the layout: records scrambled with the record key, then
// the checksum of the block as stored.
inline Bytes MakeFile(const std::vector<Bytes>& records, int count, int size) {
    Bytes block(static_cast<size_t>(count) * size, 0);
    for (size_t i = 0; i < records.size(); ++i) std::memcpy(&block[i * size], records[i].data(), size);
    for (int i = 0; i < count; ++i) Xor(&block[static_cast<size_t>(i) * size], size, RECORD_KEY);
    const uint32_t sum = RefChecksum(block.data(), block.size(), ITEM_FILE_CHECKSUM_KEY);
    Append32(block, sum);
    return block;
}

inline Bytes ItemRecord(int group, int index, const char* title, int levelBase, std::vector<int> textIds = {}) {
    Bytes r(TOOLTIP_ITEM_RECORD_SIZE, 0);
    Put16(r, 0, static_cast<uint16_t>(group));
    Put16(r, 2, static_cast<uint16_t>(index));
    PutText(r, 4, title);
    Put8(r, 68, 5);
    Put8(r, 69, 1);
    Put16(r, 72, 1);
    Put16(r, 74, static_cast<uint16_t>(levelBase));
    for (size_t i = 0; i < textIds.size(); ++i) {
        Put16(r, 76 + 4 * i, static_cast<uint16_t>(textIds[i]));
        Put8(r, 78 + 4 * i, static_cast<uint8_t>(i));
        Put8(r, 79 + 4 * i, 1);
    }
    return r;
}

inline Bytes LevelRecord(int key, const char* title) {
    Bytes r(TOOLTIP_LEVEL_RECORD_SIZE, 0);
    Put16(r, 0, static_cast<uint16_t>(key));
    PutText(r, 2, title);
    Put8(r, 66, 7);
    Put16(r, 70, 42);
    Put8(r, 72, 3);
    return r;
}

inline Bytes TextRecord(int id, const char* text, int code) {
    Bytes r(TOOLTIP_TEXT_RECORD_SIZE, 0);
    Put16(r, 0, static_cast<uint16_t>(id));
    PutText(r, 2, text);
    Put16(r, 258, static_cast<uint16_t>(code));
    return r;
}

// What the tooltip box was asked to draw (its fake keeps it, cleared before each test), and the buffer's
// lines at that moment.
class TooltipBoxRecorder {
public:
    using Box = fakes::TooltipBox;
    using Line = fakes::TooltipLine;
    void Clear() {
        boxes.clear();
        lines.clear();
    }

    std::vector<Box>& boxes = fakes::g_TooltipBoxes;
    std::vector<std::vector<Line>>& lines = fakes::g_TooltipBoxLines;  // the lines each box drew
    int& lineHeight = fakes::g_iTooltipLineHeight;
};

}  // namespace fixture

namespace fakes {
inline bool operator==(const TooltipLine& a, const TooltipLine& b) {
    return a.text == b.text && a.colour == b.colour && a.bold == b.bold;
}
inline void PrintTo(const TooltipLine& l, std::ostream* os) {
    *os << '"' << (l.text == "\n" ? "\\n" : l.text) << "\" c" << l.colour << " b" << l.bold;
}
}  // namespace fakes
