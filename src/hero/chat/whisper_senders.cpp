// The last ten players who whispered to the hero, newest first.
#include "hero/chat/whisper_senders.h"

#include "receive/upcalls.h"

#include <algorithm>
#include <cstring>

char g_WhisperSenders[WHISPER_SENDER_COUNT][WHISPER_SENDER_NAME_SIZE];

void ClearWhisperSenders() { std::memset(g_WhisperSenders, 0, sizeof(g_WhisperSenders)); }

void RememberWhisperSender(const char* name) {
    if (!name || !*name) return;
    char entry[WHISPER_SENDER_NAME_SIZE] = {};
    // A fixed field compared whole: a name of its full length fills it without a zero.
    std::memcpy(entry, name, std::min(std::strlen(name), sizeof entry));
    int last = WHISPER_SENDER_COUNT - 1;
    for (int i = 0; i < WHISPER_SENDER_COUNT; ++i)
        if (std::memcmp(g_WhisperSenders[i], entry, WHISPER_SENDER_NAME_SIZE) == 0) {
            last = i;
            break;
        }
    for (int i = last; i > 0; --i) std::memcpy(g_WhisperSenders[i], g_WhisperSenders[i - 1], WHISPER_SENDER_NAME_SIZE);
    std::memcpy(g_WhisperSenders[0], entry, WHISPER_SENDER_NAME_SIZE);
}
