// Receive handlers of world entry, relocation and the world-state messages.
#pragma once
#include <cstdint>

bool ReceiveJoinMapServer(const uint8_t* packet, bool encrypted);  // F3 03
bool ReceiveTeleport(const uint8_t* packet, bool encrypted);  // 1C
void ReceiveRevival(const uint8_t* packet);  // F3 04
void ReceiveWeather(const uint8_t* packet);  // 0F
void ReceiveSetAttribute(const uint8_t* packet);  // 46
void ReceiveServerCommand(const uint8_t* packet);  // F3 40

// Notice kinds 10 to 15: a non-empty text goes to the slide window's tickers with the notice's
// priority, repeat count, speed and colour.
void ShowSlideNotice(const uint8_t* packet, const char* text, int kind);

// The hero's gate request: the tick of the F3 12 answer to a gate move and its state.
extern uint32_t g_GateRequestTime;
extern int32_t g_GateRequestPending;
