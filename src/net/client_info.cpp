// The client-info block of "Data\Local\Main.bmd": connect server, client version and serials, quick texts.
#include "net/client_info.h"

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include <cstring>

#include "core/constants/client_info_masks.h"
#include "core/packet_reader.h"
#include "platform/paths.h"

// Turns a file image into the fields of a CClientInfo and keeps the shared copy in g_ClientInfo.
// LoadClientInfo reads the bytes, DecodeClientInfo unmasks the key and counter block from the last
// 32 of them, ApplyClientInfoCipher deciphers the image, and a PacketReader fills the fields in
// file order. SetServer can replace the address and port afterwards; a later successful load
// overwrites them again.
CClientInfo g_ClientInfo;

CClientInfo::CClientInfo() {
    std::memset(m_byReserved, 0, sizeof m_byReserved);
    std::memset(m_byHead, 0, sizeof m_byHead);
    std::memset(m_szServerAddress, 0, sizeof m_szServerAddress);
    m_byGap97 = 0;
    m_wServerPort = 0;
    std::memset(m_byVersion, 0, sizeof m_byVersion);
    m_byGap107 = 0;
    std::memset(m_bySerial1, 0, sizeof m_bySerial1);
    m_byGap124 = 0;
    std::memset(m_bySerial2, 0, sizeof m_bySerial2);
    std::memset(m_byGap141, 0, sizeof m_byGap141);
    std::memset(m_szText, 0, sizeof m_szText);
    m_iServerTimeOffset = 0;
}

const char* CClientInfo::GetText(int g) const {
    if (g < 1 || g > CLIENT_INFO_TEXT_COUNT) return "";
    return m_szText[g - 1];
}

void CClientInfo::SetServer(const char* address, uint16_t port) {
    std::memset(m_szServerAddress, 0, sizeof m_szServerAddress);
    // At most 31 characters are copied over the zeroed field, so its last byte stays the
    // terminator. A null address leaves the field empty while the port is still set.
    if (address) std::strncpy(m_szServerAddress, address, sizeof m_szServerAddress - 1);
    m_wServerPort = port;
}

std::vector<uint8_t> ApplyClientInfoCipher(const uint8_t* data, size_t size, const uint8_t key[16],
                                           const uint8_t iv[16]) {
    std::string plain;
    CryptoPP::CTR_Mode<CryptoPP::AES>::Decryption cipher;
    cipher.SetKeyWithIV(key, 16, iv, 16);
    // The source pumps all its input inside the constructor, so `plain` is complete on the next
    // line. It owns the filter and sink made with new, but `cipher` and `plain` are only referred
    // to and must outlive it.
    CryptoPP::StringSource source(data, size, true,
                                  new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(plain)));
    return std::vector<uint8_t>(plain.begin(), plain.end());
}

bool DecodeClientInfo(const uint8_t* file, size_t size, CClientInfo& info) {
    if (!file || size < static_cast<size_t>(CLIENT_INFO_DATA_SIZE + CLIENT_INFO_TAIL_SIZE)) return false;
    uint8_t key[16], iv[16];
    const uint8_t* tail = file + size - CLIENT_INFO_TAIL_SIZE;
    for (int i = 0; i < 16; ++i) {
        key[i] = tail[i] ^ CLIENT_INFO_KEY_MASK;
        iv[i] = tail[16 + i] ^ CLIENT_INFO_IV_MASK;
    }
    // The whole file, tail included, is one CTR stream; only the first 900 bytes are data.
    const std::vector<uint8_t> plain = ApplyClientInfoCipher(file, size, key, iv);

    PacketReader r(plain.data(), CLIENT_INFO_DATA_SIZE);
    r.Bytes(info.m_byHead, sizeof info.m_byHead);
    r.Text(info.m_szServerAddress, sizeof info.m_szServerAddress, sizeof info.m_szServerAddress);
    info.m_byGap97 = r.Byte();
    info.m_wServerPort = r.Word();
    r.Bytes(info.m_byVersion, sizeof info.m_byVersion);
    info.m_byGap107 = r.Byte();
    r.Bytes(info.m_bySerial1, sizeof info.m_bySerial1);
    info.m_byGap124 = r.Byte();
    r.Bytes(info.m_bySerial2, sizeof info.m_bySerial2);
    r.Bytes(info.m_byGap141, sizeof info.m_byGap141);
    for (auto& text : info.m_szText) r.Text(text, sizeof text, sizeof text);
    // Must follow the read of m_byVersion, which replaces the bytes, so a second decode does not
    // add twice. Position 3 has i = 2 and gains 3, so '1' becomes '4'; positions 1 and 4 stay as
    // read.
    for (int i = 0; i < 5; ++i) info.m_byVersion[CLIENT_INFO_VERSION_POSITIONS[i]] += static_cast<uint8_t>(i + 1);
    return !r.Overrun() && r.Remaining() == 0;
}

bool LoadClientInfo(const char* path) {
    std::vector<uint8_t> bytes;
    // Neither an unreadable nor a too short file changes g_ClientInfo.
    if (!platform::ReadFileBytes(path, bytes)) return false;
    return DecodeClientInfo(bytes.data(), bytes.size(), g_ClientInfo);
}
