// The decoding routine of encoded model bodies and terrain files, and its inverse for the data writers.
#pragma once
#include <cstddef>
#include <cstdint>

// out[i] = (in[i] ^ key[i % 16]) - running; running = in[i] + addend. Returns the length;
// with out null only the length is returned. out may equal in.
int DecodeModelData(uint8_t* out, const uint8_t* in, int length);
int DecodeArmorModelData(uint8_t* out, const uint8_t* in, int length);

// The inverse, used by datakit and tests (the client never encodes).
int EncodeModelData(uint8_t* out, const uint8_t* in, int length);
int EncodeArmorModelData(uint8_t* out, const uint8_t* in, int length);
