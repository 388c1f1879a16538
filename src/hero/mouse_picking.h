// Mouse picking: what lies under the cursor in the world (character, NPC, ground item, operate
// object), found once per rendered frame from the cursor ray.
#pragma once
#include <cstdint>

// The attack that the automatic attack repeats on g_SelectedCharacter: -1 none, 1 normal, 2 skill.
extern int32_t g_HeldAttackMode;

// The cursor ray of this frame, from the camera eye to the far point under the cursor; called by
// the scene's render after the 3D camera is set.
void UpdateMouseRay();
// The per-frame pass: fills the four selections (Alt picks ground items first).
void UpdateMousePicking();
// Nearest pickable character under the cursor whose object kind lies within the mask (1 players,
// 4 NPCs, 34 monsters), by camera distance, the lower index on a tie; -1 none.
int PickCharacter(uint8_t kindMask);
// First ground item / operate slot the cursor ray crosses; -1 none.
int PickGroundItem();
int PickOperateObject();
// The world area where picking works: x below the free screen width and y below 429.
bool IsCursorInWorldArea(int x, int y);
