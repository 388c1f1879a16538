// Jewel combining and un-mixing at the jewel NPC: the one operation being prepared, the bag check,
// the two requests, and the un-mix list of the bundles in the bag.
#pragma once
#include <cstdint>

// 1 while a combine or un-mix request waits for its answer.
extern uint8_t g_bJewelMixWaiting;

enum { JEWEL_MIX_COMBINE = 0, JEWEL_MIX_UNMIX = 1 };
enum { JEWEL_MIX_ERROR_NONE = 0, JEWEL_MIX_ERROR_TOO_FEW = 2, JEWEL_MIX_ERROR_NO_BUNDLE = 4, JEWEL_MIX_ERROR_OTHER = 5 };

// Ten, twenty or thirty jewels for choice 0, 1, 2; -1 for anything else.
int GetJewelCountOfChoice(int choice);
void ResetJewelMixState();
void SetJewelMixMode(int mode);
void SetJewelMixJewel(int index);
void SetJewelMixCount(int count);
int GetJewelMixMode();
int GetJewelMixJewel();
int GetJewelMixFound();
int GetJewelMixPrice();
int GetJewelMixError();
int GetUnmixTargetSlot();
int GetUnmixTargetLevel();
// The close request of the jewel NPC, after the state is reset.
void SendRequestJewelMixClose();
void ClearJewelMixSelection();
// Whether the bag holds what the operation needs; on a refusal a chat line and the selection cleared.
bool CheckUnmixTarget();
// Fills the un-mix list with the bundles of the open bag pages; whether it listed any.
bool BuildUnmixList();
void ClearUnmixList();
void RenderUnmixList();
void UpdateUnmixList();
// The combine (C1 BC 00) or un-mix (C1 BC 01) request; nothing while one waits or an error stands.
void SendJewelMixRequest();
