// The double-byte-aware text search of names and chat lines (code page 949).
#pragma once
#include <cstddef>

// Whether part occurs in text at a character start; with prefixOnly only at 0.
bool ContainsText(const char* text, const char* part, int prefixOnly);

// Whether word occurs as an exact, case-sensitive run of bytes anywhere in the first size bytes of
// name, up to its terminating zero (a name shorter than the word never holds it).
bool NameHasWord(const char* name, size_t size, const char* word);

// The bytes of text that fit in maxBytes without splitting a double-byte character (code page 949).
size_t CutAtCharacter(const char* text, size_t maxBytes);
