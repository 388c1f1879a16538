// What hero control keeps for the other subsystems: the selections, the followed character, the
// pending pick-up and the item-use delay (least form: the values the session reset clears).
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

// Every selection to none.
void ClearHeroSelections();
// Per game tick: counts the world-entry hold down and, once the hero is free, turns a left click
// into the world (not on the interface) into a walk to the tile under the cursor; the click is
// taken, so no other control sees it (least form).
void ControlHero();
