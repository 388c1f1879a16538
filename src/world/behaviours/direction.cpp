// The cut-scene director's state that the world load resets and the ground view reads (least form).
#include "world/behaviours/direction.h"

#include "world/world_number.h"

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

CCameraWalkScript* CCameraWalkScript::GetInstance() {
    static CCameraWalkScript s_script;
    return &s_script;
}

// The tour's way points come with the login scene's camera; the load keeps no points yet.
bool CCameraWalkScript::Load(const char*) { return false; }
