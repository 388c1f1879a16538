// Failure handlers: terminate, allocation failure and abort all end in the forced fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <new>

#include "app/failure_handlers.h"

namespace {

// The forced fault is a write to address 0: the sanitizers and the crash reporter both see it as a
// segmentation fault.
const char* kFault = "SEGV|Segmentation|signal 11";

TEST(FailureHandlersDeathTest, EveryFatalFailureEndsInTheForcedFault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ForceCrash(), kFault);
    EXPECT_DEATH(
        {
            SetCrashHandlers();
            std::terminate();
        },
        kFault);
    EXPECT_DEATH(
        {
            SetCrashHandlers();
            std::get_new_handler()();
        },
        kFault);
    EXPECT_DEATH(
        {
            SetAbortHandler();
            std::abort();
        },
        kFault);
}

}  // namespace
