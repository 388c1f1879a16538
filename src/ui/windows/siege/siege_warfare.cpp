// The siege warfare window: the frame choice, the countdown and the siege messages passed on.
#include "ui/windows/siege/siege_warfare.h"

#include <cstring>

#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "ui/framework/new_ui_system.h"
#include "world/upcalls.h"

using VORN3B::CNewUISiegeWarCommander;

CNewUISiegeWarfare* GetNewUISiegeWarfare() {
    constexpr int kSiegeWarfare = 53;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUISiegeWarfare*>(ui->GetNewUIWindow(kSiegeWarfare)) : nullptr;
}

bool CNewUISiegeWarfare::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    Show(true);
    return true;
}

void CNewUISiegeWarfare::Release() {
    ReleasePanel();
    CNewUIEmptyWindow::Release();
}

void CNewUISiegeWarfare::ReleasePanel() {
    if (!m_pPanel) return;
    m_pPanel->UnloadImages();
    m_pPanel->Release();
    m_pPanel.reset();
}

void CNewUISiegeWarfare::SetHeroGuildInfo(const CHARACTER* hero) {
    if (!hero) return;
    m_iGuildIndex = hero->GuildIndex;
    m_byGuildStatus = hero->GuildStatus;
}

void CNewUISiegeWarfare::ResetState() {
    ReleasePanel();
    m_iPanelKind = PANEL_NONE;
    m_byGuildStatus = 255;
    m_iGuildIndex = -1;
}

void CNewUISiegeWarfare::InitState() {
    // Only the old frame goes: the guild just handed in decides the new one.
    ReleasePanel();
    // Status 0 is no rank in the siege, whether the hero's own byte or the one the guild answer left.
    if (!g_pHero || !VORN3B::IsSiegeFighterMark(g_pHero->MarkKind) || g_pHero->GuildStatus == 0 || m_byGuildStatus == 0)
        m_byGuildStatus = 255;
    if (m_byGuildStatus == 0x80) {
        // A master whose guild stands in a union that another guild leads fights as a soldier.
        const bool cached = m_iGuildIndex >= 0 && m_iGuildIndex < MAX_GUILD_MARKS;
        const GuildMarkSlot* guild = cached ? &g_GuildMarks[m_iGuildIndex] : nullptr;
        const bool underOther = guild && guild->unionName[0] != '\0' && std::strncmp(guild->unionName, guild->guildName, 8) != 0;
        m_iPanelKind = underOther ? PANEL_SOLDIER : PANEL_COMMANDER;
        m_bFighter = 1;
    } else if (m_byGuildStatus == 255) {
        m_iPanelKind = PANEL_OBSERVER;
        m_bFighter = 0;
    } else {
        m_iPanelKind = PANEL_SOLDIER;
        m_bFighter = 1;
    }
    if (m_iPanelKind == PANEL_COMMANDER) m_pPanel.reset(new VORN3B::CNewUISiegeWarCommander);
    else if (m_iPanelKind == PANEL_SOLDIER) m_pPanel.reset(new VORN3B::CNewUISiegeWarSoldier);
    else m_pPanel.reset(new VORN3B::CNewUISiegeWarObserver);
    m_pPanel->LoadImages();
    m_pPanel->Create(GetX(), GetY());
    Show(true);
}

void CNewUISiegeWarfare::SetTimeLeft(int hours, int minutes) {
    m_iHours = hours & 0xFF;
    m_iMinutes = minutes & 0xFF;
    m_iMillisecondsLeft = 60000;
    m_dwLastTick = platform::GetTickCount();
}

void CNewUISiegeWarfare::SetCastleState(const uint8_t record[4]) {
    if (m_pPanel) m_pPanel->SetMarker(record);
}

void CNewUISiegeWarfare::OnSiegeStart() {
    if (m_pPanel) m_pPanel->InitBattleSkills();
}

void CNewUISiegeWarfare::OnSiegeEnd() {
    if (m_pPanel) m_pPanel->ClearBattleSkills();
}

void CNewUISiegeWarfare::ClearMarkers() {
    if (m_iPanelKind == PANEL_COMMANDER && m_pPanel) static_cast<CNewUISiegeWarCommander*>(m_pPanel.get())->ClearMembers();
}

void CNewUISiegeWarfare::AddMarker(int kind, int x, int y) {
    if (m_iPanelKind != PANEL_COMMANDER || !m_pPanel) return;
    static_cast<CNewUISiegeWarCommander*>(m_pPanel.get())
        ->AddMember(static_cast<uint8_t>(kind), static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

bool CNewUISiegeWarfare::InSiegeWorld() const { return CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive); }

bool CNewUISiegeWarfare::Update() {
    if (!IsVisible() || !m_pPanel) return true;
    if (InSiegeWorld() && IsCastleSiegeInProgress()) {
        const uint32_t now = platform::GetTickCount();
        m_iMillisecondsLeft += static_cast<int32_t>(m_dwLastTick - now);
        if (m_iMillisecondsLeft < 1) {
            if (m_iMinutes > 0) {
                --m_iMinutes;
                m_iMillisecondsLeft += 60000;
            } else if (m_iHours > 0) {
                // The borrowed hour is taken minute by minute from the next tick on.
                --m_iHours;
                m_iMinutes = 60;
            } else {
                m_iHours = m_iMinutes = m_iMillisecondsLeft = 0;
            }
        }
        m_dwLastTick = now;
        m_pPanel->SetTime(m_iHours, m_iMinutes);
    }
    m_pPanel->Update();
    return true;
}

bool CNewUISiegeWarfare::Render() {
    if (m_pPanel && InSiegeWorld()) m_pPanel->Render();
    return true;
}

// Outside the siege world the frame is not drawn, so it takes no mouse or key there either.
bool CNewUISiegeWarfare::UpdateMouseEvent() { return m_pPanel && InSiegeWorld() ? m_pPanel->UpdateMouseEvent() : true; }

bool CNewUISiegeWarfare::UpdateKeyEvent() { return m_pPanel && InSiegeWorld() ? m_pPanel->UpdateKeyEvent() : true; }
