// The connect server's offer of game servers, as the server list answer fills it.
#pragma once
#include <cstdint>

constexpr int MAX_SERVER_LIST = 400;

struct ServerListEntry {
    uint16_t code;  // group = code / 20, number in the group = code % 20 + 1
    uint8_t load;
};

class CServerListManager {
public:
    void ClearGroups() { m_iCount = 0; m_iInserted = 0; }
    // The count the answer announces, limited to what the manager can hold.
    void SetServerCount(int count) { m_iCount = count < 0 ? 0 : count > MAX_SERVER_LIST ? MAX_SERVER_LIST : count; }
    int GetServerCount() const { return m_iCount; }
    void InsertServer(uint16_t code, uint8_t load);
    int GetInsertedCount() const { return m_iInserted; }
    const ServerListEntry* GetServer(int index) const;
    // The name of the chosen server, as the server-selection window sets it (empty before a choice).
    void SetSelectedServerName(const char* name);
    const char* GetSelectedServerName() const { return m_szSelectedName; }
    // The chosen server's kind: 1 plain, 2 by the server's type, 3 an all-PVP group; 0 before a choice.
    int GetSelectedServerKind() const { return m_iSelectedKind; }

private:
    ServerListEntry m_Servers[MAX_SERVER_LIST] = {};
    int m_iCount = 0;
    int m_iInserted = 0;
    char m_szSelectedName[64] = {};
    int m_iSelectedKind = 0;
};

CServerListManager* GetServerListManager();
