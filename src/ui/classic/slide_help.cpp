// The help ticker's timer. The help texts come with the slide window; the ticker keeps its place.
#include "ui/classic/slide_help.h"

#include "platform/timers.h"

void CSlideHelpMgr::Init(int intervalSeconds) {
    m_iHelpIndex = 0;
    platform::SetTimer(SLIDE_HELP_TIMER_ID, static_cast<unsigned>(intervalSeconds) * 1000u);
}

void CSlideHelpMgr::OnTimer() { ++m_iHelpIndex; }
