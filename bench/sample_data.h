// The sample data set of the benchmarks, written once by the datakit beside the benchmark's build folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// The folder of the set (one of its own per name in this build's benchmark folder, so that two builds
// never write or run from each other's); empty when datakit failed.
inline std::string WriteBenchSampleData(const char* name) {
    namespace fs = std::filesystem;
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path datakit = exe.parent_path().parent_path() / "datakit";
    const std::string dir = (exe.parent_path() / name).string();
    fs::remove_all(dir);
    const std::string cmd =
        datakit.string() + " build '" + dir + "' '" + VASK_SOURCE_DIR + "/tools/datakit/sample' > /dev/null";
    return std::system(cmd.c_str()) == 0 ? dir : std::string();
}
