// The trace line every receive handler leaves on the debug console.
#pragma once
#include <cstdint>

#include "core/debug_console.h"
#include "net/frame_reader.h"

// "0x<opcode> [<handler>]" as trace kind 2; a test reads the console's last lines to see which
// handler a message reached.
inline void TraceReceive(const uint8_t* packet, const char* handler) {
    CvaskConsoleDebug::GetInstance()->WriteReceived(static_cast<uint8_t>(FrameOpcode(packet) & 0xFF), handler);
}
