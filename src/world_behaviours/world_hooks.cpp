// The world hooks of the behaviour objects that the terrain and world-object passes ask (least form).
// The worlds these hooks serve have no behaviour objects yet, so every hook declines.
#include "world_behaviours/world_hooks.h"

#include "data/object_records.h"
#include "data/party_manager.h"
#include "platform/clock.h"
#include "world/upcalls.h"

namespace ChaosCastleWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool UpdateAmbientEffect(int&, int&) { return false; }
bool ObjectAmbientEffect(OBJECT*, int&, int&) { return false; }
void CreateRandomEffect(int, int) {}
}  // namespace ChaosCastleWorld

CursedTemple* CursedTemple::GetInstance() {
    static CursedTemple s_instance;
    return &s_instance;
}
bool CursedTemple::SetupWorldObject(OBJECT*) { return false; }
bool CursedTemple::TickWorldObject(OBJECT*) { return false; }
bool CursedTemple::DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool CursedTemple::DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
bool CursedTemple::DrawWorldObjectMesh(OBJECT*, BmdModel*, int) { return false; }
CHARACTER* CursedTemple::SpawnMonster(int, int, int, int) { return nullptr; }
bool CursedTemple::IsPartyMember(int index) const {
    if (index < 0 || index >= MAX_CHARACTERS) return false;
    return VORN3B::CPartyManager::GetInstance()->IsPartyMemberIndex(index);
}
void CursedTemple::Reset() {
    m_iState = 0;
    m_byEventFlag = 0;
    m_wAlliedScore = m_wCultScore = 0;
    m_bAlliedScored = m_bCultScored = 0;
    m_byPendingState = 0;
    m_fPendingTime = 0;
}
void CursedTemple::SetPendingState(int state) {
    m_byPendingState = static_cast<uint8_t>(state);
    m_fPendingTime = static_cast<float>(platform::GetTickCount()) + 10000000.0f;
}
void CursedTemple::MarkTime() { m_fPendingTime = static_cast<float>(platform::GetTickCount()); }

void UpdateGateSwing(OBJECT*) {}
