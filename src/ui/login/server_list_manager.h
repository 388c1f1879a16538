// The connect server's offer of game servers sorted into the groups of "Data\Local\ServerList.bmd",
// and the server the player chose.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>

constexpr size_t SERVER_LIST_RECORD_SIZE = 53;
constexpr int SERVER_LIST_DESCRIPTION_MAX = 1024;
constexpr int SERVER_GROUP_TYPES = 15;
constexpr int SERVER_GROUP_TYPE_TABLE = 20;
constexpr int SERVERS_PER_GROUP = 20;

// Load texts of a server's name by its load: closed, full, open.
constexpr int SERVER_LOAD_TEXT_CLOSED = 560;
constexpr int SERVER_LOAD_TEXT_FULL = 561;
constexpr int SERVER_LOAD_TEXT_OPEN = 562;

// A group as the file describes it.
struct ServerGroupDescription {
    char name[32];
    uint8_t column;  // 0 left, 1 right, 2 the single button below; others shown nowhere
    uint8_t order;
    uint8_t types[SERVER_GROUP_TYPES];  // of the servers with index 0 to 14: bit 0 non-PVP, bit 1 gold
    std::string description;
};

class CServerInfo {
public:
    virtual ~CServerInfo() = default;
    int m_iPosition = 0;  // servers the group held before this one
    int m_iNumber = 0;    // code % 20 + 1
    int m_iCode = 0;
    int m_iLoad = 0;      // 0-99 open, 100-127 full, 128 and more closed
    uint8_t m_byType = 0;
    char m_szName[255] = {};
};

class CServerGroup {
public:
    virtual ~CServerGroup();
    void DeleteServers();
    int GetServerCount() const { return m_iServerCount; }
    void ResetServerIterator() { m_ServerIt = m_Servers.begin(); }
    bool NextServer(CServerInfo** out);
    CServerInfo* FindServerByPosition(int position) const;

    int m_iOrder = 0;
    int m_iColumn = 0;
    int m_iButtonIndex = -1;  // the selection window's group button, -1 without one
    int m_iGroupIndex = 0;
    int m_iServerCount = 0;
    uint8_t m_bAllPvp = 0;
    uint8_t m_abyTypes[SERVER_GROUP_TYPE_TABLE] = {};
    char m_szName[256] = {};
    char m_szDescription[256] = {};
    std::list<CServerInfo*> m_Servers;
    std::list<CServerInfo*>::iterator m_ServerIt = m_Servers.begin();
};

class CServerListManager {
public:
    virtual ~CServerListManager();
    // Reads the group descriptions; a missing file is reported ("... file not found.") and the
    // window closed. The first record of a group index stays.
    void LoadServerList();
    // One description under its group index, unless the index has one already.
    void AddGroupDescription(uint16_t groupIndex, const ServerGroupDescription& description);
    const ServerGroupDescription* FindGroupDescription(uint16_t groupIndex) const;
    size_t GetGroupDescriptionCount() const { return m_Descriptions.size(); }
    void ClearGroupDescriptions() { m_Descriptions.clear(); }

    // Deletes every group and its servers; list count and first-group flag 0.
    void ClearGroups();
    void SetListCount(int count) { m_iListCount = count; }
    int GetListCount() const { return m_iListCount; }
    // Files the server under group code / 20 as number code % 20 + 1; dropped when the group has no
    // description or its order value is another group's.
    void InsertServer(uint16_t code, uint8_t load);
    int GetGroupCount() const { return static_cast<int>(m_Groups.size()); }
    void ResetGroupIterator() { m_GroupIt = m_Groups.begin(); }
    bool NextGroup(CServerGroup** out);
    CServerGroup* FindGroupByButton(int button) const;

    void SetSelectedServer(const char* groupName, int number, int kind, uint8_t type, uint8_t firstGroup);
    uint8_t IsSelectedGroupFirst() const { return m_bySelectedFirst; }
    const char* GetSelectedGroupName() const { return m_szSelectedGroup; }
    int GetSelectedServerNumber() const { return m_iSelectedNumber; }
    // 1 a PVP server of a mixed group, 2 a non-PVP server, 3 a server of an all-PVP group; 0 before a choice.
    int GetSelectedServerKind() const { return m_iSelectedKind; }
    uint8_t GetSelectedServerType() const { return m_bySelectedType; }
    int IsSelectedServerNonPvp() const { return m_bySelectedType & 1; }

private:
    CServerGroup* FillGroup(uint16_t groupIndex) const;
    void AddServerToGroup(CServerGroup* group, uint16_t code, uint8_t load) const;

    std::map<int, CServerGroup*> m_Groups;  // by order value, owned
    std::map<int, CServerGroup*>::iterator m_GroupIt = m_Groups.begin();
    int m_iListCount = 0;
    char m_szSelectedGroup[256] = {};
    int m_iSelectedNumber = -1;
    int m_iSelectedKind = 0;
    uint8_t m_bySelectedType = 0;
    uint8_t m_bySelectedFirst = 0;
    std::map<uint16_t, ServerGroupDescription> m_Descriptions;
};

// Reads the records of a server list file's bytes into the map; the first record of an index stays
// (the file reader and its dump use it).
// Answers the bytes that made whole records; a cut record's part is not counted.
size_t ReadServerListRecords(const uint8_t* data, size_t size, std::map<uint16_t, ServerGroupDescription>& out);

CServerListManager* GetServerListManager();
// The chosen server's flag byte, for the windows of the game scene.
int GetChosenServerFlag();
// The line naming the server in use: text 461, 460, 3130 or 3131 by its kind, with its group and number.
std::string GetServerInUseLine();
