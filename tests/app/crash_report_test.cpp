// The fault handler writes its report folder with the backtrace and the callback's attachments.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/crash_report.h"
#include "platform/crash.h"
#include "support/test_files.h"

namespace {

using test_support::ReadWholeFile;

// Runs past any stack limit; the volatile buffer keeps each frame real, the volatile limit keeps
// the compiler from seeing an endless recursion.
volatile int g_iDepthLimit = 1 << 30;
int Recurse(int depth) {
    volatile char pad[512];
    pad[0] = static_cast<char>(depth);
    if (depth >= g_iDepthLimit) return pad[0];
    return Recurse(depth + 1) + pad[0];
}

// The handlers are installed even in sanitizer builds here, so the report path is tested in every
// build: a plain raised fault, one raised as a floating-point fault, and a stack overflow, which
// only a handler on its own stack can report.
TEST(Crash, FaultWritesAReportWithBothAttachments) {
    struct Case {
        const char* name;
        int signal;
        const char* code;
        void (*crash)();
    };
    const Case cases[] = {
        {"raised", SIGSEGV, "0xC0000005", [] { raise(SIGSEGV); }},
        {"floating point", SIGFPE, "0xC0000094", [] { raise(SIGFPE); }},
        {"stack overflow", SIGSEGV, "0xC0000005", [] { Recurse(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char tmpl[] = "/tmp/vask_crash_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        std::string dir = tmpl;

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("TMPDIR", dir.c_str(), 1);
            if (!InstallCrashReporter(true)) _exit(77);
            c.crash();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        EXPECT_EQ(WTERMSIG(status), c.signal);

        std::string folder = dir + "/vask-crash-" + std::to_string(child);
        std::string trace = ReadWholeFile(folder + "/backtrace.txt");
        EXPECT_NE(trace.find("Orvex 1.0.5"), std::string::npos);
        EXPECT_NE(trace.find("signal " + std::to_string(c.signal) + " code " + c.code), std::string::npos);
        // "0xC0000005 12MB\r\n": the code, then the peak memory, which is never zero for a live process.
        std::string first = ReadWholeFile(folder + "/file1.txt");
        EXPECT_EQ(first.rfind(std::string(c.code) + " ", 0), 0u) << first;
        EXPECT_GT(std::atoi(first.c_str() + 11), 0) << first;
        EXPECT_EQ(first.substr(first.size() < 4 ? 0 : first.size() - 4), "MB\r\n");
        EXPECT_EQ(ReadWholeFile(folder + "/file2.txt"), folder + "/backtrace.txt\r\n");
        ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
}

}  // namespace
