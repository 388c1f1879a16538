// Version numbers from the project version the build was configured with.
#include "platform/version.h"

#include <limits.h>
#include <stdlib.h>

#include <string>

#include "platform/paths.h"

#ifndef VASK_VERSION_MAJOR
#define VASK_VERSION_MAJOR 0
#endif
#ifndef VASK_VERSION_MINOR
#define VASK_VERSION_MINOR 0
#endif
#ifndef VASK_VERSION_PATCH
#define VASK_VERSION_PATCH 0
#endif
#ifndef VASK_VERSION_TWEAK
#define VASK_VERSION_TWEAK 0
#endif

namespace platform {
namespace {

// An empty version component comes through as nothing; count it as 0.
constexpr uint16_t Component(long v) { return static_cast<uint16_t>(v); }

}  // namespace

void BuildVersion(uint16_t version[4]) {
    version[0] = Component(VASK_VERSION_MAJOR + 0);
    version[1] = Component(VASK_VERSION_MINOR + 0);
    version[2] = Component(VASK_VERSION_PATCH + 0);
    version[3] = Component(VASK_VERSION_TWEAK + 0);
}

bool ReadFileVersion(const char* fileName, uint16_t version[4]) {
    if (!fileName || !*fileName) return false;
    std::string resolved = ResolvePath(fileName);
    char file[PATH_MAX];
    char self[PATH_MAX];
    if (!realpath(resolved.c_str(), file)) return false;
    if (!realpath("/proc/self/exe", self)) return false;
    if (std::string(file) != self) return false;
    BuildVersion(version);
    return true;
}

}  // namespace platform
