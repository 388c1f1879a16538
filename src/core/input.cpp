// The pixel-based mouse state of the login and character scenes, stepped once per logic tick.
#include "core/input.h"

#include "core/timer.h"
#include "core/upcalls.h"
#include "platform/window.h"

namespace {

// Filled in the member order of Source; keyPressed and keyUp share one type, so swapping them
// would still compile.
const CInput::Source kPlatformSource = {platform::GetCursorClientPos, IsKeyPressed, IsKeyUp,
                                        platform::IsMainWindowFocused, platform::GetDoubleClickTimeMs};
CInput::Source s_Source = kPlatformSource;

// Without a timer the clock stands at 0, so the gap between any two presses is 0 as well.
double Now() { return g_pTimer ? g_pTimer->GetAbsTime() : 0.0; }

// One button's step: a press within the double-click time of an armed button is a double-click
// and disarms it; any other press arms it.
void StepButton(int virtualKey, double doubleClickTime, double& lastPress, bool& armed, bool& down, bool& held,
                bool& up, bool& doubleClick) {
    if (s_Source.keyPressed(virtualKey)) {
        double now = Now();
        // With a window of 500, a press at 1000 arms, one at 1300 is the double-click and disarms,
        // and one at 1500 only arms again.
        if (doubleClickTime >= now - lastPress && armed) {
            doubleClick = true;
            armed = false;
        } else {
            doubleClick = false;
            armed = true;
        }
        down = true;
        held = true;
        up = false;
        lastPress = now;
    } else if (s_Source.keyUp(virtualKey) && held) {
        // Needs a press seen earlier, so a release is reported once and an idle button reports
        // nothing.
        doubleClick = false;
        held = false;
        down = false;
        up = true;
    }
}

}  // namespace

// Replaces the functions only; the double-click time stays as Create read it.
void CInput::SetSource(const Source& source) { s_Source = source; }
void CInput::ResetSource() { s_Source = kPlatformSource; }
CInput::Source CInput::DefaultSource() { return kPlatformSource; }

CInput& CInput::GetInstance() {
    static CInput s_Instance;
    return s_Instance;
}

void CInput::ReadCursor(int* x, int* y) const {
    // With no window to ask, the last known position stands in.
    if (!s_Source.cursorClientPos(x, y)) {
        *x = m_iCursorX;
        *y = m_iCursorY;
    }
}

bool CInput::Create(void* window, int width, int height) {
    if (!window) return false;
    m_hWnd = window;
    m_iWidth = width;
    m_iHeight = height;
    ReadCursor(&m_iCursorX, &m_iCursorY);
    // Starts level with the cursor, so the first Update has no jump from 0,0 to report.
    m_iPrevCursorX = m_iCursorX;
    m_iPrevCursorY = m_iCursorY;
    m_dDoubleClickTime = static_cast<double>(s_Source.doubleClickTimeMs());
    for (int i = 0; i < 3; ++i) {
        m_dLastPressTime[i] = 0.0;
        m_bArmed[i] = false;
    }
    m_bLButtonHeld = m_bRButtonHeld = m_bMButtonHeld = false;
    return true;
}

void CInput::Update() {
    // Moves and edges last one tick; the held flags carry over, since StepButton needs them to
    // spot a release.
    m_iMoveX = m_iMoveY = 0;
    m_bLButtonDown = m_bLButtonUp = m_bLButtonDoubleClick = false;
    m_bRButtonDown = m_bRButtonUp = m_bRButtonDoubleClick = false;
    m_bMButtonDown = m_bMButtonUp = m_bMButtonDoubleClick = false;

    int x = m_iCursorX, y = m_iCursorY;
    ReadCursor(&x, &y);
    // Upper bound first: with a width of 0, x becomes -1 and then 0, never negative.
    if (x > m_iWidth - 1) x = m_iWidth - 1;
    if (x < 0) x = 0;
    if (y > m_iHeight - 1) y = m_iHeight - 1;
    if (y < 0) y = 0;
    m_iCursorX = x;
    m_iCursorY = y;

    // Taken after the clamp, so sliding along outside the edge counts as no move.
    m_iMoveX = m_iCursorX - m_iPrevCursorX;
    m_iMoveY = m_iCursorY - m_iPrevCursorY;
    // Must come before the button steps: a press in the same tick as a move then only arms.
    if (m_iMoveX || m_iMoveY) {
        // a move between two clicks is no double-click
        m_bArmed[0] = m_bArmed[1] = m_bArmed[2] = false;
    }
    m_iPrevCursorX = m_iCursorX;
    m_iPrevCursorY = m_iCursorY;

    StepButton(1, m_dDoubleClickTime, m_dLastPressTime[0], m_bArmed[0], m_bLButtonDown, m_bLButtonHeld,
               m_bLButtonUp, m_bLButtonDoubleClick);
    StepButton(2, m_dDoubleClickTime, m_dLastPressTime[1], m_bArmed[1], m_bRButtonDown, m_bRButtonHeld,
               m_bRButtonUp, m_bRButtonDoubleClick);
    StepButton(4, m_dDoubleClickTime, m_dLastPressTime[2], m_bArmed[2], m_bMButtonDown, m_bMButtonHeld,
               m_bMButtonUp, m_bMButtonDoubleClick);

    // Comes last so that held flags and the previous position stay current without focus; on
    // return the move covers one tick, not the whole absence.
    if (!s_Source.applicationActive()) {
        m_iMoveX = m_iMoveY = 0;
        m_bLButtonDown = m_bLButtonUp = m_bLButtonDoubleClick = false;
        m_bRButtonDown = m_bRButtonUp = m_bRButtonDoubleClick = false;
        m_bMButtonDown = m_bMButtonUp = m_bMButtonDoubleClick = false;
        m_iCursorX = m_iCursorY = 0;
    }
}

// Asks the source directly, so the focus check in Update does not mask it.
bool CInput::IsKeyPressed(int virtualKey) const { return s_Source.keyPressed(virtualKey); }
