// The program's definitions of the world code's upward calls, for test programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "world/upcalls.h"

void SetCameraShake(float shake) { fakes::Record("SetCameraShake", std::to_string(shake)); }
