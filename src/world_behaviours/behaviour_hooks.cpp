// The world behaviours' answers to the world passes and the weather: the cut-scene director's state
// and its camera tour, and the weather of the behaviour worlds.
#include "world/upcalls.h"

#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/camera_walk_script.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/pk_field_map.h"
#include "world_behaviours/santa_town_map.h"
#include "world_behaviours/united_market_place_map.h"


void ResetDirection() {
    CDirection* director = CDirection::GetInstance();
    director->Init();
    director->ClearHeroFall();
    director->DeleteDirectionMonsters();
}

void ClearZedivezDirection() {
    CZedivezDirection& zedivez = CDirection::GetInstance()->m_ZedivezDirection;
    zedivez.m_iState = 0;
    zedivez.m_iBossBattleState = 0;
    zedivez.m_iTowerBattleState = 0;
}

void LoadCameraTour(const char* path) { CCameraWalkScript::GetInstance()->Load(path); }

float AdjustCameraTourDistance(float adjust) {
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    tour->SetPitchReference(adjust);
    return tour->GetPitchDifference();
}

bool IsZedivezEarlyState() { return CDirection::GetInstance()->m_ZedivezDirection.IsEarlyState(); }

// The fortress worlds 69 to 74 all rain from the world-69 object; its world-70 and world-71 forwards decide
// nothing more, so only it is asked.
bool CreateBehaviourAmbientParticle(Particle* particle) {
    return CGMSantaTown::CreateAmbientParticle(particle) || CGM_PK_Field::CreateAmbientParticle(particle) ||
           GetDoppelGanger2Map(66)->CreateAmbientParticle(particle) ||
           GetRezedazMapObject(57)->CreateAmbientParticle(particle) ||
           GetEmpireGuardian1Map(69)->CreateAmbientParticle(particle) ||
           GMUnitedMarketPlace::CreateAmbientParticle(particle);
}

bool MoveBehaviourAmbientParticle(Particle* particle) { return GMUnitedMarketPlace::MoveAmbientParticle(particle); }
