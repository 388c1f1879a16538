// The shop's requests to the game server, each chained after its opcode.
#include "shop/shop_requests.h"

#include "net/packet_builder.h"

namespace {

void SendShopRequest(uint8_t sub, void (*fields)(CStreamPacketEngine&, int32_t, uint8_t), int32_t a, uint8_t b) {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xD2);
    engine.AddByte(sub);
    fields(engine, a, b);
    engine.Send(false, false);
}

}  // namespace

void SendRequestIGSCashPoint() { SendByteRequest(0xD2, {0x01}); }

void SendRequestIGSOpen(uint8_t close) { SendByteRequest(0xD2, {0x02, close}); }

void SendRequestIGSStorageList(int32_t page, uint8_t kind) {
    SendShopRequest(0x05, [](CStreamPacketEngine& e, int32_t p, uint8_t k) {
        e.AddDword(static_cast<uint32_t>(p));
        e.AddByte(k);
        e.AddByte(0);
    }, page, kind);
}

void SendRequestIGSPackageList(int32_t categorySeq) {
    SendShopRequest(0x13, [](CStreamPacketEngine& e, int32_t seq, uint8_t) { e.AddDword(static_cast<uint32_t>(seq)); },
                    categorySeq, 0);
}
