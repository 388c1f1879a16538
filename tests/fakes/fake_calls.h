// What the fakes of the folders above a test program saw: the calls made, by name, and their resets.
#pragma once
#include <string>
#include <vector>

namespace fakes {

// Notes one upward call with a short text of its arguments ("SpawnExplosion 10,20,30 kind 2").
void Record(const char* name, const std::string& arguments = std::string());
// How often the named call was made since the test began.
int Count(const char* name);
// Every call since the test began, in order, as "name arguments".
const std::vector<std::string>& Calls();

// A fake file's own reset of what it answers, run before each test with the record's clearing.
struct ResetHook {
    explicit ResetHook(void (*reset)());
};

}  // namespace fakes
