// Code-page conversion between the client's byte strings (949, 1252, 1251, UTF-8) and UTF-16, over iconv.
#include "platform/codepage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace platform {

namespace {

// Converts text between byte strings and UTF-16 by looking up an iconv descriptor for the code
// page and direction, then running the whole text through it in one go. Both directions share the
// same conversion loop, which works on plain bytes; the public functions deal with null, empty and
// zero-terminated input before calling it. The bounded variant converts everything first and then
// cuts the result at a character boundary.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "UTF-16LE is taken as the host's char16_t order");

const char* IconvName(int codePage) {
    if (codePage == kCodePageAnsi) codePage = SystemCodePage();
    switch (codePage) {
        case 949: return "CP949";
        case 1252: return "CP1252";
        case 1251: return "CP1251";
        case 65001: return "UTF-8";
        default: return nullptr;
    }
}

// One open descriptor per direction and code page, kept for the thread's life: the text renderer
// converts every label every frame.
struct Converter {
    int codePage;
    bool toUtf16;
    iconv_t cd;
};

iconv_t GetConverter(int codePage, bool toUtf16) {
    // The cache is per thread because an iconv descriptor carries conversion state and cannot
    // serve two threads at once. Four code pages in two directions make at most 8 entries, so 12
    // slots suffice. Code page 0 is resolved before the lookup, so 0 and 949 share an entry.
    thread_local Converter cache[12];
    thread_local int used = 0;
    if (codePage == kCodePageAnsi) codePage = SystemCodePage();
    for (int i = 0; i < used; ++i)
        if (cache[i].codePage == codePage && cache[i].toUtf16 == toUtf16) return cache[i].cd;
    const char* name = IconvName(codePage);
    if (!name) return reinterpret_cast<iconv_t>(-1);
    iconv_t cd = toUtf16 ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
    if (cd != reinterpret_cast<iconv_t>(-1) && used < 12) cache[used++] = {codePage, toUtf16, cd};
    return cd;
}

// Runs one whole conversion; false on an invalid or incomplete sequence.
bool Run(iconv_t cd, const char* in, size_t inBytes, std::string& outBytes) {
    outBytes.clear();
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Puts the cached descriptor back in its initial state, since an earlier text may have failed
    // halfway.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    outBytes.resize(inBytes * 2 + 16);
    char* src = const_cast<char*>(in);
    size_t srcLeft = inBytes;
    size_t done = 0;
    for (;;) {
        char* dst = &outBytes[done];
        size_t dstLeft = outBytes.size() - done;
        // Once the input is used up, a further call with null input lets iconv write any closing
        // shift sequence; only after that call succeeds does the loop end.
        size_t r = iconv(cd, srcLeft ? &src : nullptr, srcLeft ? &srcLeft : nullptr, &dst, &dstLeft);
        done = outBytes.size() - dstLeft;
        if (r != static_cast<size_t>(-1)) {
            if (srcLeft == 0) break;
            continue;
        }
        // Output space ran out: src and done already stand after the converted part, so the loop
        // resumes there. dst is taken anew each round because the resize may move the buffer.
        if (errno == E2BIG) {
            outBytes.resize(outBytes.size() * 2);
            continue;
        }
        outBytes.clear();
        return false;
    }
    outBytes.resize(done);
    return true;
}

size_t Utf8SequenceLength(uint8_t b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    return 4;
}

}  // namespace

int SystemCodePage() { return kCodePageKorean; }

bool IsLeadByteEx(int codePage, uint8_t b) {
    if (codePage == kCodePageAnsi) codePage = SystemCodePage();
    return codePage == kCodePageKorean && b >= 0x81 && b <= 0xFE;
}

bool IsLeadByte(uint8_t b) { return IsLeadByteEx(kCodePageAnsi, b); }

bool MultiByteToUtf16(int codePage, const char* text, size_t len, std::u16string& out) {
    out.clear();
    if (!text) return false;
    if (len == std::string::npos) len = std::strlen(text);
    if (len == 0) return true;
    std::string bytes;
    if (!Run(GetConverter(codePage, true), text, len, bytes)) return false;
    out.resize(bytes.size() / 2);
    std::memcpy(&out[0], bytes.data(), out.size() * 2);
    return true;
}

bool Utf16ToMultiByte(int codePage, const char16_t* text, size_t len, std::string& out) {
    out.clear();
    if (!text) return false;
    if (len == std::string::npos) len = std::char_traits<char16_t>::length(text);
    if (len == 0) return true;
    return Run(GetConverter(codePage, false), reinterpret_cast<const char*>(text), len * 2, out);
}

size_t Utf16ToMultiByteBounded(int codePage, const char16_t* text, size_t len, char* out, size_t cap) {
    if (!out || cap == 0) return 0;
    out[0] = 0;
    std::string bytes;
    if (!Utf16ToMultiByte(codePage, text, len, bytes)) return 0;
    // Walk whole characters of the converted text and keep those that fit.
    if (codePage == kCodePageAnsi) codePage = SystemCodePage();
    size_t keep = 0;
    while (keep < bytes.size()) {
        uint8_t b = static_cast<uint8_t>(bytes[keep]);
        size_t n = 1;
        if (codePage == kCodePageUtf8)
            n = Utf8SequenceLength(b);
        else if (IsLeadByteEx(codePage, b) && keep + 1 < bytes.size())
            n = 2;
        // One byte of cap is kept for the terminator. With cap 4 and two double-byte characters,
        // the first gives keep 2; the second would need 4 bytes where 3 are free, so the result is
        // 2 bytes and a zero.
        if (keep + n > cap - 1 || keep + n > bytes.size()) break;
        keep += n;
    }
    std::memcpy(out, bytes.data(), keep);
    out[keep] = 0;
    return keep;
}

}  // namespace platform
