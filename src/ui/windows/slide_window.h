// The slide window (interface 47) with its help ticker.
#pragma once

#include "ui/classic/slide_help.h"

class CNewUISlideWindow {
public:
    virtual ~CNewUISlideWindow() = default;
    // The step of window timer 1003.
    void OnSlideHelpTimer() { m_SlideHelpMgr.OnTimer(); }
    CSlideHelpMgr& GetSlideHelpMgr() { return m_SlideHelpMgr; }

private:
    CSlideHelpMgr m_SlideHelpMgr;
};
