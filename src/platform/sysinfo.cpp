// Machine description from uname, cpuid, sysconf and the OpenAL device list.
#include "platform/sysinfo.h"
#include "platform/sound.h"

#include <AL/alc.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
// Gathers facts about the machine through separate queries that mostly report zero or an empty
// result when a source is missing. The processor is identified by cpuid on x86 and from
// /proc/cpuinfo elsewhere; its clock can be measured, which blocks for the given time, or read
// from kernel files. The audio listing is the only part with state kept between calls:
// StartAudioDeviceListing stores a future and AudioDeviceNames collects it, or lists on the spot
// when there is none.
#define VASK_HAVE_CPUID 1
#endif

namespace platform {

bool GetKernelInfo(KernelInfo* info) {
    utsname u;
    if (uname(&u) != 0) return false;
    info->name = u.sysname;
    info->release = u.release;
    info->version = u.version;
    // sscanf leaves a field alone when it finds no number, so both are zeroed first.
    // "6.1.0-13-amd64" gives 6 and 1.
    info->major = 0;
    info->minor = 0;
    std::sscanf(u.release, "%d.%d", &info->major, &info->minor);
    return true;
}

void GetCpuIdentity(CpuIdentity* id) {
    *id = CpuIdentity();
#ifdef VASK_HAVE_CPUID
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(0, &a, &b, &c, &d)) {
        // The processor returns the vendor text in the order b, d, c, four characters in each
        // register.
        std::memcpy(id->vendor + 0, &b, 4);
        std::memcpy(id->vendor + 4, &d, 4);
        std::memcpy(id->vendor + 8, &c, 4);
        id->vendor[12] = 0;
    }
    if (__get_cpuid(1, &a, &b, &c, &d)) {
        id->family = static_cast<int>((a >> 8) & 0xF);
        id->model = static_cast<int>((a >> 4) & 0xF);
        id->stepping = static_cast<int>(a & 0xF);
        // The extended family counts only when the base family is 15: a version word of 0x00800F12
        // gives 15 + 8 = 23.
        id->displayFamily = id->family == 0xF ? id->family + static_cast<int>((a >> 20) & 0xFF) : id->family;
        // The extended model forms the upper four bits for families 6 and 15: 0x000906EA has
        // family 6, model 0xE and extended model 9, which makes 0x9E, or 158.
        id->displayModel = id->family == 0x6 || id->family == 0xF ? id->model + static_cast<int>(((a >> 16) & 0xF) << 4)
                                                                   : id->model;
        id->hasTimeStampCounter = (d & (1u << 4)) != 0;
    }
#else
    if (FILE* f = std::fopen("/proc/cpuinfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), f)) {
            const char* v = std::strchr(line, ':');
            if (!v) continue;
            if (std::strncmp(line, "vendor_id", 9) == 0 || std::strncmp(line, "CPU implementer", 15) == 0) {
                // Skips the colon and one space after it. Twelve characters and the terminator
                // fill the 13-byte field, and the first matching line wins.
                if (!id->vendor[0]) std::snprintf(id->vendor, sizeof(id->vendor), "%.12s", v + 1 + (v[1] == ' '));
                // A name shorter than twelve characters brings the line's newline along.
                id->vendor[std::strcspn(id->vendor, "\n")] = 0;
            } else if (std::strncmp(line, "cpu family", 10) == 0) {
                id->displayFamily = std::atoi(v + 1);
            } else if (std::strncmp(line, "model\t", 6) == 0) {
                // The tab in the test keeps the "model name" line from landing here.
                id->displayModel = std::atoi(v + 1);
            } else if (std::strncmp(line, "stepping", 8) == 0) {
                id->stepping = std::atoi(v + 1);
            } else if (line[0] == '\n') {
                break;  // the first processor is described
            }
        }
        std::fclose(f);
    }
#endif
}

uint64_t MeasureCpuClock(uint32_t milliseconds) {
#ifdef VASK_HAVE_CPUID
    CpuIdentity id;
    GetCpuIdentity(&id);
    if (!id.hasTimeStampCounter || milliseconds == 0) return 0;
    timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    uint64_t c0 = __rdtsc();
    // The nanosecond part must stay below one billion, so whole seconds are split off: 1500 ms
    // becomes 1 s and 500000000 ns.
    timespec wait = {static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    nanosleep(&wait, nullptr);
    uint64_t c1 = __rdtsc();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    // The sleep can run long or be cut short by a signal, so the ticks are divided by the time
    // that really passed: 300000000 ticks in 0.1 s are 3 GHz.
    double seconds = static_cast<double>(t1.tv_sec - t0.tv_sec) + static_cast<double>(t1.tv_nsec - t0.tv_nsec) / 1e9;
    if (seconds <= 0) return 0;
    return static_cast<uint64_t>(static_cast<double>(c1 - c0) / seconds);
#else
    (void)milliseconds;
    return 0;
#endif
}

namespace {
// The first number in a small file (a sysfs value), or 0.
double ReadNumberFile(const std::string& path) {
    double value = 0;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        // Text that is not a number and negative values both count as missing.
        if (std::fscanf(f, "%lf", &value) != 1 || value < 0) value = 0;
        std::fclose(f);
    }
    return value;
}
}  // namespace

uint64_t KernelCpuClock(const char* root) {
    const std::string base = std::string(root ? root : "") + "/sys/devices/system/cpu/cpu0/cpufreq/";
    // The base frequency is preferred; the top frequency is read only when that file yields
    // nothing.
    for (const char* name : {"base_frequency", "cpuinfo_max_freq"}) {
        const double khz = ReadNumberFile(base + name);
        // These files hold kHz: 3600000 becomes 3600000000 Hz. The value is widened before the
        // multiplication, since the result does not fit 32 bits.
        if (khz >= 1) return static_cast<uint64_t>(khz) * 1000u;
    }
    double mhz = 0;
    if (FILE* f = std::fopen((std::string(root ? root : "") + "/proc/cpuinfo").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), f)) {
            const char* v = std::strchr(line, ':');
            if (v && std::strncmp(line, "cpu MHz", 7) == 0) {
                if (std::sscanf(v + 1, "%lf", &mhz) != 1 || mhz < 0) mhz = 0;
                break;
            }
            if (line[0] == '\n') break;  // past the first processor
        }
        std::fclose(f);
    }
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest Hz. 2900.5 MHz gives
    // 2900500000, and no reading gives 0.
    return static_cast<uint64_t>(mhz * 1e6 + 0.5);
}

uint64_t TotalPhysicalMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 for a value it cannot tell; cast to unsigned, that would become a huge
    // size.
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

namespace {

// Valid from the start of a listing until its result is collected. If nobody collects it, its
// destructor at exit waits for the thread to finish.
std::future<std::vector<std::string>> s_AudioListing;

// Runs on the listing thread or on the caller's, and touches no variable of this file. The fuller
// device list is asked for first; with neither extension the pointer stays null and the result is
// empty.
std::vector<std::string> ListAudioDevices() {
    std::vector<std::string> names;
    const ALCchar* list = nullptr;
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT"))
        list = alcGetString(nullptr, 0x1013 /* ALC_ALL_DEVICES_SPECIFIER */);
    else if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT"))
        list = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    // The list is a run of terminated names ending in an empty one.
    for (const ALCchar* p = list; p && *p; p += std::strlen(p) + 1) names.emplace_back(p);
    return names;
}

}  // namespace

void StartAudioDeviceListing() {
    // A listing that is running, or finished but not yet collected, is not started twice.
    if (s_AudioListing.valid()) return;
    // Its environment settings are made here, on the game thread: setenv beside getenv is a race.
    QuietAudioLibraries();
    try {
        s_AudioListing = std::async(std::launch::async, ListAudioDevices);
    } catch (const std::system_error&) {
        // No thread to be had: the listing is made when it is asked for.
    }
}

std::vector<std::string> AudioDeviceNames() {
    // get() waits for the thread and leaves the future invalid, so the next call lists afresh and
    // a new listing may be started.
    if (s_AudioListing.valid()) return s_AudioListing.get();
    QuietAudioLibraries();
    return ListAudioDevices();
}

const char* AudioLibraryName() { return "libopenal.so.1"; }

}  // namespace platform
