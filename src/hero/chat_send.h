// The chat sender and its flood counters (least form: plain lines, no commands or filter yet).
#pragma once

// Ticks during which a repeated line is refused, and during which all chat is blocked.
extern int g_iChatRepeatCounter;
extern int g_iChatBlockCounter;

// Per tick: each counter above 0 goes down by one.
void UpdateChatCounters();

// Sends a chat line under the hero's name, C1 00 [name 10][text]; an empty line or one while chat is
// blocked sends nothing. A text longer than the frame holds is cut.
void SendChatText(const char* text);
