// What the machine identifier is made of: the system volume's serial and the processor description.
#pragma once
#include <cstdint>

namespace platform {

// A 32-bit serial of the volume that holds the system (the root file system's id).
bool GetSystemVolumeSerial(uint32_t* serial);

struct ProcessorInfo {
    uint16_t architecture;  // 9 x86-64, 0 x86, 12 arm64, 0xFFFF unknown
    uint32_t count;
    uint16_t level;         // the processor family
    uint16_t revision;      // model in the high byte, stepping in the low byte
};
void GetProcessorInfo(ProcessorInfo* info);

}  // namespace platform
