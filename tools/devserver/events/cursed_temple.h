// The dev server's Durizi Ridazi temples: each row of Data/Server/cursed_temples.txt a temple of the
// client's six, opened for entry at the start times of its timetable (or by the operator), then a match
// of two sides against the clock in its world, its event skills, and its result board.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

class PacketReader;

constexpr int DEV_TEMPLE_TICKET = 13 * 512 + 51;  // its level is the temple it opens
constexpr int DEV_TEMPLE_PASS = 13 * 512 + 61;    // opens any temple
constexpr int DEV_TEMPLE_FIRST_WORLD = 45;        // temple n stands in world 44 + n

// The BF 00 answer's codes, as the client words them.
enum DevTempleEntry : uint8_t {
    DEV_TEMPLE_ENTERED = 0,
    DEV_TEMPLE_NO_TICKET = 3,  // no ticket of the temple, or a temple not of the hero's level
    DEV_TEMPLE_FULL = 4,
    DEV_TEMPLE_NOT_OPEN = 7,
};

// The event skills the match knows.
constexpr uint16_t DEV_TEMPLE_SHIELD = 210, DEV_TEMPLE_BIND = 211, DEV_TEMPLE_RECALL = 212,
                   DEV_TEMPLE_PUSH = 213;

// Reads Data/Server/cursed_temples.txt of the run folder; rows out of range are logged and left out.
void InitDevCursedTemples(const std::string& dataDir);
void TickDevCursedTemples(uint32_t nowMs, std::time_t wallClock);
// The operator's "<name> start" or "<name> stop"; false for no temple of the name or another word.
bool RunDevCursedTempleCommand(const std::string& words);
bool IsDevCursedTempleWorld(int world);
// Whether the NPC type keeps the temples' entry; its talk answer is TalkToDevCursedTempleNpc.
bool IsDevCursedTempleNpc(int npc);
void TalkToDevCursedTempleNpc(int slot);
// Whether the NPC type is the temples' statue of the holy item; its talk (sent when the client's box has
// run) is TalkToDevCursedTempleStatue.
bool IsDevCursedTempleStatue(int npc);
void TalkToDevCursedTempleStatue(int slot);
// The player of the slot killed a monster in the world: its side scores.
void CountDevCursedTempleKill(int slot, int world);
// Whether the named temple is running its match (for the tests and the operator's log).
bool DevCursedTempleRunning(const std::string& name);

// The request handlers of the table (see requests.h): the entry [temple 1-6][wire slot of the ticket],
// an event skill [skill, high first][target key, high first][range], the result board closed.
bool OnCursedTempleEntry(int slot, PacketReader& fields);
bool OnCursedTempleSkill(int slot, PacketReader& fields);
bool OnCursedTempleBoardClosed(int slot, PacketReader& fields);
