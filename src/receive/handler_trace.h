// The trace line every receive handler leaves on the debug console, and the one watcher it may have.
#pragma once
#include <cstdint>

#include "core/debug_console.h"
#include "net/frame_reader.h"

// Told the name of every handler that takes a message; none by default, since the console keeps
// nothing. Tests set one to see which handler a message reached.
using ReceiveTraceWatcher = void (*)(const char* handler);
extern ReceiveTraceWatcher g_pfnReceiveTraceWatcher;
void SetReceiveTraceWatcher(ReceiveTraceWatcher watcher);

inline void NotifyReceiveTrace(const char* handler) {
    if (g_pfnReceiveTraceWatcher) g_pfnReceiveTraceWatcher(handler);
}

inline void TraceReceive(const uint8_t* packet, const char* handler) {
    CvaskConsoleDebug::GetInstance()->Write(2, "0x%02X [%s]", FrameOpcode(packet) & 0xFF, handler);
    NotifyReceiveTrace(handler);
}
