// The ZozAvuz event's figures as the server reports them and its end banner's steps: the world module
// writes them from its messages, the event window draws them and steps the banner.
#pragma once
#include <cstdint>

constexpr int ZOZAVUZ_ALTARS = 5;
constexpr int ZOZAVUZ_RANK_ROWS = 5;
constexpr int ZOZAVUZ_RANK_NAME = 10;

// One byte per altar, set by the ZozAvuz messages: high 4 bits 1 = contracted, low 4 bits the count of
// contracts left. Two each at start; a log-out keeps them.
extern uint8_t g_byZozAvuzAltar[ZOZAVUZ_ALTARS];
extern uint8_t g_byZozAvuzState;       // 0 to 5
extern int32_t g_iZozAvuzGauge;        // percent: the statue's health
extern int32_t g_iZozAvuzBossHp;       // percent
extern int32_t g_iZozAvuzBossInfo;     // the monster count
extern bool g_bZozAvuzBossBar;
extern float g_fZozAvuzBossBarDelay;   // the boss panel's frames before it shows
extern uint8_t g_byZozAvuzGrade;       // 0 to 4
extern int32_t g_iZozAvuzExperience;   // the hero's points
extern int32_t g_iZozAvuzRankScore[ZOZAVUZ_RANK_ROWS];  // -1: an empty row
extern uint8_t g_byZozAvuzRankClass[ZOZAVUZ_RANK_ROWS];
extern char g_szZozAvuzRankName[ZOZAVUZ_RANK_ROWS][ZOZAVUZ_RANK_NAME + 1];
extern int8_t g_chZozAvuzBanner;       // -1 off, 1 entering and holding, 0 leaving
extern int32_t g_iZozAvuzBannerTick;
extern int32_t g_iZozAvuzBannerImage;  // 10 failure, 11 success; also picks the result sound
extern int32_t g_iZozAvuzBannerSlide;
extern uint8_t g_byZozAvuzResult;      // 1 success, 0xFF failure
