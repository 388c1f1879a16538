// Cutting one text into two parts near its middle, by characters for UTF-8 and by bytes otherwise.
#include "core/text_split.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/language_helper.h"
#include "platform/codepage.h"

namespace {

// Needs a size of at least 1, which SplitTextLine ensures, because size - 1 would wrap at 0.
void CopyPart(char* to, size_t size, const char* from, size_t length) {
    if (length > size - 1) length = size - 1;
    std::memcpy(to, from, length);
    to[length] = '\0';
}

void SplitUtf8(const char* text, char* second, char* first, size_t size) {
    std::u16string wide;
    platform::MultiByteToUtf16(platform::kCodePageUtf8, text, std::string::npos, wide);
    const size_t n = wide.size();
    const size_t k = static_cast<size_t>(CLanguageHelper::FindLineBreak(wide));
    // The character at k stays in the first part, so k = 4 of 10 gives 5 and 5; the limit n keeps
    // n - head from wrapping.
    const size_t head = k + 1 < n ? k + 1 : n;
    platform::Utf16ToMultiByteBounded(platform::kCodePageUtf8, wide.data(), head, first, size);
    platform::Utf16ToMultiByteBounded(platform::kCodePageUtf8, wide.data() + head, n - head, second, size);
}

void SplitMultiByte(const char* text, char* second, char* first, int length, size_t size) {
    const CLanguageHelper* helper = GetLanguageHelper();
    const int codePage = helper ? helper->GetCodePage() : platform::kCodePageAnsi;
    const int half = length / 2;
    int p = 0;
    while (p < length) {
        // With length 20, half is 10: a blank at byte 8 to 11 ends the walk, otherwise it stops at
        // 12, or at 13 when a double-byte character begins at 11.
        if ((p >= half - 2 && text[p] == ' ') || p >= half + 2) break;
        p += platform::IsLeadByteEx(codePage, static_cast<uint8_t>(text[p])) && text[p + 1] != 0 ? 2 : 1;
    }
    // A length that ends inside a double-byte character lets the last step pass it by one, and
    // length - p would then become a huge size_t.
    if (p > length) p = length;
    CopyPart(first, size, text, static_cast<size_t>(p));
    CopyPart(second, size, text + p, static_cast<size_t>(length - p));
}

}  // namespace

void SplitTextLine(const char* text, char* second, char* first, int length, size_t size) {
    if (size == 0) return;
    if (!text) text = "";
    // The byte count never reaches past the text's own end.
    const int real = static_cast<int>(std::strlen(text));
    if (length < 0 || length > real) length = real;
    // Only the byte-wise path uses length; the UTF-8 path splits the whole text.
    if (CLanguageHelper::IsValidUtf8(text))
        SplitUtf8(text, second, first, size);
    else
        SplitMultiByte(text, second, first, length, size);
}
