// The line wrapper of multi-line texts (code page 949): message boxes, windows and quest dialogues.
#include "data/text_wrap.h"

#include <cstring>

#include "platform/codepage.h"

int WrapTextToBuffer(const char* text, char* lines, int maxLines, int lineWidth) {
    if (!lines || maxLines <= 0 || lineWidth <= 1) return 0;
    if (!text) text = "";
    int row = 0;
    int used = 0;              // bytes in the current row
    int lastBlank = -1;        // offset of the last blank in the row, -1 none
    const char* blankSource = nullptr;  // text position after that blank
    char* out = lines;
    const int blankLimit = lineWidth / 2 < 10 ? lineWidth / 2 : 10;
    for (const char* p = text; *p;) {
        const bool dbcs = platform::IsLeadByte(static_cast<uint8_t>(*p)) && p[1] != 0;
        const int w = dbcs ? 2 : 1;
        if (used + w >= lineWidth) {
            // Close the row: back to the last blank when the word that ran over is short.
            if (lastBlank >= 0 && used - lastBlank < blankLimit) {
                out[lastBlank + 1] = 0;
                p = blankSource;
            } else {
                out[used] = 0;
            }
            if (row == maxLines - 1) return row + 1;
            ++row;
            out = lines + static_cast<size_t>(row) * lineWidth;
            used = 0;
            lastBlank = -1;
            continue;  // the character is taken again with its own width
        }
        if (w == 1 && *p == ' ') {
            lastBlank = used;
            blankSource = p + 1;
        }
        std::memcpy(out + used, p, w);
        used += w;
        p += w;
    }
    out[used] = 0;
    return row + 1;
}
