// Receive handlers of the quest messages.
#pragma once
#include <cstdint>

void ReceiveQuestStateList(const uint8_t* packet);  // A0
void ReceiveQuestStateResult(const uint8_t* packet);  // A1
void ReceiveQuestState(const uint8_t* packet);  // A2
void ReceiveQuestReward2(const uint8_t* packet);  // A3
void ReceiveQuestKillCount(const uint8_t* packet);  // A4
void ReceiveExQuestState(const uint8_t* packet);  // A5
void ReceiveQuestUserInfo(const uint8_t* packet);  // F2 00
void ReceiveQuestUserInfoEmpty(const uint8_t* packet);  // F2 01
void ReceiveQuestRequest(const uint8_t* packet);  // F6 03
void ReceiveQuestDialog(const uint8_t* packet);  // F6 0A
void ReceiveQuestCurrent(const uint8_t* packet);  // F6 0B
void ReceiveQuestSelect(const uint8_t* packet);  // F6 0C
void ReceiveQuestProgress(const uint8_t* packet);  // F6 0D
void ReceiveQuestRemove(const uint8_t* packet);  // F6 0F
void ReceiveQuestIndex(const uint8_t* packet);  // F6 1A
void ReceiveQuestIndexList(const uint8_t* packet);  // F6 1B
void ReceiveQuestRefresh(const uint8_t* packet);  // F6 20
void ReceiveNpcQuestState(const uint8_t* packet);  // F9 01
