// The version of the client's own executable, in place of a version resource.
#pragma once
#include <cstdint>

namespace platform {

// Fills major, minor, build, revision when the file is this program's executable (the build's
// project version); false for any other file, which carries no version.
bool ReadFileVersion(const char* fileName, uint16_t version[4]);
// The build's project version, whatever file asks.
void BuildVersion(uint16_t version[4]);

}  // namespace platform
