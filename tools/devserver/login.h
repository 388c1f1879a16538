// The dev server's logins, its game servers on offer and the login answer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/store/store.h"

class CStreamPacketEngine;
class PacketReader;

// One game server of the list: its code (group = code / 20), load, and the port it listens on (0 for
// one that is offered but takes no one in, such as a full server).
struct DevGameServer {
    uint16_t code;
    uint8_t load;
    uint16_t port;
};

// Login results as the client reads them.
enum DevLoginResult : uint8_t {
    DEV_LOGIN_WRONG_PASSWORD = 0,
    DEV_LOGIN_ACCEPTED = 1,
    DEV_LOGIN_UNKNOWN_ACCOUNT = 2,
    DEV_LOGIN_ALREADY_CONNECTED = 3,
    DEV_LOGIN_VERSION_MISMATCH = 6,
};

// No one logged in, no login seen: a fresh start. The accounts themselves are the store's.
void ResetDevLogins();
// The version bytes and the two serials that a client of the sample data sends.
void SetDevExpectedClient(const uint8_t version[5], const uint8_t serial1[16], const uint8_t serial2[16]);
// The servers on offer, their ports counted from the first game port within 55901-55950.
void SetupDevGameServers(uint16_t firstPort);
const std::vector<DevGameServer>& GetDevGameServers();
const DevGameServer* FindDevGameServer(uint16_t code);
// The body of the C2 F4 06 list after its sub-code: the count high byte first, then 4-byte entries.
void AddDevServerList(CStreamPacketEngine& engine);
// Checks the fields of a C1 F1 01 of a game connection (after its sub-code) and answers its result;
// a request shorter than its fields is refused as a version mismatch. A login whose fields repeat one
// already accepted (a replay) is refused unanswered: DEV_LOGIN_UNANSWERED. Never logs the password.
constexpr int DEV_LOGIN_UNANSWERED = -1;
int CheckDevLogin(int connection, PacketReader& fields);
// The same check with the password compared off the poll thread, after the back-off of the account's and
// the address's failed logins: false with *result when the answer is known at once, else true and the
// answer comes from TakeFinishedDevLogins. The connection's further requests wait for it.
bool BeginDevLogin(int connection, PacketReader& fields, uint32_t now, int* result);
bool DevLoginPending(int connection);
// The logins compared since the last call, each with its connection and its answer's result (none for
// DEV_LOGIN_UNANSWERED); hands the attempts whose back-off ended to the comparing thread.
std::vector<std::pair<int, int>> TakeFinishedDevLogins(uint32_t now);
// A secret (not a login's) compared on the same thread as the logins' passwords, off the poll thread:
// `done` runs with whether it matched in a later TakeFinishedDevLogins, unless the connection closed first.
void CompareDevSecretAside(int connection, const std::string& secret, const DevStoredSecret& stored,
                           std::function<void(bool)> done);
// Whether the connection has a secret being compared aside.
bool DevSecretAsidePending(int connection);
// How long the poll may wait before a login needs it, at most `most` ms.
int DevLoginWaitMs(uint32_t now, int most);
// Ends the comparing thread and drops every login being checked.
void StopDevLogins();
// C1 F1 01 with the result.
void BuildDevLoginAnswer(CStreamPacketEngine& engine, uint8_t result);
// The account logged in on the connection; empty when none.
std::string DevConnectionAccount(int connection);
// The connection is the account's from now on, as an accepted login makes it: a hero moved from another
// game server, whose ticket stands for the password.
void AcceptDevMovedLogin(int connection, const std::string& account);
// The connection's account is free again.
void OnDevConnectionClosed(int connection);
// The notice in the middle of the screen of every connection logged in but in no world (the character
// scene); the number reached.
int SendDevNoticeToLobby(const std::string& text);
// The same notice on every game connection that has not logged in (the login scene); the number reached.
int SendDevNoticeToLogin(const std::string& text);
