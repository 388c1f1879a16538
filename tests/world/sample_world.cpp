// The sample data set written by datakit into a temporary run folder, once per test program.
#include "world/sample_world.h"

#include <unistd.h>

#include <cstdlib>

namespace {
std::string s_RunDir;
std::string s_OldDir;
}  // namespace

const std::string& SampleRunDir() {
    if (!s_RunDir.empty()) return s_RunDir;
    char tmpl[] = "/tmp/vask_world_XXXXXX";
    if (!mkdtemp(tmpl)) return s_RunDir;
    const std::string dir = tmpl;
    const std::string cmd = std::string(VASK_BINARY_DIR) + "/datakit build " + dir + " > /dev/null";
    char cwd[1024];
    if (std::system(cmd.c_str()) != 0 || !getcwd(cwd, sizeof(cwd)) || chdir(dir.c_str()) != 0) return s_RunDir;
    s_OldDir = cwd;
    s_RunDir = dir;
    std::atexit(RemoveSampleRunDir);
    return s_RunDir;
}

void RemoveSampleRunDir() {
    if (s_RunDir.empty()) return;
    if (chdir(s_OldDir.c_str()) == 0) std::system(("rm -rf " + s_RunDir).c_str());
    s_RunDir.clear();
}
