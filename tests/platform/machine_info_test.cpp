// The machine's description: the processor as the kernel reports it, and the sound devices listed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/machine_info.h"
#include "platform/sysinfo.h"

namespace {

// "cpu family", "model" and "stepping" of the first processor in /proc/cpuinfo.
std::map<std::string, int> FirstProcessorFields() {
    std::map<std::string, int> fields;
    std::ifstream f("/proc/cpuinfo");
    std::string line;
    while (std::getline(f, line) && !line.empty()) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, line.find_last_not_of(" \t", colon - 1) + 1);
        if (key == "cpu family" || key == "model" || key == "stepping") fields[key] = std::stoi(line.substr(colon + 1));
    }
    return fields;
}

TEST(MachineInfo, ProcessorLevelAndRevisionMatchTheKernelsView) {
    std::map<std::string, int> kernel = FirstProcessorFields();
#if defined(__x86_64__) || defined(__i386__)
    ASSERT_EQ(kernel.size(), 3u) << "an x86 /proc/cpuinfo names family, model and stepping";
#endif
    platform::ProcessorInfo info = {};
    platform::GetProcessorInfo(&info);
    EXPECT_GE(info.count, 1u);
    EXPECT_EQ(info.level, kernel["cpu family"]);
    EXPECT_EQ(info.revision, ((kernel["model"] & 0xFF) << 8) | (kernel["stepping"] & 0xFF));

    platform::CpuIdentity id;
    platform::GetCpuIdentity(&id);
    EXPECT_EQ(id.displayFamily, kernel["cpu family"]);
    EXPECT_EQ(id.displayModel, kernel["model"]);
}

}  // namespace

TEST(SoundDeviceListing, AListingStartedAheadIsHandedOverOnceAndLaterAsksListAgain) {
    const std::vector<std::string> direct = platform::AudioDeviceNames();
    platform::StartAudioDeviceListing();
    platform::StartAudioDeviceListing();  // a second start while one is under way starts nothing
    EXPECT_EQ(platform::AudioDeviceNames(), direct);
    EXPECT_EQ(platform::AudioDeviceNames(), direct);
}
