// The connect server's offer of game servers sorted into the groups of "Data\Local\ServerList.bmd",
// and the server the player chose.
#include "ui/login/server_list_manager.h"

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <vector>

#include "assets/upcalls.h"
#include "core/packet_reader.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/paths.h"

namespace {
// Matches server codes against group descriptions and remembers the player's choice.
// LoadServerList has to run before InsertServer, because a server whose group has no description
// is dropped. InsertServer splits a code into group and number, creates the group on its first
// server and appends the entry; the manager owns the groups and each group its servers. NextGroup
// and NextServer then hand them out one at a time through an iterator kept in the object, so two
// walks over the same list cannot be mixed. The selection is held apart from the groups and read
// by GetServerInUseLine.
constexpr const char* kServerListFile = "Data\\Local\\ServerList.bmd";

// The name formats by server type; a type above 3 gets the plain one.
const char* const kNameFormats[4] = {"%s-%d %s", "%s-%d(Non-PVP) %s", "%s-%d(Gold PVP) %s", "%s-%d(Gold) %s"};

int LoadText(int load) {
    if (load >= 128) return SERVER_LOAD_TEXT_CLOSED;
    if (load >= 100) return SERVER_LOAD_TEXT_FULL;
    return SERVER_LOAD_TEXT_OPEN;
}
}  // namespace

// Returns the offset just past the last whole record, which equals size for an intact file and is
// smaller when the data breaks off. An empty file gives 0 and counts as intact.
size_t ReadServerListRecords(const uint8_t* data, size_t size, std::map<uint16_t, ServerGroupDescription>& out) {
    size_t pos = 0, complete = 0;
    // A file that ends inside a fixed part ends at the last whole record.
    while (pos + SERVER_LIST_RECORD_SIZE <= size) {
        uint8_t fixed[SERVER_LIST_RECORD_SIZE];
        std::memcpy(fixed, data + pos, sizeof(fixed));
        pos += sizeof(fixed);
        Xor3ByteKey(fixed, static_cast<int>(sizeof(fixed)));
        PacketReader r(fixed, sizeof(fixed));
        const uint16_t group = r.Word();
        ServerGroupDescription d{};
        r.Bytes(d.name, sizeof(d.name));
        d.name[sizeof(d.name) - 1] = '\0';
        d.column = r.Byte();
        d.order = r.Byte();
        r.Bytes(d.types, sizeof(d.types));
        int length = r.Short();
        // A negative length reads no text; one past the file's end reads what there is. Of a text past
        // 1024 bytes the first 1024 are kept and the rest skipped, so the next record starts where it lies.
        if (length < 0) length = 0;
        // With 2000 bytes left, a length of 1500 keeps 1024 and moves pos by 1500. With 800 left
        // all 800 are kept, but complete stays where it was.
        const size_t whole = std::min(size - pos, static_cast<size_t>(length));
        std::vector<uint8_t> text(data + pos, data + pos + std::min<size_t>(whole, SERVER_LIST_DESCRIPTION_MAX));
        pos += whole;
        // The text is descrambled on its own: the key starts again at its first byte.
        if (!text.empty()) {
            Xor3ByteKey(text.data(), static_cast<int>(text.size()));
            d.description.assign(reinterpret_cast<const char*>(text.data()),
                                 strnlen(reinterpret_cast<const char*>(text.data()), text.size()));
        }
        // If a group number comes twice, the first record stays.
        out.emplace(group, d);
        if (whole == static_cast<size_t>(length)) complete = pos;
    }
    return complete;
}

CServerGroup::~CServerGroup() { DeleteServers(); }

void CServerGroup::DeleteServers() {
    for (CServerInfo* s : m_Servers) delete s;
    m_Servers.clear();
    m_ServerIt = m_Servers.begin();
    m_iServerCount = 0;
}

// At the end it gives null and false and stays there; the walk starts again after a reset of the
// iterator, which adding a server also does.
bool CServerGroup::NextServer(CServerInfo** out) {
    if (m_ServerIt == m_Servers.end()) {
        *out = nullptr;
        return false;
    }
    *out = *m_ServerIt++;
    return true;
}

CServerInfo* CServerGroup::FindServerByPosition(int position) const {
    for (CServerInfo* s : m_Servers)
        if (s->m_iPosition == position) return s;
    return nullptr;
}

CServerListManager::~CServerListManager() { ClearGroups(); }

void CServerListManager::LoadServerList() {
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes(kServerListFile, file)) {
        ReportDataFileNotFound(kServerListFile);
        return;
    }
    // Read into a local map first, so a damaged file leaves m_Descriptions untouched.
    std::map<uint16_t, ServerGroupDescription> read;
    // A file that ends inside a record is damaged: no group of it is taken.
    if (ReadServerListRecords(file.data(), file.size(), read) < file.size()) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, kServerListFile);
        return;
    }
    for (const auto& d : read) AddGroupDescription(d.first, d.second);
}

void CServerListManager::AddGroupDescription(uint16_t groupIndex, const ServerGroupDescription& description) {
    m_Descriptions.emplace(groupIndex, description);
}

const ServerGroupDescription* CServerListManager::FindGroupDescription(uint16_t groupIndex) const {
    auto it = m_Descriptions.find(groupIndex);
    return it == m_Descriptions.end() ? nullptr : &it->second;
}

// Deleting a group deletes its servers too. The descriptions stay, so a new offer can be sorted
// without reading the file again, and so do the selected name and number.
void CServerListManager::ClearGroups() {
    for (auto& g : m_Groups) delete g.second;
    m_Groups.clear();
    m_GroupIt = m_Groups.begin();
    m_iListCount = 0;
    m_bySelectedFirst = 0;
}

CServerGroup* CServerListManager::FillGroup(uint16_t groupIndex) const {
    const ServerGroupDescription* d = FindGroupDescription(groupIndex);
    if (!d) return nullptr;
    CServerGroup* g = new CServerGroup;
    std::snprintf(g->m_szName, sizeof(g->m_szName), "%s", d->name);
    // A description past 255 characters is cut to what the group holds.
    std::snprintf(g->m_szDescription, sizeof(g->m_szDescription), "%s", d->description.c_str());
    g->m_iOrder = d->order;
    g->m_iColumn = d->column;
    g->m_iGroupIndex = groupIndex;
    std::memcpy(g->m_abyTypes, d->types, SERVER_GROUP_TYPES);
    // Starts at 1 and is cleared by any type with its lowest bit set: types 0 and 2 leave it, a
    // single 1 or 3 clears it, whether or not that server is offered.
    g->m_bAllPvp = 1;
    for (int i = 0; i < SERVER_GROUP_TYPES; ++i)
        if (d->types[i] & 1) g->m_bAllPvp = 0;
    return g;
}

void CServerListManager::AddServerToGroup(CServerGroup* group, uint16_t code, uint8_t load) const {
    CServerInfo* s = new CServerInfo;
    s->m_iPosition = group->m_iServerCount;
    // Code 2 * SERVERS_PER_GROUP + 3 belongs to group 2 and becomes number 4 there.
    s->m_iNumber = code % SERVERS_PER_GROUP + 1;
    s->m_iCode = code;
    s->m_iLoad = load;
    s->m_byType = group->m_abyTypes[code % SERVERS_PER_GROUP];
    const char* format = kNameFormats[s->m_byType < 4 ? s->m_byType : 0];
    // Every format takes the group name, the number and the load text in this order; a new one
    // must do the same.
    std::snprintf(s->m_szName, sizeof(s->m_szName), format, group->m_szName, s->m_iNumber,
                  g_TextTable.GetText(LoadText(load)));
    group->m_Servers.push_back(s);
    group->ResetServerIterator();
    group->m_iServerCount = static_cast<int>(group->m_Servers.size());
}

void CServerListManager::InsertServer(uint16_t code, uint8_t load) {
    const int index = code / SERVERS_PER_GROUP;
    CServerGroup* group = nullptr;
    // Searched by group index, since the map is keyed by m_iOrder.
    for (auto& g : m_Groups)
        if (g.second->m_iGroupIndex == index) {
            group = g.second;
            break;
        }
    if (!group) {
        group = FillGroup(static_cast<uint16_t>(index));
        if (!group) return;
        // A second group with an order already taken is not stored; it is freed here, because the
        // map did not take it, and its server is left out.
        if (!m_Groups.emplace(group->m_iOrder, group).second) {
            delete group;
            return;
        }
    }
    AddServerToGroup(group, code, load);
    ResetGroupIterator();
}

bool CServerListManager::NextGroup(CServerGroup** out) {
    if (m_GroupIt == m_Groups.end()) {
        *out = nullptr;
        return false;
    }
    *out = m_GroupIt->second;
    ++m_GroupIt;
    return true;
}

CServerGroup* CServerListManager::FindGroupByButton(int button) const {
    for (const auto& g : m_Groups)
        if (g.second->m_iButtonIndex == button) return g.second;
    return nullptr;
}

void CServerListManager::SetSelectedServer(const char* groupName, int number, int kind, uint8_t type,
                                           uint8_t firstGroup) {
    // The name is copied, so it outlives the groups that ClearGroups deletes.
    std::snprintf(m_szSelectedGroup, sizeof(m_szSelectedGroup), "%s", groupName ? groupName : "");
    m_iSelectedNumber = number;
    m_iSelectedKind = kind;
    m_bySelectedType = type;
    m_bySelectedFirst = firstGroup;
}

CServerListManager* GetServerListManager() {
    static CServerListManager s_Manager;
    return &s_Manager;
}

int GetChosenServerFlag() { return GetServerListManager()->GetSelectedServerType(); }

std::string GetServerInUseLine() {
    // Indexed by server type: type 1 takes 460, and type 7 falls back to 461.
    static const int kServerLineTexts[4] = {461, 460, 3130, 3131};
    const CServerListManager* list = GetServerListManager();
    const uint8_t type = list->GetSelectedServerType();
    // Types past the table's four show the plain server line.
    const int text = kServerLineTexts[type < 4 ? type : 0];
    return FormatTextNameNumber(g_TextTable.GetText(text), list->GetSelectedGroupName(), list->GetSelectedServerNumber());
}

void LoadServerList() { GetServerListManager()->LoadServerList(); }
