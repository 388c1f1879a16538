// datakit family "buff_icons": Data\Local\BuffIcon.bmd, the buff window's plain-text icon records.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/mem_script.h"
#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "ui/windows/hud/buff_window.h"

using namespace datakit;

namespace {

// Turns the rows of a sample table into a tab-separated text script with one record per line, and
// prints such a script back as a table through the client's own script reader. Names and
// descriptions go through ToClientText on the way out and FromClientText on the way back.
constexpr const char* kBuffIconFile = "Data\\Local\\BuffIcon.bmd";

// A text token of the script: quoted, with its quotes and line breaks kept out.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // A quote inside the text would end the token early, so it is dropped rather than escaped: say
    // "hi" is written as "say hi".
    for (char c : text)
        if (c != '"' && c != '\n' && c != '\r') out += c;
    return out + "\"";
}

bool BuildBuffIcons(const BuildContext& ctx) {
    std::string text = "// buff id, name, five value indices, description\n";
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/buff_icons.txt")) {
        // Column 7 is the last one read, so a row needs eight columns; a shorter one is left out
        // without failing the build.
        if (r.size() < 8) continue;
        text += std::to_string(Num(r, 0)) + "\t" + Quoted(ToClientText(r[1]));
        for (size_t k = 2; k < 7; ++k) text += "\t" + std::to_string(Num(r, k));
        text += "\t" + Quoted(ToClientText(r[7])) + "\n";
    }
    text += "end\n";
    return WriteOut(ctx, kBuffIconFile, std::vector<unsigned char>(text.begin(), text.end()));
}

DumpResult DumpBuffIcons(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "BuffIcon.bmd")) return DumpResult::NotMine;
    CMemScript script;
    script.OpenBuffer(path.c_str(), bytes.data(), bytes.size());
    std::map<int, BuffIconInfo> table;
    if (!ReadBuffIcons(script, table)) return Refused(path, "reading ran out of time");
    std::printf("# id\tname\tvalue1\tvalue2\tvalue3\tvalue4\tvalue5\tdescription\n");
    // The map yields ascending keys, so rows print in that order, whatever their order in the
    // file.
    for (const auto& entry : table) {
        const BuffIconInfo& b = entry.second;
        std::printf("%d\t%s", b.buffId, FromClientText(b.name).c_str());
        for (uint8_t index : b.valueIndices) std::printf("\t%u", index);
        std::printf("\t%s\n", FromClientText(b.description).c_str());
    }
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("buff_icons", BuildBuffIcons, DumpBuffIcons);
