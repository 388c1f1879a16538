// Every request that reaches a RequestWire's peer within a short wait, however many and of what size.
#pragma once
#include <cstdint>
#include <vector>

#include "net/request_wire.h"

namespace nettest {

// The frames in the order they came, each read by the size in its second byte (C1 and C3 heads, as the
// client's requests go out); stops when no further head arrives within timeoutMs.
inline std::vector<std::vector<uint8_t>> ReadRequestFrames(RequestWire& wire, int timeoutMs) {
    std::vector<std::vector<uint8_t>> frames;
    for (;;) {
        if (wire.pending.size() < 2) {
            const std::vector<uint8_t> more = wire.peer->Receive(2 - wire.pending.size(), timeoutMs);
            wire.pending.insert(wire.pending.end(), more.begin(), more.end());
        }
        if (wire.pending.size() < 2) return frames;
        std::vector<uint8_t> frame = wire.Next(wire.pending[1]);
        if (frame.empty()) return frames;
        frames.push_back(frame);
    }
}

}  // namespace nettest
