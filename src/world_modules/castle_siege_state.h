// The castle-siege world's battle state: the siege flag and what it reloads, the world's load, the side
// marks, the castle gates' blocking tiles, the siege-point sparkle and the battle area.
#pragma once

struct CHARACTER;
struct OBJECT;

// Set while the castle-siege battle runs; only the siege window message changes it.
extern bool g_bCastleSiegeInProgress;
bool IsCastleSiegeInProgress();

// Stores the flag in every world; in the siege world it reloads the battle's or the peace's attribute
// file and light map, and the music is chosen again at the next ambient step.
void SetCastleSiegeState(bool on);

// In the castle-siege world: a side value (14 to 17) gives the character its side's mark kind
// (12, 6, 7, 8); any other value takes a side mark away. The decoration is deleted only when the mark
// changes between side 14 and the other three. False outside that world and for a mark taken away.
bool SetSiegeCampMark(CHARACTER* character, int value);

// The six castle gates' tiles; each gate blocks the four tiles from (x - 1, y + 1) along its row.
constexpr int CASTLE_GATE_COUNT = 6;
extern const int g_CastleGateTiles[CASTLE_GATE_COUNT][2];

// Sets (blocked) or clears the no-move flag over the four tiles of the gate at (x, y); with all, over
// those of every gate whose tile below carries the flag already.
void UpdateCastleGateAttribute(int x, int y, int blocked, int all);

namespace CastleSiegeWorld {
// Entering world 30: the guards' alert and the music clock reset, the gate states asked for, and the
// five gatekeeper statues placed.
void LoadWorld();
// The characters of the union take side 14 and its mark; the others keep or take a side of 15 to 17.
void UpdateGuildMarks(const char* unionName);
// The character's guild is named and it leads it, or its union is one of its own.
bool HasSiegeGuild(const CHARACTER* character);
// A side buff (14 to 17) left the character: with no side buff left its side mark goes.
void OnSiegeBuffEnded(CHARACTER* character, int buff);
// A drawn player standing on a siege point (side 14) or by its guild's marker sparkles every 10 ticks.
void DrawCharacterZoneEffect(CHARACTER* character, OBJECT* object);
// After the characters are drawn: the marker forgotten, and the gates freed when none was seen.
void EndCharacterPass();
// The per-tick position step of the siege creatures: the crown kept above the ground and pickable only
// under its shield, the gate seen, the marker's place, the guard stones shown only in a battle, the
// guards' watch.
void UpdateMonsterPosition(CHARACTER* character, OBJECT* object);
bool IsInBattleArea(const float position[3]);
// The range bounds the distance in x and in y, bound included.
bool IsWithinRange2D(float x, float y, const float position[3], float range);
// The music clock: 0 makes the next ambient step restart the music.
float& MusicRestartTime();
// The guards' shared alert (0 or 2).
int GuardAlertState();
void SetGuardAlertState(int state);
// The crown carried its shield (buff 20) at its last position step.
bool IsCrownShielded();
}  // namespace CastleSiegeWorld
