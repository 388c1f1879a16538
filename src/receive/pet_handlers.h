// Receive handlers of the pet and auto-play helper messages.
#pragma once
#include <cstdint>

void ReceiveHeroPetCommand(const uint8_t* packet);  // A7
void ReceivePetAttack(const uint8_t* packet);  // A8
void ReceivePetInfo(const uint8_t* packet);  // A9
void ReceiveHelperSettings(const uint8_t* packet);  // AE
void ReceiveHelperStartResult(const uint8_t* packet);  // BF 51
void ReceiveMonsterHPBars(const uint8_t* packet);  // F3 E2
