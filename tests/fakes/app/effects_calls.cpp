// The program's definitions of the effect code's upward calls, for programs that do not link it.
#include "effects/upcalls.h"
#include "fakes/fake_calls.h"

#include <string>

void ResetCatapultCamera() { fakes::Record("ResetCatapultCamera"); }

void SetCatapultCameraTarget(float x, float y, float z) {
    fakes::Record("SetCatapultCameraTarget", std::to_string(static_cast<int>(x)) + "," +
                                                  std::to_string(static_cast<int>(y)) + "," +
                                                  std::to_string(static_cast<int>(z)));
}
