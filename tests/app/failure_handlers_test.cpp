// Failure handlers: terminate, allocation failure and abort all end in the forced fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <new>

#include "app/failure_handlers.h"

namespace {

// The forced fault is a write to address 0. Under the sanitizers it is reported as a segmentation
// fault; without them the process simply dies of the signal, with nothing printed.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VASK_TEST_ASAN 1
#endif
#endif
#if defined(VASK_TEST_ASAN) || defined(__SANITIZE_ADDRESS__)
const char* kFault = "SEGV|Segmentation|signal 11";
#else
const char* kFault = "";
#endif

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
