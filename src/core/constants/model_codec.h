// Format constants of the model decoding routine, shared by the model files and the encoded terrain files.
#pragma once
#include <cstdint>

// Keys of DecodeModelData (models and terrain files) and DecodeArmorModelData (the player skeleton).
constexpr uint8_t MODEL_CODEC_KEY[16] = {0xD1, 0x73, 0x52, 0xF6, 0xD2, 0x9A, 0xCB, 0x27,
                                         0x3E, 0xAF, 0x59, 0x31, 0x37, 0xB3, 0xE7, 0xA2};
constexpr uint8_t ARMOR_CODEC_KEY[16] = {0x6C, 0x19, 0x8E, 0x44, 0xB5, 0x0A, 0xF3, 0x61,
                                         0x2D, 0x97, 0xC8, 0x15, 0x7B, 0xE0, 0x3A, 0x5F};
constexpr uint8_t MODEL_CODEC_SEED = 0x5E;
constexpr uint8_t MODEL_CODEC_ADDEND = 0x3D;
