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

}  // namespace
