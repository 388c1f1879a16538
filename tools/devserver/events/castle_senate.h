// The dev server's castle senate NPC: the talk answer that opens the castle window, and the castle's
// gate and statue records, rates and treasury it keeps: gates and statues bought back, repaired and
// strengthened from the treasury, the rates set, and zen taken out of the treasury.
#pragma once

#include <cstdint>

class PacketReader;

constexpr int DEV_CASTLE_SENATE = 239;  // the NPC type that keeps the castle's records
constexpr int DEV_CASTLE_GATE_KIND = 277, DEV_CASTLE_STATUE_KIND = 283;
constexpr int64_t DEV_CASTLE_TREASURY = 12345678;  // what the treasury holds as the server starts
constexpr int DEV_CASTLE_TOP_RATE = 3;
// What a step of strengthening takes from the treasury, as the castle window names it.
constexpr int64_t DEV_CASTLE_LIFE_STEP = 1000000, DEV_CASTLE_DEFENCE_STEP = 3000000, DEV_CASTLE_RECOVERY_STEP = 5000000;

// The records as the server starts: one gate damaged, one destroyed, the rest whole; no rates.
void ResetDevCastleSenate();
// The talk answer (function 12) for the player of the slot.
void TalkToDevCastleSenate(int slot);
// A rate (kind 1 or 2, 0 to 3) set at the senate by the castle's master: answered B2 09 and told to
// everyone in the game; one who is not the master is answered 2.
void SetDevCastleRate(int slot, uint8_t kind, int32_t rate);
// The request handlers of the table (see requests.h).
bool OnCastleNpcList(int slot, PacketReader& fields);
bool OnCastleSenateInfo(int slot, PacketReader& fields);
bool OnCastleNpcBuy(int slot, PacketReader& fields);      // B2 05
bool OnCastleNpcRepair(int slot, PacketReader& fields);   // B2 06
bool OnCastleNpcUpgrade(int slot, PacketReader& fields);  // B2 07
bool OnCastleWithdraw(int slot, PacketReader& fields);    // B2 10
