// Tests of the chat macro file: round trip, short files, long lines, missing files.
#include "assets/macro_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string TempPath(const char* name) { return std::string(VASK_BINARY_DIR) + "/" + name; }

// Slot 3 after SetMacros("keep") holds "keep3", so a failed comparison shows both which fill a
// text came from and which slot it belongs to.
void SetMacros(const char* prefix) {
    for (int i = 0; i < MACRO_COUNT; ++i) snprintf(g_MacroText[i], sizeof(g_MacroText[i]), "%s%d", prefix, i);
}

// A failed open ends only this helper, since ASSERT_NE returns from the function it stands in; the
// calling test goes on without its file.
void WriteRaw(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

}  // namespace

TEST(MacroFile, RoundTripKeepsBlanksAndEmptyTexts) {
    std::string path = TempPath("macro_roundtrip.txt");
    SetMacros("m");
    strcpy(g_MacroText[1], "hello there  friends ");
    g_MacroText[4][0] = '\0';
    // The longest text a slot takes: MACRO_TEXT_MAX characters, with the terminator in the one
    // place left.
    std::string longest(MACRO_TEXT_MAX, 'x');
    strcpy(g_MacroText[9], longest.c_str());
    char saved[MACRO_COUNT][MACRO_TEXT_MAX + 1];
    memcpy(saved, g_MacroText, sizeof(saved));
    WriteMacroFile(path.c_str());
    // Overwrites each slot, so the texts compared below can only have come from the file.
    SetMacros("other");
    ReadMacroFile(path.c_str());
    for (int i = 0; i < MACRO_COUNT; ++i) EXPECT_STREQ(g_MacroText[i], saved[i]) << i;

    // The file is ten CR LF lines.
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char head[16] = {};
    // Four bytes cover "m0" and its line end; the binary mode keeps the CR visible on platforms
    // that translate line ends.
    ASSERT_EQ(fread(head, 1, 4, f), 4u);
    fclose(f);
    EXPECT_EQ(std::string(head, 4), "m0\r\n");
    remove(path.c_str());
}

TEST(MacroFile, ShortFileLongLinesAndMissingFile) {
    std::string path = TempPath("macro_short.txt");
    SetMacros("keep");
    std::string tooLong(300, 'a');
    // LF-only line ends are accepted too; a too-long line is cut and its rest does not spill over.
    WriteRaw(path, "one\r\n" + tooLong + "\nthree");
    ReadMacroFile(path.c_str());
    EXPECT_STREQ(g_MacroText[0], "one");
    EXPECT_EQ(std::string(g_MacroText[1]), std::string(MACRO_TEXT_MAX, 'a'));
    EXPECT_STREQ(g_MacroText[2], "three");
    // The file holds three lines, so the slots from 3 on keep the texts they had before the read.
    for (int i = 3; i < MACRO_COUNT; ++i) EXPECT_EQ(std::string(g_MacroText[i]), "keep" + std::to_string(i));
    remove(path.c_str());

    // With the folder absent, neither the read nor the write can open its file, and the text in
    // memory must survive both.
    SetMacros("stay");
    ReadMacroFile(TempPath("no_such_folder/Macro.txt").c_str());
    WriteMacroFile(TempPath("no_such_folder/Macro.txt").c_str());
    EXPECT_STREQ(g_MacroText[0], "stay0");
}
