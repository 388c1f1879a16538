// Reading the registry and config.ini, parsing the command line and composing the version text.
#include "app/settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/constants/command_line_scramble.h"
#include "core/error_report.h"
#include "app/gl_setup.h"
#include "core/registry_key.h"
#include "hero/upcalls.h"
#include "ui/windows/upcalls.h"
#include "assets/sound_effects.h"
#include "ui/login/upcalls.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/version.h"
#include "shop/in_game_shop_system.h"

// Turns the registry key, config.ini and the command line into the globals and strings that
// start-up works with. ReadClientConfig fills the globals below and ends by setting the window
// size, so whatever needs that size must run after it. The override parser, the executable name
// and the version text touch none of these settings; they write into buffers the caller passes,
// cut to the given size. The account name goes the other way too: SaveLoginAccount writes the
// registry value that the next ReadClientConfig loads.
char g_AccountId[ACCOUNT_ID_SIZE + 1] = "";
int g_bSoundOn = 1;
int g_bMusicOn = 1;
int g_iColorDepth = 1;
char g_LanguageCode[4] = "";

bool IsHealthBarShown() { return g_bShowHealthBar; }

namespace {

constexpr size_t OPTION_VALUE_SIZE = 256;  // 255 characters and a terminator

// Reads a 4-byte value; a missing one gets its default written back.
void ReadOrDefault(const korrim::CRegistryKey& key, const char* name, int* field, int def) {
    uint32_t v = 0;
    // A stored 0 counts as present and is kept; only a failed read brings in the default.
    if (key.ReadDword(name, &v)) {
        *field = static_cast<int>(v);
        return;
    }
    *field = def;
    key.WriteDword(name, static_cast<uint32_t>(def));
}

// Leading blanks, an optional sign, then digits (atoi without its undefined overflow).
int ReadDecimal(const char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        // Capping after each digit keeps v far from the limit of long long, however many digits
        // follow, and lets both v and -v fit an int. "80abc" gives 80, and text without digits
        // gives 0.
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
    }
    return static_cast<int>(negative ? -v : v);
}

// Undoes the scramble in place by subtracting a key that repeats every four characters. The loop
// tests each byte before changing it, so the length is that of the scrambled text.
void Unscramble(char* text) {
    for (size_t i = 0; text[i]; ++i) text[i] = static_cast<char>(text[i] - COMMAND_LINE_SCRAMBLE[i % 4]);
}

void CopyBounded(char* out, size_t outSize, const char* in) {
    if (!out || outSize == 0) return;
    std::snprintf(out, outSize, "%s", in);
}

}  // namespace

bool ReadClientConfig() {
    g_bShowHealthBar = platform::GetPrivateProfileInt("Config", "HealthBar", 1, CONFIG_INI) != 0;
    // The shop's file server: the sample data's dev server unless the file names another.
    platform::GetPrivateProfileString("Config", "ShopServer", g_szShopFileServer, g_szShopFileServer,
                                      sizeof(g_szShopFileServer), CONFIG_INI);
    const int shopPort = platform::GetPrivateProfileInt("Config", "ShopPort", g_wShopFileServerPort, CONFIG_INI);
    // The range is checked on the int, before narrowing: 65536 would otherwise wrap to 0. A value
    // outside 1..65535 leaves the port as it was.
    if (shopPort > 0 && shopPort <= 65535) g_wShopFileServerPort = static_cast<uint16_t>(shopPort);

    // Defaults come first, so that a registry key that cannot be opened or created still leaves
    // usable settings.
    g_AccountId[0] = 0;
    g_bSoundOn = 1;
    g_bMusicOn = 1;
    g_iResolution = 0;
    g_iColorDepth = 1;

    if (platform::RegistryCreateKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY)) {
        korrim::CRegistryKey key;
        key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);

        char id[ACCOUNT_ID_SIZE] = {};
        // Goes in as the room in id and is then used as the number of bytes read. The value may
        // fill all 11 bytes without a terminator, which is why g_AccountId has a twelfth byte for
        // it.
        uint32_t size = sizeof(id);
        uint32_t type = 0;
        if (platform::RegistryQueryValue(platform::kRegistryRootCurrentUser, SETTINGS_KEY, "ID", id, &size, &type)) {
            std::memcpy(g_AccountId, id, size);
            g_AccountId[size] = 0;
        }

        // A local, since the value read is not used; the call below just makes sure the registry
        // holds one.
        int windowMode = 1;
        ReadOrDefault(key, "SoundOnOff", &g_bSoundOn, 1);
        ReadOrDefault(key, "MusicOnOff", &g_bMusicOn, 1);
        ReadOrDefault(key, "Resolution", &g_iResolution, 0);
        ReadOrDefault(key, "ColorDepth", &g_iColorDepth, 1);
        ReadOrDefault(key, "WindowMode", &windowMode, 1);  // the client always runs in a window
        std::snprintf(g_LanguageCode, sizeof(g_LanguageCode), "Eng");
    }

    unsigned width = 0, height = 0;
    // Outside the registry block, so the window gets a size from resolution 0 even when the key
    // failed.
    ResolutionSize(g_iResolution, &width, &height);
    SetWindowSize(width, height);
    return true;
}

bool FindCommandLineOption(const char* commandLine, char letter, char* value, size_t valueSize) {
    if (!commandLine || !*commandLine) return false;
    char other = letter;
    if (letter >= 'a' && letter <= 'z') other = static_cast<char>(letter - 'a' + 'A');
    else if (letter >= 'A' && letter <= 'Z') other = static_cast<char>(letter - 'A' + 'a');

    const char* p = commandLine;
    for (;;) {
        // Starting at p + 1 steps past the slash just rejected; on the first pass it skips the
        // first character of the line.
        p = std::strchr(p + 1, '/');
        if (!p) return false;
        if (p[1] == letter || p[1] == other) break;
        if (p[1] == 0) return false;
    }
    if (value && valueSize > 0) {
        const char* v = p + 2;
        size_t n = 0;
        while (v[n] && v[n] != ' ' && n + 1 < valueSize) ++n;
        std::memcpy(value, v, n);
        value[n] = 0;
    }
    return true;
}

bool ParseServerOverride(const char* commandLine, char* address, size_t addressSize, uint16_t* port) {
    char value[OPTION_VALUE_SIZE];
    // The scrambled pair takes precedence: once /y is found, /u and /p are not looked at.
    if (FindCommandLineOption(commandLine, 'y', value, sizeof(value))) {
        Unscramble(value);
        // The address has to be copied out before the search for /z, which reuses the same buffer.
        CopyBounded(address, addressSize, value);
        int p = 0;
        if (FindCommandLineOption(commandLine, 'z', value, sizeof(value))) {
            Unscramble(value);
            p = ReadDecimal(value);
            if (port) *port = static_cast<uint16_t>(p);
        }
        g_ErrorReport.Write("[Virtual Connection] Connect IP : %s, Port : %d\r\n", address ? address : "", p);
        return true;
    }
    if (FindCommandLineOption(commandLine, 'u', value, sizeof(value))) {
        char portText[OPTION_VALUE_SIZE];
        // Both parts are required here. Without /p the function fails before writing address or
        // port, so the caller's values stand.
        if (!FindCommandLineOption(commandLine, 'p', portText, sizeof(portText))) return false;
        CopyBounded(address, addressSize, value);
        if (port) *port = static_cast<uint16_t>(ReadDecimal(portText));
        return true;
    }
    return false;
}

bool ExtractExecutableName(char* name, size_t nameSize, const char* commandLine) {
    if (!name || nameSize == 0) return false;
    const char* start = commandLine ? commandLine : "";
    // For "C:\Game\Main.exe /u1" the name starts after the last backslash and ends at the blank,
    // giving "Main.exe". A null command line gives an empty name and still returns true.
    if (const char* slash = std::strrchr(start, '\\')) start = slash + 1;
    size_t n = 0;
    while (start[n] && start[n] != ' ' && start[n] != '"' && start[n] != '/' && start[n] != '\\' && n + 1 < nameSize)
        ++n;
    std::memcpy(name, start, n);
    name[n] = 0;
    return true;
}

bool GetFileVersion(const char* fileName, uint16_t version[4]) {
    version[0] = version[1] = version[2] = version[3] = 0;
    return platform::ReadFileVersion(fileName, version);
}

void MakeVersionText(const uint16_t version[4], bool haveVersion, char* text, size_t textSize) {
    if (!haveVersion) {
        CopyBounded(text, textSize, "unknown");
        return;
    }
    // Version 1, 4, 3 reads "1.04c", because 'a' + 3 - 1 is 'c'; with a third number of 0 it is
    // "1.04". The fourth number is not shown.
    if (version[2] > 0)
        std::snprintf(text, textSize, "%d.%02d%c", version[0], version[1], static_cast<char>('a' + version[2] - 1));
    else
        std::snprintf(text, textSize, "%d.%02d", version[0], version[1]);
}

int VolumeLevelToMasterVolume(int level) {
    if (level < 0) level = 0;
    if (level > 9) level = 9;
    // Level 0 needs its own case, since the formula would divide by zero. The others rise
    // logarithmically: 1 gives -2000, 5 gives -602 and 9 gives -91, the cast dropping the
    // fraction.
    if (level == 0) return -10000;
    return static_cast<int>(-2000.0 * std::log10(10.0 / level));
}

void SetSoundVolume(int level) { SetSoundMasterVolume(VolumeLevelToMasterVolume(level)); }

const char* GetSavedLoginAccount() { return g_AccountId; }

// Writes the registry only; g_AccountId, and with it GetSavedLoginAccount, keeps its value. A null
// account stores an empty name.
void SaveLoginAccount(const char* account) {
    // At most the 10 characters of an account and the terminator: the bytes the start-up reads back.
    char id[ACCOUNT_ID_SIZE] = {};
    // Copying at most 10 bytes into the zeroed array leaves the last byte 0, so the strlen below
    // finds its end.
    if (account) std::memcpy(id, account, strnlen(account, sizeof(id) - 1));
    platform::RegistrySetValue(platform::kRegistryRootCurrentUser, SETTINGS_KEY, "ID", platform::kRegTypeString, id,
                               static_cast<uint32_t>(std::strlen(id) + 1));
}
