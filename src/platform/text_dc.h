// A memory device context for text: a 24-bit top-down bitmap, the selected font and the text colours.
#pragma once
#include <cstdint>

namespace platform {

struct Font;
struct TextDC;

struct TextSize {
    int cx;
    int cy;
};

// Colours are 0x00BBGGRR, as the text code packs them.
constexpr int kBkModeTransparent = 1;
constexpr int kBkModeOpaque = 2;

// A context with no bitmap, no font, black text on an opaque white background.
TextDC* CreateTextDC();
void DeleteTextDC(TextDC* dc);
// Replaces the bitmap with a zeroed one of that size: blue, green, red bytes, rows padded to 4 bytes.
bool SetTextDCBitmap(TextDC* dc, int width, int height);
uint8_t* TextDCPixels(TextDC* dc);
int TextDCWidth(const TextDC* dc);
int TextDCHeight(const TextDC* dc);
int TextDCStride(const TextDC* dc);
// Each returns what was set before.
Font* SelectTextFont(TextDC* dc, Font* font);
Font* GetTextDCFont(const TextDC* dc);
uint32_t SetTextDCTextColor(TextDC* dc, uint32_t color);
uint32_t SetTextDCBkColor(TextDC* dc, uint32_t color);
int SetTextDCBkMode(TextDC* dc, int mode);
uint32_t GetTextDCTextColor(const TextDC* dc);
uint32_t GetTextDCBkColor(const TextDC* dc);
// Fills a rectangle of the bitmap with a colour, clipped to the bitmap.
void FillTextDCRect(TextDC* dc, int x, int y, int width, int height, uint32_t color);

// The pixel size of count UTF-16 units in the selected font: the sum of the advances and the
// font's line height. False (size 0) without a context or font, or for a negative count.
bool GetTextExtentPoint32W(TextDC* dc, const char16_t* text, int count, TextSize* size);
// Draws count UTF-16 units with the top-left of the line at (x, y), clipped to the bitmap; in the
// opaque mode each character cell is filled with the background colour first.
bool TextOutW(TextDC* dc, int x, int y, const char16_t* text, int count);

}  // namespace platform
