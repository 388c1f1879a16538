// The one option window of the game scene.
#include "ui/windows/option_window.h"

#include "assets/option_save.h"

void CNewUIOptionWindow::Save() { SaveOption(); }

CNewUIOptionWindow* GetNewUIOptionWindow() {
    static CNewUIOptionWindow s_Window;
    return &s_Window;
}
