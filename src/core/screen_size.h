// The window size state, the resolution table and the four client font handles.
#pragma once

namespace platform {
struct Font;
}

extern unsigned g_iWindowWidth;
extern unsigned g_iWindowHeight;
extern float g_fScreenRateX;  // width / 640
extern float g_fScreenRateY;  // height / 480
extern int g_iResolution;
extern int g_iPrevResolution;
extern bool g_bBorderlessFullScreen;
extern int g_iFontBaseSize;
extern platform::Font* g_hFontNormal;
extern platform::Font* g_hFontBold;
extern platform::Font* g_hFontLarge;
extern platform::Font* g_hFontFixed;

constexpr int RESOLUTION_COUNT = 19;

// Client size of a resolution index; outside 1..18 it is 800 x 600.
void ResolutionSize(int index, unsigned* width, unsigned* height);
// Sets the window size state and the two ratios.
void SetWindowSize(unsigned width, unsigned height);
// The font base size for a window width.
int FontBaseSizeForWidth(unsigned width);
