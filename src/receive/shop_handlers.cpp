// Receive handlers of the in-game shop messages.
#include "receive/shop_handlers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/error_report.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

namespace {

// Puts the number together from its lowest byte first, whatever the byte order of the machine.
// Bytes 00 00 00 00 00 00 F0 3F become 3FF0000000000000, which is 1.0. The memcpy moves the bits
// without breaking the aliasing rules.
double ReadDouble(PacketReader& r) {
    uint8_t bytes[8];
    r.Bytes(bytes, sizeof(bytes));
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
    double value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// A short frame of the family is dropped with a line in the log.
bool Dropped(const PacketReader& r, const char* handler) {
    // Callers read all their fields first and ask once at the end, so nothing read from the frame
    // may be acted on before this check.
    if (!r.Overrun()) return false;
    g_ErrorReport.Write("[%s] short frame dropped\r\n", handler);
    return true;
}

// The title and message are text numbers handed to OpenShopCommonBox. The result is signed,
// because the tables hold negative codes.
struct ResultBox {
    int result;
    int title;
    int message;
};

// The box of a result code; a code the table does not list shows 2945/890. True for result 0.
bool ShowResultBox(const ResultBox* table, size_t count, int result) {
    // The first match wins, so a code should stand in a table once. A listed failure shows its own
    // box but still returns false.
    for (size_t i = 0; i < count; ++i) {
        if (table[i].result != result) continue;
        OpenShopCommonBox(table[i].title, table[i].message);
        return result == 0;
    }
    OpenShopCommonBox(2945, 890);
    return false;
}

// Takes the table size from the array type, so rows can be added without changing a count. A short
// frame shows no box and returns false, and the caller then sends no follow-up request.
template <size_t N>
bool ShowResultBox(const ResultBox (&table)[N], const uint8_t* packet, const char* handler) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // Read with Char and not Byte because of the negative codes: byte FE is -2, which kBuyResults
    // answers with 2902/2953.
    const int result = r.Char();
    if (Dropped(r, handler)) return false;
    return ShowResultBox(table, N, result);
}

const ResultBox kBuyResults[] = {
    {0, 2900, 2901}, {1, 2902, 2903}, {2, 2902, 2904}, {3, 2902, 2956}, {4, 2902, 2957}, {5, 2902, 2958},
    {6, 2902, 3052}, {7, 2902, 3053}, {8, 2902, 3054}, {9, 2902, 3264}, {-1, 2902, 2954}, {-2, 2902, 2953},
};
const ResultBox kGiftResults[] = {
    {0, 2910, 2911}, {1, 2912, 2913}, {2, 2912, 2914}, {3, 2912, 2915}, {4, 2912, 2956},
    {5, 2912, 2958}, {6, 2945, 2958}, {7, 2912, 2959}, {8, 2912, 2960}, {9, 2912, 2961},
    {10, 2912, 3264}, {20, 2912, 3263}, {-1, 2912, 2954}, {-2, 2912, 2953},
};
// The codes are not continuous; 5, for example, has no row and falls through to the common box.
const ResultBox kUseResults[] = {
    {0, 2924, 2925}, {1, 2928, 2962}, {2, 2928, 2963}, {3, 2928, 2964}, {4, 2928, 2965},
    {21, 2928, 2284}, {22, 2928, 3036}, {-1, 2928, 2966}, {-2, 2928, 2967},
};

// Three 16-bit numbers at offsets 4, 6 and 8.
bool ReadVersion(const uint8_t* packet, uint16_t version[3], const char* handler) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // The array is written even when the frame is short, so callers may use it only when the
    // result is true.
    for (int i = 0; i < 3; ++i) version[i] = r.Word();
    return !Dropped(r, handler);
}

// D2 0D and D2 0E: the five numbers, the amount and the kind from offset 4; the gift's texts follow.
void ReceiveStorageRow(const uint8_t* packet, bool gift, const char* handler) {
    // Rows that arrive while the shop is closed are ignored before anything is read, without a
    // line in the log.
    if (!IsIGSShopOpen()) return;
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int32_t values[5];
    for (int32_t& value : values) value = r.Int();
    const int32_t cash = CashAmountToInt(ReadDouble(r));
    const uint8_t kind = r.Byte();
    // Both buffers start zero-filled and are read one byte short of their size, so the texts end
    // in a zero even if the frame fills them.
    char sender[11] = "";
    char message[200] = "";
    if (gift) {
        r.Bytes(sender, 10);
        // Steps over the byte at offset 43, between the ten bytes of the sender and the message at
        // 44.
        r.Byte();
        r.Bytes(message, 199);
    }
    if (Dropped(r, handler)) return;
    // The texts live in this call's buffers, so the pointers are valid only until it returns.
    AddIGSStorageItem(values[0], values[1], values[2], values[3], values[4], cash, kind, gift ? sender : nullptr,
                      gift ? message : nullptr);
}

}  // namespace

// Converting a double outside the int32_t range is undefined, so the limits come first:
// 3000000000.0 gives 2147483647. NaN needs its own test because it fails both comparisons.
// Fractions are cut towards zero, so 12.9 gives 12.
int32_t CashAmountToInt(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= 2147483647.0) return INT32_MAX;
    if (amount <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(amount);
}

void ReceiveIGSCashPoint(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSCashPoint");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    double values[5];  // at offsets 5, 13, 21, 29, 37
    for (double& value : values) value = ReadDouble(r);
    if (Dropped(r, "ReceiveIGSCashPoint")) return;
    // The arguments are not in frame order: they come from offsets 5, 29, 37, 13 and 21.
    SetIGSCashValues(values[0], values[3], values[4], values[1], values[2]);
}

void ReceiveIGSOpenResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSOpenResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t open = r.Byte();
    // Cleared before the checks, so a refusal or a short frame also ends the pending request.
    ClearIGSOpenRequest();
    if (Dropped(r, "ReceiveIGSOpenResult") || open == 0) return;
    SendRequestIGSCashPoint();
    SendRequestIGSFirstStoragePage();
    ShowInGameShopWindow();
}

void ReceiveIGSBuyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBuyResult");
    // Only result 0 goes on to ask for the points and the first storage page.
    if (!ShowResultBox(kBuyResults, packet, "ReceiveIGSBuyResult")) return;
    SendRequestIGSCashPoint();
    SendRequestIGSFirstStoragePage();
}

void ReceiveIGSGiftResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSGiftResult");
    if (ShowResultBox(kGiftResults, packet, "ReceiveIGSGiftResult")) SendRequestIGSCashPoint();
}

void ReceiveIGSStorageListInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageListInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int first = r.Word();
    const int rows = r.Word();
    const int current = r.Word();
    const int pages = r.Word();
    if (Dropped(r, "ReceiveIGSStorageListInfo")) return;
    // The frame has the current page before the page count, the call the other way round. All four
    // are ints, so a swap would compile.
    SetIGSStorageListInfo(first, rows, pages, current);
}

void ReceiveIGSIgnored07(const uint8_t* packet) { TraceReceive(packet, "ReceiveIGSIgnored07"); }

void ReceiveIGSIgnored08(const uint8_t* packet) { TraceReceive(packet, "ReceiveIGSIgnored08"); }

void ReceiveIGSIgnored09(const uint8_t* packet) { TraceReceive(packet, "ReceiveIGSIgnored09"); }

void ReceiveIGSUseItemResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUseItemResult");
    // Asks for the page in view again, where a purchase goes to the first page.
    if (ShowResultBox(kUseResults, packet, "ReceiveIGSUseItemResult")) SendRequestIGSCurrentStoragePage();
}

void ReceiveIGSScriptVersion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSScriptVersion");
    uint16_t version[3];
    if (ReadVersion(packet, version, "ReceiveIGSScriptVersion")) SetIGSScriptVersion(version[0], version[1], version[2]);
}

void ReceiveIGSStorageEntry(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageEntry");
    ReceiveStorageRow(packet, false, "ReceiveIGSStorageEntry");
}

void ReceiveIGSGiftEntry(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSGiftEntry");
    ReceiveStorageRow(packet, true, "ReceiveIGSGiftEntry");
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
    // Slots below MAX_EQUIPMENT are worn items. The others are looked up in the bag counted from
    // slot 12, so slot 20 asks for index 8.
    if (slot < MAX_EQUIPMENT) {
        item = g_HeroAttributes ? &g_HeroAttributes->equipment[slot] : nullptr;
    } else {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        CNewUIMyInventory* inventory = ui ? ui->GetNewUIMyInventory() : nullptr;
        item = inventory ? inventory->FindItemBySlot(slot - 12, 0) : nullptr;  // null past the bag
    }
    // Without an item, or without the hero or window that holds it, the expiry is dropped
    // silently.
    if (item) item->endTime = expiry;
}

void ReceiveIGSPackageCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSPackageCount");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Word();
    if (!Dropped(r, "ReceiveIGSPackageCount")) SetIGSServerPackageCount(count);
}

void ReceiveIGSPackageList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSPackageList");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // Nine numbers are expected, 36 bytes from offset 4; a frame with fewer is dropped whole.
    int32_t packages[9];
    for (int32_t& package : packages) package = r.Int();
    if (!Dropped(r, "ReceiveIGSPackageList")) AddIGSServerPackages(packages, 9);
}

void ReceiveIGSBannerVersion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBannerVersion");
    uint16_t version[3];
    if (ReadVersion(packet, version, "ReceiveIGSBannerVersion")) SetIGSBannerVersion(version[0], version[1], version[2]);
}
