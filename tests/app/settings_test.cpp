// Settings from the registry store and config.ini, the command line, the version text, sizes.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/constants/command_line_scramble.h"
#include "app/gl_setup.h"
#include "core/registry_key.h"
#include "app/settings.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "shop/in_game_shop_system.h"
#include "support/test_files.h"

namespace {

// A fresh working folder and settings store per test.
class SettingsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test reads or writes settings
    // outside its scratch folder. The folder must exist before it can be entered and made the home
    // of the settings store.
    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create("settings"));
        ASSERT_TRUE(m_Dir.Enter());
        m_Dir.UseAsConfigHome();
    }
    void TearDown() override { ASSERT_TRUE(m_Dir.Remove()); }
    // Reads a value back through a key of its own, so it sees what was stored and not what the
    // client holds in its variables. The odd starting value makes a missing entry fail the
    // caller's comparison too. EXPECT is used because an ASSERT cannot stand in a function that
    // returns a value.
    static uint32_t Stored(const char* name) {
        korrim::CRegistryKey key;
        key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
        uint32_t v = 0xDEADBEEF;
        EXPECT_TRUE(key.ReadDword(name, &v)) << name;
        return v;
    }
    test_support::ScratchFolder m_Dir;
};

TEST_F(SettingsTest, MissingValuesAreWrittenWithTheirDefaults) {
    // The store is empty at this point, so everything checked below is a default.
    ASSERT_TRUE(ReadClientConfig());
    EXPECT_EQ(g_bSoundOn, 1);
    EXPECT_EQ(g_bMusicOn, 1);
    EXPECT_EQ(g_iResolution, 0);
    EXPECT_EQ(g_iColorDepth, 1);
    EXPECT_TRUE(g_bShowHealthBar);
    EXPECT_STREQ(g_AccountId, "");
    EXPECT_STREQ(g_LanguageCode, "Eng");
    EXPECT_EQ(g_iWindowWidth, 800u);
    EXPECT_EQ(g_iWindowHeight, 600u);
    // 1.25 is both 800 / 640 and 600 / 480.
    EXPECT_FLOAT_EQ(g_fScreenRateX, 1.25f);
    EXPECT_FLOAT_EQ(g_fScreenRateY, 1.25f);

    // The read also writes: each of these names was absent before and now holds its default.
    const char* names[] = {"SoundOnOff", "MusicOnOff", "ColorDepth", "WindowMode"};
    for (const char* n : names) EXPECT_EQ(Stored(n), 1u) << n;
    EXPECT_EQ(Stored("Resolution"), 0u);
    // "ID" and "VolumeLevel" have their own writers.
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    uint32_t v = 0;
    // A read that fails here means that ReadClientConfig created no entry, unlike for the names
    // above.
    EXPECT_FALSE(key.ReadDword("VolumeLevel", &v));
    char id[16];
    uint32_t size = sizeof(id), type = 0;
    EXPECT_FALSE(platform::RegistryQueryValue(platform::kRegistryRootCurrentUser, SETTINGS_KEY, "ID", id, &size, &type));
}

TEST_F(SettingsTest, StoredValuesAreTakenAsTheyStand) {
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    key.WriteDword("SoundOnOff", 0);
    key.WriteDword("Resolution", 13);
    key.WriteDword("WindowMode", 0);
    // The array itself has 12 bytes, but 11 are stored, so the reader must end the string itself
    // for g_AccountId to compare equal.
    const char id[] = "hero_acct01";  // all 11 bytes, no terminator
    ASSERT_TRUE(platform::RegistrySetValue(platform::kRegistryRootCurrentUser, SETTINGS_KEY, "ID",
                                           platform::kRegTypeString, id, 11));
    // Any number but 0 should switch the bar on, so 7 is used instead of 1.
    ASSERT_TRUE(platform::WritePrivateProfileString("Config", "HealthBar", "7", CONFIG_INI));

    ReadClientConfig();
    EXPECT_EQ(g_bSoundOn, 0);
    EXPECT_EQ(g_iResolution, 13);
    EXPECT_EQ(g_iWindowWidth, 1910u);
    EXPECT_EQ(g_iWindowHeight, 970u);
    EXPECT_STREQ(g_AccountId, "hero_acct01");
    EXPECT_TRUE(g_bShowHealthBar);
    // A stored 0 is a value, not a gap: the default 1 must not be written over it.
    EXPECT_EQ(Stored("WindowMode"), 0u);

    // The second read runs over variables already set by the first, so it shows that they are
    // replaced. Resolution 25 lies past the last known size and falls back to 800 x 600.
    ASSERT_TRUE(platform::WritePrivateProfileString("Config", "HealthBar", "0", CONFIG_INI));
    key.WriteDword("Resolution", 25);
    ReadClientConfig();
    EXPECT_FALSE(g_bShowHealthBar);
    EXPECT_EQ(g_iWindowWidth, 800u);
    EXPECT_EQ(g_iWindowHeight, 600u);
}

// The shop's file server as the client started with it, put back after each test.
class ShopServerSettings : public SettingsTest {
protected:
    // The server and port are globals that ReadClientConfig may overwrite, so they are saved
    // before any test reads a configuration. A failed ASSERT in the base SetUp returns only from
    // there, so the values are saved even then and TearDown has something valid to put back.
    void SetUp() override {
        SettingsTest::SetUp();
        std::memcpy(m_Host, g_szShopFileServer, sizeof(m_Host));
        m_Port = g_wShopFileServerPort;
    }
    void TearDown() override {
        std::memcpy(g_szShopFileServer, m_Host, sizeof(m_Host));
        g_wShopFileServerPort = m_Port;
        SettingsTest::TearDown();
    }
    // Sized by the global itself, so the copies in both directions always cover the whole field.
    char m_Host[sizeof(g_szShopFileServer)];
    uint16_t m_Port = 0;
};

// The shop's file server comes from config.ini's ShopServer and ShopPort, each kept where it is missing,
// a host cut to its 19 characters and a port outside 1..65535 ignored.
TEST_F(ShopServerSettings, TheShopFileServerIsTakenFromConfigIni) {
    struct Case {
        const char* host;  // null: no such key
        const char* port;
        const char* expectedHost;  // null: as the client started
        int expectedPort;          // -1: as the client started
    };
    // The long host keeps its first 19 characters, up to "invali". Port 70000 must be refused
    // before it is narrowed: cut to 16 bits it would become 4464 and look valid.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, -1},
        {"127.0.0.9", "44999", "127.0.0.9", 44999},
        {"shop.example.invalid.host", "0", "shop.example.invali", -1},
        {nullptr, "70000", nullptr, -1},
        {nullptr, "port", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host ? c.host : "-") + " " + (c.port ? c.port : "-"));
        // A missing or refused setting keeps the current value, so without this reset a row would
        // be measured against what the row before it had set.
        std::memcpy(g_szShopFileServer, m_Host, sizeof(m_Host));
        g_wShopFileServerPort = m_Port;
        // A null value removes the key, so an entry from an earlier row does not linger in the
        // file.
        ASSERT_TRUE(platform::WritePrivateProfileString("Config", "ShopServer", c.host, CONFIG_INI));
        ASSERT_TRUE(platform::WritePrivateProfileString("Config", "ShopPort", c.port, CONFIG_INI));
        ReadClientConfig();
        EXPECT_STREQ(g_szShopFileServer, c.expectedHost ? c.expectedHost : m_Host);
        EXPECT_EQ(g_wShopFileServerPort, c.expectedPort < 0 ? m_Port : c.expectedPort);
    }
}

TEST(CommandLine, OptionsAreFoundInEitherCaseAndRunToTheNextBlank) {
    struct Case {
        const char* line;
        char letter;
        bool found;
        const char* value;
    } cases[] = {
        {"vask-client /uhost.example /p55901", 'u', true, "host.example"},
        {"vask-client /Uhost.example", 'u', true, "host.example"},
        {"vask-client /u host", 'u', true, ""},
        {"vask-client /p55901", 'P', true, "55901"},
        {"/uhost", 'u', false, ""},  // a slash in the very first place is no option
        {"vask-client /x1 /u2", 'u', true, "2"},
        {"vask-client", 'u', false, ""},
        {"vask-client /", 'u', false, ""},
    };
    for (const Case& c : cases) {
        // The filler shows up in the comparison if an option is reported as found but its value is
        // never written, which matters for "/u host", where the value is empty.
        char value[256] = "untouched";
        EXPECT_EQ(FindCommandLineOption(c.line, c.letter, value, sizeof(value)), c.found) << c.line;
        // When the option is not found the buffer's content is not part of the check, so the empty
        // values in those rows are only placeholders.
        if (c.found) {
            EXPECT_STREQ(value, c.value) << c.line;
        }
    }
    // Four bytes hold three characters and the terminator.
    char small[4];
    ASSERT_TRUE(FindCommandLineOption("x /uabcdefgh", 'u', small, sizeof(small)));
    EXPECT_STREQ(small, "abc");
}

// The reverse of what the parser does for /y and /z: the table's four entries are added in turn,
// so character 4 uses entry 0 again. Address and port are scrambled separately, each starting at
// entry 0.
std::string Scramble(const char* plain) {
    std::string s = plain;
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(s[i] + COMMAND_LINE_SCRAMBLE[i % 4]);
    return s;
}

TEST(CommandLine, ServerOverrideTakesPlainAndScrambledForms) {
    char address[32];
    uint16_t port = 0;

    // These marks show whether the outputs were written: they must be replaced here and must
    // survive the failing calls below.
    std::strcpy(address, "keep");
    port = 44405;
    EXPECT_TRUE(ParseServerOverride("vask-client /u127.0.0.9 /p55901", address, sizeof(address), &port));
    EXPECT_STREQ(address, "127.0.0.9");
    EXPECT_EQ(port, 55901);

    std::strcpy(address, "keep");
    port = 44405;
    // An address without a port is no override, and the address that was found must not be left
    // behind in the output.
    EXPECT_FALSE(ParseServerOverride("vask-client /u127.0.0.9", address, sizeof(address), &port));
    EXPECT_STREQ(address, "keep");
    EXPECT_EQ(port, 44405);
    EXPECT_FALSE(ParseServerOverride("vask-client", address, sizeof(address), &port));

    std::string line = "vask-client /y" + Scramble("127.0.0.5") + " /z" + Scramble("55902");
    EXPECT_TRUE(ParseServerOverride(line.c_str(), address, sizeof(address), &port));
    EXPECT_STREQ(address, "127.0.0.5");
    EXPECT_EQ(port, 55902);

    // An address longer than the 32-byte field is cut, never written past it.
    std::string longLine = "vask-client /u" + std::string(200, 'h') + " /p1";
    // The parser is told of 32 bytes out of 40. The 31 characters and their terminator fill 0 to
    // 31, so byte 32 is the first one that must still hold the guard.
    char guarded[40];
    std::memset(guarded, 'G', sizeof(guarded));
    EXPECT_TRUE(ParseServerOverride(longLine.c_str(), guarded, 32, &port));
    EXPECT_EQ(std::strlen(guarded), 31u);
    EXPECT_EQ(guarded[32], 'G');
}

TEST(Version, ExecutableNameAndVersionText) {
    // The name ends at the first forward slash, since that starts an option, while backslashes
    // separate folders. That is why "./vask-client" gives just the dot, and a line that opens with
    // a quote gives an empty name.
    struct NameCase {
        const char* line;
        const char* name;
    } names[] = {
        {"vask-client /u1", "vask-client"},
        {"C:\\Games\\Vask\\main.exe /u1", "main.exe"},
        {"./vask-client", "."},
        {"\"vask-client\" x", ""},
    };
    for (const NameCase& c : names) {
        char name[260];
        ExtractExecutableName(name, sizeof(name), c.line);
        EXPECT_STREQ(name, c.name) << c.line;
    }

    // The second number is padded to two digits and the third becomes a letter: 0 none, 1 a, 2 b.
    // The fourth is not shown, as the 7 in the first row proves.
    struct VersionCase {
        uint16_t v[4];
        bool have;
        const char* text;
    } versions[] = {
        {{1, 5, 0, 7}, true, "1.05"},
        {{1, 5, 2, 0}, true, "1.05b"},
        {{1, 5, 1, 0}, true, "1.05a"},
        {{0, 0, 0, 0}, false, "unknown"},
    };
    for (const VersionCase& c : versions) {
        char text[32];
        MakeVersionText(c.v, c.have, text, sizeof(text));
        EXPECT_STREQ(text, c.text);
    }

    // The nines make sure that a failed call clears the numbers itself; as they are unsigned, a
    // sum of 0 means that all four are 0.
    uint16_t v[4] = {9, 9, 9, 9};
    EXPECT_FALSE(GetFileVersion("no-such-file", v));
    EXPECT_EQ(v[0] + v[1] + v[2] + v[3], 0);
    // On Linux this path is the running test program, which carries the build's own version.
    EXPECT_TRUE(GetFileVersion("/proc/self/exe", v));
    EXPECT_EQ(v[0], VASK_VERSION_MAJOR);
    EXPECT_EQ(v[1], VASK_VERSION_MINOR);
}

TEST(Sizes, VolumeResolutionAndFontBase) {
    // The levels 1 to 9 fit 2000 * log10(level / 10) cut towards zero: level 5 gives -602.06, so
    // -602. Level 0 has no logarithm and gets -10000. 12 is treated as 9 and -3 as 0.
    const int volume[][2] = {{9, -91}, {5, -602}, {1, -2000}, {0, -10000}, {12, -91}, {-3, -10000}};
    for (const auto& c : volume) EXPECT_EQ(VolumeLevelToMasterVolume(c[0]), c[1]) << c[0];

    // 18 is the last known index; 19 and -1 lie just outside on either side and get the smallest
    // size. The -1 is stored unsigned to fit the table and turned back into an int for the call.
    const unsigned sizes[][3] = {{0, 800, 600}, {13, 1910, 970}, {14, 1920, 1080}, {18, 3840, 2160},
                                 {19, 800, 600}, {static_cast<unsigned>(-1), 800, 600}};
    for (const auto& c : sizes) {
        unsigned w = 0, h = 0;
        ResolutionSize(static_cast<int>(c[0]), &w, &h);
        EXPECT_EQ(w, c[1]);
        EXPECT_EQ(h, c[2]);
    }

    // Widths between the steps take the lower one's size: 1900 still gets 15 like 1366, while 1910
    // already gets 16.
    const int fonts[][2] = {{800, 13}, {1024, 14}, {1366, 15}, {1910, 16}, {1900, 15}, {3840, 17}};
    for (const auto& c : fonts) EXPECT_EQ(FontBaseSizeForWidth(static_cast<unsigned>(c[0])), c[1]) << c[0];
}

}  // namespace
