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

CCameraWalkScript* CCameraWalkScript::GetInstance() {
    static CCameraWalkScript s_script;
    return &s_script;
}

int CDirection::GetCameraPosition(float out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = m_vCameraPosition[i];
    return m_iCameraLevel;
}

// The load keeps no way points yet: every load leaves an empty, stopped tour.
bool CCameraWalkScript::Load(const char*) {
    *this = CCameraWalkScript();
    return false;
}

void CCameraWalkScript::Start(const float position[3], float zoom) {
    if (m_iTourState != 0) return;
    m_iTourState = 1;
    for (int i = 0; i < 3; ++i) m_vPathPos[i] = position[i];
    m_fZoom = zoom;
    m_iWaitCount = 0;
    m_iPointIndex = 0;
}

// Without two way points the mode stays as it was.
bool CCameraWalkScript::SetTourMode(int mode, bool, int) {
    if (m_iWayPointCount < 2) return false;
    m_iTourMode = mode;
    return true;
}

// With no way points the tour stops at once.
void CCameraWalkScript::Update() {
    if (m_iTourState != 1 || m_iWayPointCount == 0) {
        m_iTourState = 2;
        m_iWaitCount = 0;
        m_iPointIndex = 0;
    }
}

void CCameraWalkScript::GetCameraPosition(float out[3]) const {
    const float* from = m_iTourMode != 0 ? m_vLookPos : m_vPathPos;
    for (int i = 0; i < 3; ++i) out[i] = from[i];
}
