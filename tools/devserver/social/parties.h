// The dev server's parties: invitations and their answers, the members' list and life levels sent to
// every member, leaving and putting out, and who hears a party line.
#pragma once
#include <cstdint>
#include <vector>

class PacketReader;

// At most this many players in one party.
constexpr int DEV_PARTY_SIZE = 5;
// The dark lord's skill that only a hero in a party may use.
constexpr uint16_t DEV_PARTY_SKILL = 63;
// The members' places and life levels go out again at most this often when they change.
constexpr uint32_t DEV_PARTY_REFRESH_MS = 700;

// No party and no invitation left, as after the world is reset.
void ResetDevParties();
// The player of the slot leaves its party and forgets its invitation, as when it leaves the world.
void LeaveDevParty(int slot);
// The slots of the members of the slot's party, the leader first; empty when it is in none.
std::vector<int> DevPartyMembers(int slot);
// The C1 0x41 result of a party request to the player of the slot.
void SendDevPartyResult(int slot, uint8_t result);
// The player of the slot joins the party the leader leads, or makes one with it: DEV_PARTY_JOINED and
// every member gets the list, or the 0x41 result that refuses it (1 in another party, 3 the leader
// leads none, 2 full).
constexpr int DEV_PARTY_JOINED = -1;
int JoinDevParty(int leader, int slot);
// The operator buffs of the slot's hero changed: the other members of its party are told the buffs it
// has now, each with its seconds left (C1 0x2E [name 11][count]{[buff][seconds 32]}); no party, nothing.
struct DevPartyBuff {
    int buff;
    int seconds;
};
void TellDevPartyBuffs(int slot, const std::vector<DevPartyBuff>& buffs);
// The hero of the slot picked up the item (type, level 0 to 15): the other members of its party are told
// (C1 0x47 [key, high byte first][0 0 0][type 32][level]); no party, nothing.
void TellDevPartyPickUp(int slot, int type, int level);
// Sends each party whose members moved or whose life changed its new list or levels.
void TickDevParties(uint32_t nowMs);

// The request handlers of the table (see requests.h).
bool OnPartyInvite(int slot, PacketReader& fields);
bool OnPartyAnswer(int slot, PacketReader& fields);
bool OnPartyListRequest(int slot, PacketReader& fields);
bool OnPartyLeave(int slot, PacketReader& fields);
