// The hero's master-level state: the master-level messages write it, the socket values, windows and
// the hunting log read it.
#pragma once
#include <cstdint>

extern uint16_t g_wMasterLevel;
extern int64_t g_i64MasterExperience;
extern int64_t g_i64MasterNextExperience;
extern uint16_t g_wMasterPoint;
extern uint16_t g_wMasterMaxLife;
extern uint16_t g_wMasterMaxMana;
extern uint16_t g_wMasterMaxSD;
extern uint16_t g_wMasterMaxAG;
