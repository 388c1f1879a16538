// Shared helpers of datakit's table families: text conversion, escapes, number fields, file names.
#include "datakit/table_common.h"

#include <cctype>
#include <cstdlib>

#include "data/table_file.h"
#include "platform/codepage.h"

namespace datakit {

// Turns source text into the form the client's files hold, and back again for the dumps. Most
// helpers come in pairs, one for each direction: ToClientText and FromClientText, Unescape and
// Escape, Digits and DigitsText. Both text conversions go through UTF-16 and return their input
// unchanged when either step fails. No state is kept between calls.
std::string ToClientText(const std::string& utf8) {
    std::u16string wide;
    std::string out;
    if (!platform::MultiByteToUtf16(platform::kCodePageUtf8, utf8.c_str(), utf8.size(), wide)) return utf8;
    if (!platform::Utf16ToMultiByte(platform::kCodePageKorean, wide.c_str(), wide.size(), out)) return utf8;
    return out;
}

std::string FromClientText(const std::string& cp949) {
    std::u16string wide;
    std::string out;
    if (!platform::MultiByteToUtf16(platform::kCodePageKorean, cp949.c_str(), cp949.size(), wide)) return cp949;
    if (!platform::Utf16ToMultiByte(platform::kCodePageUtf8, wide.c_str(), wide.size(), out)) return cp949;
    return out;
}

// A backslash before a character other than n or t yields that character alone, which also covers
// the doubled backslash. A single backslash at the very end has nothing to escape and is kept.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

// Decimal, so that a leading zero a person types is no octal; "0x" gives hexadecimal.
long Num(const std::vector<std::string>& row, size_t i) {
    if (i >= row.size()) return 0;
    const char* s = row[i].c_str();
    const char* digits = (*s == '-' || *s == '+') ? s + 1 : s;
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    return std::strtol(s, nullptr, hex ? 16 : 10);
}

// Exactly n bytes are written: a short string is filled up with zeros, a long one is cut, and a
// non-digit counts as 0. "1x2" into four bytes gives 1, 0, 2, 0.
void Digits(const std::string& s, uint8_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i) out[i] = (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ? s[i] - '0' : 0;
}

std::string DigitsText(const uint8_t* in, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + (in[i] % 10));
    return s;
}

// Base 0 makes a leading zero octal here, unlike in Num: "010" gives 8. Reading stops at the first
// piece that is no number, so "1, 2,x,3" gives 1 and 2.
std::vector<long> NumList(const std::string& s) {
    std::vector<long> v;
    const char* p = s.c_str();
    while (*p) {
        char* end;
        long x = std::strtol(p, &end, 0);
        if (end == p) break;
        v.push_back(x);
        p = end;
        while (*p == ',' || *p == ' ') ++p;
    }
    return v;
}

bool IsFile(const std::string& path, const char* name) {
    size_t slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string want = name;
    if (base.size() != want.size()) return false;
    for (size_t i = 0; i < base.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(base[i])) != std::tolower(static_cast<unsigned char>(want[i])))
            return false;
    return true;
}

// The caller must have sized bytes to hold offset plus count whole records.
void ScrambleRecords(std::vector<uint8_t>& bytes, size_t offset, size_t recordSize, size_t count, bool itemKey) {
    for (size_t i = 0; i < count; ++i) {
        uint8_t* rec = bytes.data() + offset + i * recordSize;
        if (itemKey)
            DescrambleItemRecord(rec, static_cast<int>(recordSize));
        else
            DescrambleRecord(rec, static_cast<int>(recordSize));
    }
}

// Low byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace datakit
