// The shop's requests to the game server: cash, open and close, storage page, server-listed packages.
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
