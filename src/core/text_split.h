// Cutting one text into two parts near its middle, for texts shown on two lines.
#pragma once
#include <cstddef>

constexpr size_t TEXT_SPLIT_BUFFER = 256;

// UTF-8 texts are cut by characters after the blank nearest the middle (the blank ends the first
// part); other texts by bytes at the first blank from just before the middle, never inside a
// double-byte character (the blank begins the second part). The second part's buffer comes first;
// each part is cut to fit its buffer of `size` bytes.
void SplitTextLine(const char* text, char* second, char* first, int length, size_t size = TEXT_SPLIT_BUFFER);
