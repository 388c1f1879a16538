// The world behaviours' answers to the world passes and the weather: the cut-scene director's state
// and its camera tour.
#include "world/upcalls.h"

#include "world_behaviours/direction.h"

struct Particle;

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

// STAND-IN (world behaviours): no behaviour world fills or moves weather slots yet.
bool CreateBehaviourAmbientParticle(Particle* /*particle*/) { return false; }
bool MoveBehaviourAmbientParticle(Particle* /*particle*/) { return false; }
