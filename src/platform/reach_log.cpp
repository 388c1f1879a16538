// The first reach of each handler, window, world and effect, particle and ribbon type, appended to the
// file VASK_REACH_LOG names; the data files a client could not open, to the file VASK_UNOPENED_LOG names.
#include "platform/reach_log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

namespace platform {

namespace {

// The file an environment variable names, or null when it names none.
const char* EnvPath(const char* name) {
    const char* env = std::getenv(name);
    return env && *env ? env : nullptr;
}

const char* ReachLogPath() {
    static const char* path = EnvPath("VASK_REACH_LOG");
    return path;
}

// Opened for each new line in append mode: several clients of one script share the file, and a
// client killed at the end of its script has lost nothing.
void AppendLine(const char* path, const char* kind, const std::string& rest) {
    if (std::FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s %s\n", kind, rest.c_str());
        std::fclose(f);
    }
}

}  // namespace

bool ReachLogOn() { return ReachLogPath() != nullptr; }

void NoteReach(const char* kind, int a, int b) {
    const char* path = ReachLogPath();
    if (!path) return;
    static std::set<std::tuple<std::string, int, int>> seen;
    // Insert, not emplace: a repeat (every particle a frame makes) then allocates nothing.
    if (!seen.insert(std::make_tuple(std::string(kind), a, b)).second) return;
    AppendLine(path, kind, std::to_string(a) + " " + std::to_string(b));
}

void NoteUnopenedFile(const char* gameName) {
    // A file of its own, asked only by the runs that check it: the names tried run to thousands, which
    // would swell every script's reach log.
    static const char* path = EnvPath("VASK_UNOPENED_LOG");
    if (!path || !gameName) return;
    std::string name(gameName);
    for (char& c : name)
        if (c == '\\') c = '/';
    // The read-ahead workers open files too.
    static std::mutex lock;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> hold(lock);
    if (seen.insert(name).second) AppendLine(path, "unopened", name);
}

}  // namespace platform
