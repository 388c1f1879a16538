// Shared helpers of datakit's table families: text conversion, escapes, number fields, file names.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace datakit {

// UTF-8 source text to the client's code page 949 and back.
std::string ToClientText(const std::string& utf8);
std::string FromClientText(const std::string& cp949);
// "\n", "\t" and "\\" escapes of the sources.
std::string Unescape(const std::string& s);
std::string Escape(const std::string& s);

// Field i of a row as a number (0 when absent): decimal, or hexadecimal after "0x".
long Num(const std::vector<std::string>& row, size_t i);
// A digit string ("1011002") into n bytes, and back.
void Digits(const std::string& s, uint8_t* out, size_t n);
std::string DigitsText(const uint8_t* in, size_t n);
// Comma list of integers.
std::vector<long> NumList(const std::string& s);

// Whether the path's file name equals name, case-insensitively.
bool IsFile(const std::string& path, const char* name);

// The three-byte record XOR as the client descrambles it (scrambling is the same operation).
void ScrambleRecords(std::vector<uint8_t>& bytes, size_t offset, size_t recordSize, size_t count, bool itemKey);
void AppendU32(std::vector<uint8_t>& out, uint32_t v);

struct BuildContext;
// The bytes of Text.bmd from texts.txt, as the texts family writes them.
std::vector<uint8_t> TextFileBytes(const BuildContext& ctx);
// The bytes of Item.bmd from items.txt, as the items family writes them.
std::vector<uint8_t> ItemFileBytes(const BuildContext& ctx);

// Runs the client's loader of a table file into a zeroed table of its own: the global points at it
// for the call only. ok receives the loader's result.
template <class Record>
std::vector<Record> LoadIntoOwnTable(Record*& global, size_t count, bool (*load)(const char*), const std::string& path,
                                     bool* ok = nullptr) {
    std::vector<Record> table(count);
    std::memset(static_cast<void*>(table.data()), 0, table.size() * sizeof(Record));
    Record* saved = global;
    global = table.data();
    const bool loaded = load(path.c_str());
    global = saved;
    if (ok) *ok = loaded;
    return table;
}

}  // namespace datakit
