// The machine description: processor names, the memory line, the sound block and the crash attachments.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/crash_report.h"
#include "core/error_report.h"
#include "app/system_info.h"
#include "platform/crash.h"
#include "platform/sysinfo.h"
#include "support/test_files.h"

namespace {

using test_support::ReadWholeFile;

// Checks the machine description from its sources to its output: processor names, the kernel's
// clock figure, the gathered block, the log lines made from it and the crash attachments. Tests
// that need files build them in a fresh temporary folder and remove it at the end. The clock test
// lays out a small copy of the sysfs and proc tree there, while other tests read the real machine
// and therefore check patterns or lower bounds instead of fixed values.
std::string TempDir() {
    // mkdtemp writes the unique name over the X's, so the template must be a writable array. On
    // failure the function returns an empty string, which the callers reject before they build
    // paths on it.
    char tmpl[] = "/tmp/vask_sysinfo_XXXXXX";
    return mkdtemp(tmpl) ? tmpl : "";
}

TEST(SystemInfo, ProcessorModelNames) {
    // The rows mix known models with gaps. AMD family 6 knows models 2 and 7, while 0 and 5 fall
    // back to the K-7 name with Unknown; family 15 loses the K-7 part as well.
    struct Case {
        const char* vendor;
        int family, model;
        const char* name;
    } cases[] = {
        {"AuthenticAMD", 4, 3, "AMD 486"},        {"AuthenticAMD", 4, 14, "AMD 586"},
        {"AuthenticAMD", 4, 1, "AMD Unknown (486 or 586)"},
        {"AuthenticAMD", 5, 2, "AMD K5 5k86"},    {"AuthenticAMD", 5, 13, "AMD K6-2+ or K6-3+"},
        {"AuthenticAMD", 6, 7, "AMD K-7 Duron"},  {"AuthenticAMD", 6, 5, "AMD K-7 Unknown"},
        {"AuthenticAMD", 6, 0, "AMD K-7 Unknown"}, {"AuthenticAMD", 6, 2, "AMD K-7 Athlon"},
        {"AuthenticAMD", 15, 1, "AMD Unknown"},   {"GenuineIntel", 6, 5, "Pentium 2"},
        {"GenuineIntel", 6, 6, "Pentium Celeron"}, {"GenuineIntel", 6, 11, "Pentium 3"},
        {"GenuineIntel", 6, 15, "Pentium Pro"},   {"GenuineIntel", 15, 2, "Pentium 4"},
        {"GenuineIntel", 4, 0, ""},               {"GenuineIntel", 7, 0, "Unknown"},
        {"CyrixInstead", 5, 0, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CpuModelName(c.vendor, c.family, c.model), c.name) << c.vendor << " " << c.family << "/" << c.model;
}

TEST(SystemInfo, KernelClockFromSysfsOrCpuinfo) {
    // The rows show the order of preference: base frequency, then top frequency, then the first
    // processor's entry in cpuinfo. Text that is no number and a negative clock both end as 0.
    struct Case {
        const char* base;     // sysfs base_frequency (kHz), null for none
        const char* top;      // sysfs cpuinfo_max_freq (kHz)
        const char* cpuinfo;  // /proc/cpuinfo text
        // Sysfs counts in kHz and cpuinfo in MHz, so 2100000 becomes 2100000000 and 2445.414
        // becomes 2445414000.
        uint64_t hz;
    } cases[] = {
        {"2100000\n", "3900000\n", "cpu MHz\t\t: 800.000\n", 2100000000ull},
        {nullptr, "3900000\n", "cpu MHz\t\t: 800.000\n", 3900000000ull},
        {nullptr, nullptr, "processor\t: 0\ncpu MHz\t\t: 2445.414\n\nprocessor\t: 1\ncpu MHz\t\t: 999\n", 2445414000ull},
        {nullptr, nullptr, "processor\t: 0\n\ncpu MHz\t\t: 999\n", 0},  // the first processor shows none
        {"garbage\n", nullptr, "cpu MHz\t\t: -5\n", 0},
        {nullptr, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        const std::string root = TempDir();
        ASSERT_FALSE(root.empty());
        const std::string freq = root + "/sys/devices/system/cpu/cpu0/cpufreq";
        ASSERT_EQ(std::system(("mkdir -p '" + freq + "' '" + root + "/proc'").c_str()), 0);
        // A null leaves the file out entirely, so the case tests a missing file and not an empty
        // one.
        if (c.base) std::ofstream(freq + "/base_frequency") << c.base;
        if (c.top) std::ofstream(freq + "/cpuinfo_max_freq") << c.top;
        if (c.cpuinfo) std::ofstream(root + "/proc/cpuinfo") << c.cpuinfo;
        // The fallback text is needed because streaming a null char pointer is undefined.
        EXPECT_EQ(platform::KernelCpuClock(root.c_str()), c.hz) << (c.cpuinfo ? c.cpuinfo : "(no cpuinfo)");
        ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
    }
}

TEST(SystemInfo, ProcessorTextDoesNotWaitForAClockMeasurement) {
    // Without a figure from the kernel, the timing below would say nothing about the path that
    // skips the measurement.
    ASSERT_GT(platform::KernelCpuClock(), 0u) << "this kernel shows no clock figure";
    char text[256];
    // The steady clock cannot jump when the system time is adjusted.
    const auto t0 = std::chrono::steady_clock::now();
    GetCPUText(text, sizeof(text));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(ms, 45) << text;  // a measurement sleeps 50 ms
    // Whole division drops the fraction, so 2445414000 Hz is looked for as " 2445Mhz".
    const std::string mhz = " " + std::to_string(platform::KernelCpuClock() / 1000000u) + "Mhz";
    EXPECT_NE(std::string(text).find(mhz), std::string::npos) << text;
}

TEST(SystemInfo, GatheredBlockAndItsLines) {
    SystemInfo info;
    // Filled with a non-zero pattern, so a field left unwritten does not pass for a cleared one.
    std::memset(&info, 0x7F, sizeof(info));
    GatherSystemInfo(&info);
    EXPECT_NE(std::strstr(info.szCPU, " - "), nullptr);
    EXPECT_NE(std::strstr(info.szCPU, "Mhz"), nullptr);
    EXPECT_NE(std::strstr(info.szOS, " Build "), nullptr);
    EXPECT_STREQ(info.szDirectX, "Direct-X 0.0");
    EXPECT_GT(info.qwTotalPhysicalMemory, 0u);

    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    std::string path = dir + "/log.txt";
    {
        // The inner scope destroys the log before its file is read back.
        CErrorReport log;
        log.Create(path.c_str());
        // Fixed strings replace the gathered ones, so the log lines can be compared whole on any
        // machine.
        std::snprintf(info.szOS, sizeof(info.szOS), "TestOS 1.2");
        std::snprintf(info.szCPU, sizeof(info.szCPU), "TestCPU");
        // This is exactly 3072 times 1048576 bytes, and the line expected below reads 3073MB, one
        // above the plain quotient.
        info.qwTotalPhysicalMemory = 3221225472ull;
        log.WriteSystemInfo(info);
        log.WriteSoundCardInfo();
    }
    std::string text = ReadWholeFile(path);
    EXPECT_EQ(text.find("<System information>\r\nOS \t\t\t: TestOS 1.2\r\nCPU \t\t\t: TestCPU\r\nRAM \t\t\t: 3073MB\r\n"), 0u);
    // The test lists the devices itself, because the expected text depends on whether the machine
    // has any.
    SoundDeviceList list;
    EnumSoundDevices(&list);
    if (list.count == 0) {
        EXPECT_NE(text.find("No sound card found.\r\n"), std::string::npos);
    } else {
        EXPECT_NE(text.find("<Sound card information>\r\nSound Card \t\t: "), std::string::npos);
        EXPECT_NE(text.find("Sound Card Driver\t: libopenal.so.1 ("), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 3), "-\r\n");
    }
    EXPECT_LE(list.count, MAX_SOUND_DEVICES);
    ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

TEST(CrashReport, CallbackWritesTwoAttachmentsOnlyForAFault) {
    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    // Set before the reporter is installed, so that the folder it sets up is the one this test
    // reads and removes.
    setenv("TMPDIR", dir.c_str(), 1);
    InstallCrashReporter();  // in sanitizer builds it sets the folders up and installs no handler
    EXPECT_EQ(std::string(platform::CrashTempFolder()), dir + "/");

    uint32_t code = 0xC0000005u;
    // Reason 79 must write nothing and reason 80 writes both files. The result is false either
    // way, so the files are what tells the two apart.
    EXPECT_FALSE(OnCrashReport(79, &code, nullptr));
    EXPECT_EQ(access((dir + "/file1.txt").c_str(), F_OK), -1);

    EXPECT_FALSE(OnCrashReport(80, &code, nullptr));
    std::string file1 = ReadWholeFile(dir + "/file1.txt");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(file1.rfind("0xC0000005 ", 0), 0u) << file1;
    EXPECT_EQ(file1.substr(file1.size() - 4), "MB\r\n");
    EXPECT_EQ(ReadWholeFile(dir + "/file2.txt"), "\r\n");  // no fault under way: no dump path

    // A null code pointer is allowed and printed as zero. The file now begins with the new code,
    // so the earlier report was replaced and not added to.
    EXPECT_FALSE(OnCrashReport(80, nullptr, nullptr));
    EXPECT_EQ(ReadWholeFile(dir + "/file1.txt").rfind("0x00000000 ", 0), 0u);
    // Cleared before the folder is deleted, so nothing later is pointed at a path that no longer
    // exists.
    unsetenv("TMPDIR");
    ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
