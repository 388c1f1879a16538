// The receive code as the data code's upward calls meet it in a program that does not link it.
#pragma once
#include <cstdint>
#include <vector>

struct OBJECT;

namespace fakes {

// Each DeleteBuffEffect: the buff, the object, and whether the object still held the buff then
// (cleared before each test).
struct DeletedBuffEffect {
    int32_t buff;
    const OBJECT* object;
    bool stillBuffed;
};
extern std::vector<DeletedBuffEffect> g_DeletedBuffEffects;

}  // namespace fakes
