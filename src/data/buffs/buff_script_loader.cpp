// The buff description table: loading BuffEffect.bmd, lookups by number and by granting item.
#include "data/buffs/buff_script_loader.h"

#include <cstring>
#include <vector>

#include "core/constants/data_keys.h"
#include "data/table_file.h"
#include "core/packet_reader.h"

// Turns the scrambled file image into a map from buff number to BuffInfo. Load fetches the bytes
// and hands them to LoadFromBytes, which checks the block as stored, then descrambles, parses and
// line-cuts it record by record. The lookups only read that map and answer unknown numbers with
// defaults, so callers need no check of their own that the table was loaded.
const char* const BUFF_EFFECT_FILE = "Data/Local/BuffEffect.bmd";

// Also the answer for unknown numbers: item group 255 says no item grants it, but the kind is 0,
// not hidden. Test visibility with GetBuffKind.
BuffInfo::BuffInfo()
    : m_sBuffIndex(0), m_byCategory(0), m_byItemGroup(255), m_byItemIndex(255), m_byKind(0), m_byStored56(0),
      m_byStored57(0) {
    std::memset(m_szName, 0, sizeof m_szName);
    std::memset(m_szDescription, 0, sizeof m_szDescription);
}

void ReadBuffRecord(const uint8_t* bytes, BuffInfo& out) {
    PacketReader r(bytes, BUFF_RECORD_SIZE);
    out.m_sBuffIndex = r.Short();
    out.m_byCategory = r.Byte();
    out.m_byItemGroup = r.Byte();
    out.m_byItemIndex = r.Byte();
    r.Bytes(out.m_szName, sizeof out.m_szName);
    // A stored name may fill all 50 bytes; the last one is given up for the terminator.
    out.m_szName[sizeof out.m_szName - 1] = 0;
    out.m_byKind = r.Byte();
    out.m_byStored56 = r.Byte();
    out.m_byStored57 = r.Byte();
    // Kept whole (no terminator forced): the line cutter looks at all 100 bytes.
    r.Bytes(out.m_szDescription, sizeof out.m_szDescription);
}

// Mirrors ReadBuffRecord: the name takes bytes 5 to 54, the description 58 to 157. A change to one
// layout needs the same change in the other.
void WriteBuffRecord(const BuffInfo& in, uint8_t* bytes) {
    std::memset(bytes, 0, BUFF_RECORD_SIZE);
    const uint16_t n = static_cast<uint16_t>(in.m_sBuffIndex);
    bytes[0] = static_cast<uint8_t>(n);
    bytes[1] = static_cast<uint8_t>(n >> 8);
    bytes[2] = in.m_byCategory;
    bytes[3] = in.m_byItemGroup;
    bytes[4] = in.m_byItemIndex;
    std::memcpy(bytes + 5, in.m_szName, sizeof in.m_szName);
    bytes[55] = in.m_byKind;
    bytes[56] = in.m_byStored56;
    bytes[57] = in.m_byStored57;
    std::memcpy(bytes + 58, in.m_szDescription, sizeof in.m_szDescription);
}

// A line is appended when a '/' or a zero closes it: "ab/cd" gives "ab" and "cd", and "ab/" gives
// "ab" and an empty line.
void SplitBuffDescription(const char* description, std::list<std::string>& lines) {
    if (!description || description[0] == 0) return;
    int start = 0;
    for (int i = 0; i < 100; ++i) {
        const char c = description[i];
        if (c != '/' && c != 0) continue;
        lines.emplace_back(description + start, description + i);
        if (c == 0) return;
        start = i + 1;
    }
}

BuffScriptLoader::BuffScriptLoader(bool loadFile) {
    if (loadFile) Load(BUFF_EFFECT_FILE);
}

// The result is true on every path; a failure shows in the report and in Entries().
bool BuffScriptLoader::Load(const char* path) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(path, file)) return true;  // reported as "File not exist."; the table stays empty
    if (!LoadFromBytes(file.data(), file.size())) ReportTableFileFailure(TABLE_FILE_CORRUPTED, path);
    return true;
}

bool BuffScriptLoader::LoadFromBytes(const uint8_t* data, size_t size) {
    m_Infos.clear();
    PacketReader r(data, size);
    // Behind the count come the records and a 4-byte checksum: 2 records need 2 * 158 + 4 = 320
    // more bytes. The bound is tested in 64 bits before the block is allocated, so a damaged count
    // cannot request a huge buffer.
    const int32_t count = r.Int();
    // A count the file cannot hold is damage, like a checksum that does not match.
    if (r.Overrun() || count < 0 || static_cast<uint64_t>(count) * BUFF_RECORD_SIZE + 4 > r.Remaining()) return false;
    const size_t blockSize = static_cast<size_t>(count) * BUFF_RECORD_SIZE;
    std::vector<uint8_t> block(blockSize);
    r.Bytes(block.data(), blockSize);
    const uint32_t stored = r.Dword();
    // The checksum covers the scrambled bytes, so it must be computed before DescrambleRecord
    // rewrites the block in place.
    if (ComputeFileChecksum(block.data(), static_cast<uint32_t>(blockSize), ITEM_FILE_CHECKSUM_KEY) != stored)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* rec = block.data() + static_cast<size_t>(i) * BUFF_RECORD_SIZE;
        DescrambleRecord(rec, static_cast<int>(BUFF_RECORD_SIZE));
        BuffInfo info;
        ReadBuffRecord(rec, info);
        SplitBuffDescription(info.m_szDescription, info.m_Lines);
        m_Infos.emplace(static_cast<int32_t>(info.m_sBuffIndex), info);  // the first of a number wins
    }
    return true;
}

BuffInfo BuffScriptLoader::GetBuffInfo(int32_t number) const {
    if (number >= BUFF_NUMBER_LIMIT) return BuffInfo();
    auto it = m_Infos.find(number);
    return it == m_Infos.end() ? BuffInfo() : it->second;
}

uint8_t BuffScriptLoader::GetBuffKind(int32_t number) const {
    if (number >= BUFF_NUMBER_LIMIT) return BUFF_KIND_HIDDEN;
    auto it = m_Infos.find(number);
    return it == m_Infos.end() ? BUFF_KIND_HIDDEN : it->second.m_byKind;
}

// Group 13, index 5 is item type 13 * 512 + 5 = 6661. The result is the buff's category, not its
// number.
int BuffScriptLoader::FindBuffByItem(int itemType) const {
    for (const auto& entry : m_Infos)
        if (entry.second.GetItemType() == itemType) return entry.second.m_byCategory;
    return -1;
}

std::shared_ptr<BuffScriptLoader> MakeBuffScriptLoader() { return std::make_shared<BuffScriptLoader>(); }
