// Receive handlers of the duel messages (C1 AA): the duel, its scores and bars, the channels and spectators.
#pragma once
#include <cstdint>

// The duel window and the watch channel list.
constexpr int INTERFACE_DUEL_WINDOW = 50;
constexpr int INTERFACE_DUEL_WATCH = 63;

void ReceiveDuelStart(const uint8_t* packet);  // AA 01
void ReceiveDuelInvite(const uint8_t* packet);  // AA 02
void ReceiveDuelEnd(const uint8_t* packet);  // AA 03
void ReceiveDuelScore(const uint8_t* packet);  // AA 04
void ReceiveDuelHP(const uint8_t* packet);  // AA 05
void ReceiveDuelChannelList(const uint8_t* packet);  // AA 06
void ReceiveDuelWatchRequestReply(const uint8_t* packet);  // AA 07
void ReceiveDuelWatcherAdd(const uint8_t* packet);  // AA 08
void ReceiveDuelTerminate(const uint8_t* packet);  // AA 09
void ReceiveDuelWatcherRemove(const uint8_t* packet);  // AA 0A
void ReceiveDuelWatcherList(const uint8_t* packet);  // AA 0B
void ReceiveDuelNotice(const uint8_t* packet);  // AA 0C
void ReceiveDuelReset(const uint8_t* packet);  // AA 0D
