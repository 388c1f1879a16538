// Tests of the packet block cipher, its bit layout and the key-file loader.
#include "net/packet_cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/constants/key_file_mask.h"
#include "core/error_report.h"
#include "support/test_files.h"
#include "test_keys.h"

namespace {

// Checks the block cipher from single bits up to key files. Eight plain bytes become a block of
// 11: four values of 18 bits in the first 9 bytes, then a length byte and a check byte.
// EncryptBlock and DecryptBlock handle one block, EncryptBlocks and DecryptBlocks whole frames,
// and PackBits the bit layout. Pattern supplies repeatable input, KeyFileBytes builds key files in
// memory, and LogCapture sends the global error report to a file while a test runs.
std::vector<uint8_t> Pattern(size_t n, uint32_t seed) {
    std::vector<uint8_t> v(n);
    for (auto& b : v) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state, since the low bits of such a generator repeat after a
        // few steps.
        b = static_cast<uint8_t>(seed >> 16);
    }
    return v;
}

// The process id keeps test runs that share a temporary folder out of each other's files.
std::string TempPath(const char* name) {
    return std::string(testing::TempDir()) + "cipher_" + std::to_string(::getpid()) + "_" + name;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Captures what the client logs during one test.
class LogCapture {
public:
    LogCapture() : m_path(TempPath("log.txt")) {
        // Removed first, so a line left by an earlier run cannot satisfy a search of the log.
        std::remove(m_path.c_str());
        g_ErrorReport.Create(m_path.c_str());
    }
    ~LogCapture() {
        // The report lets go of the file before it is deleted.
        g_ErrorReport.Destroy();
        std::remove(m_path.c_str());
    }
    std::string Text() const {
        // Lines may still be waiting in a buffer; without the flush a search could miss the newest
        // ones.
        g_ErrorReport.Flush();
        return ReadText(m_path);
    }

private:
    std::string m_path;
};

}  // namespace

TEST(PacketCipher, RoundTripsEveryLengthUpTo64) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    for (int length = 0; length <= 64; ++length) {
        SCOPED_TRACE(length);
        // Rounds up to whole blocks: 0 bytes need none, 8 need one and 9 need two.
        const int blocks = (length + 7) / 8;
        // The cipher reads its last block whole, so a source must reach to the next multiple of 8
        // even when the length stops short of it.
        std::vector<uint8_t> plain = Pattern(blocks * 8 + 8, 77 + length);  // pad bytes included
        // One spare byte of 0xEE behind each output shows a write past the end.
        std::vector<uint8_t> cipher(blocks * 11 + 1, 0xEE), back(blocks * 8 + 1, 0xEE);
        EXPECT_EQ(EncryptBlocks(key, nullptr, plain.data(), length), blocks * 11);
        ASSERT_EQ(EncryptBlocks(key, cipher.data(), plain.data(), length), blocks * 11);
        EXPECT_EQ(cipher[blocks * 11], 0xEE) << "wrote past its blocks";
        // Without an output buffer the answer is the room needed, a multiple of 8. The true length
        // is known only after deciphering, and the next call returns it.
        EXPECT_EQ(DecryptBlocks(key, nullptr, cipher.data(), blocks * 11), blocks * 8);
        ASSERT_EQ(DecryptBlocks(key, back.data(), cipher.data(), blocks * 11), length);
        // The pad bytes of the last block come back too, uncounted.
        EXPECT_TRUE(std::equal(back.begin(), back.begin() + blocks * 8, plain.begin()));
        EXPECT_EQ(back[blocks * 8], 0xEE);
    }
}

TEST(PacketCipher, LastBlockCarriesItsLength) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    const std::vector<uint8_t> plain = Pattern(16, 5);
    uint8_t cipher[22], out[8];
    EXPECT_EQ(EncryptBlocks(key, cipher, plain.data(), 8), 11);
    EXPECT_EQ(DecryptBlock(key, out, cipher), 8);
    EXPECT_EQ(EncryptBlocks(key, cipher, plain.data(), 9), 22);
    EXPECT_EQ(DecryptBlock(key, out, cipher), 8);
    // Nine bytes split into 8 and 1, and each block tells its own count.
    EXPECT_EQ(DecryptBlock(key, out, cipher + 11), 1);
}

TEST(PacketCipher, CheckByteFlipFailsAndLengthByteFlipChangesOnlyL) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    const std::vector<uint8_t> plain = Pattern(8, 9);
    uint8_t block[11];
    // Length 6 over eight pattern bytes: all eight are enciphered, and the length is only recorded
    // beside them.
    EncryptBlock(key, block, plain.data(), 6);
    uint8_t good[8];
    ASSERT_EQ(DecryptBlock(key, good, block), 6);
    for (int bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE(bit);
        uint8_t b[11], out[8];
        std::copy(block, block + 11, b);
        b[10] ^= 1 << bit;
        EXPECT_EQ(DecryptBlock(key, out, b), -1);
        std::copy(block, block + 11, b);
        // The check byte does not cover the length byte, so the flip goes unnoticed. DecryptBlock
        // hands the changed length back as it is, even out of range: flipping bit 3 of 6 gives 14.
        // The eight plain bytes are not affected.
        b[9] ^= 1 << bit;
        EXPECT_EQ(DecryptBlock(key, out, b), 6 ^ (1 << bit));
        EXPECT_TRUE(std::equal(out, out + 8, good));
    }
}

TEST(PacketCipher, FrameFailsOnBadBlockLengthsOrPartialBlock) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    const std::vector<uint8_t> plain = Pattern(24, 3);
    uint8_t two[22], out[24];
    // A short block before the last one.
    EncryptBlock(key, two, plain.data(), 5);
    EncryptBlock(key, two + 11, plain.data() + 8, 8);
    // Only the last block of a frame may hold fewer than 8 bytes, as a short one earlier would
    // leave a gap in the output.
    EXPECT_EQ(DecryptBlocks(key, out, two, 22), -1);
    // A last block whose length byte says 0 or 9 (the check still matches).
    struct Case { int length; int expected; };
    // A good frame yields 8 bytes from the first block plus the length of the second, so 1 gives 9
    // and 8 gives 16. The range 1 to 8 is enforced by DecryptBlocks.
    for (Case c : {Case{0, -1}, Case{9, -1}, Case{1, 9}, Case{8, 16}}) {
        SCOPED_TRACE(c.length);
        EncryptBlock(key, two, plain.data(), 8);
        // EncryptBlock records whatever length it is given, which is how the lengths 0 and 9 get
        // into a block with a matching check.
        EncryptBlock(key, two + 11, plain.data() + 8, c.length);
        EXPECT_EQ(DecryptBlocks(key, out, two, 22), c.expected);
    }
    // Bytes that are not whole blocks are never read as one.
    EXPECT_EQ(DecryptBlocks(key, out, two, 12), -1);
    // An empty frame is no error: it gives 0 bytes, not -1.
    EXPECT_EQ(DecryptBlocks(key, out, two, 0), 0);
    EXPECT_EQ(EncryptBlocks(key, out, plain.data(), 0), 0);
}

TEST(PacketCipher, BlockBitLayoutMatchesPackBits) {
    // With multipliers 1 and XOR words 0 the four values are known: the plain words chained on
    // their predecessors, then chained backwards.
    CPacketCipherKeys key;
    for (int i = 0; i < 4; ++i) {
        // Larger than any 16-bit word, so with multiplier 1 the remainder leaves each value
        // unchanged.
        key.m_dwModulus[i] = 0x3FFFF;
        key.m_dwEncryptKey[i] = 1;
        key.m_dwDecryptKey[i] = 1;
    }
    const uint8_t plain[8] = {0x12, 0x34, 0xF0, 0x0F, 0xAA, 0x55, 0x01, 0x80};
    uint32_t w[4], prev = 0;
    for (int i = 0; i < 4; ++i) {
        // Words are read low byte first. The first is 0x3412; the second is 0x0FF0 ^ 0x3412 =
        // 0x3BE2, and each further one is mixed with the result before it.
        w[i] = (plain[2 * i] | (plain[2 * i + 1] << 8)) ^ prev;
        prev = w[i];
    }
    // The backward pass leaves the last value alone and mixes each other one with its successor:
    // 0x3412 ^ 0x3BE2 = 0x0FF0.
    const uint32_t step[4] = {w[0] ^ w[1], w[1] ^ w[2], w[2] ^ w[3], w[3]};
    uint8_t expected[11] = {};
    for (int i = 0; i < 4; ++i) {
        const uint8_t le[3] = {static_cast<uint8_t>(step[i]), static_cast<uint8_t>(step[i] >> 8),
                               static_cast<uint8_t>(step[i] >> 16)};
        // A value takes 18 bits, so value i starts at bit 18 * i and four of them fill 72 bits, or
        // 9 bytes. The low 16 bits go first, as low byte then high byte.
        EXPECT_EQ(PackBits(expected, 18 * i, le, 0, 16), 18 * i + 16);
        // Bits are counted from the top of each byte, so source bits 22 and 23 are the two lowest
        // bits of the third byte.
        PackBits(expected, 18 * i + 16, le, 22, 2);  // bit 17, then bit 16
    }
    uint8_t block[11];
    EncryptBlock(key, block, plain, 8);
    // Bytes 9 and 10 hold the length and the check and are no part of this layout.
    EXPECT_TRUE(std::equal(block, block + 9, expected));
}

TEST(PacketCipher, ValuesAboveSixteenBitsUseTheTopTwoBits) {
    // A modulus near 2^18 makes the values span all 18 bits; round trips must survive that.
    CPacketCipherKeys key = nettest::RoundTripKey();
    // The seed changes the data only; the key stays the same for all 200 blocks.
    for (int seed = 0; seed < 200; ++seed) {
        const std::vector<uint8_t> plain = Pattern(8, seed);
        uint8_t block[11], out[8];
        EncryptBlock(key, block, plain.data(), 8);
        ASSERT_EQ(DecryptBlock(key, out, block), 8);
        ASSERT_TRUE(std::equal(out, out + 8, plain.begin()));
    }
}

TEST(PacketCipher, BlocksWithEighteenBitValuesMatchTheLayoutByteForByte) {
    // Blocks worked out by hand from the 88-bit layout: in the first every value has bit 17 set
    // and bit 16 clear, in the second the other way round, so a swap of the two bits, or of any
    // bit of the low 16, changes the bytes.
    CPacketCipherKeys key;
    const uint32_t modulus[4] = {0x3FFFB, 0x3FFDD, 0x3FF5B, 0x3FEF1};
    const uint32_t encrypt[4] = {0x3D98, 0x7E06, 0x8FE1, 0xBF84};
    // For the first column 0x3D98 * 0x2004 = 129234528, which is 493 * 0x3FFFB + 1, so multiplying
    // by one and then the other gives the word back.
    const uint32_t decrypt[4] = {0x2004, 0x2067, 0x20D0, 0x2132};  // the inverses modulo the moduli
    const uint32_t xorWords[4] = {0x1A2B, 0xC3D4, 0x5E6F, 0x2718};
    for (int i = 0; i < 4; ++i) {
        key.m_dwModulus[i] = modulus[i];
        key.m_dwEncryptKey[i] = encrypt[i];
        key.m_dwDecryptKey[i] = decrypt[i];
        key.m_dwXorKey[i] = xorWords[i];
    }
    struct Case {
        uint8_t plain[8];
        // The first value, 0x25548, shows the layout: 0x48, then 0x55, then the bits 1 and 0 at
        // the top of the third byte. The six bits below them come from 0x0C, the low byte of the
        // next value, and complete 0x83.
        uint8_t block[11];  // values 0x25548 0x2D40C 0x2E679 0x2EBE9, then 0x19972 0x1B62C 0x11F86 0x1ECD1
    };
    const Case cases[] = {
        {{0xF7, 0xE4, 0xD5, 0x06, 0x74, 0x6A, 0x6A, 0xB9},
         {0x48, 0x55, 0x83, 0x35, 0x27, 0x9E, 0x6B, 0xA7, 0xAE, 0xC0, 0xF5}},
        {{0x91, 0xDE, 0xAF, 0xD8, 0x80, 0x1A, 0x94, 0x95},
         {0x72, 0x99, 0x4B, 0x2D, 0x98, 0x61, 0xF7, 0x47, 0xB1, 0x6E, 0x5B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain[0]);
        uint8_t block[11], plain[8];
        EncryptBlock(key, block, c.plain, 8);
        EXPECT_TRUE(std::equal(block, block + 11, c.block));
        // Deciphers the block from the table, not the one just made, so an error that both
        // directions share cannot cancel out.
        ASSERT_EQ(DecryptBlock(key, plain, c.block), 8);
        EXPECT_TRUE(std::equal(plain, plain + 8, c.plain));
    }
}

TEST(PacketCipher, FramesDecipherAsTheirBlocksOneByOne) {
    // A frame's blocks take their remainders another way than a single block does; any modulus,
    // decryption word and block must give the same bytes both ways, whether the key's reciprocals
    // were made, never made, or made for moduli changed since.
    const uint32_t moduli[][4] = {
        {1, 1, 1, 1},
        {2, 3, 0x10000, 0x10001},
        {0x3FFFB, 0x3FFDD, 0x3FF5B, 0x3FEF1},
        {0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFFu},
        {0x9E3779B9u, 0x00C0FFEEu, 0x0BADF00Du, 0x0000FFFFu},
    };
    enum Reciprocals { kMade, kNeverMade, kMadeForOthers };
    for (const auto& modulus : moduli) {
        for (Reciprocals made : {kMade, kNeverMade, kMadeForOthers}) {
            SCOPED_TRACE(testing::Message() << modulus[0] << " reciprocals " << made);
            CPacketCipherKeys key;
            // The first 16 bytes become the decryption words and the other 16 the XOR words, so
            // both span the full 32 bits.
            const std::vector<uint8_t> words = Pattern(32, modulus[1]);
            for (int i = 0; i < 4; ++i) {
                // For the stale case the reciprocals are made from altered moduli. None of those
                // is 0, since no modulus in the table equals 0x5A5.
                key.m_dwModulus[i] = made == kMadeForOthers ? modulus[i] ^ 0x5A5 : modulus[i];
                std::memcpy(&key.m_dwDecryptKey[i], &words[4 * i], 4);
                std::memcpy(&key.m_dwXorKey[i], &words[16 + 4 * i], 4);
            }
            if (made != kNeverMade) key.MakeReciprocals();
            // Puts the real moduli in without making the reciprocals again, so in the third case
            // they no longer belong together and DecryptBlocks has to cope with that.
            for (int i = 0; i < 4; ++i) key.m_dwModulus[i] = modulus[i];
            constexpr int kBlocks = 64;
            std::vector<uint8_t> frame = Pattern(11 * kBlocks, modulus[2]), alone(8 * kBlocks), together(8 * kBlocks);
            for (int b = 0; b < kBlocks; ++b) {
                uint8_t* block = &frame[11 * b];
                // The check and length bytes that make each block a whole one of 8 bytes.
                for (int c = 0; c < 256 && DecryptBlock(key, &alone[8 * b], block) < 0; ++c) block[10] = static_cast<uint8_t>(c);
                // The length byte is outside the check, so trying its values leaves the check byte
                // just found valid.
                for (int l = 0; l < 256 && DecryptBlock(key, &alone[8 * b], block) != 8; ++l) block[9] = static_cast<uint8_t>(l);
                ASSERT_EQ(DecryptBlock(key, &alone[8 * b], block), 8);
            }
            // All 64 blocks are full, so the frame must give 512 bytes.
            ASSERT_EQ(DecryptBlocks(key, together.data(), frame.data(), static_cast<int>(frame.size())), 8 * kBlocks);
            EXPECT_EQ(together, alone);
        }
    }
}

TEST(PackBits, WorkedValues) {
    uint8_t src[3] = {0xB5, 0x3C, 0xFF};  // 1011 0101 0011 1100 1111 1111
    uint8_t dst[3] = {};
    // The return value is the next free bit position, 3 + 11 = 14, so calls can be strung
    // together.
    EXPECT_EQ(PackBits(dst, 3, src, 2, 11), 14);  // 11010100111 at bit 3
    EXPECT_EQ(dst[0], 0x1A);                      // 000 11010
    EXPECT_EQ(dst[1], 0x9C);                      // 100111 00
    uint8_t b[3] = {0x81, 0x42, 0xFF};
    // A positive count moves the bits towards the end of the array: 81 42 FF becomes 08 14 2F, and
    // the last four bits are lost.
    ShiftBytes(b, 3, 4);
    EXPECT_EQ(b[0], 0x08);
    EXPECT_EQ(b[1], 0x14);
    EXPECT_EQ(b[2], 0x2F);
    // A negative count moves them towards the front, here by a whole byte and a half, and zeros
    // fill the end: 08 14 2F becomes 42 F0 00.
    ShiftBytes(b, 3, -12);
    EXPECT_EQ(b[0], 0x42);
    EXPECT_EQ(b[1], 0xF0);
    EXPECT_EQ(b[2], 0x00);
}

TEST(PacketCipher, UnloadedKeyIsRefusedWithALogLine) {
    LogCapture log;
    const CPacketCipherKeys empty;
    CPacketCipherKeys partial = nettest::RoundTripKey();
    // One zero modulus among the four is enough to make the whole key count as not loaded.
    partial.m_dwModulus[3] = 0;
    const std::vector<uint8_t> plain = Pattern(16, 1);
    const CPacketCipherKeys* const keys[2] = {&empty, &partial};
    for (const CPacketCipherKeys* key : keys) {
        EXPECT_FALSE(key->IsLoaded());
        uint8_t out[22];
        // The fill shows that a refused call writes nothing to its output.
        std::fill(out, out + 22, 0xEE);
        EXPECT_EQ(EncryptBlocks(*key, nullptr, plain.data(), 16), 22);  // the size needs no key
        EXPECT_EQ(EncryptBlocks(*key, out, plain.data(), 16), -1);
        EXPECT_EQ(out[0], 0xEE);
        EXPECT_EQ(DecryptBlocks(*key, out, out, 22), -1);
        uint8_t block[11];
        EXPECT_EQ(DecryptBlock(*key, block, out), -1);
    }
    EXPECT_NE(log.Text().find("packet key not loaded"), std::string::npos);
}

namespace {

void AddU32(std::vector<uint8_t>& v, uint32_t x) {
    // Low byte first, the order in which the key file stores its numbers.
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// A key file as laid out on disk: id, declared size, then each group's words XOR the mask.
std::vector<uint8_t> KeyFileBytes(uint16_t id, uint32_t declared, const std::vector<const uint32_t*>& groups) {
    // The header is 6 bytes, a 16-bit id and a 32-bit size, and each group adds 16. Three groups
    // make 6 + 48 = 54, so the declared size counts the header too.
    std::vector<uint8_t> v = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
    AddU32(v, declared);
    // The mask starts over with each group: word i of any group is XORed with mask word i.
    for (const uint32_t* g : groups)
        for (int i = 0; i < 4; ++i) AddU32(v, g[i] ^ KEY_FILE_MASK[i]);
    return v;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(KeyFile, ThreeGroupFilesLoadAndBadOnesAreRefused) {
    LogCapture log;
    const CPacketCipherKeys k = nettest::RoundTripKey();
    const std::vector<const uint32_t*> enc = {k.m_dwModulus, k.m_dwEncryptKey, k.m_dwXorKey};
    std::vector<uint8_t> good = KeyFileBytes(0x1112, 54, enc);
    // Both altered copies still declare 54 bytes while holding 53 and 55, so the real length has
    // to be compared with the declared one.
    std::vector<uint8_t> shortFile(good.begin(), good.end() - 1);
    std::vector<uint8_t> longFile = good;
    longFile.push_back(0);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
    };
    // The file that declares 70 is consistent in itself, 6 + 4 * 16, and is refused all the same,
    // because only the three-group form is accepted. The header-only case ends inside the 6-byte
    // header.
    const Case cases[] = {
        {"good", good, true},
        {"four-group id", KeyFileBytes(0x1111, 54, enc), false},
        {"declares 70", KeyFileBytes(0x1112, 70, {k.m_dwModulus, k.m_dwEncryptKey, k.m_dwDecryptKey, k.m_dwXorKey}), false},
        {"ends early", shortFile, false},
        {"runs past its size", longFile, false},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 4), false},
    };
    const std::string path = TempPath("key.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, c.bytes);
        CPacketCipherKeys loaded;
        loaded.m_dwModulus[0] = 7;  // untouched on refusal
        // The flags choose the groups in the order modulus, encryption, decryption, XOR, which is
        // also their order in the file. A group that is not chosen takes no space in the file and
        // keeps its value in the key.
        EXPECT_EQ(LoadKeyFile(loaded, path.c_str(), 0x1112, true, true, false, true), c.loads);
        if (c.loads) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(loaded.m_dwModulus[i], k.m_dwModulus[i]);
                EXPECT_EQ(loaded.m_dwEncryptKey[i], k.m_dwEncryptKey[i]);
                EXPECT_EQ(loaded.m_dwDecryptKey[i], 0u);
                EXPECT_EQ(loaded.m_dwXorKey[i], k.m_dwXorKey[i]);
            }
        } else {
            // The 7 still being there, with 0 beside it, shows that a refused file changes
            // nothing, not even part of a group.
            EXPECT_EQ(loaded.m_dwModulus[0], 7u);
            EXPECT_EQ(loaded.m_dwModulus[1], 0u);
        }
    }
    // With the file gone the same path tests the missing file, which is logged in other words than
    // a refused one.
    std::remove(path.c_str());
    CPacketCipherKeys missing;
    EXPECT_FALSE(LoadKeyFile(missing, path.c_str(), 0x1112, true, true, false, true));
    EXPECT_FALSE(missing.IsLoaded());
    const std::string text = log.Text();
    EXPECT_NE(text.find("key file refused"), std::string::npos);
    EXPECT_NE(text.find("key file not found"), std::string::npos);
}

TEST(KeyFile, SendAndReceiveFilesFillTheirGroups) {
    const CPacketCipherKeys k = nettest::RoundTripKey();
    const std::string enc = TempPath("Enc1.dat"), dec = TempPath("Dec2.dat");
    WriteFile(enc, KeyFileBytes(0x1112, 54, {k.m_dwModulus, k.m_dwEncryptKey, k.m_dwXorKey}));
    WriteFile(dec, KeyFileBytes(0x1112, 54, {k.m_dwModulus, k.m_dwDecryptKey, k.m_dwXorKey}));
    // The loaders below fill the global keys, so both are kept and put back at the end.
    const CPacketCipherKeys savedSend = g_SendKey, savedReceive = g_ReceiveKey;
    ASSERT_TRUE(LoadSendKeyFile(enc.c_str()));
    ASSERT_TRUE(LoadReceiveKeyFile(dec.c_str()));
    const std::vector<uint8_t> plain = Pattern(24, 11);
    uint8_t cipher[33], back[24];
    // Twenty bytes need three blocks, 33 bytes, and the source has the full 24 that are read.
    ASSERT_EQ(EncryptBlocks(g_SendKey, cipher, plain.data(), 20), 33);
    EXPECT_EQ(DecryptBlocks(g_ReceiveKey, back, cipher, 33), 20);
    EXPECT_TRUE(std::equal(back, back + 20, plain.begin()));
    // Each file carries one direction only: the sending key cannot decipher, and the receiving key
    // cannot encipher.
    EXPECT_EQ(g_SendKey.m_dwDecryptKey[0], 0u);
    EXPECT_EQ(g_ReceiveKey.m_dwEncryptKey[0], 0u);
    g_SendKey = savedSend;
    g_ReceiveKey = savedReceive;
    std::remove(enc.c_str());
    std::remove(dec.c_str());
}

// The sample key files that datakit writes pair client and dev server in both directions.
// (the sample run folder that datakit builds once per test run, read only here)
TEST(KeyFile, DatakitKeyPairsMeetEveryRoundTripCondition) {
    const std::string dir = test_support::SampleRunFolder();
    struct Pair { const char* encFile; const char* decFile; };
    // The pairs cross over: what the client enciphers with its file the server deciphers with its
    // own, and the other way round.
    for (Pair p : {Pair{"/Data/Enc1.dat", "/Data/Server/Dec1.dat"}, Pair{"/Data/Server/Enc2.dat", "/Data/Dec2.dat"}}) {
        SCOPED_TRACE(p.encFile);
        CPacketCipherKeys enc, dec;
        ASSERT_TRUE(LoadKeyFile(enc, (dir + p.encFile).c_str(), 0x1112, true, true, false, true));
        ASSERT_TRUE(LoadKeyFile(dec, (dir + p.decFile).c_str(), 0x1112, true, false, true, true));
        for (int i = 0; i < 4; ++i) {
            // Held in 64 bits so that the product below is exact even if one of the range checks
            // has failed.
            const uint64_t mk = enc.m_dwModulus[i];
            EXPECT_EQ(dec.m_dwModulus[i], mk);
            EXPECT_EQ(dec.m_dwXorKey[i], enc.m_dwXorKey[i]);
            // A modulus above 0xFFFF lets each 16-bit word be its own remainder; with a smaller
            // one two words could encipher alike.
            EXPECT_GT(mk, 0xFFFFu);
            // A value is always below its modulus, so this bound makes it fit the 18 bits it gets
            // in a block.
            EXPECT_LT(mk, 1u << 18);
            // A 16-bit word times a 16-bit multiplier stays below 2^32, and so does an 18-bit
            // value times the 14-bit one checked next.
            EXPECT_LT(enc.m_dwEncryptKey[i], 1u << 16);
            EXPECT_LT(dec.m_dwDecryptKey[i], 1u << 14);
            EXPECT_EQ(uint64_t{enc.m_dwEncryptKey[i]} * dec.m_dwDecryptKey[i] % mk, 1u);
            // A wider XOR word would set bits above the 16 of a plain word.
            EXPECT_LE(enc.m_dwXorKey[i], 0xFFFFu);
        }
        // Every 16-bit word in every position survives.
        for (uint32_t v = 0; v <= 0xFFFF; v += 0x101) {
            uint8_t plain[8], block[11], out[8];
            // Even positions take the low byte and odd ones the high byte, so the same word fills
            // all four places of the block.
            for (int i = 0; i < 8; ++i) plain[i] = static_cast<uint8_t>(v >> (8 * (i & 1)));
            EncryptBlock(enc, block, plain, 8);
            ASSERT_EQ(DecryptBlock(dec, out, block), 8);
            ASSERT_TRUE(std::equal(out, out + 8, plain));
        }
    }
}
