// The move command list read from "Data\Local\movereq.bmd": destinations with their level and money.
#include "data/move_command_data.h"

#include <cstring>
#include <vector>

#include "data/record_writer.h"
#include "data/table_file.h"
#include "core/packet_reader.h"
#include "platform/paths.h"

// Load turns the file, a 4-byte count followed by scrambled records of 84 bytes, into heap entries
// on the list of one shared CMoveCommandData. Each record is descrambled first and then split into
// fields here. The list owns its entries, so pointers taken from it are invalid after Clear.
void ReadMoveCommandRecord(const uint8_t* bytes, MOVE_COMMAND_INFO* out) {
    PacketReader r(bytes, MOVE_COMMAND_FILE_RECORD);
    out->index = r.Dword();
    r.Text(out->name, sizeof out->name, 32);
    r.Text(out->secondName, sizeof out->secondName, 32);
    out->requiredLevel = r.Dword();
    out->unused72 = r.Dword();
    out->requiredMoney = r.Int();
    out->unused80 = r.Dword();
}

// Has to keep the field order of ReadMoveCommandRecord; the bytes come out unscrambled.
void WriteMoveCommandRecord(const MOVE_COMMAND_INFO& in, uint8_t* bytes) {
    RecordWriter w(bytes, MOVE_COMMAND_FILE_RECORD);
    w.Dword(in.index);
    w.Text(in.name, 32);
    w.Text(in.secondName, 32);
    w.Dword(in.requiredLevel);
    w.Dword(in.unused72);
    w.Dword(static_cast<uint32_t>(in.requiredMoney));
    w.Dword(in.unused80);
}

namespace VORN3B {

CMoveCommandData::~CMoveCommandData() { Clear(); }

CMoveCommandData* CMoveCommandData::GetInstance() {
    // Made on the first call and held by a plain pointer, so no destructor runs for it at exit.
    static CMoveCommandData* s_instance = new CMoveCommandData();
    return s_instance;
}

void CMoveCommandData::Clear() {
    for (MOVE_COMMAND_INFO* entry : m_List) delete entry;
    m_List.clear();
}

bool CMoveCommandData::Load(const char* path) {
    std::vector<uint8_t> file;
    if (!platform::ReadFileBytes(path, file)) {
        ReportUnreadDataFile(path, "the move list stays empty");
        return false;
    }
    PacketReader r(file.data(), file.size());
    // A negative count is taken as 0, and the load still answers true.
    const int32_t count = r.Int();
    // Only whole records the file holds become entries.
    const size_t n = r.ClampCount(count < 0 ? 0 : static_cast<size_t>(count), MOVE_COMMAND_FILE_RECORD,
                                  static_cast<size_t>(count < 0 ? 0 : count));
    // The size the stated count calls for, before clamping: 10 records need 4 + 10 * 84 = 844
    // bytes.
    ReportShortDataFile(path, file.size(), 4 + static_cast<size_t>(count < 0 ? 0 : count) * MOVE_COMMAND_FILE_RECORD);
    uint8_t record[MOVE_COMMAND_FILE_RECORD];
    for (size_t i = 0; i < n; ++i) {
        r.Bytes(record, sizeof record);
        DescrambleRecord(record, static_cast<int>(sizeof record));
        MOVE_COMMAND_INFO* entry = new MOVE_COMMAND_INFO();
        // The record has no bytes for enabled, marked and hovered, so they start at 0.
        std::memset(entry, 0, sizeof *entry);
        ReadMoveCommandRecord(record, entry);
        m_List.push_back(entry);
    }
    return true;
}

}  // namespace VORN3B

// A second call appends the entries again unless Clear comes between.
bool OpenMoveCommandData(const char* path) { return CMoveCommandData::GetInstance()->Load(path); }
