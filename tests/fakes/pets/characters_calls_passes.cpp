// The pets' definitions of the upward calls of the character code's model and skill passes, for programs
// that do not link them.
#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

void AddSummonTargetEffect(int skill, OBJECT*) { fakes::Record("AddSummonTargetEffect", std::to_string(skill)); }

void RemoveSummonTargetEffect(int skill, OBJECT*) { fakes::Record("RemoveSummonTargetEffect", std::to_string(skill)); }
