// The dev server's friends and letters: the friend list at entry and on request, adding and removing a
// friend, friends told when a player comes and goes, and letters sent, listed, read and deleted; what a
// player sends to an absent friend waits in the store.
#pragma once
#include <cstdint>

class PacketReader;

constexpr uint8_t DEV_FRIEND_AWAY = 255;  // a friend's state when it is in no world

// The player of the slot entered the world: its list and letters go to it, and those who hold it as a
// friend learn it is here.
void OnDevFriendEntered(int slot);
// The player of the slot leaves the world: those who hold it as a friend learn it is away.
void OnDevFriendLeaving(int slot);

// The request handlers of the table (see requests.h).
bool OnFriendList(int slot, PacketReader& fields);
bool OnAddFriend(int slot, PacketReader& fields);
bool OnFriendRequestAnswer(int slot, PacketReader& fields);
bool OnRemoveFriend(int slot, PacketReader& fields);
bool OnSendLetter(int slot, PacketReader& fields);
bool OnReadLetter(int slot, PacketReader& fields);
bool OnDeleteLetter(int slot, PacketReader& fields);
