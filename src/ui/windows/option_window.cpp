// The one option window of the game scene.
#include "ui/windows/option_window.h"

CNewUIOptionWindow* GetNewUIOptionWindow() {
    static CNewUIOptionWindow s_Window;
    return &s_Window;
}
