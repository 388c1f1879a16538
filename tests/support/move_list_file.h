// Test helper: the move list of a test, written as the client's file and loaded into the one list.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/move_command_data.h"
#include "data/table_file.h"

namespace test_support {

// The move list file: a count, then 84-byte scrambled records in list order. False when it cannot be written.
inline bool WriteMoveListFile(const std::string& path, const std::vector<MOVE_COMMAND_INFO>& rows) {
    std::vector<uint8_t> out(4, 0);
    const uint32_t count = static_cast<uint32_t>(rows.size());
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(count >> (8 * i));
    for (const MOVE_COMMAND_INFO& info : rows) {
        uint8_t record[MOVE_COMMAND_FILE_RECORD];
        WriteMoveCommandRecord(info, record);
        DescrambleRecord(record, MOVE_COMMAND_FILE_RECORD);  // the XOR scrambles as it descrambles
        out.insert(out.end(), record, record + sizeof record);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && written;
}

// The client's one move list replaced by these rows (through its own file and loader).
inline bool LoadMoveList(const std::vector<MOVE_COMMAND_INFO>& rows) {
    const std::string path = "/tmp/vask_movereq_" + std::to_string(::getpid()) + ".bmd";
    if (!WriteMoveListFile(path, rows)) return false;
    CMoveCommandData::GetInstance()->Clear();
    const bool loaded = CMoveCommandData::GetInstance()->Load(path.c_str());
    std::remove(path.c_str());
    return loaded;
}

// A row of the move list.
inline MOVE_COMMAND_INFO MoveRow(uint32_t index, const char* name, uint32_t level, int32_t money,
                                 const char* secondName = "") {
    MOVE_COMMAND_INFO info = {};
    info.index = index;
    std::snprintf(info.name, sizeof info.name, "%s", name);
    std::snprintf(info.secondName, sizeof info.secondName, "%s", secondName);
    info.requiredLevel = level;
    info.requiredMoney = money;
    return info;
}

}  // namespace test_support
