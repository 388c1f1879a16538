// The hero's master-level state.
#include "data/master_level.h"

// Holds the single definition of each global, initially zero.
uint16_t g_wMasterLevel = 0;
int64_t g_i64MasterExperience = 0;
int64_t g_i64MasterNextExperience = 0;
uint16_t g_wMasterPoint = 0;
// Values above 65535 would wrap on assignment.
uint16_t g_wMasterMaxLife = 0;
uint16_t g_wMasterMaxMana = 0;
uint16_t g_wMasterMaxSD = 0;
uint16_t g_wMasterMaxAG = 0;
