// The tools' one reader of their tab-separated text sources: rows with their line numbers, malformed rows
// reported with file and line.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct TextRow {
    int line;  // counted from 1
    std::vector<std::string> fields;
};

struct TextRows {
    bool read = false;                // the file could be read
    std::vector<TextRow> rows;        // in file order
    std::vector<std::string> errors;  // one per row left out, as TextRowError words it
};

// Reads the file as the client reads its files (platform::ReadFileBytes). Fields are split at tabs
// (a tab that ends the line starts no field); a CR before the line end is dropped; blank lines and
// lines whose first non-blank is '#' are skipped. A row of fewer than minFields fields is malformed:
// it is left out with its error.
TextRows ReadTextRows(const std::string& path, size_t minFields = 0);
// "path:line: what".
std::string TextRowError(const std::string& path, const TextRow& row, const std::string& what);
// The whole field as a number of the base within lo..hi; false for anything else (blanks included).
bool ParseTextNumber(const std::string& field, int base, long lo, long hi, long* out);
