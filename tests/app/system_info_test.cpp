// The machine description: processor names, the memory line, the sound block and the crash attachments.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/crash_report.h"
#include "core/error_report.h"
#include "app/system_info.h"
#include "platform/crash.h"
#include "support/test_files.h"

namespace {

using test_support::ReadWholeFile;

std::string TempDir() {
    char tmpl[] = "/tmp/vask_sysinfo_XXXXXX";
    return mkdtemp(tmpl) ? tmpl : "";
}

TEST(SystemInfo, ProcessorModelNames) {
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

TEST(SystemInfo, GatheredBlockAndItsLines) {
    SystemInfo info;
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
        CErrorReport log;
        log.Create(path.c_str());
        std::snprintf(info.szOS, sizeof(info.szOS), "TestOS 1.2");
        std::snprintf(info.szCPU, sizeof(info.szCPU), "TestCPU");
        info.qwTotalPhysicalMemory = 3221225472ull;
        log.WriteSystemInfo(info);
        log.WriteSoundCardInfo();
    }
    std::string text = ReadWholeFile(path);
    EXPECT_EQ(text.find("<System information>\r\nOS \t\t\t: TestOS 1.2\r\nCPU \t\t\t: TestCPU\r\nRAM \t\t\t: 3073MB\r\n"), 0u);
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
    setenv("TMPDIR", dir.c_str(), 1);
    InstallCrashReporter();  // in sanitizer builds it sets the folders up and installs no handler
    EXPECT_EQ(std::string(platform::CrashTempFolder()), dir + "/");

    uint32_t code = 0xC0000005u;
    EXPECT_FALSE(OnCrashReport(79, &code, nullptr));
    EXPECT_EQ(access((dir + "/file1.txt").c_str(), F_OK), -1);

    EXPECT_FALSE(OnCrashReport(80, &code, nullptr));
    std::string file1 = ReadWholeFile(dir + "/file1.txt");
    EXPECT_EQ(file1.rfind("0xC0000005 ", 0), 0u) << file1;
    EXPECT_EQ(file1.substr(file1.size() - 4), "MB\r\n");
    EXPECT_EQ(ReadWholeFile(dir + "/file2.txt"), "\r\n");  // no fault under way: no dump path

    EXPECT_FALSE(OnCrashReport(80, nullptr, nullptr));
    EXPECT_EQ(ReadWholeFile(dir + "/file1.txt").rfind("0x00000000 ", 0), 0u);
    unsetenv("TMPDIR");
    ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
