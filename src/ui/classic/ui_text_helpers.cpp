// Text helpers of the classic controls: the word wrap by pixel width.
#include "ui/classic/ui_text_helpers.h"

#include <cstring>
#include <string>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "platform/codepage.h"
#include "ui/classic/ui_render_text.h"

namespace {

// One line into its buffer: whole characters only, NUL-terminated, zero-padded to the buffer's size.
void StoreLine(char* buffer, int lineSize, const std::u16string& wide, int codePage) {
    std::memset(buffer, 0, static_cast<size_t>(lineSize));
    platform::Utf16ToMultiByteBounded(codePage, wide.data(), wide.size(), buffer, static_cast<size_t>(lineSize));
}

}  // namespace

int WrapTextByWidth(const char* text, char* lines, int width, int maxLines, int lineSize, int indent) {
    const CLanguageHelper* helper = GetLanguageHelper();
    if (indent < 0 || !text || !lines || !helper || lineSize <= 0 || maxLines <= 0) return 0;
    const int codePage = CLanguageHelper::IsValidUtf8(text) ? platform::kCodePageUtf8 : helper->GetCodePage();
    std::u16string rest;
    helper->ToWide(rest, text);
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    const int limit = static_cast<int>(static_cast<float>(width) * g_fScreenRateX - 5);
    // Whether the first n characters fit the line: its pixel width and its buffer.
    auto fits = [&](size_t n, int extra) {
        platform::TextSize size{0, 0};
        helper->GetTextExtentW(dc, rest.data(), static_cast<int>(n), &size);
        std::string bytes;
        helper->ToMultiByte(bytes, rest.substr(0, n).c_str(), codePage);
        return size.cx + extra < limit && static_cast<int>(bytes.size()) <= lineSize - 1;
    };
    auto store = [&](int row, size_t n) {
        StoreLine(lines + static_cast<size_t>(row) * static_cast<size_t>(lineSize), lineSize, rest.substr(0, n),
                  codePage);
    };
    int count = 0;
    while (!rest.empty() && count < maxLines) {
        const int extra = count == 0 ? indent : 0;
        size_t n = 0;
        while (n < rest.size() && fits(n + 1, extra)) ++n;
        if (n == rest.size()) {
            store(count++, n);
            break;
        }
        // Break after the last blank that fits; a blank that would start the next line is dropped; a
        // word longer than the line breaks where it crossed (at least one character a line).
        const size_t blank = rest.find_last_of(u' ', n);
        if (blank == n) {
            store(count++, n);
            rest.erase(0, n + 1);
        } else {
            const size_t take = blank != std::u16string::npos && blank > 0 ? blank + 1 : (n > 0 ? n : 1);
            store(count++, take);
            rest.erase(0, take);
        }
    }
    return count;
}

int WrapTextByWidthA(const char* text, char* lines, int width, int maxLines, int lineSize, int indent) {
    return WrapTextByWidth(text, lines, width, maxLines, lineSize, indent);
}
