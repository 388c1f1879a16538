// The world behaviours' answers to the world passes: the cut-scene director's state and its camera tour.
#include "world_behaviours/behaviour_hooks.h"

#include "world/upcalls.h"
#include "world_behaviours/direction.h"
#include "world/world_hook_table.h"

void ResetDirection() {
    CDirection* director = CDirection::GetInstance();
    director->Init();
    director->ClearHeroFall();
    director->DeleteDirectionMonsters();
}

void ClearZedivezDirection() {
    CZedivezDirection& zedivez = CDirection::GetInstance()->m_Zedivez;
    zedivez.m_iSceneState = 0;
    zedivez.m_iFirstBossState = 0;
    zedivez.m_iTowerState = 0;
}

void LoadCameraTour(const char* path) { CCameraWalkScript::GetInstance()->Load(path); }

float AdjustCameraTourDistance(float adjust) {
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    tour->SetDistanceAdjust(adjust);
    return tour->GetDistanceDelta();
}

bool IsZedivezEarlyState() { return CDirection::GetInstance()->m_Zedivez.IsEarlyState(); }

void RegisterWorldBehaviours() {
    WorldBehaviourHooks hooks = {};
    hooks.IsZedivezEarlyState = IsZedivezEarlyState;
    SetWorldBehaviourHooks(hooks);
}
