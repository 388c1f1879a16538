// The dev server's chat rooms: the room answer on the game side, and the chat server that keeps each
// room's members and passes their lines round.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

// Where the rooms' chat server is, as the room answers tell the client.
void InitDevChatRooms(const std::string& host);
// A chat connection went: its member leaves its room.
void OnDevChatConnectionClosed(int connection);

// The operator's notice to every member of every room (0x0D [0 0][text 99]); the members it reached.
int SendDevRoomNotice(const std::string& text);
// The request handlers of the table (see requests.h).
bool OnOpenChatRoom(int slot, PacketReader& fields);
bool OnInviteToChatRoom(int slot, PacketReader& fields);
bool OnChatEnter(int connection, PacketReader& fields);
bool OnChatLeave(int connection, PacketReader& fields);
bool OnChatLine(int connection, PacketReader& fields);
bool OnChatKeepAlive(int connection, PacketReader& fields);
