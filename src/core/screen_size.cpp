// The window size state, the resolution table and the font base size by width.
#include "core/screen_size.h"

// Holds the window state, whose starting values all describe 800 x 600, and looks up sizes and
// font sizes. SetWindowSize updates only the size and the two ratios; the resolution index and
// font size are left to the caller.
unsigned g_iWindowWidth = 800;
unsigned g_iWindowHeight = 600;
float g_fScreenRateX = 800.0f / 640.0f;
float g_fScreenRateY = 600.0f / 480.0f;
int g_iResolution = 0;
int g_iPrevResolution = 0;
bool g_bBorderlessFullScreen = false;
int g_iFontBaseSize = 13;
platform::Font* g_hFontNormal = nullptr;
platform::Font* g_hFontBold = nullptr;
platform::Font* g_hFontLarge = nullptr;
platform::Font* g_hFontFixed = nullptr;

namespace {

// The row number is the resolution index, so reordering rows changes what an index means. A
// missing row would be zero-filled and read as 0 x 0.
const unsigned RESOLUTIONS[RESOLUTION_COUNT][2] = {
    {800, 600},   {1024, 768},  {1152, 864},  {1280, 768},  {1280, 800},  {1280, 960},  {1280, 1024},
    {1366, 768},  {1440, 900},  {1600, 900},  {1600, 1200}, {1600, 1280}, {1680, 1050}, {1910, 970},
    {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

}  // namespace

void ResolutionSize(int index, unsigned* width, unsigned* height) {
    if (index < 1 || index >= RESOLUTION_COUNT) index = 0;
    *width = RESOLUTIONS[index][0];
    *height = RESOLUTIONS[index][1];
}

void SetWindowSize(unsigned width, unsigned height) {
    g_iWindowWidth = width;
    g_iWindowHeight = height;
    // 1920 x 1080 gives ratios of 3.0 and 2.25, so the axes may scale differently.
    g_fScreenRateX = static_cast<float>(width) / 640.0f;
    g_fScreenRateY = static_cast<float>(height) / 480.0f;
}

// Matches exact widths only: 1910 gives 16, while an unlisted 1900 falls to 15.
int FontBaseSizeForWidth(unsigned width) {
    switch (width) {
    case 800: return 13;
    case 1024: return 14;
    case 1152: case 1280: case 1366: case 1440: return 15;
    case 1600: case 1680: case 1910: case 1920: return 16;
    case 2560: case 3840: return 17;
    default: return 15;
    }
}
