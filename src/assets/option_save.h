// The option-save message: hot keys and a few interface options that the game server keeps.
#pragma once
#include <cstdint>

class CStreamPacketEngine;

constexpr int OPTION_BLOCK_SIZE = 30;
// The item hot keys carry their item type less this, in one byte (FF: an empty key).
constexpr int FIRST_HOT_KEY_ITEM_TYPE = 7168;

// What the message carries, as read from the windows when it is built.
struct OptionSettings {
    int skillNumbers[10];       // skill number bound to number key k, or -1 for none
    bool autoAttack;
    bool whisperSound;
    bool slideHelp;
    int itemHotKeys[4];         // bound item type, or -1 for an empty key
    int itemHotKeyLevels[4];
    int chatLogLines;           // lines of the chat log's shown message type
    float chatLogAlpha;         // the chat log background alpha 0.0 to 1.0
};

void BuildOptionBlock(const OptionSettings& settings, uint8_t block[OPTION_BLOCK_SIZE]);
// C1 0xF3, then sub-code 0x30 and the block as chained fields (34 bytes).
void BuildOptionFrame(const OptionSettings& settings, CStreamPacketEngine& engine);
// Builds the message from the given settings and sends it unencrypted.
void SendOptionSettings(const OptionSettings& settings);

// Reads the settings from the windows above (ReadOptionSettings) and sends them.
void SaveOption();
