// The dev server's castle siege of world 30: guilds registered at its guard, who takes their marks in
// the marks' days the operator opens, the battle opened by its timetable or the operator, its gates, crown switches, crown seal and catapults, and its end with the
// castle's owner told to everyone in the world.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

class PacketReader;

constexpr int DEV_SIEGE_WORLD = 30;
constexpr int DEV_SIEGE_SCHEDULE = 12;  // its rows in event_times.txt
// The castle's NPC types: the guard keeps the registration, the others stand in the siege world.
constexpr int DEV_SIEGE_GUARD = 224;
constexpr int DEV_SIEGE_GATEMAN = 220;
constexpr int DEV_SIEGE_GATE_SWITCH = 219;
constexpr int DEV_SIEGE_GATE = 277;
constexpr int DEV_SIEGE_CROWN = 216;
constexpr int DEV_SIEGE_CROWN_SWITCH_A = 217, DEV_SIEGE_CROWN_SWITCH_B = 218;
constexpr int DEV_SIEGE_CATAPULT = 221;
constexpr int DEV_SIEGE_LOWEST_LEVEL = 200;  // the level a guild master registers from
constexpr uint32_t DEV_SIEGE_RUN_MS = 20 * 60 * 1000;
constexpr uint32_t DEV_SIEGE_SEAL_MS = 12000;  // the crown's seal is registered after this long
constexpr int DEV_SIEGE_REACH = 2;              // tiles from a device that its user may stand
constexpr uint16_t DEV_SIEGE_RETURN_GATE = 4;   // where everyone in the world goes when the battle ends

// No guild registered, no owner, no battle: as the server starts.
void ResetDevSiege();
// Starts the battle at a start time of its timetable; moves it on by the clock (the seal, the holds of
// the crown switches, the players coming into the world, the time running out).
void TickDevSiege(uint32_t nowMs, std::time_t wallClock);
// The operator's "siege start", "siege stop", or "siege marks" and "siege guilds" (the guard's days
// between battles); false for other words.
bool RunDevSiegeCommand(const std::string& words);
bool DevSiegeRunning();
// Whether the player of the slot is the master of the guild that holds the castle.
bool IsDevCastleMaster(int slot);
// The operator's "castle GUILD": the guild holds the castle as if it had won the last battle; false for
// no guild of that name or while the battle runs.
bool HandDevCastleTo(const std::string& guildName);
// Whether the NPC type is one of the castle's; its talk answer is TalkToDevSiegeNpc.
bool IsDevSiegeNpc(int npc);
void TalkToDevSiegeNpc(int slot, int npc, uint16_t key);

// The request handlers of the table (see requests.h).
bool OnSiegeStateRequest(int slot, PacketReader& fields);   // B2 00
bool OnSiegeRegister(int slot, PacketReader& fields);       // B2 01
bool OnSiegeGiveUp(int slot, PacketReader& fields);         // B2 02
bool OnSiegeGuildInfo(int slot, PacketReader& fields);      // B2 03
bool OnSiegeMark(int slot, PacketReader& fields);           // B2 04
bool OnSiegeGateFee(int slot, PacketReader& fields);        // B2 09
bool OnSiegeGateSwitch(int slot, PacketReader& fields);     // B2 12
bool OnSiegeCommand(int slot, PacketReader& fields);        // B2 1D
bool OnSiegeGateOpen(int slot, PacketReader& fields);       // B2 1F
bool OnSiegeDeclaredGuilds(int slot, PacketReader& fields); // B4
bool OnSiegeGuilds(int slot, PacketReader& fields);         // B5
bool OnSiegeCatapultFire(int slot, PacketReader& fields);   // B7 01
bool OnSiegeCatapultLanded(int slot, PacketReader& fields); // B7 04
bool OnSiegeOwnerMark(int slot, PacketReader& fields);      // B9 02
bool OnSiegeGateEnter(int slot, PacketReader& fields);      // B9 05
