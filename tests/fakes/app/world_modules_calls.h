// The program as the world modules' upward calls meet it in a test program that does not link it.
#pragma once
#include <string>
#include <vector>

namespace fakes {

// One portal label printed: its screen point and text (cleared before each test).
struct PrintedPortalLabel {
    int x, y;
    std::string text;
};
std::vector<PrintedPortalLabel>& PrintedPortalLabels();

}  // namespace fakes
