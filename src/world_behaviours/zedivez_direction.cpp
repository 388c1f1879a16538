// The Zedivez cut-scenes of world 39: the event state the server sent, the scenes it starts on the
// director, and the triggers the world's module answers.
#include "world_behaviours/zedivez_direction.h"

#include "data/world_number.h"
#include "world_behaviours/direction.h"

namespace {

// Turns the event state and its detail into camera scenes for world 39. SetState files the detail
// under the boss battle or the tower battle and either readies the director for a scene or ends
// the running one. Update then carries the scene on from tick to tick, with its place kept in the
// director's m_iCameraMoveCount and m_iStep. The anim and rise triggers are raised here, and the
// scene waits until they are lowered through their setters. Once m_bFinished is set, Update does
// nothing until the next Reset.
constexpr int kTowerWorld = 39;
constexpr int kSceneCameraLevel = 5;
// The distance is tested before 10 is added, so it can end just above this limit: from 1200 it
// still goes to 1210.
constexpr float kMaxGrownDistance = 1200.0f;

bool InTowerWorld() { return g_MapManager.WorldActive == kTowerWorld; }

}  // namespace

// Outside world 39 the answer is false whatever the state; inside it 0, 1, 2 and numbers from 6 up
// count as early.
bool CZedivezDirection::IsEarlyState() const {
    return InTowerWorld() && m_iState != 3 && m_iState != 4 && m_iState != 5;
}

// Clearing m_bFinished lets Update run again, so code that wants the scene to stay over must set
// that flag after this call.
void CZedivezDirection::Reset() {
    m_bFinished = false;
    m_bDirected = false;
    m_bAnimTrigger = false;
    m_bRiseTrigger = false;
}

void CZedivezDirection::EndScene(CDirection& d) {
    d.Init();
    Reset();
}

void CZedivezDirection::SetState(uint8_t state, uint8_t detail) {
    m_iState = state;
    if (state == 1) {
        EndScene(*CDirection::GetInstance());
        m_iBossBattleState = m_iTowerBattleState = 0;
    } else if (state == 2) {
        // The other battle's detail is dropped first: state 2 with detail 16 leaves boss detail 16
        // and tower detail 0.
        m_iTowerBattleState = 0;
        SetBossBattleState(detail);
    } else if (state == 3) {
        m_iBossBattleState = 0;
        SetTowerBattleState(detail);
    }
}

void CZedivezDirection::SetBossBattleState(int detail) {
    // Stored before the world check, so the detail is kept even when it arrives outside world 39.
    m_iBossBattleState = detail;
    if (!InTowerWorld()) return;
    CDirection& d = *CDirection::GetInstance();
    if (detail != 2 && detail != 16) {
        EndScene(d);
        return;
    }
    d.HideInterface();
    d.m_iCameraLevel = kSceneCameraLevel;
    if (d.m_fDirectedDistance <= kMaxGrownDistance) d.m_fDirectedDistance += 10.0f;
    if (!m_bFinished && !m_bDirected) m_bDirected = true;
}

void CZedivezDirection::SetTowerBattleState(int detail) {
    m_iTowerBattleState = detail;
    if (!InTowerWorld()) return;
    CDirection& d = *CDirection::GetInstance();
    if (detail != 2) {
        d.DeleteDirectionMonsters();
        EndScene(d);
        return;
    }
    d.HideInterface();
    d.m_iCameraLevel = kSceneCameraLevel;
    if (!m_bFinished && !m_bDirected) m_bDirected = true;
}

void CZedivezDirection::Update() {
    if (m_bFinished || !InTowerWorld()) return;
    CDirection& d = *CDirection::GetInstance();
    if (m_iBossBattleState == 17) d.m_bHeroFalling = true;
    d.UpdateHeroFall();
    d.ClearHeroFall();
    if (m_iState == 2) {
        RunBossScene(d);
    } else if (m_iState == 3) {
        RunTowerScene(d);
    } else if (m_iState == 1) {
        d.ClearHeroFall();
        EndScene(d);
    }
}

// Details 2 (the body rises) and 16 (its death sequence, then the hero falls), both seen from (196, 85).
void CZedivezDirection::RunBossScene(CDirection& d) {
    const int detail = m_iBossBattleState;
    if (detail != 2 && detail != 16) return;
    if (d.MoveCamera()) return;
    switch (d.m_iCameraMoveCount) {
        case 0:
            d.SetCameraTarget(196, 85, 0, 100.0f);
            --d.m_iCameraMoveCount;
            break;
        case 1: {
            if (!d.m_bCameraArrived) break;
            // Detail 2 waits on the rise trigger and detail 16 on the anim trigger; the reference
            // lets both share steps 0 and 1. Step 0 raises it, and step 1 holds the scene until
            // the matching setter lowers it.
            bool& trigger = detail == 2 ? m_bRiseTrigger : m_bAnimTrigger;
            switch (d.m_iStep) {
                case 0:
                    trigger = true;
                    ++d.m_iStep;
                    break;
                case 1:
                    if (!trigger) ++d.m_iStep;
                    break;
                case 2:
                    if (detail == 2) {
                        d.TimeDelay(3000);
                        break;
                    }
                    Reset();
                    d.Init();
                    // These two are set after Init so that the scene goes on in case 2, where the
                    // hero falls, and not with a new camera target.
                    d.m_bCameraArrived = true;
                    d.m_iCameraMoveCount = 2;
                    break;
                case 3:
                    if (detail != 2) break;
                    EndScene(d);
                    // EndScene clears m_bFinished through Reset, so the flag has to be set after
                    // it or Update would run the scene again.
                    m_bFinished = true;
                    break;
                default: break;
            }
            break;
        }
        case 2:
            if (detail == 16 && d.m_bCameraArrived && d.m_iStep == 0) d.m_bHeroFalling = true;
            break;
        default: break;
    }
}

// Detail 2: Nightmare comes out before the camera at (80, 142); detail 4 flies on unseen to (113, 232).
void CZedivezDirection::RunTowerScene(CDirection& d) {
    const int detail = m_iTowerBattleState;
    if (detail != 2 && detail != 4) return;
    if (d.MoveCamera()) return;
    if (d.m_iCameraMoveCount == 0) {
        if (detail == 2) d.SetCameraTarget(80, 142, 0, 100.0f);
        else d.SetCameraTarget(113, 232, 0, 300.0f);
        --d.m_iCameraMoveCount;
        return;
    }
    // Detail 4 goes no further than its camera target; the steps below belong to detail 2.
    if (d.m_iCameraMoveCount != 1 || detail != 2 || !d.m_bCameraArrived) return;
    switch (d.m_iStep) {
        case 0: d.TimeDelay(1000); break;
        case 1: d.CreateSceneMonster(361, 79, 142, 0.0f, true, true, 0.25f); break;
        case 2: d.TimeDelay(5000); break;
        case 3:
            Reset();
            d.Init();
            m_bFinished = true;
            break;
        default: break;
    }
}
