// The chat flood counters.
#include "hero/chat_send.h"

int g_iChatRepeatCounter = 0;
int g_iChatBlockCounter = 0;

void UpdateChatCounters() {
    if (g_iChatRepeatCounter > 0) --g_iChatRepeatCounter;
    if (g_iChatBlockCounter > 0) --g_iChatBlockCounter;
}
