// Text and drawing helpers of the classic controls: word wrap by pixel width, cutting a text at a byte
// count, the mouse-in-box test, the check mark and bordered box, and packed colours.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Breaks a text into lines that fit a width (virtual units) in the text renderer's font, at blanks
// where it can, into maxLines buffers of lineSize bytes each; the first line is indent pixels
// narrower. Answers the lines written; 0 for a null text or a negative indent.
int WrapTextByWidth(const char* text, char* lines, int width, int maxLines, int lineSize, int indent);
int WrapTextByWidthA(const char* text, char* lines, int width, int maxLines, int lineSize, int indent);
// Copies the first whole characters of a text that fit in maxBytes into head (maxBytes + 1 bytes)
// and the rest into tail (when given). Nothing for a null or empty text.
void CutTextAtBytes(const char* text, char* head, char* tail, int maxBytes);
// The text's first `characters` whole characters, read as the language helper reads a text: UTF-8 when
// it is valid UTF-8, else the client's code page with its double-byte characters.
std::string CutTextAtCharacters(const char* text, size_t characters);
// Whether the cursor is inside: mode 2 spans y - height .. y, any other mode y .. y + height; the far
// edges are outside.
int IsMouseInBox(int x, int y, int width, int height, int mode);
void RenderCheckBoxMark(int x, int y, int ticked);
void RenderBorderBox(float x, float y, float width, float height, int filled);

// Packed colours: red in byte 0, green 1, blue 2, alpha 3.
uint32_t MakeColorARGB(int alpha, int red, int green, int blue);
inline uint8_t ColorRed(uint32_t c) { return static_cast<uint8_t>(c); }
inline uint8_t ColorGreen(uint32_t c) { return static_cast<uint8_t>(c >> 8); }
inline uint8_t ColorBlue(uint32_t c) { return static_cast<uint8_t>(c >> 16); }
inline uint8_t ColorAlpha(uint32_t c) { return static_cast<uint8_t>(c >> 24); }
// True at the first byte that starts a double-byte character or is not an ASCII letter or digit.
bool IsInvalidNameText(const char* text);
