// The chat sender (least form: plain lines) and the chat flood counters.
#include "hero/chat_send.h"

#include <cstdint>
#include <cstring>

#include "data/object_records.h"
#include "net/packet_builder.h"

int g_iChatRepeatCounter = 0;
int g_iChatBlockCounter = 0;

void UpdateChatCounters() {
    if (g_iChatRepeatCounter > 0) --g_iChatRepeatCounter;
    if (g_iChatBlockCounter > 0) --g_iChatBlockCounter;
}

void SendChatText(const char* text) {
    if (!text || text[0] == '\0' || g_iChatBlockCounter > 0 || !g_pHero) return;
    constexpr size_t kNameBytes = 10;
    // A C1 frame is at most 255 bytes: three of header, the name, the text and its terminator.
    constexpr size_t kTextMax = 255 - 3 - kNameBytes - 1;
    uint8_t name[kNameBytes] = {};
    std::memcpy(name, g_pHero->Name, strnlen(g_pHero->Name, kNameBytes));
    const size_t length = strnlen(text, kTextMax);
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x00);
    engine.AddData(name, sizeof(name), true);
    engine.AddData(text, length, true);
    engine.AddByte(0);
    engine.Send(false, false);
}
