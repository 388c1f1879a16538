// The one option window of the game scene.
#include "ui/windows/option_window.h"

#include "assets/option_save.h"
#include "characters/upcalls.h"

void CNewUIOptionWindow::Save() { SaveOption(); }

CNewUIOptionWindow* GetNewUIOptionWindow() {
    static CNewUIOptionWindow s_Window;
    return &s_Window;
}

// STAND-IN (ui/windows option window): the game scene's window does not carry the effect quality yet;
// the part renderers draw at the full quality.
int GetRenderLevel() { return 4; }
