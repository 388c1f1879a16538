// Settings from the registry key and config.ini, the command-line server override and the version.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/windows/hud/hot_key_window.h"

constexpr const char* SETTINGS_KEY = "SOFTWARE\\Orvex\\Config";
constexpr const char* CONFIG_INI = ".\\config.ini";
constexpr int ACCOUNT_ID_SIZE = 11;  // bytes the registry value may hold

extern char g_AccountId[ACCOUNT_ID_SIZE + 1];  // the account name last used, always terminated
extern int g_bSoundOn;
extern int g_bMusicOn;
extern int g_iColorDepth;
extern char g_LanguageCode[4];

// Reads everything once at start-up, writes missing registry values with their defaults and sets
// the window size from the resolution. Always true.
bool ReadClientConfig();

// Finds "/x" (either case) after the first character; copies the value that follows up to the next
// blank into value (at most valueSize - 1 characters, always terminated) when value is given.
bool FindCommandLineOption(const char* commandLine, char letter, char* value, size_t valueSize);
// /y (and /z) scrambled, or /u with /p plain; the address is copied bounded (addressSize with its
// terminator). True when an override was found.
bool ParseServerOverride(const char* commandLine, char* address, size_t addressSize, uint16_t* port);
// The text after the last backslash, cut at the first blank, double quote, slash or backslash.
bool ExtractExecutableName(char* name, size_t nameSize, const char* commandLine);
// The four numbers of the file's version (all 0 and false when it has none).
bool GetFileVersion(const char* fileName, uint16_t version[4]);
// "unknown", or "%d.%02d" of major and minor with 'a' + build - 1 appended when build is above 0.
void MakeVersionText(const uint16_t version[4], bool haveVersion, char* text, size_t textSize);

// Level 0..9 (clamped) to hundredths of a decibel: 0 silence (-10000), else -2000 * log10(10 / level).
int VolumeLevelToMasterVolume(int level);
// Applies the level to the sound effects' master volume.
void SetSoundVolume(int level);
