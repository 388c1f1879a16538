// The ten chat macro texts and the file that keeps them between runs.
#pragma once

constexpr int MACRO_COUNT = 10;
constexpr int MACRO_TEXT_MAX = 252;

// Macro k is sent with Alt and the number key of the same digit; each text is NUL-terminated.
extern char g_MacroText[MACRO_COUNT][MACRO_TEXT_MAX + 1];

// Writes the ten texts one per line (CR LF); a file that cannot be created leaves the old one.
void WriteMacroFile(const char* path);
// Reads up to ten lines into the texts; a missing file or an early end leaves the rest as they are.
void ReadMacroFile(const char* path);
