// Whether a number is one of a short list written out at the call.
#pragma once
#include <initializer_list>

inline bool IsOneOf(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}
