// The client's wait for a server's answer on the road into the world, given up when none comes.
#pragma once
#include <cstdint>

// What the client waits for; one wait at a time, the last request's.
enum AnswerWait {
    ANSWER_NONE,
    ANSWER_GREETING,        // a fresh connection's first message (connect server's hello, game server's join)
    ANSWER_SERVER_LIST,
    ANSWER_SERVER_ADDRESS,  // the chosen game server's address
    ANSWER_LOGIN,
    ANSWER_CHARACTER_LIST,
    ANSWER_WORLD_ENTRY,
    ANSWER_CHARACTER_CREATION,
    ANSWER_CHARACTER_DELETION,
};

// How long a wait lasts before the client gives the connection up.
constexpr uint32_t ANSWER_WAIT_TIMEOUT_MS = 20000;

// Starts the wait now, in place of any other.
void ExpectAnswer(AnswerWait wait);
// The answer came: ends the wait when it is the one waited for.
void AnswerArrived(AnswerWait wait);
// The connection closed or another keeper times the road: nothing is waited for.
void ForgetAnswerWait();
AnswerWait GetAnswerWait();
const char* AnswerWaitName(AnswerWait wait);
// Once the wait has lasted its time: logs which answer never came and drops the game connection as a fault,
// so the player is told. True when it did.
bool GiveUpUnansweredWait();

// Any frame from the game server, and every pass while its silence is not watched, restarts the count.
void NoteServerHeard();
// A request the server answers (the ping) went out: the count of its silence runs from the first one.
void NoteServerAsked();
// In the world a server that has left an ask unanswered for as long as an answer is waited for is taken
// as lost: logs it and drops the game connection, which starts the reconnection. True when it did.
bool GiveUpSilentServer();
