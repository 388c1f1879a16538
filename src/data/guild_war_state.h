// The guild-war and battle-soccer state the handlers keep and the score board draws.
#pragma once
#include <cstdint>

extern uint8_t g_bGuildWarActive;
extern char g_GuildWarEnemyName[9];
extern uint8_t g_byGuildWarSide;               // the side byte of the war's start
extern uint8_t g_bGuildWarSoccer;              // the running war is a battle-soccer match: its sides wear capes
extern int32_t g_iGuildWarScore[2];            // the two sides' scores of a guild war or battle-soccer match
extern uint8_t g_bBattleSoccerActive;          // F3 23: a battle-soccer match runs
extern char g_BattleSoccerGuildNames[2][9];    // F3 23: the two guilds of the match

// The first of the guild mark cache's slots 0 to 1998 whose guild name equals the name; -1 when none
// (slot 1999 is the guild windows' scratch slot).
int FindGuildMarkByName(const char* name);
