// The hero code's definitions of the world modules' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "world_modules/upcalls.h"

void RenderGaugeBar(float x, float y, float width, float height, float fill, bool red, bool clamp) {
    fakes::Record("RenderGaugeBar", std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                                        " " + std::to_string(static_cast<int>(width)) + "x" +
                                        std::to_string(static_cast<int>(height)) + " fill " +
                                        std::to_string(static_cast<int>(fill)) + (red ? " red" : " green") +
                                        (clamp ? " clamped" : ""));
}
