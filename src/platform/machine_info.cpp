// What the machine identifier is made of: the system volume's serial and the processor description.
#include "platform/machine_info.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/sysinfo.h"

namespace platform {

bool GetSystemVolumeSerial(uint32_t* serial) {
    struct statvfs st;
    if (statvfs("/", &st) != 0) return false;
    *serial = static_cast<uint32_t>(st.f_fsid ^ (static_cast<uint64_t>(st.f_fsid) >> 32));
    return true;
}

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
    // The processor's identity comes from the one place that reads it.
    CpuIdentity id;
    GetCpuIdentity(&id);
    info->level = static_cast<uint16_t>(id.displayFamily);
    info->revision = static_cast<uint16_t>(((id.displayModel & 0xFF) << 8) | (id.stepping & 0xFF));
}

}  // namespace platform
