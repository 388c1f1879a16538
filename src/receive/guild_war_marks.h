// The guild-war state of the hero's guild and the war marks of the characters it gives.
#pragma once
#include <cstdint>

#include "data/guild_war_state.h"

struct CHARACTER;

// The enemy guild's slot in the guild mark cache; -1 until its name has been looked up.
extern int g_iGuildWarEnemyIndex;

// Mark 1 for the hero's own guild, 2 for the enemy guild during a war, else 0; live records only.
void UpdateCharacterGuildWarMark(CHARACTER* character);
// No war: the enemy forgotten and every character's mark recomputed.
void ClearGuildWarState();
