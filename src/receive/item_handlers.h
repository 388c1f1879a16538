// Receive handlers of the item, inventory, trade, storage, mix and personal-shop messages.
#pragma once
#include <cstdint>

bool ReceiveInventory(const uint8_t* packet, bool encrypted);  // F3 10
void ReceiveGetItem(const uint8_t* packet);  // 22
void ReceiveDropItem(const uint8_t* packet);  // 23
void ReceiveModifyItem(const uint8_t* packet);  // F3 14

// The wire slot of the drop request that awaits its answer, -1 when none.
extern int32_t g_DropRequest;
// A trade end (its first four frame bytes) that arrived while an item move was unanswered.
extern int32_t g_bTradeExitDeferred;
extern uint8_t g_DeferredTradeExit[4];
bool ReceiveEquipmentItem(const uint8_t* packet, bool encrypted);  // 24
void ReceiveDeleteInventory(const uint8_t* packet);  // 28
void ReceiveDurability(const uint8_t* packet);  // 2A
void ReceiveUseItemResult(const uint8_t* packet);  // 2C
bool ReceiveTalk(const uint8_t* packet, bool encrypted);  // 30
void ReceiveTradeInventory(const uint8_t* packet);  // 31
void ReceiveBuy(const uint8_t* packet);  // 32
void ReceiveSell(const uint8_t* packet);  // 33
void ReceiveRepair(const uint8_t* packet);  // 34
bool ReceiveTrade(const uint8_t* packet, bool encrypted);  // 36
void ReceiveTradeResult(const uint8_t* packet);  // 37
void ReceiveTradeYourInventoryDelete(const uint8_t* packet);  // 38
void ReceiveTradeYourInventory(const uint8_t* packet);  // 39
void ReceiveTradeMyGold(const uint8_t* packet);  // 3A
void ReceiveTradeYourGold(const uint8_t* packet);  // 3B
void ReceiveTradeYourResult(const uint8_t* packet);  // 3C
void ReceiveTradeExit(const uint8_t* packet);  // 3D
void ReceiveStorageGold(const uint8_t* packet);  // 81
void ReceiveStorageClear(const uint8_t* packet);  // 82
void ReceiveStorageLock(const uint8_t* packet);  // 83
void ReceiveMix(const uint8_t* packet);  // 86
void ReceiveMixExit(const uint8_t* packet);  // 87
void ReceiveMixRate(const uint8_t* packet);  // 88
void ReceiveCreateShopTitleViewport(const uint8_t* packet);  // 3F 00
void ReceiveSetPriceResult(const uint8_t* packet);  // 3F 01
void ReceiveCreatePersonalShop(const uint8_t* packet);  // 3F 02
void ReceiveDestroyPersonalShop(const uint8_t* packet);  // 3F 03
void ReceivePersonalShopItemList(const uint8_t* packet);  // 3F 05
void ReceivePurchaseItem(const uint8_t* packet);  // 3F 06
void ReceivePersonalShopSoldNotice(const uint8_t* packet);  // 3F 08
void ReceiveShopTitleChange(const uint8_t* packet);  // 3F 10
void ReceivePersonalShopClosed(const uint8_t* packet);  // 3F 12
void ReceiveRefreshItemList(const uint8_t* packet);  // 3F 13
void ReceiveGemIntegrationResult(const uint8_t* packet);  // BC 00
void ReceiveGemUnmixResult(const uint8_t* packet);  // BC 01
void ReceiveGoldBowmanResult(const uint8_t* packet);  // 9D
