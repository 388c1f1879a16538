// The last ten players who whispered to the hero (least form: the ring the session reset forgets).
#pragma once

constexpr int WHISPER_SENDER_COUNT = 10;
constexpr int WHISPER_SENDER_NAME_SIZE = 10;

extern char g_WhisperSenders[WHISPER_SENDER_COUNT][WHISPER_SENDER_NAME_SIZE];

// Forgets every remembered sender.
void ClearWhisperSenders();
