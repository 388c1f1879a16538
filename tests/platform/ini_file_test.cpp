// Ini reading and writing: round trip, defaults for missing values, damaged files rewritten clean.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini_file.h"

using namespace platform;

namespace {

// Runs the ini calls against a real config.ini in a temporary folder made anew for each test and
// removed after it. A test puts text in place either through WritePrivateProfileString or raw
// through WriteRaw, then checks it through the typed getters, or byte for byte through ReadRaw.
// SetUp creates only the folder, so a test starts with no settings file at all.
class IniFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/vask_ini_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_Dir = tmpl;
        m_File = m_Dir + "/config.ini";
    }
    void TearDown() override { std::system(("rm -rf '" + m_Dir + "'").c_str()); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call reads it. Writing a std::string keeps zero bytes.
    void WriteRaw(const std::string& text) { std::ofstream(m_File, std::ios::binary) << text; }
    std::string ReadRaw() {
        std::ifstream in(m_File, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string m_Dir, m_File;
};

}  // namespace

TEST_F(IniFile, WriteReadAndDefaults) {
    EXPECT_EQ(GetPrivateProfileInt("Config", "HealthBar", 1, m_File.c_str()), 1);  // no file
    ASSERT_TRUE(WritePrivateProfileString("Config", "HealthBar", "0", m_File.c_str()));
    EXPECT_EQ(GetPrivateProfileInt("Config", "HealthBar", 1, m_File.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileInt("config", "healthbar", 1, m_File.c_str()), 0);  // names ignore case
    EXPECT_EQ(GetPrivateProfileInt("Config", "Other", 42, m_File.c_str()), 42);
    ASSERT_TRUE(WritePrivateProfileString("Config", "HealthBar", "1", m_File.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Other", "Zoom", "-12", m_File.c_str()));
    // The second HealthBar write replaced the value instead of adding a line, and a blank line
    // parts the sections.
    EXPECT_EQ(ReadRaw(), "[Config]\nHealthBar=1\n\n[Other]\nZoom=-12\n");
    EXPECT_EQ(GetPrivateProfileInt("Other", "Zoom", 0, m_File.c_str()), -12);
    // A null value removes one key and a null key removes the whole section. Other has lost its
    // only key by then, yet its header stays.
    ASSERT_TRUE(WritePrivateProfileString("Other", "Zoom", nullptr, m_File.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Config", nullptr, nullptr, m_File.c_str()));
    EXPECT_EQ(ReadRaw(), "[Other]\n");
    // Names that could not be read back as written are refused.
    EXPECT_FALSE(WritePrivateProfileString("Config", "a=b", "1", m_File.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("Config", "k", "line\nbreak", m_File.c_str()));
}

TEST_F(IniFile, ValuesAsWindowsTextsHoldThem) {
    struct Case {
        const char* text;
        // The default passed below is 99, so 99 means no number was found: "3abc" gives its
        // leading 3, "abc" gives 99, and a number too large for int stops at 2147483647.
        int expected;
    } cases[] = {
        {"7", 7}, {" 12 ", 12}, {"3abc", 3}, {"+5", 5}, {"-4", -4}, {"abc", 99}, {"", 99},
        {"99999999999", 2147483647},
    };
    for (const Case& c : cases) {
        WriteRaw(std::string("; settings\n[Config]\r\nHealthBar = ") + c.text + "\r\n");
        EXPECT_EQ(GetPrivateProfileInt("Config", "HealthBar", 99, m_File.c_str()), c.expected) << c.text;
    }
}

TEST_F(IniFile, DamagedFileFallsBackAndIsRewritten) {
    struct Case {
        // A std::string because the first case holds zero bytes; its explicit length of 14 counts
        // them, where a plain literal would end at the first.
        std::string text;
        int expected;
    } cases[] = {
        {std::string("\x7f\x45LF\0\0\x01garbage", 14), 1},      // binary junk
        {"HealthBar=0\n", 1},                                    // no section
        {"[Config\nHealthBar=0\n", 1},                           // broken header
        {"[Config]\nthis is not a setting\nHealthBar=0\n", 0},   // the good line survives
        {std::string(2 << 20, 'x'), 1},                          // far too big for a settings file
    };
    for (const Case& c : cases) {
        WriteRaw(c.text);
        // This read is also what cleans the file: nothing writes between it and the Load below,
        // which must find no damage.
        EXPECT_EQ(GetPrivateProfileInt("Config", "HealthBar", 1, m_File.c_str()), c.expected);
        IniDocument doc;
        ASSERT_TRUE(doc.Load(m_File));
        EXPECT_FALSE(doc.IsDamaged()) << "file was not rewritten clean";
        ASSERT_TRUE(WritePrivateProfileString("Config", "HealthBar", "1", m_File.c_str()));
        // The default is now 5, so only the value just written can give 1.
        EXPECT_EQ(GetPrivateProfileInt("Config", "HealthBar", 5, m_File.c_str()), 1);
    }
}

TEST_F(IniFile, TextValuesComeWholeOrCutToTheBuffer) {
    ASSERT_TRUE(WritePrivateProfileString("Config", "ShopServer", "127.0.0.77", m_File.c_str()));
    struct Case {
        const char* section;
        const char* key;
        size_t size;
        const char* expected;
    } cases[] = {
        {"Config", "ShopServer", 20, "127.0.0.77"},
        {"config", "shopserver", 20, "127.0.0.77"},
        {"Config", "ShopServer", 5, "127."},
        {"Config", "Missing", 20, "fallback"},
        {"Config", "Missing", 4, "fal"},
        {"Other", "ShopServer", 20, "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.size));
        char out[32];
        // The filler shows an overrun: out[c.size] must still be 'x', and the largest size, 20,
        // stays inside the 32 bytes.
        std::memset(out, 'x', sizeof(out));
        // The result counts characters without the terminator: size 5 leaves room for "127." and
        // returns 4.
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "fallback", out, c.size, m_File.c_str()), std::strlen(c.expected));
        EXPECT_STREQ(out, c.expected);
        EXPECT_EQ(out[c.size], 'x') << "written past the buffer";
    }
    char none[8] = "keep";
    // A null default acts as empty text, and the old "keep" must be cleared even though the file
    // does not exist.
    EXPECT_EQ(GetPrivateProfileString("Config", "Missing", nullptr, none, sizeof(none), (m_Dir + "/absent.ini").c_str()), 0u);
    EXPECT_STREQ(none, "");
}
