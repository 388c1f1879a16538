// Tests that open a window: without a display they are skipped, so ctest reports them as skipped.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

namespace test_support {

inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

}  // namespace test_support

// At the top of a test body or a fixture's SetUp.
#define SKIP_WITHOUT_DISPLAY() \
    if (!test_support::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)"
