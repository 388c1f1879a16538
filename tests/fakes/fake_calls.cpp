// The record of the fakes' calls and the listener that clears it and their answers before each test.
#include "fakes/fake_calls.h"

#include <gtest/gtest.h>

namespace fakes {
namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

class ResetListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Log().clear();
        for (auto reset : Resets()) reset();
    }
};

// Installed once per program, before main runs any test.
[[maybe_unused]] const bool s_bListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return true;
}();

}  // namespace

void Record(const char* name, const std::string& arguments) {
    Log().push_back(arguments.empty() ? std::string(name) : std::string(name) + " " + arguments);
}

int Count(const char* name) {
    const std::string n(name);
    int count = 0;
    for (const std::string& call : Log())
        if (call == n || call.compare(0, n.size() + 1, n + " ") == 0) ++count;
    return count;
}

const std::vector<std::string>& Calls() { return Log(); }

ResetHook::ResetHook(void (*reset)()) { Resets().push_back(reset); }

}  // namespace fakes
