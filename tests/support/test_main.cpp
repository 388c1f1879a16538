// The main of every test program: whatever shell started it (test.sh, ctest, a bare terminal, env -i),
// its tests and the programs they start run with headless message boxes, the GL driver's and the
// sanitizers' settings, a runtime folder and a settings home of the process's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/test_environment.h"
#include "support/test_files.h"

// The sanitizers read their options before main: the same ones as their defaults, which options the
// caller gave still override. Plain literals: these run before the sanitizers' own set-up is done.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return TEST_ASAN_OPTIONS;
}
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return TEST_LSAN_OPTIONS;
}
extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
    return TEST_UBSAN_OPTIONS;
}

namespace {

bool IsFolder(const char* path) {
    struct stat st;
    return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

void SetProcessEnvironment() {
    // The child processes (datakit, the dev server, a death test's child) see the same settings.
    for (const auto& setting : test_support::kTestEnvironment) setenv(setting[0], setting[1], 0);
    // Without a runtime folder the window system's and the sound library's clients complain on
    // standard error, where the headless boxes are said.
    if (!IsFolder(std::getenv("XDG_RUNTIME_DIR"))) {
        const std::string runtime = test_support::ProcessScratchDir("runtime");
        chmod(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // A test's settings store is never the user's: a test that wants a store of its own sets one.
    setenv("XDG_CONFIG_HOME", test_support::ProcessScratchDir("config").c_str(), 1);
    if (!IsFolder(std::getenv("HOME"))) setenv("HOME", test_support::ProcessScratchDir("home").c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A death test's child has its parent's environment and folders already.
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) SetProcessEnvironment();
    return RUN_ALL_TESTS();
}
