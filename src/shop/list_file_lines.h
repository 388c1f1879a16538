// Reading the shop's "@"-separated list files: the lines of a file, and the typed fields of a line.
#pragma once
#include "core/tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// 0 plain, 1 UTF-8 (its mark first), 2 UTF-16 little-endian (its mark first; such files are not read).
int DetectListFileEncoding(const std::string& bytes);

// Every line of the file, without its line end, after one open (the caller tries again later, never by
// waiting here). With `convert`, the lines pass through the file's encoding: UTF-8 lines become the game's
// code page (the mark dropped), UTF-16 lines become empty. False with the system's error when the file
// does not open.
bool ReadListFileLines(const char* path, bool convert, std::vector<std::string>& lines, uint32_t* error);

// The fields of one line in order; past the last field every read gives 0, an empty text, an empty list.
class ListLineFields {
public:
    explicit ListLineFields(const std::string& line) : m_Token(line, "@") {}
    bool HasFields() const { return m_Token.HasMoreTokens(); }
    int32_t Int();
    void Text(char* out, size_t size);
    std::string Raw() { return m_Token.GetNextToken(); }
    // Decimal entries separated by "|", up to the first empty one.
    std::vector<int32_t> IntList();

private:
    CStringToken m_Token;
};

// The decimal value of a text: leading blanks and a sign allowed, up to the first non-digit; 0 when none.
int32_t ListNumber(const std::string& text);
