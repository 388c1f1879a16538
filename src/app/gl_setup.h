// The window's OpenGL context and the size-dependent fonts.
#pragma once
#include "core/screen_size.h"

extern void* g_hDC;  // the window that frames are presented to
extern void* g_hRC;  // the OpenGL context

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
