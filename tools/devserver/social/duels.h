// The dev server's duels between two players: the invitation, its answer, the score and the end; and
// the spectators of a running duel.
#pragma once
#include <cstdint>

class PacketReader;

// Blows that win a duel.
constexpr int DEV_DUEL_WINNING_SCORE = 3;
// The seconds a duel lasts before the time ends it; its duellists are told the seconds left each second.
constexpr int DEV_DUEL_SECONDS = 300;

// The world is reset: no duel, no invitation.
void ResetDevDuels();
// The player of the slot leaves the world or dies (why, for the log): its duel ends, its invitations lapse.
void EndDevDuelOf(int slot, const char* why);
// The player of the slot lands a blow on the character of the key: true when that is its duel
// opponent, whose blow is scored (the last one ends the duel with its result); false for anyone else.
bool DevDuelBlow(int slot, uint16_t key);

// Each running duel's duellists are told the seconds left when a whole one has passed; a duel whose
// time is up ends with its score.
void TickDevDuels(uint32_t nowMs);

// The slots of each running duel, once each, at most `most` of them; the number written.
int RunningDevDuels(int (*pairs)[2], int most);

// Whether the slot, in no duel and watching none, may watch the duel of the duellist slot `a`.
bool MayWatchDevDuel(int slot, int a);
// Then it watches it: it gets the spectator buff, the list of spectators, the score and the bars, and
// the rest of the duel is told it came.
void WatchDevDuel(int slot, int a);

// The request handlers of the table (see requests.h).
bool OnDuelRequest(int slot, PacketReader& fields);
bool OnDuelAnswer(int slot, PacketReader& fields);
bool OnDuelEnd(int slot, PacketReader& fields);
bool OnDuelWatchEnd(int slot, PacketReader& fields);
