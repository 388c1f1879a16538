// The map-server change: the target game server, the move of the game connection and the re-join request.
#pragma once
#include <cstdint>

#include "core/singleton.h"

constexpr int MAP_SERVER_TARGET_SIZE = 36;

class CSMServer : public Singleton<CSMServer> {
public:
    CSMServer();
    ~CSMServer() override = default;

    void Reset();
    void SetCharacterName(const char* name);
    // Bytes 4 to 39 of B1 00; after a login it moves the game connection to the target.
    void SetTarget(const uint8_t* record);
    // The C1 B1 01 request, encrypted; only with a target and after a login.
    void SendJoinMapServer();

    bool IsTargetSet() const { return m_bTargetSet != 0; }
    const char* GetTargetAddress() const { return m_szAddress; }
    uint16_t GetTargetPort() const { return m_wPort; }
    const uint32_t* GetAuthWords() const { return m_dwAuth; }
    const char* GetCharacterName() const { return m_szCharacterName; }

private:
    uint8_t m_bTargetSet = 0;
    char m_szCharacterName[32] = {};
    // The target record as the message carries it.
    char m_szAddress[17] = {};  // 16 bytes on the wire, terminated here
    uint16_t m_wPort = 0;
    uint16_t m_wUnused = 0;
    uint32_t m_dwAuth[4] = {};
};

extern CSMServer g_SMServer;
