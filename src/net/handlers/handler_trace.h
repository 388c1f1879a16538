// The trace line every receive handler leaves on the debug console.
#pragma once
#include <cstdint>

#include "core/debug_console.h"
#include "net/frame_reader.h"

inline void TraceReceive(const uint8_t* packet, const char* handler) {
    CvaskConsoleDebug::GetInstance()->Write(2, "0x%02X [%s]", FrameOpcode(packet) & 0xFF, handler);
}
