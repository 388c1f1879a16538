// The dev server's party search: the parties registered as looking for members, their list, and a
// join through it.
#pragma once
#include <cstddef>

class PacketReader;

// At most this many registrations go out in one list.
constexpr size_t DEV_PARTY_SEARCH_LISTED = 50;

// No registration left, as after the world is reset.
void ResetDevPartySearch();
// The player of the slot left the world: its registration is gone.
void ForgetDevPartySearch(int slot);

// The request handlers of the table (see requests.h).
bool OnPartySearchList(int slot, PacketReader& fields);
bool OnPartySearchRegister(int slot, PacketReader& fields);
bool OnPartySearchJoin(int slot, PacketReader& fields);
