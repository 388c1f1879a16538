// The world behaviours' answers to the world passes: the registry's dispatch and the director's state.
#include "world_behaviours/behaviour_hooks.h"

#include "world_behaviours/direction.h"
#include "world_behaviours/world_hooks.h"
#include "world/world_hook_table.h"

namespace {

bool SetupWorldObject(OBJECT* object) { return GetMapProcess()->SetupWorldObject(object); }
bool TickWorldObject(OBJECT* object) { return GetMapProcess()->TickWorldObject(object); }
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) {
    return GetMapProcess()->DrawWorldObjectEffects(object, model);
}
void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model) {
    GetMapProcess()->DrawWorldObjectOverlay(object, model, 0);
}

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

}  // namespace

void RegisterWorldBehaviours() {
    WorldBehaviourHooks hooks = {};
    hooks.SetupWorldObject = SetupWorldObject;
    hooks.TickWorldObject = TickWorldObject;
    hooks.DrawWorldObjectEffects = DrawWorldObjectEffects;
    hooks.DrawWorldObjectOverlay = DrawWorldObjectOverlay;
    hooks.CreateRandomEffect = ChaosCastleWorld::CreateRandomEffect;
    hooks.UpdateGateSwing = UpdateGateSwing;
    hooks.ResetDirection = ResetDirection;
    hooks.ClearZedivezDirection = ClearZedivezDirection;
    hooks.LoadCameraTour = LoadCameraTour;
    hooks.AdjustCameraTourDistance = AdjustCameraTourDistance;
    hooks.IsZedivezEarlyState = IsZedivezEarlyState;
    SetWorldBehaviourHooks(hooks);
}
