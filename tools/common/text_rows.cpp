// The tools' one reader of their tab-separated text sources.
#include "common/text_rows.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "platform/paths.h"

namespace {

// Expects the CR to be gone already: only spaces and tabs count as blank here, so a lone CR would
// pass as a row.
bool IsSkipped(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

std::vector<std::string> SplitAtTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Adjacent tabs keep an empty field between them, so later columns hold their place: "a\t\tb"
    // gives "a", "", "b", while "a\t" gives just "a".
    while (start < line.size()) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return fields;
}

}  // namespace

TextRows ReadTextRows(const std::string& path, size_t minFields) {
    TextRows out;
    std::vector<uint8_t> bytes;
    // Returning with read still false lets a caller tell an unreadable file from an empty one.
    if (!platform::ReadFileBytes(path.c_str(), bytes)) return out;
    out.read = true;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    // Skipped lines are counted too, so the reported number is the line's place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsSkipped(line)) continue;
        TextRow row{number, SplitAtTabs(line)};
        if (row.fields.size() < minFields)
            out.errors.push_back(TextRowError(path, row, "has " + std::to_string(row.fields.size()) + " of its " +
                                                             std::to_string(minFields) + " fields"));
        else
            out.rows.push_back(std::move(row));
    }
    return out;
}

std::string TextRowError(const std::string& path, const TextRow& row, const std::string& what) {
    return path + ":" + std::to_string(row.line) + ": " + what;
}

bool ParseTextNumber(const std::string& field, int base, long lo, long hi, long* out) {
    // strtol would pass over leading blanks and take a sign or "0x" of its own.
    if (field.empty() || (!std::isalnum(static_cast<unsigned char>(field[0])) && field[0] != '-')) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(field.c_str(), &end, base);
    // A stop before the end of the field ("12x" in base 10) or no digits at all ("-") fails, and
    // *out is then left as it was.
    if (errno || *end || end == field.c_str() || v < lo || v > hi) return false;
    *out = v;
    return true;
}
