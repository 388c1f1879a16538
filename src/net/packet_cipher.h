// The packet block cipher (8 plaintext bytes to 11-byte blocks) and the two key files it reads.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int CIPHER_PLAIN_BLOCK = 8;
constexpr int CIPHER_BLOCK = 11;
constexpr uint16_t KEY_FILE_ID_THREE_GROUPS = 0x1112;
constexpr uint16_t KEY_FILE_ID_FOUR_GROUPS = 0x1111;

class CPacketCipherKeys {
public:
    CPacketCipherKeys();
    virtual ~CPacketCipherKeys();
    // True when every modulus is set: a key that never loaded must not encipher or decipher.
    bool IsLoaded() const;
    // Works out the moduli's reciprocals, which deciphering uses in place of divisions; the key
    // files' loader calls it. Moduli changed since are noticed and deciphered without them.
    void MakeReciprocals();

    uint32_t m_dwModulus[4];
    uint32_t m_dwEncryptKey[4];
    uint32_t m_dwDecryptKey[4];
    uint32_t m_dwXorKey[4];
    uint64_t m_qwReciprocal[4];        // floor((2^64 - 1) / modulus) + 1
    uint32_t m_dwReciprocalModulus[4]; // the moduli those were made for
};

extern CPacketCipherKeys g_SendKey;     // from "Data\Enc1.dat": modulus, encryption, XOR
extern CPacketCipherKeys g_ReceiveKey;  // from "Data\Dec2.dat": modulus, decryption, XOR

// Enciphers `length` bytes into ceil(length / 8) * 11 bytes and returns that size; without an
// output it only returns the size. The last block reads 8 input bytes, so `input` must hold
// ceil(length / 8) * 8 bytes (the pad after the plaintext). An unloaded key is refused: a line is
// logged and -1 returned, nothing written.
int EncryptBlocks(const CPacketCipherKeys& key, uint8_t* output, const uint8_t* input, int length);
// Deciphers whole 11-byte blocks into 8-byte blocks (the output holds length / 11 * 8 bytes) and
// returns the sum of the blocks' lengths, or -1 when a block fails its check, carries a length
// outside 1..8 (or below 8 before the last block), the input is not whole blocks, or the key is
// unloaded. Without an output it returns ceil(length / 11) * 8.
int DecryptBlocks(const CPacketCipherKeys& key, uint8_t* output, const uint8_t* input, int length);
// One block; L is the count of meaningful bytes (1..8).
void EncryptBlock(const CPacketCipherKeys& key, uint8_t* output11, const uint8_t* input8, int L);
// One block; returns its length byte L (0..255) or -1 when the check byte does not match.
int DecryptBlock(const CPacketCipherKeys& key, uint8_t* output8, const uint8_t* input11);

// Bit strings numbered from the most significant bit of byte 0. ORs `bitCount` bits of `source`
// from `sourceBit` into `dest` at `destBit` (those bits must be zero) and returns destBit + bitCount.
int PackBits(uint8_t* dest, int destBit, const uint8_t* source, int sourceBit, int bitCount);
// Shifts `count` bytes, read as one big-endian bit string, right by `shift` bits (left when negative).
void ShiftBytes(uint8_t* buffer, int count, int shift);

// Reads a key file into the groups the flags name; false (key untouched, a line logged) when the
// file is missing, has another id, declares another size or holds other than that many bytes.
bool LoadKeyFile(CPacketCipherKeys& key, const char* path, uint16_t fileId, bool modulus, bool encrypt,
                 bool decrypt, bool xorKey);
// The same over a file's bytes, without the log line.
bool DecodeKeyFile(CPacketCipherKeys& key, const uint8_t* data, size_t size, uint16_t fileId, bool modulus,
                   bool encrypt, bool decrypt, bool xorKey);
bool LoadSendKeyFile(const char* path);     // "Data\Enc1.dat" into g_SendKey
bool LoadReceiveKeyFile(const char* path);  // "Data\Dec2.dat" into g_ReceiveKey
