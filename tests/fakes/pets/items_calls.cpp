// The pets' definitions of the item code's upward calls, for programs that do not link them.
#include "items/upcalls.h"

// No command slot has a tooltip of its own here: the skill tooltip draws as for any skill.
bool BuildPetCommandTooltip(int, int, int) { return false; }
