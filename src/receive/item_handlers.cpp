// Receive handlers of the item, inventory, trade, storage, mix and personal-shop messages.
#include "receive/item_handlers.h"

#include "core/error_report.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/system_log_window.h"

uint8_t g_BuyRequestPending = 0;

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveGetItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGetItem");
}

void ReceiveDropItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDropItem");
}

bool ReceiveEquipmentItem(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    g_EquipmentRequestPending = false;  // the next move may be asked, whatever this answer says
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
    TraceReceive(packet, "ReceiveBuy");
}

void ReceiveSell(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSell");
}

void ReceiveRepair(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRepair");
}

bool ReceiveTrade(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveTrade");
    return true;
}

void ReceiveTradeResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeResult");
}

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

void ReceivePersonalShopItemList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopItemList");
}

void ReceivePurchaseItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePurchaseItem");
}

void ReceivePersonalShopSoldNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopSoldNotice");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    char buyer[11] = {};
    r.Text(buyer, sizeof(buyer), 10);
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePersonalShopSoldNotice] short frame dropped\r\n");
        return;
    }
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow())
        log->AddText(FormatTextNameNumber(g_TextTable.GetText(1122), buyer, 0).c_str(), 3);
}

void ReceiveShopTitleChange(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveShopTitleChange");
}

void ReceivePersonalShopClosed(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopClosed");
    // Only a buyer looking into another player's shop is told; the owner closed it himself.
    if (GetPersonalShopWindowKind() != 2) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui) return;
    ui->Hide(14);
    ui->Hide(15);
    if (CNewUIChatLogWindow* chat = ui->GetNewUIChatLogWindow()) chat->AddText("", g_TextTable.GetText(1126), 4, 0);
}

void ReceiveRefreshItemList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRefreshItemList");
}

void ReceiveGemIntegrationResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGemIntegrationResult");
}

void ReceiveGemUnmixResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGemUnmixResult");
}
