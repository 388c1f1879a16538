// The fatal-error path: the box, then the program's shutdown, then the failing exit code.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/fatal_error.h"

namespace {

TEST(FatalError, ShowsTheBoxRunsTheShutdownAndExitsWithOne) {
    setenv("VASK_HEADLESS", "1", 1);
    // The shutdown (the program's fake writes its name) comes after the box, and the run fails.
    EXPECT_EXIT(ShowFatalErrorBox("Data\\Gone.bmd - File not exist."), ::testing::ExitedWithCode(1),
                "Gone.bmd - File not exist.(.|\n)*ShutdownAfterFatalError");
}

}  // namespace
