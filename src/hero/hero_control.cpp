// What hero control keeps for the other subsystems (least form).
#include "hero/hero_control.h"

int32_t g_SelectedItem = -1;
int32_t g_SelectedNpc = -1;
int32_t g_SelectedCharacter = -1;
int32_t g_SelectedOperate = -1;
int32_t g_SelectedTarget = -1;
int32_t g_FollowTarget = -1;
int32_t g_PickupRequest = -1;
int32_t g_PotionUseDelay = 0;
