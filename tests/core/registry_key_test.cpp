// The settings key: 32-bit values read and written under one key, defaults for missing ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/registry_key.h"
#include "support/registry_fixture.h"

using namespace platform;

namespace {

const char* const kKey = "SOFTWARE\\Orvex\\Config";

class RegistryKey : public test_support::RegistryFileTest {};

}  // namespace

TEST_F(RegistryKey, DwordKeyReadWriteAndMissingValues) {
    korrim::CRegistryKey key;
    uint32_t v = 77;
    EXPECT_FALSE(key.ReadDword("VolumeLevel", &v));  // no key set: root is none
    key.SetKey(kRegistryRootCurrentUser, kKey);
    EXPECT_FALSE(key.ReadDword("VolumeLevel", &v));
    EXPECT_EQ(v, 77u);                                      // output untouched
    EXPECT_NE(ReadRaw().find("[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]"), std::string::npos);  // key now exists
    EXPECT_TRUE(key.WriteDword("VolumeLevel", 5));
    EXPECT_TRUE(key.WriteDword("Resolution", 0xDEADBEEF));
    ASSERT_TRUE(key.ReadDword("VolumeLevel", &v));
    EXPECT_EQ(v, 5u);
    ASSERT_TRUE(key.ReadDword("resolution", &v));  // names ignore case
    EXPECT_EQ(v, 0xDEADBEEFu);
    EXPECT_EQ(ReadRaw(),
              "[HKEY_CURRENT_USER\\SOFTWARE\\Orvex\\Config]\nVolumeLevel=dword:00000005\nResolution=dword:deadbeef\n");
    // A refused set still reports true once the key opened.
    EXPECT_TRUE(key.WriteDword("bad=name", 1));
    EXPECT_FALSE(key.ReadDword("bad=name", &v));
}


TEST_F(RegistryKey, ShortValueOfAnotherTypeReadsAsRawBytes) {
    const uint8_t two[2] = {0x34, 0x12};
    ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "Short", kRegTypeBinary, two, 2));
    korrim::CRegistryKey key;
    key.SetKey(kRegistryRootCurrentUser, kKey);
    uint32_t v = 0xFFFF0000u;
    ASSERT_TRUE(key.ReadDword("Short", &v));
    EXPECT_EQ(v, 0xFFFF1234u);
    const uint8_t five[5] = {1, 2, 3, 4, 5};  // longer than 4 bytes fails the read
    ASSERT_TRUE(RegistrySetValue(kRegistryRootCurrentUser, kKey, "Long", kRegTypeBinary, five, 5));
    EXPECT_FALSE(key.ReadDword("Long", &v));
    EXPECT_EQ(v, 0xFFFF1234u);
}
