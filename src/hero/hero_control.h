// Hero control: the selections and targets it keeps for the other subsystems and the per-tick
// control of the hero (warp wait, head and body turn, walking, clicks, following).
#pragma once
#include <cstdint>

// Indices under the cursor or held as target, -1 for none.
extern int32_t g_SelectedItem;       // in g_GroundItems
extern int32_t g_SelectedNpc;        // in g_Characters
extern int32_t g_SelectedCharacter;  // in g_Characters
extern int32_t g_SelectedOperate;    // in g_OperateObjects
extern int32_t g_SelectedTarget;     // in g_Characters
// The character the hero follows, -1 none.
extern int32_t g_FollowTarget;
// The ground item whose pick-up request awaits its answer, -1 none.
extern int32_t g_PickupRequest;
// Holds back the next item use: an item-use request sets it, items are used only below 1.
extern int32_t g_PotionUseDelay;

// The targets of the pending action.
extern int32_t g_PendingTarget;
extern int32_t g_TalkNpc;
extern int32_t g_PickupItemIndex;
extern int32_t g_TargetX;
extern int32_t g_TargetY;
extern int32_t g_TargetObjectType;
extern float g_TargetObjectAngle;
// 1 while the pick-up key runs the pick-up: no reach test and no click delay.
extern uint8_t g_DirectPickup;
// The skill a walk ends in: a skill number, or a slot of the hero's skill list when the flag is set;
// and its target in g_Characters, -1 none. Cleared together (false, 0, -1).
extern uint8_t g_QueuedSkillIsSlot;
extern int32_t g_QueuedSkill;
extern int32_t g_QueuedSkillTarget;
// Standing ticks since the last body-turn check (one check every 40).
extern int32_t g_TurnRequestFrames;
// The last ground click hit a tile that cannot be walked on.
extern bool g_bDontMoveCursor;
// Start (g_fWorldTime) of the current run of click triggers.
extern float g_ClickTriggerStart;

// Every selection to none.
void ClearHeroSelections();
// A (re)join or teleport: the selections to none and the next tick reports the hero's tile.
void ResetHeroOnWorldEntry();
// Per game tick: the hero's warp wait, head and body turn, walk, click and follow.
void ControlHero();
