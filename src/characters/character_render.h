// Drawing one character for the frame: shadow, body or worn parts, guild mark, cape, the weapons in
// its hands, the light it is drawn in, and its pet.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The team capes of a guild war or guild match; the guild messages keep it (names of 8 characters).
struct TeamCapeState {
    bool GuildWar;        // a war of the kind that shows team capes
    uint8_t WarSide;      // non-zero: the hero's guild wears blue
    char EnemyGuild[9];
    bool GuildMatch;
    char MatchGuilds[2][9];  // red, blue
};
extern TeamCapeState g_TeamCapes;

// Highlight: the character is the one under the cursor; passed on as the outline argument.
void RenderCharacter(CHARACTER* character, OBJECT* object, bool highlight);
