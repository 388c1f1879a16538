// The text renderer's definitions of the core code's upward calls, for programs that do not link it.
#include "fakes/ui_classic/core_calls.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Replaces pixel measuring with a byte count that a test chooses, so line breaks do not depend on
// a font. WrapTextByWidthA records its request, then copies the text into consecutive slots of
// lineSize bytes and returns how many it filled.
int g_iWrapBytesPerLine = 0;

namespace {
const ResetHook s_Reset([] { g_iWrapBytesPerLine = 0; });
}  // namespace

}  // namespace fakes

int WrapTextByWidthA(const char* text, char* lines, int width, int maxLines, int lineSize, int indent) {
    fakes::Record("WrapTextByWidthA", std::string(text ? text : "") + " width " + std::to_string(width) + " lines " +
                                          std::to_string(maxLines) + " indent " + std::to_string(indent));
    if (!text || !lines || maxLines < 1 || lineSize < 1) return 0;
    const size_t length = std::strlen(text);
    const size_t room = static_cast<size_t>(lineSize) - 1;
    const size_t step = fakes::g_iWrapBytesPerLine > 0 ? static_cast<size_t>(fakes::g_iWrapBytesPerLine) : room;
    int n = 0;
    size_t at = 0;
    do {
        // Room leaves a byte for the terminator. At 4 bytes per line, a 10-byte text gives 4, 4
        // and 2 and returns 3; with maxLines 2 the last 2 bytes are dropped. Empty text still
        // yields one empty line.
        const size_t take = std::min({length - at, step, room});
        char* out = lines + static_cast<size_t>(n) * static_cast<size_t>(lineSize);
        std::memcpy(out, text + at, take);
        out[take] = 0;
        at += take;
        ++n;
    } while (fakes::g_iWrapBytesPerLine > 0 && at < length && n < maxLines);
    return n;
}
