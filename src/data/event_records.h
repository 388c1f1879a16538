// The castle-siege crown-switch records and the event result record.
#pragma once
#include <cstdint>

// One crown switch: two state bytes, the holder's guild name and the holder's name.
struct CrownSwitchRecord {
    CrownSwitchRecord() { Clear(); }
    void Clear();

    uint8_t state1;  // non-zero while the switch is held
    uint8_t state2;
    char guildName[9];
    char playerName[11];
};

// Null until the first crown-switch message; then two records (0: the switch of key 322, 1: the other).
extern CrownSwitchRecord* g_pCrownSwitches;
// Deletes the two records when present.
bool FreeCrownSwitches();

// The two-side result that the event-state message fills and the event panel draws.
struct EventResultRecord {
    uint8_t state;
    char firstName[10];
    uint16_t firstScore;
    char secondName[10];
    uint16_t secondScore;
};

extern EventResultRecord g_EventResult;

// frame: a C1 frame with a sub-code (B2 20), size bytes as its size field says.
bool StoreCrownSwitchInfo(const uint8_t* frame);
void ClearEventResult(EventResultRecord* record);
