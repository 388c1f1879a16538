// The guild-war state of the hero's guild and the war marks of the characters it gives.
#include "receive/guild_war_marks.h"

#include <cstring>

#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "ui/windows/upcalls.h"

// Derives each character's war mark by comparing its guild slot with the hero's and the enemy's.
// The enemy slot is looked up by name on demand, and clearing the war resets all inputs before
// recomputing the marks.
int g_iGuildWarEnemyIndex = -1;

void UpdateCharacterGuildWarMark(CHARACTER* c) {
    if (!c || !c->Object.Live) return;
    c->GuildWarState = 0;
    if (g_pHero && g_pHero->GuildIndex != -1 && g_pHero->GuildIndex == c->GuildIndex) c->GuildWarState = 1;
    if (!g_bGuildWarActive) return;
    // The enemy's mark may reach the cache after the war began, so a failed search is repeated on
    // later calls.
    if (g_iGuildWarEnemyIndex == -1 && g_GuildWarEnemyName[0]) g_iGuildWarEnemyIndex = FindGuildMarkByName(g_GuildWarEnemyName);
    if (g_iGuildWarEnemyIndex >= 0 && g_iGuildWarEnemyIndex == c->GuildIndex) c->GuildWarState = 2;
}

void ClearGuildWarState() {
    g_bGuildWarActive = 0;
    g_bGuildWarSoccer = 0;
    g_byGuildWarSide = 0;
    g_iGuildWarEnemyIndex = -1;
    std::memset(g_GuildWarEnemyName, 0, sizeof(g_GuildWarEnemyName));
    for (int i = 0; i < MAX_CHARACTERS; ++i) UpdateCharacterGuildWarMark(&g_Characters[i]);
}

const char* GetGuildWarEnemyName() { return g_GuildWarEnemyName; }
