// The effects as the world code's upward calls meet them in a program that does not link them.
#pragma once
#include <vector>

struct CHARACTER;

namespace fakes {

// One point pair appended to a character's weapon swing trail (cleared before each test).
struct WorldSwingPoint {
    CHARACTER* owner;
    float a[3], b[3], colour[3];
    int kind;
    bool isShort;
    int key;
};
std::vector<WorldSwingPoint>& SwingPoints();

}  // namespace fakes
