// What the machine identifier is made of: the system volume's serial and the processor description.
#include "platform/machine_info.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

bool GetSystemVolumeSerial(uint32_t* serial) {
    struct statvfs st;
    if (statvfs("/", &st) != 0) return false;
    *serial = static_cast<uint32_t>(st.f_fsid ^ (static_cast<uint64_t>(st.f_fsid) >> 32));
    return true;
}

namespace {

int CpuInfoValue(const char* text, const char* key) {
    const char* p = std::strstr(text, key);
    if (!p) return 0;
    p = std::strchr(p, ':');
    return p ? std::atoi(p + 1) : 0;
}

}  // namespace

void GetProcessorInfo(ProcessorInfo* info) {
#if defined(__x86_64__)
    info->architecture = 9;
#elif defined(__i386__)
    info->architecture = 0;
#elif defined(__aarch64__)
    info->architecture = 12;
#else
    info->architecture = 0xFFFF;
#endif
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    info->count = n > 0 ? static_cast<uint32_t>(n) : 1;
    info->level = 0;
    info->revision = 0;
    FILE* f = std::fopen("/proc/cpuinfo", "r");
    if (!f) return;
    char text[4096];
    size_t got = std::fread(text, 1, sizeof(text) - 1, f);
    std::fclose(f);
    text[got] = 0;
    info->level = static_cast<uint16_t>(CpuInfoValue(text, "cpu family"));
    int model = CpuInfoValue(text, "\nmodel\t");
    int stepping = CpuInfoValue(text, "stepping");
    info->revision = static_cast<uint16_t>(((model & 0xFF) << 8) | (stepping & 0xFF));
}

}  // namespace platform
