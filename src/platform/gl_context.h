// OpenGL 1.x compatibility context on the main window, buffer swaps and the display modes.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct DisplayMode {
    int width;
    int height;
    int bitsPerPixel;
    int refreshRate;
};
// The modes of the primary display (empty without a window system).
std::vector<DisplayMode> EnumDisplayModes();

// Has a worker load the GL libraries and driver that making the window and its context load, while the
// game thread does other work (their loads wait for it where they meet it). Called once the environment
// is set, before the window.
void StartGlDriverPreload();

// After the context is made, for a process that uploads its pictures next (the client's start): blocks
// under 32 MB come from the heap, and a worker faults a block of it in and frees it, so the driver's
// zeroing of each new texture's storage finds its pages in.
void PrefaultHeapForUploads();

// Window attributes asked for before the window is made: 16-bit colour, 16-bit depth, double
// buffered; with preferred false, whatever the display offers (the fallback).
void SetGlWindowAttributes(bool preferred);

// Which step of making the context failed.
enum GlContextFailure { kGlNoFailure = 0, kGlNoWindow, kGlCreateFailed, kGlMakeCurrentFailed };
// Makes the context on the main window and makes it current; the gl table then points at the
// real functions. On failure `error` says why and `failure` (when given) which step failed.
bool CreateGlContext(std::string* error, GlContextFailure* failure = nullptr);
// The context handle (an SDL_GLContext), null when none.
void* NativeGlContext();
bool HasGlContext();
// Makes the context current (or no context current); false when that fails.
bool MakeGlContextCurrent(bool current);
void DestroyGlContext();
// Presents the back buffer.
void SwapGlBuffers();

struct GlPixelFormat {
    int red, green, blue, alpha, depth, stencil;
    bool doubleBuffered;
};
GlPixelFormat QueryGlPixelFormat();

// A small window with a current context for GL tests; closes both when it goes.
class ScopedGlWindow {
public:
    ScopedGlWindow(int width, int height);
    ~ScopedGlWindow();
    ScopedGlWindow(const ScopedGlWindow&) = delete;
    ScopedGlWindow& operator=(const ScopedGlWindow&) = delete;
    bool Ok() const { return m_bOk; }
    const std::string& Error() const { return m_Error; }

private:
    bool m_bOk;
    std::string m_Error;
};

}  // namespace platform
