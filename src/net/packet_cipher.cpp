// The packet block cipher (8 plaintext bytes to 11-byte blocks) and the two key files it reads.
#include "net/packet_cipher.h"

#include <cstring>
#include <vector>

#include "core/constants/cipher_block.h"
#include "core/constants/key_file_mask.h"
#include "core/error_report.h"
#include "core/packet_reader.h"
#include "platform/paths.h"

// Enciphers and deciphers packet data in blocks and fills the two global keys from files.
// LoadSendKeyFile and LoadReceiveKeyFile go through LoadKeyFile to DecodeKeyFile, which stores the
// key words and then the reciprocals that DecryptBlocks uses in place of divisions. EncryptBlocks
// cuts its input into 8-byte pieces for EncryptBlock; an 11-byte block carries four 18-bit values,
// a masked length and a check byte that deciphering tests. A key has to be loaded first: while one
// of its four moduli is zero, blocks are refused or come out as zeros.
CPacketCipherKeys g_SendKey;
CPacketCipherKeys g_ReceiveKey;

CPacketCipherKeys::CPacketCipherKeys() {
    // Zero moduli make IsLoaded false until a key file has been decoded.
    std::memset(m_dwModulus, 0, sizeof m_dwModulus);
    std::memset(m_dwEncryptKey, 0, sizeof m_dwEncryptKey);
    std::memset(m_dwDecryptKey, 0, sizeof m_dwDecryptKey);
    std::memset(m_dwXorKey, 0, sizeof m_dwXorKey);
    std::memset(m_qwReciprocal, 0, sizeof m_qwReciprocal);
    std::memset(m_dwReciprocalModulus, 0, sizeof m_dwReciprocalModulus);
}

CPacketCipherKeys::~CPacketCipherKeys() = default;

bool CPacketCipherKeys::IsLoaded() const {
    // Tests the moduli alone, because they are the divisors. g_SendKey counts as loaded although
    // its file brings no decrypt words.
    return m_dwModulus[0] && m_dwModulus[1] && m_dwModulus[2] && m_dwModulus[3];
}

void CPacketCipherKeys::MakeReciprocals() {
    for (int i = 0; i < 4; ++i) {
        // The copy records which modulus the reciprocal belongs to, so Remainders can notice a
        // later change. A zero modulus gets reciprocal 0 instead of a division by zero.
        m_dwReciprocalModulus[i] = m_dwModulus[i];
        m_qwReciprocal[i] = m_dwModulus[i] ? UINT64_MAX / m_dwModulus[i] + 1 : 0;
    }
}

namespace {

// One 18-bit value as the block stores it, most significant bit first: bits 7..0, bits 15..8,
// then bit 17 and bit 16.
inline uint32_t FieldFromValue(uint32_t w) {
    // For 0x2ABCD: 0xCD << 10 is 0x33400, 0xAB << 2 is 0x2AC, bit 17 adds 2 and bit 16 nothing,
    // which gives 0x336AE.
    return ((w & 0xFF) << 10) | (((w >> 8) & 0xFF) << 2) | (((w >> 17) & 1) << 1) | ((w >> 16) & 1);
}

// The field's middle 16 bits are the value's low 16 byte-swapped; its last two are bits 17 and 16
// in place. Bits above the field's 18 are ignored.
inline uint32_t ValueFromField(uint32_t f) {
    // Back from 0x336AE: the middle bits are 0xCDAB, swapped to 0xABCD, and the last two bits (2)
    // return as 0x20000, giving 0x2ABCD.
    return __builtin_bswap16(static_cast<uint16_t>(f >> 2)) | ((f & 3) << 16);
}

uint8_t CheckByte(const uint8_t* plain8) {
    uint8_t c = CIPHER_CHECK_SEED;
    // Runs over the whole block, so the pad bytes of a short last block count in the check too.
    for (int i = 0; i < CIPHER_PLAIN_BLOCK; ++i) c ^= plain8[i];
    return c;
}

bool RefuseUnloaded(const CPacketCipherKeys& key, const char* who) {
    if (key.IsLoaded()) return false;
    g_ErrorReport.Write("[%s] packet key not loaded, refused\r\n", who);
    return true;
}

}  // namespace

// input8 must have eight readable bytes whatever L is, since L is merely recorded in the block.
// The two buffers must not overlap: the check byte is computed from input8 after output11 has been
// written.
void EncryptBlock(const CPacketCipherKeys& key, uint8_t* output11, const uint8_t* input8, int L) {
    if (!key.IsLoaded()) {  // never a division by a zero modulus
        std::memset(output11, 0, CIPHER_BLOCK);
        return;
    }
    uint32_t w[4];
    uint32_t prev = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t p = static_cast<uint32_t>(input8[2 * i] | (input8[2 * i + 1] << 8));
        // Each 16-bit little-endian word is mixed with the low 16 bits of the value before it. The
        // remainder has to fit in 18 bits, because FieldFromValue drops what lies above.
        w[i] = ((key.m_dwXorKey[i] ^ p ^ prev) * key.m_dwEncryptKey[i]) % key.m_dwModulus[i];
        prev = w[i] & 0xFFFF;
    }
    // Deciphering restores w[3] first and then works down, mixing with neighbours already
    // restored. The mixing here must therefore use the unmixed values, not the ones changed on the
    // lines below.
    const uint32_t w1 = w[1], w2 = w[2], w3 = w[3];  // the values before the backward chaining
    w[2] ^= key.m_dwXorKey[2] ^ (w3 & 0xFFFF);
    w[1] ^= key.m_dwXorKey[1] ^ (w2 & 0xFFFF);
    w[0] ^= key.m_dwXorKey[0] ^ (w1 & 0xFFFF);

    const uint32_t f3 = FieldFromValue(w[3]);
    // Four 18-bit fields make 72 bits: three whole fields and the top 10 bits of the fourth fill
    // this 64-bit word, and the fourth's low 8 bits go to byte 8.
    const uint64_t bits = (static_cast<uint64_t>(FieldFromValue(w[0])) << 46) |
                          (static_cast<uint64_t>(FieldFromValue(w[1])) << 28) |
                          (static_cast<uint64_t>(FieldFromValue(w[2])) << 10) | (f3 >> 8);
    for (int b = 0; b < 8; ++b) output11[b] = static_cast<uint8_t>(bits >> (56 - 8 * b));
    output11[8] = static_cast<uint8_t>(f3);
    const uint8_t c = CheckByte(input8);
    // With c mixed in, XORing bytes 9 and 10 and the mask gives L back.
    output11[9] = static_cast<uint8_t>(L ^ CIPHER_LENGTH_MASK ^ c);
    output11[10] = c;
}

namespace {

// a % d for 32-bit a and d > 0 by two multiplications: with m = floor((2^64 - 1) / d) + 1,
// ((m * a mod 2^64) * d) >> 64 is exactly the remainder (for d = 1, m wraps to 0 and so does it).
struct Remainders {
    uint64_t m[4];
    uint32_t d[4];
    explicit Remainders(const CPacketCipherKeys& key) {
        // The stored reciprocals are used if they were made from the present moduli; otherwise
        // they are computed here, which needs nonzero moduli.
        if (std::memcmp(key.m_dwReciprocalModulus, key.m_dwModulus, sizeof key.m_dwModulus) == 0) {
            std::memcpy(m, key.m_qwReciprocal, sizeof m);
            std::memcpy(d, key.m_dwModulus, sizeof d);
            return;
        }
        for (int i = 0; i < 4; ++i) {
            d[i] = key.m_dwModulus[i];
            m[i] = UINT64_MAX / key.m_dwModulus[i] + 1;
        }
    }
    uint32_t Of(uint32_t a, int i) const {
        // The wrap at 64 bits is intended: it discards the whole quotient and keeps the fraction.
        // With d = 10 and a = 23, about 0.3 of 2^64 remains, and times 10 the high half is 3.
        const uint64_t low = m[i] * a;
        return static_cast<uint32_t>((static_cast<unsigned __int128>(low) * d[i]) >> 64);
    }
};

// The key must be loaded (every modulus above 0).
int DecryptLoadedBlock(const CPacketCipherKeys& key, uint8_t* output8, const uint8_t* input11) {
    uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits = (bits << 8) | input11[b];
    uint32_t w[4];
    w[0] = ValueFromField(static_cast<uint32_t>(bits >> 46) & 0x3FFFF);
    w[1] = ValueFromField(static_cast<uint32_t>(bits >> 28) & 0x3FFFF);
    w[2] = ValueFromField(static_cast<uint32_t>(bits >> 10) & 0x3FFFF);
    w[3] = ValueFromField(((static_cast<uint32_t>(bits) & 0x3FF) << 8) | input11[8]);

    // The order matters: w[2] needs w[3], w[1] needs the restored w[2], and w[0] the restored
    // w[1].
    w[2] ^= key.m_dwXorKey[2] ^ (w[3] & 0xFFFF);
    w[1] ^= key.m_dwXorKey[1] ^ (w[2] & 0xFFFF);
    w[0] ^= key.m_dwXorKey[0] ^ (w[1] & 0xFFFF);

    uint32_t prev = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t p = ((key.m_dwDecryptKey[i] * w[i]) % key.m_dwModulus[i]) ^ key.m_dwXorKey[i] ^ prev;
        output8[2 * i] = static_cast<uint8_t>(p);
        output8[2 * i + 1] = static_cast<uint8_t>(p >> 8);
        prev = w[i] & 0xFFFF;
    }
    const int L = input11[9] ^ input11[10] ^ CIPHER_LENGTH_MASK;
    // L is returned without a range check, and output8 has been written even when the check byte
    // fails.
    return input11[10] == CheckByte(output8) ? L : -1;
}

}  // namespace

int DecryptBlock(const CPacketCipherKeys& key, uint8_t* output8, const uint8_t* input11) {
    if (!key.IsLoaded()) {
        std::memset(output8, 0, CIPHER_PLAIN_BLOCK);
        return -1;
    }
    return DecryptLoadedBlock(key, output8, input11);
}

int EncryptBlocks(const CPacketCipherKeys& key, uint8_t* output, const uint8_t* input, int length) {
    if (length <= 0) return 0;
    // Rounds up to whole blocks: 11 bytes give 2 blocks, 22 bytes.
    const int size = (length + CIPHER_PLAIN_BLOCK - 1) / CIPHER_PLAIN_BLOCK * CIPHER_BLOCK;
    if (!output) return size;
    if (RefuseUnloaded(key, "EncryptBlocks")) return -1;
    for (int offset = 0; offset < length; offset += CIPHER_PLAIN_BLOCK) {
        const int L = length - offset < CIPHER_PLAIN_BLOCK ? length - offset : CIPHER_PLAIN_BLOCK;
        // A short last piece is still read as eight bytes, so the input needs readable padding up
        // to the next multiple of 8; EncipherFrame supplies it.
        EncryptBlock(key, output, input + offset, L);
        output += CIPHER_BLOCK;
    }
    return size;
}

int DecryptBlocks(const CPacketCipherKeys& key, uint8_t* output, const uint8_t* input, int length) {
    if (length <= 0) return 0;
    // A size query gives the room for whole blocks, 16 for 22 input bytes; the real plaintext
    // length may be smaller and is known after deciphering.
    if (!output) return (length + CIPHER_BLOCK - 1) / CIPHER_BLOCK * CIPHER_PLAIN_BLOCK;
    // A trailing partial block would be read past the input: the frame fails instead.
    if (length % CIPHER_BLOCK != 0) return -1;
    if (RefuseUnloaded(key, "DecryptBlocks")) return -1;
    // The reciprocals come from the key's load; only a key whose moduli changed since divides here.
    // The key's words are copied out so the loop keeps them in registers.
    const Remainders mod(key);
    uint32_t dk[4], xk[4];
    std::memcpy(dk, key.m_dwDecryptKey, sizeof dk);
    std::memcpy(xk, key.m_dwXorKey, sizeof xk);
    int sum = 0;
    for (int offset = 0; offset < length; offset += CIPHER_BLOCK, output += CIPHER_PLAIN_BLOCK) {
        const uint8_t* in = input + offset;
        uint64_t bits = 0;
        for (int b = 0; b < 8; ++b) bits = (bits << 8) | in[b];
        const uint32_t w3 = ValueFromField(((static_cast<uint32_t>(bits) & 0x3FF) << 8) | in[8]);
        // The same steps as DecryptLoadedBlock, written out. The shifted word needs no 18-bit mask
        // because ValueFromField ignores the higher bits.
        const uint32_t w2 = ValueFromField(static_cast<uint32_t>(bits >> 10)) ^ xk[2] ^ (w3 & 0xFFFF);
        const uint32_t w1 = ValueFromField(static_cast<uint32_t>(bits >> 28)) ^ xk[1] ^ (w2 & 0xFFFF);
        const uint32_t w0 = ValueFromField(static_cast<uint32_t>(bits >> 46)) ^ xk[0] ^ (w1 & 0xFFFF);
        const uint64_t p0 = (mod.Of(dk[0] * w0, 0) ^ xk[0]) & 0xFFFF;
        // w0 can go in unmasked, since the final mask keeps just the low 16 bits.
        const uint64_t p1 = (mod.Of(dk[1] * w1, 1) ^ xk[1] ^ w0) & 0xFFFF;
        const uint64_t p2 = (mod.Of(dk[2] * w2, 2) ^ xk[2] ^ w1) & 0xFFFF;
        const uint64_t p3 = (mod.Of(dk[3] * w3, 3) ^ xk[3] ^ w2) & 0xFFFF;
        const uint64_t plain = p0 | (p1 << 16) | (p2 << 32) | (p3 << 48);
        for (int b = 0; b < 8; ++b) output[b] = static_cast<uint8_t>(plain >> (8 * b));
        // Folds the eight bytes into the low one, matching the loop in CheckByte. For bytes 1 to 8
        // the halves give 0x0C040404, the next fold leaves 0x0800 in the low 16 bits, and the last
        // gives 8.
        uint64_t fold = plain ^ (plain >> 32);
        fold ^= fold >> 16;
        fold ^= fold >> 8;
        const int L = in[9] ^ in[10] ^ CIPHER_LENGTH_MASK;
        // The output advances by 8 for every block, so a short block before the end would leave a
        // gap in the plaintext.
        const bool last = offset + CIPHER_BLOCK >= length;
        // Every block but the last is full; a length byte outside 1..8 fails like a bad check.
        if (in[10] != static_cast<uint8_t>(CIPHER_CHECK_SEED ^ fold) || L < 1 || L > CIPHER_PLAIN_BLOCK ||
            (!last && L != CIPHER_PLAIN_BLOCK))
            return -1;
        // Sums the recorded lengths, so padding is left out of the result: blocks of 8 and 3
        // return 11, though 16 bytes were written.
        sum += L;
    }
    return sum;
}

// Treats the buffer as one bit string, most significant bit first, and shifts it in place: a
// positive shift moves bits towards later bytes, a negative one towards earlier bytes, and zeros
// fill in. Shifting AB CD 00 by 10 gives 00 2A F3.
void ShiftBytes(uint8_t* buffer, int count, int shift) {
    if (count <= 0 || shift == 0) return;
    const int total = count * 8;
    if (shift >= total || -shift >= total) {
        std::memset(buffer, 0, count);
        return;
    }
    if (shift > 0) {
        const int byteShift = shift / 8, bitShift = shift % 8;
        // Runs from the end because the sources lie at or before i and must still be unshifted
        // when read.
        for (int i = count - 1; i >= 0; --i) {
            const int src = i - byteShift;
            unsigned v = 0;
            if (src >= 0) v = buffer[src] >> bitShift;
            if (bitShift && src - 1 >= 0) v |= buffer[src - 1] << (8 - bitShift);
            buffer[i] = static_cast<uint8_t>(v);
        }
    } else {
        const int byteShift = -shift / 8, bitShift = -shift % 8;
        // Here the sources lie at or after i, so the loop runs forwards.
        for (int i = 0; i < count; ++i) {
            const int src = i + byteShift;
            unsigned v = 0;
            if (src < count) v = buffer[src] << bitShift;
            if (bitShift && src + 1 < count) v |= buffer[src + 1] >> (8 - bitShift);
            buffer[i] = static_cast<uint8_t>(v);
        }
    }
}

int PackBits(uint8_t* dest, int destBit, const uint8_t* source, int sourceBit, int bitCount) {
    // In chunks of at most 16 bits, so the shifted temporary stays within 4 bytes.
    int done = 0;
    while (done < bitCount) {
        const int chunk = bitCount - done < 16 ? bitCount - done : 16;
        const int sb = sourceBit + done, db = destBit + done;
        uint8_t temp[4] = {0, 0, 0, 0};
        // Counts the bytes the chunk touches: 16 bits from bit offset 5 touch (5 + 16 + 7) / 8 =
        // 3, so nothing beyond them is read.
        const int srcBytes = ((sb % 8) + chunk + 7) / 8;
        std::memcpy(temp, source + sb / 8, srcBytes);
        ShiftBytes(temp, 4, -(sb % 8));
        // Keep only the chunk's bits, then move them to the destination's bit position.
        for (int bit = chunk; bit < 32; ++bit) temp[bit / 8] &= static_cast<uint8_t>(~(0x80 >> (bit % 8)));
        ShiftBytes(temp, 4, db % 8);
        const int dstBytes = ((db % 8) + chunk + 7) / 8;
        // Bits are ORed in, so the destination bits must be zero beforehand; neighbouring bits
        // keep their values.
        for (int i = 0; i < dstBytes; ++i) dest[db / 8 + i] |= temp[i];
        done += chunk;
    }
    // The next free bit position, ready to be the destBit of a following call.
    return destBit + bitCount;
}

bool DecodeKeyFile(CPacketCipherKeys& key, const uint8_t* data, size_t size, uint16_t fileId, bool modulus,
                   bool encrypt, bool decrypt, bool xorKey) {
    const bool wanted[4] = {modulus, encrypt, decrypt, xorKey};
    const uint32_t groups = static_cast<uint32_t>(modulus + encrypt + decrypt + xorKey);
    // A 6-byte header and 16 bytes for each selected group: three groups make 54.
    const uint32_t expected = 6 + 16 * groups;
    PacketReader reader(data, size);
    const uint16_t id = reader.Word();
    const uint32_t declared = reader.Dword();
    // A file that ends before (or runs past) its declared size is refused with the others.
    if (reader.Overrun() || id != fileId || declared != expected || size != expected) return false;
    uint32_t* const target[4] = {key.m_dwModulus, key.m_dwEncryptKey, key.m_dwDecryptKey, key.m_dwXorKey};
    // Selected groups stand in the file in this fixed order; an unselected one takes no space
    // there and keeps its old words in the key. Nothing is stored before the checks above pass, so
    // a refused file leaves the key as it was.
    for (int g = 0; g < 4; ++g) {
        if (!wanted[g]) continue;
        for (int i = 0; i < 4; ++i) target[g][i] = reader.Dword() ^ KEY_FILE_MASK[i];
    }
    // Must follow the storing of the moduli, or the reciprocals would belong to the old ones.
    key.MakeReciprocals();
    return true;
}

bool LoadKeyFile(CPacketCipherKeys& key, const char* path, uint16_t fileId, bool modulus, bool encrypt,
                 bool decrypt, bool xorKey) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path, bytes)) {
        g_ErrorReport.Write("%s - key file not found.\r\n", path);
        return false;
    }
    if (!DecodeKeyFile(key, bytes.data(), bytes.size(), fileId, modulus, encrypt, decrypt, xorKey)) {
        g_ErrorReport.Write("%s - key file refused.\r\n", path);
        return false;
    }
    return true;
}

bool LoadSendKeyFile(const char* path) {
    // Selects modulus, encrypt and XOR words. The receive file has the same id and size, so these
    // flags alone decide that the middle group is the encrypt one.
    return LoadKeyFile(g_SendKey, path, KEY_FILE_ID_THREE_GROUPS, true, true, false, true);
}

bool LoadReceiveKeyFile(const char* path) {
    // Here the middle group fills the decrypt words, and the encrypt words of g_ReceiveKey are
    // left untouched.
    return LoadKeyFile(g_ReceiveKey, path, KEY_FILE_ID_THREE_GROUPS, true, false, true, true);
}
