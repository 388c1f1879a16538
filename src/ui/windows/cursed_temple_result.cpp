// The Durizi Ridazi result board: the outcome of the match and the players of both sides.
#include "ui/windows/cursed_temple_result.h"

#include <cstring>

#include "core/packet_reader.h"
#include "net/frame_reader.h"

namespace {
// Turns a result frame into an outcome and two player lists. m_iOwnTeam must be set before
// SetResult, since it picks which score counts as the hero's.
constexpr int kSuccess = 1, kFailure = 2;
constexpr size_t kRowBytes = 20;
constexpr size_t kMaxRows = 30;  // more than the two sides field
}  // namespace

void CNewUICursedTempleResult::ClearResult() {
    m_iResult = 0;
    m_iOwnTeam = 2;
    m_Allied.clear();
    m_Illusion.clear();
}

void CNewUICursedTempleResult::SetResult(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint8_t allied = r.Byte(), illusion = r.Byte(), count = r.Byte();
    // A frame too short for the scores leaves the earlier result and lists as they were.
    if (r.Overrun()) return;
    const uint8_t own = m_iOwnTeam == 0 ? allied : illusion;
    const uint8_t other = m_iOwnTeam == 0 ? illusion : allied;
    // 3 to 1 is a success; 1 to 0 and 2 to 2 are failures.
    m_iResult = own > other && own >= 2 ? kSuccess : kFailure;
    m_Allied.clear();
    m_Illusion.clear();
    for (size_t n = 0; n < count && n < kMaxRows; ++n) {
        r.Seek(7 + n * kRowBytes);
        Row row{};
        r.Text(row.name, sizeof row.name, 10);
        r.Byte();
        row.team = r.Byte();
        row.classByte = r.Byte();
        // Row 1 starts at byte 27, so its points are at byte 43.
        r.Seek(7 + n * kRowBytes + 16);
        row.points = r.Int();
        // A row cut off by the frame's end is dropped; those before it stay.
        if (r.Overrun()) break;
        row.teamScore = row.team == 0 ? allied : illusion;
        (row.team == 0 ? m_Allied : m_Illusion).push_back(row);
    }
}
