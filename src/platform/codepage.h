// Code-page conversion between the client's byte strings (949, 1252, 1251, UTF-8) and UTF-16.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

constexpr int kCodePageAnsi = 0;  // the system code page: 949, the code page of the game's texts
constexpr int kCodePageKorean = 949;
constexpr int kCodePageUtf8 = 65001;

// The code page that 0 stands for.
int SystemCodePage();
// Whether the byte starts a double-byte character in the system code page (949: 0x81..0xFE).
bool IsLeadByte(uint8_t b);
bool IsLeadByteEx(int codePage, uint8_t b);

// Whole-text conversions; false with an empty result when the code page is unknown or the
// text does not convert. A length of npos means "up to the terminating zero".
bool MultiByteToUtf16(int codePage, const char* text, size_t len, std::u16string& out);
bool Utf16ToMultiByte(int codePage, const char16_t* text, size_t len, std::string& out);
// Into a fixed buffer of cap bytes: converts whole characters while they fit in cap - 1 bytes, never
// part of one, and always terminates (cap > 0). Returns the bytes written before the terminator.
size_t Utf16ToMultiByteBounded(int codePage, const char16_t* text, size_t len, char* out, size_t cap);

}  // namespace platform
