// Receive handlers of the connection messages: connect server, join, login, log-out, map moves and server time.
#pragma once
#include <cstdint>

bool ReceiveHeroSpeedEffect(const uint8_t* packet, bool encrypted);  // 29
void ReceivePing(const uint8_t* packet);  // 71
void ReceiveServerImmigration(const uint8_t* packet);  // 99
void ReceiveMoveMapResult(const uint8_t* packet);  // 8E 01
void ReceiveMoveMapUnused(const uint8_t* packet);  // 8E 03
void ReceiveChangeMapServer(const uint8_t* packet);  // B1 00
void ReceiveChangeMapServerResult(const uint8_t* packet);  // B1 01
void ReceiveJoinServer(const uint8_t* packet);  // F1 00
void ReceiveLoginResult(const uint8_t* packet);  // F1 01
bool ReceiveLogOut(const uint8_t* packet, bool encrypted);  // F1 02
void ReceiveAccountTextResult(const uint8_t* packet);  // F1 03
void ReceiveAccountNameResult(const uint8_t* packet);  // F1 04
void ReceiveAccountStepResult(const uint8_t* packet);  // F1 05
void ReceiveConnectionSubState(const uint8_t* packet);  // F1 12
void ReceiveServerConnect(const uint8_t* packet);  // F4 03
void ReceiveServerHello(const uint8_t* packet);  // F4 05
void ReceiveServerList(const uint8_t* packet);  // F4 06
void ReceiveServerTime(const uint8_t* packet);  // FB 00

// The speed-effect timers of the three kinds, in ticks (value × 24), set by ReceiveHeroSpeedEffect.
extern uint16_t g_HeroSpeedEffectTime[3];
