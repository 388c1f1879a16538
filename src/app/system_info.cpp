// Gathering and writing the system-information and sound-card blocks of the log.
#include "app/system_info.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sysinfo.h"
#include "platform/version.h"

// Collects facts about the machine from the platform layer and turns them into the text of the
// log. GatherSystemInfo fills one structure through the processor, system and graphics functions,
// while the sound block is built from a device list and written straight to the report. Texts are
// formatted with the size of their buffer, so a long name is cut short and still ends in a zero.
// The functions keep nothing between calls.
void GetCPUText(char* text, int size) {
    platform::CpuIdentity id;
    platform::GetCpuIdentity(&id);
    // The kernel's figure costs nothing; measuring sleeps 50 ms, so it is left for kernels that show none.
    uint64_t hz = platform::KernelCpuClock();
    if (hz == 0) hz = MeasureProcessorClock(50);
    // Whole megahertz, rounded down: 3,399,999,999 Hz gives 3399. If the measurement gives 0 as
    // well, the text ends in "0Mhz".
    unsigned mhz = static_cast<unsigned>(hz / 1000000u);
    std::snprintf(text, static_cast<size_t>(size), "%s - %s %dMhz", id.vendor,
                  CpuModelName(id.vendor, id.family, id.model), static_cast<int>(mhz));
}

// Only the first four letters of the vendor are compared, enough to tell "AuthenticAMD" from
// "GenuineIntel". The results are string literals, so the caller must not free them.
const char* CpuModelName(const char* vendor, int family, int model) {
    if (std::strncmp(vendor, "Auth", 4) == 0) {
        switch (family) {
        case 4:
            if (model == 3 || model == 7 || model == 8 || model == 9) return "AMD 486";
            if (model == 14 || model == 15) return "AMD 586";
            return "AMD Unknown (486 or 586)";
        case 5:
            if (model >= 0 && model <= 3) return "AMD K5 5k86";
            if (model == 6 || model == 7) return "AMD K6";
            if (model == 8) return "AMD K6-2";
            if (model == 9) return "AMD K6-3";
            if (model == 13) return "AMD K6-2+ or K6-3+";
            return "AMD Unknown (K5 or K6)";
        case 6:
            if (model == 3 || model == 7) return "AMD K-7 Duron";
            // Models 3 and 7 have already returned, so after this line just 1, 2, 4 and 6 are left
            // for the Athlon.
            if (model == 5 || model < 1 || model > 7) return "AMD K-7 Unknown";
            return "AMD K-7 Athlon";
        default: return "AMD Unknown";
        }
    }
    if (std::strncmp(vendor, "Genu", 4) == 0) {
        if (family == 6) {
            if (model == 3 || model == 5) return "Pentium 2";
            if (model == 6) return "Pentium Celeron";
            if (model == 7 || model == 8 || model == 10 || model == 11) return "Pentium 3";
            // Catches every other model of family 6, newer ones included: model 158 is also
            // reported as "Pentium Pro".
            return "Pentium Pro";
        }
        if (family == 15) return "Pentium 4";
        // An empty name leaves two blanks in the processor line, as in "GenuineIntel -  133Mhz".
        if (family >= 3 && family <= 5) return "";
        return "Unknown";
    }
    return "Unknown";
}

void GetOSVersionText(char* text, int size) {
    platform::KernelInfo k;
    if (!platform::GetKernelInfo(&k)) {
        std::snprintf(text, static_cast<size_t>(size), "Unknown 0.0 ");
        return;
    }
    std::snprintf(text, static_cast<size_t>(size), "%s %d.%d Build %s (%s)", k.name.c_str(), k.major, k.minor,
                  k.release.c_str(), k.version.c_str());
}

int GetDXVersion() {
    // No such graphics library on this system: every probe fails at its first step.
    return 0;
}

uint64_t MeasureProcessorClock(uint32_t milliseconds) { return platform::MeasureCpuClock(milliseconds); }

void GatherSystemInfo(SystemInfo* info) {
    // Clearing by bytes works only while SystemInfo stays plain data; a member such as std::string
    // would be destroyed by it.
    std::memset(info, 0, sizeof(*info));
    GetCPUText(info->szCPU, sizeof(info->szCPU));
    info->qwTotalPhysicalMemory = platform::TotalPhysicalMemory();
    GetOSVersionText(info->szOS, sizeof(info->szOS));
    int dx = GetDXVersion();
    // Splits the packed version: 0x0900 is 2304, which gives 9 and 0, while the present 0 prints
    // "Direct-X 0.0".
    std::snprintf(info->szDirectX, sizeof(info->szDirectX), "Direct-X %d.%d", dx / 256, dx % 256);
}

void EnumSoundDevices(SoundDeviceList* list) {
    std::memset(list, 0, sizeof(*list));
    for (const std::string& name : platform::AudioDeviceNames()) {
        // Tested before the slot is taken, so a 21st device is left out and the count stops at 20.
        if (list->count >= MAX_SOUND_DEVICES) break;
        // The old count is the index and the new one the number of entries: the first device goes
        // to slot 0 and leaves count at 1.
        SoundDeviceList::Entry& e = list->devices[list->count++];
        std::snprintf(e.szDescription, sizeof(e.szDescription), "%s", name.c_str());
        std::snprintf(e.szModule, sizeof(e.szModule), "%s", platform::AudioLibraryName());
    }
}

void CErrorReport::WriteSoundCardInfo() {
    SoundDeviceList list;
    EnumSoundDevices(&list);
    // Without a device the block is this one line, with no heading and no separator.
    if (list.count == 0) {
        Write("No sound card found.\r\n");
        return;
    }
    Write("<Sound card information>\r\n");
    for (int i = 0; i < list.count; ++i) {
        const SoundDeviceList::Entry& e = list.devices[i];
        // Starts from zeros for each device, so a version that cannot be read does not show the
        // previous driver's numbers.
        uint16_t v[4] = {0, 0, 0, 0};
        platform::ReadFileVersion(e.szModule, v);
        Write("Sound Card \t\t: %s\r\n", e.szDescription);
        Write("Sound Card Driver\t: %s (%d.%d.%d.%d)\r\n", e.szModule, v[0], v[1], v[2], v[3]);
    }
    AddSeparator();
}
