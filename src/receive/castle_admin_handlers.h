// Receive handlers of the castle's administration messages: registration, the senate's rates and
// money, and the castle gates' and statues' records.
#pragma once
#include <cstdint>

void ReceiveBCNpcRepair(const uint8_t* packet);  // B3
void ReceiveBCGuardResult(const uint8_t* packet);  // B4
void ReceiveBCNpcList(const uint8_t* packet);  // B5
void ReceiveBCState(const uint8_t* packet);  // B2 00
void ReceiveBCRequestResult(const uint8_t* packet);  // B2 01
void ReceiveBCNpcCommand(const uint8_t* packet);  // B2 02
void ReceiveBCTaxInfo(const uint8_t* packet);  // B2 03
void ReceiveBCTaxResult(const uint8_t* packet);  // B2 04
void ReceiveBCRegisterResult(const uint8_t* packet);  // B2 05
void ReceiveBCRegisterInfo(const uint8_t* packet);  // B2 06
void ReceiveBCRegisterState(const uint8_t* packet);  // B2 07
void ReceiveBCSenateUpdate(const uint8_t* packet);  // B2 08
void ReceiveBCSenateInfo(const uint8_t* packet);  // B2 09
void ReceiveBCMoneyResult(const uint8_t* packet);  // B2 10
