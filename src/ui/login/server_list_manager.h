// The connect server's offer of game servers, as the server list answer fills it, and the group
// descriptions of "Data\Local\ServerList.bmd".
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

constexpr int MAX_SERVER_LIST = 400;

struct ServerListEntry {
    uint16_t code;  // group = code / 20, number in the group = code % 20 + 1
    uint8_t load;
};

constexpr size_t SERVER_LIST_RECORD_SIZE = 53;
constexpr int SERVER_LIST_DESCRIPTION_MAX = 1024;
constexpr int SERVER_GROUP_TYPES = 15;

// A group as the file describes it.
struct ServerGroupDescription {
    char name[32];
    uint8_t column;  // 0 left, 1 right, 2 the single button below; others shown nowhere
    uint8_t order;
    uint8_t types[SERVER_GROUP_TYPES];  // of the servers with index 0 to 14: bit 0 non-PVP, bit 1 gold
    std::string description;
};

class CServerListManager {
public:
    // Reads the group descriptions; a missing file is reported ("... file not found.") and the
    // window closed. The first record of a group index stays.
    void LoadServerList();
    const ServerGroupDescription* FindGroupDescription(uint16_t groupIndex) const;
    size_t GetGroupDescriptionCount() const { return m_Descriptions.size(); }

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
    std::map<uint16_t, ServerGroupDescription> m_Descriptions;
    int m_iSelectedKind = 0;
};

// Reads the records of a server list file's bytes into the map (the file reader and its dump use it).
void ReadServerListRecords(const uint8_t* data, size_t size, std::map<uint16_t, ServerGroupDescription>& out);

CServerListManager* GetServerListManager();
