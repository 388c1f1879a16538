// The hero position info's ping request and answer.
#include "ui/windows/hero_position_info.h"

#include "net/packet_builder.h"
#include "platform/clock.h"
#include "ui/framework/new_ui_system.h"

// While the window is visible, Update sends a ping request and repeats it after 1000 ms, and
// OnPingAnswer measures the answer's delay from the tick stored at the last sending.
bool CNewUIHeroPositionInfo::Update() {
    if (!IsVisible()) return true;
    const uint32_t now = platform::GetTickCount();
    // The unsigned difference stays right when the tick counter wraps past zero.
    if (m_bPingSent && now - m_dwLastPingTick < 1000) return true;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x71);
    e.Send(false, false);
    m_dwLastPingTick = now;
    m_bPingSent = true;
    return true;
}

void CNewUIHeroPositionInfo::OnPingAnswer() { m_dwPingTime = platform::GetTickCount() - m_dwLastPingTick; }

CNewUIHeroPositionInfo* GetNewUIHeroPositionInfo() {
    return dynamic_cast<CNewUIHeroPositionInfo*>(CNewUISystem::GetInstance()->GetNewUIWindow(48));
}
