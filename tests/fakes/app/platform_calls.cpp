// The program's definitions of the platform layer's upward calls, for test programs that do not link it.
#include "platform/upcalls.h"

// The box's text is said on standard error as well (tests read it there with SaidBoxes), so the log
// line of a program without its log has nothing to add.
void LogMessageBox(const char*, const char*) {}
