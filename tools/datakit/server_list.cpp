// datakit family "server_list": the server group descriptions of Data\Local\ServerList.bmd (a 53-byte
// fixed part and a description text per group, each scrambled on its own) and their dump.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/table_file.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "ui/login/server_list_manager.h"

namespace datakit {

namespace {

constexpr const char* kFile = "Data\\Local\\ServerList.bmd";

// Each row becomes a fixed part followed directly by its description, so the length stored in the
// fixed part is what leads a reader to the next group.
bool BuildServerList(const BuildContext& ctx) {
    std::vector<uint8_t> out;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/server_groups.txt")) {
        if (r.size() < 6) continue;
        // Zeroed for each row, so a short name is padded with zeros and bytes not set below stay
        // 0.
        uint8_t fixed[SERVER_LIST_RECORD_SIZE] = {};
        const uint16_t group = static_cast<uint16_t>(Num(r, 0));
        // Low byte first: group 258 is stored as 2, 1.
        fixed[0] = static_cast<uint8_t>(group);
        fixed[1] = static_cast<uint8_t>(group >> 8);
        const std::string name = ToClientText(r[1]);
        // At most 31 bytes go to offsets 2 to 32. Offset 33 is never written, so the name always
        // ends in a zero.
        std::memcpy(fixed + 2, name.data(), name.size() < 31 ? name.size() : 31);
        fixed[34] = static_cast<uint8_t>(Num(r, 2));
        fixed[35] = static_cast<uint8_t>(Num(r, 3));
        // The type digits start at offset 36 and must end before the description length at 51.
        Digits(r[4], fixed + 36, SERVER_GROUP_TYPES);
        std::string text = ToClientText(r[5]);
        if (text.size() > SERVER_LIST_DESCRIPTION_MAX - 1) text.resize(SERVER_LIST_DESCRIPTION_MAX - 1);
        std::vector<uint8_t> description(text.begin(), text.end());
        description.push_back(0);
        // The length includes the closing zero, low byte first: 300 is stored as 44, 1. It has to
        // be set before the fixed part is scrambled.
        fixed[51] = static_cast<uint8_t>(description.size());
        fixed[52] = static_cast<uint8_t>(description.size() >> 8);
        Xor3ByteKey(fixed, static_cast<int>(sizeof(fixed)));
        Xor3ByteKey(description.data(), static_cast<int>(description.size()));
        out.insert(out.end(), fixed, fixed + sizeof(fixed));
        out.insert(out.end(), description.begin(), description.end());
    }
    return WriteOut(ctx, kFile, out);
}

// Prints the columns in the order BuildServerList reads them.
DumpResult DumpServerList(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "ServerList.bmd")) return DumpResult::NotMine;
    // The map sorts the output by group number and holds one entry for each group.
    std::map<uint16_t, ServerGroupDescription> groups;
    ReadServerListRecords(bytes.data(), bytes.size(), groups);
    std::printf("# group\tname\tcolumn\torder\ttypes\tdescription\n");
    for (const auto& g : groups)
        std::printf("%u\t%s\t%u\t%u\t%s\t%s\n", g.first, FromClientText(g.second.name).c_str(), g.second.column,
                    g.second.order, DigitsText(g.second.types, SERVER_GROUP_TYPES).c_str(),
                    FromClientText(g.second.description).c_str());
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("server_list", BuildServerList, DumpServerList);

}  // namespace datakit
