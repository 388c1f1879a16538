// The settings store file: typed values, missing values, damaged files, atomic rewrite.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/paths.h"
#include "platform/registry.h"
#include "support/registry_fixture.h"

using namespace platform;

namespace {

const char* const kKey = "SOFTWARE\\Orvex\\Config";

class Registry : public test_support::RegistryFileTest {};

// Counts the reads of the store's file.
class RegistryReads : public Registry {
protected:
    void SetUp() override {
        Registry::SetUp();
        platform::SetFileReadObserver(CountRead, &m_Reads);
    }
    void TearDown() override {
        platform::SetFileReadObserver(nullptr);
        Registry::TearDown();
    }
    static void CountRead(const char* name, bool opened, void* reads) {
        if (opened && std::strstr(name, "registry.ini")) ++*static_cast<int*>(reads);
    }
    // Dates the file back, as a file an earlier run wrote is.
    void DateBack(int seconds) {
        timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= seconds;
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, RegistryFilePath().c_str(), times, 0), 0);
    }
    uint32_t Volume() {
        uint32_t v = 0, size = 4;
        EXPECT_TRUE(RegistryQueryValue(kRegistryRootCurrentUser, kKey, "VolumeLevel", &v, &size, nullptr));
        return v;
    }
    int m_Reads = 0;
};

std::string VolumeFile(int level) {
    return "[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]\nVolumeLevel=dword:0000000" + std::to_string(level) + "\n";
}

}  // namespace

TEST_F(Registry, FileLivesUnderXdgConfigHome) {
    EXPECT_EQ(RegistryFilePath(), m_Dir.Path() + "/vask/registry.ini");
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(RegistryFilePath(), "/home/someone/.config/vask/registry.ini");
}

// A scratch settings home gives the one before back when it goes: the next store write lands there, and
// never makes the removed folder again with what it wrote, for a later test to find.
TEST(ScratchSettingsHome, RemovedItGivesTheHomeBeforeBackToTheNextWrite) {
    const std::string before = RegistryFilePath();
    std::string gone;
    {
        test_support::ScratchFolder dir;
        ASSERT_TRUE(dir.Create("settings_home"));
        dir.UseAsConfigHome();
        gone = dir.Path();
        ASSERT_EQ(RegistryFilePath(), gone + "/vask/registry.ini");
    }
    EXPECT_EQ(RegistryFilePath(), before);
    ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "ID", kRegTypeString, "p", 2));
    struct stat st;
    EXPECT_NE(stat(gone.c_str(), &st), 0) << gone << " was made again";
    std::system(("rm -rf '" + gone + "'").c_str());
    std::remove(before.c_str());
}

TEST_F(Registry, RawValuesAndSizes) {
    ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "ID", kRegTypeString, "player1", 8));
    char id[11] = {};
    uint32_t size = sizeof id, type = 0;
    ASSERT_TRUE(RegistryQueryValue(kRegistryRootCurrentUser, kKey, "ID", id, &size, &type));
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(type, kRegTypeString);
    EXPECT_STREQ(id, "player1");
    // A value longer than the buffer fails and leaves the buffer alone.
    ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "ID", kRegTypeString, "averyverylongname", 18));
    std::memcpy(id, "untouched", 10);
    size = sizeof id;
    EXPECT_FALSE(RegistryQueryValue(kRegistryRootCurrentUser, kKey, "ID", id, &size, &type));
    EXPECT_STREQ(id, "untouched");
}


TEST_F(Registry, DamagedFileFallsBackToDefaultsAndIsRewritten) {
    const std::string damaged[] = {
        std::string("\0\0\x13\x37junk\xff\xfe", 10),
        "[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]\nVolumeLevel=dword:xyz\nSoundOnOff=hex(4):01,00\n",
        "[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]\nVolumeLevel=hex(4):0,1,2\nResolution=dword:00000003\n",
    };
    for (const std::string& text : damaged) {
        WriteRaw(text);
        uint32_t v = 99, size = 4;
        EXPECT_FALSE(RegistryQueryValue(kRegistryRootCurrentUser, kKey, "VolumeLevel", &v, &size, nullptr));
        EXPECT_EQ(v, 99u);
        EXPECT_EQ(ReadRaw().find("VolumeLevel"), std::string::npos) << "damaged line kept";
        const uint8_t five[4] = {5, 0, 0, 0};
        ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "VolumeLevel", kRegTypeDword, five, 4));
        size = 4;
        ASSERT_TRUE(RegistryQueryValue(kRegistryRootCurrentUser, kKey, "VolumeLevel", &v, &size, nullptr));
        EXPECT_EQ(v, 5u);
    }
    uint32_t res = 0, size = 4;  // good lines beside a damaged one survive
    ASSERT_TRUE(RegistryQueryValue(kRegistryRootCurrentUser, kKey, "Resolution", &res, &size, nullptr));
    EXPECT_EQ(res, 3u);
    EXPECT_FALSE(RegistryCreateKey(kRegistryRootNone, kKey));
}

TEST_F(RegistryReads, ASettledFileIsReadOnceAndEveryChangeToItIsSeen) {
    // A file an earlier run left: a start's many queries read it once.
    WriteRaw(VolumeFile(3));
    DateBack(10);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Volume(), 3u);
    EXPECT_EQ(m_Reads, 1);
    // Another program rewrites it in place, same size: seen at once, and read at every query while
    // its time is too fresh to tell a second change in the same tick.
    WriteRaw(VolumeFile(7));
    EXPECT_EQ(Volume(), 7u);
    WriteRaw(VolumeFile(8));
    EXPECT_EQ(Volume(), 8u);
    EXPECT_EQ(m_Reads, 3);
    DateBack(5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Volume(), 8u);
    EXPECT_EQ(m_Reads, 4);
    // Our own writes are read back whatever was remembered.
    const uint8_t two[4] = {2, 0, 0, 0};
    ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "VolumeLevel", kRegTypeDword, two, 4));
    EXPECT_EQ(Volume(), 2u);
    // A damaged file is read again until its clean form is written.
    WriteRaw(VolumeFile(4) + "Broken=dword:zz\n");
    DateBack(10);
    EXPECT_EQ(Volume(), 4u);
    EXPECT_EQ(ReadRaw().find("Broken"), std::string::npos);
}
