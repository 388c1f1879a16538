// The connect server's offer of game servers, as the server list answer fills it.
#include "ui/login/server_list_manager.h"

#include <cstdio>

void CServerListManager::InsertServer(uint16_t code, uint8_t load) {
    if (m_iInserted >= m_iCount) return;
    m_Servers[m_iInserted].code = code;
    m_Servers[m_iInserted].load = load;
    ++m_iInserted;
}

const ServerListEntry* CServerListManager::GetServer(int index) const {
    return index >= 0 && index < m_iInserted ? &m_Servers[index] : nullptr;
}

void CServerListManager::SetSelectedServerName(const char* name) {
    std::snprintf(m_szSelectedName, sizeof(m_szSelectedName), "%s", name ? name : "");
}

CServerListManager* GetServerListManager() {
    static CServerListManager s_Manager;
    return &s_Manager;
}
