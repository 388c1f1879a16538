// The log file: the head cut at each open, when gathered lines reach the file, the hex dump of a block,
// and the line splitter of windows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "fakes/ui_classic/core_calls.h"
#include "support/test_files.h"

namespace {

const std::string kMarker = "###### Log Begin ######";

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create("errorreport"));
        ASSERT_TRUE(m_Dir.Enter());  // a log made here opens VaskError.log in this folder first
        m_Path = m_Dir.Path() + "/run.log";
    }
    void Write(const std::string& bytes) {
        std::ofstream out(m_Path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read() { return test_support::ReadWholeFile(m_Path); }
    // A run as start-up writes it: the marker line and some progress lines.
    static std::string Run(int n, size_t filler = 0) {
        return "\r\n" + kMarker + "\r\nrun " + std::to_string(n) + "\r\n" + std::string(filler, 'x') + "\r\n";
    }
    test_support::ScratchFolder m_Dir;
    std::string m_Path;
};

TEST_F(ErrorReportTest, OpeningKeepsTheLastFourRunsOfASmallLog) {
    std::string four;
    for (int i = 1; i <= 4; ++i) four += Run(i);
    Write(four);
    {
        CErrorReport log;
        log.Create(m_Path.c_str());
    }
    EXPECT_EQ(Read(), four);  // four runs stay whole

    Write(four + Run(5));
    {
        CErrorReport log;
        log.Create(m_Path.c_str());
        log.Write("appended %d\r\n", 6);
    }
    // The oldest run goes; the cut lies at its successor's marker, so the blank line before it goes too.
    const std::string kept = Read();
    EXPECT_EQ(kept.rfind(kMarker + "\r\nrun 2", 0), 0u);
    EXPECT_EQ(kept.find("run 1"), std::string::npos);
    EXPECT_NE(kept.find("run 5"), std::string::npos);
    EXPECT_EQ(kept.substr(kept.size() - 12), "appended 6\r\n");
}

TEST_F(ErrorReportTest, BigLogsAreCutAtTheFixedOffsetWhateverTheirMarkers) {
    struct Case {
        size_t size;
        size_t keptFrom, keptTo;  // the bytes of the old file that remain
    } cases[] = {
        {32766, 0, 32766},        // under the cap and fewer than five markers: whole
        {40000, 32767, 40000},    // loses its first 32,767 bytes
        {200000, 32767, 131071},  // only what was read past the cap; the rest is lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::string bytes;
        for (size_t i = 0; i < c.size; ++i) bytes += static_cast<char>('a' + i % 26);
        // Six markers near the start would call for a marker cut; the size cap wins.
        for (int i = 0; i < 6; ++i) bytes.replace(100 + i * 40, kMarker.size(), kMarker);
        Write(bytes);
        {
            CErrorReport log;
            log.Create(m_Path.c_str());
        }
        const std::string expect = c.size < 32767 ? bytes.substr(100 + 2 * 40) : bytes.substr(c.keptFrom, c.keptTo - c.keptFrom);
        EXPECT_EQ(Read(), expect);
    }
}

// Two clients in one folder: the second finds the log taken and keeps its own beside it; the first
// one's lines and head stay whole, and a log let go is taken again by the next run.
TEST_F(ErrorReportTest, ASecondWriterKeepsItsOwnNumberedLog) {
    Write(Run(1));
    const std::string second = m_Dir.Path() + "/run-2.log";
    {
        CErrorReport first, other;
        first.Create(m_Path.c_str());
        other.Create(m_Path.c_str());
        ASSERT_TRUE(first.IsOpen());
        ASSERT_TRUE(other.IsOpen());
        EXPECT_EQ(std::string(first.FileName()), m_Path);
        EXPECT_EQ(std::string(other.FileName()), second);
        first.WriteText("first\r\n");
        other.WriteText("second\r\n");
        first.Destroy();
        other.Destroy();
    }
    EXPECT_EQ(Read(), Run(1) + "first\r\n");
    EXPECT_EQ(test_support::ReadWholeFile(second), "second\r\n");
    CErrorReport again;
    again.Create(m_Path.c_str());
    EXPECT_EQ(std::string(again.FileName()), m_Path);
    again.Destroy();
}

// Lines wait in memory until a flush, a failure or progress line, a dump, a wait of their own, a fault or the
// close.
TEST_F(ErrorReportTest, GatheredLinesReachTheFileWhenTheyMust) {
    Write("");
    CErrorReport log;
    log.Create(m_Path.c_str());
    log.WriteText("progress\r\n");
    EXPECT_EQ(Read(), "");
    log.Flush();
    EXPECT_EQ(Read(), "progress\r\n");

    const struct {
        const char* text;
        bool atOnce;
    } lines[] = {
        {"Sound Card \t\t: ALSA Default\r\n", false},
        {"Main.bmd read error\r\n", true},
        {"[Send Packet Error] SendBuffer Overflow\r\n", true},
        {"Failed to connect. ", true},
        {"ERROR", true},
        {"> Login Scene init success.\r\n", true},
        {" > not a progress line", false},
        {"err or, fai l, erro", false},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        log.Flush();
        const std::string before = Read();
        log.WriteText("held\r\n");
        log.WriteText(line.text);
        // A line that goes at once takes the lines gathered before it along.
        EXPECT_EQ(Read(), line.atOnce ? before + "held\r\n" + line.text : before);
    }
    log.Flush();
    std::string expect = Read();
    const uint8_t block[2] = {0xAB, 0xCD};
    log.WriteText("dump:\r\n");
    log.HexWrite(block, 2);
    expect += "dump:\r\n0x0000CDAB : ABCD\r\n";
    EXPECT_EQ(Read(), expect);

    // A line that waited long enough goes with the next one, frame or not.
    log.WriteText("old\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    log.WriteText("new\r\n");
    expect += "old\r\nnew\r\n";
    EXPECT_EQ(Read(), expect);

    log.WriteText("before the fault\r\n");
    log.FlushAfterFault();
    expect += "before the fault\r\n";
    EXPECT_EQ(Read(), expect);

    // More than the buffer holds, in one text and in many: all of it, in order.
    const std::string big(40000, 'b');
    std::string many;
    for (int i = 0; i < 3000; ++i) {
        const std::string l = "line " + std::to_string(i) + "\r\n";
        log.WriteText(l.c_str());
        many += l;
    }
    log.WriteText(big.c_str());
    log.WriteText("last\r\n");
    log.Destroy();
    EXPECT_EQ(Read(), expect + many + big + "last\r\n");
}

// A forked child that exits does not write the lines its parent had gathered a second time.
TEST_F(ErrorReportTest, AForkedChildLeavesItsParentsLinesToItsParent) {
    const std::string saved = g_ErrorReport.IsOpen() ? g_ErrorReport.FileName() : "";
    Write("");
    g_ErrorReport.Create(m_Path.c_str());
    g_ErrorReport.WriteText("parent\r\n");
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        g_ErrorReport.WriteText("child\r\n");
        g_ErrorReport.Flush();
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    g_ErrorReport.Destroy();
    EXPECT_EQ(Read(), "child\r\nparent\r\n");
    if (!saved.empty()) g_ErrorReport.Create(saved.c_str());
}

TEST_F(ErrorReportTest, HexDumpLinesHoldSixteenBytesInGroupsOfFour) {
    auto dump = [&](int length) {
        std::vector<uint8_t> block(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i) block[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        Write("");
        CErrorReport log;
        log.Create(m_Path.c_str());
        log.HexWrite(block.data(), length);
        log.Destroy();
        return Read();
    };
    EXPECT_EQ(dump(20),
              "0x04030201 : 01020304 05060708 090A0B0C 0D0E0F10\r\n"
              "           : 11121314\r\n");
    EXPECT_EQ(dump(16), "0x04030201 : 01020304 05060708 090A0B0C 0D0E0F10\r\n");
    EXPECT_EQ(dump(17),
              "0x04030201 : 01020304 05060708 090A0B0C 0D0E0F10\r\n"
              "           : 11\r\n");
    EXPECT_EQ(dump(8), "0x04030201 : 01020304 05060708\r\n");
    // 33 bytes: three lines, the last byte alone on the third; no line ends in a blank.
    const std::string three = dump(33);
    EXPECT_EQ(three.substr(three.size() - 17), "           : 21\r\n");
    for (size_t at = three.find("\r\n"); at != std::string::npos; at = three.find("\r\n", at + 2))
        EXPECT_NE(three[at - 1], ' ');
}

TEST(WrapTextLines, SplitsAtTheDelimiterAndSharesTheLineBudget) {
    fakes::g_iWrapBytesPerLine = 5;  // every piece in lines of five bytes, so the splitting is what is tested
    char lines[6][16];
    std::memset(lines, '?', sizeof lines);
    // Empty pieces between delimiters are skipped; the blank goes before each piece.
    ASSERT_EQ(WrapTextLines(&lines[0][0], 6, 16, "abcdefg##hi#", 100, true, '#'), 3);
    EXPECT_STREQ(lines[0], " abcd");
    EXPECT_STREQ(lines[1], "efg");
    EXPECT_STREQ(lines[2], " hi");
    // The pieces together get at most the maximum: the second piece gets the one line left.
    ASSERT_EQ(WrapTextLines(&lines[0][0], 3, 16, "0123456789;abcdefghij", 100, false, ';'), 3);
    EXPECT_STREQ(lines[1], "56789");
    EXPECT_STREQ(lines[2], "abcde");
    // A text that is no more than empty is one piece: with the blank it still takes its line.
    ASSERT_EQ(WrapTextLines(&lines[0][0], 3, 16, "", 100, true, '#'), 1);
    EXPECT_STREQ(lines[0], " ");  // the wrapper gives a one-byte text its line
    EXPECT_EQ(WrapTextLines(&lines[0][0], 3, 16, "#", 100, true, '#'), 0);
    // Refusals.
    EXPECT_EQ(WrapTextLines(&lines[0][0], 3, 16, "text", 15, false, '#'), 0);
    EXPECT_EQ(WrapTextLines(&lines[0][0], 0, 16, "text", 100, false, '#'), 0);
    EXPECT_EQ(WrapTextLines(nullptr, 3, 16, "text", 100, false, '#'), 0);
    EXPECT_EQ(WrapTextLines(&lines[0][0], 3, 16, nullptr, 100, false, '#'), 0);
    // A wrapper that keeps a piece to one line, cut at the stride: each piece still gets its own line.
    fakes::g_iWrapBytesPerLine = 0;
    ASSERT_EQ(WrapTextLines(&lines[0][0], 6, 4, "abcdef#gh", 100, false, '#'), 2);
    EXPECT_STREQ(&lines[0][0], "abc");
    EXPECT_STREQ(&lines[0][4], "gh");
}

}  // namespace
