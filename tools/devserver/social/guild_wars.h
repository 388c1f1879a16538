// The dev server's guild wars and ball matches: a guild master declares one on another guild with a chat
// command, that guild's master accepts or refuses; while it runs each blow of a member at a member of the
// other guild scores for its guild, the first to the winning score wins, and a master who leaves the world
// loses it for his guild. A war lives only while it runs; the winner's guild score is kept. Every player in
// the world follows a ball match on its board: at its start, at each goal and at its end.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_GUILD_WAR_WINNING_SCORE = 5;  // blows at the other guild's members that win a war

// The command words the client's own texts give (as a player of its language types them) besides the
// two it knows in every language, read from the run folder's Data/Local/Text.bmd.
void InitDevGuildWars(const std::string& dataDir);
// No war and no declaration, as after the world is reset.
void ResetDevGuildWars();
// "/GuildWar <guild>" or "/BattleSoccer <guild>" (or the client's own words for them) said by the player
// of the slot: true when the line was such a declaration, answered here.
bool RunDevGuildWarCommand(int slot, const char* line);
// A member of a guild at war enters the world: it learns the war and its score.
void TellDevGuildWar(int slot);
// The player of the slot leaves the world: a war its guild fights while it is the master ends lost, and a
// declaration it made or was asked is forgotten.
void EndDevGuildWarsOf(int slot);
// The guild is disbanded: its war is called off.
void CallOffDevGuildWar(int64_t guild);
// The player of the slot lands a blow on the character of the key: true when that is a member of the
// guild its own guild is at war with, whose blow is scored (the last one ends the war).
bool DevGuildWarBlow(int slot, uint16_t key);

// The request handler of the table (see requests.h): the asked master's answer to a declaration.
bool OnGuildWarAnswer(int slot, PacketReader& fields);
