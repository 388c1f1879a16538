// Receive handlers of the in-game shop messages.
#include "receive/shop_handlers.h"

#include "core/error_report.h"
#include "data/hero_attributes.h"
#include "data/item_record.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/my_inventory.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveIGSCashPoint(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSCashPoint");
}

void ReceiveIGSOpenResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSOpenResult");
}

void ReceiveIGSBuyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBuyResult");
}

void ReceiveIGSGiftResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSGiftResult");
}

void ReceiveIGSStorageItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageItem");
}

void ReceiveIGSUnused07(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUnused07");
}

void ReceiveIGSUnused08(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUnused08");
}

void ReceiveIGSUnused09(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUnused09");
}

void ReceiveIGSListResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSListResult");
}

void ReceiveIGSScriptVersion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSScriptVersion");
}

void ReceiveIGSStorageState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageState");
}

void ReceiveIGSStorageList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageList");
}

void ReceivePeriodItemIgnored(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePeriodItemIgnored");
}

void ReceivePeriodItemInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePeriodItemInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(6);
    const int slot = r.Word();
    const uint32_t expiry = r.Dword();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePeriodItemInfo] short frame dropped\r\n");
        return;
    }
    ITEM* item = nullptr;
    if (slot < MAX_EQUIPMENT) {
        item = g_HeroAttributes ? &g_HeroAttributes->equipment[slot] : nullptr;
    } else {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        CNewUIMyInventory* inventory = ui ? ui->GetNewUIMyInventory() : nullptr;
        item = inventory ? inventory->FindItemBySlot(slot - 12, 0) : nullptr;  // null past the bag
    }
    if (item) item->endTime = expiry;
}

void ReceiveIGSBannerUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBannerUpdate");
}

void ReceiveIGSScriptUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSScriptUpdate");
}

void ReceiveIGSBannerVersion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBannerVersion");
}
