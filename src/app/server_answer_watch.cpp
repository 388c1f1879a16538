// The message loop's watch over the client's wait for a server answer on the road into the world, and
// over the server's silence in the world.
#include "app/server_answer_watch.h"

#include "app/reconnect_manager.h"
#include "core/scene_state.h"
#include "net/answer_wait.h"
#include "net/client_socket.h"
#include "platform/socket.h"

void WatchServerAnswer() {
    if (CReconnectManager::GetInstance()->GetState() == CReconnectManager::STATE_RECONNECTING) {
        ForgetAnswerWait();
        NoteServerHeard();
        return;
    }
    GiveUpUnansweredWait();
    // The count starts at the entry into the world and at each new connection in it.
    if (g_iSceneState != 5 || g_SocketClient.GetSocket() == platform::INVALID_SOCKET_HANDLE)
        NoteServerHeard();
    else
        GiveUpSilentServer();
}
