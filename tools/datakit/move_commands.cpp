// datakit family "move commands": Data\Local\movereq.bmd, the destinations of the move window.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/move_command_data.h"
#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"

using namespace datakit;

namespace {

// Packs the rows of move_commands.txt into a record count followed by scrambled fixed-size
// records, and prints such a file back as tab-separated text. Building fills a MOVE_COMMAND_INFO
// per row, while dumping leaves the decoding to CMoveCommandData, which opens the path itself
// instead of using the bytes passed in.
bool BuildMoveCommands(const BuildContext& ctx) {
    std::vector<uint8_t> records;
    uint32_t count = 0;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/move_commands.txt")) {
        if (r.size() < 5) continue;
        MOVE_COMMAND_INFO info;
        // Clears the whole struct so that no leftover stack bytes remain behind the names.
        std::memset(&info, 0, sizeof info);
        info.index = static_cast<uint32_t>(Num(r, 0));
        // Cuts a name that is too long and still ends it with a zero; the "%s" keeps percent signs
        // in the text literal.
        std::snprintf(info.name, sizeof info.name, "%s", ToClientText(r[1]).c_str());
        std::snprintf(info.secondName, sizeof info.secondName, "%s", ToClientText(r[2]).c_str());
        info.requiredLevel = static_cast<uint32_t>(Num(r, 3));
        info.requiredMoney = static_cast<int32_t>(Num(r, 4));
        uint8_t rec[MOVE_COMMAND_FILE_RECORD];
        WriteMoveCommandRecord(info, rec);
        DescrambleRecord(rec, MOVE_COMMAND_FILE_RECORD);  // the record XOR scrambles as it descrambles
        records.insert(records.end(), rec, rec + sizeof rec);
        ++count;
    }
    // The count goes in front and stays unscrambled; it covers the rows kept, not those skipped as
    // too short.
    std::vector<uint8_t> out;
    AppendU32(out, count);
    out.insert(out.end(), records.begin(), records.end());
    return WriteOut(ctx, "Data\\Local\\movereq.bmd", out);
}

DumpResult DumpMoveCommands(const std::string& path, const std::vector<unsigned char>&) {
    if (!IsFile(path, "movereq.bmd")) return DumpResult::NotMine;
    CMoveCommandData data;
    if (!data.Load(path.c_str())) return Refused(path, "cannot be opened");
    std::printf("# index\tname\tsecondName\trequiredLevel\trequiredMoney\n");
    for (const MOVE_COMMAND_INFO* e : data.GetList())
        std::printf("%u\t%s\t%s\t%u\t%d\n", e->index, FromClientText(e->name).c_str(),
                    FromClientText(e->secondName).c_str(), e->requiredLevel, e->requiredMoney);
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("move commands", BuildMoveCommands, DumpMoveCommands);
