// Context creation and release, the resolution table and the size-dependent fonts.
#include "app/gl_setup.h"

#include <string>

#include "app/error_report.h"
#include "app/input.h"
#include "app/registry_key.h"
#include "app/settings.h"
#include "data/text_table.h"
#include "platform/fonts.h"
#include "platform/gl_context.h"
#include "platform/message_box.h"
#include "platform/window.h"

void* g_hDC = nullptr;
void* g_hRC = nullptr;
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

const unsigned RESOLUTIONS[RESOLUTION_COUNT][2] = {
    {800, 600},   {1024, 768},  {1152, 864},  {1280, 768},  {1280, 800},  {1280, 960},  {1280, 1024},
    {1366, 768},  {1440, 900},  {1600, 900},  {1600, 1200}, {1600, 1280}, {1680, 1050}, {1910, 970},
    {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

void FailContext(const char* logFormat, const char* caption, int code) {
    g_ErrorReport.Write(logFormat, code);
    ReleaseGLContext();
    platform::ShowMessageBox(g_TextTable.GetText(4), caption, platform::MB_OK | platform::MB_ICONWARNING);
}

// Everything whose size follows the window.
void RebuildForSize() {
    CreateClientFonts();
    CInput::GetInstance().SetScreenSize(static_cast<int>(g_iWindowWidth), static_cast<int>(g_iWindowHeight));
}

}  // namespace

void ResolutionSize(int index, unsigned* width, unsigned* height) {
    if (index < 1 || index >= RESOLUTION_COUNT) index = 0;
    *width = RESOLUTIONS[index][0];
    *height = RESOLUTIONS[index][1];
}

void SetWindowSize(unsigned width, unsigned height) {
    g_iWindowWidth = width;
    g_iWindowHeight = height;
    g_fScreenRateX = static_cast<float>(width) / 640.0f;
    g_fScreenRateY = static_cast<float>(height) / 480.0f;
}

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

bool CreateGLContext() {
    g_hDC = platform::NativeMainWindow();
    if (!g_hDC) {
        FailContext("OpenGL Get DC Error - ErrorCode : %d\r\n", "OpenGL Get DC Error.", 0);
        return false;
    }
    std::string error;
    platform::GlContextFailure failure = platform::kGlNoFailure;
    if (!platform::CreateGlContext(&error, &failure)) {
        if (failure == platform::kGlMakeCurrentFailed)
            FailContext("OpenGL Make Current Error - ErrorCode : %d\r\n", "OpenGL Make Current Error.", 0);
        else
            FailContext("OpenGL Create Context Error - ErrorCode : %d\r\n", "OpenGL Create Context Error.", 0);
        return false;
    }
    g_hRC = platform::NativeGlContext();
    platform::ShowMainWindow();
    return true;
}

void ReleaseGLContext() {
    if (g_hRC) {
        if (!platform::MakeGlContextCurrent(false)) {
            g_ErrorReport.Write("GL - Release Of DC And RC Failed\r\n");
            platform::ShowMessageBox("Release Of DC And RC Failed.", "Error", platform::MB_OK | platform::MB_ICONINFORMATION);
        }
        platform::DestroyGlContext();
        g_hRC = nullptr;
    }
    g_hDC = nullptr;
}

void DeleteClientFonts() {
    platform::Font** fonts[4] = {&g_hFontNormal, &g_hFontBold, &g_hFontLarge, &g_hFontFixed};
    for (platform::Font** f : fonts) {
        if (*f) platform::DeleteFont(*f);
        *f = nullptr;
    }
}

void CreateClientFonts() {
    DeleteClientFonts();
    g_iFontBaseSize = FontBaseSizeForWidth(g_iWindowWidth);
    int base = g_iFontBaseSize;
    g_hFontNormal = platform::CreateFont("Gulim", base - 1, false);
    g_hFontBold = platform::CreateFont("Gulim", base - 1, true);
    g_hFontLarge = platform::CreateFont("Gulim", (base - 1) * 2, true);
    g_hFontFixed = platform::CreateFont("Gulim", 12, false);
}

void SaveResolution(int index) {
    if (g_bBorderlessFullScreen) return;
    unsigned w = 0, h = 0;
    ResolutionSize(index, &w, &h);
    g_iResolution = index;
    SetWindowSize(w, h);
    platform::SetMainWindowClientSize(static_cast<int>(w), static_cast<int>(h));
    RebuildForSize();
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    key.WriteDword("Resolution", static_cast<uint32_t>(index));
}

void ApplyResolutionChange() {
    unsigned w = 0, h = 0;
    if (g_bBorderlessFullScreen) {
        ResolutionSize(g_iPrevResolution, &w, &h);
        platform::SetMainWindowBorderless(false);
        platform::SetMainWindowClientSize(static_cast<int>(w), static_cast<int>(h));
    } else {
        int sw = 0, sh = 0;
        platform::GetScreenSize(&sw, &sh);
        w = static_cast<unsigned>(sw);
        h = static_cast<unsigned>(sh);
        platform::SetMainWindowBorderless(true);
        g_iPrevResolution = g_iResolution;
    }
    SetWindowSize(w, h);
    RebuildForSize();
    g_bBorderlessFullScreen = !g_bBorderlessFullScreen;
}
