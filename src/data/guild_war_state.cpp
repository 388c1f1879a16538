// The guild-war and battle-soccer state, and the guild mark slot of a guild name.
#include "data/guild_war_state.h"

#include <cstring>

#include "data/guild_mark_cache.h"

uint8_t g_bGuildWarActive = 0;
char g_GuildWarEnemyName[9] = {};
uint8_t g_byGuildWarSide = 0;
uint8_t g_bGuildWarSoccer = 0;
int32_t g_iGuildWarScore[2] = {};
uint8_t g_bBattleSoccerActive = 0;
char g_BattleSoccerGuildNames[2][9] = {};

int FindGuildMarkByName(const char* name) {
    // An empty name is nobody's guild: every slot never filled has one.
    if (!name || !name[0]) return -1;
    for (int i = 0; i < MAX_GUILD_MARKS - 1; ++i)
        if (std::strncmp(g_GuildMarks[i].guildName, name, sizeof(g_GuildMarks[i].guildName)) == 0) return i;
    return -1;
}
