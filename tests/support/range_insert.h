// Test helper: brackets a vector range insert at the end that GCC misjudges at -O2.
#pragma once

// GCC 12 takes the empty tail move of a growing vector's range insert for a copy past the old storage
// (-Warray-bounds, and -Wstringop-overread once that one is off); no size reaches that copy.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 11
#define VASK_RANGE_INSERT_BEGIN                                                           \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Warray-bounds\"") \
        _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"")
#define VASK_RANGE_INSERT_END _Pragma("GCC diagnostic pop")
#else
#define VASK_RANGE_INSERT_BEGIN
#define VASK_RANGE_INSERT_END
#endif
