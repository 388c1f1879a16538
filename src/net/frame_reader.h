// The bounded reader over a received frame, bounded by the frame's own size field.
#pragma once
#include <cstdint>

#include "core/packet_reader.h"

// Header size of a plain frame (type and size bytes), 0 for any other type byte.
inline int FrameHeaderSize(const uint8_t* frame) {
    if (!frame) return 0;
    return frame[0] == 0xC1 ? 2 : frame[0] == 0xC2 ? 3 : 0;
}

// The size a plain frame declares; the dispatcher lets through only frames whose declared size
// lies within the bytes they hold, so a reader bounded by it never reaches past them.
inline int FrameSize(const uint8_t* frame) {
    int header = FrameHeaderSize(frame);
    if (header == 2) return frame[1];
    if (header == 3) return (frame[1] << 8) | frame[2];
    return 0;
}

inline int FrameOpcode(const uint8_t* frame) {
    int header = FrameHeaderSize(frame);
    return header && FrameSize(frame) > header ? frame[header] : -1;
}

inline PacketReader FrameReader(const uint8_t* frame) { return PacketReader(frame, FrameSize(frame)); }
