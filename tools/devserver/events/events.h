// The dev server's timed events: the Vivar Urazid castles, Dovid Izured squares and Zivad Ivodov keeps of
// Data/Server/events.txt, each opened for entry at the start times of its timetable (or by the operator),
// then run against the clock and ended with its result.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

class PacketReader;

// How a round stands.
enum class DevEventState : uint8_t { Closed, Open, Running, Ended };

// The 0x9A answer's codes, as the client words them.
enum DevEventEntry : uint8_t {
    DEV_EVENT_ENTERED = 0,
    DEV_EVENT_NO_TICKET = 1,
    DEV_EVENT_NOT_OPEN = 2,
    DEV_EVENT_LEVEL_LOW = 3,
    DEV_EVENT_LEVEL_HIGH = 4,
    DEV_EVENT_FULL = 5,
    DEV_EVENT_ENTERED_ALREADY = 6,  // the castle's and the keep's: "at most so many times"
    DEV_EVENT_NO_WAY = 7,
    DEV_SQUARE_NO_WAY = 6,  // the square's own code for it
    DEV_KEEP_NO_WAY = 8,    // the keep's own code for it
};

constexpr int DEV_CASTLE_TICKET = 13 * 512 + 18;  // its level is the castle it opens
constexpr int DEV_CASTLE_PASS = 13 * 512 + 47;    // opens any castle
constexpr int DEV_SQUARE_INVITATION = 14 * 512 + 19;  // level 0 any square, else its square
constexpr int DEV_SQUARE_PASS = 13 * 512 + 46;        // opens any square
constexpr int DEV_KEEP_TICKET = 13 * 512 + 29;      // its level is the keep it opens
constexpr int DEV_SQUARE_SLOT_SHIFT = 12;  // the square's entry request names the wire slot 12 up

// Reads Data/Server/events.txt of the run folder; rows out of range are logged and left out.
void InitDevEvents(const std::string& dataDir);
// Opens the rounds whose start time the wall clock has reached, and moves each round on by the clock.
void TickDevEvents(uint32_t nowMs, std::time_t wallClock);
// The operator's "<name> start" (opens it for entry now) or "<name> stop" (ends it now); false for an
// event of no such name or another word.
bool RunDevEventCommand(const std::string& words);
// Whether the world is one of an event's: nobody is kept there between sessions.
bool IsDevEventWorld(int world);
// The state of the named event; Closed for no such event.
DevEventState DevEventStateOf(const std::string& name);
// Whether the NPC type keeps an event's entry; its talk answer is TalkToDevEventNpc.
bool IsDevEventNpc(int npc);
void TalkToDevEventNpc(int slot, int npc);
// The player of the slot killed a monster in the world: its round counts it.
void CountDevEventKill(int slot, int world);

// The request handler of the table (see requests.h): the castle entry, [castle 1-8][wire slot of the ticket].
bool OnCastleEntry(int slot, PacketReader& fields);
// The square entry (0x90), [stage 0-5][wire slot of the invitation + 12].
bool OnSquareEntry(int slot, PacketReader& fields);
// The entry item's question (0x91), [kind 1 square, 2 castle, 4 keep, 5 temple][level byte]: answered with
// how long until that event lets in.
bool OnEventEntryAsk(int slot, PacketReader& fields);
// The keep entry (AF 01), [keep's level][wire slot of the ticket].
bool OnKeepEntry(int slot, PacketReader& fields);
