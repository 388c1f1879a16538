// The OpenGL context of the main window over SDL2, and the display modes.
#include "platform/gl_context.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <system_error>

#include "platform/gl_api.h"
#include "platform/window.h"

namespace platform {
namespace {

SDL_GLContext s_Context = nullptr;
// Freed memory the allocator keeps before giving it back to the system.
constexpr int kKeptHeapBytes = 64 << 20;

SDL_Window* Window() { return static_cast<SDL_Window*>(NativeMainWindow()); }

int Attribute(SDL_GLattr attr) {
    int v = 0;
    SDL_GL_GetAttribute(attr, &v);
    return v;
}

std::future<void> s_DriverPreload;
std::future<void> s_Prefault;

// The GL libraries the window's creation opens, with the flags it opens them with, so that its own opens
// find them loaded: the window library's GL, Mesa's vendor library and Mesa's driver. Mesa's hardware
// drivers are links of its software driver's file, which the loader takes for the same library.
void PreloadGlDriver() {
    const char* vendorName = std::getenv("__GLX_VENDOR_LIBRARY_NAME");
    if (vendorName && std::strcmp(vendorName, "mesa") != 0) return;
    if (!dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL)) return;
    void* vendor = dlopen("libGLX_mesa.so.0", RTLD_LAZY);
    if (!vendor) return;
    std::string folder;
    const char* drivers = std::getenv("LIBGL_DRIVERS_PATH");
    if (drivers && *drivers) {
        folder.assign(drivers, std::strcspn(drivers, ":"));
    } else {
        char origin[PATH_MAX] = {};
        if (dlinfo(vendor, RTLD_DI_ORIGIN, origin) != 0) return;
        folder = std::string(origin) + "/dri";
    }
    const char* name = std::getenv("MESA_LOADER_DRIVER_OVERRIDE");
    dlopen((folder + "/" + (name && *name ? name : "swrast") + "_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace

void StartGlDriverPreload() {
    if (s_DriverPreload.valid()) return;
    try {
        s_DriverPreload = std::async(std::launch::async, PreloadGlDriver);
    } catch (const std::system_error&) {
        // No thread to be had: the window's creation loads them itself.
    }
}

// The driver zeroes each texture's storage as it makes it: its first touch of fresh pages was near half of
// the start-up's uploads. Blocks under 32 MB come from the heap (so freed ones are used again), and a
// worker touches a block of the game thread's heap and frees it: the uploads that follow find its pages in.
void PrefaultHeapForUploads() {
    constexpr size_t kAhead = 30 << 20;
    if (s_Prefault.valid()) return;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    void* block = std::malloc(kAhead);  // here, from the heap of this thread's allocations
    if (!block) return;
    try {
        s_Prefault = std::async(std::launch::async, [block] {
            for (size_t at = 0; at < kAhead; at += 4096) static_cast<volatile uint8_t*>(block)[at] = 0;
            std::free(block);  // kept by the heap: under the trim threshold
        });
    } catch (const std::system_error&) {
        std::free(block);
    }
}

std::vector<DisplayMode> EnumDisplayModes() {
    std::vector<DisplayMode> modes;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return modes;
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        modes.push_back({m.w, m.h, static_cast<int>(SDL_BITSPERPIXEL(m.format)), m.refresh_rate});
    }
    return modes;
}

void SetGlWindowAttributes(bool preferred) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!preferred) return;
    // Minimum sizes: a display with more bits per channel still matches.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

bool CreateGlContext(std::string* error, GlContextFailure* failure) {
    if (failure) *failure = kGlNoFailure;
    SDL_Window* window = Window();
    if (!window) {
        if (error) *error = "no window";
        if (failure) *failure = kGlNoWindow;
        return false;
    }
    if (!s_Context) s_Context = SDL_GL_CreateContext(window);
    if (!s_Context) {
        if (error) *error = SDL_GetError();
        if (failure) *failure = kGlCreateFailed;
        return false;
    }
    if (SDL_GL_MakeCurrent(window, s_Context) != 0) {
        if (error) *error = SDL_GetError();
        if (failure) *failure = kGlMakeCurrentFailed;
        SDL_GL_DeleteContext(s_Context);
        s_Context = nullptr;
        return false;
    }
    // Swaps wait for nothing; the frame loop caps the rate itself.
    SDL_GL_SetSwapInterval(0);
    // The software driver copies each array draw into storage it frees at once: with the default
    // trim the allocator hands those pages back and faults fresh ones in on the next draw (more than
    // half a crowded frame's time).
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
    LoadRealGlApi();
    return true;
}

void* NativeGlContext() { return s_Context; }

bool HasGlContext() { return s_Context != nullptr; }

bool MakeGlContextCurrent(bool current) {
    if (!s_Context) return !current;
    if (current) return SDL_GL_MakeCurrent(Window(), s_Context) == 0;
    return SDL_GL_MakeCurrent(Window(), nullptr) == 0;
}

void DestroyGlContext() {
    if (!s_Context) return;
    SDL_GL_MakeCurrent(Window(), nullptr);
    SDL_GL_DeleteContext(s_Context);
    s_Context = nullptr;
}

void SwapGlBuffers() {
    if (s_Context && Window()) SDL_GL_SwapWindow(Window());
}

GlPixelFormat QueryGlPixelFormat() {
    GlPixelFormat f = {};
    if (!s_Context) return f;
    f.red = Attribute(SDL_GL_RED_SIZE);
    f.green = Attribute(SDL_GL_GREEN_SIZE);
    f.blue = Attribute(SDL_GL_BLUE_SIZE);
    f.alpha = Attribute(SDL_GL_ALPHA_SIZE);
    f.depth = Attribute(SDL_GL_DEPTH_SIZE);
    f.stencil = Attribute(SDL_GL_STENCIL_SIZE);
    f.doubleBuffered = Attribute(SDL_GL_DOUBLEBUFFER) != 0;
    return f;
}

ScopedGlWindow::ScopedGlWindow(int width, int height) : m_bOk(false) {
    if (!CreateMainWindow("vask gl test", width, height)) {
        m_Error = SDL_GetError();
        return;
    }
    if (!CreateGlContext(&m_Error)) {
        DestroyMainWindow();
        return;
    }
    ShowMainWindow();
    gl.Viewport(0, 0, width, height);
    m_bOk = true;
}

ScopedGlWindow::~ScopedGlWindow() {
    if (HasMainWindow()) DestroyMainWindow();
}

}  // namespace platform
