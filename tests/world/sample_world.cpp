// The sample data set written by datakit into a temporary run folder, once per test program.
#include "world/sample_world.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {
std::string s_RunDir;
std::string s_OldDir;

long ModifiedTime(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_mtime) : -1;
}

// The build's run folder, when datakit wrote it after it was last built, is copied instead of
// written again; the copy is ours to damage and restore.
std::string WriteCommand(const std::string& dir) {
    const std::string bin = VASK_BINARY_DIR;
    const long written = ModifiedTime(bin + "/run/Data/World1/EncTerrain1.att");
    if (written >= 0 && written >= ModifiedTime(bin + "/datakit"))
        return "cp -r " + bin + "/run/Data " + dir + "/Data";
    return bin + "/datakit build " + dir + " > /dev/null";
}
}  // namespace

const std::string& SampleRunDir() {
    if (!s_RunDir.empty()) return s_RunDir;
    char tmpl[] = "/tmp/vask_world_XXXXXX";
    if (!mkdtemp(tmpl)) return s_RunDir;
    const std::string dir = tmpl;
    const std::string cmd = WriteCommand(dir);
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
