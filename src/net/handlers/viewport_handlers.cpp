// Receive handlers of the viewport messages: characters, monsters, summons and items coming into view and leaving it.
#include "net/handlers/viewport_handlers.h"

#include "core/debug_console.h"
#include "core/error_report.h"
#include "net/frame_reader.h"
#include "net/handlers/handler_trace.h"
#include "world/ground_items.h"

namespace {
constexpr int kItemEntrySize = 16;
constexpr int kFirstEntry = 5;
constexpr uint16_t kDropFlag = 0x8000;
}  // namespace

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveCreatePlayerViewport(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveCreatePlayerViewport");
}

void ReceiveCreateMonsterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateMonsterViewport");
}

void ReceiveDeleteCharacterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacterViewport");
}

void ReceiveCreateSummonViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateSummonViewport");
}

void ReceiveCreateItemViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateItemViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreateItemViewport] short frame dropped\r\n");
        return;
    }
    const size_t count = r.ClampCount(declared, kItemEntrySize, MAX_GROUND_ITEMS);
    for (size_t e = 0; e < count; ++e) {
        r.Seek(kFirstEntry + e * kItemEntrySize);
        const uint16_t key = r.WordBE();
        const int x = r.Byte(), y = r.Byte();
        uint8_t item[ITEM_WIRE_SIZE];
        r.Bytes(item, sizeof(item));
        const int index = key & 0x7FFF;
        // Only 1000 records exist; an index past them would overwrite record 0.
        if (index >= MAX_GROUND_ITEMS) {
            g_ErrorReport.Write("[ReceiveCreateItemViewport] ground item %d dropped\r\n", index);
            continue;
        }
        const float position[3] = {(x + 0.5f) * 100.0f, (y + 0.5f) * 100.0f, 0.0f};
        CreateItemDrop(g_GroundItems[index], item, position, (key & kDropFlag) != 0);
    }
    CvaskConsoleDebug::GetInstance()->Write(4, "0x20 [ReceiveCreateItemViewport]");
}

void ReceiveDeleteItemViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteItemViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDeleteItemViewport] short frame dropped\r\n");
        return;
    }
    const size_t count = r.ClampCount(declared, 2, MAX_GROUND_ITEMS);
    for (size_t e = 0; e < count; ++e) {
        const int index = r.WordBE();
        if (index < MAX_GROUND_ITEMS) g_GroundItems[index].Object.Live = 0;
    }
}

void ReceiveChangeEquipment(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChangeEquipment");
}

void ReceiveCreateTransformViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateTransformViewport");
}

void ReceivePlayerViewportBuff(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePlayerViewportBuff");
}

void ReceiveMoveCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMoveCharacter");
}
