// The ZozAvuz event's figures and its end banner's steps.
#include "world_behaviours/zozavuz_event_state.h"

// Defines the event's shared figures with their values before any message: boss panel and banner
// off, rank rows empty.
uint8_t g_byZozAvuzAltar[ZOZAVUZ_ALTARS] = {2, 2, 2, 2, 2};
uint8_t g_byZozAvuzState = 0;
int32_t g_iZozAvuzGauge = 0;
int32_t g_iZozAvuzBossHp = 100;
int32_t g_iZozAvuzBossInfo = 0;
bool g_bZozAvuzBossBar = false;
float g_fZozAvuzBossBarDelay = 0.0f;
uint8_t g_byZozAvuzGrade = 0;
int32_t g_iZozAvuzExperience = 0;
int32_t g_iZozAvuzRankScore[ZOZAVUZ_RANK_ROWS] = {-1, -1, -1, -1, -1};
uint8_t g_byZozAvuzRankClass[ZOZAVUZ_RANK_ROWS] = {};
// The extra byte in each row leaves room for the closing null after a name of ten bytes.
char g_szZozAvuzRankName[ZOZAVUZ_RANK_ROWS][ZOZAVUZ_RANK_NAME + 1] = {};
int8_t g_chZozAvuzBanner = -1;
int32_t g_iZozAvuzBannerTick = 1;
int32_t g_iZozAvuzBannerImage = 10;
int32_t g_iZozAvuzBannerSlide = 390;
uint8_t g_byZozAvuzResult = 0xFF;
