// The ZozAvuz event as the server reports it: state, occupation, altars, boss, result, ranking and arrows.
#pragma once
#include <cstdint>

#include "world_modules/event_world_state.h"

constexpr int ZOZAVUZ_RANK_ROWS = 5;
constexpr int ZOZAVUZ_RANK_NAME = 10;

extern uint8_t g_byZozAvuzOccupation;  // 0, 1 or 2: picks the attribute and light variant of world 34
extern uint8_t g_byZozAvuzState;       // 0 to 5
extern int32_t g_iZozAvuzGauge;        // percent
extern int32_t g_iZozAvuzBossHp;       // percent
extern int32_t g_iZozAvuzBossInfo;
extern bool g_bZozAvuzBossBar;
extern float g_fZozAvuzBossBarDelay;
extern bool g_bZozAvuzBattleStart;  // raised when the battle begins, lowered by its one-shot effect
extern int32_t g_iZozAvuzReportFirst, g_iZozAvuzReportSecond;
extern uint32_t g_dwZozAvuzReportTick;
extern bool g_bZozAvuzReportReceived;
extern uint8_t g_byZozAvuzGrade;  // 0 to 4
extern int32_t g_iZozAvuzExperience;
extern int32_t g_iZozAvuzRankScore[ZOZAVUZ_RANK_ROWS];  // -1: an empty row
extern uint8_t g_byZozAvuzRankClass[ZOZAVUZ_RANK_ROWS];
extern char g_szZozAvuzRankName[ZOZAVUZ_RANK_ROWS][ZOZAVUZ_RANK_NAME + 1];
extern int8_t g_chZozAvuzBanner;  // -1 off, 1 entering and holding, 0 leaving
extern int32_t g_iZozAvuzBannerTick;
extern int32_t g_iZozAvuzBannerImage;  // 10 failure, 11 success; also picks the result sound
extern int32_t g_iZozAvuzBannerSlide;
extern uint8_t g_byZozAvuzResult;  // 1 success, 0xFF failure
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
