// The machine description of the log: processor, system, memory, graphics line and sound devices.
#pragma once
#include <cstdint>

#include "core/error_report.h"

constexpr int MAX_SOUND_DEVICES = 20;

struct SoundDeviceList {
    struct Entry {
        char szDescription[128];
        char szModule[128];
    } devices[MAX_SOUND_DEVICES];
    int count;
};

// "<vendor> - <model> <clock>Mhz".
void GetCPUText(char* text, int size);
// The model name of the vendor's family and model ("" for families that add nothing).
const char* CpuModelName(const char* vendor, int family, int model);
// "<system> <major>.<minor> Build <release> (<version>)".
void GetOSVersionText(char* text, int size);
// Major in the high byte, minor in the low byte; 0 where that graphics library does not exist.
int GetDXVersion();
// The processor clock in Hz, 0 without a time-stamp counter.
uint64_t MeasureProcessorClock(uint32_t milliseconds);
// Fills the list from the sound library's device names (at most MAX_SOUND_DEVICES).
void EnumSoundDevices(SoundDeviceList* list);
