// A paired key set of the packet cipher for tests, fuzz targets and benchmarks (no data files needed).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "net/packet_cipher.h"

namespace nettest {

inline uint32_t Gcd(uint32_t a, uint32_t b) {
    while (b) {
        uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

inline uint32_t InverseMod(uint32_t a, uint32_t m) {
    int64_t t = 0, nt = 1, r = m, nr = a;
    while (nr) {
        int64_t q = r / nr;
        int64_t x = t - q * nt;
        t = nt;
        nt = x;
        x = r - q * nr;
        r = nr;
        nr = x;
    }
    return static_cast<uint32_t>(t < 0 ? t + m : t);
}

// A key pair that round-trips: moduli between 2^16 and 2^18, encryption multipliers below 2^16,
// decryption multipliers below 2^14 and their inverses, XOR words within 16 bits.
inline void MakeKeyPair(CPacketCipherKeys* encryptSide, CPacketCipherKeys* decryptSide) {
    static const uint32_t kModulus[4] = {0x1F3B7, 0x2A5C9, 0x33ED1, 0x3B6A5};
    static const uint32_t kXor[4] = {0x3C5A, 0x9D21, 0x0F77, 0xE4B3};
    for (int i = 0; i < 4; ++i) {
        uint32_t m = kModulus[i];
        uint32_t dk = 0x1000 + 17 * i, ek = 0;
        for (;; ++dk) {
            if (Gcd(dk, m) != 1) continue;
            ek = InverseMod(dk, m);
            if (ek < 0x10000) break;
        }
        for (CPacketCipherKeys* k : {encryptSide, decryptSide}) {
            k->m_dwModulus[i] = m;
            k->m_dwXorKey[i] = kXor[i];
        }
        encryptSide->m_dwEncryptKey[i] = ek;
        decryptSide->m_dwDecryptKey[i] = dk;
    }
}

// One key object holding both halves of such a pair, for tests that encipher and decipher with it.
inline CPacketCipherKeys RoundTripKey() {
    CPacketCipherKeys encryptSide, decryptSide;
    MakeKeyPair(&encryptSide, &decryptSide);
    for (int i = 0; i < 4; ++i) encryptSide.m_dwDecryptKey[i] = decryptSide.m_dwDecryptKey[i];
    return encryptSide;
}

// The peer's halves of both directions.
struct KeySet {
    CPacketCipherKeys peerDecrypt;  // reads what the client sends
    CPacketCipherKeys peerEncrypt;  // writes what the client receives
};

// Client keys into g_SendKey and g_ReceiveKey, the peer's into `keys`, made ready as the key files' loader does.
inline void InstallKeys(KeySet* keys) {
    MakeKeyPair(&g_SendKey, &keys->peerDecrypt);
    MakeKeyPair(&keys->peerEncrypt, &g_ReceiveKey);
    g_SendKey.MakeReciprocals();
    g_ReceiveKey.MakeReciprocals();
}

}  // namespace nettest
