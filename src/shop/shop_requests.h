// The shop's requests to the game server: cash, open and close, storage page, server-listed packages,
// buying, gifts and using a stored item.
#pragma once
#include <cstdint>

// C1 D2 01: the cash values.
void SendRequestIGSCashPoint();
// C1 D2 02 [0 open, 1 close].
void SendRequestIGSOpen(uint8_t close);
// C1 D2 05 [page, 32-bit][kind letter][0].
void SendRequestIGSStorageList(int32_t page, uint8_t kind);
// C1 D2 13 [category id, 32-bit].
void SendRequestIGSPackageList(int32_t categorySeq);
// C1 D2 03: buy a package, or one of its variants (variant 0 for the whole package).
void SendRequestIGSBuyItem(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode, uint32_t column26);
// C1 D2 04: the same as a gift, with the recipient (11 bytes) and the message (200 bytes) zero-padded.
void SendRequestIGSSendGift(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode,
                            uint32_t column26, const char* recipient, const char* message);
// C1 D2 0B: use a stored item.
void SendRequestIGSUseStorageItem(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind);
