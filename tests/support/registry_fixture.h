// A test fixture whose settings store file lives in a fresh folder, read and written raw.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/registry.h"
#include "support/test_files.h"

namespace test_support {

class RegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create("reg"));
        m_Dir.UseAsConfigHome();
    }
    void TearDown() override { m_Dir.Remove(); }
    std::string ReadRaw() { return ReadWholeFile(platform::RegistryFilePath()); }
    void WriteRaw(const std::string& text) {
        std::system(("mkdir -p '" + m_Dir.Path() + "/vask'").c_str());
        std::ofstream(platform::RegistryFilePath(), std::ios::binary) << text;
    }
    ScratchFolder m_Dir;
};

}  // namespace test_support
