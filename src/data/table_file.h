// Data-file checksum, the three-byte record scrambling and the fatal failure of table loaders.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

void DescrambleRecord(uint8_t* buffer, int length);
void DescrambleItemRecord(uint8_t* buffer, int length);
// Same operation and key as DescrambleRecord; the name request builders and handlers use.
void Xor3ByteKey(uint8_t* buffer, int length);
inline void Xor3ByteKey(char* buffer, int length) { Xor3ByteKey(reinterpret_cast<uint8_t*>(buffer), length); }

uint32_t ComputeFileChecksum(const uint8_t* data, uint32_t length, uint16_t key);

// Fields of a record already known to be whole, read at their fixed offsets (little-endian).
inline uint16_t RecordWord(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t RecordDword(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
// A text field of n bytes into `out` of capacity cap (> 0), always terminated: what fits is copied at once.
inline void RecordText(char* out, size_t cap, const uint8_t* field, size_t n) {
    const size_t take = n < cap ? n : cap - 1;
    std::memcpy(out, field, take);
    out[take] = 0;
}

// The fatal failure of a table file: one log line, a box without caption, then the main window's
// destroy. format is "%s - File not exist." or "%s - File corrupted.".
void ReportTableFileFailure(const char* format, const char* fileName);
// The failure of the harmony and add-option tables: "%s file not found.\r\n" logged and shown, then
// the destroy message posted to the main window.
void ReportDataFileNotFound(const char* name);
// Reads a whole data file; a missing one is reported with ReportDataFileNotFound(reportName).
bool ReadDataFileOrReport(const char* path, const char* reportName, std::vector<uint8_t>& out);
// A file that the client keeps as far as it was read, shorter than its layout: one log line names it and
// what was kept. True when it was short.
bool ReportShortDataFile(const char* fileName, size_t got, size_t wanted, const char* unit = "bytes");
// Makes a table and fills it from its file with LoadFromBytes; a missing file leaves it empty, one shorter
// than its `wanted` bytes keeps the whole records it held and is named in the log.
template <class Table>
Table* CreateTableFromDataFile(const char* path, const char* reportName, size_t wanted) {
    Table* table = new Table();
    std::vector<uint8_t> file;
    if (!ReadDataFileOrReport(path, reportName, file)) return table;
    table->LoadFromBytes(file.data(), file.size());
    ReportShortDataFile(path, file.size(), wanted);
    return table;
}
extern const char* const TABLE_FILE_NOT_EXIST;
extern const char* const TABLE_FILE_CORRUPTED;

// Reads `count` records of `size` bytes from a table file, descrambles each on its own and hands it
// to `store` with its index, in file order (`trailer`: the bytes after the records). A missing file is
// reported as "%s - File not exist.", one shorter than its records and trailer as "%s - File corrupted.";
// both give false and store nothing.
bool LoadScrambledRecords(const char* fileName, int count, size_t size, void (*descramble)(uint8_t*, int),
                          const std::function<void(int, const uint8_t*)>& store, size_t trailer = 0);

// A file whose absence the client lives with: one log line names it and says what stays empty.
void ReportUnreadDataFile(const char* fileName, const char* kept);
// The log line of a list file that ends before its closing word (cut short): "%s - File cut short; %s.".
void ReportCutDataFile(const char* fileName, const char* kept);

// Reads a whole table file; a missing file is reported as "%s - File not exist." and gives false.
bool ReadTableFile(const char* fileName, std::vector<uint8_t>& out);
