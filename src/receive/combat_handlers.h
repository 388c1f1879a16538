// Receive handlers of the attack, skill, death and buff-state messages.
#pragma once
#include <cstdint>

void ReceiveSkillState(const uint8_t* packet);  // 07
void ReceiveAttackDamage(const uint8_t* packet);  // 11
void ReceivePushBack(const uint8_t* packet);  // 15
bool ReceiveDieExp(const uint8_t* packet, bool encrypted);  // 16
void ReceiveDie(const uint8_t* packet, int length);  // 17
void ReceiveAction(const uint8_t* packet, int length);  // 18
// The record index of the last character that started an attack.
extern int32_t g_LastAttackerIndex;
void ReceiveMagicPosition(const uint8_t* packet, int length);  // 1A
void ReceiveMagicFinish(const uint8_t* packet);  // 1B
bool ReceiveMagicContinue(const uint8_t* packet, int length, bool encrypted);  // 1E
void ReceiveBuffState(const uint8_t* packet);  // 2D
void ReceiveDisplayEffect(const uint8_t* packet);  // 48
void ReceiveStraightAttack(const uint8_t* packet, int length, bool encrypted);  // 4A
void ReceiveMonkSkillTargets(const uint8_t* packet);  // 4B
bool ReceiveMonsterSkill(const uint8_t* packet, int length, bool encrypted);  // 69
bool ReceiveDieExpLarge(const uint8_t* packet, bool encrypted);  // 9C
void ReceiveEventSound(const uint8_t* packet);  // 9E
void ReceiveSkillCount(const uint8_t* packet);  // BA
void ReceiveBuffInfo(const uint8_t* packet);  // FB 15
