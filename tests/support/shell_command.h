// Test helper: runs a shell command (xdotool in the serial end-to-end runs) and returns its output.
#pragma once

#include <cstdio>
#include <string>

namespace test_support {

// Standard output without the trailing line ends and blanks; empty when the command cannot run.
inline std::string Shell(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof(buf), p)) out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace test_support
