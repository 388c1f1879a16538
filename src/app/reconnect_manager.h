// The reconnection manager of the game connection (least form: it keeps the server to reconnect to).
#pragma once
#include <cstdint>

class CReconnectManager {
public:
    static CReconnectManager* GetInstance();

    // Keeps address and port of a game server on the reconnect ports 55901 to 55950.
    void SetServerAddress(const char* address, uint16_t port);
    // True when the socket's peer port is above 55900 and below 55951.
    bool IsReconnectPort(int socket) const;
    void OnConnectionLost();
    void OnLoginResult(int result);
    int GetState() const { return m_iState; }
    const char* GetServerAddress() const { return m_szServerAddress; }
    uint16_t GetServerPort() const { return m_wServerPort; }

private:
    char m_szServerAddress[16] = {};
    uint16_t m_wServerPort = 0;
    int m_iState = 0;
};
