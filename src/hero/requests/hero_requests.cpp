// The hero's small requests to the game server and the direction code they carry.
#include "hero/requests/hero_requests.h"

#include <cstring>

#include "characters/upcalls.h"
#include "core/text_search.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "net/packet_builder.h"
#include "ui/framework/item_msgbox.h"
#include "ui/windows/upcalls.h"

namespace {

constexpr int CHAT_NAME_BYTES = 10;
constexpr int CHAT_TEXT_BYTES = 90;

void SendPlain(uint8_t opcode, const uint8_t* body, int length) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    for (int i = 0; i < length; ++i) e.AddByte(body[i]);
    e.Send(false, false);
}

}  // namespace

uint8_t GetDirectionCode(float headingDegrees) {
    const float v = (headingDegrees + 22.5f) / 360.0f * 8.0f + 1.0f;
    return static_cast<uint8_t>(static_cast<uint8_t>(static_cast<int>(v)) & 7);
}

void SendRequestChat(const char* text) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x00);
    for (int i = 0; i < CHAT_NAME_BYTES; ++i) e.AddByte(g_pHero ? static_cast<uint8_t>(g_pHero->Name[i]) : 0);
    // Cut between characters, so the line always ends in its zero.
    const size_t length = text ? CutAtCharacter(text, CHAT_TEXT_BYTES - 1) : 0;
    for (size_t i = 0; i < length; ++i) e.AddByte(static_cast<uint8_t>(text[i]));
    e.AddByte(0);
    e.Send(false, false);
}

void SendRequestPosition(int tileX, int tileY, uint8_t direction) {
    const uint8_t body[3] = {static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY),
                             static_cast<uint8_t>(direction << 4)};
    SendPlain(0x05, body, 3);
}

void SendRequestTilePosition(int tileX, int tileY) {
    const uint8_t body[2] = {static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY)};
    SendPlain(0x15, body, 2);
}

void SendRequestAction(uint8_t direction, uint8_t actionCode) {
    const uint8_t body[2] = {direction, actionCode};
    SendPlain(0x18, body, 2);
}

bool SendRequestUseItemOn(int wireSlot, int targetWireSlot) {
    // Held until an answer clears the delay, however long that takes: the server answers every use,
    // and the log-out and the server change clear it as well.
    if (g_PotionUseDelay > 0) return false;
    g_PotionUseDelay = 10;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x26);
    e.AddByte(static_cast<uint8_t>(wireSlot)).AddByte(static_cast<uint8_t>(targetWireSlot)).AddByte(g_byUseItemOption);
    e.Send(true, false);
    return true;
}

bool SendRequestUseItem(int bagSlot) { return SendRequestUseItemOn(bagSlot + 12, 0); }

void SendRequestCloseEventWindow() { SendPlain(0x97, nullptr, 0); }
