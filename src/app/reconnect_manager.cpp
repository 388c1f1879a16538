// The reconnection manager of the game connection (least form: it keeps the server to reconnect to).
#include "app/reconnect_manager.h"

#include <cstring>

#include "platform/socket.h"

CReconnectManager* CReconnectManager::GetInstance() {
    static CReconnectManager s_Instance;
    return &s_Instance;
}

void CReconnectManager::SetServerAddress(const char* address, uint16_t port) {
    if (port < 55901 || port > 55950 || !address || address == m_szServerAddress) return;
    std::strncpy(m_szServerAddress, address, sizeof(m_szServerAddress) - 1);
    m_szServerAddress[sizeof(m_szServerAddress) - 1] = 0;
    m_wServerPort = port;
}

bool CReconnectManager::IsReconnectPort(int socket) const {
    uint16_t port = 0;
    if (!platform::SocketPeerPort(socket, &port)) return false;
    return port > 55900 && port < 55951;
}

// The reconnection itself is not built yet; until it is, a lost
// connection stays lost.
void CReconnectManager::OnConnectionLost() {}

void CReconnectManager::OnLoginResult(int /*result*/) {}
