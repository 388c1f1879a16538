// The model decoding routine: a 16-byte key, a running byte taken from the encoded input.
#include "assets/model_decoder.h"

#include <cstring>

#include "core/constants/model_codec.h"

namespace {

int Decode(const uint8_t* key, uint8_t* out, const uint8_t* in, int length) {
    if (!out || !in || length <= 0) return length;
    if (out == in) {  // in place the previous input byte is gone, so it is carried along
        uint8_t running = MODEL_CODEC_SEED;
        for (int i = 0; i < length; ++i) {
            const uint8_t c = in[i];
            out[i] = static_cast<uint8_t>((c ^ key[i & 15]) - running);
            running = static_cast<uint8_t>(c + MODEL_CODEC_ADDEND);
        }
        return length;
    }
    // The running byte is the previous input byte plus the addend: each byte depends on the input
    // alone, so the loop vectorises.
    auto byte = [&](int i, uint8_t k) {
        return static_cast<uint8_t>((in[i] ^ k) - static_cast<uint8_t>(in[i - 1] + MODEL_CODEC_ADDEND));
    };
    out[0] = static_cast<uint8_t>((in[0] ^ key[0]) - MODEL_CODEC_SEED);
    int i = 1;
    for (; i < 16 && i < length; ++i) out[i] = byte(i, key[i]);
    // Whole blocks of 16 start on the key's first byte; each is built in a block of its own, apart from
    // the output, which may lie anywhere, so the compiler runs it as one vector.
    uint8_t k[16], previous[16], current[16], block[16];
    std::memcpy(k, key, sizeof k);
    for (; i + 16 <= length; i += 16) {
        std::memcpy(previous, in + i - 1, sizeof previous);
        std::memcpy(current, in + i, sizeof current);
        for (int j = 0; j < 16; ++j)
            block[j] =
                static_cast<uint8_t>((current[j] ^ k[j]) - static_cast<uint8_t>(previous[j] + MODEL_CODEC_ADDEND));
        std::memcpy(out + i, block, sizeof block);
    }
    for (; i < length; ++i) out[i] = byte(i, key[i & 15]);
    return length;
}

int Encode(const uint8_t* key, uint8_t* out, const uint8_t* in, int length) {
    if (!out || !in || length <= 0) return length;
    uint8_t running = MODEL_CODEC_SEED;
    for (int i = 0; i < length; ++i) {
        const uint8_t c = static_cast<uint8_t>((in[i] + running) ^ key[i & 15]);
        out[i] = c;
        running = static_cast<uint8_t>(c + MODEL_CODEC_ADDEND);
    }
    return length;
}

}  // namespace

int DecodeModelData(uint8_t* out, const uint8_t* in, int length) { return Decode(MODEL_CODEC_KEY, out, in, length); }
int DecodeArmorModelData(uint8_t* out, const uint8_t* in, int length) {
    return Decode(ARMOR_CODEC_KEY, out, in, length);
}
int EncodeModelData(uint8_t* out, const uint8_t* in, int length) { return Encode(MODEL_CODEC_KEY, out, in, length); }
int EncodeArmorModelData(uint8_t* out, const uint8_t* in, int length) {
    return Encode(ARMOR_CODEC_KEY, out, in, length);
}
