// Whether a number is one of a short list written out at the call, or within a range.
#pragma once
#include <initializer_list>

inline bool IsOneOf(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// lo <= v <= hi.
inline bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
