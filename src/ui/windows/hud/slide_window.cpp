// The slide window: it owns the slide-help manager, loads its hints and runs its update and drawing.
#include "ui/windows/hud/slide_window.h"

#include "ui/classic/upcalls.h"
#include "ui/windows/hud/option_window.h"

bool IsSlideHelpOptionOn() {
    CNewUIOptionWindow* options = GetNewUIOptionWindow();
    return !options || options->IsSlideHelp();
}

CNewUISlideWindow::CNewUISlideWindow() {
    m_SlideHelpMgr.LoadSlideHelp(SLIDE_HELP_FILE);
}

bool CNewUISlideWindow::Render() {
    m_SlideHelpMgr.Render();
    return true;
}

bool CNewUISlideWindow::Update() {
    m_SlideHelpMgr.Update();
    return true;
}
