// The one instance of the debug console.
#include "core/debug_console.h"

CvaskConsoleDebug* CvaskConsoleDebug::GetInstance() {
    static CvaskConsoleDebug s_instance;
    return &s_instance;
}
