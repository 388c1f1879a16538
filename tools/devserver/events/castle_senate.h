// The dev server's castle senate NPC: the talk answer that opens the castle window, and the castle's
// gate and statue records, rates and treasury it reports.
#pragma once

class PacketReader;

constexpr int DEV_CASTLE_SENATE = 239;  // the NPC type that keeps the castle's records

// The talk answer (function 12) for the player of the slot.
void TalkToDevCastleSenate(int slot);
// The request handlers of the table (see requests.h).
bool OnCastleNpcList(int slot, PacketReader& fields);
bool OnCastleSenateInfo(int slot, PacketReader& fields);
