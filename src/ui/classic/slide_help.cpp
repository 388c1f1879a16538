// The help ticker's timer. The help texts come with the slide window; the ticker keeps its place.
#include "ui/classic/slide_help.h"

#include "core/scene_state.h"
#include "platform/timers.h"

void CSlideHelpMgr::Init(int intervalSeconds) {
    m_iHelpIndex = 0;
    platform::SetTimer(SLIDE_HELP_TIMER_ID, static_cast<unsigned>(intervalSeconds) * 1000u);
}

void CSlideHelpMgr::OnTimer() { ++m_iHelpIndex; }

void CSlideHelpMgr::AddSlideText(int priority, int repeatCount, const char* text, int kind, float speed,
                                 uint32_t colour) {
    if (g_iSceneState != 5 || !text || !*text || priority > 30 || kind < 0 || kind > 5) return;
    m_Queued.push_back({priority, repeatCount, text, kind, speed, colour});
}
