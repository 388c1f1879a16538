// Format constants of the model decoding routine, shared by the model files and the encoded terrain files.
// Drawn once from /dev/urandom (two 16-byte keys, then the seed and the addend byte) for this program.
#pragma once
#include <cstdint>

// Keys of DecodeModelData (models and terrain files) and DecodeArmorModelData (the player skeleton).
constexpr uint8_t MODEL_CODEC_KEY[16] = {0x82, 0x09, 0x36, 0xF5, 0x01, 0xB1, 0xC2, 0xBE,
                                         0x66, 0x2F, 0x9B, 0xBB, 0xE6, 0x3E, 0x06, 0x0C};
constexpr uint8_t ARMOR_CODEC_KEY[16] = {0x6C, 0x36, 0x73, 0xE3, 0x44, 0xAE, 0x19, 0x01,
                                         0x0D, 0x22, 0x92, 0x28, 0x43, 0x2E, 0x8F, 0x5A};
constexpr uint8_t MODEL_CODEC_SEED = 0xE8;
constexpr uint8_t MODEL_CODEC_ADDEND = 0xC0;
