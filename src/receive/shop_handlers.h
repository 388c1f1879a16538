// Receive handlers of the in-game shop messages.
#pragma once
#include <cstdint>

void ReceiveIGSCashPoint(const uint8_t* packet);  // D2 01
void ReceiveIGSOpenResult(const uint8_t* packet);  // D2 02
void ReceiveIGSBuyResult(const uint8_t* packet);  // D2 03
void ReceiveIGSGiftResult(const uint8_t* packet);  // D2 04
void ReceiveIGSStorageItem(const uint8_t* packet);  // D2 06
void ReceiveIGSUnused07(const uint8_t* packet);  // D2 07
void ReceiveIGSUnused08(const uint8_t* packet);  // D2 08
void ReceiveIGSUnused09(const uint8_t* packet);  // D2 09
void ReceiveIGSListResult(const uint8_t* packet);  // D2 0B
void ReceiveIGSScriptVersion(const uint8_t* packet);  // D2 0C
void ReceiveIGSStorageState(const uint8_t* packet);  // D2 0D
void ReceiveIGSStorageList(const uint8_t* packet);  // D2 0E
void ReceivePeriodItemIgnored(const uint8_t* packet);  // D2 11
void ReceivePeriodItemInfo(const uint8_t* packet);  // D2 12
void ReceiveIGSBannerUpdate(const uint8_t* packet);  // D2 13
void ReceiveIGSScriptUpdate(const uint8_t* packet);  // D2 14
void ReceiveIGSBannerVersion(const uint8_t* packet);  // D2 15
