// The Zedivez tower's copy of the boss battle: the tower-open flag and its attribute grid, the boss
// body's storm, volleys and death sequence, the two counters and the outcome panel.
#pragma once
#include <cstdint>

class BmdModel;
struct OBJECT;

extern bool g_bTowerOpen;
extern bool g_bTowerOpenApplied;  // the open value whose attribute grid was last asked for
extern int g_iZedivez3rdState;    // the boss body's pending action: -1 none, 0 storm, 1 volleys, 2 death
extern bool g_bVesraStoneArmed;
extern int g_iVesraStoneVolleys;
extern int g_iVesraSceneStep;
extern int g_iZedivezResult;  // -1 none, 0 failure, 1 success
extern float g_fZedivezResultAlpha;
extern int g_iZedivezMonsterCount;
extern int g_iZedivezUserCount;

// The current world is 39.
bool IsZedivez3rdWorld();

// Value 1 also arms the volleys.
void SetZedivez3rdState(uint8_t value);

namespace Zedivez3rdWorld {
// Every value of the tower's state back to its start, and the entrance window's device forgotten;
// each world load.
void ClearState();
bool IsTowerOpen();
// To the cut-scene director.
void SetDirectionState(uint8_t stage, uint8_t detail);
// Stage 4 with detail 1 or 2 opens the tower; a change swaps world 39's attribute grid.
void SetTowerState(uint8_t stage, uint8_t detail);
// Once per drawn frame of the boss body (world object 0).
void UpdateVesraAttackEffects(OBJECT* body, BmdModel* model);
void SetMonsterCount(uint8_t monsters, uint8_t users);
int GetMonsterCount();
int GetUserCount();
// 0 failure in any stage; 1 success only in stage 3.
void SetResult(uint8_t outcome);
// In world 39 while an outcome is set: its panel fades in, holds five seconds and is put away.
void RenderResult();
void RenderSuccessPanel();
void RenderFailurePanel();
}  // namespace Zedivez3rdWorld
