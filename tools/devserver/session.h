// The dev server's session: the connect server's greeting, server list and address, and the game
// server's join answer, ping, login, log-out, character requests and the time and notice on entering.
#pragma once
#include <cstdint>
#include <string>

class CStreamPacketEngine;
class PacketReader;

// host: the address the connect server sends the client to; version: what the join answer reports.
void InitDevSession(const std::string& host, const uint8_t version[5]);
// A game server's address as the client connects to it: the host, 16 bytes zero-padded, and the port.
void AddDevGameServerAddress(CStreamPacketEngine& e, uint16_t port);
// C1 F4 05 to a new connect-server connection.
void SendDevHello(int connection);
// C1 F1 00 to a new game connection, with its server key.
void SendDevJoinAnswer(int connection, uint16_t key);

// The request handlers of the table (see requests.h).
bool OnServerList(int connection, PacketReader& fields);
bool OnServerAddress(int connection, PacketReader& fields);
bool OnPing(int connection, PacketReader& fields);
bool OnLogin(int connection, PacketReader& fields);
// Answers the logins whose passwords were compared since the last turn.
void AnswerFinishedDevLogins(uint32_t now);
bool OnLogOut(int connection, PacketReader& fields);
bool OnCharacterList(int connection, PacketReader& fields);
bool OnCreateCharacter(int connection, PacketReader& fields);
bool OnDeleteCharacter(int connection, PacketReader& fields);
bool OnMachineId(int connection, PacketReader& fields);
