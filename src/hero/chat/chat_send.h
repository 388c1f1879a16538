// The sender of chat macro lines: commands, emotes, the word filter and the chat guards, and the macro
// block time.
#pragma once

// Ticks during which the macro keys do nothing; set by every macro line that is not a command.
extern int g_ChatBlockTime;

// Per tick: the repeat counter and the block time each go down by one while above 0.
void UpdateChatCounters();

// Sends one macro line as the hero's chat, after its commands and emotes, through the word filter and
// the guards shared with typed lines.
void SendChatText(const char* text);
