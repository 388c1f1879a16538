// The shop's requests to the game server, each chained after its opcode.
#include "shop/shop_requests.h"

#include "net/packet_builder.h"

namespace {

// Builds the shop's packets for the game server, all under opcode 0xD2 with a sub-code after it.
// The two shortest go out as plain byte lists; the others give SendShopRequest a lambda, which
// appends its fields once the header and sub-code are written. The lambda runs before
// SendShopRequest returns, so it may capture the arguments by reference. The order of the Add
// calls is the order of the fields in the packet.
template <typename Fields>
void SendShopRequest(uint8_t sub, Fields fields) {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xD2);
    engine.AddByte(sub);
    fields(engine);
    engine.Send(false, false);
}

}  // namespace

void SendRequestIGSCashPoint() { SendByteRequest(0xD2, {0x01}); }

void SendRequestIGSOpen(uint8_t close) { SendByteRequest(0xD2, {0x02, close}); }

void SendRequestIGSStorageList(int32_t page, uint8_t kind) {
    SendShopRequest(0x05, [&](CStreamPacketEngine& e) {
        // The cast keeps the bits: page -1 would go out as 0xFFFFFFFF.
        e.AddDword(static_cast<uint32_t>(page));
        e.AddByte(kind);
        e.AddByte(0);
    });
}

void SendRequestIGSPackageList(int32_t categorySeq) {
    SendShopRequest(0x13, [&](CStreamPacketEngine& e) { e.AddDword(static_cast<uint32_t>(categorySeq)); });
}

void SendRequestIGSBuyItem(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode, uint32_t column26) {
    SendShopRequest(0x03, [&](CStreamPacketEngine& e) {
        e.AddDword(package);
        e.AddDword(category);
        e.AddDword(variant);
        e.AddWord(itemCode);
        e.AddDword(column26);
    });
}

void SendRequestIGSSendGift(uint32_t package, uint32_t category, uint32_t variant, uint16_t itemCode,
                            uint32_t column26, const char* recipient, const char* message) {
    SendShopRequest(0x04, [&](CStreamPacketEngine& e) {
        e.AddDword(package);
        e.AddDword(category);
        e.AddDword(variant);
        // The gift carries an extra zero dword between variant and item code, which the buy
        // request does not have.
        e.AddDword(0);
        e.AddWord(itemCode);
        e.AddDword(column26);
        // Both fields keep a terminator: at most 10 and 199 characters.
        e.AddFixedText(recipient, 10);
        e.AddByte(0);
        e.AddFixedText(message, 199);
        e.AddByte(0);
    });
}

void SendRequestIGSUseStorageItem(uint32_t storage, uint32_t storageItem, uint16_t itemCode, uint8_t kind) {
    SendShopRequest(0x0B, [&](CStreamPacketEngine& e) {
        e.AddDword(storage);
        e.AddDword(storageItem);
        e.AddWord(itemCode);
        e.AddByte(kind);
    });
}
