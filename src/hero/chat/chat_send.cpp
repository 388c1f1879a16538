// The sender of chat macro lines and the chat counters.
#include "hero/chat/chat_send.h"

#include "core/constants/maker_word.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "hero/chat/chat_commands.h"
#include "hero/chat/chat_emotes.h"
#include "ui/windows/social/chat_input_window.h"

int g_ChatBlockTime = 0;

void UpdateChatCounters() {
    if (g_ChatRepeatCounter > 0) --g_ChatRepeatCounter;
    if (g_ChatBlockTime > 0) --g_ChatBlockTime;
}

void SendChatText(const char* text) {
    // An empty macro sends nothing.
    if (!text || !text[0] || ExecuteChatCommand(text, true)) return;
    if (g_pHero) {
        // Unlike the chat box's own lines, a rider of 7830 still plays the emote.
        if (g_pHero->SafeZone || !IsMountModelBut7830(g_pHero->Helper.Type)) PlayChatEmote(text);
    }
    SendGuardedChatLine(FilterChatLine(text), MAKER_WORD);
    g_ChatBlockTime = 100;
}
