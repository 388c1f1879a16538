// A white 32 x 32 picture file the benchmarks load as the textures their frames draw with.
#pragma once
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Writes dir/<stem>.OZT, the file the texture loader reads for dir/<stem>.tga; false when it could not.
inline bool WriteBenchTexture(const std::string& dir, const char* stem) {
    std::vector<uint8_t> b(22, 0);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 32, 0, 32, 0};
    std::copy(header, header + 18, b.begin() + 4);
    std::copy(header, header + 4, b.begin());
    b.insert(b.end(), 256 * 32 * 4, 0xFF);
    std::ofstream out(dir + "/" + stem + ".OZT", std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}
