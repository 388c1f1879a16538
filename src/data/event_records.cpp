// The castle-siege crown-switch records and the event result record.
#include "data/event_records.h"

#include <cstring>

#include "net/frame_reader.h"

// Keeps the pair of crown-switch records on the heap from the first stored message until
// FreeCrownSwitches, and clears event results in place. A message stored after a free allocates a
// new, cleared pair.
CrownSwitchRecord* g_pCrownSwitches = nullptr;
EventResultRecord g_EventResult;

void CrownSwitchRecord::Clear() {
    state1 = 0;
    state2 = 0;
    std::memset(guildName, 0, sizeof guildName);
    std::memset(playerName, 0, sizeof playerName);
}

bool FreeCrownSwitches() {
    delete[] g_pCrownSwitches;
    g_pCrownSwitches = nullptr;
    return true;
}

bool StoreCrownSwitchInfo(const uint8_t* frame) {
    if (!g_pCrownSwitches) g_pCrownSwitches = new CrownSwitchRecord[2];
    // Fields past the frame's end read as zeros.
    PacketReader r = FrameReader(frame);
    // Skips the four header bytes. The key follows, high byte first, so 01 42 is 322; then come
    // the states and names in order.
    r.Seek(4);
    const int key = r.WordBE();
    // Any key other than 322 lands in record 1.
    CrownSwitchRecord& record = g_pCrownSwitches[key == 322 ? 0 : 1];
    record.state1 = r.Byte();
    record.state2 = r.Byte();
    r.Text(record.guildName, sizeof record.guildName, 8);
    r.Text(record.playerName, sizeof record.playerName, 10);
    return true;
}

void ClearEventResult(EventResultRecord* record) {
    if (!record) return;
    std::memset(record->firstName, 0, sizeof record->firstName);
    std::memset(record->secondName, 0, sizeof record->secondName);
    record->firstScore = 0;
    record->secondScore = 0;
    record->state = 0;
}
