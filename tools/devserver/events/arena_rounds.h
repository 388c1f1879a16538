// The dev server's arena events (the Doppelganger road, the fortress, the Zedivez tower): each a row of
// Data/Server/arenas.txt, opened for entry at its timetable's start times or by the operator, run
// against the clock by the event's own rules, ended with its result and its entrants sent home.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "devserver/events/events.h"
#include "net/packet_builder.h"

struct DevArenaMember {
    int slot;
    uint16_t key;
    int kills = 0;
};

struct DevArenaRound {
    // The row.
    std::string name;
    int schedule = 0, world = 0, lowestLevel = 0, highestLevel = 0, npc = -1, arrivalGate = 0, returnGate = 0;
    int players = 0;
    uint32_t openMs = 0, runMs = 0, resultMs = 0;
    int goal = 0;  // what the event's rules count towards (kills, escapes)
    uint32_t rewardZen = 0;
    // The round.
    DevEventState state = DevEventState::Closed;
    uint32_t since = 0;  // when the state began
    long openedMinute = -1;
    std::vector<DevArenaMember> members;
};

// What an event does at the turns of its round; null hooks do nothing.
struct DevArenaRules {
    void (*talk)(DevArenaRound&, int slot);   // its NPC's answer
    void (*start)(DevArenaRound&);            // the round begins, with someone in it
    void (*run)(DevArenaRound&);              // each tick while it runs, time left
    void (*finish)(DevArenaRound&, bool timeUp);  // time is up, or the operator stops it: EndDevArena
    void (*kill)(DevArenaRound&, DevArenaMember&);  // an entrant killed a monster in its world
    void (*left)(DevArenaRound&, int slot);   // an entrant left the round
};

// The event of the name takes its row of the run folder's arenas.txt; null (the event does not run)
// for no such row. Registering again replaces the event and its round.
DevArenaRound* RegisterDevArena(const std::string& dataDir, const std::string& name, const DevArenaRules& rules);
// Moves each round on by the clock (as TickDevEvents).
void TickDevArenas(uint32_t nowMs, std::time_t wallClock);
uint32_t DevArenaNow();
// The operator's "<name> start|stop"; false for no such arena or another word.
bool RunDevArenaCommand(const std::string& words);
bool IsDevArenaWorld(int world);
bool IsDevArenaNpc(int npc);
void TalkToDevArenaNpc(int slot, int npc);
void CountDevArenaKill(int slot, int world);

// Minutes until the round's timetable next opens it, from the wall clock; -1 for none.
int DevArenaMinutesToOpen(const DevArenaRound& round, std::time_t wallClock);
std::time_t DevArenaWallClock();
uint32_t DevArenaSecondsLeft(const DevArenaRound& round);
// Why the slot may not enter now: null when it may.
const char* DevArenaRefusal(const DevArenaRound& round, int slot);
// The slot enters: onto the arrival gate's area, one of the round. False when it cannot stand there.
bool AddToDevArena(DevArenaRound& round, int slot);
DevArenaMember* DevArenaMemberOf(DevArenaRound& round, int slot);
void SendToDevArena(const DevArenaRound& round, CStreamPacketEngine& frame);
// A C1 frame of the opcode with its sub-code, the fields to follow.
CStreamPacketEngine DevArenaFrame(uint8_t opcode, uint8_t sub);
// The round's result shows from now on; after its seconds everyone is sent home.
void EndDevArena(DevArenaRound& round, const char* outcome);
// The member is paid the round's reward, stored before the caller tells it; the zen paid (0 for none).
uint32_t PayDevArenaMember(const DevArenaRound& round, const DevArenaMember& member);
