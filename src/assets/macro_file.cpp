// The ten chat macro texts and the file that keeps them between runs.
#include "assets/macro_file.h"

#include <cstdio>
#include <cstring>

#include "platform/paths.h"

char g_MacroText[MACRO_COUNT][MACRO_TEXT_MAX + 1];

void WriteMacroFile(const char* path) {
    FILE* file = platform::OpenFile(path, "wb");
    if (!file) return;
    for (int i = 0; i < MACRO_COUNT; ++i) fprintf(file, "%s\r\n", g_MacroText[i]);
    fclose(file);
}

// Reads one line without its line end into out (at most MACRO_TEXT_MAX characters; the rest of a
// longer line is skipped so it does not become the next macro). False at the end of the file.
static bool ReadMacroLine(FILE* file, char* out) {
    int length = 0;
    int c = fgetc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = fgetc(file))
        if (length < MACRO_TEXT_MAX) out[length++] = static_cast<char>(c);
    if (length > 0 && out[length - 1] == '\r') --length;
    out[length] = '\0';
    return true;
}

void ReadMacroFile(const char* path) {
    FILE* file = platform::OpenFile(path, "rb");
    if (!file) return;
    char line[MACRO_TEXT_MAX + 1];
    for (int i = 0; i < MACRO_COUNT && ReadMacroLine(file, line); ++i) memcpy(g_MacroText[i], line, sizeof(line));
    fclose(file);
}
