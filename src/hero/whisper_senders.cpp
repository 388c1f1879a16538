// The last ten players who whispered to the hero (least form).
#include "hero/whisper_senders.h"

#include <cstring>

char g_WhisperSenders[WHISPER_SENDER_COUNT][WHISPER_SENDER_NAME_SIZE];

void ClearWhisperSenders() { std::memset(g_WhisperSenders, 0, sizeof(g_WhisperSenders)); }
