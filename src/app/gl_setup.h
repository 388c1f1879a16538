// The window's OpenGL context, the resolution table, the window size state and the client fonts.
#pragma once

namespace platform {
struct Font;
}

extern void* g_hDC;  // the window that frames are presented to
extern void* g_hRC;  // the OpenGL context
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

// Makes and makes current the context; on failure logs, releases, shows the box and answers false.
bool CreateGLContext();
void ReleaseGLContext();
// Recomputes g_iFontBaseSize and makes the four fonts (the old ones are deleted).
void CreateClientFonts();
void DeleteClientFonts();
// The player chose a resolution: resize, rebuild what depends on the size, store the index.
void SaveResolution(int index);
// Toggles the borderless full-screen window.
void ApplyResolutionChange();
