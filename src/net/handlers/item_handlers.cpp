// Receive handlers of the item, inventory, trade, storage, mix and personal-shop messages.
#include "net/handlers/item_handlers.h"

#include "net/handlers/handler_trace.h"

// Accepts the messages about items, trading, storage, mixing and personal shops, and notes each
// one on the debug console. Every handler passes its frame to TraceReceive with its own name and
// changes no item, gold or shop state. The handlers that return a bool do so without looking at
// their encrypted argument.
uint8_t g_BuyRequestPending = 0;

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveGetItem(const uint8_t* packet) {
    // The trace prints only the low byte of the opcode, so the name given here is what separates
    // messages that share one; keep it equal to the function name.
    TraceReceive(packet, "ReceiveGetItem");
}

void ReceiveDropItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDropItem");
}

// The result is true however the frame was sent and whatever it holds, so it says nothing about
// whether an item was really equipped.
bool ReceiveEquipmentItem(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveEquipmentItem");
    return true;
}

void ReceiveDeleteInventory(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteInventory");
}

void ReceiveDurability(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDurability");
}

void ReceiveUseItemResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveUseItemResult");
}

bool ReceiveTalk(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveTalk");
    return true;
}

void ReceiveTradeInventory(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeInventory");
}

void ReceiveBuy(const uint8_t* packet) {
    // g_BuyRequestPending is not touched here and keeps its value when the message arrives.
    TraceReceive(packet, "ReceiveBuy");
}

void ReceiveSell(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSell");
}

void ReceiveRepair(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRepair");
}

// Of the trade handlers this is the one that takes the encrypted flag and returns a result; the
// others return nothing.
bool ReceiveTrade(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveTrade");
    return true;
}

void ReceiveTradeResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeResult");
}

// Differs from ReceiveTradeYourInventory only in the traced name, so the two must keep distinct
// names for a log to show the order of a trade.
void ReceiveTradeYourInventoryDelete(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourInventoryDelete");
}

void ReceiveTradeYourInventory(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourInventory");
}

void ReceiveTradeMyGold(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeMyGold");
}

void ReceiveTradeYourGold(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourGold");
}

void ReceiveTradeYourResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourResult");
}

void ReceiveTradeExit(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeExit");
}

// The gold amount is not read from the frame; code that needs it must decode it and check the
// reader for an overrun before storing.
void ReceiveStorageGold(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStorageGold");
}

void ReceiveStorageClear(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStorageClear");
}

void ReceiveStorageLock(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStorageLock");
}

void ReceiveMix(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMix");
}

void ReceiveMixExit(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMixExit");
}

void ReceiveMixRate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMixRate");
}

void ReceiveCreateShopTitleViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateShopTitleViewport");
}

void ReceiveSetPriceResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSetPriceResult");
}

void ReceiveCreatePersonalShop(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreatePersonalShop");
}

void ReceiveDestroyPersonalShop(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDestroyPersonalShop");
}

// The frame carries no separate length argument, so any later walk over a list must take its
// limits from the frame reader, as the viewport handlers do.
void ReceivePersonalShopItemList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopItemList");
}

void ReceivePurchaseItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePurchaseItem");
}

void ReceivePersonalShopSoldNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopSoldNotice");
}

void ReceiveShopTitleChange(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveShopTitleChange");
}

void ReceivePersonalShopClosed(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopClosed");
}

void ReceiveRefreshItemList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRefreshItemList");
}

// Traced under another name than ReceiveGemUnmixResult, so the two results can be told apart on
// the console.
void ReceiveGemIntegrationResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGemIntegrationResult");
}

void ReceiveGemUnmixResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGemUnmixResult");
}
