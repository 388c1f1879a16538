// The option-save message: hot keys and a few interface options that the game server keeps.
#include "assets/option_save.h"

#include <cstring>

#include "assets/upcalls.h"
#include "core/debug_console.h"
#include "net/packet_builder.h"

// Packs the settings into a fixed 30-byte block and sends it as one packet. SaveOption reads the
// settings, SendOptionSettings has BuildOptionFrame wrap the block from BuildOptionBlock, then
// sends it. An item key takes one byte: type 7171 becomes 3, and an empty key FF.
static uint8_t ItemHotKeyByte(int type) { return static_cast<uint8_t>(type == -1 ? 0xFF : type - FIRST_HOT_KEY_ITEM_TYPE); }

void BuildOptionBlock(const OptionSettings& s, uint8_t block[OPTION_BLOCK_SIZE]) {
    memset(block, 0, OPTION_BLOCK_SIZE);
    for (int k = 0; k < 10; ++k) {
        int skill = s.skillNumbers[k];
        // High byte first: skill 300 is stored as 01 2C, and no skill as FF FF.
        block[k * 2] = skill < 0 ? 0xFF : static_cast<uint8_t>(skill >> 8);
        block[k * 2 + 1] = skill < 0 ? 0xFF : static_cast<uint8_t>(skill);
    }
    // Attack and whisper each set one of two bits, while slide help sets its bit when off: all on
    // gives 0x05, all off 0x1A.
    block[20] = static_cast<uint8_t>((s.autoAttack ? 0x01 : 0x02) | (s.whisperSound ? 0x04 : 0x08) |
                                     (s.slideHelp ? 0 : 0x10));
    block[21] = ItemHotKeyByte(s.itemHotKeys[0]);
    block[22] = ItemHotKeyByte(s.itemHotKeys[1]);
    block[23] = ItemHotKeyByte(s.itemHotKeys[2]);
    // Line count in threes above, alpha in tenths below: 6 lines at 0.5 give 0x25.
    block[24] = static_cast<uint8_t>(((s.chatLogLines / 3) << 4) | static_cast<int>(s.chatLogAlpha * 10.0f));
    block[25] = ItemHotKeyByte(s.itemHotKeys[3]);
    for (int k = 0; k < 4; ++k) block[26 + k] = static_cast<uint8_t>(s.itemHotKeyLevels[k]);
}

void BuildOptionFrame(const OptionSettings& settings, CStreamPacketEngine& engine) {
    uint8_t block[OPTION_BLOCK_SIZE];
    BuildOptionBlock(settings, block);
    const uint8_t subCode = 0x30;
    engine.Init(0xC1, 0xF3);
    engine.AddData(&subCode, 1, true);
    engine.AddData(block, sizeof(block), true);
}

void SendOptionSettings(const OptionSettings& settings) {
    CStreamPacketEngine engine;
    BuildOptionFrame(settings, engine);
    engine.Send(false, false);
    CvaskConsoleDebug::GetInstance()->Write(0, "SaveOption");
}

void SaveOption() {
    OptionSettings settings{};
    ReadOptionSettings(&settings);
    SendOptionSettings(settings);
}
