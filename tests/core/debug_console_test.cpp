// The debug console: the lines it keeps and reading them from a mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/debug_console.h"

namespace {

TEST(DebugConsole, KeepsItsLastLinesAndReadsThemFromAMark) {
    CvaskConsoleDebug* console = CvaskConsoleDebug::GetInstance();
    const uint64_t start = console->Written();
    console->Write(2, "0x%02X [%s]", 0x0D, "ReceiveNotice");
    EXPECT_EQ(console->Written(), start + 1);
    EXPECT_EQ(console->LinesSince(start), std::vector<std::string>{"2 0x0D [ReceiveNotice]"});
    EXPECT_TRUE(console->LinesSince(console->Written()).empty());
    // Past the 256 it keeps the oldest go: a mark before them reads what is left, oldest first.
    for (int i = 0; i < 300; ++i) console->Write(3, "line %d", i);
    const std::vector<std::string> kept = console->LinesSince(start);
    ASSERT_EQ(kept.size(), 256u);
    EXPECT_EQ(kept.front(), "3 line 44");
    EXPECT_EQ(kept.back(), "3 line 299");
    EXPECT_EQ(console->LinesSince(start + 300), std::vector<std::string>{"3 line 299"});
}

TEST(DebugConsole, ReceivedFrameLinesMatchTheirFormattedForm) {
    CvaskConsoleDebug* console = CvaskConsoleDebug::GetInstance();
    // Names that fit with their bracket, fit without it, and run past the line.
    const std::string names[] = {"", "ReceiveNotice", std::string(248, 'a'), std::string(249, 'b'), std::string(300, 'c')};
    for (const int opcode : {0x00, 0x0D, 0xA0, 0xFF})
        for (const std::string& name : names) {
            SCOPED_TRACE(std::to_string(opcode) + " " + std::to_string(name.size()));
            const uint64_t mark = console->Written();
            console->Write(2, "0x%02X [%s]", opcode, name.c_str());
            console->WriteReceived(static_cast<uint8_t>(opcode), name.c_str());
            const std::vector<std::string> lines = console->LinesSince(mark);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[1], lines[0]);
        }
}

}  // namespace
