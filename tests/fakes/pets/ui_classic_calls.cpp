// The pets code's definitions of the classic interface's upward calls, for programs that do not link it.
#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

void RemoveFigureEquipmentEffects(CHARACTER*) { fakes::Record("RemoveFigureEquipmentEffects"); }
