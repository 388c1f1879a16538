// The Durizi Ridazi entry window: the entries left in each temple.
#include "ui/windows/cursed_temple_enter.h"

#include "core/packet_reader.h"
#include "net/frame_reader.h"

void CNewUICursedTempleEnter::SetEnterCount(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    for (int t = 1; t <= kTemples; ++t) {
        r.Seek(static_cast<size_t>(t + 3));
        const uint8_t count = r.Byte();
        if (r.Overrun()) return;
        m_byEnterCounts[t - 1] = count;
    }
}
