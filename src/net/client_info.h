// The client-info block of "Data\Local\Main.bmd": connect server, client version and serials, quick texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int CLIENT_INFO_DATA_SIZE = 900;
constexpr int CLIENT_INFO_TAIL_SIZE = 32;  // masked AES key, then masked initial vector
constexpr int CLIENT_INFO_ADDRESS_SIZE = 32;
constexpr int CLIENT_INFO_VERSION_SIZE = 7;
constexpr int CLIENT_INFO_SERIAL_SIZE = 16;
constexpr int CLIENT_INFO_TEXT_COUNT = 5;
constexpr int CLIENT_INFO_TEXT_SIZE = 128;
// The five significant version positions; in memory each byte is held increased by 1 to 5 in turn.
constexpr int CLIENT_INFO_VERSION_POSITIONS[5] = {0, 2, 3, 5, 6};

// The 900 data bytes field by field (offsets in the comments); the gaps are carried, not read.
class CClientInfo {
public:
    uint8_t m_byReserved[4];                                       // before the data, not read
    uint8_t m_byHead[65];                                          // 0
    char m_szServerAddress[CLIENT_INFO_ADDRESS_SIZE];              // 65, always terminated
    uint8_t m_byGap97;                                             // 97
    uint16_t m_wServerPort;                                        // 98
    uint8_t m_byVersion[CLIENT_INFO_VERSION_SIZE];                 // 100, increased in memory
    uint8_t m_byGap107;                                            // 107
    uint8_t m_bySerial1[CLIENT_INFO_SERIAL_SIZE];                  // 108
    uint8_t m_byGap124;                                            // 124
    uint8_t m_bySerial2[CLIENT_INFO_SERIAL_SIZE];                  // 125
    uint8_t m_byGap141[119];                                       // 141
    char m_szText[CLIENT_INFO_TEXT_COUNT][CLIENT_INFO_TEXT_SIZE];  // 260, each always terminated
    int64_t m_iServerTimeOffset;                                   // set by the server-time message

    CClientInfo();
    // Quick-command text g (1..5); an empty text for any other g.
    const char* GetText(int g) const;
    // The address (cut to 31 characters) and port that replace the connect server.
    void SetServer(const char* address, uint16_t port);
};

extern CClientInfo g_ClientInfo;

// Decrypts a whole Main.bmd image into `info`; false when it is shorter than the 900 data bytes
// plus the 32-byte tail, so nothing is ever taken from beyond the enciphered data.
bool DecodeClientInfo(const uint8_t* file, size_t size, CClientInfo& info);
// Reads and decodes the file into g_ClientInfo; false when it is missing or too short.
bool LoadClientInfo(const char* path);

// AES-128 in CTR mode with `iv` as the first counter block; the same call enciphers and deciphers.
std::vector<uint8_t> ApplyClientInfoCipher(const uint8_t* data, size_t size, const uint8_t key[16],
                                           const uint8_t iv[16]);
