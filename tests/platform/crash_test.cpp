// The fault handler writes its report folder with the backtrace and the callback's attachments.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/crash_report.h"
#include "app/failure_handlers.h"
#include "platform/crash.h"

namespace {

// Forks a child that installs the crash reporter and crashes on purpose, then has the parent wait
// and read what was left behind. TMPDIR sends the report to a fresh directory, and the child's
// process id completes the folder name. A file that cannot be opened reads as an empty string, so
// a missing report fails the content checks.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Crash, FaultWritesAReportWithBothAttachments) {
    char tmpl[] = "/tmp/vask_crash_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, so the parent's own environment stays as it was.
        setenv("TMPDIR", dir.c_str(), 1);
        if (!InstallCrashReporter()) _exit(77);  // sanitizer build: no handlers
        ForceCrash();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
        GTEST_SKIP() << "the sanitizers report faults in this build";
    }
    // The fault must still end the child by its signal; a normal exit after reporting would fail
    // here.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    std::string folder = dir + "/vask-crash-" + std::to_string(child);
    std::string trace = ReadAll(folder + "/backtrace.txt");
    EXPECT_NE(trace.find("Orvex 1.0.5"), std::string::npos);
    EXPECT_NE(trace.find("signal 11 code 0xC0000005"), std::string::npos);
    // rfind from position 0 tests for a prefix.
    EXPECT_EQ(ReadAll(folder + "/file1.txt").rfind("0xC0000005 ", 0), 0u);
    EXPECT_EQ(ReadAll(folder + "/file2.txt"), folder + "/backtrace.txt\r\n");
    ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
