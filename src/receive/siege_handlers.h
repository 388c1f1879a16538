// Receive handlers of the castle-siege battle messages and the castle gates.
#pragma once
#include <cstdint>

void ReceiveGateSwitchInfo(const uint8_t* packet);  // B2 11
void ReceiveGateState(const uint8_t* packet);  // B2 12
void ReceiveGateOperate(const uint8_t* packet);  // B2 13
void ReceiveCrownSwitchState(const uint8_t* packet);  // B2 14
void ReceiveCrownSwitchInfo(const uint8_t* packet);  // B2 15
void ReceiveCrownDefenseState(const uint8_t* packet);  // B2 16
void ReceiveBCSiegeWindow(const uint8_t* packet);  // B2 17
void ReceiveBCNotice(const uint8_t* packet);  // B2 18
void ReceiveBCSiegeState(const uint8_t* packet);  // B2 19
void ReceiveTaxInfo(const uint8_t* packet);  // B2 1A
void ReceiveBCUnused1B(const uint8_t* packet);  // B2 1B
void ReceiveGuildCastleState(const uint8_t* packet);  // B2 1D
void ReceiveSiegeTimeLeft(const uint8_t* packet);  // B2 1E
void ReceiveBCOptionResult(const uint8_t* packet);  // B2 1F
void ReceiveBCGuildList(const uint8_t* packet);  // B2 20
void ReceiveCatapultState(const uint8_t* packet);  // B7 00
void ReceiveCatapultFire(const uint8_t* packet);  // B7 01
void ReceiveCatapultResult(const uint8_t* packet);  // B7 02
void ReceiveBCCharacterMark(const uint8_t* packet);  // B9 01
void ReceiveCastleOwnerMark(const uint8_t* packet);  // B9 02
void ReceiveCastleGateResult(const uint8_t* packet);  // B9 03
void ReceiveCastleGateFail(const uint8_t* packet);  // B9 05
