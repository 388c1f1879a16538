// The chat sender's flood counters (least form: the counters the frame loop lowers).
#pragma once

// Ticks during which a repeated line is refused, and during which all chat is blocked.
extern int g_iChatRepeatCounter;
extern int g_iChatBlockCounter;

// Per tick: each counter above 0 goes down by one.
void UpdateChatCounters();
