// Lines and fields of the shop's list files.
#include "shop/list_file_lines.h"

#include "platform/codepage.h"
#include "platform/paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads a whole list file into lines and takes a line apart into numbers, texts and number lists.
// ReadListFileLines asks DetectListFileEncoding for the mark at the start: 1 is UTF-8, 2 is UTF-16
// little-endian and 0 is neither. Lines of a UTF-8 file are converted to the ANSI code page. Each
// ListLineFields call takes the next token, so fields must be read in the order they stand in the
// line.
int DetectListFileEncoding(const std::string& bytes) {
    // The first line, up to 15 bytes, read as a zero-ended text.
    size_t len = 0;
    while (len < bytes.size() && len < 15 && bytes[len] != '\0' && bytes[len] != '\n') ++len;
    if (len < 3) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return 1;
    if (b[0] == 0xFF && b[1] == 0xFE) return 2;
    return 0;
}

// When either conversion fails, the line is returned with its bytes unchanged.
static std::string Utf8ToGameText(const std::string& line) {
    std::u16string wide;
    std::string out;
    if (!platform::MultiByteToUtf16(platform::kCodePageUtf8, line.data(), line.size(), wide)) return line;
    if (!platform::Utf16ToMultiByte(platform::kCodePageAnsi, wide.data(), wide.size(), out)) return line;
    return out;
}

// False means the file did not open; lines is then left as it was. An empty file gives true and no
// lines.
bool ReadListFileLines(const char* path, bool convert, std::vector<std::string>& lines, uint32_t* error) {
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) {
        if (error) *error = static_cast<uint32_t>(errno);
        return false;
    }
    // One read of the whole file: the encoding comes from its first bytes.
    std::string bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof(chunk), f)) > 0;) bytes.append(chunk, n);
    std::fclose(f);
    const int encoding = convert ? DetectListFileEncoding(bytes) : 0;
    lines.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a line break still counts, while a closing break adds no empty line:
        // "a\nb\n" gives two lines.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (encoding == 1) {
            // The mark belongs to the file, not to the first field.
            if (lines.empty() && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
            line = Utf8ToGameText(line);
        } else if (encoding == 2) {
            line.clear();
        }
        lines.push_back(std::move(line));
    }
    return true;
}

// Limits instead of wrapping: "3000000000" becomes 2147483647. Text without a leading number gives
// 0.
int32_t ListNumber(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int32_t ListLineFields::Int() { return ListNumber(m_Token.GetNextToken()); }

void ListLineFields::Text(char* out, size_t size) {
    const std::string field = m_Token.GetNextToken();
    // A field longer than size - 1 bytes is cut and still zero-ended.
    std::snprintf(out, size, "%s", field.c_str());
}

std::vector<int32_t> ListLineFields::IntList() {
    std::vector<int32_t> out;
    const std::string field = m_Token.GetNextToken();
    size_t start = 0;
    while (start < field.size()) {
        const size_t bar = field.find('|', start);
        const std::string entry = field.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // An empty entry ends the list, so "3|5||7" gives 3 and 5.
        if (entry.empty()) break;
        out.push_back(ListNumber(entry));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}
