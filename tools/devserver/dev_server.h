// The dev server: a connect server and a game server on loopback that answer the client's first requests.
#pragma once
#include <cstdint>
#include <string>

class CStreamPacketEngine;

struct DevServerConfig {
    std::string dataDir = ".";   // the run folder: Data/Server/*.dat and Data/Local/Main.bmd
    std::string logPath = "devserver.log";
    std::string host = "127.0.0.2";
    uint16_t connectPort = 44405;
    uint16_t gamePort = 55901;
    uint16_t chatPort = 55980;  // the chat rooms' server
    uint16_t shopPort = 44480;  // the in-game shop's file server (HTTP)
    uint32_t wanderMs = 4000;  // how often a wandering monster takes a step (0: never)
    uint32_t mixSeed = 1;      // seeds the combinations' success rolls
    uint32_t dropMs = 0;  // how long a monster's drop lies; 0: the usual minute
    bool monsterStrikes = true;  // monsters strike players in their range (0 for scripts that only walk)
    std::string controlPath;   // the operator's command FIFO; none when empty
    int connectSlots = 300;    // connections the connect server holds at once
    int gameSlots = 300;       // connections the game servers hold at once, together
    uint32_t loginWaitMs = 30000;  // a connection that sends no request (connect) or logs in (game) by then is closed
    uint32_t idleMs = 120000;      // a connection silent that long is closed
    int requestsPerSecond = 400;   // a connection's requests beyond this wait for the next second
    long logMaxBytes = 64L << 20;  // the request log rotates past this size
    long eventClock = -1;  // the wall time the timed events' clock is held at (moved by "clock +MS"); -1 free
};

// Parses --data, --log, --host, --connect-port, --game-port, --chat-port, --shop-port, --wander-ms, --mix-seed,
// --monster-strikes (0 or 1),
// --control, --connect-slots,
// --game-slots (1 to DEV_MAX_SLOTS), --login-wait-ms, --idle-ms, --requests-per-second, --log-max-bytes and
// --event-clock (seconds since the epoch);
// false (with a message on standard error) for anything else.
bool ParseDevServerOptions(int argc, char** argv, DevServerConfig* config);
// Serves until `stop` is set (SIGTERM); returns the process exit code.
int RunDevServer(const DevServerConfig& config, volatile int* stop);
// Sends a finished answer to the connection, enciphered with its own serial when asked; nothing for a
// closed connection. The frame is sized here; it goes out with the others of the turn when the turn ends.
void SendDevFrame(int connection, CStreamPacketEngine& frame, bool encrypt, bool forceC4);
// The address the connection came from; 0 for none.
uint32_t DevConnectionPeer(int connection);
// Ends the connection as its closing does (the account free, the hero stored and out of the world), at
// once, with the reason logged.
void EndDevConnection(int connection, const char* why);
