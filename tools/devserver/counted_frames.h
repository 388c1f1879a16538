// The dev server's counted C2 frames: a count byte after the opcode and as many entries as it holds.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "net/packet_builder.h"
#include "devserver/world/world.h"

// C2 frames of the opcode, each with its count after the opcode and as many entries as the count byte
// and the builder hold; add(e, i) appends entry i.
template <class AddEntry>
void SendDevCounted(WorldSendFn send, int slot, uint8_t opcode, size_t count, size_t entrySize, AddEntry add) {
    const size_t perFrame = std::min<size_t>(255, (PACKET_ENGINE_SIZE - 5) / entrySize);
    for (size_t first = 0; first < count; first += perFrame) {
        const size_t n = std::min(perFrame, count - first);
        CStreamPacketEngine e;
        e.Init(0xC2, opcode);
        e.AddByte(static_cast<uint8_t>(n), false);
        for (size_t i = first; i < first + n; ++i) add(e, i);
        if (send) send(slot, e, true, true);
    }
}
