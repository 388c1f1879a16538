// The fuzz targets' one scratch file: loaders that only read a path get the input written there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz_support {

// One path per process and tag, so targets running side by side never share a file.
inline const std::string& TempPath(const char* tag) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     (std::string("vask_fuzz_") + tag + "_" + std::to_string(getpid())))
                                        .string();
    return path;
}

// Writes the bytes to the scratch file; null when it cannot be written.
inline const char* WriteTemp(const char* tag, const uint8_t* data, size_t size) {
    const std::string& path = TempPath(tag);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return nullptr;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path.c_str();
}

}  // namespace fuzz_support
