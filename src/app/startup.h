// The life of the client: start-up, the message loop and shutdown.
#pragma once
#include <cstdint>
#include <cstdio>

class CLanguageHelper;

extern CLanguageHelper* g_pLanguageHelper;
extern FILE* g_hOwnExecutable;   // the client's own executable, open for the whole run

constexpr const char* CLIENT_INFO_FILE = "Data\\Local\\Main.bmd";
constexpr int GATE_TABLE_SIZE = 512;

// Runs the client with its command line (arguments joined by blanks); returns the exit code:
// non-zero on every start-up failure, else the quit message's code.
int WinMain(const char* commandLine, int showCommand);
// The tables every subsystem reads, zeroed, in their fixed order: gates, skills, items, hero.
void AllocateGlobalTables();
// Seeds the game thread's random source and rolls what the run draws once from it.
void SeedClientRandom(uint32_t seed);
// The data code's hooks; the text boxes, the chat-room connections, the classic UI manager, the map name,
// the scene timer, the helper, the three shared holders; then the login windows' flags and the text boxes'
// set-up.
void CreateStartupObjects();
// The second half of the teardown, after the message loop.
void ShutdownClient();
// The first half of the sound teardown: every sound slot, the sound device, then the music player.
void DestroySound();
bool OpenOwnExecutable(const char* name);
// The packet keys from Data\Enc1.dat and Data\Dec2.dat; a missing or refused file fails as a damaged
// table does (line, box naming it, the window's destroy) and gives false.
bool LoadPacketKeys();
// The client-info block from CLIENT_INFO_FILE; a file missing or too short for it is said in the log
// (and on the terminal) and gives false.
bool LoadClientInfoOrSay();
void CloseOwnExecutable();
// The run header: banner, version line, time and the system-information block.
void WriteRunHeader(const char* versionText, const uint16_t version[4]);
