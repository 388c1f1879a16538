// The character code as the world code's upward calls meet it in a program that does not link it.
#pragma once
#include <vector>

namespace fakes {

// One body pass of a part model drawn: the model number and the render flags (cleared before each test).
struct BodyPass {
    int model;
    int flags;
};
std::vector<BodyPass>& BodyPasses();

}  // namespace fakes
