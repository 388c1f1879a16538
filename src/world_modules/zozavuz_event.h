// The ZozAvuz event as the server reports it: state, occupation, altars, boss, result, ranking and arrows.
#pragma once
#include <cstdint>

#include "world_behaviours/zozavuz_event_state.h"
#include "world_modules/event_world_state.h"

extern uint8_t g_byZozAvuzOccupation;  // 0, 1 or 2: picks the attribute and light variant of world 34
extern bool g_bZozAvuzBattleStart;  // raised when the battle begins, lowered by its one-shot effect
extern int32_t g_iZozAvuzReportFirst, g_iZozAvuzReportSecond;
extern uint32_t g_dwZozAvuzReportTick;
extern bool g_bZozAvuzReportReceived;
extern bool g_bZozAvuzRankTable;
extern int32_t g_iZozAvuzInfoPage;  // -1 until the battle text first turns a page

namespace ZozAvuz34 {
int GetOccupationState();
int GetEventState();
// A message with both values unchanged does nothing; a new occupation reloads world 34's variant.
void SetState(int occupation, int state);
// Banner off and ranking table down; a log-out keeps them, the two menu choices that leave run this.
void HideResult();
void ClearState();
void SetAltarStates(int32_t gauge, const uint8_t altars[ZOZAVUZ_ALTARS]);
// Altar numbers 1 to 5; taken only in the battle in world 34.
void SetAltarState(int number, uint8_t state);
void SetBossHP(int32_t percent, uint8_t info);
void SetBossHpPercent(int32_t percent);
void SetTimeReport(uint8_t first, uint8_t second);
void SetPersonalResult(uint8_t grade, int32_t experience);
// Rows 0 to 4; the name is the 10 bytes given.
void SetRankEntry(int row, uint8_t characterClass, int32_t score, const char* name);
void SpawnArrowStrike(uint8_t direction, uint8_t ignored, uint8_t tileX, uint8_t tileY);
bool IsBattleState();
// The event window's battle text, drawn in state 3; a page every 10 seconds.
void RenderBattleInfo();
}  // namespace ZozAvuz34
