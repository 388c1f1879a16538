// Receive handlers of the in-game shop messages.
#pragma once
#include <cstdint>

// The cash amount of a storage row: truncated toward zero, held inside int32 (NaN is 0).
int32_t CashAmountToInt(double amount);

void ReceiveIGSCashPoint(const uint8_t* packet);  // D2 01
void ReceiveIGSOpenResult(const uint8_t* packet);  // D2 02
void ReceiveIGSBuyResult(const uint8_t* packet);  // D2 03
void ReceiveIGSGiftResult(const uint8_t* packet);  // D2 04
void ReceiveIGSStorageListInfo(const uint8_t* packet);  // D2 06
void ReceiveIGSIgnored07(const uint8_t* packet);  // D2 07
void ReceiveIGSIgnored08(const uint8_t* packet);  // D2 08
void ReceiveIGSIgnored09(const uint8_t* packet);  // D2 09
void ReceiveIGSUseItemResult(const uint8_t* packet);  // D2 0B
void ReceiveIGSScriptVersion(const uint8_t* packet);  // D2 0C
void ReceiveIGSStorageEntry(const uint8_t* packet);  // D2 0D
void ReceiveIGSGiftEntry(const uint8_t* packet);  // D2 0E
void ReceivePeriodItemIgnored(const uint8_t* packet);  // D2 11
void ReceivePeriodItemInfo(const uint8_t* packet);  // D2 12
void ReceiveIGSPackageCount(const uint8_t* packet);  // D2 13
void ReceiveIGSPackageList(const uint8_t* packet);  // D2 14
void ReceiveIGSBannerVersion(const uint8_t* packet);  // D2 15
