// The cut-scene director's state that the world load resets and the ground view reads (least form).
#include "world_behaviours/direction.h"

#include "data/world_number.h"

bool CZedivezDirection::IsEarlyState() const {
    return g_MapManager.WorldActive == 39 && m_iEventState != 3 && m_iEventState != 4 && m_iEventState != 5;
}

CDirection* CDirection::GetInstance() {
    static CDirection s_director;
    return &s_director;
}

void CDirection::Init() {
    m_fCameraHeight = 100.0f;
    m_fCameraDistance = 1000.0f;
    m_Zedivez.m_iSceneState = 0;
}

void CDirection::ClearHeroFall() { m_bHeroFalling = false; }

// The director creates no monsters until cut-scenes exist, so there is nothing to delete.
void CDirection::DeleteDirectionMonsters() {}

void CDirection::Update() {
    if (m_bFinished) m_bCameraDirected = false;
}

int CDirection::GetCameraPosition(float out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = m_vCameraPosition[i];
    return m_iCameraLevel;
}
