// The last ten players who whispered to the hero (newest first; the session reset forgets them).
#pragma once

constexpr int WHISPER_SENDER_COUNT = 10;
constexpr int WHISPER_SENDER_NAME_SIZE = 10;

extern char g_WhisperSenders[WHISPER_SENDER_COUNT][WHISPER_SENDER_NAME_SIZE];

// The sender becomes the newest of the ten; a name already held moves up, the oldest drops out.
void RememberWhisperSender(const char* name);
// Forgets every remembered sender.
void ClearWhisperSenders();
