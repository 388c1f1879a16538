// The settings store file: typed values, missing values, damaged files, atomic rewrite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/registry.h"
#include "support/registry_fixture.h"

using namespace platform;

namespace {

const char* const kKey = "SOFTWARE\\Orvex\\Config";

class Registry : public test_support::RegistryFileTest {};

}  // namespace

TEST_F(Registry, FileLivesUnderXdgConfigHome) {
    EXPECT_EQ(RegistryFilePath(), m_Dir.Path() + "/vask/registry.ini");
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(RegistryFilePath(), "/home/someone/.config/vask/registry.ini");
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
