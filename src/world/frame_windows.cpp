// Short frame windows of an action that a drawn effect waits for, kept from one draw to the next.
#include "world/frame_windows.h"

#include "core/scene_state.h"

namespace {

// Beyond this the object was out of sight between the two draws, not stepped past the window.
constexpr int kTicksBetweenDraws = 25;

}  // namespace

bool FrameWindow::Met(const OBJECT& o) {
    const int action = o.CurrentAction;
    const float frame = o.AnimationFrame;
    bool before = false;
    const auto seen = m_Seen.find(&o);
    if (seen != m_Seen.end() && g_iLogicTickCount - seen->second.tick <= kTicksBetweenDraws)
        before = seen->second.action != m_Action || seen->second.frame <= m_From;
    m_Seen[&o] = {action, frame, g_iLogicTickCount};
    if (action != m_Action) return false;
    if (frame > m_From && frame <= m_To) return true;
    return before && frame > m_To;
}
