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

// The types of the objects handed to PrepareObjectModel, in order, and what it answers (false: nothing
// to draw; cleared before each test).
std::vector<int>& PreparedObjects();
extern bool g_bObjectModelsPrepared;

}  // namespace fakes
