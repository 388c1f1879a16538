// Builders of the three tooltip files from their layouts, for the tooltip table and tooltip text tests.
#pragma once
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "data/data_fixture.h"
#include "data/item_text_hooks.h"
#include "data/tooltip_lines.h"
#include "data/tooltip_tables.h"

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

// Keeps what the tooltip box is asked to draw, in place of the box, and the buffer's lines at that
// moment; the registered services come back at the end.
class TooltipBoxRecorder {
public:
    struct Box {
        int x, y, lines, width, align, anchor, frame;
    };
    struct Line {
        std::string text;
        int colour, bold;
        bool operator==(const Line& o) const { return text == o.text && colour == o.colour && bold == o.bold; }
        friend void PrintTo(const Line& l, std::ostream* os) {
            *os << '"' << (l.text == "\n" ? "\\n" : l.text) << "\" c" << l.colour << " b" << l.bold;
        }
    };

    TooltipBoxRecorder() : m_Saved(GetItemTextHooks()) {
        s_active = this;
        ItemTextHooks hooks = m_Saved;
        hooks.renderTooltipBox = [](int x, int y, int n, int w, int a, int an, int f) {
            s_active->boxes.push_back({x, y, n, w, a, an, f});
            std::vector<Line> drawn;
            for (int i = 0; i < n && i < MAX_TOOLTIP_LINES; ++i)
                drawn.push_back({g_TooltipText[i], g_TooltipColor[i], g_TooltipBold[i]});
            s_active->lines.push_back(drawn);
        };
        hooks.tooltipLineHeight = [] { return s_active->lineHeight; };
        RegisterItemTextHooks(hooks);
    }
    ~TooltipBoxRecorder() {
        RegisterItemTextHooks(m_Saved);
        s_active = nullptr;
    }
    TooltipBoxRecorder(const TooltipBoxRecorder&) = delete;
    TooltipBoxRecorder& operator=(const TooltipBoxRecorder&) = delete;
    void Clear() {
        boxes.clear();
        lines.clear();
    }

    std::vector<Box> boxes;
    std::vector<std::vector<Line>> lines;  // the lines each box drew
    int lineHeight = 0;

private:
    ItemTextHooks m_Saved;
    static inline TooltipBoxRecorder* s_active = nullptr;
};

}  // namespace fixture
