// The fuzz targets' one scratch file: loaders that only read a path get the input written there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz_support {

// One path per process, so targets running side by side never share a file; removed at exit.
inline const std::string& TempPath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("vask_fuzz_" + std::to_string(getpid()))).string();
    static const bool cleanup = std::atexit([] { std::remove(TempPath().c_str()); }) == 0;
    (void)cleanup;
    return path;
}

// Writes the bytes to the scratch file; null when it cannot be written.
inline const char* WriteTemp(const uint8_t* data, size_t size) {
    const std::string& path = TempPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return nullptr;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path.c_str();
}

}  // namespace fuzz_support
