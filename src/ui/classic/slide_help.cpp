// The help ticker's timer. The help texts come with the slide window; the ticker keeps its place.
#include "ui/classic/slide_help.h"

#include "core/scene_state.h"
#include "platform/timers.h"

void CSlideHelpMgr::Init() {
    m_iHelpIndex = 0;
    platform::SetTimer(SLIDE_HELP_TIMER_ID, m_dwHintInterval * 1000u);
    OnTimer();
}

void CSlideHelpMgr::OnTimer() { ++m_iHelpIndex; }

void CSlideHelpMgr::AddSlideText(int priority, int repeatCount, const char* text, int kind, float speed,
                                 uint32_t colour) {
    if (g_iSceneState != 5 || !text || !*text || priority > 30 || kind < 0 || kind > 5) return;
    m_Queued.push_back({priority, repeatCount, text, kind, speed, colour});
}
