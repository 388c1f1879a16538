// What the machine is: kernel, processor identification and clock, memory, audio device names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct KernelInfo {
    std::string name;     // "Linux"
    std::string release;  // "6.1.0-13-amd64"
    std::string version;  // "#1 SMP PREEMPT_DYNAMIC ..."
    int major = 0;
    int minor = 0;
};
bool GetKernelInfo(KernelInfo* info);

struct CpuIdentity {
    char vendor[13] = {};  // the 12-character vendor name, or what /proc/cpuinfo says
    int family = 0;        // bits 8 to 11 of the version word
    int model = 0;         // bits 4 to 7
    // The family and model with their extended bits folded in, and the stepping, as the kernel
    // shows them in /proc/cpuinfo.
    int displayFamily = 0;
    int displayModel = 0;
    int stepping = 0;
    bool hasTimeStampCounter = false;
};
void GetCpuIdentity(CpuIdentity* id);
// The processor clock in Hz measured against the monotonic clock over the given time; 0 when the
// processor has no time-stamp counter.
uint64_t MeasureCpuClock(uint32_t milliseconds);
// The processor clock in Hz as the kernel states it (the first processor's base or top frequency,
// else its current "cpu MHz"), read at once; 0 when the kernel shows none. `root` prefixes the
// /sys and /proc paths.
uint64_t KernelCpuClock(const char* root = "");

// Total physical memory in bytes.
uint64_t TotalPhysicalMemory();

// The audio output devices the sound library can open, by name (empty when there are none). A
// listing started earlier is waited for and handed over; later calls list again.
std::vector<std::string> AudioDeviceNames();
// Starts the listing on a thread of its own, so that the sound library's start runs beside the
// window's; the game thread calls it before anything else of the sound library.
void StartAudioDeviceListing();
// The file of the sound library that drives them.
const char* AudioLibraryName();

}  // namespace platform
