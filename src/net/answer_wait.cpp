// The client's wait for a server's answer on the road into the world, given up when none comes.
#include "net/answer_wait.h"

#include "core/error_report.h"
#include "net/client_socket.h"
#include "platform/clock.h"

namespace {
AnswerWait s_Wait = ANSWER_NONE;
uint32_t s_dwSince = 0;
uint32_t s_dwLastHeard = 0;
uint32_t s_dwAskedAt = 0;
bool s_bAsked = false;  // something the server answers went out since it was last heard
}  // namespace

void ExpectAnswer(AnswerWait wait) {
    s_Wait = wait;
    s_dwSince = platform::GetTickCount();
}

void AnswerArrived(AnswerWait wait) {
    if (s_Wait == wait) s_Wait = ANSWER_NONE;
}

void ForgetAnswerWait() { s_Wait = ANSWER_NONE; }

AnswerWait GetAnswerWait() { return s_Wait; }

const char* AnswerWaitName(AnswerWait wait) {
    switch (wait) {
    case ANSWER_GREETING: return "greeting";
    case ANSWER_SERVER_LIST: return "server list";
    case ANSWER_SERVER_ADDRESS: return "server address";
    case ANSWER_LOGIN: return "login answer";
    case ANSWER_CHARACTER_LIST: return "character list";
    case ANSWER_WORLD_ENTRY: return "world entry";
    case ANSWER_CHARACTER_CREATION: return "character creation answer";
    case ANSWER_CHARACTER_DELETION: return "character deletion answer";
    default: return "nothing";
    }
}

bool GiveUpUnansweredWait() {
    if (s_Wait == ANSWER_NONE) return false;
    if (platform::GetTickCount() - s_dwSince < ANSWER_WAIT_TIMEOUT_MS) return false;
    g_ErrorReport.Write("[No Answer] no %s from the server in %u s. ", AnswerWaitName(s_Wait),
                        ANSWER_WAIT_TIMEOUT_MS / 1000);
    WriteCurrentTime(true);
    // The login is the first request that goes out enciphered: a server whose key is not the pair of the
    // send key drops it unread, and this silence is all the client ever sees of that.
    if (s_Wait == ANSWER_LOGIN)
        g_ErrorReport.Write("[No Answer] the login went out enciphered with Data\\Enc1.dat: a server that cannot"
                            " decipher it does not answer (a changed key file, or one from another data set).\r\n");
    s_Wait = ANSWER_NONE;
    g_SocketClient.CloseForFault();
    return true;
}

void NoteServerHeard() {
    s_dwLastHeard = platform::GetTickCount();
    s_bAsked = false;
}

void NoteServerAsked() {
    if (s_bAsked) return;
    s_bAsked = true;
    s_dwAskedAt = platform::GetTickCount();
}

bool GiveUpSilentServer() {
    // Silence alone is no fault (a quiet corner of the world sends nothing); an ask left unanswered is.
    if (!s_bAsked || platform::GetTickCount() - s_dwAskedAt < ANSWER_WAIT_TIMEOUT_MS) return false;
    g_ErrorReport.Write("[No Answer] nothing from the server in the world in %u s. ", ANSWER_WAIT_TIMEOUT_MS / 1000);
    WriteCurrentTime(true);
    NoteServerHeard();
    g_SocketClient.CloseForFault();
    return true;
}
