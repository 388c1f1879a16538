// Fuzz target: key-file parsing, block deciphering and the client-info decoder over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../net/test_keys.h"
#include "net/client_info.h"
#include "net/packet_cipher.h"

// Input: one selector byte, then a 54-byte key file (or fewer), then the cipher bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    ++data;
    --size;
    const size_t keyBytes = size < 54 ? size : 54;
    CPacketCipherKeys key;
    const bool enc = selector & 1;
    // A loaded pair for when the input's own key file is refused.
    static const CPacketCipherKeys s_Fallback = nettest::RoundTripKey();
    if (!DecodeKeyFile(key, data, keyBytes, KEY_FILE_ID_THREE_GROUPS, true, enc, !enc, true)) key = s_Fallback;
    if (selector & 2) key.m_dwModulus[selector >> 6] = 0;  // an unloaded key must be refused safely
    DecodeKeyFile(key, data, size, KEY_FILE_ID_FOUR_GROUPS, true, true, true, true);

    const uint8_t* cipher = data + keyBytes;
    const int length = static_cast<int>(size - keyBytes);
    std::vector<uint8_t> out(static_cast<size_t>(length) / CIPHER_BLOCK * CIPHER_PLAIN_BLOCK + 1);
    const int n = DecryptBlocks(key, out.data(), cipher, length);
    if (n > static_cast<int>(out.size())) __builtin_trap();
    DecryptBlocks(key, nullptr, cipher, length);

    // Enciphering arbitrary bytes under any key stays inside its blocks.
    std::vector<uint8_t> padded(cipher, cipher + length);
    padded.resize((static_cast<size_t>(length) + 7) / 8 * 8);
    std::vector<uint8_t> blocks(padded.size() / 8 * 11 + 1);
    EncryptBlocks(key, blocks.data(), padded.data(), length);

    if (selector & 4) {
        CClientInfo info;
        DecodeClientInfo(data, size, info);
    }
    return 0;
}
