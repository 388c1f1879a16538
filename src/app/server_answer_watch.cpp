// The message loop's watch over the client's wait for a server answer on the road into the world.
#include "app/server_answer_watch.h"

#include "app/reconnect_manager.h"
#include "net/answer_wait.h"

void WatchServerAnswer() {
    if (CReconnectManager::GetInstance()->GetState() == CReconnectManager::STATE_RECONNECTING) {
        ForgetAnswerWait();
        return;
    }
    GiveUpUnansweredWait();
}
