// Path routines of the shop's downloads.
#include "shop/shop_paths.h"

#include "platform/paths.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

// Makes folders through the platform layer and splits paths at the last backslash, else at the
// last slash.
bool MakeDirectories(const char* path, bool strip) {
    if (!path || !*path) return false;
    char copy[260];
    std::snprintf(copy, sizeof(copy), "%s", path);
    if (strip) StripFileName(copy);
    return platform::MakeDirectories(copy);
}

void StripFileName(char* path) {
    char* cut = std::strrchr(path, '\\');
    if (!cut) cut = std::strrchr(path, '/');
    if (cut) {
        *cut = '\0';
    } else {
        std::strcpy(path, ".");
    }
}

void GetExeFileName(char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    char full[260] = {};
    // readlink writes no terminator, so one byte is held back for it; if the call fails, full
    // stays all zeros and the name comes out empty.
    const ssize_t n = readlink("/proc/self/exe", full, sizeof(full) - 1);
    if (n > 0) full[n] = '\0';
    const char* name = std::strrchr(full, '\\');
    if (!name) name = std::strrchr(full, '/');
    std::snprintf(buffer, size, "%s", name ? name + 1 : full);
}
