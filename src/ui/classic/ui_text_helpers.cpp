// Text and drawing helpers of the classic controls.
#include "ui/classic/ui_text_helpers.h"

#include <cstring>
#include <string>

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/upcalls.h"
#include "core/screen_size.h"
#include "platform/codepage.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_window_mgr.h"

namespace {

// One line into its buffer: whole characters only, NUL-terminated, zero-padded to the buffer's size.
void StoreLine(char* buffer, int lineSize, const std::u16string& wide, int codePage) {
    std::memset(buffer, 0, static_cast<size_t>(lineSize));
    platform::Utf16ToMultiByteBounded(codePage, wide.data(), wide.size(), buffer, static_cast<size_t>(lineSize));
}

}  // namespace

// The text is converted to UTF-16 once; i then grows one unit at a time until the part before it
// is too wide or has too many bytes. The part up to the break is stored and erased from the front
// of rest, and the search starts over for the next line. Text left over when maxLines is reached
// is dropped.
int WrapTextByWidth(const char* text, char* lines, int width, int maxLines, int lineSize, int indent) {
    const CLanguageHelper* helper = GetLanguageHelper();
    if (indent < 0 || !text || !lines || !helper || lineSize <= 0) return 0;
    // Byte lengths are counted in the same encoding the lines are stored in, otherwise the
    // lineSize checks below would not match what StoreLine writes.
    const int codePage = CLanguageHelper::IsValidUtf8(text) ? platform::kCodePageUtf8 : helper->GetCodePage();
    std::u16string rest;
    helper->ToWide(rest, text);
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    // The width is in virtual units but text is measured in pixels, hence the scaling, with 5
    // pixels held back: width 100 at a rate of 1.5 gives a limit of 145.
    const int limit = static_cast<int>(static_cast<float>(width) * g_fScreenRateX - 5);
    size_t i = 0;
    int count = 0;
    while (i < rest.size() && count < maxLines) {
        platform::TextSize size{0, 0};
        helper->GetTextExtentW(dc, rest.data(), static_cast<int>(i), &size);
        // If the indent alone reaches the limit, the test below fails at i = 0; unless the text
        // starts with a blank, an empty first line is stored and the text begins on the second.
        if (count == 0) size.cx += indent;
        std::string bytes;
        const std::u16string head = rest.substr(0, i);
        helper->ToMultiByte(bytes, head.c_str(), codePage);
        if (size.cx < limit && static_cast<int>(bytes.size()) < lineSize - 1) {
            ++i;
            continue;
        }
        // Break after the last blank up to here; a word longer than the line breaks where it crossed.
        size_t p = rest.find_last_of(u' ', i);
        // The blank stays at the end of its line: "ab cd" crossing at i = 4 finds the blank at 2,
        // so take is 3 and the lines are "ab " and "cd".
        size_t take = p == std::u16string::npos ? i : p + 1;
        // A line over the buffer's bytes gives its last characters back to the next line rather than
        // losing them to the cut.
        while (take > 1) {
            const std::u16string line = rest.substr(0, take);
            helper->ToMultiByte(bytes, line.c_str(), codePage);
            if (static_cast<int>(bytes.size()) <= lineSize - 1) break;
            --take;
        }
        StoreLine(lines + static_cast<size_t>(count) * static_cast<size_t>(lineSize), lineSize, rest.substr(0, take),
                  codePage);
        ++count;
        rest.erase(0, take);
        i = 0;
    }
    // What is left fitted without a break. For an empty text i is still 0, so nothing is stored
    // and the answer is 0 lines.
    if (count < maxLines && i > 0) {
        StoreLine(lines + static_cast<size_t>(count) * static_cast<size_t>(lineSize), lineSize, rest.substr(0, i),
                  codePage);
        ++count;
    }
    return count;
}

int WrapTextByWidthA(const char* text, char* lines, int width, int maxLines, int lineSize, int indent) {
    return WrapTextByWidth(text, lines, width, maxLines, lineSize, indent);
}

// The buffers must not overlap the text, since memcpy is used. The tail needs room for the whole
// text and its NUL, because a maxBytes of 0 or less sends everything there.
void CutTextAtBytes(const char* text, char* head, char* tail, int maxBytes) {
    if (!text || !*text || !head) return;
    const size_t len = std::strlen(text);
    size_t p = 0;
    while (p < len) {
        // A double-byte character counts as one step of two, so the cut can't split it; a lead
        // byte right before the NUL counts as one. With two such characters and maxBytes 3, p
        // stops at 2 and the tail gets the second.
        size_t n = platform::IsLeadByte(static_cast<uint8_t>(text[p])) && text[p + 1] != 0 ? 2 : 1;
        if (p + n > static_cast<size_t>(maxBytes < 0 ? 0 : maxBytes)) break;
        p += n;
    }
    std::memcpy(head, text, p);
    head[p] = 0;
    if (tail) std::memcpy(tail, text + p, len - p + 1);
}

std::string CutTextAtCharacters(const char* text, size_t characters) {
    if (!text) return {};
    const bool utf8 = CLanguageHelper::IsValidUtf8(text);
    const CLanguageHelper* helper = GetLanguageHelper();
    const int codePage = helper ? helper->GetCodePage() : platform::kCodePageAnsi;
    const size_t len = std::strlen(text);
    size_t p = 0;
    for (size_t n = 0; n < characters && p < len; ++n) {
        size_t step = 1;
        // UTF-8 continuation bytes have the form 10xxxxxx; stepping over them puts p on the next
        // character's first byte, so a three-byte character counts once.
        if (utf8)
            while (p + step < len && (static_cast<uint8_t>(text[p + step]) & 0xC0) == 0x80) ++step;
        else if (platform::IsLeadByteEx(codePage, static_cast<uint8_t>(text[p])) && p + 1 < len)
            step = 2;
        p += step;
    }
    return std::string(text, p);
}

int IsMouseInBox(int x, int y, int width, int height, int mode) {
    if (g_iMouseX < x || g_iMouseX >= x + width) return 0;
    // In mode 2 y is the lower edge: y = 100 with height 20 accepts 80 to 99, while the other
    // modes accept 100 to 119.
    if (mode == 2) return g_iMouseY >= y - height && g_iMouseY < y ? 1 : 0;
    return g_iMouseY >= y && g_iMouseY < y + height ? 1 : 0;
}

void RenderCheckBoxMark(int x, int y, int ticked) {
    DisableAlphaBlend();
    SetWindowColor(0, 1.0f);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderColorRect(fx, fy, 9, 1);
    RenderColorRect(fx, fy + 8, 9, 1);
    RenderColorRect(fx, fy, 1, 9);
    RenderColorRect(fx + 8, fy, 1, 9);
    EndRenderColor();
    EnableAlphaBlend(true);
    // The one-unit outline leaves 7 by 7 inside, so the 5 by 5 mark keeps one unit free on each
    // side. Values other than 1 leave the box empty.
    if (ticked == 1) RenderBitmap(31222, fx + 2, fy + 2, 5, 5, 0, 0, 0.625f, 0.625f);
}

void RenderBorderBox(float x, float y, float width, float height, int filled) {
    if (filled == 1) {
        gl.Color4ub(146, 144, 141, 200);
        RenderColorRect(x, y, width, height);
        EndRenderColor();
    }
    RenderBitmap(31073, x, y, width, 2, 0.0390625f, 0.3125f, 0.6640625f, 0.125f);
    // The bottom and right strips start at the far edges, so the frame reaches 2 units beyond
    // width and height.
    RenderBitmap(31073, x, y + height, width + 1, 2, 0.0390625f, 0.3125f, 0.6640625f, 0.125f);
    RenderBitmap(31054, x, y, 2, height, 0.00390625f, 0.3125f, 0.0078125f, 0.48828125f);
    RenderBitmap(31054, x + width, y, 2, height, 0.00390625f, 0.3125f, 0.0078125f, 0.48828125f);
}

uint32_t MakeColorARGB(int alpha, int red, int green, int blue) {
    // Out-of-range parts wrap to their low byte (256 becomes 0, -1 becomes 255) instead of
    // spilling into a neighbour. Alpha 255, red 1, green 2, blue 3 give 0xFF030201.
    return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           (static_cast<uint32_t>(blue & 0xFF) << 16) | (static_cast<uint32_t>(alpha & 0xFF) << 24);
}

// The text is read at once, so it must not be null. An empty text answers false.
bool IsInvalidNameText(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        // A lead byte of code page 949 followed by a second byte starts a double-byte character.
        if (*p >= 0x81 && *p <= 0xFE && p[1] != 0) return true;
        const bool digit = *p >= '0' && *p <= '9';
        const bool letter = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z');
        if (!digit && !letter) return true;
    }
    return false;
}
