// The connect server's offer of game servers, as the server list answer fills it.
#include "ui/login/server_list_manager.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/packet_reader.h"
#include "data/table_file.h"
#include "platform/paths.h"

namespace {
constexpr const char* kServerListFile = "Data\\Local\\ServerList.bmd";
}  // namespace

void ReadServerListRecords(const uint8_t* data, size_t size, std::map<uint16_t, ServerGroupDescription>& out) {
    size_t pos = 0;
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
        if (length < 0) length = 0;
        if (length > SERVER_LIST_DESCRIPTION_MAX) length = SERVER_LIST_DESCRIPTION_MAX;
        const size_t have = size - pos < static_cast<size_t>(length) ? size - pos : static_cast<size_t>(length);
        std::vector<uint8_t> text(data + pos, data + pos + have);
        pos += have;
        Xor3ByteKey(text.data(), static_cast<int>(text.size()));
        d.description.assign(reinterpret_cast<const char*>(text.data()), strnlen(reinterpret_cast<const char*>(text.data()), text.size()));
        out.emplace(group, d);
    }
}

void CServerListManager::LoadServerList() {
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes(kServerListFile, file)) {
        ReportDataFileNotFound(kServerListFile);
        return;
    }
    ReadServerListRecords(file.data(), file.size(), m_Descriptions);
}

const ServerGroupDescription* CServerListManager::FindGroupDescription(uint16_t groupIndex) const {
    auto it = m_Descriptions.find(groupIndex);
    return it == m_Descriptions.end() ? nullptr : &it->second;
}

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
