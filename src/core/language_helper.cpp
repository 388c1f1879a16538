// The client's language and the code page of its texts: conversions to and from UTF-16 for text drawing.
#include "core/language_helper.h"

#include <cstring>
#include <strings.h>

#include "platform/codepage.h"

// Chooses a language number and a fallback code page from a short language code, and converts
// texts between bytes and UTF-16 for measuring and drawing. A byte text is first tested for the
// form of UTF-8, and the fallback code page is used when that test fails. The narrow measuring and
// drawing calls go through ToWide and pass its result to the platform. The constructor publishes
// the instance in one static pointer, so a later instance takes the place of an earlier one there.
static CLanguageHelper* s_pLanguageHelper = nullptr;

CLanguageHelper* GetLanguageHelper() { return s_pLanguageHelper; }

CLanguageHelper::CLanguageHelper(const char* languageCode) {
    static const struct {
        const char* code;
        uint8_t language;
        int codePage;
    } kLanguages[] = {{"ENG", 0, 949}, {"POR", 1, 949}, {"SPN", 2, 949}, {"RUS", 3, 1251}};
    // A null or unlisted code matches no row and leaves the member defaults, 0 and 949; "rus"
    // gives 3 and 1251.
    for (const auto& l : kLanguages) {
        if (languageCode && strcasecmp(languageCode, l.code) == 0) {
            m_byLanguage = l.language;
            m_iCodePage = l.codePage;
        }
    }
    s_pLanguageHelper = this;
}

CLanguageHelper::~CLanguageHelper() {
    // An older instance destroyed after a newer one was made must not unregister the newer one.
    if (s_pLanguageHelper == this) s_pLanguageHelper = nullptr;
}

// Tests bit patterns only: the lead byte tells how many continuation bytes must follow. C3 A9
// passes, C3 41 fails; null, empty and plain ASCII texts pass.
bool CLanguageHelper::IsValidUtf8(const char* text) {
    if (!text) return true;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
    while (*p) {
        int follow;
        if (*p < 0x80)
            follow = 0;
        else if ((*p & 0xE0) == 0xC0)
            follow = 1;
        else if ((*p & 0xF0) == 0xE0)
            follow = 2;
        else if ((*p & 0xF8) == 0xF0)
            follow = 3;
        else
            return false;
        ++p;
        for (int i = 0; i < follow; ++i, ++p)
            if ((*p & 0xC0) != 0x80) return false;  // the terminator is no continuation byte either
    }
    return true;
}

int CLanguageHelper::ToWide(std::u16string& out, const char* text) const {
    out.clear();
    if (!text || !*text) return 0;
    int codePage = IsValidUtf8(text) ? platform::kCodePageUtf8 : m_iCodePage;
    if (!platform::MultiByteToUtf16(codePage, text, std::string::npos, out)) return 0;
    return static_cast<int>(out.size());
}

int CLanguageHelper::ToMultiByte(std::string& out, const char16_t* wide, int codePage) const {
    out.clear();
    if (!wide || !*wide) return 0;
    if (!platform::Utf16ToMultiByte(codePage, wide, std::u16string::npos, out)) return 0;
    return static_cast<int>(out.size());
}

void CLanguageHelper::ConvertText(std::string& out, const char* text) const {
    std::u16string wide;
    ToWide(wide, text);
    // ToWide made the same test on the same text, so the target here is the opposite of the
    // encoding it read.
    ToMultiByte(out, wide.c_str(), IsValidUtf8(text) ? platform::kCodePageAnsi : platform::kCodePageUtf8);
}

// Searches outward from the middle h; d is an index, but c is a distance from h. "ab cdef gh" has
// h = 5, d = 2 and c = 2; since 2 <= 5 - 2, the result is 7.
int CLanguageHelper::FindLineBreak(const std::u16string& text) {
    const int n = static_cast<int>(text.size());
    const int h = n / 2;
    int d = -1;
    for (int i = h - 1; i >= 0; --i) {
        if (text[i] == u' ') {
            d = i;
            break;
        }
    }
    int c = -1;
    for (int i = h + 1; i < n; ++i) {
        if (text[i] == u' ') {
            c = i - h;
            break;
        }
    }
    // Without a blank on either side the text is cut at the middle, even inside a word.
    if (d < 0 && c < 0) return h;
    if (d < 0) return h + c;
    if (c < 0) return d;
    return c <= h - d ? h + c : d;
}

char16_t CLanguageHelper::ToHalfWidth(char16_t ch) {
    // The full-width forms lie 0xFEE0 above their ASCII twins: 0xFF21 becomes 0x41, "A".
    if (ch >= 0xFF01 && ch <= 0xFF5A) return static_cast<char16_t>(ch - 0xFEE0);
    if (ch == 0x3000) return u' ';
    return ch;
}

bool CLanguageHelper::GetTextExtentW(platform::TextDC* dc, const char16_t* wide, int count,
                                     platform::TextSize* size) const {
    return platform::GetTextExtentPoint32W(dc, wide, count, size);
}

bool CLanguageHelper::GetTextExtent(platform::TextDC* dc, const char* text, int /*byteCount*/,
                                    platform::TextSize* size) const {
    std::u16string wide;
    // The count passed on is in UTF-16 units, which for multibyte text differs from the number of
    // bytes.
    int n = ToWide(wide, text);
    return platform::GetTextExtentPoint32W(dc, wide.c_str(), n, size);
}

bool CLanguageHelper::TextOut(platform::TextDC* dc, int x, int y, const char* text, int /*byteCount*/) const {
    std::u16string wide;
    int n = ToWide(wide, text);
    return platform::TextOutW(dc, x, y, wide.c_str(), n);
}
