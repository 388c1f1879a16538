// Starting other programs with an argument vector: nothing of an address reaches a shell.
#include "platform/shell.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace platform {

std::string DefaultBrowserProgram() {
    const char* env = std::getenv("BROWSER");
    if (!env) return std::string();
    std::string first(env);
    first = first.substr(0, first.find(':'));
    const size_t start = first.find_first_not_of(" \t");
    if (start == std::string::npos) return std::string();
    first = first.substr(start);
    return first.substr(0, first.find_first_of(" \t"));
}

bool StartProgram(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty()) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reaped when it ends, so no started program stays behind as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool IsWebAddress(const char* address) {
    return address && (strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0);
}

}  // namespace platform
