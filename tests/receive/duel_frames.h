// Test helpers of the duel handler tests: a 10-byte name field and a body joined from its parts.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace duel_test {

using Bytes = std::vector<uint8_t>;

// A name field of 10 bytes, zero-padded (or cut).
inline Bytes Name(const char* name) {
    Bytes b(10, 0);
    std::memcpy(b.data(), name, std::min<size_t>(10, std::strlen(name)));
    return b;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace duel_test
