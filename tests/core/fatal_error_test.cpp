// The fatal-error path: the box, then the registered shutdown, then the failing exit code.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/fatal_error.h"

namespace {

TEST(FatalError, ShowsTheBoxRunsTheShutdownAndExitsWithOne) {
    setenv("VASK_HEADLESS", "1", 1);
    // With nothing registered the box still shows and the run still fails.
    SetFatalShutdownHook(nullptr);
    EXPECT_EXIT(ShowFatalErrorBox("Data\\Gone.bmd - File not exist."), ::testing::ExitedWithCode(1),
                "Gone.bmd - File not exist.");
    // The shutdown comes after the box.
    SetFatalShutdownHook([] { std::fputs("shutdown ran\n", stderr); });
    EXPECT_EXIT(ShowFatalErrorBox("Data\\Gone.bmd - File not exist."), ::testing::ExitedWithCode(1),
                "Gone.bmd - File not exist.(.|\n)*shutdown ran");
    SetFatalShutdownHook(nullptr);
}

}  // namespace
