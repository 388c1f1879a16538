// Test helper: the names in the trace lines the debug console kept since a mark.
#pragma once
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/debug_console.h"

namespace console_trace {

// The mark to read from: the lines the console has written so far.
inline uint64_t Mark() { return CvaskConsoleDebug::GetInstance()->Written(); }

// The names of the lines ending in "[<prefix><identifier>]" since the mark, in order, the prefix kept.
inline std::vector<std::string> NamesSince(uint64_t mark, const std::string& prefix) {
    std::vector<std::string> names;
    for (const std::string& line : CvaskConsoleDebug::GetInstance()->LinesSince(mark)) {
        const size_t open = line.rfind('[');
        if (open == std::string::npos || line.back() != ']') continue;
        const std::string name = line.substr(open + 1, line.size() - open - 2);
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        bool identifier = name.size() > prefix.size();
        for (size_t i = prefix.size(); i < name.size(); ++i)
            identifier = identifier && (std::isalnum(static_cast<unsigned char>(name[i])) || name[i] == '_');
        if (identifier) names.push_back(name);
    }
    return names;
}

// The receive handlers that left their trace line since the mark.
inline std::vector<std::string> HandlersSince(uint64_t mark) { return NamesSince(mark, "Receive"); }

// The steps of the game scene's logic tick that ran since the mark.
inline std::vector<std::string> MainSceneStepsSince(uint64_t mark) {
    std::vector<std::string> steps = NamesSince(mark, "MainScene step ");
    for (std::string& step : steps) step.erase(0, sizeof("MainScene step ") - 1);
    return steps;
}

}  // namespace console_trace
